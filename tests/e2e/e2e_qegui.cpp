// tests/e2e/e2e_qegui.cpp: a scripted dialog as a menu command opens it. A
// small window stands in for the main window (the script window); the
// scripts folder given on the command line is loaded through the script
// manager, and R runs its first menu script, Q quits. The scripts get two
// functions: say(text), a line of output, and place(name, view), which prints
// "place NAME X Y", the view's centre in its window. Prints "ready" first.
#include <cstdio>
#include <string>

#include <tolua++.h>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "gui/qe_app.h"
#include "gui/qe_fonts.h"
#include "gui/qe_gui_seams.h"
#include "gui/qe_layer.h"
#include "gui/qe_view.h"
#include "gui/qe_wnd.h"
#include "lib_vanu/vanudoc.h"
#include "platform/host_events.h"
#include "scripting/scriptinterface.h"
#include "scripting/scriptmanager.h"
#include "scripting/vanuscript.h"

namespace {

const char* gScriptsFolder = nullptr;

void
Say(const char* line)
{
	std::printf("%s\n", line);
	std::fflush(stdout);
}

int
LuaSay(lua_State* state)
{
	Say(luaL_checkstring(state, 1));
	return 0;
}

int
LuaPlace(lua_State* state)
{
	const char* name = luaL_checkstring(state, 1);
	QE_View* view = static_cast<QE_View*>(tolua_tousertype(state, 2, nullptr));
	if (view == nullptr)
		return 0;
	QE_Rect bounds = view->Bounds();
	QE_Point centre = view->ConvertToWindow(
		QE_Point((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2));
	std::printf("place %s %d %d\n", name, centre.x, centre.y);
	std::fflush(stdout);
	return 0;
}

class DriverWnd : public QE_Wnd {
public:
	explicit DriverWnd(ScriptManager& manager)
		: QE_Wnd("E2E QEGUI Driver", QE_Rect(40, 40, 199, 159), false, WND_APPLICATION,
			nullptr),
		  fManager(manager)
	{
	}

	void CreateContents() override
	{
		QE_Layer* layer = new QE_Layer(15);
		layer->ResizeTo(160, 120);
		AddLayer(layer);
	}

	void KeyDown(int key, int /*modifiers*/) override
	{
		if (key == 'r') {
			MenuScript* script = fManager.MenuScriptAt(0);
			if (script == nullptr) {
				Say("no menu script");
				return;
			}
			ScriptInterface si(&fDoc, nullptr);
			script->Run(si);
			Say("ran");
		} else if (key == 'q') {
			Say("quit");
			Application()->Quit();
		}
	}

private:
	ScriptManager& fManager;
	VanuDoc fDoc;
};

class DialogApp : public QE_App {
public:
	DialogApp() : QE_App("E2E QEGUI", "1.0", false) {}

	void ReadyToRun(const QE_String& /*path*/) override
	{
		fManager = new ScriptManager();
		lua_register(fManager->State(), "say", LuaSay);
		lua_register(fManager->State(), "place", LuaPlace);
		DriverWnd* driver = new DriverWnd(*fManager);	// deletes itself with its system window
		SetScriptWindow(driver);
		fManager->SetScriptsFolder(gScriptsFolder);
		fManager->ReloadScripts();
		driver->Show();
		Say(("ready " + std::to_string(fManager->CountMenuScripts())).c_str());
	}

	void AboutToQuit() override
	{
		CloseLuaConsole();
		delete fManager;
		fManager = nullptr;
	}

private:
	ScriptManager* fManager = nullptr;	// owned
};

}	// namespace

int
main(int argc, char** argv)
{
	if (argc != 2) {
		Say("usage: e2e_qegui SCRIPTS");
		return 2;
	}
	gScriptsFolder = argv[1];
	if (!HostStartVideo()) {
		Say("no video");
		return 1;
	}
	CreateToolkitFonts();
	DialogApp app;
	return app.Run();
}
