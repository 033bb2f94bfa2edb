// tests/support/modal_driver.h: ModalDriver, the hand of a test inside a
// modal loop. A modal loop blocks the test until it ends, so the driver sits
// behind a fast timer of a helper window and runs one step of the test's
// script at each tick; when the script is used up it asks the loop to quit,
// so that a loop that should have ended fails the test instead of hanging.
// It waits some idle ticks first: the events a step pushed still have to go
// through the loop.
// Helpers push host key and window events to a window found by its title.
#pragma once

#include <SDL.h>
#include <algorithm>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/qe_message.h"
#include "gui/qe_handler.h"
#include "gui/qe_wnd.h"
#include "platform/host_events.h"

namespace {

class ModalDriver : public QE_Handler {
public:
	// The timer lives on the window, which must outlive the driver's use.
	explicit ModalDriver(QE_Wnd* clock) : fClock(clock) {}
	~ModalDriver() override { Stop(); }

	void Start(std::vector<std::function<void()>> steps)
	{
		std::vector<std::function<bool()>> always;
		for (std::function<void()>& step : steps)
			always.push_back([step] { step(); return true; });
		Start(std::move(always));
	}

	// A step that answers false is not ready (its window is not up yet: a tick
	// can be queued before the events of the previous step) and runs again at
	// the next tick.
	void Start(std::vector<std::function<bool()>> steps)
	{
		fSteps = std::move(steps);
		fNext = 0;
		fIdleTicks = 0;
		fWaitTicks = 0;
		fTimer = fClock->AddTimer(0.001f, this, 1);
	}

	void Stop()
	{
		if (fTimer != 0)
			fClock->RemoveTimer(fTimer);
		fTimer = 0;
	}

	void Dispatch(int /*what*/) override
	{
		if (fNext < fSteps.size()) {
			if (fSteps[fNext]()) {
				fNext++;
				fWaitTicks = 0;
			} else if (fWaitTicks++ >= kIdleTicks) {
				fNext = fSteps.size();	// never ready: let the loop be ended
			}
			return;
		}
		if (fIdleTicks++ < kIdleTicks)
			return;
		fOverrun = true;
		Stop();
		HostPostQuit();
	}

	size_t StepsRun() const { return fNext; }
	bool Overran() const { return fOverrun; }	// the loop outlived the script

private:
	static const int kIdleTicks = 1000;

	QE_Wnd* fClock;		// not owned
	int fIdleTicks = 0;
	int fWaitTicks = 0;		// ticks the current step has not been ready
	int fTimer = 0;
	std::vector<std::function<bool()>> fSteps;
	size_t fNext = 0;
	bool fOverrun = false;
};

// The SDL id of the shown window with that title; 0 when there is none.
inline Uint32
WindowIdByTitle(const char* title)
{
	for (Uint32 id = 1; id < 20000; id++) {
		SDL_Window* window = SDL_GetWindowFromID(id);
		if (window != nullptr && strcmp(title, SDL_GetWindowTitle(window)) == 0)
			return id;
	}
	return 0;
}

// The toolkit window of an SDL window id; null for none.
inline QE_Wnd*
WindowOfId(Uint32 id)
{
	SDL_Window* sdl = SDL_GetWindowFromID(id);
	if (sdl == nullptr)
		return nullptr;
	return QE_Wnd::FromHandle(static_cast<HostWindow*>(SDL_GetWindowData(sdl, "host_window")));
}

inline void
PushHostKey(Uint32 id, SDL_Keycode sym, Uint16 mod = KMOD_NONE)
{
	SDL_Event event{};
	event.type = SDL_KEYDOWN;
	event.key.windowID = id;
	event.key.state = SDL_PRESSED;
	event.key.keysym.sym = sym;
	event.key.keysym.mod = mod;
	SDL_PushEvent(&event);
}

inline void
PushHostText(Uint32 id, const char* text)
{
	SDL_Event event{};
	event.type = SDL_TEXTINPUT;
	event.text.windowID = id;
	strncpy(event.text.text, text, sizeof(event.text.text) - 1);
	SDL_PushEvent(&event);
}

inline void
PushHostClose(Uint32 id)
{
	SDL_Event event{};
	event.type = SDL_WINDOWEVENT;
	event.window.windowID = id;
	event.window.event = SDL_WINDOWEVENT_CLOSE;
	SDL_PushEvent(&event);
}

// Everything queued goes through the window procedure, as a loop does it,
// and so does what that delivers in turn. A timer that ticks a second time
// during the call ends it with that tick: a timer whose work takes longer than
// its interval (playback on a slow machine) would keep the queue from ever
// running dry.
inline void
DeliverPendingEvents()
{
	std::vector<void*> ticked;	// the timers whose ticks came during the call
	while (HostPeekEvent()) {
		host_event event;
		if (HostWaitEvent(&event) != HOST_EVENT_READY)
			continue;
		const SDL_Event* raw = reinterpret_cast<const SDL_Event*>(event.raw);
		bool again = false;
		if (event.type > Uint32(SDL_USEREVENT)) {	// a timer's tick
			void* timer = raw->user.data1;
			again = std::find(ticked.begin(), ticked.end(), timer) != ticked.end();
			ticked.push_back(timer);
		}
		DeliverWindowEvent(event);
		if (again)
			return;
	}
}

}	// namespace
