/*
 * Passes an entry and its argument to a new detached pthread in a heap record, and keeps each
 * thread's priority in a thread-local beside the nice value derived from it.
 */
#include "platform/host_thread.h"

#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>

namespace {

struct StartRecord {
	host_thread_entry entry;
	void* argument;
};

thread_local int tPriority = HOST_PRIORITY_NORMAL;

}	// namespace

static void*
RunThread(void* data)
{
	// Copied and freed first, so the record does not leak if the entry ends the thread itself.
	StartRecord record = *static_cast<StartRecord*>(data);
	delete static_cast<StartRecord*>(data);
	record.entry(record.argument);
	return nullptr;
}

bool
HostStartThread(host_thread_entry entry, void* argument)
{
	StartRecord* record = new (std::nothrow) StartRecord{entry, argument};	// RunThread deletes it
	if (record == nullptr)
		return false;

	pthread_attr_t attributes;
	if (pthread_attr_init(&attributes) != 0) {
		delete record;
		return false;
	}
	pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
	pthread_t thread;
	int error = pthread_create(&thread, &attributes, RunThread, record);
	pthread_attr_destroy(&attributes);
	if (error != 0) {
		// RunThread never ran, so the record is still owned here.
		delete record;
		return false;
	}
	return true;
}

void
HostSetThreadPriority(int value)
{
	tPriority = value;

	// On Linux the nice value is per thread; PRIO_PROCESS with a thread id
	// addresses one thread, with the process id the main thread.
	errno = 0;
	int processNice = getpriority(PRIO_PROCESS, getpid());
	// -1 is also a valid nice value, so only errno tells a failure.
	if (processNice == -1 && errno != 0)
		processNice = 0;
	long offset = -2L * value;
	// With the process at nice 5, priority 2 gives 1, and -15 gives 35, cut to 19.
	int nice = int(std::clamp(long(processNice) + offset, -20L, 19L));
	setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), nice);
}

int
HostThreadPriority()
{
	return tPriority;
}
