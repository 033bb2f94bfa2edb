#include "platform/host_events.h"

#include <cstring>
#include <vector>

#include "platform/host_sdl.h"
#include "platform/host_tablet.h"
#include "platform/host_threadcheck.h"
#include "platform/host_xerrors.h"

static bool sEventsStarted = false;
static bool sVideoStarted = false;

static_assert(sizeof(SDL_Event) <= sizeof(host_event::raw), "an SDL event must fit");

bool
HostStartEvents()
{
	if (sEventsStarted)
		return true;
	if (!HostSdlReady())
		return false;
	Sdl().SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
	sEventsStarted = Sdl().SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
	if (sEventsStarted)
		HostNoteWindowThread();
	return sEventsStarted;
}

bool
HostStartVideo()
{
	if (sVideoStarted)
		return true;
	if (!HostStartEvents())
		return false;
	HOST_WINDOW_THREAD_ONLY("HostStartVideo");
	HostPassOverDeadWindowErrorsBeforeVideo();	// what SDL restores when the video ends
	// A click that activates one of the program's windows acts at once, as
	// it does without a window manager: SDL would drop it.
	Sdl().SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
	sVideoStarted = Sdl().SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
	if (sVideoStarted)
		HostPassOverDeadWindowErrors();	// after SDL's own handler, which it chains to
	return sVideoStarted;
}

bool
HostVideoStarted()
{
	return sVideoStarted;
}

void
HostStopEvents()
{
	HOST_WINDOW_THREAD_ONLY("HostStopEvents");
	if (!sEventsStarted && !sVideoStarted)
		return;
	HostCloseTablet();
	Sdl().SDL_Quit();
	HostForgetWindowThread();
	sEventsStarted = false;
	sVideoStarted = false;
}

bool
HostPeekEvent()
{
	HOST_WINDOW_THREAD_ONLY("HostPeekEvent");
	if (!sEventsStarted)
		return false;
	Sdl().SDL_PumpEvents();
	return Sdl().SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
}

host_wait_result
HostWaitEvent(host_event* event)
{
	HOST_WINDOW_THREAD_ONLY("HostWaitEvent");
	if (!sEventsStarted || event == nullptr)
		return HOST_EVENT_FAILED;
	SDL_Event received;
	if (Sdl().SDL_WaitEvent(&received) == 0)
		return HOST_EVENT_FAILED;
	event->type = received.type;
	memcpy(event->raw, &received, sizeof(received));
	return received.type == SDL_QUIT ? HOST_EVENT_QUIT : HOST_EVENT_READY;
}

// Whether the queue holds an event that accept takes, looked at without
// disturbing it.
static bool
QueueHolds(bool (*accept)(const host_event& event), int count)
{
	std::vector<SDL_Event> queued(static_cast<size_t>(count));
	count = Sdl().SDL_PeepEvents(queued.data(), count, SDL_PEEKEVENT, SDL_FIRSTEVENT,
		SDL_LASTEVENT);
	for (int i = 0; i < count; i++) {
		host_event candidate;
		candidate.type = queued[size_t(i)].type;
		memcpy(candidate.raw, &queued[size_t(i)], sizeof(queued[size_t(i)]));
		if (accept(candidate))
			return true;
	}
	return false;
}

// SDL can only take events by type, so when the queue holds a chosen event the
// whole queue is taken at once and everything but that event goes back, in its
// order, behind whatever arrived in between. A queue without one is left alone.
bool
HostTakeEvent(host_event* event, bool (*accept)(const host_event& event))
{
	HOST_WINDOW_THREAD_ONLY("HostTakeEvent");
	if (!sEventsStarted || event == nullptr || accept == nullptr)
		return false;
	Sdl().SDL_PumpEvents();
	int count = Sdl().SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
	if (count <= 0 || !QueueHolds(accept, count))
		return false;
	std::vector<SDL_Event> queued(static_cast<size_t>(count));
	count = Sdl().SDL_PeepEvents(queued.data(), count, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
	if (count <= 0)
		return false;
	queued.resize(size_t(count));
	bool taken = false;
	for (size_t i = 0; i < queued.size(); i++) {
		host_event candidate;
		candidate.type = queued[i].type;
		memcpy(candidate.raw, &queued[i], sizeof(queued[i]));
		if (accept(candidate)) {
			*event = candidate;
			queued.erase(queued.begin() + long(i));
			taken = true;
			break;
		}
	}
	if (!queued.empty())
		Sdl().SDL_PeepEvents(queued.data(), int(queued.size()), SDL_ADDEVENT, 0, 0);
	return taken;
}

void
HostPostQuit()
{
	HOST_WINDOW_THREAD_ONLY("HostPostQuit");
	if (!sEventsStarted)
		return;
	SDL_Event quit{};
	quit.type = SDL_QUIT;
	Sdl().SDL_PushEvent(&quit);
}

void
HostPostWake()
{
	HOST_WINDOW_THREAD_ONLY("HostPostWake");
	if (!sEventsStarted)
		return;
	SDL_Event wake{};
	wake.type = SDL_USEREVENT;
	Sdl().SDL_PushEvent(&wake);
}
