// core/soundclip.cpp: the amplitude measures of a decoded sound file.
#include "core/soundclip.h"

#include <cmath>

// The limit lies slightly above full scale, so a magnitude of exactly 1.0 still counts as sound.
static const float kSkipAbove = 1.001f;	// magnitudes beyond this are not sound
// Lower than any magnitude, so the first sample kept always replaces it.
static const float kNoPeak = -1000000.0f;

struct WindowSums {
	double sum = 0.0;		// of magnitudes
	double squares = 0.0;
	float peak = kNoPeak;
	int positions = 0;		// i1 - i0 + 1, skipped samples included
};

static WindowSums
SumWindow(const float* samples, int first, int last)
{
	WindowSums sums;
	if (last < first)
		return sums;
	sums.positions = last - first + 1;
	for (int i = first; i <= last; i++) {
		float magnitude = std::fabs(samples[i]);
		// Written as a negated <= so that NaN, for which every comparison is false, is skipped too
		// instead of spoiling the sums.
		if (!(magnitude <= kSkipAbove))
			continue;
		sums.sum += magnitude;
		sums.squares += double(magnitude) * magnitude;
		if (magnitude > sums.peak)
			sums.peak = magnitude;
	}
	return sums;
}

SoundClip::SoundClip(const char* path)
{
	fSamples = DecodeSoundFile(path, &fInfo, &fFramesRead);
}

SoundClip::~SoundClip()
{
	delete[] fSamples;
}

float
SoundClip::Duration() const
{
	if (!IsLoaded())
		return 0.0f;
	// DecodeOpened refuses a sample rate of zero or less, so a loaded clip has a usable divisor.
	return float(double(fInfo.fFrames) / fInfo.fSampleRate);
}

float
SoundClip::MeanAmplitude(float start, float length) const
{
	if (!IsLoaded() || !(length >= 0.0f))
		return 0.0f;
	// Both ends are included. In a longer stereo clip at 44100 Hz, start 0 and length 1 give
	// indices 0 to 88200, so 88201 positions: one second plus the first channel of the next frame.
	WindowSums sums = SumWindow(fSamples, SampleIndex(start), SampleIndex(start + length));
	return sums.positions > 0 ? float(sums.sum / sums.positions) : 0.0f;
}

float
SoundClip::RMSAmplitude(float start, float length) const
{
	if (!IsLoaded() || !(length >= 0.0f))
		return 0.0f;
	WindowSums sums = SumWindow(fSamples, SampleIndex(start), SampleIndex(start + length));
	return sums.positions > 0 ? float(std::sqrt(sums.squares / sums.positions)) : 0.0f;
}

float
SoundClip::PeakAmplitude(float start, float length) const
{
	if (!IsLoaded() || !(length >= 0.0f))
		return 0.0f;
	return SumWindow(fSamples, SampleIndex(start), SampleIndex(start + length)).peak;
}

int
SoundClip::SampleIndex(float seconds) const
{
	return SoundSampleIndex(fInfo, SampleCount(), seconds);
}
