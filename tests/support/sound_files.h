// tests/support/sound_files.h: sound files generated for the sound tests,
// written with libsndfile as 32-bit float WAV so that every sample, even one
// beyond 1.0, is stored exactly. Header-only.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sndfile.h>

// Writes the interleaved samples; fails the calling test when it cannot.
inline void
WriteFloatWav(const std::string& path, int sampleRate, int channels,
	const std::vector<float>& samples)
{
	SF_INFO info = {};
	info.samplerate = sampleRate;
	info.channels = channels;
	info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
	SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
	ASSERT_NE(nullptr, file) << sf_strerror(nullptr);
	sf_count_t frames = sf_count_t(samples.size()) / channels;
	ASSERT_EQ(frames, sf_writef_float(file, samples.data(), frames));
	sf_close(file);
}

// Frame f of channel k holds (k == 0 ? 1 : -1) x f / 1000, so every output
// sample names its frame and channel.
inline std::vector<float>
FrameNumberSamples(int frames, int channels)
{
	std::vector<float> samples;
	for (int f = 0; f < frames; f++) {
		for (int k = 0; k < channels; k++)
			samples.push_back((k == 0 ? 1.0f : -1.0f) * float(f) / 1000.0f);
	}
	return samples;
}
