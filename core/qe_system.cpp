/*
 * Forwards sleeping and beeping to the host layer's clock and sound calls.
 */
#include "core/qe_system.h"

#include "platform/host_clock.h"
#include "platform/host_sound.h"

void
Snooze(int milliseconds)
{
	HostSleep(milliseconds);
}

void
Beep(int kind)
{
	HostPlaySound(kind == 1 ? HOST_SOUND_WARNING : HOST_SOUND_DEFAULT);
}
