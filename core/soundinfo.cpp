// core/soundinfo.cpp: decoding sound files through libsndfile, and the sample
// index of a time.
#include "core/soundinfo.h"

#include <climits>
#include <new>

#include "core/qe_round.h"
#include "platform/host_file.h"
#include "platform/host_soundlibs.h"

float*
DecodeSoundFile(const char* path, SoundInfo* info, int64_t* framesRead)
{
	*info = SoundInfo();
	*framesRead = 0;
	// libsndfile opens what it is given: a pipe would block, a device never end.
	if (path == nullptr || !HostIsRegularFile(path) || !HostSndFileReady())
		return nullptr;
	SF_INFO sfInfo = {};
	SNDFILE* file = SndFile().sf_open(path, SFM_READ, &sfInfo);
	if (file == nullptr)
		return nullptr;
	info->fFrames = sfInfo.frames;
	info->fSampleRate = sfInfo.samplerate;
	info->fChannels = sfInfo.channels;
	info->fFormat = sfInfo.format;
	info->fSections = sfInfo.sections;
	info->fSeekable = sfInfo.seekable != 0;

	// Every later division and index rests on these.
	if (sfInfo.channels <= 0 || sfInfo.frames <= 0 || sfInfo.samplerate <= 0
			|| sfInfo.frames > INT_MAX / sfInfo.channels) {
		SndFile().sf_close(file);
		return nullptr;
	}
	size_t sampleCount = size_t(sfInfo.frames) * size_t(sfInfo.channels);
	float* samples = new (std::nothrow) float[sampleCount]();
	if (samples == nullptr) {
		SndFile().sf_close(file);
		return nullptr;
	}
	sf_count_t read = SndFile().sf_readf_float(file, samples, sfInfo.frames);
	*framesRead = read > 0 ? int64_t(read) : 0;
	SndFile().sf_close(file);
	return samples;
}

int
SoundSampleIndex(const SoundInfo& info, int sampleCount, float seconds)
{
	int channels = info.fChannels;
	if (sampleCount <= 0 || channels <= 0)
		return 0;
	int n = RoundToInt(double(info.fSampleRate) * channels * double(seconds));
	if (n < 0)
		return 0;	// lowering to a frame boundary keeps it negative
	n -= n % channels;
	return n < sampleCount - 1 ? n : sampleCount - 1;
}
