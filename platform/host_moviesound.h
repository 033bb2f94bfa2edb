// platform/host_moviesound.h: the sound stream a movie writer adds when it
// finishes, by copying the finished video with the sound beside it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct HostPcmFormat;

struct HostMovieSound {
	enum Kind { kNone, kPcm, kFile };

	Kind fKind = kNone;
	int fCodecId = 0;				// AVCodecID of the PCM samples
	int fChannels = 0;
	int fSampleRate = 0;
	int fBlockAlign = 0;
	int fBitsPerSample = 0;
	std::vector<uint8_t> fData;		// whole PCM samples, for kPcm
	std::string fPath;				// the sound file, for kFile
};

// Each replaces an earlier choice; false (and no sound) when the container
// cannot hold the sound.
bool HostSoundSetPcm(HostMovieSound* sound, const char* container, const HostPcmFormat* format,
	const uint8_t* data, int64_t bytes);
bool HostSoundSetFile(HostMovieSound* sound, const char* container, const char* path);
// The first sound stream of a local sound file decoded to interleaved 16-bit
// samples, at most seconds of them, for a container that holds those better
// than the file's own coding. False (and no sound) when nothing decodes.
bool HostSoundSetDecoded(HostMovieSound* sound, const char* container, const char* path,
	double seconds);

// Rewrites the finished movie open at descriptor movie (named path) with the
// sound as a second stream, no longer than the video's seconds, through a
// scratch file beside it that has no name. False when anything fails: the
// movie is then left as it was, unless the copy back into it failed, which
// sets movieLost.
bool HostSoundMux(const HostMovieSound* sound, int movie, const char* path, const char* demuxers,
	const char* container, double videoSeconds, bool* movieLost);
