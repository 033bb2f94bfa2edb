/*
 * Checks the operations that change or read a bitmap in place: filling, inverting, tinting, alpha
 * changes, sampling and cutting out a part. Bitmap32 supplies 32-bit pixels that can be compared
 * as whole words, while QE_PixelBuffer supplies the other depths, whose bytes are compared in
 * memory order. Several cases pin down which depths an operation leaves untouched. The last tests
 * cover the bitmap description itself, where a row bytes of 0 stands for packed rows and a
 * negative one for rows stored bottom up.
 */
#include "core/qe_bitmapops.h"

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_color.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_rect.h"
#include "core/qe_status.h"
#include "tests/support/bitmap32.h"

namespace qe_bitmapops_test {

// Copies the two bytes out instead of casting the pointer, which avoids any demand on alignment.
static uint16_t
Word16(const QE_PixelBuffer& buffer, int x, int y)
{
	uint16_t word;
	std::memcpy(&word, buffer.PixelAddress(x, y), 2);
	return word;
}

TEST(FillBitmap, WritesEachDepthsForm)
{
	rgb_color color{255, 255, 0, 4};
	// The bytes are in memory order, low byte first. Yellow in 15 bits is 0x7FE0, stored as E0 7F;
	// in 24 bits it is blue, green, red; 32 bits add the alpha as the fourth byte.
	struct DepthCase { int depth; std::vector<uint8_t> bytes; };
	for (const DepthCase& c : {DepthCase{8, {250}}, DepthCase{15, {0xE0, 0x7F}},
			DepthCase{16, {0xE0, 0xFF}}, DepthCase{24, {0, 255, 255}},
			DepthCase{32, {0, 255, 255, 4}}}) {
		QE_PixelBuffer buffer;
		ASSERT_EQ(QE_OK, buffer.Allocate(3, 2, c.depth));
		FillBitmap(buffer.Bitmap(), color);
		for (int y = 0; y < 2; y++) {
			for (int x = 0; x < 3; x++) {
				EXPECT_EQ(0, std::memcmp(c.bytes.data(), buffer.PixelAddress(x, y), c.bytes.size()))
					<< "depth " << c.depth << " at " << x << ", " << y;
			}
		}
	}
}

TEST(FillBitmap, FollowsNegativeRowBytes)
{
	Bitmap32 storage(2, 3, 0);
	QE_BitmapInfo bottomUp = storage.fInfo;
	// The view starts at the last stored row and steps back 8 bytes, two pixels of 4 bytes, for
	// each row down. Stored row 0 lies outside it and must stay 0.
	bottomUp.fData = reinterpret_cast<uint8_t*>(&storage.At(0, 2));
	bottomUp.fRowBytes = -8;
	bottomUp.fHeight = 2;	// the top two rows of the view: stored rows 2 and 1
	FillBitmap(&bottomUp, rgb_color{1, 2, 3, 4});
	EXPECT_EQ(0u, storage.At(1, 0));
	EXPECT_EQ(0x04010203u, storage.At(1, 1));
	EXPECT_EQ(0x04010203u, storage.At(0, 2));
}

TEST(InvertBitmap, InvertsColoursOf32BitOnly)
{
	Bitmap32 bitmap(2, 1, 0x80102030);
	InvertBitmap(bitmap.Info());
	// Each colour becomes 255 minus itself, 0x10 turning into 0xEF, while the alpha of 0x80 is
	// kept.
	EXPECT_EQ(0x80EFDFCFu, bitmap.At(1, 0));

	QE_PixelBuffer sixteen;
	ASSERT_EQ(QE_OK, sixteen.Allocate(1, 1, 16));
	std::memset(sixteen.PixelAddress(0, 0), 0x12, 2);
	InvertBitmap(sixteen.Bitmap());
	EXPECT_EQ(0x1212, Word16(sixteen, 0, 0));
}

struct TintCase { int depth; uint32_t pixel; rgb_color color; uint32_t expected; };

class TintBitmapCases : public ::testing::TestWithParam<TintCase> {};

TEST_P(TintBitmapCases, LaysColourOver)
{
	const TintCase& c = GetParam();
	QE_PixelBuffer buffer;
	ASSERT_EQ(QE_OK, buffer.Allocate(2, 2, c.depth));
	int bytes = buffer.BytesPerPixel();
	// Copies the low bytes of the word, as many as the depth uses, so the cases can write pixels
	// as plain numbers on a little-endian machine.
	for (int y = 0; y < 2; y++)
		for (int x = 0; x < 2; x++)
			std::memcpy(buffer.PixelAddress(x, y), &c.pixel, size_t(bytes));
	TintBitmap(buffer.Bitmap(), c.color);
	// Starts at zero so that the bytes a smaller depth does not fill compare equal to the expected
	// word.
	uint32_t result = 0;
	std::memcpy(&result, buffer.PixelAddress(1, 1), size_t(bytes));
	EXPECT_EQ(c.expected, result);
}

// Alpha 128 gives red 128 x 200 / 255 + 127 x 16 / 255 = 100 + 7 = 0x6B, each product cut down,
// and the pixel's own alpha stays 0x80. White at 128 over black narrows to 128 >> 3 = 16, or 128
// >> 2 = 32 for the six green bits of depth 16. Depths 8 and 24 are left as they are.
INSTANTIATE_TEST_SUITE_P(Depths, TintBitmapCases, ::testing::Values(
	TintCase{32, 0x80102030, rgb_color{200, 100, 50, 0}, 0x80102030},
	TintCase{32, 0x80102030, rgb_color{200, 100, 50, 255}, 0x80C86432},
	TintCase{32, 0x80102030, rgb_color{200, 100, 50, 128}, 0x806B4130},
	TintCase{16, 0x0000, rgb_color{255, 255, 255, 128}, 16 << 11 | 32 << 5 | 16},
	TintCase{15, 0x0000, rgb_color{255, 255, 255, 128}, 16 << 10 | 16 << 5 | 16},
	TintCase{16, 0x1234, rgb_color{255, 0, 0, 255}, 0xF800},
	TintCase{15, 0x1234, rgb_color{255, 0, 0, 255}, 0x7C00},
	TintCase{16, 0x1234, rgb_color{255, 0, 0, 0}, 0x1234},
	TintCase{8, 0x07, rgb_color{255, 0, 0, 255}, 0x07},
	TintCase{24, 0x563412, rgb_color{255, 0, 0, 255}, 0x563412}));

TEST(SetBitmapAlpha, ReplacesTopByte)
{
	Bitmap32 bitmap(3, 2, 0x80102030);
	SetBitmapAlpha(bitmap.Info(), 0x11);
	EXPECT_EQ(0x11102030u, bitmap.At(2, 1));
}

struct RemapCase { int lo; int hi; int max; int alpha; int expected; };

class RemapBitmapAlphaCases : public ::testing::TestWithParam<RemapCase> {};

TEST_P(RemapBitmapAlphaCases, StretchesLevels)
{
	const RemapCase& c = GetParam();
	Bitmap32 bitmap(1, 1, uint32_t(c.alpha) << 24 | 0x123456);
	RemapBitmapAlpha(bitmap.Info(), c.lo, c.hi, c.max);
	EXPECT_EQ(uint32_t(c.expected) << 24 | 0x123456, bitmap.At(0, 0));
}

// Levels from lo to hi are stretched over 0 to max: (128 - 64) x 100 / 128 = 50. Alpha below lo
// gives 0 and above hi gives max. With lo equal to hi there is no span to divide by, and the
// expected result is 0.
INSTANTIATE_TEST_SUITE_P(Levels, RemapBitmapAlphaCases, ::testing::Values(
	RemapCase{0, 255, 255, 0, 0}, RemapCase{0, 255, 255, 77, 77},
	RemapCase{0, 255, 255, 255, 255},
	RemapCase{64, 192, 255, 128, 128},	// 127.5 rounds away from zero
	RemapCase{64, 192, 255, 30, 0}, RemapCase{64, 192, 255, 250, 255},
	RemapCase{64, 192, 100, 128, 50},
	RemapCase{90, 90, 255, 200, 0}));

TEST(UnpremultiplyBitmap, DividesColoursByAlpha)
{
	Bitmap32 bitmap(2, 1, 0);
	bitmap.At(0, 0) = 0x80400080;
	bitmap.At(1, 0) = 0x00FF8040;
	UnpremultiplyBitmap(bitmap.Info());
	EXPECT_EQ(0x807F00FFu, bitmap.At(0, 0));	// quotient[128][64] = 127, [128][128] = 255
	// A pixel of alpha 0 keeps its colours, since there is nothing to divide by.
	EXPECT_EQ(0x00FF8040u, bitmap.At(1, 0));
}

struct SampleCase { float x; float y; uint32_t expected; };

class SampleBilinear : public ::testing::TestWithParam<SampleCase> {
protected:
	// Red is 200 in the right column and blue is 100 in the lower row, so red depends on x alone
	// and blue on y alone, and a mix-up of the axes would show.
	void SetUp() override
	{
		fBitmap.At(0, 0) = 0xFF000000;
		fBitmap.At(1, 0) = 0xFFC80000;
		fBitmap.At(0, 1) = 0xFF000064;
		fBitmap.At(1, 1) = 0xFFC80064;
	}

	Bitmap32 fBitmap{2, 2};
};

TEST_P(SampleBilinear, InterpolatesAndClamps)
{
	const SampleCase& c = GetParam();
	EXPECT_EQ(c.expected, SampleBitmapBilinear(fBitmap.Info(), c.x, c.y));
}

// At (0.5, 0.5) red is 100 = 0x64 and blue 50 = 0x32; at y = 0.75 blue is 75 = 0x4B. Positions
// outside the bitmap take the nearest edge.
INSTANTIATE_TEST_SUITE_P(Positions, SampleBilinear, ::testing::Values(
	SampleCase{0.0f, 0.0f, 0xFF000000}, SampleCase{0.5f, 0.5f, 0xFF640032},
	SampleCase{0.25f, 0.0f, 0xFF320000}, SampleCase{-5.0f, -5.0f, 0xFF000000},
	SampleCase{5.0f, 0.0f, 0xFFC80000}, SampleCase{1.0f, 7.5f, 0xFFC80064},
	SampleCase{0.0f, 0.75f, 0xFF00004B}));

TEST(SampleBitmapBilinear, TransparentCornersGiveZero)
{
	Bitmap32 bitmap(2, 2, 0x00FF0000);
	// When all four corners have alpha 0 the result is 0, and their red is dropped.
	EXPECT_EQ(0u, SampleBitmapBilinear(bitmap.Info(), 0.5f, 0.5f));
	bitmap.At(0, 1) = 0xFF0000FF;
	bitmap.At(1, 1) = 0xFF0000FF;
	// Straight interpolation: the transparent red counts at full weight.
	EXPECT_EQ(0x80800080u, SampleBitmapBilinear(bitmap.Info(), 0.0f, 0.5f));
}

TEST(GetSubBitmap, ClipsRectInPlaceAndFixesRowBytes)
{
	Bitmap32 storage(100, 100);
	QE_BitmapInfo packed = storage.fInfo;
	packed.fRowBytes = 0;
	// The corners are given in reverse and partly outside. Both edges of a rectangle are included,
	// so the clipped range 0 to 5 is 6 pixels wide.
	QE_Rect rect(5, 5, -10, -10);
	QE_BitmapInfo out;
	EXPECT_EQ(QE_OK, GetSubBitmap(&packed, &rect, &out));
	// The missing row bytes are filled in on the source description too: 100 pixels of 4 bytes.
	EXPECT_EQ(400, packed.fRowBytes);
	EXPECT_EQ(0, rect.left);
	EXPECT_EQ(5, rect.bottom);
	EXPECT_EQ(storage.fInfo.fData, out.fData);
	EXPECT_EQ(6, out.fWidth);
	EXPECT_EQ(6, out.fHeight);
	EXPECT_EQ(400, out.fRowBytes);

	rect = QE_Rect(98, 10, 120, 11);
	EXPECT_EQ(QE_OK, GetSubBitmap(&packed, &rect, &out));
	EXPECT_EQ(reinterpret_cast<uint8_t*>(&storage.At(98, 10)), out.fData);
	EXPECT_EQ(2, out.fWidth);
	EXPECT_EQ(2, out.fHeight);

	// Column 100 is one past the last, so nothing overlaps. The call is refused and the output
	// describes the whole bitmap instead of keeping its earlier values.
	rect = QE_Rect(100, 0, 120, 5);
	EXPECT_EQ(QE_BAD_ARGUMENT, GetSubBitmap(&packed, &rect, &out));
	EXPECT_EQ(storage.fInfo.fData, out.fData);
	EXPECT_EQ(100, out.fWidth);
}

TEST(FixRowBytes, OnlyReplacesZero)
{
	QE_BitmapInfo info;
	info.fWidth = 7;
	info.fBytesPerPixel = 3;
	FixRowBytes(&info);
	EXPECT_EQ(21, info.fRowBytes);
	// A negative row bytes is a valid bottom-up layout and must survive.
	info.fRowBytes = -32;
	FixRowBytes(&info);
	EXPECT_EQ(-32, info.fRowBytes);
}

}  // namespace qe_bitmapops_test
