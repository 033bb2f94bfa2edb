// core/qe_stopwatch.h: QE_Stopwatch, elapsed seconds on the host's
// millisecond tick count.
#pragma once

#include <cstdint>

class QE_Stopwatch {
public:
	void Start();
	void Stop();	// keeps the time measured up to now

	// While running, the time since Start, also kept as the last reading;
	// when stopped, the time kept by Stop.
	float Seconds();
	bool IsRunning() const { return fRunning; }

private:
	bool fRunning = false;
	float fElapsed = 0.0f;		// seconds
	uint32_t fStartTick = 0;	// milliseconds; differences wrap harmlessly
};
