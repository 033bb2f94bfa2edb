// scripting/clicksound.h: the short click that tools play as feedback, made
// by the program itself: a few milliseconds of a decaying tone, written as a
// RIFF WAVE file and played on the default output device.
#pragma once

#include <cstdint>
#include <vector>

// The click as the bytes of a 16-bit mono PCM WAVE file.
std::vector<uint8_t> ClickSoundBytes();

// Plays the click without waiting for it. The sound is made once per run;
// nothing is heard without an output device.
void PlayClickSound();
