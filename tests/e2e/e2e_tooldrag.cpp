// tests/e2e/e2e_tooldrag.cpp: the program's own start-up (application, main
// window, scripting and panel hosts) with the scripts of another folder, for
// test_tooldrag.py to drag with a tool script in the editing view and look at
// the saved document. Usage: e2e_tooldrag SCRIPTS DOCUMENT FRAME TOOL
// The document opens at FRAME with every point of its current vector layer
// selected, and TOOL (a script's table name) is chosen as a user would in the
// Tools window. Prints
//   "tool NAME"        the table name of the current tool, or "tool -"
//   "area L T R B"     the editing view's frame in the main window
//   "ready"            once the window is shown
//   "saved PATH"       after a line "save PATH" on standard input, or
//   "save failed N"    with the writer's status
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

#include "app/vanu_app_seams.h"
#include "app/vanu_docview.h"
#include "app/vanu_view.h"
#include "app/vanu_wnd.h"
#include "app/vanuapp.h"
#include "core/qe_message.h"
#include "core/qe_status.h"
#include "gui/qe_startup.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanudoc.h"
#include "panels/panelhost.h"
#include "scripting/scriptmanager.h"

namespace {

const int kPollInput = 7301;	// the application's own poll of the input lines
const float kPollSeconds = 0.05f;

const char* gScriptsFolder = nullptr;
int gStartFrame = 0;
const char* gToolName = nullptr;

// Lines of standard input, read on a thread of their own and taken on the
// window thread by the application's poll.
std::mutex gInputLock;
std::deque<std::string> gInput;

void
ReadInput()
{
	std::string line;
	while (std::getline(std::cin, line)) {
		std::lock_guard<std::mutex> hold(gInputLock);
		gInput.push_back(line);
	}
}

bool
TakeInput(std::string& line)
{
	std::lock_guard<std::mutex> hold(gInputLock);
	if (gInput.empty())
		return false;
	line = gInput.front();
	gInput.pop_front();
	return true;
}

void
PrintLine(const char* format, const char* text)
{
	std::printf(format, text);
	std::printf("\n");
	std::fflush(stdout);
}

class ToolDragApp : public VanuApp {
public:
	void ReadyToRun(const QE_String& path) override
	{
		if (ScriptManager* manager = GetScriptManager())
			manager->SetScriptsFolder(gScriptsFolder);
		VanuApp::ReadyToRun(path);
		VanuWnd* window = MainWindow();
		VanuDoc* doc = window != nullptr ? window->Document() : nullptr;
		if (doc == nullptr) {
			PrintLine("%s", "no document");
			Quit();
			return;
		}
		VanuLayer* layer = doc->CurrentLayer();
		if (layer != nullptr && layer->LayerType() == LT_VECTOR)
			static_cast<MeshLayer*>(layer)->Mesh().SelectAll();
		doc->SetCurFrame(gStartFrame);
		RedrawViews();

		VanuDocView* docView = window->DocView();
		docView->SelectToolByName(gToolName);
		ToolScript* tool = docView->CurrentTool();
		VanuToolHost* host = ToolHost();
		PrintLine("tool %s",
			tool != nullptr && host != nullptr ? host->TableName(tool).CStr() : "-");
		if (VanuView* view = docView->CurrentView()) {
			QE_Rect f = view->FrameInLayer();
			std::printf("area %d %d %d %d\n", f.left, f.top, f.right, f.bottom);
		}
		window->AddTimer(kPollSeconds, this, kPollInput);
		PrintLine("%s", "ready");
	}

	void MessageReceived(const QE_Message& message) override
	{
		if (message.fWhat != kPollInput) {
			VanuApp::MessageReceived(message);
			return;
		}
		std::string line;
		while (TakeInput(line)) {
			if (line.compare(0, 5, "save ") != 0)
				continue;
			std::string path = line.substr(5);
			VanuWnd* window = MainWindow();
			VanuDoc* doc = window != nullptr ? window->Document() : nullptr;
			int status = doc != nullptr ? doc->WriteFile(path.c_str(), "e2e_tooldrag")
				: QE_BAD_ARGUMENT;
			if (status == QE_OK)
				PrintLine("saved %s", path.c_str());
			else
				std::printf("save failed %d\n", status);
			std::fflush(stdout);
		}
	}
};

int
ToolDragMain()
{
	ToolDragApp app;
	int status = app.Run();
	return status != 0 ? status : app.ExitStatus();
}

}	// namespace

int
main(int argc, char** argv)
{
	if (argc != 5) {
		std::printf("usage: e2e_tooldrag SCRIPTS DOCUMENT FRAME TOOL\n");
		return 2;
	}
	gScriptsFolder = argv[1];
	gStartFrame = std::atoi(argv[3]);
	gToolName = argv[4];
	std::thread(ReadInput).detach();
	InstallScriptingHosts();
	InstallPanelHost();
	const char* const programArgs[] = {argv[0], argv[2]};
	return ProgramMain(2, programArgs, ToolDragMain);
}
