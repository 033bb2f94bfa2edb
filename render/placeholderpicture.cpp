#include "render/placeholderpicture.h"

#include <cstdint>
#include <cstdlib>

#include "core/qe_pixelaccess.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"

// The sheet, in picture pixels, with its top right corner folded over.
static const int kPageLeft = 8;
static const int kPageRight = 56;
static const int kPageTop = 4;
static const int kPageBottom = 68;
static const int kFold = 12;
// The tear runs across the sheet in a zigzag about this row; the lower piece
// lies moved down and to the right, so that a transparent gap shows between.
static const int kTearRow = 38;
static const int kTearDepth = 3;
static const int kTearPeriod = 8;
static const int kLowerShiftX = 3;
static const int kLowerShiftY = 4;

static const uint32_t kPaper = 0xFFFFFFFF;
static const uint32_t kEdge = 0xFF606060;
static const uint32_t kFoldShade = 0xFFC8C8C8;
static const uint32_t kTextLine = 0xFFB4BCC8;
static const uint32_t kCross = 0xFFD02020;

// The zigzag row of the tear at column x.
static int
TearRow(int x)
{
	int phase = (x - kPageLeft) % kTearPeriod;
	int half = kTearPeriod / 2;
	int offset = phase < half ? phase : kTearPeriod - phase;
	return kTearRow - kTearDepth + 2 * kTearDepth * offset / half;
}

// 0 outside the sheet, 1 on the sheet, 2 on the folded-over corner.
static int
SheetPart(int x, int y)
{
	if (x < kPageLeft || x > kPageRight || y < kPageTop || y > kPageBottom)
		return 0;
	int intoCorner = (x - (kPageRight - kFold)) - (y - kPageTop);
	if (intoCorner > 0)
		return 0;	// torn off behind the fold
	if (x > kPageRight - kFold && y < kPageTop + kFold && intoCorner > -kFold / 2)
		return 2;
	return 1;
}

// Which piece covers (x, y): the part of the sheet above the tear, or the part
// below it, drawn shifted. 0 for neither.
static int
PieceAt(int x, int y)
{
	if (SheetPart(x, y) != 0 && y < TearRow(x))
		return SheetPart(x, y);
	int sx = x - kLowerShiftX;
	int sy = y - kLowerShiftY;
	if (SheetPart(sx, sy) != 0 && sy > TearRow(sx))
		return SheetPart(sx, sy);
	return 0;
}

static uint32_t
PixelOf(int x, int y)
{
	int part = PieceAt(x, y);
	if (part == 0)
		return 0;
	for (int dy = -1; dy <= 1; dy++)
		for (int dx = -1; dx <= 1; dx++)
			if (PieceAt(x + dx, y + dy) == 0)
				return kEdge;
	if (part == 2)
		return kFoldShade;
	// A cross over the upper piece says the picture is broken.
	int cx = x - 27;
	int cy = y - 22;
	if (std::abs(cx) <= 9 && std::abs(cy) <= 9 && std::abs(std::abs(cx) - std::abs(cy)) <= 1)
		return kCross;
	// Lines of text on both pieces.
	int row = y < TearRow(x) ? y : y - kLowerShiftY;
	int column = y < TearRow(x) ? x : x - kLowerShiftX;
	if (row > kPageTop + 4 && row % 6 == 0 && column > kPageLeft + 4
			&& column < kPageRight - 4 && (row < 12 || row > 33))
		return kTextLine;
	return kPaper;
}

int
PaintPlaceholderPicture(QE_PixelBuffer& buffer)
{
	int status = buffer.Allocate(kPlaceholderWidth, kPlaceholderHeight, 32);
	if (status != QE_OK)
		return status;
	const QE_BitmapInfo* bitmap = buffer.Bitmap();
	for (int y = 0; y < bitmap->fHeight; y++) {
		uint8_t* row = RowAddress(*bitmap, y);
		for (int x = 0; x < bitmap->fWidth; x++)
			StorePixel32(row + 4 * x, PixelOf(x, y));
	}
	return QE_OK;
}
