#include "platform/host_events.h"

#include <SDL.h>

#include <cstring>

#include "platform/host_tablet.h"
#include "platform/host_xerrors.h"

static bool sEventsStarted = false;
static bool sVideoStarted = false;

static_assert(sizeof(SDL_Event) <= sizeof(host_event::raw), "an SDL event must fit");

bool
HostStartEvents()
{
	if (sEventsStarted)
		return true;
	SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
	sEventsStarted = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
	return sEventsStarted;
}

bool
HostStartVideo()
{
	if (sVideoStarted)
		return true;
	if (!HostStartEvents())
		return false;
	sVideoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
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
	if (!sEventsStarted && !sVideoStarted)
		return;
	HostCloseTablet();
	SDL_Quit();
	sEventsStarted = false;
	sVideoStarted = false;
}

bool
HostPeekEvent()
{
	if (!sEventsStarted)
		return false;
	SDL_PumpEvents();
	return SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
}

host_wait_result
HostWaitEvent(host_event* event)
{
	if (!sEventsStarted || event == nullptr)
		return HOST_EVENT_FAILED;
	SDL_Event received;
	if (SDL_WaitEvent(&received) == 0)
		return HOST_EVENT_FAILED;
	event->type = received.type;
	memcpy(event->raw, &received, sizeof(received));
	return received.type == SDL_QUIT ? HOST_EVENT_QUIT : HOST_EVENT_READY;
}

void
HostPostQuit()
{
	if (!sEventsStarted)
		return;
	SDL_Event quit{};
	quit.type = SDL_QUIT;
	SDL_PushEvent(&quit);
}

void
HostPostWake()
{
	if (!sEventsStarted)
		return;
	SDL_Event wake{};
	wake.type = SDL_USEREVENT;
	SDL_PushEvent(&wake);
}
