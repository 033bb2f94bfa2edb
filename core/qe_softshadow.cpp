#include "core/qe_softshadow.h"

#include <cstdint>

#include "core/qe_bitmapinfo.h"
#include "core/qe_bitmapops.h"
#include "core/qe_color.h"
#include "core/qe_composite.h"
#include "core/qe_filters.h"
#include "core/qe_pixelaccess.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_rect.h"
#include "core/qe_status.h"

enum { kMaxShadowRadius = 16384 };	// keeps the tile's row bytes within an int

// The shadow is built from one g x g tile (g = 2 * radius): black at the
// shadow's alpha with the part away from the border transparent, its alpha
// blurred, then mirrored into place for each side and corner.
class ShadowPainter {
public:
	ShadowPainter(const QE_BitmapInfo& destination, QE_BitmapInfo* tile, int radius, int alpha)
		: fDestination(destination), fTile(tile), fRadius(radius), fSize(2 * radius),
		fAlpha(alpha)
	{
	}

	void DrawCorners(int64_t left, int64_t top, int64_t right, int64_t bottom);
	void DrawTopAndBottom(int64_t left, int64_t top, int64_t right, int64_t bottom);
	void DrawLeftAndRight(int64_t left, int64_t top, int64_t right, int64_t bottom);

private:
	void PrepareTile(const QE_Rect& transparent);
	void CompositeAt(const QE_BitmapInfo& tile, int64_t x, int64_t y);
	void DrawAlong(bool horizontal, int64_t from, int64_t to, int64_t across);

	const QE_BitmapInfo& fDestination;	// not owned
	QE_BitmapInfo* fTile;				// the tile's pixels, not owned
	int fRadius;
	int fSize;
	int fAlpha;
};

void
ShadowPainter::PrepareTile(const QE_Rect& transparent)
{
	FillBitmap(fTile, MakeColor(0, 0, 0, fAlpha));
	QE_Rect area = transparent;
	QE_BitmapInfo part;
	if (GetSubBitmap(fTile, &area, &part) == QE_OK)
		FillBitmap(&part, MakeColor(0, 0, 0, 0));
	BlurAlpha(fTile, fRadius);
}

// Positions are 64-bit, so a rectangle reaching far past the destination
// cannot overflow them; a tile that misses is skipped.
void
ShadowPainter::CompositeAt(const QE_BitmapInfo& tile, int64_t x, int64_t y)
{
	if (x + tile.fWidth <= 0 || x >= fDestination.fWidth || y + tile.fHeight <= 0
			|| y >= fDestination.fHeight)
		return;
	CompositeBitmap(&tile, &fDestination, int(x), int(y), false);
}

void
ShadowPainter::DrawCorners(int64_t left, int64_t top, int64_t right, int64_t bottom)
{
	int g = fSize;
	PrepareTile(QE_Rect(fRadius, fRadius, g - 1, g - 1));
	CompositeAt(*fTile, left, top);
	FlipBitmapVertical(fTile);
	CompositeAt(*fTile, left, bottom - g + 1);
	FlipBitmapHorizontal(fTile);
	CompositeAt(*fTile, right - g + 1, bottom - g + 1);
	FlipBitmapVertical(fTile);
	CompositeAt(*fTile, right - g + 1, top);
}

// Tiles at from + g, from + 2g, ... while they end before to - g, then a cut tile
// up to to - g; across is the fixed other coordinate.
void
ShadowPainter::DrawAlong(bool horizontal, int64_t from, int64_t to, int64_t across)
{
	int64_t g = fSize;
	int64_t extent = horizontal ? fDestination.fWidth : fDestination.fHeight;
	int64_t p = from + g;
	// Tiles wholly before the destination are skipped, as many as the walk
	// would place.
	if (p < -g && p <= to - 2 * g) {
		int64_t skip = (-g - p) / g;
		int64_t placed = (to - 2 * g - p) / g + 1;
		p += (skip < placed ? skip : placed) * g;
	}
	for (; p <= to - 2 * g; p += g) {
		if (p >= extent)
			return;
		CompositeAt(*fTile, horizontal ? p : across, horizontal ? across : p);
	}
	if (to - g < p || p >= extent)
		return;
	int64_t length = to - p - g + 1;	// at most g
	QE_Rect cut = horizontal ? QE_Rect(0, 0, int(length - 1), int(g - 1))
		: QE_Rect(0, 0, int(g - 1), int(length - 1));
	QE_BitmapInfo part;
	if (GetSubBitmap(fTile, &cut, &part) == QE_OK)
		CompositeAt(part, horizontal ? p : across, horizontal ? across : p);
}

void
ShadowPainter::DrawTopAndBottom(int64_t left, int64_t top, int64_t right, int64_t bottom)
{
	PrepareTile(QE_Rect(0, fRadius, fSize - 1, fSize - 1));
	DrawAlong(true, left, right, top);
	FlipBitmapVertical(fTile);
	DrawAlong(true, left, right, bottom - fSize + 1);
}

void
ShadowPainter::DrawLeftAndRight(int64_t left, int64_t top, int64_t right, int64_t bottom)
{
	PrepareTile(QE_Rect(fRadius, 0, fSize - 1, fSize - 1));
	DrawAlong(false, top, bottom, left);
	FlipBitmapHorizontal(fTile);
	DrawAlong(false, top, bottom, right - fSize + 1);
}

int
DrawSoftShadow(const QE_BitmapInfo* destination, int left, int top, int right, int bottom,
	int radius, int alpha)
{
	if (destination->fData == nullptr)
		return QE_NO_PIXELS;
	if (destination->fBytesPerPixel != 4 || radius < 1 || radius > kMaxShadowRadius)
		return QE_BAD_ARGUMENT;
	QE_BitmapInfo target = *destination;
	FixRowBytes(&target);
	QE_PixelBuffer tile;
	int status = tile.Allocate(2 * radius, 2 * radius, 32);
	if (status != QE_OK)
		return status;
	alpha = alpha < 0 ? 0 : (alpha > 255 ? 255 : alpha);
	ShadowPainter painter(target, tile.Bitmap(), radius, alpha);
	painter.DrawCorners(left, top, right, bottom);
	painter.DrawTopAndBottom(left, top, right, bottom);
	painter.DrawLeftAndRight(left, top, right, bottom);
	return QE_OK;
}
