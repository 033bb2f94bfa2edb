// platform/host_mutex.h: HostMutex, the host's recursive mutex with a
// millisecond time-out. A thread that ends while it holds the mutex abandons
// it; the next thread to lock it is told so.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

enum host_lock_result {
	HOST_LOCK_ACQUIRED,
	HOST_LOCK_TIMED_OUT,
	HOST_LOCK_ABANDONED	// the holder ended without unlocking; the mutex is free again
};

// Abandons every mutex the calling thread still holds. A thread's end does
// this anyway; calling it first lets the thread report its end afterwards.
void HostAbandonHeldMutexes();

class HostMutex {
public:
	HostMutex() = default;
	~HostMutex();	// the mutex must not be held by another thread
	HostMutex(const HostMutex&) = delete;
	HostMutex& operator=(const HostMutex&) = delete;

	// A negative time-out waits for ever, 0 only tries. The owning thread may
	// lock again and must unlock as often. An abandoned mutex is not handed to
	// the thread that learns of it: the data it guarded may be half changed,
	// so that thread gets HOST_LOCK_ABANDONED and locks again when it still
	// wants the mutex.
	host_lock_result Lock(int timeoutMs);
	bool Unlock();	// false when the calling thread does not hold the mutex

	// Called at the end of a thread that still holds the mutex.
	void Abandon();

private:
	std::mutex fGuard;					// guards the fields below
	std::condition_variable fReleased;
	std::thread::id fOwner;				// no thread while free
	int fDepth = 0;						// locks held by fOwner
	bool fAbandoned = false;
};
