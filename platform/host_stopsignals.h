// platform/host_stopsignals.h: HostStopSignals, which turns the signals that
// ask a process to end (SIGINT, SIGTERM, SIGHUP) into a flag that a long job
// looks at between its steps, so that it can stop cleanly instead of dying
// with its temporary files left behind.
#pragma once

#include <atomic>

class HostStopSignals {
public:
	// Catches the three signals for the object's life, but for those that
	// were ignored when it began; one object at a time.
	HostStopSignals();
	~HostStopSignals();	// puts the previous handlers back
	HostStopSignals(const HostStopSignals&) = delete;
	HostStopSignals& operator=(const HostStopSignals&) = delete;

	// The number of the first of the signals that came, 0 while none did.
	// Set from the signal handler, so it is read without a lock.
	static const std::atomic<int>* Flag();
	// "SIGINT", "SIGTERM" or "SIGHUP"; "a signal" for any other number.
	static const char* Name(int signal);
};
