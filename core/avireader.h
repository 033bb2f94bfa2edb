// core/avireader.h: AviReader, which draws frame n of an AVI file into a
// bitmap of 32, 16 or 8 bits.
#pragma once

#include "core/qe_pixelbuffer.h"

struct HostMovieReader;

class AviReader {
public:
	AviReader() = default;
	AviReader(const AviReader&) = delete;
	AviReader& operator=(const AviReader&) = delete;
	~AviReader();	// closes

	// A local regular AVI file with a video stream of at least one frame.
	bool Open(const char* path);
	void Close();
	int Width() const { return fWidth; }
	int Height() const { return fHeight; }
	int Length() const { return fLength; }
	int BitsPerPixel() const { return fBitsPerPixel; }
	int LastFrame() const { return fLastFrame; }

	// Frame n modulo start + length; a frame outside the stream, a failed
	// decoding or an unsupported pairing of pixel sizes leaves the
	// destination as it was. Two-byte destinations get 5:6:5 pixels, or 5:5:5
	// ones for depth 15.
	void GetFrame(int n, const QE_BitmapInfo* destination);

private:
	HostMovieReader* fMovie = nullptr;	// owned; null when closed
	QE_PixelBuffer fDecoded;			// the last decoded frame, at fBitsPerPixel
	int fWidth = 0;
	int fHeight = 0;
	int fBitsPerPixel = 0;				// of the decoded frames: 32, 24 or 8
	int fRowBytes = 0;					// bits / 8 x width, rounded up to 4 bytes
	int fLastFrame = -1;				// -1 when none
	int fLength = 0;					// frames of the stream, at least 1 when open
	int fStart = 0;						// the stream's first frame number
};
