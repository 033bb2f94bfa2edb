// platform/host_thread.h: starting detached threads and setting the calling
// thread's priority on the host. Priorities use the Windows scale (−2 lowest,
// −1 below normal, 0 normal, 1 above normal, 2 highest, −15 idle, 15 time
// critical), which the host maps onto thread nice values.
#pragma once

enum {
	HOST_PRIORITY_IDLE = -15,
	HOST_PRIORITY_LOWEST = -2,
	HOST_PRIORITY_BELOW_NORMAL = -1,
	HOST_PRIORITY_NORMAL = 0,
	HOST_PRIORITY_ABOVE_NORMAL = 1,
	HOST_PRIORITY_HIGHEST = 2,
	HOST_PRIORITY_TIME_CRITICAL = 15
};

typedef void (*host_thread_entry)(void* argument);

// Runs entry(argument) on a new detached thread; false when the host refused
// to start one.
bool HostStartThread(host_thread_entry entry, void* argument);

// Records the value as the calling thread's priority and moves its nice value
// by two steps per priority step from the process's own nice value. Raising a
// thread above the process needs privileges the program usually lacks; the
// host then keeps the thread where it was, as it does for values it cannot
// map, but the recorded value is still the one asked for.
void HostSetThreadPriority(int value);

// The value last set on the calling thread, HOST_PRIORITY_NORMAL before that.
int HostThreadPriority();
