// tests/e2e/e2e_about.cpp: the About box in a real window for test_about.py.
// The first box's strip moves only when told ("tick N" on standard input
// runs the strip's tick N times), so its pictures are repeatable; the second
// and third boxes run as the program shows them. Prints "about N" as box N
// closes.
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

#include "app/aboutlayer.h"
#include "core/qe_message.h"
#include "gui/qe_app.h"
#include "gui/qe_fonts.h"
#include "gui/qe_handler.h"
#include "gui/qe_wnd.h"
#include "platform/host_events.h"

namespace e2e_about {

const int kPollInput = 7401;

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

// The strip's own timer is left out; the input poll runs its tick instead.
class SteppedAboutLayer : public AboutLayer {
public:
	using AboutLayer::AboutLayer;
	void Attached() override { QE_Layer::Attached(); }
};

class InputPoll : public QE_Handler {
public:
	void MessageReceived(const QE_Message&) override
	{
		std::string line;
		{
			std::lock_guard<std::mutex> hold(gInputLock);
			if (gInput.empty())
				return;
			line = gInput.front();
			gInput.pop_front();
		}
		if (line.compare(0, 5, "tick ") == 0 && fLayer != nullptr) {
			int count = std::atoi(line.c_str() + 5);
			for (int i = 0; i < count; i++)
				fLayer->HandleMessage(QE_Message(ABOUT_TICK));
			std::printf("scroll %d\n", fLayer->Scroll());
			std::fflush(stdout);
		}
	}
	AboutLayer* fLayer = nullptr;
};

}	// namespace e2e_about

int
main()
{
	using namespace e2e_about;
	if (!HostStartVideo()) {
		std::printf("no video\n");
		return 1;
	}
	CreateToolkitFonts();
	QE_App app("Vanu", "5.4", false);
	std::thread(ReadInput).detach();

	QE_Rect box(0, 0, ABOUT_WIDTH - 1, ABOUT_HEIGHT - 1);
	QE_Wnd* window = new QE_Wnd("Vanu", box, false, WND_POPUP, nullptr);
	SteppedAboutLayer* layer = new SteppedAboutLayer(box);
	layer->AddCredits();
	window->AddLayer(layer);
	window->CenterOnScreen();
	InputPoll poll;
	poll.fLayer = layer;
	window->AddTimer(0.05f, &poll, kPollInput);
	std::printf("lines %d\n", layer->CountLines());
	std::printf("ready\n");
	std::fflush(stdout);
	window->RunModal();
	std::printf("about 1\n");
	std::fflush(stdout);

	for (int round = 2; round <= 3; round++) {
		ShowAboutBox(nullptr);
		std::printf("about %d\n", round);
		std::fflush(stdout);
	}
	return 0;
}
