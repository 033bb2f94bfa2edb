// The application shell's hosts of scripting: the one that makes the script
// manager, and the one through which the editing views call the current
// tool's entry points, each with a ScriptInterface for that call.
#include <memory>

#include "app/vanu_app_seams.h"
#include "app/vanu_view.h"
#include "app/vanuapp.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/vanudoc.h"
#include "scripting/keyevent.h"
#include "scripting/mouseevent.h"
#include "scripting/scriptinterface.h"
#include "scripting/scriptingreference.h"
#include "scripting/scriptmanager.h"
#include "scripting/vanuscript.h"

namespace {

// Menu scripts are addressed by index, and the manager is looked up again at each call, so none is
// cached here. Without a manager the count is 0, labels are empty, and running does nothing.
class ManagerHost final : public VanuScriptHost {
public:
	ScriptManager* CreateScriptManager() override
	{
		ScriptManager* manager = new ScriptManager;
		// A manager without a Lua state is deleted at once, so the caller gets either one with a
		// state or null.
		if (manager->State() == nullptr) {
			delete manager;
			return nullptr;
		}
		return manager;
	}

	void DeleteScriptManager(ScriptManager* manager) override { delete manager; }

	void ReloadScripts(ScriptManager* manager) override
	{
		if (manager != nullptr)
			manager->ReloadScripts();
	}

	// The leading :: picks the global function; without it the name would find this method and
	// call itself without end.
	void SetScriptWindow(QE_Wnd* window) override { ::SetScriptWindow(window); }

	int GenerateScriptingReference(const char* path, QE_String* failedPage,
		host_path_problem* failedProblem) override
	{
		return ::GenerateScriptingReference(path, failedPage, failedProblem);
	}

	int CountMenuScripts() override
	{
		ScriptManager* manager = GetScriptManager();
		return manager != nullptr ? manager->CountMenuScripts() : 0;
	}

	QE_String MenuScriptLabel(int index) override
	{
		MenuScript* script = MenuScriptAt(index);
		return script != nullptr ? script->fUILabel : QE_String();
	}

	QE_String MenuScriptSubmenu(int index) override
	{
		MenuScript* script = MenuScriptAt(index);
		return script != nullptr ? script->fSubmenu : QE_String();
	}

	bool IsMenuScriptEnabled(int index, VanuDoc* doc, VanuView* view) override
	{
		MenuScript* script = MenuScriptAt(index);
		// Menu scripts need a real document: without one they count as disabled, and RunMenuScript
		// returns before making an interface.
		if (script == nullptr || doc == nullptr)
			return false;
		ScriptInterface si(doc, view);
		return script->IsEnabled(si);
	}

	void RunMenuScript(int index, VanuDoc* doc, VanuView* view) override
	{
		MenuScript* script = MenuScriptAt(index);
		if (script == nullptr || doc == nullptr)
			return;
		ScriptInterface si(doc, view);
		script->Run(si);
	}

	void SnapSelectedPointsToGrid(VanuDoc* doc, VanuView* view) override
	{
		if (doc == nullptr)
			return;
		// The interface is used here without any script, for its mesh, its grid snapping and its
		// frame number.
		ScriptInterface si(doc, view);
		M_Mesh* mesh = si.Mesh();
		if (mesh == nullptr)
			return;
		for (int i = 0; i < mesh->GetNumPoints(); i++) {
			M_Point* point = mesh->PointAt(i);
			// The result is not taken from a return value: the point's position is handed over to
			// be changed in place.
			if (point->fSelected)
				si.SnapToGrid(point->fPos);
		}
		// One keyframe call after the loop covers all the moved points; it is made even when no
		// point was selected.
		si.AddPointKeyframe(si.fFrame);
	}

private:
	static MenuScript* MenuScriptAt(int index)
	{
		ScriptManager* manager = GetScriptManager();
		return manager != nullptr ? manager->MenuScriptAt(index) : nullptr;
	}
};

// Calls fall into two groups. Mouse, key and drawing calls are dropped when there is no document,
// while layout, widget updates, the enabled test, messages and Run go ahead with the blank one
// from Document(). Each such call builds its ScriptInterface on the stack, so a tool must not keep
// a reference to it after returning.
class EditingToolHost final : public VanuToolHost {
public:
	void OnMouseDown(ToolScript* tool, VanuDoc* doc, VanuView* view,
		const VanuMouseInput& input) override
	{
		if (tool == nullptr || doc == nullptr)
			return;
		ScriptInterface si(doc, view);
		// Record() hands the tool a lasting record instead of the const input, so the tool can
		// write to it.
		tool->OnMouseDown(si, Record(view, input));
	}

	void OnMouseMoved(ToolScript* tool, VanuDoc* doc, VanuView* view,
		const VanuMouseInput& input) override
	{
		if (tool == nullptr || doc == nullptr)
			return;
		ScriptInterface si(doc, view);
		tool->OnMouseMoved(si, Record(view, input));
	}

	void OnMouseUp(ToolScript* tool, VanuDoc* doc, VanuView* view,
		const VanuMouseInput& input) override
	{
		if (tool == nullptr || doc == nullptr)
			return;
		ScriptInterface si(doc, view);
		tool->OnMouseUp(si, Record(view, input));
	}

	void DrawMe(ToolScript* tool, VanuDoc* doc, VanuView* view) override
	{
		if (tool == nullptr || doc == nullptr)
			return;
		ScriptInterface si(doc, view);
		tool->DrawMe(si, view);
	}

	QE_Cursor* ToolCursor(ToolScript* tool) override
	{
		return tool != nullptr ? tool->fCursor : nullptr;
	}

	QE_String Description(ToolScript* tool) override
	{
		return tool != nullptr ? tool->fDescription : QE_String();
	}

	QE_String UILabel(ToolScript* tool) override
	{
		return tool != nullptr ? tool->fUILabel : QE_String();
	}

	const QE_BitmapInfo* IconPicture(ToolScript* tool) override
	{
		// Only a 32-bit icon is handed out; a tool whose icon has another depth answers null, just
		// like no tool. The picture still belongs to the tool.
		if (tool == nullptr || tool->fIcon.Depth() != 32)
			return nullptr;
		return tool->fIcon.Bitmap();
	}

	void DoLayout(ToolScript* tool, VanuDoc* doc, VanuView* view, QE_LayoutView* layout) override
	{
		if (tool == nullptr)
			return;
		// A null document is replaced rather than refused, so a tool can still build its widgets
		// while nothing is open.
		ScriptInterface si(Document(doc), view);
		tool->DoLayout(si, layout);
	}

	void UpdateWidgets(ToolScript* tool, VanuDoc* doc, VanuView* view) override
	{
		if (tool == nullptr)
			return;
		ScriptInterface si(Document(doc), view);
		tool->UpdateWidgets(si);
	}

	bool IsEnabled(ToolScript* tool, VanuDoc* doc, VanuView* view) override
	{
		// No tool counts as disabled, whereas a tool without a document is still asked and decides
		// for itself.
		if (tool == nullptr)
			return false;
		ScriptInterface si(Document(doc), view);
		return tool->IsEnabled(si);
	}

	void HandleMessage(ToolScript* tool, VanuDoc* doc, VanuView* view, int message) override
	{
		if (tool == nullptr)
			return;
		ScriptInterface si(Document(doc), view);
		tool->HandleMessage(si, view, message);
	}

	bool IsButtonTool(ToolScript* tool) override { return tool != nullptr && tool->fButton; }

	void Run(ToolScript* tool, VanuDoc* doc, VanuView* view) override
	{
		if (tool == nullptr)
			return;
		ScriptInterface si(Document(doc), view);
		tool->Run(si);
	}

	int CountTools() override
	{
		ScriptManager* manager = GetScriptManager();
		return manager != nullptr ? manager->CountToolScripts() : 0;
	}

	ToolScript* ToolAt(int index) override
	{
		ScriptManager* manager = GetScriptManager();
		return manager != nullptr ? manager->ToolScriptAt(index) : nullptr;
	}

	QE_String TableName(ToolScript* tool) override
	{
		return tool != nullptr ? tool->fScriptName : QE_String();
	}

	int Shortcut(ToolScript* tool) override { return tool != nullptr ? tool->fShortcut : 0; }

	void OnKeyDown(ToolScript* tool, VanuDoc* doc, VanuView* view,
		const VanuKeyInput& input) override
	{
		if (tool == nullptr || doc == nullptr)
			return;
		ScriptInterface si(doc, view);
		// Unlike the mouse record, this event lives only for the call, so whatever the tool writes
		// into it is gone afterwards.
		KeyEvent event;
		event.view = input.view;
		// The key code goes through its setter, while the other fields are plain copies.
		event.SetKeyCode(input.keyCode);
		event.shiftKey = input.shiftKey;
		event.ctrlKey = input.ctrlKey;
		event.altKey = input.altKey;
		tool->OnKeyDown(si, event);
	}

private:
	// The interface of a call always has a document: without an open one the
	// script sees an empty document of the host's own, never a null pointer.
	VanuDoc* Document(VanuDoc* doc)
	{
		if (doc != nullptr)
			return doc;
		// Made once and then reused, never reset here: what a tool changes in the blank document
		// is still there at the next call without a document.
		if (fBlank == nullptr)
			fBlank = std::make_unique<VanuDoc>();
		return fBlank.get();
	}

	// The record the script gets is the view's own: what a script writes into
	// it stays there until the view's next event. A record handed in from
	// elsewhere is copied into it first; a call without a view uses the
	// host's record.
	MouseEvent& Record(VanuView* view, const VanuMouseInput& input)
	{
		// Must stay a reference: a copy would lose the script's writes when the call ends.
		MouseEvent& record = view != nullptr ? view->MouseRecord() : fEvent;
		// Compares addresses, not contents. When the view passes its own record there is nothing
		// to copy; any other input overwrites the whole record, including what a script wrote
		// earlier.
		if (&record != &input)
			record = input;
		return record;
	}

	// Shared by all calls without a view, so each of them overwrites what the one before left.
	MouseEvent fEvent;	// for calls without a view
	std::unique_ptr<VanuDoc> fBlank;	// made on the first call without a document
};

ManagerHost sManagerHost;
EditingToolHost sToolHost;
// The hosts that were in place before installation, kept so that removal can put them back; not
// owned.
VanuScriptHost* sPreviousScriptHost = nullptr;
VanuToolHost* sPreviousToolHost = nullptr;
bool sInstalled = false;

}	// namespace

void
InstallScriptingHosts()
{
	// A second installation would get our own hosts back as the previous ones, and removal would
	// then reinstall them instead of the earlier pair.
	if (sInstalled)
		return;
	sInstalled = true;
	sPreviousScriptHost = SetScriptHost(&sManagerHost);
	sPreviousToolHost = SetToolHost(&sToolHost);
}

void
RemoveScriptingHosts()
{
	// Without an installation the saved pointers mean nothing, and setting them would replace
	// whatever hosts are active. Clearing the flag lets a later installation save the current
	// hosts afresh.
	if (!sInstalled)
		return;
	sInstalled = false;
	SetScriptHost(sPreviousScriptHost);
	SetToolHost(sPreviousToolHost);
}
