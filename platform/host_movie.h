// platform/host_movie.h: movie files through FFmpeg's libraries: reading any
// frame of a local movie as 32-, 24- or 8-bit pixels, writing frames with a
// chosen encoder into an AVI or QuickTime file, a sound stream beside them,
// and the lists of encoders each container takes.
//
// Pixels cross in the program's forms: 32 bits are the words 0xAARRGGBB (blue
// first in memory), 24 bits blue, green, red bytes, 8 bits palette indices.
// Rows run top-down, each rowBytes after the one before.
#pragma once

#include <cstdint>

struct HostMovieReader;
struct HostMovieWriter;

enum host_movie_kind {
	HOST_MOVIE_AVI,			// AVI files only
	HOST_MOVIE_QUICKTIME	// QuickTime and the other movie containers FFmpeg reads
};

enum {
	HOST_MOVIE_OK = 0,
	HOST_MOVIE_FAILED = -1,	// the file, the encoder or the stream could not be set up
	HOST_MOVIE_REFUSED = -2	// the encoder takes no pixel format of the frames' depth
};

// --- Reading ---------------------------------------------------------------

// Opens a local regular file; devices, FIFOs, folders, playlists and network
// addresses are refused, and no other file or protocol is opened on the
// file's behalf. The file needs a video stream with at least one frame; the
// first frame is decoded once to learn the natural depth. Null on failure;
// the caller deletes the reader with HostMovieClose.
HostMovieReader* HostMovieOpen(const char* path, host_movie_kind kind);
void HostMovieClose(HostMovieReader* reader);

int HostMovieWidth(const HostMovieReader* reader);
int HostMovieHeight(const HostMovieReader* reader);
// Frames of the first video stream, at least 1.
int HostMovieFrameCount(const HostMovieReader* reader);
// 8 for palette movies, 32 for movies whose pixels carry alpha, else 24.
int HostMovieNaturalDepth(const HostMovieReader* reader);

// Decodes frame 0..count-1 in decoding order into width x height pixels of
// the depth (32, 24, or 8 for a palette movie). Pixels without alpha in the
// movie get alpha 255. False when the frame cannot be decoded or the depth
// is not available; the pixels may then be partly written.
bool HostMovieReadFrame(HostMovieReader* reader, int frame, int depth,
	uint8_t* pixels, int rowBytes);

// --- Writing ---------------------------------------------------------------

struct HostVideoFormat {
	int fWidth = 0;
	int fHeight = 0;
	int fDepth = 32;					// of the frames handed over: 32, 24 or 8
	const uint32_t* fPalette = nullptr;	// 256 words 0xAARRGGBB for depth 8; not owned
	int fTimeScale = 1;					// units per second of the frame times
	int fFrameDuration = 1;				// in those units: 2997 and 100 give 29.97 per second
};

struct HostEncoderSettings {
	const char* fEncoder = "rawvideo";	// FFmpeg encoder name; not owned
	int fKeyFrameEvery = 1;				// 1: every frame is a key frame
	int fQScale = 0;					// 1 best .. 31 worst; 0 the encoder's default
	int64_t fBitRate = 0;				// bits per second; 0 the encoder's default
	bool fKeepAlpha = true;				// prefer an encoder pixel format with alpha
};

// Writes through a copy of descriptor (the caller may close its own at once),
// a file open for reading and writing that the caller owns: a temporary file
// of its own that takes the movie's name once finished, since a movie written
// in place would destroy what was there. The file is emptied first; nothing
// opens it by a name. HOST_MOVIE_REFUSED (the file untouched) when the
// encoder takes no pixel format for format->fDepth: 32 needs one with alpha
// or 32-bit RGB (encoders of only YUV or grey take it, converting), 24 one
// with 8-bit RGB components, 8 a palette format. HOST_MOVIE_FAILED for
// anything else; the file may then be emptied, and is never removed here. The
// caller finishes the writer with HostMovieFinish or HostMovieDiscard.
// After a failure of this, HostMovieWriteFrame or HostMovieFinish, errno
// holds the system's error of the write to the file that failed (ENOSPC for
// a full disk), or 0 when the file took every byte it was given (the
// encoder or the container failed).
HostMovieWriter* HostMovieCreate(int descriptor, host_movie_kind kind,
	const HostVideoFormat* format, const HostEncoderSettings* settings, int* result);

// Encodes one frame of the writer's size and depth; HOST_MOVIE_OK or FAILED.
int HostMovieWriteFrame(HostMovieWriter* writer, const uint8_t* pixels, int rowBytes);

struct HostPcmFormat {
	int fFormatTag = 1;			// WAVE_FORMAT_: 1 PCM, 3 IEEE float, 6 A-law, 7 mu-law
	int fChannels = 0;
	int fSampleRate = 0;
	int fBitsPerSample = 0;
	int fBlockAlign = 0;		// bytes of one sample of all channels
};

// Keeps a copy of whole samples of interleaved sound for the file's sound
// stream, added when the writer finishes. False for a format the container
// cannot hold; the movie then stays silent.
bool HostMovieAddPcm(HostMovieWriter* writer, const HostPcmFormat* format,
	const uint8_t* data, int64_t bytes);
// The first sound stream of a local sound file (opened like a movie) becomes
// the file's sound stream when the writer finishes, cut to the video's
// length. False when the file has none or its sound cannot be stored.
bool HostMovieAddSoundFile(HostMovieWriter* writer, const char* path);

// The first sound stream of a local sound file decoded to 16-bit PCM, as long
// as the frames written so far last, becomes the file's sound stream, for
// containers whose players expect PCM (an MP3 soundtrack of an AVI file).
// False when nothing decodes.
bool HostMovieAddDecodedSound(HostMovieWriter* writer, const char* path);

// Flushes the encoder, completes the file and deletes the writer.
// HOST_MOVIE_OK, or FAILED when the file could not be completed. A sound
// added goes in only with soundOutput, a second file of the caller's open for
// reading and writing (another temporary beside the movie's): the movie is
// written there once more with its sound, and withSound (when not null) says
// whether that worked. The writer's own file then holds the silent movie
// still, complete, which is the movie when the sound could not be added.
int HostMovieFinish(HostMovieWriter* writer, int soundOutput = -1, bool* withSound = nullptr);
// Deletes the writer; the file it was writing is left to its owner.
void HostMovieDiscard(HostMovieWriter* writer);

// --- Encoders --------------------------------------------------------------

// The video encoders of this FFmpeg build that the container can hold, in
// the library's order; index out of range gives null.
int HostCountMovieEncoders(host_movie_kind kind);
const char* HostMovieEncoderName(host_movie_kind kind, int index);
// The encoder's descriptive name, or null when no such encoder exists.
const char* HostMovieEncoderDescription(const char* encoder);
bool HostMovieHasEncoder(host_movie_kind kind, const char* encoder);

// Whether the container's encoder opens for width x height frames of the
// depth (32, 24 or 8) as HostMovieCreate would set it up: a pixel format for
// the depth and a trial open of the encoder, which applies its own size
// limits. The trial runs in a helper program under a time limit
// (host_encoderquestion.h): an encoder that does not answer in time is taken
// to refuse, and is refused unasked for a minute after, then asked again.
// Answers are kept for the rest of the run. Any thread may ask.
bool HostMovieEncoderTakes(host_movie_kind kind, const char* encoder, int width, int height,
	int depth, bool keepAlpha);
// Whether the encoder has a pixel format with alpha, so 32-bit frames keep
// theirs (an encoder of only YUV or RGB without alpha drops it).
bool HostMovieEncoderKeepsAlpha(const char* encoder);
// The largest frame size within *width x *height that the encoder takes, as
// HostMovieEncoderTakes finds them; frames are then cropped to it. False
// (sizes untouched) when it takes no size at all.
bool HostMovieFitFrame(host_movie_kind kind, const char* encoder, int depth, bool keepAlpha,
	int* width, int* height);
