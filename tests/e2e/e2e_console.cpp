// tests/e2e/e2e_console.cpp: the Lua console as the program opens it, driven
// from a small window that stands in for the main window (it is the script
// window, the console's owner): P prints a line from a Lua script, C closes
// the console as reloading the scripts does, Q quits. Prints "ready", then
// "printed N", "closed" and "quit" as it acts; the user settings are written
// at exit.
#include <cstdio>
#include <string>

#include "gui/qe_app.h"
#include "gui/qe_fonts.h"
#include "gui/qe_gui_seams.h"
#include "gui/qe_layer.h"
#include "gui/qe_wnd.h"
#include "platform/host_events.h"
#include "scripting/luahost.h"

namespace {

void
Say(const char* line)
{
	std::printf("%s\n", line);
	std::fflush(stdout);
}

class DriverWnd : public QE_Wnd {
public:
	explicit DriverWnd(LuaHost& host)
		: QE_Wnd("E2E Console Driver", QE_Rect(600, 100, 759, 219), false, WND_APPLICATION,
			nullptr),
		  fHost(host)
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
		if (key == 'p') {
			fPrints++;
			std::string text = "print('hello from Lua " + std::to_string(fPrints) + "')";
			fHost.RunString(text.c_str(), "console test");
			Say(("printed " + std::to_string(fPrints)).c_str());
		} else if (key == 'c') {
			CloseLuaConsole();
			Say("closed");
		} else if (key == 'q') {
			Say("quit");
			Application()->Quit();
		}
	}

private:
	LuaHost& fHost;
	int fPrints = 0;
};

class ConsoleApp : public QE_App {
public:
	ConsoleApp() : QE_App("E2E Console", "1.0", false) {}

	void ReadyToRun(const QE_String& /*path*/) override
	{
		fHost = new LuaHost();
		fHost->OpenToolkitModules();
		DriverWnd* driver = new DriverWnd(*fHost);	// deletes itself with its system window
		SetScriptWindow(driver);
		driver->Show();
		Say("ready");
	}

	void AboutToQuit() override
	{
		CloseLuaConsole();
		delete fHost;
		fHost = nullptr;
	}

private:
	LuaHost* fHost = nullptr;	// owned
};

}	// namespace

int
main()
{
	if (!HostStartVideo()) {
		Say("no video");
		return 1;
	}
	CreateToolkitFonts();
	ConsoleApp app;
	return app.Run();
}
