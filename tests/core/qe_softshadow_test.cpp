#include "core/qe_softshadow.h"

#include <climits>
#include <cstdint>

#include <gtest/gtest.h>

#include "core/qe_composite.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "tests/support/bitmap32.h"

namespace qe_softshadow_test {

static const uint32_t kBackground = 0x80C0C0C0;

// What black at alpha a laid over the background gives.
static uint32_t
Shaded(uint32_t a)
{
	Bitmap32 black(1, 1, a << 24);
	Bitmap32 pixel(1, 1, kBackground);
	CompositeBitmap(black.Info(), pixel.Info(), 0, 0, false);
	return pixel.At(0, 0);
}

// With radius 3 the tile is 6 pixels; its opaque half blurred with 1 2 1 / 4
// leaves the alphas A, A, 3A / 4, A / 4, 0, 0 from the edge inward.
static uint32_t
BandAlpha(int alpha, int depth)
{
	const int quarters[6] = {4, 4, 3, 1, 0, 0};
	return uint32_t(alpha * quarters[depth] / 4);
}

struct ShadowCase { int alpha; int used; };

class SoftShadowAlphas : public ::testing::TestWithParam<ShadowCase> {};

// The rectangle (5, 5)-(32, 26): corners 6 pixels wide, two whole tiles along
// the top (x 11 and 17) and a cut one (23 to 26); along the left one whole tile
// (y 11) and a cut one (17 to 20).
TEST_P(SoftShadowAlphas, DarkensABandInsideTheBorder)
{
	const ShadowCase& c = GetParam();
	Bitmap32 destination(40, 32, kBackground);
	EXPECT_EQ(QE_OK, DrawSoftShadow(destination.Info(), 5, 5, 32, 26, 3, c.alpha));
	for (int depth = 0; depth < 6; depth++) {
		uint32_t expected = Shaded(BandAlpha(c.used, depth));
		for (int x = 11; x <= 26; x++) {
			ASSERT_EQ(expected, destination.At(x, 5 + depth)) << "top " << x << ", " << depth;
			ASSERT_EQ(expected, destination.At(x, 26 - depth)) << "bottom " << x << ", " << depth;
		}
		for (int y = 11; y <= 20; y++) {
			ASSERT_EQ(expected, destination.At(5 + depth, y)) << "left " << y << ", " << depth;
			ASSERT_EQ(expected, destination.At(32 - depth, y)) << "right " << y << ", " << depth;
		}
	}
	uint32_t corner = Shaded(uint32_t(c.used));
	EXPECT_EQ(corner, destination.At(5, 5));
	EXPECT_EQ(corner, destination.At(32, 5));
	EXPECT_EQ(corner, destination.At(5, 26));
	EXPECT_EQ(corner, destination.At(32, 26));
	for (int y = 0; y < 32; y++) {
		for (int x = 0; x < 40; x++) {
			bool outside = x < 5 || x > 32 || y < 5 || y > 26;
			bool deep = x >= 9 && x <= 28 && y >= 9 && y <= 22;
			if (outside || deep) {
				ASSERT_EQ(kBackground, destination.At(x, y)) << x << ", " << y;
			}
			ASSERT_EQ(0x80u, destination.At(x, y) >> 24) << x << ", " << y;
		}
	}
}

INSTANTIATE_TEST_SUITE_P(Alphas, SoftShadowAlphas, ::testing::Values(
	ShadowCase{255, 255}, ShadowCase{200, 200}, ShadowCase{300, 255}, ShadowCase{-5, 0}));

TEST(DrawSoftShadow, RectangleFarBeyondTheDestination)
{
	// Only the top and bottom bands cross the bitmap; the walk along them must
	// neither overflow nor step through four billion positions.
	Bitmap32 destination(40, 32, kBackground);
	EXPECT_EQ(QE_OK, DrawSoftShadow(destination.Info(), INT_MIN, 5, INT_MAX, 26, 3, 255));
	for (int depth = 0; depth < 6; depth++) {
		uint32_t expected = Shaded(BandAlpha(255, depth));
		for (int x = 0; x < 40; x++) {
			ASSERT_EQ(expected, destination.At(x, 5 + depth)) << x << ", " << depth;
			ASSERT_EQ(expected, destination.At(x, 26 - depth)) << x << ", " << depth;
		}
	}
	EXPECT_EQ(kBackground, destination.At(20, 15));

	Bitmap32 untouched(8, 8, kBackground);
	EXPECT_EQ(QE_OK, DrawSoftShadow(untouched.Info(), INT_MIN, INT_MIN, INT_MAX, INT_MAX, 1, 255));
	for (uint32_t word : untouched.fWords)
		EXPECT_EQ(kBackground, word);
}

TEST(DrawSoftShadow, RefusesOtherPixelSizesAndRadii)
{
	Bitmap32 destination(8, 8, kBackground);
	for (int radius : {0, -1, 16385, INT_MAX})
		EXPECT_EQ(QE_BAD_ARGUMENT, DrawSoftShadow(destination.Info(), 0, 0, 7, 7, radius, 255));
	for (uint32_t word : destination.fWords)
		EXPECT_EQ(kBackground, word);
	QE_PixelBuffer sixteen;
	ASSERT_EQ(QE_OK, sixteen.Allocate(8, 8, 16));
	EXPECT_EQ(QE_BAD_ARGUMENT, DrawSoftShadow(sixteen.Bitmap(), 0, 0, 7, 7, 2, 255));
	QE_BitmapInfo empty;
	EXPECT_EQ(QE_NO_PIXELS, DrawSoftShadow(&empty, 0, 0, 7, 7, 2, 255));
}

}  // namespace qe_softshadow_test
