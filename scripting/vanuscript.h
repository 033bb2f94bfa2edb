// scripting/vanuscript.h: the script objects. A loaded menu or tool script is
// a VanuScript that remembers its file, the name of the global table holding
// its functions and the texts it declares about itself; each entry point is
// one method that calls the table's function of that name through the Lua
// host's call protocol. Every entry point is optional: an absent function
// leaves the default (the texts "???" and "<No Label>", enabled, nothing done).
#pragma once

#include <cstdint>

#include "core/qe_color.h"
#include "core/qe_path.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_string.h"
#include "scripting/mouseevent.h"

class KeyEvent;
class QE_Cursor;
class QE_LayoutView;
class ScriptInterface;
class ScriptManager;
class ScriptPrefs;
class VanuView;

class VanuScript {
public:
	explicit VanuScript(ScriptManager* host);	// not owned
	virtual ~VanuScript();
	VanuScript(const VanuScript&) = delete;
	VanuScript& operator=(const VanuScript&) = delete;

	// Keeps scriptName, then reads Name, Version, Description and Creator
	// into their fields (a function that is absent or answers neither a
	// string nor a number leaves "???"). Never fails; the loader treats a
	// non-zero answer as a failure.
	virtual int LoadInfo(const char* scriptName);

	void LoadPrefs(ScriptPrefs& prefs);
	void SavePrefs(ScriptPrefs& prefs);
	// True unless the script's IsEnabled answers false; anything but a
	// boolean, an error or no function at all counts as enabled.
	bool IsEnabled(ScriptInterface& si);
	void Run(ScriptInterface& si);

	QE_Path fPath;				// the script file
	QE_String fScriptName;		// the global table of the script's functions
	QE_String fName;			// "???" until the script's Name answers
	QE_String fVersion;
	QE_String fDescription;
	QE_String fCreator;
	ScriptManager* fHost;		// not owned: the host whose state holds the table

protected:
	// The text the table's function answers (no arguments) into field; the
	// field is left alone when the function is absent or answers something else.
	void ReadText(const char* function, QE_String& field);
	// Calls the table's function with si and the given objects (no result),
	// then the garbage-collection check; nothing when it is absent.
	void CallWith(const char* function, ScriptInterface& si, void* object = nullptr,
		const char* className = nullptr);
};

class MenuScript : public VanuScript {
public:
	explicit MenuScript(ScriptManager* host);
	~MenuScript() override;

	int LoadInfo(const char* scriptName) override;	// then UILabel

	QE_String fUILabel;		// the menu item text; "<No Label>" without UILabel
	QE_String fSubmenu;		// the Scripts submenu; empty at the top level
};

class ToolScript : public VanuScript {
public:
	// A tool cell in the scheme's widget fill colour, no shortcut, no images.
	explicit ToolScript(ScriptManager* host);
	~ToolScript() override;		// destroys the cursor, frees both images

	int LoadInfo(const char* scriptName) override;	// then UILabel

	void OnMouseDown(ScriptInterface& si, MouseEvent& event);
	void OnMouseMoved(ScriptInterface& si, MouseEvent& event);
	void OnMouseUp(ScriptInterface& si, MouseEvent& event);
	void OnKeyDown(ScriptInterface& si, KeyEvent& event);
	void DrawMe(ScriptInterface& si, VanuView* view);
	void DoLayout(ScriptInterface& si, QE_LayoutView* layout);
	// The tool's own UpdateWidgets, then RunUpdateTable of the table VANU.
	void UpdateWidgets(ScriptInterface& si);
	void HandleMessage(ScriptInterface& si, VanuView* view, int message);

	bool fSpacer = false;		// a gap in the palette; such an object has no script
	bool fButton = false;		// choosing it runs Run instead of making it current
	QE_String fUILabel;			// "<No Label>" without UILabel
	QE_String fGroup;			// the palette group
	int32_t fShortcut = 0;		// lower-case character of the shortcut key, 0 for none
	rgb_color fColor;			// the tool cell's colour
	QE_PixelBuffer fIcon;		// the palette icon; empty when none
	QE_PixelBuffer fCursorImage;	// the cursor's picture; empty when none
	QE_Cursor* fCursor = nullptr;	// owned; made from fCursorImage, null without one
};

// The update table of the utility scripts: RunUpdateTable as a method of the
// table VANU with si, then the garbage-collection check; nothing when no
// utility script has defined it.
void RunUpdateTable(ScriptManager* host, ScriptInterface& si);
