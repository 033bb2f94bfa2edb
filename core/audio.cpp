// core/audio.cpp: the program-wide start and end of PortAudio.
#include "core/audio.h"

#include <portaudio.h>

bool gAudioAvailable = false;

int
InitAudio()
{
	PaError error = Pa_Initialize();
	gAudioAvailable = error == paNoError;
	return error;
}

void
TerminateAudio()
{
	if (gAudioAvailable)
		Pa_Terminate();	// the library ends when its start count reaches zero
	gAudioAvailable = false;
}
