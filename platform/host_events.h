// platform/host_events.h: the host's event queue on SDL2. Only SDL's event
// system starts with the queue; its video system starts the first time a
// window or a cursor needs it, so a program that never shows anything runs
// without a display.
#pragma once

#include <cstdint>

enum host_wait_result {
	HOST_EVENT_READY,	// an event was taken from the queue
	HOST_EVENT_QUIT,	// the quit request was taken from the queue
	HOST_EVENT_FAILED	// the queue could not be read
};

// One event as the host delivered it. The window side turns the raw SDL
// event into the toolkit's input; nothing else reads it.
struct host_event {
	uint32_t type = 0;					// the SDL event type
	alignas(8) uint8_t raw[64] = {};	// the SDL_Event itself
};

// Starts the event queue once; false when the host refuses or SDL2 cannot be
// loaded (HostSdlProblem says why).
bool HostStartEvents();
// Starts the video system once (and the queue with it); false without a display.
bool HostStartVideo();
bool HostVideoStarted();
// Ends everything that started; the next start begins afresh.
void HostStopEvents();

// True when an event waits in the queue; it stays there.
bool HostPeekEvent();
// Sleeps until an event arrives and takes it.
host_wait_result HostWaitEvent(host_event* event);
// Takes the first queued event that accept answers true for, without waiting;
// the others stay queued in their order (only events that other threads push
// meanwhile, such as timer ticks, can come to stand before them). False when
// no queued event is accepted or the queue cannot be read.
bool HostTakeEvent(host_event* event, bool (*accept)(const host_event& event));
// Queues the quit request; nothing when the queue never started.
void HostPostQuit();
// Queues an event of no meaning that wakes a waiting loop.
void HostPostWake();
