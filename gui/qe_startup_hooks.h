// gui/qe_startup_hooks.h: the start-up services that other folders provide
// and that global start-up calls in its fixed order: the image codec
// registry, the movie service's availability and the audio output. Each hook
// calls the service's own start and end in the core library.
#pragma once

void StartImageCodecsHook();
void FreeImageCodecsHook();
void StartQuickTimeHook();
void StartAudioHook();
void TerminateAudioHook();
// The movie service's availability flag, as StartQuickTimeHook set it.
bool QuickTimeAvailableHook();
