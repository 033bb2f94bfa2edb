/*
 * Decodes single frames of an AVI movie and converts them to the pixel size of the caller's
 * bitmap. Open asks the host movie layer for size, depth and frame count and allocates one buffer
 * at that depth. GetFrame decodes into this buffer, then copies, expands or dithers from it into
 * the destination. Each call overwrites the buffer, so calls on one reader must not overlap.
 */
#include "core/avireader.h"

#include "core/qe_bitmapops.h"
#include "core/qe_blit.h"
#include "core/qe_dither.h"
#include "core/qe_status.h"
#include "platform/host_movie.h"

AviReader::~AviReader()
{
	Close();
}

bool
AviReader::Open(const char* path)
{
	Close();
	fMovie = HostMovieOpen(path, HOST_MOVIE_AVI);
	if (fMovie == nullptr)
		return false;
	fWidth = HostMovieWidth(fMovie);
	fHeight = HostMovieHeight(fMovie);
	fBitsPerPixel = HostMovieNaturalDepth(fMovie);
	// A 24-bit frame 5 pixels wide has 15 bytes of pixels a row, and (15 + 3) & ~3 makes that 16.
	fRowBytes = (fBitsPerPixel / 8 * fWidth + 3) & ~3;
	fLength = HostMovieFrameCount(fMovie);
	fStart = 0;
	fLastFrame = -1;
	// The movie is already open here, so a failed allocation goes through Close, which also resets
	// the fields set above.
	if (fDecoded.Allocate(fWidth, fHeight, fBitsPerPixel) != QE_OK) {
		Close();
		return false;
	}
	return true;
}

void
AviReader::Close()
{
	HostMovieClose(fMovie);
	fMovie = nullptr;
	fDecoded.Free();
	fWidth = fHeight = fBitsPerPixel = fRowBytes = fLength = fStart = 0;
	fLastFrame = -1;
}

// 3-byte blue, green, red pixels into 0xAARRGGBB words with alpha 255, over
// the part both bitmaps cover.
static void
CopyBgrToArgb(const QE_BitmapInfo* source, const QE_BitmapInfo* destination)
{
	int width = source->fWidth < destination->fWidth ? source->fWidth : destination->fWidth;
	int height = source->fHeight < destination->fHeight ? source->fHeight : destination->fHeight;
	for (int y = 0; y < height; y++) {
		const uint8_t* from = source->fData + ptrdiff_t(y) * source->fRowBytes;
		uint8_t* to = destination->fData + ptrdiff_t(y) * destination->fRowBytes;
		for (int x = 0; x < width; x++, from += 3, to += 4) {
			to[0] = from[0];
			to[1] = from[1];
			to[2] = from[2];
			to[3] = 255;
		}
	}
}

void
AviReader::GetFrame(int n, const QE_BitmapInfo* destination)
{
	if (fMovie == nullptr || destination == nullptr || destination->fData == nullptr)
		return;
	// A remainder, so a negative n stays negative and is not drawn.
	n %= fStart + fLength;
	// With 10 frames, 12 has become 2 and is drawn, while -3 is still -3 and returns here.
	if (n < fStart || n >= fStart + fLength)
		return;
	QE_BitmapInfo* frame = fDecoded.Bitmap();
	if (!HostMovieReadFrame(fMovie, n - fStart, fBitsPerPixel, frame->fData, frame->fRowBytes))
		return;

	int from = frame->fBytesPerPixel;
	int to = destination->fBytesPerPixel;
	if (from == 4 && to != 4)
		SetBitmapAlpha(frame, 255);
	if (from == to)
		BlitBitmap(frame, destination, 0, 0);
	else if (from == 3 && to == 4)
		CopyBgrToArgb(frame, destination);
	else if (from == 1 && to == 4)
		PaletteToARGB(frame, destination, nullptr);	// the movie's own palette is not used
	else if (from == 4 && to == 1)
		DitherToPalette(frame, destination, true, nullptr);
	else if (from == 4 && to == 2 && destination->fDepth == 15)
		DitherTo555(frame, destination, true);
	else if (from == 4 && to == 2)
		DitherTo565(frame, destination, true);
	else
		return;
	// Reached only after one of the conversions ran; it keeps the wrapped number, not the one
	// passed in.
	fLastFrame = n;
}
