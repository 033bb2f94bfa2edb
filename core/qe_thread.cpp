/*
 * Runs a caller's function on a host thread and lets others wait for its end. SpawnThread builds
 * the shared State and a heap-allocated QE_Thread, and RunSpawnedThread runs and then deletes that
 * record. WaitForThread waits on the ended flag and joins nothing, so several threads may wait,
 * and a wait begun after the end returns at once.
 */
#include "core/qe_thread.h"

#include <sched.h>

#include <condition_variable>
#include <mutex>
#include <new>
#include <thread>

#include "platform/host_mutex.h"
#include "platform/host_thread.h"

struct QE_ThreadHandle::State {
	std::mutex guard;	// guards ended
	std::condition_variable endedChanged;
	bool ended = false;
};

QE_ThreadHandle::QE_ThreadHandle(std::shared_ptr<State> state)
	:
	fState(std::move(state))
{
}

QE_Thread::QE_Thread(const QE_ThreadHandle& handle, qe_thread_entry entry, void* argument,
		int priority)
	:
	fHandle(handle),
	fEntry(entry),
	fArgument(argument),
	fPriority(priority)
{
}

// Maps the five steps onto the host's scale, passing any other value as is.
static int
HostPriorityOf(int priority)
{
	switch (priority) {
		case QE_PRIORITY_LOWEST:
			return HOST_PRIORITY_LOWEST;
		case QE_PRIORITY_BELOW_NORMAL:
			return HOST_PRIORITY_BELOW_NORMAL;
		case QE_PRIORITY_NORMAL:
			return HOST_PRIORITY_NORMAL;
		case QE_PRIORITY_ABOVE_NORMAL:
			return HOST_PRIORITY_ABOVE_NORMAL;
		case QE_PRIORITY_HIGHEST:
			return HOST_PRIORITY_HIGHEST;
		default:
			return priority;
	}
}

void
QE_Thread::Run()
{
	HostSetThreadPriority(HostPriorityOf(fPriority));
	fEntry(fArgument);
	HostAbandonHeldMutexes();	// a waiter that wakes finds them abandoned already

	QE_ThreadHandle::State& state = *fHandle.fState;
	std::lock_guard<std::mutex> lock(state.guard);
	// Set under the guard so that a waiter cannot miss the change between testing the flag and
	// going to sleep.
	state.ended = true;
	state.endedChanged.notify_all();
}

static void
RunSpawnedThread(void* data)
{
	QE_Thread* thread = static_cast<QE_Thread*>(data);	// owned here from now on
	thread->Run();
	delete thread;	// drops the thread's share of the handle
}

QE_ThreadHandle
SpawnThread(qe_thread_entry entry, void* argument, int priority, const char* label)
{
	(void)label;
	if (entry == nullptr)
		return QE_ThreadHandle();

	std::shared_ptr<QE_ThreadHandle::State> state(new (std::nothrow) QE_ThreadHandle::State);
	if (state == nullptr)
		return QE_ThreadHandle();
	QE_ThreadHandle handle(state);
	QE_Thread* thread = new (std::nothrow) QE_Thread(handle, entry, argument, priority);
	if (thread == nullptr)
		return QE_ThreadHandle();
	if (!HostStartThread(RunSpawnedThread, thread)) {	// takes ownership when it starts
		// The thread never started, so RunSpawnedThread will not delete the record.
		delete thread;
		return QE_ThreadHandle();
	}
	return handle;
}

void
WaitForThread(const QE_ThreadHandle& thread)
{
	if (!thread.IsValid())
		return;
	std::shared_ptr<QE_ThreadHandle::State> state = thread.fState;	// alive for the wait
	std::unique_lock<std::mutex> lock(state->guard);
	// The condition is tested before sleeping and after each wake-up, which covers a thread that
	// has already ended and spurious wake-ups.
	state->endedChanged.wait(lock, [&state] { return state->ended; });
}

int
AvailableCores()
{
	cpu_set_t set;
	CPU_ZERO(&set);
	if (sched_getaffinity(0, sizeof(set), &set) != 0) {
		// The fallback when the affinity mask cannot be read; hardware_concurrency may return 0
		// for an unknown count, hence the minimum of 1.
		unsigned count = std::thread::hardware_concurrency();
		return count > 0 ? int(count) : 1;
	}
	int count = CPU_COUNT(&set);
	return count > 0 ? count : 1;
}
