/*
 * Compares the calling thread with one recorded id and sends a mismatch to the installed handler,
 * or without one to stderr and abort.
 */
#include "platform/host_threadcheck.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// A default id stands for "none recorded".
std::atomic<std::thread::id> sWindowThread{std::thread::id()};
std::atomic<host_thread_fault_handler> sFaultHandler{nullptr};

}	// namespace

host_thread_fault_handler
HostSetThreadFaultHandler(host_thread_fault_handler handler)
{
	// Answers the handler replaced, so a caller can put it back.
	return sFaultHandler.exchange(handler);
}

void
HostNoteWindowThread()
{
	sWindowThread.store(std::this_thread::get_id());
}

void
HostForgetWindowThread()
{
	sWindowThread.store(std::thread::id());
}

bool
HostOnWindowThread()
{
	// Loaded once, so both comparisons see the same id if another thread changes it meanwhile.
	std::thread::id recorded = sWindowThread.load();
	return recorded == std::thread::id() || recorded == std::this_thread::get_id();
}

#ifndef NDEBUG
void
HostCheckWindowThread(const char* what)
{
	if (HostOnWindowThread())
		return;
	if (host_thread_fault_handler handler = sFaultHandler.load()) {
		// A handler that returns lets the checked call go on.
		handler(what);
		return;
	}
	fprintf(stderr, "fatal: %s called SDL on a thread other than the window thread\n",
		what != nullptr ? what : "a host call");
	fflush(stderr);
	abort();
}
#endif
