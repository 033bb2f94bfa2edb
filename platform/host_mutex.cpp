#include "platform/host_mutex.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

// The mutexes the thread holds; its destructor runs when the thread ends and
// abandons what is still held.
class HeldMutexes {
public:
	~HeldMutexes() { AbandonAll(); }

	void AbandonAll()
	{
		std::vector<HostMutex*> held;
		held.swap(fMutexes);
		for (HostMutex* mutex : held)
			mutex->Abandon();
	}

	void Add(HostMutex* mutex) { fMutexes.push_back(mutex); }

	void Remove(HostMutex* mutex)
	{
		auto found = std::find(fMutexes.begin(), fMutexes.end(), mutex);
		if (found != fMutexes.end())
			fMutexes.erase(found);
	}

private:
	std::vector<HostMutex*> fMutexes;	// not owned
};

thread_local HeldMutexes tHeld;

}	// namespace

void
HostAbandonHeldMutexes()
{
	tHeld.AbandonAll();
}

HostMutex::~HostMutex()
{
	// Only the owner's list can name the mutex. A free mutex leaves the lists
	// alone, which matters for one destroyed at exit, after the thread's list.
	if (fDepth > 0 && fOwner == std::this_thread::get_id())
		tHeld.Remove(this);
}

host_lock_result
HostMutex::Lock(int timeoutMs)
{
	std::thread::id self = std::this_thread::get_id();
	std::unique_lock<std::mutex> guard(fGuard);
	if (fDepth > 0 && fOwner == self) {
		fDepth++;
		return HOST_LOCK_ACQUIRED;
	}

	auto isFree = [this] { return fDepth == 0; };
	if (timeoutMs < 0)
		fReleased.wait(guard, isFree);
	else if (!fReleased.wait_for(guard, std::chrono::milliseconds(timeoutMs), isFree))
		return HOST_LOCK_TIMED_OUT;

	if (fAbandoned) {
		fAbandoned = false;
		fReleased.notify_one();	// the mutex stays free for the next waiter
		return HOST_LOCK_ABANDONED;
	}
	fOwner = self;
	fDepth = 1;
	tHeld.Add(this);
	return HOST_LOCK_ACQUIRED;
}

bool
HostMutex::Unlock()
{
	std::unique_lock<std::mutex> guard(fGuard);
	if (fDepth == 0 || fOwner != std::this_thread::get_id())
		return false;
	if (--fDepth > 0)
		return true;

	fOwner = std::thread::id();
	tHeld.Remove(this);
	fReleased.notify_one();	// under the guard: a woken thread may delete the mutex
	return true;
}

void
HostMutex::Abandon()
{
	std::unique_lock<std::mutex> guard(fGuard);
	fOwner = std::thread::id();
	fDepth = 0;
	fAbandoned = true;
	fReleased.notify_one();
}
