// Each hook calls the service's own start or end; global start-up keeps
// the order (codecs, fonts, movie service, audio) and undoes it in reverse.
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
StartAudioHook()
{
	// A program without a sound device runs silent; the code is not an error
	// the user sees.
	InitAudio();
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
