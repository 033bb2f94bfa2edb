// tests/support/lock_probe.h: OtherThreadLocks, which tells whether a lock is
// free by trying it from a second thread; the locks are recursive, so the
// thread that holds one cannot find out by itself.
#pragma once

#include <thread>

namespace {

// True when another thread gets the target's lock at once (and gives it back).
template <class Lockable>
bool
OtherThreadLocks(Lockable* target)
{
	bool taken = false;
	std::thread other([&] {
		taken = target->Lock(0);
		if (taken)
			target->Unlock();
	});
	other.join();
	return taken;
}

}	// namespace
