// core/audio.h: starting and ending the audio library for the whole program.
// When it cannot start (no library, no device), players load nothing and stay
// silent; that is not an error the user sees.
#pragma once

// Set by InitAudio; read by every SoundPlayer when it is constructed.
extern bool gAudioAvailable;

// Once at start-up: starts PortAudio and answers its error code (0 when it
// started, which makes gAudioAvailable true).
int InitAudio();
// Once at exit: ends PortAudio when InitAudio started it; gAudioAvailable
// becomes false.
void TerminateAudio();
