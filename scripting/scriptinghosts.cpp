// The application shell's hosts of scripting: the one that makes the script
// manager, and the one through which the editing views call the current
// tool's entry points, each with a ScriptInterface for that call.
#include "app/vanu_app_seams.h"
#include "scripting/mouseevent.h"
#include "scripting/scriptinterface.h"
#include "scripting/scriptmanager.h"
#include "scripting/vanuscript.h"

namespace {

class ManagerHost final : public VanuScriptHost {
public:
	ScriptManager* CreateScriptManager() override
	{
		ScriptManager* manager = new ScriptManager;
		if (manager->State() == nullptr) {
			delete manager;
			return nullptr;
		}
		return manager;
	}

	void DeleteScriptManager(ScriptManager* manager) override { delete manager; }
};

class EditingToolHost final : public VanuToolHost {
public:
	void OnMouseDown(ToolScript* tool, VanuDoc* doc, VanuView* view,
		const VanuMouseInput& input) override
	{
		if (tool == nullptr || doc == nullptr)
			return;
		ScriptInterface si(doc, view);
		tool->OnMouseDown(si, Fill(input));
	}

	void OnMouseMoved(ToolScript* tool, VanuDoc* doc, VanuView* view,
		const VanuMouseInput& input) override
	{
		if (tool == nullptr || doc == nullptr)
			return;
		ScriptInterface si(doc, view);
		tool->OnMouseMoved(si, Fill(input));
	}

	void OnMouseUp(ToolScript* tool, VanuDoc* doc, VanuView* view,
		const VanuMouseInput& input) override
	{
		if (tool == nullptr || doc == nullptr)
			return;
		ScriptInterface si(doc, view);
		tool->OnMouseUp(si, Fill(input));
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

private:
	// One record serves every press: only one drag runs at a time, and a
	// script that keeps the record between its calls sees the same object.
	MouseEvent& Fill(const VanuMouseInput& input)
	{
		fEvent.view = input.view;
		fEvent.pt = input.pt;
		fEvent.startPt = input.startPt;
		fEvent.vec = input.vec;
		fEvent.startVec = input.startVec;
		fEvent.shiftKey = input.shiftKey;
		fEvent.ctrlKey = input.ctrlKey;
		fEvent.altKey = input.altKey;
		fEvent.penPressure = input.penPressure;
		return fEvent;
	}

	MouseEvent fEvent;
};

ManagerHost sManagerHost;
EditingToolHost sToolHost;
VanuScriptHost* sPreviousScriptHost = nullptr;
VanuToolHost* sPreviousToolHost = nullptr;
bool sInstalled = false;

}	// namespace

void
InstallScriptingHosts()
{
	if (sInstalled)
		return;
	sInstalled = true;
	sPreviousScriptHost = SetScriptHost(&sManagerHost);
	sPreviousToolHost = SetToolHost(&sToolHost);
}

void
RemoveScriptingHosts()
{
	if (!sInstalled)
		return;
	sInstalled = false;
	SetScriptHost(sPreviousScriptHost);
	SetToolHost(sPreviousToolHost);
}
