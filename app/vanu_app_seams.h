// app/vanu_app_seams.h: the calls the application shell makes upwards, to
// the scripting layer, declared as a small abstract class with an installer.
// Scripting installs the real host before the application is constructed;
// tests install fakes. The same goes for the current tool script of the
// editing views.
#pragma once

#include "core/qe_point.h"
#include "core/qe_string.h"
#include "core/qe_vector2.h"
#include "platform/host_file.h"

struct QE_BitmapInfo;
class QE_LayoutView;
class QE_Wnd;
class ScriptManager;
class VanuDoc;
class VanuView;

class VanuScriptHost {
public:
	virtual ~VanuScriptHost() = default;
	// Opens the Lua state and registers the script modules; null on failure.
	// The caller deletes it with DeleteScriptManager.
	virtual ScriptManager* CreateScriptManager() = 0;
	// Saves every script's preferences and closes the Lua state.
	virtual void DeleteScriptManager(ScriptManager* manager) = 0;

	// What the main window asks of scripting. A host that leaves them out
	// runs without scripts: nothing is loaded, no dialog shows.
	// Loads the utility, menu and tool scripts from the scripts folder again.
	virtual void ReloadScripts(ScriptManager* /*manager*/) {}
	// The window that owns script dialogs and receives scripts' messages;
	// null while there is none.
	virtual void SetScriptWindow(QE_Wnd* /*window*/) {}
	// Reads the structure dump at path and writes the reference pages beside
	// it: QE_OK, or the status of the first page that failed, named in
	// failedPage, with the system's word on why in failedProblem.
	virtual int GenerateScriptingReference(const char* /*path*/, QE_String* /*failedPage*/,
		host_path_problem* /*failedProblem*/)
	{
		return 0;
	}

	// The menu scripts in the order of their messages 3300 + index.
	virtual int CountMenuScripts() { return 0; }
	// The script's "UILabel" text, and the folder it was loaded from (empty
	// at the top level); empty outside 0..count - 1.
	virtual QE_String MenuScriptLabel(int /*index*/) { return QE_String(); }
	virtual QE_String MenuScriptSubmenu(int /*index*/) { return QE_String(); }
	// "IsEnabled" and "Run" with an interface for the document (not null) and
	// the view (null allowed); false and nothing outside 0..count - 1.
	virtual bool IsMenuScriptEnabled(int /*index*/, VanuDoc* /*doc*/, VanuView* /*view*/)
	{
		return false;
	}
	virtual void RunMenuScript(int /*index*/, VanuDoc* /*doc*/, VanuView* /*view*/) {}
	// Snap To Grid: every selected point of the current vector layer goes to
	// the nearest grid point and is keyed there at the current frame.
	virtual void SnapSelectedPointsToGrid(VanuDoc* /*doc*/, VanuView* /*view*/) {}
};

// Installs the host (not owned; kept alive while installed) and returns the
// previous one. Null removes it: the application then runs without scripts.
VanuScriptHost* SetScriptHost(VanuScriptHost* host);
VanuScriptHost* ScriptHost();


// The current tool script as the editing views see it. Scripting installs the
// real host, which hands each call to the script's entry point of that name
// with a ScriptInterface for the document and the view; tests install fakes.
class QE_Cursor;
class ToolScript;
class VanuDoc;
class VanuView;

// The mouse record handed to a tool script: view pixels, document positions
// in the current layer's coordinates, the modifiers and the pen pressure.
// Scripts see it as MouseEvent; each editing view keeps its own for its life,
// and a script's member handles write into that record.
struct VanuMouseInput {
	VanuMouseInput() = default;
	VanuMouseInput(const VanuMouseInput&) = default;
	VanuMouseInput& operator=(const VanuMouseInput&) = default;
	~VanuMouseInput();	// scripts' handles to the record become invalid

	VanuView* view = nullptr;	// not owned
	QE_Point pt;
	QE_Point startPt;
	QE_Vector2 vec;
	QE_Vector2 startVec;
	bool shiftKey = false;
	bool ctrlKey = false;
	bool altKey = false;
	float penPressure = 0.0f;
};

// The key record handed to a tool script: the toolkit's key code (a
// character, or a negative KEY_ code) and the modifiers held.
struct VanuKeyInput {
	VanuView* view = nullptr;	// not owned: the view the key goes to
	int keyCode = 0;
	bool shiftKey = false;
	bool ctrlKey = false;
	bool altKey = false;
};

class VanuToolHost {
public:
	virtual ~VanuToolHost() = default;
	virtual void OnMouseDown(ToolScript* tool, VanuDoc* doc, VanuView* view,
		const VanuMouseInput& event) = 0;
	virtual void OnMouseMoved(ToolScript* tool, VanuDoc* doc, VanuView* view,
		const VanuMouseInput& event) = 0;
	virtual void OnMouseUp(ToolScript* tool, VanuDoc* doc, VanuView* view,
		const VanuMouseInput& event) = 0;
	// The tool's own drawing over the document in the view's target.
	virtual void DrawMe(ToolScript* tool, VanuDoc* doc, VanuView* view) = 0;
	// The cursor made from the tool's cursor image; null when it has none.
	virtual QE_Cursor* ToolCursor(ToolScript* tool) = 0;

	// What the document view asks of the tools. The calls that take a
	// document and a view hand the script an interface for that document
	// (null allowed) and that view (null allowed).
	// The tool's "Description" and "UILabel" texts.
	virtual QE_String Description(ToolScript* tool) = 0;
	virtual QE_String UILabel(ToolScript* tool) = 0;
	// The icon picture, 32 bits with alpha, owned by the script; null when the
	// tool has none.
	virtual const QE_BitmapInfo* IconPicture(ToolScript* tool) = 0;
	// "DoLayout": the tool adds its option widgets to the layout view.
	virtual void DoLayout(ToolScript* tool, VanuDoc* doc, VanuView* view,
		QE_LayoutView* layout) = 0;
	// "UpdateWidgets": the option widgets show the tool's current settings.
	virtual void UpdateWidgets(ToolScript* tool, VanuDoc* doc, VanuView* view) = 0;
	// "IsEnabled"; true when the tool has no such entry point.
	virtual bool IsEnabled(ToolScript* tool, VanuDoc* doc, VanuView* view) = 0;
	// "HandleMessage": a widget of the tool options bar sent the message.
	virtual void HandleMessage(ToolScript* tool, VanuDoc* doc, VanuView* view,
		int message) = 0;
	// A button tool runs when chosen ("Run") instead of becoming the current
	// tool.
	virtual bool IsButtonTool(ToolScript* tool) = 0;
	virtual void Run(ToolScript* tool, VanuDoc* doc, VanuView* view) = 0;
	// The tool scripts in the order of their messages 3500 + index, and each
	// one's table name.
	virtual int CountTools() = 0;
	virtual ToolScript* ToolAt(int index) = 0;	// null outside 0..count - 1
	virtual QE_String TableName(ToolScript* tool) = 0;
	// The lower-case character of the tool's shortcut key; 0 for none.
	virtual int Shortcut(ToolScript* /*tool*/) { return 0; }
	// "OnKeyDown": a key for the tool in the view.
	virtual void OnKeyDown(ToolScript* /*tool*/, VanuDoc* /*doc*/, VanuView* /*view*/,
		const VanuKeyInput& /*key*/) {}
};

// Installs the host (not owned) and returns the previous one. Without a host
// the views keep their drag flags and no tool call is made.
VanuToolHost* SetToolHost(VanuToolHost* host);
VanuToolHost* ToolHost();
