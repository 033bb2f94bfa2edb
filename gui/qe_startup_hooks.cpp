// Each hook calls the service's own start or end; global start-up keeps
// the order (codecs, fonts, movie service) and undoes it in reverse. Audio
// starts later, with the first sound player; only its end is global.
#include "gui/qe_startup_hooks.h"

#include "core/audio.h"
#include "core/qe_imagecodec.h"
#include "core/quicktime.h"

void
StartImageCodecsHook()
{
	InitImageCodecs();
}

void
FreeImageCodecsHook()
{
	FreeImageCodecs();
}

void
StartQuickTimeHook()
{
	InitQuickTime();
}

void
TerminateAudioHook()
{
	TerminateAudio();
}

bool
QuickTimeAvailableHook()
{
	return gQuickTimeAvailable;
}
