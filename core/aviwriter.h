// core/aviwriter.h: AviWriter, which writes 32-bit frames and a PCM sound
// stream into an AVI file with the compression chosen in the dialog, and the
// compression options remembered for the rest of the run.
#pragma once

#include <cstdint>

#include "core/qe_pixelbuffer.h"
#include "core/qe_string.h"

struct HostMovieWriter;

// Flags of AviOptions::fFlags.
enum {
	AVI_OPTIONS_DATARATE = 0x2,		// fBytesPerSecond applies
	AVI_OPTIONS_KEYFRAMES = 0x4		// fKeyFrameEvery applies
};

// The compression options a dialog fills in. Empty options write every frame
// uncompressed and opaque.
struct AviOptions {
	QE_String fHandler;				// FFmpeg encoder name; empty: uncompressed frames
	int32_t fDepth = 24;			// 24 opaque; 32 keeps alpha where the encoder holds it
	int32_t fKeyFrameEvery = 0;		// a key frame every so many frames
	int32_t fQuality = -1;			// 0 worst .. 10000 best; -1 the encoder's default
	int32_t fBytesPerSecond = 0;	// the data rate
	uint32_t fFlags = 0;
};

// The options of the last accepted dialog; false (out untouched) before one.
bool GetRememberedAviOptions(AviOptions* out);
void RememberAviOptions(const AviOptions& options);

// The encoders an AVI file can hold, for the dialog to offer.
int CountAviEncoders();
const char* AviEncoderName(int index);	// null out of range
// Whether the encoder (null or empty: uncompressed frames) writes
// width x height frames at one of the depths the writer tries (32, 24, 8);
// for the depth 32 of AviOptions, whether it writes them keeping their alpha.
bool AviEncoderTakes(const char* encoder, int width, int height, int depth = 24);

class AviWriter {
public:
	AviWriter() = default;
	AviWriter(const AviWriter&) = delete;
	AviWriter& operator=(const AviWriter&) = delete;
	~AviWriter();	// closes

	// Creates the file for frames of format's size at the exact rate (12.5
	// stays 12.5): 0, -1 (the file or stream could not be made, the rate is
	// not above 0, or the dialog was cancelled), -2 (the encoder refused 32-,
	// 24- and 8-bit frames). The movie goes through descriptor, the caller's
	// file open for reading and writing (MovieWriter's temporary), which stays
	// open and which its owner removes after a failure. frameCount is not
	// needed: the file counts what is written. parentWindow: not owned.
	int Open(int descriptor, float framesPerSecond, int frameCount,
		const QE_BitmapInfo* format, void* parentWindow, bool skipDialog);
	// Writes a 32-bit bitmap of the frame size (its alpha becomes 255 for an
	// 8-bit file) and answers the frames written so far.
	int AddFrame(const QE_BitmapInfo* bitmap);
	int CountFrames() const { return fFrameCount; }
	// Adds the samples of a WAV file ("audio/x-wav") as the sound stream, or
	// those of any other sound file decoded to 16-bit PCM (an MP3
	// soundtrack), as long as the frames written last. False, and no sound,
	// for WAV formats without bits or block align and files that do not decode.
	bool AddSound(const char* path);
	// Completes the file: QE_OK, or QE_WRITE_FAILED. The sound goes in only
	// with soundOutput, a second file of the caller's, which then takes the
	// movie with its sound (HostMovieFinish); withSound says whether it did,
	// else the movie's own file holds it, silent.
	int Close(int soundOutput = -1, bool* withSound = nullptr);

	int Depth() const { return fConvert.IsValid() ? fConvert.Depth() : 32; }
	// Whether the frames' alpha reaches the file; without it the frames are
	// expected opaque.
	bool KeepsAlpha() const { return fKeepsAlpha; }
	// The system's error of the write to the file that made the last Open,
	// AddFrame or Close fail (ENOSPC for a full disk); 0 when the file took
	// every byte it was given.
	int FileError() const { return fFileError; }

private:
	HostMovieWriter* fWriter = nullptr;	// owned; null when closed
	int fFrameCount = 0;				// frames written
	int fWidth = 0;
	int fHeight = 0;
	QE_PixelBuffer fConvert;			// empty unless the encoder takes 24 or 8 bits
	bool fKeepsAlpha = false;
	int fFileError = 0;
};
