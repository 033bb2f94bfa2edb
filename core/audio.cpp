// core/audio.cpp: the program-wide start and end of PortAudio.
#include "core/audio.h"

#include "platform/host_quieterrors.h"
#include "platform/host_soundlibs.h"

bool gAudioAvailable = false;
bool gAudioStartTried = false;

int
InitAudio()
{
	// Probing prints a line for every sound server and card it does not find;
	// none of that is news to the user.
	HostQuietErrors quiet;
	PaError error = HostPortAudioReady() ? PortAudio().Pa_Initialize() : paNotInitialized;
	gAudioAvailable = error == paNoError;
	gAudioStartTried = true;
	return error;
}

bool
StartAudioOnFirstUse()
{
	if (!gAudioStartTried)
		InitAudio();
	return gAudioAvailable;
}

void
TerminateAudio()
{
	if (gAudioAvailable) {
		HostQuietErrors quiet;
		PortAudio().Pa_Terminate();	// the library ends when its start count reaches zero
	}
	gAudioAvailable = false;
	gAudioStartTried = false;
}
