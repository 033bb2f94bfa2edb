// platform/host_moviesound.h: the sound stream a movie writer adds when it
// finishes, by writing the finished video again with the sound beside it.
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

// Writes the finished movie open at descriptor movie again, with the sound as
// a second stream no longer than the video's seconds, into the file open at
// output (emptied first; a second temporary of the caller's beside the
// movie's), reading the movie through its descriptor and leaving it as it
// is. False when anything fails; output then holds no whole movie.
bool HostSoundMux(const HostMovieSound* sound, int movie, int output, const char* demuxers,
	const char* container, double videoSeconds);
