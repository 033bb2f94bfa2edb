/*
 * Exercises the bitmap flips, alpha erode and dilate, the blurs and the noise filter on tiny
 * bitmaps, comparing pixels with results worked out by hand or, for the box blur, with a slow
 * reference. Pixels are 32-bit words with alpha in the top byte, and tests preload distinctive
 * colour or alpha bits so that a write to the wrong channel shows. The filters see a bitmap
 * through its QE_BitmapInfo, whose fData has to point at the words being compared, so tests that
 * copy or replace fWords set it again. The noise tests also depend on generator state and seed it
 * before each call.
 */
#include "core/qe_filters.h"

#include <climits>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_pixelaccess.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_random.h"
#include "core/qe_status.h"
#include "tests/support/bitmap32.h"

namespace qe_filters_test {

// Each argument must be 0 to 255: nothing is masked, so a larger value would spill into the
// channel above it. The parameters are unsigned so that shifting an alpha of 255 by 24 stays clear
// of the sign bit.
static uint32_t
Argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b)
{
	return a << 24 | r << 16 | g << 8 | b;
}

// A bitmap whose pixel (x, y) holds y * 16 + x.
static Bitmap32
Numbered(int width, int height)
{
	// Values are distinct only while width is at most 16; beyond that x would run into the next
	// row's numbers.
	Bitmap32 bitmap(width, height);
	for (int y = 0; y < height; y++)
		for (int x = 0; x < width; x++)
			bitmap.At(x, y) = uint32_t(y * 16 + x);
	return bitmap;
}

// Widths 1 to 4 cover a row with nothing to swap, and both odd rows, whose middle pixel stays, and
// even ones. With width 3, row 1 goes from 16 17 18 to 18 17 16.
TEST(FlipBitmapHorizontal, MirrorsEachRow)
{
	for (int width : {1, 2, 3, 4}) {
		Bitmap32 bitmap = Numbered(width, 2);
		EXPECT_EQ(QE_OK, FlipBitmapHorizontal(bitmap.Info()));
		for (int y = 0; y < 2; y++)
			for (int x = 0; x < width; x++)
				EXPECT_EQ(uint32_t(y * 16 + width - 1 - x), bitmap.At(x, y)) << width;
	}
	// The horizontal flip takes no 16-bit pixels, whereas the vertical flip below does, since it
	// can move whole rows without knowing the pixel size.
	QE_PixelBuffer sixteen;
	ASSERT_EQ(QE_OK, sixteen.Allocate(2, 2, 16));
	EXPECT_EQ(QE_BAD_ARGUMENT, FlipBitmapHorizontal(sixteen.Bitmap()));
	// A default QE_BitmapInfo is reported as QE_NO_PIXELS, a different status from an unsupported
	// depth.
	QE_BitmapInfo empty;
	EXPECT_EQ(QE_NO_PIXELS, FlipBitmapHorizontal(&empty));
}

TEST(FlipBitmapVertical, SwapsRowsOfAnyPixelSize)
{
	// Height 1 has no partner row, 2 swaps one pair, and 3 leaves its middle row in place.
	for (int height : {1, 2, 3}) {
		Bitmap32 bitmap = Numbered(2, height);
		EXPECT_EQ(QE_OK, FlipBitmapVertical(bitmap.Info()));
		for (int y = 0; y < height; y++)
			for (int x = 0; x < 2; x++)
				EXPECT_EQ(uint32_t((height - 1 - y) * 16 + x), bitmap.At(x, y)) << height;
	}

	// 3 pixels of 2 bytes in rows of 8: the padding is not part of a row.
	QE_PixelBuffer sixteen;
	ASSERT_EQ(QE_OK, sixteen.Allocate(3, 3, 16));
	for (int y = 0; y < 3; y++)
		for (int x = 0; x < 3; x++)
			StorePixel16(sixteen.PixelAddress(x, y), uint16_t(y * 16 + x));
	EXPECT_EQ(QE_OK, FlipBitmapVertical(sixteen.Bitmap()));
	for (int y = 0; y < 3; y++)
		for (int x = 0; x < 3; x++)
			EXPECT_EQ((2 - y) * 16 + x, LoadPixel16(sixteen.PixelAddress(x, y)));
}

TEST(FlipBitmapVertical, BottomUpStorage)
{
	std::vector<uint32_t> words = {1, 2, 3, 4, 5, 6};	// stored rows {1, 2}, {3, 4}, {5, 6}
	QE_BitmapInfo bitmap;
	// With fRowBytes at -8, row y starts at words[4 - 2 * y]: row 0 is {5, 6} and row 2 is {1, 2}.
	// A flip that assumed positive row bytes would run past the end of the vector.
	bitmap.fData = reinterpret_cast<uint8_t*>(&words[4]);	// row 0 is the last stored
	bitmap.fWidth = 2;
	bitmap.fHeight = 3;
	bitmap.fDepth = 32;
	bitmap.fBytesPerPixel = 4;
	bitmap.fRowBytes = -8;
	EXPECT_EQ(QE_OK, FlipBitmapVertical(&bitmap));
	EXPECT_EQ((std::vector<uint32_t>{5, 6, 3, 4, 1, 2}), words);
}

// Alpha 255 at (1, 1) and (4, 3) of a 6 x 5 bitmap, 0 elsewhere; colours from
// the position.
static Bitmap32
TwoDots()
{
	Bitmap32 bitmap(6, 5);
	for (int y = 0; y < 5; y++)
		for (int x = 0; x < 6; x++)
			bitmap.At(x, y) = uint32_t(y * 16 + x);
	// OR keeps the position bits below the alpha, so (1, 1) becomes 0xFF000011.
	bitmap.At(1, 1) |= 0xFF000000u;
	bitmap.At(4, 3) |= 0xFF000000u;
	return bitmap;
}

// rows must hold five strings of six characters, one for each pixel of the TwoDots bitmap.
struct MorphCase { bool dilate; int radius; std::vector<const char*> rows; };

class MorphAlphaCases : public ::testing::TestWithParam<MorphCase> {};

// Each row lists the destination alphas: '#' 255, '.' 0.
TEST_P(MorphAlphaCases, SetsTheWindowExtreme)
{
	const MorphCase& c = GetParam();
	Bitmap32 source = TwoDots();
	// The starting alpha 0x40 is neither 0 nor 255, so a pixel the filter skips fails the check.
	// The colour ABCDEF differs from the source's, which shows that only alpha is carried over.
	Bitmap32 destination(6, 5, 0x40ABCDEF);
	int status = c.dilate ? DilateAlpha(source.Info(), destination.Info(), c.radius)
		: ErodeAlpha(source.Info(), destination.Info(), c.radius);
	EXPECT_EQ(QE_OK, status);
	for (int y = 0; y < 5; y++) {
		for (int x = 0; x < 6; x++) {
			uint32_t alpha = c.rows[size_t(y)][x] == '#' ? 255 : 0;
			EXPECT_EQ(alpha << 24 | 0xABCDEF, destination.At(x, y)) << x << ", " << y;
		}
	}
}

// Radius 1 erosion clears both dots, because even a clipped corner window holds a transparent
// pixel. Radius 1 dilation spreads (1, 1) over columns 0 to 2 and rows 0 to 2, and (4, 3) over
// columns 3 to 5 and rows 2 to 4, so row 2 is full. INT_MAX checks that the window is clipped
// without overflowing x + radius.
INSTANTIATE_TEST_SUITE_P(Windows, MorphAlphaCases, ::testing::Values(
	MorphCase{false, 0, {"......", ".#....", "......", "....#.", "......"}},
	MorphCase{true, 0, {"......", ".#....", "......", "....#.", "......"}},
	MorphCase{false, 1, {"......", "......", "......", "......", "......"}},
	MorphCase{true, 1, {"###...", "###...", "######", "...###", "...###"}},
	MorphCase{true, 2, {"####..", "######", "######", "######", "..####"}},
	MorphCase{true, INT_MAX, {"######", "######", "######", "######", "######"}}));

TEST(ErodeAlpha, ShrinksAnOpaqueBlockAndWorksInPlace)
{
	Bitmap32 bitmap(5, 4, 0xFF102030);
	bitmap.At(4, 0) = 0x80102030;
	// Source and destination are the same bitmap, so the result must come from the old alphas. If
	// (2, 1) read the new 0x80 already stored at (3, 0), the low value would creep one column too
	// far.
	EXPECT_EQ(QE_OK, ErodeAlpha(bitmap.Info(), bitmap.Info(), 1));
	for (int y = 0; y < 4; y++) {
		for (int x = 0; x < 5; x++) {
			uint32_t alpha = x >= 3 && y <= 1 ? 0x80 : 0xFF;	// the window is clipped, not padded
			EXPECT_EQ(alpha << 24 | 0x102030, bitmap.At(x, y)) << x << ", " << y;
		}
	}
}

TEST(DilateAlpha, RefusesASmallerDestinationOrNegativeRadius)
{
	Bitmap32 source = TwoDots();
	// One bitmap is a column short and the other a row short, so each dimension is checked by
	// itself. The refusal must come before any write, as the loop over narrow confirms.
	Bitmap32 narrow(5, 5, 7);
	Bitmap32 shallow(6, 4, 7);
	EXPECT_EQ(QE_BAD_ARGUMENT, DilateAlpha(source.Info(), narrow.Info(), 1));
	EXPECT_EQ(QE_BAD_ARGUMENT, ErodeAlpha(source.Info(), shallow.Info(), 1));
	EXPECT_EQ(QE_BAD_ARGUMENT, ErodeAlpha(source.Info(), source.Info(), -1));
	for (uint32_t word : narrow.fWords)
		EXPECT_EQ(7u, word);

	Bitmap32 larger(7, 6, 7);
	// Radius 0 copies alpha unchanged, so (1, 1) keeps its own colour 7 and gains only the 255.
	EXPECT_EQ(QE_OK, DilateAlpha(source.Info(), larger.Info(), 0));
	EXPECT_EQ(0xFF000007u, larger.At(1, 1));
	EXPECT_EQ(7u, larger.At(6, 5));	// beyond the source: untouched
	QE_BitmapInfo empty;
	EXPECT_EQ(QE_NO_PIXELS, DilateAlpha(&empty, larger.Info(), 1));
}

// before and after need the same length, which becomes the width of the bitmap.
struct LineCase { int size; std::vector<int> before; std::vector<int> after; };

class BlurAlphaLines : public ::testing::TestWithParam<LineCase> {};

// One row: the column pass over one pixel repeats it, so only the row pass shows.
TEST_P(BlurAlphaLines, WeighsTheKernelsMiddleRow)
{
	const LineCase& c = GetParam();
	int width = int(c.before.size());
	Bitmap32 bitmap(width, 1);
	for (int x = 0; x < width; x++)
		bitmap.At(x, 0) = uint32_t(c.before[size_t(x)]) << 24 | 0x123456;
	EXPECT_EQ(QE_OK, BlurAlpha(bitmap.Info(), c.size));
	for (int x = 0; x < width; x++)
		EXPECT_EQ(uint32_t(c.after[size_t(x)]) << 24 | 0x123456, bitmap.At(x, 0)) << x;
}

// Sizes of 0 and below succeed and change nothing, while size 1 already uses the 1 2 1 kernel. At
// the left edge the repeated pixel gives (255 + 2 * 255 + 0) / 4 = 191, truncated. The last case
// shows that a uniform row loses nothing to the weights.
INSTANTIATE_TEST_SUITE_P(Sizes, BlurAlphaLines, ::testing::Values(
	LineCase{0, {0, 0, 255, 0, 0}, {0, 0, 255, 0, 0}},
	LineCase{-3, {0, 0, 255, 0, 0}, {0, 0, 255, 0, 0}},
	LineCase{3, {0, 0, 255, 0, 0}, {0, 63, 127, 63, 0}},			// 1 2 1 / 4
	LineCase{1, {255, 0, 0, 0, 0}, {191, 63, 0, 0, 0}},				// the edge repeats
	LineCase{5, {0, 0, 0, 255, 0, 0, 0}, {0, 28, 56, 85, 56, 28, 0}},	// 1 2 3 2 1 / 9
	LineCase{4, {255, 255, 255, 255}, {255, 255, 255, 255}}));

TEST(BlurAlpha, RowsThenColumns)
{
	Bitmap32 bitmap(3, 3, 0x00102030);
	bitmap.At(1, 1) = 0xFF102030;
	EXPECT_EQ(QE_OK, BlurAlpha(bitmap.Info(), 3));
	// Rows give 63 127 63 in the middle row; the columns then 15 31 15 / 31 63 31.
	const uint32_t expected[3][3] = {{15, 31, 15}, {31, 63, 31}, {15, 31, 15}};
	for (int y = 0; y < 3; y++)
		for (int x = 0; x < 3; x++)
			EXPECT_EQ(expected[y][x] << 24 | 0x102030, bitmap.At(x, y)) << x << ", " << y;
}

// A plain box blur: each output the truncated mean of the width positions
// k - width / 2 ... with edge pixels repeated, two passes along rows, two along
// columns, on the channels whose shifts are given.
static void
ReferenceBoxBlur(Bitmap32* bitmap, int width, const std::vector<int>& shifts)
{
	int w = bitmap->fInfo.fWidth;
	int h = bitmap->fInfo.fHeight;
	auto pass = [&](bool rows) {
		// Each pass reads from a snapshot; reading the bitmap being written would feed blurred
		// pixels back into later sums. The copy has its own words, so its fData is pointed at
		// them.
		Bitmap32 before = *bitmap;
		before.fInfo.fData = reinterpret_cast<uint8_t*>(before.fWords.data());
		int lines = rows ? h : w;
		int count = rows ? w : h;
		for (int line = 0; line < lines; line++) {
			for (int k = 0; k < count; k++) {
				uint32_t& out = rows ? bitmap->At(k, line) : bitmap->At(line, k);
				for (int shift : shifts) {
					int sum = 0;
					// An odd width is centred: 3 covers k - 1 to k + 1. An even one leans left:
					// 128 covers k - 64 to k + 63.
					for (int i = k - width / 2; i < k - width / 2 + width; i++) {
						int at = i < 0 ? 0 : (i >= count ? count - 1 : i);
						uint32_t word = rows ? before.At(at, line) : before.At(line, at);
						sum += int((word >> shift) & 0xFF);
					}
					// Clears and refills just this channel, leaving those missing from shifts as
					// they were.
					out = (out & ~(0xFFu << shift)) | uint32_t(sum / width) << shift;
				}
			}
		}
	};
	// The order matters for an exact match, because each pass truncates and swapping rows with
	// columns can change the low bits.
	pass(true);
	pass(true);
	pass(false);
	pass(false);
}

struct BoxCase { int size; int width; };

class BoxBlurSizes : public ::testing::TestWithParam<BoxCase> {};

// The box width for each size is worked out by hand: size held to 1..256,
// halved rounding half away, made odd, held to 3..128.
TEST_P(BoxBlurSizes, MatchesAPlainBoxOfTheExpectedWidth)
{
	const BoxCase& c = GetParam();
	// At 150 pixels a row is longer than the widest box, 128, so full windows occur; at 9 a column
	// is far shorter, so wide boxes repeat both edges.
	Bitmap32 fast(150, 9);
	uint32_t state = 2024;
	for (uint32_t& word : fast.fWords) {
		// Unsigned arithmetic wraps by definition, so the same pixels appear on each run.
		state = state * 1664525u + 1013904223u;
		word = state;
	}
	Bitmap32 alphaOnly = fast;
	alphaOnly.fInfo.fData = reinterpret_cast<uint8_t*>(alphaOnly.fWords.data());
	Bitmap32 reference = fast;
	Bitmap32 referenceAlpha = fast;
	ReferenceBoxBlur(&reference, c.width, {24, 16, 8, 0});
	ReferenceBoxBlur(&referenceAlpha, c.width, {24});

	EXPECT_EQ(QE_OK, BoxBlurBitmap(fast.Info(), c.size));
	EXPECT_EQ(QE_OK, BoxBlurAlpha(alphaOnly.Info(), c.size));
	// Whole words are compared, so the alpha-only blur must also leave the colour channels exactly
	// as they were.
	EXPECT_EQ(reference.fWords, fast.fWords);
	EXPECT_EQ(referenceAlpha.fWords, alphaOnly.fWords);
}

// Size 7 halves to 3.5, rounds to 4 and becomes 5. Size 255 rounds to 128, becomes 129 and is then
// held to 128, so the upper limit yields an even width.
INSTANTIATE_TEST_SUITE_P(Sizes, BoxBlurSizes, ::testing::Values(
	BoxCase{-7, 3}, BoxCase{1, 3}, BoxCase{2, 3}, BoxCase{5, 3}, BoxCase{6, 3},
	BoxCase{7, 5}, BoxCase{8, 5}, BoxCase{11, 7}, BoxCase{254, 127}, BoxCase{255, 128},
	BoxCase{256, 128}, BoxCase{100000, 128}));

TEST(BoxBlurAlpha, ThreePixelBoxByHand)
{
	// Pass one: 0 30 30 30 0; pass two: 10 20 30 20 10. One row, so the
	// column passes repeat each pixel and change nothing.
	Bitmap32 bitmap(5, 1, 0x00405060);
	bitmap.At(2, 0) = 0x5A405060;	// alpha 90
	EXPECT_EQ(QE_OK, BoxBlurAlpha(bitmap.Info(), 1));
	const uint32_t expected[5] = {10, 20, 30, 20, 10};
	for (int x = 0; x < 5; x++)
		EXPECT_EQ(expected[x] << 24 | 0x405060, bitmap.At(x, 0)) << x;
	QE_PixelBuffer eight;
	ASSERT_EQ(QE_OK, eight.Allocate(4, 4, 8));
	EXPECT_EQ(QE_BAD_ARGUMENT, BoxBlurBitmap(eight.Bitmap(), 3));
	EXPECT_EQ(QE_BAD_ARGUMENT, BlurAlpha(eight.Bitmap(), 3));
}

struct NoiseCase { int amount; bool monochrome; std::vector<uint32_t> before;
	std::vector<uint32_t> after; };

class AddNoiseCases : public ::testing::TestWithParam<NoiseCase> {};

// From state 1 the generator gives 41, 18467, 6334, 26500, ...
TEST_P(AddNoiseCases, DrawsFromTheThreadsGenerator)
{
	const NoiseCase& c = GetParam();
	Bitmap32 bitmap(int(c.before.size()), 1);
	// Assigning the vector may move its storage, so fData is set again before the filter runs.
	bitmap.fWords = c.before;
	bitmap.fInfo.fData = reinterpret_cast<uint8_t*>(bitmap.fWords.data());
	// Draws advance the generator, so without a fresh seed the result would depend on what ran
	// earlier.
	SeedRandom(1);
	EXPECT_EQ(QE_OK, AddNoise(bitmap.Info(), c.amount, c.monochrome));
	EXPECT_EQ(c.after, bitmap.fWords);
}

// Monochrome draws once per pixel and adds that offset to the three colours; otherwise red, green
// and blue each take a draw, in that order. Alpha is kept, and even a pixel with alpha 0 gets
// noise. With amount 1 the remainder and the half are both 0, so nothing changes.
INSTANTIATE_TEST_SUITE_P(Amounts, AddNoiseCases, ::testing::Values(
	// 41 % 16 - 8 = +1, 18467 % 16 - 8 = -5
	NoiseCase{16, true, {Argb(255, 100, 100, 100), Argb(7, 100, 100, 100)},
		{Argb(255, 101, 101, 101), Argb(7, 95, 95, 95)}},
	// +1, -5 and 6334 % 16 - 8 = +6, clamped at both ends
	NoiseCase{16, false, {Argb(128, 100, 100, 100)}, {Argb(128, 101, 95, 106)}},
	NoiseCase{16, false, {Argb(18, 255, 2, 250)}, {Argb(18, 255, 0, 255)}},
	// 41 % 100 - 50 = -9, 18467 % 100 - 50 = +17
	NoiseCase{100, true, {Argb(255, 100, 100, 100), Argb(0, 0, 250, 40)},
		{Argb(255, 91, 91, 91), Argb(0, 17, 255, 57)}},
	NoiseCase{1, false, {0x12345678, 0xFFFFFFFF}, {0x12345678, 0xFFFFFFFF}}));

TEST(AddNoise, AmountBelowOneReturnsAtOnce)
{
	for (int amount : {0, -1, INT_MIN}) {
		Bitmap32 bitmap(2, 2, 0x80808080);
		SeedRandom(1);
		EXPECT_EQ(QE_BAD_ARGUMENT, AddNoise(bitmap.Info(), amount, false));
		// 41 is the first number after seed 1; any draw inside the refused call would have used it
		// up.
		EXPECT_EQ(41, NextRandom());	// nothing was drawn
		for (uint32_t word : bitmap.fWords)
			EXPECT_EQ(0x80808080u, word);
	}
}

}  // namespace qe_filters_test
