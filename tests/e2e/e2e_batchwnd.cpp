// tests/e2e/e2e_batchwnd.cpp: the Batch Export window in a real window for
// test_batchwnd.py, with the program's application object, codecs and movie
// compression dialog. Usage: e2e_batchwnd DOCUMENT... Each document is
// dropped onto the window as the host delivers a dropped file. Prints
//   "ready N"                 once the window is shown with N entries
//   "state S entries N button LABEL on|off"
//                             whenever one of these changes (S: idle,
//                             running, paused)
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "app/batchwnd.h"
#include "app/exporthost.h"
#include "app/vanuapp.h"
#include "gui/qe_handler.h"
#include "core/qe_imagecodec.h"
#include "core/qe_message.h"
#include "gui/qe_fonts.h"
#include "gui/widgets/qe_button.h"
#include "lib_vanu/vanu_seams.h"
#include "platform/host_events.h"

namespace {

const int kWatch = 7501;
const float kWatchSeconds = 0.05f;

Uint32
FindWindowId(const char* title)
{
	for (Uint32 id = 1; id < 100000; id++) {
		SDL_Window* window = SDL_GetWindowFromID(id);
		if (window != nullptr && strcmp(title, SDL_GetWindowTitle(window)) == 0)
			return id;
	}
	return 0;
}

void
PushDrop(Uint32 windowId, const char* path)
{
	SDL_Event event{};
	event.type = SDL_DROPFILE;
	event.drop.windowID = windowId;
	event.drop.file = SDL_strdup(path);	// the decoder frees it
	SDL_PushEvent(&event);
}

class Watcher : public QE_Handler {
public:
	explicit Watcher(BatchWnd* window) : fWindow(window) {}

	void MessageReceived(const QE_Message&) override
	{
		static const char* const kStates[3] = {"idle", "running", "paused"};
		char line[256];
		snprintf(line, sizeof line, "state %s entries %d button %s %s",
			kStates[fWindow->State()], fWindow->CountEntries(),
			fWindow->StartButton()->Label(), fWindow->StartButton()->IsEnabled() ? "on" : "off");
		if (fLast == line)
			return;
		fLast = line;
		std::printf("%s\n", line);
		std::fflush(stdout);
	}

private:
	BatchWnd* fWindow;	// not owned
	std::string fLast;
};

}	// namespace

int
main(int argc, char** argv)
{
	if (!HostStartVideo()) {
		std::printf("no video\n");
		return 1;
	}
	CreateToolkitFonts();
	VanuApp app;
	if (CountImageWriteFormats() == 0)
		InitImageCodecs();
	InstallExportHost();
	BatchWnd* window = new BatchWnd(QE_Rect(0, 0, 399, 299), nullptr);
	Uint32 id = FindWindowId(AppString(5401, "Vanu Batch Export").CStr());
	for (int i = 1; i < argc; i++)
		PushDrop(id, argv[i]);
	while (HostPeekEvent()) {
		host_event event;
		if (HostWaitEvent(&event) == HOST_EVENT_READY)
			DeliverWindowEvent(event);
	}
	std::printf("ready %d\n", window->CountEntries());
	std::fflush(stdout);
	Watcher watcher(window);
	window->AddTimer(kWatchSeconds, &watcher, kWatch);
	app.RunEventLoop(nullptr);
	return 0;
}
