// core/qe_thread.h: worker threads on a five-step priority scale. The handle
// that SpawnThread returns is shared between the caller and the thread, so it
// stays valid for a waiter after the thread has ended, and for the thread
// after the caller has dropped it.
#pragma once

#include <memory>

typedef int (*qe_thread_entry)(void* argument);	// the result is not used

// Priorities of SpawnThread; other values go to the host unchanged.
enum {
	QE_PRIORITY_LOWEST = 0,
	QE_PRIORITY_BELOW_NORMAL = 1,	// export and batch render loops
	QE_PRIORITY_NORMAL = 2,			// the render and preview window
	QE_PRIORITY_ABOVE_NORMAL = 3,
	QE_PRIORITY_HIGHEST = 4
};

class QE_ThreadHandle {
public:
	QE_ThreadHandle() = default;	// the null handle

	bool IsValid() const { return fState != nullptr; }
	explicit operator bool() const { return IsValid(); }

private:
	friend class QE_Thread;
	friend QE_ThreadHandle SpawnThread(qe_thread_entry, void*, int, const char*);
	friend void WaitForThread(const QE_ThreadHandle& thread);

	struct State;
	explicit QE_ThreadHandle(std::shared_ptr<State> state);

	std::shared_ptr<State> fState;	// shared by every copy and the running thread
};

// The start record of one spawned thread; the thread deletes it when its
// entry function returns.
class QE_Thread {
public:
	QE_Thread(const QE_ThreadHandle& handle, qe_thread_entry entry, void* argument,
		int priority);

	void Run();	// on the new thread: priority, entry, then the end is signalled

private:
	QE_ThreadHandle fHandle;
	qe_thread_entry fEntry;
	void* fArgument;	// not owned
	int fPriority;
};

// Starts entry(argument) on a new thread at the priority; the label is for
// the reader of the calling code only. The null handle when the host refused
// to start a thread.
QE_ThreadHandle SpawnThread(qe_thread_entry entry, void* argument, int priority,
	const char* label);

// Returns once the thread's entry function has returned; at once for the null
// handle. Must not be called by the thread itself.
void WaitForThread(const QE_ThreadHandle& thread);

// The cores the process may run on (its CPU affinity, as taskset sets it),
// at least 1. Work split over threads is sized by it, not by the machine's
// core count.
int AvailableCores();
