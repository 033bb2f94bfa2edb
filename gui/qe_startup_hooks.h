// gui/qe_startup_hooks.h: the start-up services that other folders provide
// and that global start-up calls in its fixed order: the image codec
// registry and the movie service's availability; teardown also ends the audio
// output, which the first sound player starts. Each hook calls the service's
// own start or end in the core library.
#pragma once

void StartImageCodecsHook();
void FreeImageCodecsHook();
void StartQuickTimeHook();
void TerminateAudioHook();
// The movie service's availability flag, as StartQuickTimeHook set it.
bool QuickTimeAvailableHook();
