// tests/render/haloeffect_test.cpp: the Halo effect on small rasters. The
// square minimum is checked against the plain square test on seeded random
// rasters and insets; whole renders against pixels worked out from the steps.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "core/qe_blendtables.h"
#include "core/qe_random.h"
#include "core/qe_rect.h"
#include "render/haloeffect.h"
#include "tests/support/effect_rasters.h"

namespace haloeffect_test {

namespace {

const int kHeight = 240;	// of the document: 1/240 is one pixel
const uint32_t kShapeRgb = 0x3080C0;
const uint32_t kHaloRgb = 0xFFFF00;

// The square test as stated: the square of side 2a + 1 about each pixel,
// when it lies inside the raster, gives 255 less its smallest alpha; else 255.
Bitmap32
PlainHalo(Bitmap32& shape, int a, uint32_t rgb)
{
	int width = shape.fInfo.fWidth;
	int height = shape.fInfo.fHeight;
	Bitmap32 halo(width, height);
	for (int y = 0; y < height; y++) {
		for (int x = 0; x < width; x++) {
			int alpha = 255;
			if (x - a >= 0 && x + a < width && y - a >= 0 && y + a < height) {
				int least = 255;
				for (int j = y - a; j <= y + a; j++)
					for (int i = x - a; i <= x + a; i++)
						least = std::min(least, AlphaOf(shape.At(i, j)));
				alpha = 255 - least;
			}
			halo.At(x, y) = uint32_t(alpha) << 24 | rgb;
		}
	}
	return halo;
}

int
Draw(int below)
{
	return NextRandom() % below;
}

// Blocks and speckles of random alpha on a random background, so that the
// minima come from everywhere in the squares.
Bitmap32
RandomShape(int width, int height)
{
	Bitmap32 shape(width, height);
	int background = Draw(2) == 0 ? 255 : Draw(256);
	for (uint32_t& word : shape.fWords)
		word = uint32_t(background) << 24 | kShapeRgb;
	int blocks = Draw(6);
	for (int b = 0; b < blocks; b++) {
		int left = Draw(width);
		int top = Draw(height);
		int right = std::min(width - 1, left + Draw(width));
		int bottom = std::min(height - 1, top + Draw(height));
		PaintBlock(shape, QE_Rect(left, top, right, bottom), kShapeRgb, Draw(256));
	}
	int speckles = Draw(8);
	for (int s = 0; s < speckles; s++)
		shape.At(Draw(width), Draw(height)) = uint32_t(Draw(256)) << 24 | kShapeRgb;
	return shape;
}

TEST(HaloRaster, EqualsThePlainSquareTestOnRandomRasters)
{
	SeedRandom(20261216);
	for (int round = 0; round < 400; round++) {
		int width = 1 + Draw(33);
		int height = 1 + Draw(33);
		// Insets up to beyond the raster, where no square fits.
		int inset = Draw(4) == 0 ? Draw(60) : Draw(std::max(width, height) / 2 + 2);
		Bitmap32 shape = RandomShape(width, height);
		Bitmap32 expected = PlainHalo(shape, inset, kHaloRgb);
		Bitmap32 halo(width, height, 0xDEADBEEF);
		HaloRaster(shape.fInfo, inset, halo.fInfo, kHaloRgb);
		ASSERT_EQ(expected.fWords, halo.fWords)
			<< "round " << round << ": " << width << " x " << height << ", inset " << inset;
	}
}

// An inset far beyond the raster is the raster's size: every pixel full.
TEST(HaloRaster, HugeInsetGivesTheFullHaloEverywhere)
{
	Bitmap32 shape(7, 5, 0xFF000000u | kShapeRgb);
	Bitmap32 halo(7, 5);
	HaloRaster(shape.fInfo, 2147483647, halo.fInfo, kHaloRgb);
	for (uint32_t word : halo.fWords)
		EXPECT_EQ(0xFF000000u | kHaloRgb, word);
	HaloRaster(shape.fInfo, -5, halo.fInfo, kHaloRgb);	// counts as 0: the shape inverted
	for (uint32_t word : halo.fWords)
		EXPECT_EQ(kHaloRgb, word);
}

struct HaloCase {
	const char* name;
	int size;				// of the square raster
	QE_Rect shape;			// with its rim at rimAlpha
	int rimAlpha;
	float insetPixels;
	float blurPixels;
	rgb_color color;
	bool haloOnly;
	int a;					// the inset the formulas give
};

class HaloRender : public ::testing::TestWithParam<HaloCase> {
protected:
	void SetUp() override { BuildBlendTables(); }
};

TEST_P(HaloRender, MatchesTheStepsWorkedOut)
{
	const HaloCase& c = GetParam();
	EffectDoc doc(kHeight);
	Bitmap32 shape(c.size, c.size, 0);
	PaintBlock(shape, c.shape, kShapeRgb, c.rimAlpha);

	Bitmap32 halo = PlainHalo(shape, c.a, uint32_t(c.color.r) << 16 | uint32_t(c.color.g) << 8
		| c.color.b);
	if (c.color.a < 255)
		ReferenceRemapAlpha(halo, c.color.a);
	if (c.blurPixels >= 0.5f)
		ReferenceBoxBlurAlpha(halo, int(c.blurPixels + 0.5f));
	Bitmap32 expected = shape;
	for (size_t i = 0; i < expected.fWords.size(); i++) {
		expected.fWords[i] = c.haloOnly ? ReferenceMinAlpha(halo.fWords[i], shape.fWords[i])
			: ReferenceOver(halo.fWords[i], shape.fWords[i]);
	}

	HaloEffect effect;
	effect.fInsetRadius = c.insetPixels / kHeight;
	effect.fBlurRadius = c.blurPixels / kHeight;
	effect.fHaloColor = c.color;
	effect.fHaloOnly = c.haloOnly;
	QE_Rect bounds(0, 0, 0, 0);	// not used
	Bitmap32 work(c.size, c.size, 0x55555555);
	effect.Render(shape.Info(), &bounds, work.Info(), &doc, 1.0f);
	EXPECT_EQ(expected.fWords, shape.fWords);
}

const rgb_color kYellow{255, 255, 0, 255};

INSTANTIATE_TEST_SUITE_P(Cases, HaloRender, ::testing::Values(
	// Inset 0 (only from a file): the halo shows on the half-covered rim only.
	HaloCase{"ZeroInsetShowsOnPartlyCoveredPixels", 16, QE_Rect(3, 3, 12, 12), 100, 0.0f, 0.0f,
		kYellow, false, 0},
	// A shape that fills the raster: the band along the border is full halo.
	HaloCase{"BorderBandIsFullHalo", 16, QE_Rect(0, 0, 15, 15), 255, 3.0f, 0.0f, kYellow,
		false, 3},
	HaloCase{"BandInsideTheEdge", 24, QE_Rect(4, 4, 19, 19), 128, 4.0f, 0.0f, kYellow, false, 4},
	HaloCase{"BlurBelowHalfAPixelIsNone", 24, QE_Rect(4, 4, 19, 19), 128, 4.0f, 0.45f, kYellow,
		false, 4},
	HaloCase{"BlurOfHalfAPixelBlurs", 24, QE_Rect(4, 4, 19, 19), 128, 4.0f, 0.5f, kYellow,
		false, 4},
	HaloCase{"DefaultBlur", 40, QE_Rect(6, 6, 33, 33), 128, 4.0f, 8.0f, kYellow, false, 4},
	HaloCase{"TranslucentHaloOnly", 24, QE_Rect(4, 4, 19, 19), 200, 2.6f, 2.0f,
		rgb_color{255, 0, 128, 100}, true, 3},
	HaloCase{"InsetBeyondTheRaster", 12, QE_Rect(2, 2, 9, 9), 255, 1e9f, 0.0f, kYellow, false,
		1 << 20},
	HaloCase{"NegativeInsetCountsAsZero", 12, QE_Rect(2, 2, 9, 9), 60, -7.0f, 0.0f, kYellow,
		false, 0}),
	[](const ::testing::TestParamInfo<HaloCase>& info) { return std::string(info.param.name); });

}	// namespace

}  // namespace haloeffect_test
