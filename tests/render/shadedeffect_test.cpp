// tests/render/shadedeffect_test.cpp: the Shaded effect on small rasters,
// against pixels worked out from its steps: the shape shifted towards the
// light, the uncovered part inverted into the shadow colour, blurred over the
// bounds, scaled by the colour's alpha and laid over the shape.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_blendtables.h"
#include "core/qe_rect.h"
#include "render/shadedeffect.h"
#include "tests/support/effect_rasters.h"

namespace shadedeffect_test {

namespace {

const int kHeight = 240;	// of the document: 1/240 is one pixel
const uint32_t kShapeRgb = 0xC86432;

struct ShadedCase {
	const char* name;
	int width, height;		// of the raster
	QE_Rect shape;			// its rim at half coverage
	float lightAngle;
	float offsetPixels;
	float blurPixels;
	rgb_color shadow;
	bool shadowOnly;
	int dx, dy;				// the shift the formulas give
};

void
PrintTo(const ShadedCase& c, std::ostream* out)
{
	*out << c.name;
}

class ShadedRender : public ::testing::TestWithParam<ShadedCase> {
protected:
	void SetUp() override { BuildBlendTables(); }
};

// The steps written out on the words of a second raster.
Bitmap32
ExpectedShading(const ShadedCase& c, const Bitmap32& shape)
{
	double d = c.offsetPixels;
	if (!(d >= 1.0))
		d = 1.0;
	d = std::min(d, 256.0);
	int dx = int(std::lround(d * std::cos(double(c.lightAngle))));
	int dy = int(std::lround(-d * std::sin(double(c.lightAngle))));
	EXPECT_EQ(c.dx, dx);
	EXPECT_EQ(c.dy, dy);
	Bitmap32 shading(c.width, c.height, 0);
	for (int y = 0; y < c.height; y++) {
		for (int x = 0; x < c.width; x++) {
			int sx = x - dx;
			int sy = y - dy;
			if (sx >= 0 && sy >= 0 && sx < c.width && sy < c.height)
				shading.At(x, y) = const_cast<Bitmap32&>(shape).At(sx, sy);
		}
	}
	int b = int(std::lround(c.blurPixels));
	if (b > 0) {
		QE_Rect area(std::max(0, c.shape.left - b - 1), std::max(0, c.shape.top - b - 1),
			std::min(c.width - 1, c.shape.right + b + 1),
			std::min(c.height - 1, c.shape.bottom + b + 1));
		ReferenceBoxBlurAlpha(shading, area, b);
	}
	uint32_t rgb = Word(c.shadow.r, c.shadow.g, c.shadow.b, 0);
	for (uint32_t& word : shading.fWords)
		word = uint32_t(255 - AlphaOf(word)) << 24 | rgb;
	if (c.shadow.a < 255)
		ReferenceRemapAlpha(shading, c.shadow.a);
	Bitmap32 out = shape;
	for (size_t i = 0; i < out.fWords.size(); i++) {
		out.fWords[i] = c.shadowOnly ? ReferenceMinAlpha(shading.fWords[i], out.fWords[i])
			: ReferenceOver(shading.fWords[i], out.fWords[i]);
	}
	return out;
}

TEST_P(ShadedRender, MatchesTheStepsWorkedOut)
{
	const ShadedCase& c = GetParam();
	EffectDoc doc(kHeight);
	Bitmap32 shape(c.width, c.height, 0);
	PaintBlock(shape, c.shape, kShapeRgb, 128);
	Bitmap32 expected = ExpectedShading(c, shape);

	ShadedEffect effect(c.lightAngle, c.offsetPixels / kHeight, c.blurPixels / kHeight,
		c.shadow);
	effect.fShadowOnly = c.shadowOnly;
	// The bounds are the shape's grown by a pixel, as the layer drawing hands them.
	QE_Rect bounds(c.shape.left - 1, c.shape.top - 1, c.shape.right + 1, c.shape.bottom + 1);
	Bitmap32 work(c.width + 3, c.height + 2, 0x12345678);	// larger, and not clean
	effect.Render(shape.Info(), &bounds, work.Info(), &doc, 1.0f);
	int differing = 0;
	for (int y = 0; y < c.height; y++) {
		for (int x = 0; x < c.width; x++) {
			if (shape.At(x, y) != expected.At(x, y) && differing++ < 5)
				ADD_FAILURE() << "(" << x << ", " << y << "): " << std::hex << shape.At(x, y)
					<< " against " << expected.At(x, y);
		}
	}
	EXPECT_EQ(0, differing);
}

const float kUpperLeft = 2.356194f;
const rgb_color kDefaultShadow{0, 0, 0, 128};

INSTANTIATE_TEST_SUITE_P(Cases, ShadedRender, ::testing::Values(
	// The default light on a 240-pixel document: 8 pixels, up and left.
	ShadedCase{"DefaultLightHardEdge", 40, 40, QE_Rect(10, 10, 29, 29), kUpperLeft, 8.0f, 0.0f,
		kDefaultShadow, false, -6, -6},
	ShadedCase{"DefaultLightBlurred", 40, 40, QE_Rect(10, 10, 29, 29), kUpperLeft, 8.0f, 8.0f,
		kDefaultShadow, false, -6, -6},
	ShadedCase{"OffsetAbove256UsesIt", 300, 6, QE_Rect(0, 0, 299, 5), 0.0f, 300.0f, 0.0f,
		rgb_color{0, 0, 255, 255}, false, 256, 0},
	ShadedCase{"OffsetBelowOnePixelUsesOne", 12, 12, QE_Rect(2, 2, 9, 9), 0.0f, 0.3f, 0.0f,
		rgb_color{0, 0, 255, 255}, false, 1, 0},
	ShadedCase{"NegativeOffsetUsesOne", 12, 12, QE_Rect(2, 2, 9, 9), 1.5707964f, -40.0f, 0.0f,
		rgb_color{0, 0, 255, 255}, false, 0, -1},
	ShadedCase{"NotANumberOffsetUsesOne", 12, 12, QE_Rect(2, 2, 9, 9), 0.0f, NAN, 0.0f,
		rgb_color{0, 0, 255, 255}, false, 1, 0},
	ShadedCase{"TransparentShadowLeavesTheShape", 24, 24, QE_Rect(4, 4, 19, 19), kUpperLeft,
		8.0f, 3.0f, rgb_color{0, 0, 0, 0}, false, -6, -6},
	ShadedCase{"TransparentShadowOnlyLeavesNothing", 24, 24, QE_Rect(4, 4, 19, 19), kUpperLeft,
		8.0f, 3.0f, rgb_color{0, 0, 0, 0}, true, -6, -6},
	ShadedCase{"ShadowOnlyKeepsTheShadedPart", 24, 24, QE_Rect(4, 4, 19, 19), -0.7853982f,
		5.0f, 2.0f, rgb_color{20, 40, 60, 200}, true, 4, 4},
	ShadedCase{"BlurReachingTheRasterEdge", 16, 16, QE_Rect(1, 1, 14, 14), kUpperLeft, 3.0f,
		12.0f, kDefaultShadow, false, -2, -2}),
	[](const ::testing::TestParamInfo<ShadedCase>& info) { return std::string(info.param.name); });

// The two transparent-shadow cases, stated plainly besides the worked steps.
TEST(ShadedEffect, TransparentShadowChangesNothingOrEverything)
{
	BuildBlendTables();
	EffectDoc doc(kHeight);
	for (bool only : {false, true}) {
		Bitmap32 shape(20, 20, 0);
		PaintBlock(shape, QE_Rect(3, 3, 16, 16), kShapeRgb, 255);
		Bitmap32 before = shape;
		Bitmap32 work(20, 20);
		ShadedEffect effect(kUpperLeft, 1.0f / 30.0f, 1.0f / 30.0f, rgb_color{0, 0, 0, 0});
		effect.fShadowOnly = only;
		QE_Rect bounds(2, 2, 17, 17);
		effect.Render(shape.Info(), &bounds, work.Info(), &doc, 1.0f);
		for (size_t i = 0; i < shape.fWords.size(); i++) {
			if (only)
				ASSERT_EQ(0, AlphaOf(shape.fWords[i])) << i;
			else
				ASSERT_EQ(before.fWords[i], shape.fWords[i]) << i;
		}
	}
}

}	// namespace

}  // namespace shadedeffect_test
