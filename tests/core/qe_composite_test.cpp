/*
 * Checks how 32-bit bitmaps are laid over, blended into and masked onto each other. The first part
 * sends small literal pixels through the composites and covers clipping, tiling, fades, masks and
 * the blend modes. The second part takes CompositeRowTable as the reference and requires
 * CompositeRowVector, and then the whole-bitmap calls, to give the same bytes from the same random
 * or exhaustive input. Those comparisons copy the destination before either side runs, because the
 * composites write over it in place.
 */
#include "core/qe_composite.h"

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_blendmodes.h"
#include "core/qe_compositerows.h"
#include "core/qe_pixelaccess.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_random.h"
#include "core/qe_status.h"
#include "tests/support/bitmap32.h"

namespace qe_composite_test {

// Pixels are written 0xAARRGGBB. accumulate decides whether the destination's alpha grows by the
// source's cover or stays as it was.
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

// Each product is divided by 255 and cut down before the sum: red 200 at alpha 128 over 16 gives
// 100 + 7 = 107 = 0x6B. With accumulate the alpha gains the source's share of the uncovered rest,
// 64 + 95 = 159 = 0x9F; without it 0x40 stays.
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
	// Only source pixel (2, 2) lands inside, at (0, 0); a blue one would show if the clip were off
	// by one.
	EXPECT_EQ(QE_OK, CompositeBitmap(source.Info(), destination.Info(), -2, -2, false));
	EXPECT_EQ(0xFFFF0000u, destination.At(0, 0));
	EXPECT_EQ(0xFF000000u, destination.At(1, 0));
	// x = 2 is just past the two columns: a complete miss is still QE_OK.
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
	// The source starts at column 1, so 42 lands there and 43 is clipped away.
	EXPECT_EQ(QE_OK, CompositeBitmap(source.Bitmap(), destination.Bitmap(), 1, 0, false));
	EXPECT_EQ(0, *destination.PixelAddress(0, 0));
	EXPECT_EQ(42, *destination.PixelAddress(1, 0));
	EXPECT_EQ(QE_OK, BlendScreen(source.Bitmap(), destination.Bitmap(), 0, 0, false));
	EXPECT_EQ(42, *destination.PixelAddress(0, 0));
	EXPECT_EQ(43, *destination.PixelAddress(1, 0));

	*destination.PixelAddress(0, 0) = 0;
	Bitmap32 wide(2, 1, 0xFFFFFFFF);
	// A refusal must leave the destination alone, which the byte still at 0 confirms below.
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

// The offset is added to the source alpha and the sum held to 0..255 before compositing: 192 - 64
// = 128, 192 + 63 = 255. Accumulation differs from CompositeBitmap: 64 + 128 = 192 = 0xC0, where
// the plain composite gives 0x9F; sums above 255 stop there.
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
	// A negative origin wraps the same way: with tiles from -13, -3 and 7, column 0 shows tile
	// column 3 and column 39 shows (39 + 13) % 10 = 2.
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
	// The mask covers columns 1 and 2: 255 keeps the alpha, 128 turns 255 into 128, and the colour
	// bytes stay. Column 0 is outside the mask and keeps its alpha.
	EXPECT_EQ(QE_OK, ApplyAlphaMask(mask.Bitmap(), destination.Info(), 1, 0));
	EXPECT_EQ(0xFF102030u, destination.At(0, 0));
	EXPECT_EQ(0xFF102030u, destination.At(1, 0));
	EXPECT_EQ(0x80102030u, destination.At(2, 0));
	// The mask has to be 8-bit and the destination 32-bit; each line breaks one of the two.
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

// mode only labels a failure; the function in blend is what runs.
struct ModeCase {
	int mode;
	BlendFunction blend;
	uint32_t source;
	uint32_t destination;
	bool accumulate;
	uint32_t expected;
};

class BlendModeCases : public ::testing::TestWithParam<ModeCase> {};

// The mode's mix takes the place of the source colour and is then laid over with the source alpha.
// Multiply of red 200 and 16 gives 12; at source alpha 128 that becomes 6 + 7 = 13 = 0x0D. Placed
// at x = 1, the first destination pixel must stay and the second source pixel is clipped.
TEST_P(BlendModeCases, MixesThenComposites)
{
	const ModeCase& c = GetParam();
	Bitmap32 source(2, 1, c.source);
	Bitmap32 destination(2, 1, c.destination);
	EXPECT_EQ(QE_OK, c.blend(source.Info(), destination.Info(), 1, 0, c.accumulate));
	EXPECT_EQ(c.destination, destination.At(0, 0)) << "mode " << c.mode;
	EXPECT_EQ(c.expected, destination.At(1, 0)) << "mode " << c.mode;
}

// Each mode's own formula over opaque canvas: source (200, 100, 50) over
// destination (16, 128, 255), and the pure colours whose HSL forms are known
// exactly.
INSTANTIATE_TEST_SUITE_P(Modes, BlendModeCases, ::testing::Values(
	ModeCase{BM_MULTIPLY, BlendMultiply, 0xFFC86432, 0xFF1080FF, false, 0xFF0C3232},
	ModeCase{BM_MULTIPLY, BlendMultiply, 0x80C86432, 0xFF1080FF, false, 0xFF0D5898},
	ModeCase{BM_MULTIPLY, BlendMultiply, 0x80C86432, 0xFF1080FF, true, 0xFF0D5898},
	ModeCase{BM_MULTIPLY, BlendMultiply, 0xFFFFFFFF, 0xFF1080FF, false, 0xFF1080FF},
	ModeCase{BM_MULTIPLY, BlendMultiply, 0x00000000, 0x401080FF, true, 0x401080FF},
	ModeCase{BM_SCREEN, BlendScreen, 0xFFC86432, 0xFF1080FF, false, 0xFFCCB2FF},
	ModeCase{BM_SCREEN, BlendScreen, 0xFFFFFFFF, 0xFF1080FF, false, 0xFFFFFFFF},
	ModeCase{BM_OVERLAY, BlendOverlay, 0xFFC86432, 0xFF1080FF, false, 0xFF1966FF},
	ModeCase{BM_OVERLAY, BlendOverlay, 0xFF000000, 0xFF808080, false, 0xFF020202},
	ModeCase{BM_ADD, BlendAdd, 0xFFC86432, 0xFF1080FF, false, 0xFFD8E4FF},
	ModeCase{BM_DIFFERENCE, BlendDifference, 0xFFC86432, 0xFF1080FF, false, 0xFFB81CCD},
	ModeCase{BM_HUE, BlendHue, 0xFF000000, 0xFFFF0000, false, 0xFFFF0101},
	ModeCase{BM_HUE, BlendHue, 0xFF0000FF, 0xFF808080, false, 0xFF808080},
	ModeCase{BM_SATURATION, BlendSaturation, 0xFF000000, 0xFFFF0000, false, 0xFF808080},
	ModeCase{BM_COLOR, BlendColor, 0xFF000000, 0xFFFF0000, false, 0xFF808080},
	ModeCase{BM_COLOR, BlendColor, 0xFF0000FF, 0xFF808080, true, 0xFF0101FF},
	ModeCase{BM_LUMINOSITY, BlendLuminosity, 0xFF000000, 0xFFFF0000, false, 0xFF000000},
	ModeCase{BM_LUMINOSITY, BlendLuminosity, 0xFFFFFFFF, 0xFF0000FF, false, 0xFFFFFFFF}));

// Over a buffer cleared to transparent black the mix is weighed by the
// backdrop's alpha: over nothing the source shows itself; (16, 128, 255) at
// alpha 128 (stored as 0x80084080) under (200, 100, 50) mixes half and half.
INSTANTIATE_TEST_SUITE_P(Weighed, BlendModeCases, ::testing::Values(
	ModeCase{BM_MULTIPLY, BlendMultiply, 0xFFC86432, 0x00000000, true, 0xFFC86432},
	ModeCase{BM_MULTIPLY, BlendMultiply, 0xFFC86432, 0x00000000, false, 0x00C86432},
	ModeCase{BM_DIFFERENCE, BlendDifference, 0x80C86432, 0x00000000, true, 0x80643219},
	ModeCase{BM_HUE, BlendHue, 0xFF0000FF, 0x00000000, true, 0xFF0000FF},
	ModeCase{BM_MULTIPLY, BlendMultiply, 0xFFC86432, 0x80084080, true, 0xFF684931},
	ModeCase{BM_SCREEN, BlendScreen, 0xFFC86432, 0x80084080, true, 0xFFC98A98}));

// A frame cleared to its background holds its colours over that background:
// the backdrop above, laid over white, blends as it does over black.
TEST(BlendModes, BackdropOverAColourIsRecovered)
{
	// 0x8087BFFF is 0x80084080 plus white's share of 127 in each channel: 8 + 127 = 135 = 0x87.
	// The last argument names that background so that its share can be taken out before the mix;
	// the result equals the case over black.
	Bitmap32 source(1, 1, 0xFFC86432);
	Bitmap32 overWhite(1, 1, 0x8087BFFF);
	EXPECT_EQ(QE_OK, CompositeByBlendMode(BM_MULTIPLY, source.Info(), overWhite.Info(), 0, 0,
		true, 0xFFFFFF));
	EXPECT_EQ(0xFF684931u, overWhite.At(0, 0));
	Bitmap32 normal(1, 1, 0x8087BFFF);
	EXPECT_EQ(QE_OK, CompositeByBlendMode(BM_NORMAL, source.Info(), normal.Info(), 0, 0, true,
		0xFFFFFF));
	EXPECT_EQ(0xFFC86432u, normal.At(0, 0));
}

TEST(BlendModes, PackedSourceRowsAreNotRepeated)
{
	Bitmap32 source(1, 2);
	source.At(0, 0) = 0xFF000000;
	source.At(0, 1) = 0xFFFFFFFF;
	QE_BitmapInfo packed = source.fInfo;
	// 0 stands for packed rows, here 4 bytes each. Used as a literal stride it would read the
	// black row twice and leave (0, 1) black.
	packed.fRowBytes = 0;
	Bitmap32 destination(1, 2, 0xFF000000);
	EXPECT_EQ(QE_OK, BlendAdd(&packed, destination.Info(), 0, 0, false));
	EXPECT_EQ(0xFF000000u, destination.At(0, 0));
	EXPECT_EQ(0xFFFFFFFFu, destination.At(0, 1));
}

// The vector composites against the table rows that define them.

// Alphas of 0 and 255 come in runs, as a renderer leaves them, so that whole
// groups of four pixels take the shortcuts as well as the mixing path.
static uint32_t
RandomWord()
{
	uint32_t word = uint32_t(NextRandom()) << 17 ^ uint32_t(NextRandom()) << 2
		^ uint32_t(NextRandom());
	return word;
}

static void
FillRandom(uint8_t* bytes, size_t count)
{
	for (size_t i = 0; i < count; i++)
		bytes[i] = uint8_t(NextRandom() >> 3);
}

// Draws runs of 1 to 9 pixels with alpha 0, alpha 255 or, for two of the four kinds, random
// alphas. A run of 7 or more holds a whole group of four wherever the groups start.
static void
FillPixelsRandom(uint8_t* pixels, int count)
{
	uint32_t run = 0;
	uint32_t kind = 0;
	for (int i = 0; i < count; i++, pixels += 4) {
		if (run == 0) {
			run = 1 + uint32_t(NextRandom()) % 9;
			kind = uint32_t(NextRandom()) % 4;
		}
		run--;
		uint32_t word = RandomWord();
		// The colour stays random even at alpha 0, so a row that let transparent pixels through
		// would differ.
		uint32_t alpha = kind == 0 ? 0 : (kind == 1 ? 255 : word >> 24);
		word = alpha << 24 | (word & 0x00FFFFFFu);
		// memcpy, because the rows may start at an address that is no multiple of 4.
		std::memcpy(pixels, &word, 4);
	}
}

TEST(CompositeRows, VectorRowsMatchTableRowsAtEveryLengthAndAlignment)
{
	SeedRandom(20261216);
	// The longest row takes 4 * 67 = 268 bytes and starts at most 3 in, so at least 52 bytes
	// behind it stay unused; comparing the whole vector catches writes before or after the row.
	std::vector<uint8_t> source(4 * 80 + 3);
	std::vector<uint8_t> destination(4 * 80 + 3);
	// Bit 0 of mode picks multiply and bit 1 accumulate, so 0 to 3 are the four combinations.
	for (int mode = 0; mode < 4; mode++) {
		bool multiply = (mode & 1) != 0;
		bool accumulate = (mode & 2) != 0;
		for (int count = 0; count <= 67; count++) {
			for (int shift = 0; shift < 4; shift++) {
				// The offsets are 0 and 3, 1 and 2, 2 and 1, 3 and 0, so source and destination
				// are never aligned alike.
				FillPixelsRandom(source.data() + shift, count);
				FillPixelsRandom(destination.data() + 3 - shift, count);
				std::vector<uint8_t> expected = destination;
				CompositeRowTable(source.data() + shift, expected.data() + 3 - shift, count,
					multiply, accumulate);
				CompositeRowVector(source.data() + shift, destination.data() + 3 - shift, count,
					multiply, accumulate);
				ASSERT_EQ(expected, destination) << "multiply " << multiply << " accumulate "
					<< accumulate << " count " << count << " shift " << shift;
			}
		}
	}
}

// Every source alpha and channel value against every destination value, with
// the destination alphas running through all values too.
TEST(CompositeRows, VectorRowsMatchTableRowsForEveryByteCombination)
{
	std::vector<uint32_t> source(256);
	std::vector<uint32_t> destination(256);
	std::vector<uint32_t> expected(256);
	for (int mode = 0; mode < 4; mode++) {
		bool multiply = (mode & 1) != 0;
		bool accumulate = (mode & 2) != 0;
		for (uint32_t alpha = 0; alpha < 256; alpha++) {
			for (uint32_t value = 0; value < 256; value++) {
				for (uint32_t d = 0; d < 256; d++) {
					// Red and blue meet value against d while green meets 255 - value against 255
					// - d. The destination alpha turns with value, for instance 250 + 10 gives 4,
					// so each d meets every alpha.
					source[d] = alpha << 24 | value << 16 | (255 - value) << 8 | value;
					destination[d] = ((d + value) & 0xFF) << 24 | d << 16 | (255 - d) << 8 | d;
				}
				// Both rows start from the same pixels; the composites overwrite the destination,
				// so it is built anew for each value.
				expected = destination;
				CompositeRowTable(reinterpret_cast<const uint8_t*>(source.data()),
					reinterpret_cast<uint8_t*>(expected.data()), 256, multiply, accumulate);
				CompositeRowVector(reinterpret_cast<const uint8_t*>(source.data()),
					reinterpret_cast<uint8_t*>(destination.data()), 256, multiply, accumulate);
				ASSERT_EQ(expected, destination) << "multiply " << multiply << " accumulate "
					<< accumulate << " alpha " << alpha << " value " << value;
			}
		}
	}
}

// fInfo.fData points into fBytes, so the vector must not be resized, and a copy has to be pointed
// at its own bytes.
struct PaddedBitmap {
	PaddedBitmap(int width, int height, int padding)
		: fBytes(size_t(width * 4 + padding) * size_t(height))
	{
		fInfo.fData = fBytes.data();
		fInfo.fWidth = width;
		fInfo.fHeight = height;
		fInfo.fDepth = 32;
		fInfo.fBytesPerPixel = 4;
		fInfo.fRowBytes = width * 4 + padding;
	}

	std::vector<uint8_t> fBytes;
	QE_BitmapInfo fInfo;
};

struct PlacedCase { int sourceWidth; int sourceHeight; int padding; int x; int y; };

class VectorCompositeCases : public ::testing::TestWithParam<PlacedCase> {};

// The whole composites, clipped and over padded rows, against the table rows
// applied to every covered row by hand; the padding bytes stay as they were.
TEST_P(VectorCompositeCases, GiveTheTableBytes)
{
	const PlacedCase& c = GetParam();
	const int kWidth = 37;
	const int kHeight = 9;
	SeedRandom(uint32_t(c.sourceWidth * 131 + c.padding * 7 + c.x));
	for (int mode = 0; mode < 4; mode++) {
		bool multiply = (mode & 1) != 0;
		bool accumulate = (mode & 2) != 0;
		PaddedBitmap source(c.sourceWidth, c.sourceHeight, c.padding);
		// Four more bytes than the source gives the two different row padding, and the destination
		// rows are never packed.
		PaddedBitmap destination(kWidth, kHeight, c.padding + 4);
		FillRandom(source.fBytes.data(), source.fBytes.size());
		FillRandom(destination.fBytes.data(), destination.fBytes.size());
		for (int y = 0; y < c.sourceHeight; y++)
			FillPixelsRandom(RowAddress(source.fInfo, y), c.sourceWidth);
		// Multiply takes the vector rows over opaque canvas, where the backdrop's
		// weighing leaves the mix as it is.
		for (int y = 0; multiply && y < kHeight; y++)
			for (int x = 0; x < kWidth; x++)
				RowAddress(destination.fInfo, y)[4 * x + 3] = 255;
		PaddedBitmap expected = destination;
		// Without this the table rows would be written into destination instead of the copy.
		expected.fInfo.fData = expected.fBytes.data();
		// Clipping by hand: a source 13 wide at x = -6, y = -2 has first = 6 and last = 13, so 7
		// pixels go to columns 0 to 6, and its first two rows are skipped.
		for (int j = 0; j < c.sourceHeight; j++) {
			int row = c.y + j;
			int first = c.x < 0 ? -c.x : 0;
			int last = c.sourceWidth < kWidth - c.x ? c.sourceWidth : kWidth - c.x;
			// first >= last is a miss, such as x = 37 where last is 0; a source further right
			// would give a negative count.
			if (row < 0 || row >= kHeight || first >= last)
				continue;
			CompositeRowTable(RowAddress(source.fInfo, j) + 4 * first,
				RowAddress(expected.fInfo, row) + 4 * (c.x + first), last - first, multiply,
				accumulate);
		}
		if (multiply)
			EXPECT_EQ(QE_OK, BlendMultiply(&source.fInfo, &destination.fInfo, c.x, c.y,
				accumulate));
		else
			EXPECT_EQ(QE_OK, CompositeBitmap(&source.fInfo, &destination.fInfo, c.x, c.y,
				accumulate));
		EXPECT_EQ(expected.fBytes, destination.fBytes) << "multiply " << multiply
			<< " accumulate " << accumulate;
	}
}

INSTANTIATE_TEST_SUITE_P(Placements, VectorCompositeCases, ::testing::Values(
	PlacedCase{37, 9, 0, 0, 0},		// the whole destination, packed rows
	PlacedCase{31, 7, 12, 3, 1},	// odd width, padded rows
	PlacedCase{13, 5, 4, -6, -2},	// clipped on the left and top
	PlacedCase{29, 9, 8, 20, 3},	// clipped on the right and bottom
	PlacedCase{1, 9, 0, 36, 0},		// one pixel wide, at the last column
	PlacedCase{3, 3, 0, 37, 0}));	// misses: nothing changes

}  // namespace qe_composite_test
