/*
 * Opens a movie through the host back end and draws single frames of it. Each frame is first
 * decoded into the 32-bit fWorld, which Open allocates at the movie's size, then has its alpha
 * settled and is converted to the destination's pixel format. Open closes an earlier movie first,
 * and GetFrame does nothing until an Open has succeeded.
 */
#include "core/quicktimereader.h"

#include "core/qe_bitmapops.h"
#include "core/qe_blit.h"
#include "core/qe_dither.h"
#include "core/qe_status.h"
#include "core/quicktime.h"
#include "platform/host_movie.h"

QuickTimeReader::~QuickTimeReader()
{
	Close();
}

bool
QuickTimeReader::Open(const char* path)
{
	Close();
	if (!gQuickTimeAvailable)
		return false;
	fMovie = HostMovieOpen(path, HOST_MOVIE_QUICKTIME);
	if (fMovie == nullptr)
		return false;
	fWidth = HostMovieWidth(fMovie);
	fHeight = HostMovieHeight(fMovie);
	fFrameCount = HostMovieFrameCount(fMovie);
	// GetFrame divides by this count, so it must not be 0.
	if (fFrameCount < 1)
		fFrameCount = 1;
	fLastFrame = -1;
	if (fWorld.Allocate(fWidth, fHeight, 32) != QE_OK) {
		Close();
		return false;
	}
	return true;
}

void
QuickTimeReader::Close()
{
	HostMovieClose(fMovie);
	fMovie = nullptr;
	fWorld.Free();
	fWidth = fHeight = fFrameCount = 0;
	fLastFrame = -1;
}

// Looks at the fourth byte of each 32-bit pixel, the alpha, and stops at the first that is not 0.
static bool
AnyAlpha(const QE_BitmapInfo* bitmap)
{
	for (int y = 0; y < bitmap->fHeight; y++) {
		const uint8_t* row = bitmap->fData + ptrdiff_t(y) * bitmap->fRowBytes;
		for (int x = 0; x < bitmap->fWidth; x++)
			if (row[x * 4 + 3] != 0)
				return true;
	}
	return false;
}

void
QuickTimeReader::GetFrame(int n, const QE_BitmapInfo* destination)
{
	if (fMovie == nullptr || destination == nullptr || destination->fData == nullptr)
		return;
	// With 10 frames, 12 shows frame 2, while -3 leaves a remainder of -3 and shows frame 0.
	n %= fFrameCount;
	if (n < 0)
		n = 0;
	QE_BitmapInfo* world = fWorld.Bitmap();
	if (!HostMovieReadFrame(fMovie, n, 32, world->fData, world->fRowBytes))
		return;
	// Over the destination's size, as far as the frame reaches.
	QE_BitmapInfo shown = *world;
	// Only the part that both bitmaps cover decides about the alpha; pixels beyond the
	// destination's edge have no say.
	shown.fWidth = destination->fWidth < world->fWidth ? destination->fWidth : world->fWidth;
	shown.fHeight = destination->fHeight < world->fHeight ? destination->fHeight : world->fHeight;
	if (shown.fHeight <= 0 || shown.fWidth <= 0 || !AnyAlpha(&shown))
		SetBitmapAlpha(world, 255);
	switch (destination->fBytesPerPixel) {
		case 1:
			DitherToPalette(world, destination, true, nullptr);
			break;
		case 2:
			// A 15-bit destination keeps the frame's alpha in its top bit.
			if (destination->fDepth == 15)
				DitherTo555(world, destination, true);
			else
				DitherTo565(world, destination, true);
			break;
		case 4:
			BlitBitmap(world, destination, 0, 0);
			break;
		default:
			return;
	}
	// Reached only after drawing, so a failed read or an unknown pixel size leaves the earlier
	// number.
	fLastFrame = n;
}
