#include "core/qe_composite.h"

#include <cstring>

#include <gtest/gtest.h>

#include "core/qe_blendmodes.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "tests/support/bitmap32.h"

struct OverCase { uint32_t source; uint32_t destination; bool accumulate; uint32_t expected; };

class CompositeBitmapCases : public ::testing::TestWithParam<OverCase> {};

TEST_P(CompositeBitmapCases, LaysSourceOver)
{
	const OverCase& c = GetParam();
	Bitmap32 source(1, 1, c.source);
	Bitmap32 destination(1, 1, c.destination);
	EXPECT_EQ(QE_OK, CompositeBitmap(source.Info(), destination.Info(), 0, 0, c.accumulate));
	EXPECT_EQ(c.expected, destination.At(0, 0));
}

INSTANTIATE_TEST_SUITE_P(Pixels, CompositeBitmapCases, ::testing::Values(
	OverCase{0x00FFFFFF, 0x40102030, false, 0x40102030},
	OverCase{0x00FFFFFF, 0x40102030, true, 0x40102030},
	OverCase{0xFFC86432, 0x40102030, false, 0x40C86432},
	OverCase{0xFFC86432, 0x40102030, true, 0xFFC86432},
	OverCase{0x80C86432, 0x40102030, false, 0x406B4130},
	OverCase{0x80C86432, 0x40102030, true, 0x9F6B4130},	// 64 + P[128][191]
	OverCase{0x80000000, 0x00000000, true, 0x80000000},
	OverCase{0x80000000, 0x80000000, true, 0xBF000000}));	// 128 + P[128][127]

TEST(CompositeBitmap, ClipsLikeABlit)
{
	Bitmap32 source(3, 3, 0xFF0000FF);
	source.At(2, 2) = 0xFFFF0000;
	Bitmap32 destination(2, 2, 0xFF000000);
	EXPECT_EQ(QE_OK, CompositeBitmap(source.Info(), destination.Info(), -2, -2, false));
	EXPECT_EQ(0xFFFF0000u, destination.At(0, 0));
	EXPECT_EQ(0xFF000000u, destination.At(1, 0));
	EXPECT_EQ(QE_OK, CompositeBitmap(source.Info(), destination.Info(), 2, 0, false));
	EXPECT_EQ(0xFF000000u, destination.At(1, 1));
}

TEST(CompositeBitmap, EqualSmallPixelsAreCopiedMixedSizesRefused)
{
	QE_PixelBuffer source;
	QE_PixelBuffer destination;
	ASSERT_EQ(QE_OK, source.Allocate(2, 1, 8));
	ASSERT_EQ(QE_OK, destination.Allocate(2, 1, 8));
	*source.PixelAddress(0, 0) = 42;
	*source.PixelAddress(1, 0) = 43;
	*destination.PixelAddress(0, 0) = 0;
	*destination.PixelAddress(1, 0) = 0;
	EXPECT_EQ(QE_OK, CompositeBitmap(source.Bitmap(), destination.Bitmap(), 1, 0, false));
	EXPECT_EQ(0, *destination.PixelAddress(0, 0));
	EXPECT_EQ(42, *destination.PixelAddress(1, 0));
	EXPECT_EQ(QE_OK, BlendScreen(source.Bitmap(), destination.Bitmap(), 0, 0, false));
	EXPECT_EQ(42, *destination.PixelAddress(0, 0));
	EXPECT_EQ(43, *destination.PixelAddress(1, 0));

	*destination.PixelAddress(0, 0) = 0;
	Bitmap32 wide(2, 1, 0xFFFFFFFF);
	EXPECT_EQ(QE_BAD_ARGUMENT, CompositeBitmap(wide.Info(), destination.Bitmap(), 0, 0, true));
	EXPECT_EQ(QE_BAD_ARGUMENT, BlendMultiply(wide.Info(), destination.Bitmap(), 0, 0, true));
	EXPECT_EQ(QE_BAD_ARGUMENT,
		CompositeBitmapFaded(wide.Info(), destination.Bitmap(), 0, 0, 0, true));
	EXPECT_EQ(0, *destination.PixelAddress(0, 0));

	QE_PixelBuffer empty;
	EXPECT_EQ(QE_NO_PIXELS, CompositeBitmap(empty.Bitmap(), wide.Info(), 0, 0, false));
}

struct FadedCase { uint32_t source; int offset; bool accumulate; uint32_t expected; };

class CompositeFadedCases : public ::testing::TestWithParam<FadedCase> {};

TEST_P(CompositeFadedCases, ShiftsSourceAlpha)
{
	const FadedCase& c = GetParam();
	Bitmap32 source(1, 1, c.source);
	Bitmap32 destination(1, 1, 0x40102030);
	EXPECT_EQ(QE_OK, CompositeBitmapFaded(source.Info(), destination.Info(), 0, 0, c.offset,
		c.accumulate));
	EXPECT_EQ(c.expected, destination.At(0, 0));
}

INSTANTIATE_TEST_SUITE_P(Offsets, CompositeFadedCases, ::testing::Values(
	FadedCase{0xFFC86432, -255, true, 0x40102030},
	FadedCase{0x00C86432, 255, false, 0x40C86432},	// transparent pixels show too
	FadedCase{0x00C86432, 255, true, 0xFFC86432},
	FadedCase{0xC0C86432, -64, false, 0x406B4130},
	FadedCase{0xC0C86432, -64, true, 0xC06B4130},	// a plain sum: 64 + 128
	FadedCase{0xC0C86432, 63, true, 0xFFC86432},
	FadedCase{0x40C86432, -64, true, 0x40102030}));

TEST(TileCompositeBitmap, TilesAlignOnTheOffset)
{
	Bitmap32 tile(10, 1);
	for (int x = 0; x < 10; x++)
		tile.At(x, 0) = 0xFF000000u | uint32_t(x);
	Bitmap32 destination(40, 2, 0xFF0000FF);
	EXPECT_EQ(QE_OK, TileCompositeBitmap(tile.Info(), destination.Info(), 25, 0));
	// Tiles start at x = -5, 5, 15, 25, 35; the one-pixel-high tile repeats down.
	for (int y = 0; y < 2; y++) {
		for (int x = 0; x < 40; x++)
			EXPECT_EQ(0xFF000000u | uint32_t((x + 5) % 10), destination.At(x, y)) << x << ", " << y;
	}

	Bitmap32 faded(40, 2, 0xFF000000);
	EXPECT_EQ(QE_OK, TileCompositeBitmapFaded(tile.Info(), faded.Info(), -255, 3, 1));
	for (uint32_t word : faded.fWords)
		EXPECT_EQ(0xFF000000u, word);
	EXPECT_EQ(QE_OK, TileCompositeBitmapFaded(tile.Info(), faded.Info(), 0, -13, 7));
	EXPECT_EQ(0xFF000003u, faded.At(0, 0));
	EXPECT_EQ(0xFF000002u, faded.At(39, 1));
}

TEST(AlphaMask, ScalesDestinationAlpha)
{
	QE_PixelBuffer mask;
	ASSERT_EQ(QE_OK, mask.Allocate(2, 1, 8));
	*mask.PixelAddress(0, 0) = 255;
	*mask.PixelAddress(1, 0) = 128;
	Bitmap32 destination(3, 1, 0xFF102030);
	EXPECT_EQ(QE_OK, ApplyAlphaMask(mask.Bitmap(), destination.Info(), 1, 0));
	EXPECT_EQ(0xFF102030u, destination.At(0, 0));
	EXPECT_EQ(0xFF102030u, destination.At(1, 0));
	EXPECT_EQ(0x80102030u, destination.At(2, 0));
	EXPECT_EQ(QE_BAD_ARGUMENT, ApplyAlphaMask(destination.Info(), destination.Info(), 0, 0));
	EXPECT_EQ(QE_BAD_ARGUMENT, ApplyAlphaMask(mask.Bitmap(), mask.Bitmap(), 0, 0));

	*mask.PixelAddress(1, 0) = 0;
	Bitmap32 tiled(5, 1, 0xFF102030);
	EXPECT_EQ(QE_OK, TileAlphaMask(mask.Bitmap(), tiled.Info(), 1, 0));	// tiles at -1, 1, 3
	const uint32_t expected[5] = {0x00102030, 0xFF102030, 0x00102030, 0xFF102030, 0x00102030};
	for (int x = 0; x < 5; x++)
		EXPECT_EQ(expected[x], tiled.At(x, 0)) << x;
}

typedef int (*BlendFunction)(const QE_BitmapInfo*, const QE_BitmapInfo*, int, int, bool);

struct ModeCase {
	int mode;
	BlendFunction blend;
	uint32_t source;
	uint32_t destination;
	bool accumulate;
	uint32_t expected;
};

class BlendModeCases : public ::testing::TestWithParam<ModeCase> {};

TEST_P(BlendModeCases, MixesThenComposites)
{
	const ModeCase& c = GetParam();
	Bitmap32 source(2, 1, c.source);
	Bitmap32 destination(2, 1, c.destination);
	EXPECT_EQ(QE_OK, c.blend(source.Info(), destination.Info(), 1, 0, c.accumulate));
	EXPECT_EQ(c.destination, destination.At(0, 0)) << "mode " << c.mode;
	EXPECT_EQ(c.expected, destination.At(1, 0)) << "mode " << c.mode;
}

// Source (200, 100, 50) over destination (16, 128, 255), and the pure colours
// whose HSL forms are known exactly.
INSTANTIATE_TEST_SUITE_P(Modes, BlendModeCases, ::testing::Values(
	ModeCase{BM_MULTIPLY, BlendMultiply, 0xFFC86432, 0x401080FF, false, 0x400C3232},
	ModeCase{BM_MULTIPLY, BlendMultiply, 0x80C86432, 0x401080FF, false, 0x400D5898},
	ModeCase{BM_MULTIPLY, BlendMultiply, 0x80C86432, 0x401080FF, true, 0x9F0D5898},
	ModeCase{BM_MULTIPLY, BlendMultiply, 0xFFFFFFFF, 0x401080FF, false, 0x401080FF},
	ModeCase{BM_MULTIPLY, BlendMultiply, 0x00000000, 0x401080FF, true, 0x401080FF},
	ModeCase{BM_SCREEN, BlendScreen, 0xFFC86432, 0x401080FF, false, 0x40CCB2FF},
	ModeCase{BM_SCREEN, BlendScreen, 0xFFFFFFFF, 0x401080FF, false, 0x40FFFFFF},
	ModeCase{BM_OVERLAY, BlendOverlay, 0xFFC86432, 0x401080FF, false, 0x401966FF},
	ModeCase{BM_OVERLAY, BlendOverlay, 0xFF000000, 0xFF808080, false, 0xFF020202},
	ModeCase{BM_ADD, BlendAdd, 0xFFC86432, 0x401080FF, false, 0x40D8E4FF},
	ModeCase{BM_DIFFERENCE, BlendDifference, 0xFFC86432, 0x401080FF, false, 0x40B81CCD},
	ModeCase{BM_HUE, BlendHue, 0xFF000000, 0xFFFF0000, false, 0xFFFF0101},
	ModeCase{BM_HUE, BlendHue, 0xFF0000FF, 0xFF808080, false, 0xFF808080},
	ModeCase{BM_SATURATION, BlendSaturation, 0xFF000000, 0xFFFF0000, false, 0xFF808080},
	ModeCase{BM_COLOR, BlendColor, 0xFF000000, 0xFFFF0000, false, 0xFF808080},
	ModeCase{BM_COLOR, BlendColor, 0xFF0000FF, 0x80808080, true, 0xFF0101FF},
	ModeCase{BM_LUMINOSITY, BlendLuminosity, 0xFF000000, 0xFFFF0000, false, 0xFF000000},
	ModeCase{BM_LUMINOSITY, BlendLuminosity, 0xFFFFFFFF, 0x400000FF, false, 0x40FFFFFF}));

TEST(BlendModes, PackedSourceRowsAreNotRepeated)
{
	Bitmap32 source(1, 2);
	source.At(0, 0) = 0xFF000000;
	source.At(0, 1) = 0xFFFFFFFF;
	QE_BitmapInfo packed = source.fInfo;
	packed.fRowBytes = 0;
	Bitmap32 destination(1, 2, 0xFF000000);
	EXPECT_EQ(QE_OK, BlendAdd(&packed, destination.Info(), 0, 0, false));
	EXPECT_EQ(0xFF000000u, destination.At(0, 0));
	EXPECT_EQ(0xFFFFFFFFu, destination.At(0, 1));
}
