// The connections to InitImageCodecs / FreeImageCodecs (image codec registry),
// InitQuickTime and InitAudio / TerminateAudio (sound output). Until those
// services are part of the program each hook does nothing, which is what
// start-up sees of an absent service: no codecs, no movie service, no audio.
#include "gui/qe_startup_hooks.h"

void
StartImageCodecsHook()
{
}

void
FreeImageCodecsHook()
{
}

void
StartQuickTimeHook()
{
}

void
StartAudioHook()
{
}

void
TerminateAudioHook()
{
}

bool
QuickTimeAvailableHook()
{
	return false;
}
