// core/audio.h: starting and ending the audio library for the whole program.
// The library starts when a sound player first needs it, not at program
// start: a program that never plays sound (the command-line renderer, for
// example) never probes the sound system. When it cannot start (no library,
// no device), players load nothing and stay silent; that is not an error the
// user sees, and what the library prints while it probes is kept off the
// terminal.
#pragma once

// Set by InitAudio: true while the library runs. Read by every SoundPlayer
// when it is constructed.
extern bool gAudioAvailable;
// Set by InitAudio whatever its outcome, cleared by TerminateAudio: a start
// that failed is not tried again on every new player.
extern bool gAudioStartTried;

// Starts PortAudio now and answers its error code (0 when it started, which
// makes gAudioAvailable true).
int InitAudio();
// The first call starts the library (InitAudio); later calls answer at once
// whether it runs, until TerminateAudio.
bool StartAudioOnFirstUse();
// At exit: ends PortAudio when InitAudio started it; both flags become false.
void TerminateAudio();
