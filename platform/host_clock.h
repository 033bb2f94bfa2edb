// platform/host_clock.h: the host's millisecond tick count and sleep.
#pragma once

#include <cstdint>

typedef uint32_t (*host_tick_source)();

// Milliseconds since an arbitrary start, wrapping after about 49.7 days.
uint32_t HostTickCount();

// Replaces the clock behind HostTickCount, so tests can set the ticks;
// nullptr restores the host clock.
void HostSetTickSource(host_tick_source source);

typedef void (*host_sleep_hook)(int milliseconds);

// Suspends the calling thread; a negative or zero time only yields.
void HostSleep(int milliseconds);

// Replaces the wait behind HostSleep, so tests see each wait (and what is
// shown during it) without waiting; nullptr restores the host's sleep.
void HostSetSleepHook(host_sleep_hook hook);
