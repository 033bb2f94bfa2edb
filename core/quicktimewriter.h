// core/quicktimewriter.h: QuickTimeWriter, which compresses 32-bit frames
// into a ".mov" file with the chosen codec and can add a sound track taken
// from a sound file.
#pragma once

#include <cstdint>

struct HostMovieWriter;
struct QE_BitmapInfo;

class QuickTimeWriter {
public:
	QuickTimeWriter() = default;
	QuickTimeWriter(const QuickTimeWriter&) = delete;
	QuickTimeWriter& operator=(const QuickTimeWriter&) = delete;
	~QuickTimeWriter();	// finishes

	// 0, or -1 without QuickTime, for a bad size or rate, a cancelled dialog or
	// a file that cannot be written. The movie goes through descriptor, the
	// caller's file open for reading and writing, which stays open. Unless
	// useRemembered, the dialog runs first; the choice then replaces
	// gQuickTimeSettings and the per-user keys.
	int Open(int descriptor, float framesPerSecond, const QE_BitmapInfo* frame,
		bool useRemembered);
	// A 32-bit bitmap of the frame size: the frames added so far, or -1.
	int AddFrame(const QE_BitmapInfo* bitmap);
	// The first sound track of the file, cut to the video's length; an empty
	// path or a file without sound adds nothing (false).
	bool AddSound(const char* path);
	// Completes the file: QE_OK or QE_WRITE_FAILED; QE_OK when not open. The
	// sound goes in only with soundOutput, a second file of the caller's,
	// which then takes the movie with its sound (HostMovieFinish); withSound
	// says whether it did, else the movie's own file holds it, silent.
	int Finish(int soundOutput = -1, bool* withSound = nullptr);

	// Frames last FrameDuration units of TimeScale per second: 600 when the
	// rate's frames are whole units of 1/600 second, else the rate's own
	// units (2997 per second, 100 a frame, for 29.97).
	int FrameDuration() const { return fFrameDuration; }
	int TimeScale() const { return fTimeScale; }
	// Whether the frames' alpha reaches the file (32 bits chosen and a codec
	// that holds alpha); without it the frames are expected opaque.
	bool KeepsAlpha() const { return fKeepsAlpha; }
	// The system's error of the write to the file that made the last Open,
	// AddFrame or Finish fail (ENOSPC for a full disk); 0 when the file took
	// every byte it was given.
	int FileError() const { return fFileError; }

private:
	HostMovieWriter* fWriter = nullptr;	// owned; null when not open
	int fWidth = 0;
	int fHeight = 0;
	int fTimeScale = 0;
	int fFrameDuration = 0;
	int fFramesAdded = 0;
	bool fKeepsAlpha = false;
	int fFileError = 0;
};
