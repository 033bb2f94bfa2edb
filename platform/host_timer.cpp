// platform/host_timer.cpp: the windows' repeating timers, whose ticks SDL's
// timer thread queues as events of their own type.
#include "platform/host_window.h"

#include <map>
#include <mutex>
#include <vector>

#include "platform/host_sdl.h"
#include "platform/host_threadcheck.h"
#include "platform/host_windowrecord.h"

// One running SDL timer. Its callback runs on SDL's timer thread and finds
// the record by serial, so a tick racing a stop finds nothing.
struct TimerRecord {
	HostWindow* window = nullptr;	// not owned
	Uint32 windowId = 0;
	int id = 0;
	SDL_TimerID sdlTimer = 0;
	// A tick waits in the queue: later ticks are dropped until it is decoded,
	// so a busy window thread does not come back to a flood of ticks. A tick
	// that was taken from the queue without decoding stops this only for
	// kPendingLimitMs.
	bool pending = false;
	Uint32 pendingSince = 0;
};

static const Uint32 kPendingLimitMs = 1000;

static std::mutex sTimerLock;	// guards sTimers and sNextSerial
static std::map<uintptr_t, TimerRecord> sTimers;
static uintptr_t sNextSerial = 1;
static Uint32 sTimerEventType = 0;	// registered once; 0 until then

static Uint32
TimerTick(Uint32 interval, void* param)
{
	std::lock_guard<std::mutex> lock(sTimerLock);
	auto found = sTimers.find(reinterpret_cast<uintptr_t>(param));
	if (found == sTimers.end())
		return 0;	// stopped while this tick was on its way
	TimerRecord& record = found->second;
	Uint32 now = Sdl().SDL_GetTicks();
	if (!record.pending || now - record.pendingSince >= kPendingLimitMs) {
		SDL_Event tick{};
		tick.type = sTimerEventType;
		tick.user.windowID = record.windowId;
		tick.user.code = record.id;
		tick.user.data1 = param;
		record.pending = Sdl().SDL_PushEvent(&tick) == 1;
		record.pendingSince = now;
	}
	return interval;
}

// The plain user event is the queue's wake-up (HostPostWake); ticks get a
// type of their own.
static bool
RegisterTimerEvent()
{
	if (sTimerEventType != 0)
		return true;
	Uint32 type = Sdl().SDL_RegisterEvents(1);
	if (type == Uint32(SDL_USEREVENT))
		type = Sdl().SDL_RegisterEvents(1);
	if (type == Uint32(-1))
		return false;
	sTimerEventType = type;
	return true;
}

bool
HostStartTimer(HostWindow* window, int id, int milliseconds)
{
	HOST_WINDOW_THREAD_ONLY("HostStartTimer");
	if (window == nullptr || !RegisterTimerEvent())
		return false;
	HostStopTimer(window, id);	// the same id again restarts the timer
	uintptr_t serial;
	{
		std::lock_guard<std::mutex> lock(sTimerLock);
		serial = sNextSerial++;
		TimerRecord& record = sTimers[serial];
		record.window = window;
		record.windowId = window->fId;
		record.id = id;
	}
	Uint32 interval = milliseconds > 0 ? Uint32(milliseconds) : 1;
	SDL_TimerID timer = Sdl().SDL_AddTimer(interval, TimerTick, reinterpret_cast<void*>(serial));
	std::lock_guard<std::mutex> lock(sTimerLock);
	if (timer == 0) {
		sTimers.erase(serial);
		return false;
	}
	sTimers[serial].sdlTimer = timer;
	return true;
}

void
HostStopTimer(HostWindow* window, int id)
{
	HOST_WINDOW_THREAD_ONLY("HostStopTimer");
	if (window == nullptr)
		return;
	SDL_TimerID stopped = 0;
	{
		std::lock_guard<std::mutex> lock(sTimerLock);
		for (auto it = sTimers.begin(); it != sTimers.end(); ++it) {
			if (it->second.window == window && it->second.id == id) {
				stopped = it->second.sdlTimer;
				sTimers.erase(it);
				break;
			}
		}
	}
	if (stopped != 0)
		Sdl().SDL_RemoveTimer(stopped);
}

void
HostStopWindowTimers(HostWindow* window)
{
	std::vector<SDL_TimerID> stopped;
	{
		std::lock_guard<std::mutex> lock(sTimerLock);
		for (auto it = sTimers.begin(); it != sTimers.end();) {
			if (it->second.window == window) {
				stopped.push_back(it->second.sdlTimer);
				it = sTimers.erase(it);
			} else
				++it;
		}
	}
	// Outside the lock: a callback waiting for it must not hold SDL's timer
	// thread while we wait for that thread.
	for (SDL_TimerID timer : stopped)
		Sdl().SDL_RemoveTimer(timer);
}

bool
HostIsTimerTick(Uint32 type)
{
	return sTimerEventType != 0 && type == sTimerEventType;
}

bool
HostTakeTimerTick(void* serial)
{
	std::lock_guard<std::mutex> lock(sTimerLock);
	auto found = sTimers.find(reinterpret_cast<uintptr_t>(serial));
	if (found == sTimers.end())
		return false;
	found->second.pending = false;
	return true;
}
