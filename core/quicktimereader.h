// core/quicktimereader.h: QuickTimeReader, which draws frame n of a QuickTime
// movie (or another movie container FFmpeg reads) into a bitmap.
#pragma once

#include "core/qe_pixelbuffer.h"

struct HostMovieReader;

class QuickTimeReader {
public:
	QuickTimeReader() = default;
	QuickTimeReader(const QuickTimeReader&) = delete;
	QuickTimeReader& operator=(const QuickTimeReader&) = delete;
	~QuickTimeReader();	// closes

	// False without QuickTime, and for anything but a local regular movie file
	// with at least one video frame.
	bool Open(const char* path);
	void Close();
	int Width() const { return fWidth; }
	int Height() const { return fHeight; }
	int FrameCount() const { return fFrameCount; }
	int LastFrame() const { return fLastFrame; }

	// n modulo the frame count, clamped to the frames; destinations of 4, 2
	// (5:6:5, or 5:5:5 with the alpha in the top bit for depth 15) and 1 bytes
	// per pixel. A movie without any alpha is drawn opaque.
	void GetFrame(int n, const QE_BitmapInfo* destination);

private:
	HostMovieReader* fMovie = nullptr;	// owned; null when closed
	QE_PixelBuffer fWorld;				// 32-bit, the frame being shown
	int fWidth = 0;
	int fHeight = 0;
	int fLastFrame = -1;				// -1 after opening
	int fFrameCount = 0;				// at least 1 when open
};
