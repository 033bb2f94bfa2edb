#include "platform/host_stopsignals.h"

#include <signal.h>

static const int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};
static const int kStopSignalCount = int(sizeof kStopSignals / sizeof kStopSignals[0]);

// The process's one flag: a signal handler can reach nothing else. A
// lock-free atomic may be stored to from a handler.
static std::atomic<int> sStopSignal(0);
static_assert(std::atomic<int>::is_always_lock_free, "stored to from a signal handler");
static struct sigaction sPrevious[kStopSignalCount];

static void
NoteStopSignal(int signal)
{
	int none = 0;
	sStopSignal.compare_exchange_strong(none, signal);
}

HostStopSignals::HostStopSignals()
{
	sStopSignal.store(0);
	struct sigaction action = {};
	action.sa_handler = NoteStopSignal;
	sigemptyset(&action.sa_mask);
	action.sa_flags = SA_RESTART;	// reads and writes in progress go on
	for (int i = 0; i < kStopSignalCount; i++) {
		sigaction(kStopSignals[i], nullptr, &sPrevious[i]);
		// A signal ignored from the start (nohup, a background job) stays so.
		if (sPrevious[i].sa_handler != SIG_IGN)
			sigaction(kStopSignals[i], &action, nullptr);
	}
}

HostStopSignals::~HostStopSignals()
{
	for (int i = 0; i < kStopSignalCount; i++)
		sigaction(kStopSignals[i], &sPrevious[i], nullptr);
}

const std::atomic<int>*
HostStopSignals::Flag()
{
	return &sStopSignal;
}

const char*
HostStopSignals::Name(int signal)
{
	switch (signal) {
		case SIGINT: return "SIGINT";
		case SIGTERM: return "SIGTERM";
		case SIGHUP: return "SIGHUP";
		default: return "a signal";
	}
}
