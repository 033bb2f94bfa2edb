// core/soundinfo.cpp: decoding sound files through libsndfile, and the sample
// index of a time.
#include "core/soundinfo.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <new>

#include "core/qe_round.h"
#include "platform/host_file.h"
#include "platform/host_soundlibs.h"

// Decodes the sound libsndfile has opened (and closes it).
static float*
DecodeOpened(SNDFILE* file, const SF_INFO& sfInfo, SoundInfo* info, int64_t* framesRead)
{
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
	return DecodeOpened(file, sfInfo, info, framesRead);
}

namespace {

// The bytes libsndfile reads through its virtual I/O, and how far it read.
struct MemorySound {
	const uint8_t* fBytes;
	sf_count_t fSize;
	sf_count_t fPosition;
};

sf_count_t
MemoryLength(void* data)
{
	return static_cast<MemorySound*>(data)->fSize;
}

sf_count_t
MemorySeek(sf_count_t offset, int whence, void* data)
{
	MemorySound* sound = static_cast<MemorySound*>(data);
	sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? sound->fPosition
		: sound->fSize;
	sf_count_t position = base + offset;
	if (position < 0 || position > sound->fSize)
		return -1;
	sound->fPosition = position;
	return position;
}

sf_count_t
MemoryRead(void* destination, sf_count_t count, void* data)
{
	MemorySound* sound = static_cast<MemorySound*>(data);
	sf_count_t left = sound->fSize - sound->fPosition;
	if (count > left)
		count = left;
	memcpy(destination, sound->fBytes + sound->fPosition, size_t(count));
	sound->fPosition += count;
	return count;
}

sf_count_t
MemoryWrite(const void*, sf_count_t, void*)
{
	return 0;	// read only
}

sf_count_t
MemoryTell(void* data)
{
	return static_cast<MemorySound*>(data)->fPosition;
}

}	// namespace

float*
DecodeSoundBytes(const uint8_t* bytes, size_t size, SoundInfo* info, int64_t* framesRead)
{
	*info = SoundInfo();
	*framesRead = 0;
	if (bytes == nullptr || size == 0 || !HostSndFileReady())
		return nullptr;
	MemorySound sound = {bytes, sf_count_t(size), 0};
	SF_VIRTUAL_IO io = {MemoryLength, MemorySeek, MemoryRead, MemoryWrite, MemoryTell};
	SF_INFO sfInfo = {};
	SNDFILE* file = SndFile().sf_open_virtual(&io, SFM_READ, &sfInfo, &sound);
	if (file == nullptr)
		return nullptr;
	return DecodeOpened(file, sfInfo, info, framesRead);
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
