// tests/e2e/e2e_renderwnd.cpp: the Render window over a plain owner window
// for test_renderwnd.py. The document given is rendered at 150 x 101 pixels
// (a width that is not a multiple of four, as the image buffers pad theirs).
// Prints "popup X Y" (window coordinates of the Save As popup's centre),
// "done" when the modal loop has ended, "item LABEL X Y" for each item of
// the popup's menu when it opens, and "closed" when the window is gone;
// "quit" on standard input ends the program.
#include <cstdio>
#include <deque>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

#include "app/renderwnd.h"
#include "app/vanuapp.h"
#include "core/qe_filestream.h"
#include "core/qe_imagecodec.h"
#include "core/qe_message.h"
#include "core/qe_status.h"
#include "gui/qe_app.h"
#include "gui/qe_menu.h"
#include "gui/qe_startup.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_popupmenu.h"
#include "lib_vanu/vanudoc.h"
#include "platform/clipboard_picture.h"
#include "platform/host_events.h"
#include "render/documentseams.h"

namespace e2e_renderwnd {

const char* sDocumentPath = nullptr;
std::mutex sInputLock;
std::deque<std::string> sInput;

void
Say(const std::string& line)
{
	std::printf("%s\n", line.c_str());
	std::fflush(stdout);
}

void
ReadInput()
{
	std::string line;
	while (std::getline(std::cin, line)) {
		std::lock_guard<std::mutex> hold(sInputLock);
		sInput.push_back(line);
	}
}

class Watcher : public QE_Handler {
public:
	void MessageReceived(const QE_Message&) override
	{
		std::string line;
		{
			std::lock_guard<std::mutex> hold(sInputLock);
			if (!sInput.empty()) {
				line = sInput.front();
				sInput.pop_front();
			}
		}
		if (line == "quit") {
			Say("quit");
			Application()->Quit();
			return;
		}
		if (fWindow == nullptr)
			return;
		if (fWatch->WindowDeleted()) {
			// The watch stays until the loop is over: watches end in the reverse
			// order of their start, and this handler runs inside the event's own.
			fWindow = nullptr;
			Say("closed");
			return;
		}
		ReportOpenMenu();
	}

	void ReportOpenMenu()
	{
		QE_PopupMenu* popup = fWindow->Layer()->SaveAsPopup();
		QE_Menu* open = popup->IsOpen() && popup->Menu()->Window() != nullptr ? popup->Menu()
			: nullptr;
		if (open == fReported)
			return;
		fReported = open;
		if (open == nullptr)
			return;
		for (int i = 0; i < open->CountItems(); i++) {
			if (open->ItemMessage(i) == 0)
				continue;
			QE_Rect item = open->ItemRect(i);
			QE_Point centre = open->ConvertToWindow(
				QE_Point((item.left + item.right) / 2, (item.top + item.bottom) / 2));
			std::string label = open->ItemLabelAt(i);
			for (char& c : label) {
				if (c == ' ')
					c = '_';
			}
			Say("item " + label + " " + std::to_string(centre.x) + " "
				+ std::to_string(centre.y) + (open->IsEnabled(open->ItemMessage(i)) ? ""
					: " disabled"));
		}
	}

	RenderWnd* fWindow = nullptr;
	QE_Wnd::DeletionWatch* fWatch = nullptr;	// owned
	QE_Menu* fReported = nullptr;
};

int
RenderMain()
{
	InstallDocumentSeams();
	VanuApp app;
	if (CountImageWriteFormats() == 0)
		InitImageCodecs();
	VanuDoc doc;
	QE_FileStream stream;
	if (stream.Open(sDocumentPath, true) != QE_OK) {
		Say(std::string("cannot open ") + sDocumentPath);
		return 1;
	}
	doc.SetPath(sDocumentPath);
	doc.Read(stream);
	doc.SetShape(150, 101);

	QE_Wnd* owner = new QE_Wnd("Owner", QE_Rect(20, 20, 219, 119), false, WND_APPLICATION,
		nullptr);
	owner->Show();
	QE_Wnd::DeletionWatch ownerGone(owner);
	Watcher watcher;
	owner->AddTimer(0.05f, &watcher, 1);
	RenderWnd* window = new RenderWnd(&doc, true, owner);
	watcher.fWindow = window;
	watcher.fWatch = new QE_Wnd::DeletionWatch(window);
	QE_Rect popup = window->Layer()->SaveAsPopup()->FrameInLayer();
	Say("popup " + std::to_string((popup.left + popup.right) / 2) + " "
		+ std::to_string((popup.top + popup.bottom) / 2));
	window->RunModal();
	Say("done");
	app.RunEventLoop(nullptr);
	delete watcher.fWatch;
	watcher.fWatch = nullptr;
	// The owner still open closes at quit, as the program's own windows do.
	if (!ownerGone.WindowDeleted())
		owner->Destroy();
	HostStopClipboardPicture();
	app.AboutToQuit();
	return 0;
}

}	// namespace e2e_renderwnd

int
main(int argc, char** argv)
{
	using namespace e2e_renderwnd;
	if (argc < 2) {
		std::printf("usage: e2e_renderwnd DOCUMENT\n");
		return 2;
	}
	sDocumentPath = argv[1];
	if (!HostStartVideo()) {
		std::printf("no video\n");
		return 1;
	}
	std::thread(ReadInput).detach();
	return ProgramMain(1, argv, RenderMain);
}
