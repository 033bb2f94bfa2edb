/*
 * Checks copying one bitmap into another: plain, scaled with and without filtering, and keeping
 * the smaller alpha. The sources carry values that tell their pixels apart, and the destinations
 * are mostly filled with a value the source lacks, so both a wrong offset and a write outside the
 * overlap show up. A source that misses the destination counts as success and changes nothing,
 * while pixel formats that do not fit are refused. Small, exactly sized bitmaps let a memory
 * checker notice reads and writes past the end.
 */
#include "core/qe_blit.h"

#include <cstring>

#include <gtest/gtest.h>

#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "tests/support/bitmap32.h"

namespace qe_blit_test {

// A 5 x 5 source whose every pixel names its position.
static Bitmap32
NumberedSource()
{
	// The column is in the lowest byte and the row in the one above: pixel (3, 2) is 0xFF000203.
	Bitmap32 source(5, 5);
	for (int y = 0; y < 5; y++)
		for (int x = 0; x < 5; x++)
			source.At(x, y) = 0xFF000000u | uint32_t(y << 8 | x);
	return source;
}

// The position of the copy and one pair of pixels, destination and source, worked out by hand to
// back up the formula in the test.
struct PlaceCase { int x; int y; int dstX; int dstY; int srcX; int srcY; };

class BlitBitmapPlacement : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(BlitBitmapPlacement, CopiesTheOverlapOnly)
{
	const PlaceCase& c = GetParam();
	Bitmap32 source = NumberedSource();
	Bitmap32 destination(4, 4, 0x11111111);
	EXPECT_EQ(QE_OK, BlitBitmap(source.Info(), destination.Info(), c.x, c.y));
	for (int y = 0; y < 4; y++) {
		for (int x = 0; x < 4; x++) {
			// Destination pixel (x, y) shows source pixel (x - c.x, y - c.y) when that lies inside
			// the 5 x 5 source; elsewhere the filling must remain.
			int i = x - c.x;
			int j = y - c.y;
			uint32_t expected = i >= 0 && i < 5 && j >= 0 && j < 5 ? source.At(i, j) : 0x11111111;
			EXPECT_EQ(expected, destination.At(x, y)) << x << ", " << y;
		}
	}
	EXPECT_EQ(source.At(c.srcX, c.srcY), destination.At(c.dstX, c.dstY));
}

// At (-3, -3) the destination's first pixel shows source (3, 3). At (2, 3) its last pixel shows
// source (1, 0), and at (-4, 1) only the source's last column is visible.
INSTANTIATE_TEST_SUITE_P(Positions, BlitBitmapPlacement, ::testing::Values(
	PlaceCase{-3, -3, 0, 0, 3, 3}, PlaceCase{2, 3, 3, 3, 1, 0},
	PlaceCase{0, 0, 3, 3, 3, 3}, PlaceCase{-4, 1, 0, 1, 4, 0}));

TEST(BlitBitmap, MissingTheDestinationDoesNothing)
{
	Bitmap32 source = NumberedSource();
	Bitmap32 destination(4, 4, 0x11111111);
	// 4 is the first position past the 4-pixel side, and -5 puts the last pixel of the 5-pixel
	// source at -1.
	for (int position : {4, -5}) {
		EXPECT_EQ(QE_OK, BlitBitmap(source.Info(), destination.Info(), position, 0));
		EXPECT_EQ(QE_OK, BlitBitmap(source.Info(), destination.Info(), 0, position));
	}
	for (uint32_t word : destination.fWords)
		EXPECT_EQ(0x11111111u, word);
}

TEST(BlitBitmap, SmallPixelsAndPackedRows)
{
	for (int depth : {8, 16}) {
		QE_PixelBuffer source;
		QE_PixelBuffer destination;
		ASSERT_EQ(QE_OK, source.Allocate(3, 2, depth));
		ASSERT_EQ(QE_OK, destination.Allocate(3, 2, depth));
		int bytes = source.BytesPerPixel();
		// Each byte of a pixel gets the same value, so checking the first byte is enough at both
		// depths. The values start at 1 and so differ from the cleared destination.
		for (int y = 0; y < 2; y++)
			for (int x = 0; x < 3; x++)
				std::memset(source.PixelAddress(x, y), 10 * y + x + 1, size_t(bytes));
		std::memset(destination.PixelAddress(0, 0), 0, size_t(destination.RowBytes()) * 2);
		EXPECT_EQ(QE_OK, BlitBitmap(source.Bitmap(), destination.Bitmap(), 1, 1));
		// Placed at (1, 1), the source's first two pixels land here and the rest is clipped.
		EXPECT_EQ(1, *destination.PixelAddress(1, 1));
		EXPECT_EQ(2, *destination.PixelAddress(2, 1));
		EXPECT_EQ(0, *destination.PixelAddress(0, 1));
	}

	// A row bytes of 0 stands for packed rows.
	Bitmap32 source = NumberedSource();
	QE_BitmapInfo packed = source.fInfo;
	packed.fRowBytes = 0;
	Bitmap32 destination(5, 5);
	EXPECT_EQ(QE_OK, BlitBitmap(&packed, destination.Info(), 0, 0));
	EXPECT_EQ(source.fWords, destination.fWords);
}

TEST(BlitBitmap, RefusesMixedOrThreeBytePixels)
{
	Bitmap32 source(2, 2, 0xFFFFFFFF);
	QE_PixelBuffer sixteen;
	ASSERT_EQ(QE_OK, sixteen.Allocate(2, 2, 16));
	std::memset(sixteen.PixelAddress(0, 0), 0, 8);
	EXPECT_EQ(QE_BAD_ARGUMENT, BlitBitmap(source.Info(), sixteen.Bitmap(), 0, 0));
	EXPECT_EQ(QE_BAD_ARGUMENT, BlitBitmapScaled(source.Info(), sixteen.Bitmap(), 0, 0, 2, 2, true));
	EXPECT_EQ(QE_BAD_ARGUMENT, BlitMinAlpha(source.Info(), sixteen.Bitmap(), 0, 0));
	// The refused calls must not have written anything.
	EXPECT_EQ(0, *sixteen.PixelAddress(1, 1));

	QE_PixelBuffer a;
	QE_PixelBuffer b;
	ASSERT_EQ(QE_OK, a.Allocate(2, 2, 24));
	ASSERT_EQ(QE_OK, b.Allocate(2, 2, 24));
	EXPECT_EQ(QE_BAD_ARGUMENT, BlitBitmap(a.Bitmap(), b.Bitmap(), 0, 0));
	EXPECT_EQ(QE_BAD_ARGUMENT, BlitBitmapScaled(a.Bitmap(), b.Bitmap(), 0, 0, 2, 2, false));

	QE_PixelBuffer empty;
	// A buffer without pixels has a status of its own, apart from the one for unsuitable formats.
	EXPECT_EQ(QE_NO_PIXELS, BlitBitmap(empty.Bitmap(), source.Info(), 0, 0));
}

TEST(BlitBitmapScaled, NearestDoublesEachPixel)
{
	Bitmap32 source(2, 2);
	source.At(0, 0) = 1;
	source.At(1, 0) = 2;
	source.At(0, 1) = 3;
	source.At(1, 1) = 4;
	Bitmap32 destination(5, 5, 9);
	EXPECT_EQ(QE_OK, BlitBitmapScaled(source.Info(), destination.Info(), 0, 0, 4, 4, false));
	for (int y = 0; y < 4; y++)
		for (int x = 0; x < 4; x++)
			EXPECT_EQ(source.At(x / 2, y / 2), destination.At(x, y)) << x << ", " << y;
	// The scaled picture covers columns and rows 0 to 3, so the fifth of each keeps its filling.
	EXPECT_EQ(9u, destination.At(4, 0));
	EXPECT_EQ(9u, destination.At(0, 4));

	// Placed at (-1, -3): the visible part starts one and three steps in.
	Bitmap32 clipped(3, 3, 9);
	EXPECT_EQ(QE_OK, BlitBitmapScaled(source.Info(), clipped.Info(), -1, -3, 4, 4, false));
	// This is pixel (1, 3) of the 4 x 4 picture, which comes from source (0, 1). The next one, (2,
	// 3), already belongs to source (1, 1). Row 1 would be picture row 4, which does not exist, so
	// it keeps the 9.
	EXPECT_EQ(3u, clipped.At(0, 0));
	EXPECT_EQ(4u, clipped.At(1, 0));
	EXPECT_EQ(4u, clipped.At(2, 0));
	EXPECT_EQ(9u, clipped.At(0, 1));
}

TEST(BlitBitmapScaled, FilteredTwoByTwoIntoFourByFour)
{
	Bitmap32 source(2, 2);
	source.At(0, 0) = 0xFF000000;
	source.At(1, 0) = 0xFFFF0000;
	source.At(0, 1) = 0xFF640000;	// red 100
	source.At(1, 1) = 0xFFC80000;	// red 200
	Bitmap32 destination(4, 4);
	EXPECT_EQ(QE_OK, BlitBitmapScaled(source.Info(), destination.Info(), 0, 0, 4, 4, true));
	// Rows 0 and 2 mix their source row with weights 0, 64, 128, 192; row 1 is
	// rows 0 and 2 half and half, row 3 row 2 mixed with itself.
	const int expected[4][4] = {
		{0, 64, 128, 192}, {50, 93, 137, 182}, {100, 124, 149, 174}, {99, 123, 148, 173}};
	// The two products of a mix are each cut down before they are added, so results can be one or
	// more below the exact value. In row 2, column 2 it is 127 x 100 / 255 + 128 x 200 / 255 = 49
	// + 100 = 149 rather than 150. In row 3 the value 100 mixed with itself gives 49 + 50 = 99.
	for (int y = 0; y < 4; y++) {
		for (int x = 0; x < 4; x++) {
			EXPECT_EQ(0xFF000000u | uint32_t(expected[y][x]) << 16, destination.At(x, y))
				<< x << ", " << y;
		}
	}
}

TEST(BlitBitmapScaled, FilteredOnePixelWideStaysInsideItsRows)
{
	Bitmap32 source(1, 2);	// exactly two words: a read past the last one fails under ASan
	source.At(0, 0) = 0xFF102030;
	source.At(0, 1) = 0xFF102030;
	Bitmap32 destination(3, 4);
	EXPECT_EQ(QE_OK, BlitBitmapScaled(source.Info(), destination.Info(), 0, 0, 3, 4, true));
	// Two rows stretched to four put destination rows 0 and 2 exactly on source rows, so the
	// colour comes back unchanged there.
	EXPECT_EQ(0xFF102030u, destination.At(0, 0));
	EXPECT_EQ(0xFF102030u, destination.At(2, 2));
}

TEST(BlitBitmapScaled, EmptyOrMissingRectangles)
{
	Bitmap32 source(2, 2, 5);
	Bitmap32 destination(4, 4, 9);
	const QE_BitmapInfo* from = source.Info();
	const QE_BitmapInfo* to = destination.Info();
	// A width or height of zero or less is refused, unlike a proper rectangle that merely lies
	// outside the destination.
	EXPECT_EQ(QE_BAD_ARGUMENT, BlitBitmapScaled(from, to, 0, 0, 0, 4, true));
	EXPECT_EQ(QE_BAD_ARGUMENT, BlitBitmapScaled(from, to, 0, 0, 4, -1, false));
	EXPECT_EQ(QE_OK, BlitBitmapScaled(source.Info(), destination.Info(), 4, 0, 4, 4, true));
	// Four pixels wide at -4, the picture ends at column -1, just left of the destination.
	EXPECT_EQ(QE_OK, BlitBitmapScaled(source.Info(), destination.Info(), -4, 0, 4, 4, false));
	for (uint32_t word : destination.fWords)
		EXPECT_EQ(9u, word);
}

TEST(BlitMinAlpha, KeepsTheSmallerAlpha)
{
	Bitmap32 source(2, 1);
	source.At(0, 0) = 0x80112233;
	source.At(1, 0) = 0xFF112233;
	Bitmap32 destination(2, 1);
	destination.At(0, 0) = 0xFF445566;
	destination.At(1, 0) = 0x40445566;
	EXPECT_EQ(QE_OK, BlitMinAlpha(source.Info(), destination.Info(), 0, 0));
	// The colour comes from the source in both pixels; only the alpha is a choice between the two,
	// 0x80 against 0xFF here and 0xFF against 0x40 in the next.
	EXPECT_EQ(0x80112233u, destination.At(0, 0));
	EXPECT_EQ(0x40112233u, destination.At(1, 0));
}

TEST(BlitMinAlpha, ClipsToASmallerDestination)
{
	Bitmap32 source(3, 3);
	for (int y = 0; y < 3; y++)
		for (int x = 0; x < 3; x++)
			source.At(x, y) = 0xFF000000u | uint32_t(y * 16 + x);
	// Exactly sized: a write past either bitmap fails under ASan.
	Bitmap32 destination(2, 2, 0x80FFFFFF);
	// The shift of one makes destination (0, 0) show source (1, 1), whose low byte is 1 x 16 + 1 =
	// 0x11. The lower alpha of 0x80 is the destination's own.
	EXPECT_EQ(QE_OK, BlitMinAlpha(source.Info(), destination.Info(), -1, -1));
	EXPECT_EQ(0x80000011u, destination.At(0, 0));
	EXPECT_EQ(0x80000022u, destination.At(1, 1));

	Bitmap32 corner(2, 2, 0x80FFFFFF);
	// Only the destination's last pixel is covered, by source (0, 0); the others keep both colour
	// and alpha.
	EXPECT_EQ(QE_OK, BlitMinAlpha(source.Info(), corner.Info(), 1, 1));
	EXPECT_EQ(0x80FFFFFFu, corner.At(0, 0));
	EXPECT_EQ(0x80FFFFFFu, corner.At(1, 0));
	EXPECT_EQ(0x80000000u, corner.At(1, 1));
}

}  // namespace qe_blit_test
