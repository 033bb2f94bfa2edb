/*
 * Measures elapsed seconds as the difference between two host tick readings.
 */
#include "core/qe_stopwatch.h"

#include "platform/host_clock.h"

void
QE_Stopwatch::Start()
{
	fStartTick = HostTickCount();
	fElapsed = 0.0f;
	fRunning = true;
}

void
QE_Stopwatch::Stop()
{
	// Must come before fRunning is cleared, as Seconds reads the clock only while running.
	fElapsed = Seconds();
	fRunning = false;
}

float
QE_Stopwatch::Seconds()
{
	if (fRunning) {
		uint32_t ticks = HostTickCount() - fStartTick;	// modulo 2^32 across a wrap
		fElapsed = float(ticks * 0.001);
	}
	return fElapsed;
}
