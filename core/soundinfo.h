// core/soundinfo.h: SoundInfo, what libsndfile tells of an opened sound file,
// and the decoding and sample-index rules that SoundClip and SoundPlayer share.
#pragma once

#include <cstddef>
#include <cstdint>

// A frame is one sample per channel; samples are stored interleaved, channel
// after channel within each frame.
struct SoundInfo {
	int64_t fFrames = 0;
	int32_t fSampleRate = 0;	// frames per second
	int32_t fChannels = 0;
	int32_t fFormat = 0;		// libsndfile's format word
	int32_t fSections = 0;
	bool fSeekable = false;
};

// Decodes the whole file into interleaved 32-bit floats. Answers the samples,
// channels x frames of them (caller deletes[]; frames not delivered by the
// decoder stay 0), or null when the file cannot be opened or holds nothing
// playable: no channels, no frames, no sample rate, more samples than an int
// index reaches, or no memory for them. info and framesRead are filled either
// way (framesRead 0 on failure).
float* DecodeSoundFile(const char* path, SoundInfo* info, int64_t* framesRead);
// The same for the bytes of a whole sound file held in memory (not owned;
// only read here), with no file at all.
float* DecodeSoundBytes(const uint8_t* bytes, size_t size, SoundInfo* info, int64_t* framesRead);

// The sample index at seconds: rate x channels x seconds rounded half away from
// zero, lowered to a frame boundary, negative values giving 0 and larger ones
// limited to sampleCount - 1 (the last sample, which for several channels is
// not a frame boundary). 0 when sampleCount or the channel count is not
// positive.
int SoundSampleIndex(const SoundInfo& info, int sampleCount, float seconds);
