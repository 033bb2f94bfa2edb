// tests/e2e/e2e_toolwnd.cpp: the Tools window over the tool scripts of a
// scripts folder, loaded by the script manager as the program loads its own.
// A small window stands in for the main window, the Tools window's owner:
// every message that reaches it is printed ("message N"); D disables the tool
// Translate Points and updates the cells, Q quits. Before "ready" it prints
// the centre of every cell in the Tools window ("cell N X Y").
#include <cstdio>

#include "app/vanuapp.h"
#include "core/qe_message.h"
#include "gui/qe_app.h"
#include "gui/qe_layer.h"
#include "gui/qe_startup.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_toolgrid.h"
#include "lib_vanu/vanudoc.h"
#include "panels/toolpalette.h"
#include "panels/toolwnd.h"
#include "platform/host_events.h"
#include "scripting/scriptmanager.h"

namespace {

const char* sScriptsFolder = nullptr;

void
Say(const char* format, int a, int b = 0, int c = 0)
{
	std::printf(format, a, b, c);
	std::printf("\n");
	std::fflush(stdout);
}

class OwnerWnd : public QE_Wnd {
public:
	OwnerWnd()
		: QE_Wnd("E2E Tools Owner", QE_Rect(600, 100, 759, 219), false, WND_APPLICATION,
			nullptr)
	{
	}

	void CreateContents() override
	{
		QE_Layer* layer = new QE_Layer(15);
		layer->ResizeTo(160, 120);
		AddLayer(layer);
	}

	void MessageReceived(const QE_Message& message) override
	{
		Say("message %d", message.fWhat);
	}

	void KeyDown(int key, int /*modifiers*/) override
	{
		if (key == 'd' && fTools != nullptr) {
			GetScriptManager()->RunString("Disabled = {translate_points = true}", "e2e");
			fTools->UpdateToolStates();
			Say("updated", 0);
		} else if (key == 'q') {
			Say("quit", 0);
			Application()->Quit();
		}
	}

	ToolWnd* fTools = nullptr;	// not owned
};

void
PrintCells(const ToolWnd& window)
{
	const ToolPalette* palette = window.Palette();
	for (int g = 0; g < palette->CountGroups(); g++) {
		QE_ToolGrid* grid = palette->GridAt(g);
		QE_Rect frame = grid->Frame();
		for (int i = 0; i < grid->Columns() * grid->Rows(); i++) {
			if (grid->CellMessage(i) == 0)
				continue;
			QE_Rect cell = grid->CellRect(i);
			Say("cell %d %d %d", grid->CellMessage(i), frame.left + (cell.left + cell.right) / 2,
				frame.top + (cell.top + cell.bottom) / 2);
		}
	}
}

int
ToolsMain()
{
	InstallScriptingHosts();
	VanuApp app;
	ScriptManager* manager = GetScriptManager();
	if (manager == nullptr) {
		Say("no script manager", 0);
		return 1;
	}
	manager->SetScriptsFolder(sScriptsFolder);
	manager->ReloadScripts();
	Say("tools %d", manager->CountToolScripts());

	VanuDoc doc;
	OwnerWnd* owner = new OwnerWnd;		// deleted with its system window
	owner->Show();
	ToolWnd* tools = new ToolWnd(owner, &doc);	// deleted with its system window
	owner->fTools = tools;
	PrintCells(*tools);
	tools->UpdateToolStates();
	QE_Wnd::DeletionWatch ownerGone(owner);
	QE_Wnd::DeletionWatch toolsGone(tools);
	Say("ready", 0);
	app.RunEventLoop(nullptr);
	// The windows still open close at quit, as the program's own do.
	if (!toolsGone.WindowDeleted())
		tools->Destroy();
	if (!ownerGone.WindowDeleted())
		owner->Destroy();
	app.AboutToQuit();
	RemoveScriptingHosts();
	return 0;
}

}	// namespace

int
main(int argc, char** argv)
{
	if (argc < 2) {
		std::printf("usage: e2e_toolwnd SCRIPTS_FOLDER\n");
		return 2;
	}
	sScriptsFolder = argv[1];
	if (!HostStartVideo()) {
		std::printf("no video\n");
		return 1;
	}
	return ProgramMain(1, argv, ToolsMain);
}
