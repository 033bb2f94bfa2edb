// core/soundclip.h: SoundClip, a sound file decoded whole into memory that
// answers amplitude questions about time windows (mean, root mean square,
// peak), for switch layers, the timeline's soundtrack curve and scripts.
#pragma once

#include <cstdint>

#include "core/soundinfo.h"

class SoundClip {
public:
	// Decodes the file; a file that cannot be decoded leaves the clip unloaded.
	explicit SoundClip(const char* path);
	SoundClip(const SoundClip&) = delete;
	SoundClip& operator=(const SoundClip&) = delete;
	~SoundClip();

	bool IsLoaded() const { return fSamples != nullptr; }
	const SoundInfo& Info() const { return fInfo; }
	int64_t FramesRead() const { return fFramesRead; }
	float Duration() const;	// seconds; 0 when not loaded

	// Over the samples of all channels from SampleIndex(start) to
	// SampleIndex(start + length) inclusive; samples above 1.001 in magnitude
	// (clipped or corrupt data) are skipped but still count in the divisor of
	// mean and RMS. 0 when not loaded or length is not >= 0; the peak of a window
	// whose samples are all skipped is -1000000.
	float MeanAmplitude(float start, float length) const;
	float RMSAmplitude(float start, float length) const;
	float PeakAmplitude(float start, float length) const;

	int SampleIndex(float seconds) const;	// see SoundSampleIndex; 0 when not loaded

private:
	int SampleCount() const { return IsLoaded() ? int(fInfo.fFrames) * fInfo.fChannels : 0; }

	SoundInfo fInfo;
	int64_t fFramesRead = 0;
	float* fSamples = nullptr;	// owned: channels x frames, interleaved; null when not loaded
};
