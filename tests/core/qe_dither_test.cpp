#include "core/qe_dither.h"

#include <cstdint>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_palette.h"
#include "core/qe_pixelaccess.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "tests/support/bitmap32.h"

namespace qe_dither_test {

static uint16_t
Pixel16(const QE_PixelBuffer& buffer, int x, int y)
{
	return LoadPixel16(buffer.PixelAddress(x, y));
}

static uint32_t
Gray(int alpha, int level)
{
	return uint32_t(alpha) << 24 | uint32_t(level) * 0x010101u;
}

struct Reduce16Case { uint32_t pixel; uint16_t to555; uint16_t to565; };

class Reduce16Cases : public ::testing::TestWithParam<Reduce16Case> {};

TEST_P(Reduce16Cases, PacksWithoutDither)
{
	const Reduce16Case& c = GetParam();
	Bitmap32 source(1, 1, c.pixel);
	QE_PixelBuffer destination;
	ASSERT_EQ(QE_OK, destination.Allocate(1, 1, 16));
	EXPECT_EQ(QE_OK, DitherTo555(source.Info(), destination.Bitmap(), false));
	EXPECT_EQ(c.to555, Pixel16(destination, 0, 0));
	EXPECT_EQ(QE_OK, DitherTo565(source.Info(), destination.Bitmap(), false));
	EXPECT_EQ(c.to565, Pixel16(destination, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Pixels, Reduce16Cases, ::testing::Values(
	Reduce16Case{0xFF102030, 0x8000 | 2 << 10 | 4 << 5 | 6, 2 << 11 | 8 << 5 | 6},
	Reduce16Case{0x7F102030, 2 << 10 | 4 << 5 | 6, 2 << 11 | 8 << 5 | 6},	// alpha below 128
	Reduce16Case{0x80FFFFFF, 0xFFFF, 0xFFFF},
	Reduce16Case{0x00070307, 0x0000, 0x0000}));

// A field of level 4 shows each offset: 4 + o reaches the next 5-bit level
// exactly when o is 4 or more.
TEST(DitherTo555, OffsetsWalkOnFromEntryZeroAcrossRowsAndWrap)
{
	Bitmap32 line(740, 1, Gray(255, 4));
	QE_PixelBuffer lineOut;
	ASSERT_EQ(QE_OK, lineOut.Allocate(740, 1, 15));
	ASSERT_EQ(QE_OK, DitherTo555(line.Info(), lineOut.Bitmap(), true));

	bool sawZero = false;
	bool sawOne = false;
	for (int x = 0; x < 740; x++) {
		uint16_t word = Pixel16(lineOut, x, 0);
		for (int shift : {10, 5, 0}) {
			int level = (word >> shift) & 31;
			ASSERT_LE(level, 1) << x;
			(level == 0 ? sawZero : sawOne) = true;
		}
		// Three entries per pixel: after 370 pixels the walk is back at entry 0.
		if (x >= 370) {
			ASSERT_EQ(Pixel16(lineOut, x - 370, 0), word) << x;
		}
	}
	EXPECT_TRUE(sawZero && sawOne);

	// The same pixels as two rows of 370 get the same offsets: the walk goes on
	// from row to row and a new call starts again at entry 0.
	Bitmap32 rows(370, 2, Gray(255, 4));
	QE_PixelBuffer rowsOut;
	ASSERT_EQ(QE_OK, rowsOut.Allocate(370, 2, 15));
	ASSERT_EQ(QE_OK, DitherTo555(rows.Info(), rowsOut.Bitmap(), true));
	for (int y = 0; y < 2; y++)
		for (int x = 0; x < 370; x++)
			ASSERT_EQ(Pixel16(lineOut, y * 370 + x, 0), Pixel16(rowsOut, x, y)) << x << ", " << y;
}

// Offsets below 8 lift a 5-bit level by at most 1 and the 6-bit green by at most 2.
TEST(DitherTo565, DitherLiftsLevelsALittleAndCapsAt255)
{
	Bitmap32 source(64, 4);
	for (int y = 0; y < 4; y++)
		for (int x = 0; x < 64; x++)
			source.At(x, y) = 0xFF000000u | uint32_t(x * 4) << 16 | uint32_t(255 - x) << 8 | 255;
	QE_PixelBuffer plain;
	QE_PixelBuffer dithered;
	ASSERT_EQ(QE_OK, plain.Allocate(64, 4, 16));
	ASSERT_EQ(QE_OK, dithered.Allocate(64, 4, 16));
	ASSERT_EQ(QE_OK, DitherTo565(source.Info(), plain.Bitmap(), false));
	ASSERT_EQ(QE_OK, DitherTo565(source.Info(), dithered.Bitmap(), true));
	for (int y = 0; y < 4; y++) {
		for (int x = 0; x < 64; x++) {
			uint16_t a = Pixel16(plain, x, y);
			uint16_t b = Pixel16(dithered, x, y);
			int red = (b >> 11) - (a >> 11);
			int green = ((b >> 5) & 63) - ((a >> 5) & 63);
			EXPECT_TRUE(red == 0 || red == 1) << x;
			EXPECT_TRUE(green >= 0 && green <= 2) << x;
			EXPECT_EQ(31, b & 31);	// blue 255 stays at the top level
		}
	}
}

TEST(DitherTo565, ThreadsStartingTogetherGetTheSameResult)
{
	Bitmap32 source(200, 3, Gray(255, 4));
	std::vector<QE_PixelBuffer> outputs(4);
	for (QE_PixelBuffer& out : outputs)
		ASSERT_EQ(QE_OK, out.Allocate(200, 3, 16));
	std::vector<std::thread> threads;
	for (QE_PixelBuffer& out : outputs)
		threads.emplace_back([&source, &out] { DitherTo565(source.Info(), out.Bitmap(), true); });
	for (std::thread& thread : threads)
		thread.join();
	for (int y = 0; y < 3; y++)
		for (int x = 0; x < 200; x++)
			for (size_t k = 1; k < outputs.size(); k++)
				ASSERT_EQ(Pixel16(outputs[0], x, y), Pixel16(outputs[k], x, y));
}

// Four grays, looked up by the red level alone: red below 8 is index 0 (black),
// below 64 index 1 (32), below 192 index 2 (128), the rest index 3 (white).
class SmallPalette : public ::testing::Test {
protected:
	void SetUp() override
	{
		for (int cell = 0; cell < 32768; cell++) {
			int red = (cell >> 10) << 3;
			fInverse[cell] = uint8_t(red < 8 ? 0 : (red < 64 ? 1 : (red < 192 ? 2 : 3)));
		}
		fPalette.fCount = 4;
		fPalette.fColors = fColors;
		fPalette.fInverse = fInverse.data();
	}

	uint32_t fColors[4] = {0xFF000000, 0xFF202020, 0xFF808080, 0xFFFFFFFF};
	std::vector<uint8_t> fInverse = std::vector<uint8_t>(32768);
	QE_Palette fPalette;	// points into the arrays above; never Freed
};

// Interior pixels are (1, 0), (2, 0), (1, 1) and (2, 1). Their values sit at the
// palette's thresholds, so every share of the error and every rounding of a
// negative share decides an index. Border pixels land on the same index for
// any offset 0..7.
static Bitmap32
ThresholdFixture()
{
	Bitmap32 source(4, 3);
	const int levels[3][4] = {{150, 70, 89, 150}, {150, 77, 46, 150}, {250, 0, 250, 150}};
	for (int y = 0; y < 3; y++)
		for (int x = 0; x < 4; x++)
			source.At(x, y) = Gray(255, levels[y][x]);
	source.At(3, 1) = Gray(128, 150);
	source.At(3, 2) = Gray(127, 150);
	return source;
}

TEST_F(SmallPalette, PlainLookupKeepsZeroForTransparentPixels)
{
	Bitmap32 source = ThresholdFixture();
	QE_PixelBuffer out;
	ASSERT_EQ(QE_OK, out.Allocate(4, 3, 8));
	ASSERT_EQ(QE_OK, DitherToPalette(source.Info(), out.Bitmap(), false, &fPalette));
	const uint8_t expected[3][4] = {{2, 2, 2, 2}, {2, 2, 1, 2}, {3, 1, 3, 0}};
	for (int y = 0; y < 3; y++)
		for (int x = 0; x < 4; x++)
			EXPECT_EQ(expected[y][x], *out.PixelAddress(x, y)) << x << ", " << y;
}

TEST_F(SmallPalette, ErrorDiffusionAtTheThresholds)
{
	// (1, 0): 70 -> index 2 (128), error -58: -26 right, -11, -19, -4 below.
	// (2, 0): 89 - 26 = 63 -> index 1 (32), error 31: 13 right, 5, 9, 1 below.
	// (1, 1): 77 - 19 + 5 = 63 -> index 1, error 31: 13 right.
	// (2, 1): 46 - 4 + 9 + 13 = 64 -> index 2.
	// (1, 2): black plus an offset below 8 -> index 0, written as 1.
	Bitmap32 source = ThresholdFixture();
	QE_PixelBuffer out;
	ASSERT_EQ(QE_OK, out.Allocate(4, 3, 8));
	ASSERT_EQ(QE_OK, DitherToPalette(source.Info(), out.Bitmap(), true, &fPalette));
	const uint8_t expected[3][4] = {{2, 2, 1, 2}, {2, 1, 2, 2}, {3, 1, 3, 0}};
	for (int y = 0; y < 3; y++)
		for (int x = 0; x < 4; x++)
			EXPECT_EQ(expected[y][x], *out.PixelAddress(x, y)) << x << ", " << y;
}

TEST_F(SmallPalette, OneRowAndOneColumnAreAllBorder)
{
	// Exactly sized sources: a read of a row or column beyond fails under ASan.
	for (int width : {1, 5}) {
		int height = width == 1 ? 5 : 1;
		Bitmap32 source(width, height, Gray(255, 100));
		source.At(0, 0) = Gray(0, 100);
		QE_PixelBuffer out;
		ASSERT_EQ(QE_OK, out.Allocate(width, height, 8));
		ASSERT_EQ(QE_OK, DitherToPalette(source.Info(), out.Bitmap(), true, &fPalette));
		EXPECT_EQ(0, *out.PixelAddress(0, 0));
		EXPECT_EQ(2, *out.PixelAddress(width - 1, height - 1));
	}
}

TEST_F(SmallPalette, PaletteToARGBGivesTheColourWords)
{
	QE_PixelBuffer indices;
	ASSERT_EQ(QE_OK, indices.Allocate(5, 1, 8));
	const uint8_t row[5] = {0, 1, 2, 3, 200};
	for (int x = 0; x < 5; x++)
		*indices.PixelAddress(x, 0) = row[x];
	Bitmap32 out(5, 1, 0x12345678);
	ASSERT_EQ(QE_OK, PaletteToARGB(indices.Bitmap(), out.Info(), &fPalette));
	EXPECT_EQ(0xFF000000u, out.At(0, 0));
	EXPECT_EQ(0xFF202020u, out.At(1, 0));
	EXPECT_EQ(0xFF808080u, out.At(2, 0));
	EXPECT_EQ(0xFFFFFFFFu, out.At(3, 0));
	EXPECT_EQ(0u, out.At(4, 0));	// beyond the palette's four colours
}

TEST(DitherToPalette, DefaultPaletteWritesZeroOnlyForTransparentPixels)
{
	Bitmap32 source(64, 64);
	uint32_t state = 12345;
	for (uint32_t& word : source.fWords) {
		state = state * 1664525u + 1013904223u;
		word = state;
	}
	source.At(0, 0) = 0xFF000000;	// black, the palette's likeliest index 0
	source.At(5, 5) = 0xFF000000;
	source.At(6, 6) = 0x7FFFFFFF;
	source.At(7, 7) = 0x80000000;
	QE_PixelBuffer out;
	ASSERT_EQ(QE_OK, out.Allocate(64, 64, 8));
	for (bool dither : {false, true}) {
		ASSERT_EQ(QE_OK, DitherToPalette(source.Info(), out.Bitmap(), dither, nullptr));
		for (int y = 0; y < 64; y++) {
			for (int x = 0; x < 64; x++) {
				bool transparent = (source.At(x, y) >> 24) < 128;
				EXPECT_EQ(transparent, *out.PixelAddress(x, y) == 0) << x << ", " << y;
			}
		}
	}
}

TEST(PaletteToARGB, DefaultPaletteColours)
{
	QE_PixelBuffer indices;
	ASSERT_EQ(QE_OK, indices.Allocate(16, 16, 8));
	for (int k = 0; k < 256; k++)
		*indices.PixelAddress(k % 16, k / 16) = uint8_t(k);
	Bitmap32 out(16, 16);
	ASSERT_EQ(QE_OK, PaletteToARGB(indices.Bitmap(), out.Info(), nullptr));
	for (int k = 0; k < 256; k++)
		EXPECT_EQ(DefaultPalette().fColors[k], out.At(k % 16, k / 16)) << k;
}

TEST(Dither, RefusesWrongSizesAndMissingPixels)
{
	Bitmap32 source(4, 4, 0xFF808080);
	QE_PixelBuffer small16;
	QE_PixelBuffer wide8;
	QE_PixelBuffer narrow8;
	QE_PixelBuffer four16;
	ASSERT_EQ(QE_OK, small16.Allocate(3, 4, 16));
	ASSERT_EQ(QE_OK, wide8.Allocate(8, 8, 8));
	ASSERT_EQ(QE_OK, narrow8.Allocate(4, 3, 8));
	ASSERT_EQ(QE_OK, four16.Allocate(4, 4, 16));
	QE_PixelBuffer empty;

	EXPECT_EQ(QE_BAD_ARGUMENT, DitherTo555(source.Info(), small16.Bitmap(), true));
	EXPECT_EQ(QE_BAD_ARGUMENT, DitherTo565(source.Info(), wide8.Bitmap(), false));
	EXPECT_EQ(QE_BAD_ARGUMENT, DitherTo565(four16.Bitmap(), four16.Bitmap(), false));
	EXPECT_EQ(QE_BAD_ARGUMENT, DitherToPalette(source.Info(), narrow8.Bitmap(), true, nullptr));
	EXPECT_EQ(QE_BAD_ARGUMENT, DitherToPalette(source.Info(), four16.Bitmap(), false, nullptr));
	EXPECT_EQ(QE_BAD_ARGUMENT, PaletteToARGB(wide8.Bitmap(), source.Info(), nullptr));
	EXPECT_EQ(QE_NO_PIXELS, DitherTo555(empty.Bitmap(), four16.Bitmap(), false));
	EXPECT_EQ(QE_NO_PIXELS, PaletteToARGB(narrow8.Bitmap(), empty.Bitmap(), nullptr));

	QE_Palette noInverse = DefaultPalette();
	noInverse.fInverse = nullptr;
	EXPECT_EQ(QE_READ_FAILED, DitherToPalette(source.Info(), wide8.Bitmap(), false, &noInverse));
	QE_Palette invalid;
	EXPECT_EQ(QE_READ_FAILED, PaletteToARGB(narrow8.Bitmap(), source.Info(), &invalid));
}

}  // namespace qe_dither_test
