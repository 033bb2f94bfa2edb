// tests/render/sketchyeffect_test.cpp: the Sketchy effect: the alpha spread by
// the box blur and passed through its ramp. Uniform alphas give the ramp
// itself; strokes compare with small committed pictures.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/qe_rect.h"
#include "core/qe_vector2.h"
#include "render/sketchyeffect.h"
#include "tests/support/effect_rasters.h"

namespace sketchyeffect_test {

namespace {

const int kHeight = 240;	// of the document: 1/240 is one pixel
const uint32_t kLineRgb = 0x1020F0;

int
SketchyRamp(int a)
{
	return RampByte((a - 56) * 255.0 / 64.0);
}

Bitmap32
Rendered(Bitmap32 shape, float radiusPixels)
{
	Bitmap32 out(shape.fInfo.fWidth, shape.fInfo.fHeight);
	out.fWords = shape.fWords;
	EffectDoc doc(kHeight);
	SketchyEffect effect;
	effect.fRadius = radiusPixels / kHeight;
	Bitmap32 work(out.fInfo.fWidth, out.fInfo.fHeight, 0xA5A5A5A5);
	QE_Rect bounds(0, 0, 0, 0);	// not used
	effect.Render(out.Info(), &bounds, work.Info(), &doc, 1.0f);
	return out;
}

// A blur of a uniform alpha is the same alpha: what remains is the ramp, 0 up
// to 56 and 255 from 120 on.
TEST(SketchyEffect, UniformAlphaGoesThroughTheRamp)
{
	struct { int alpha; int expected; } cases[] = {
		{0, 0}, {56, 0}, {57, 4}, {88, 128}, {100, 175}, {119, 251}, {120, 255}, {255, 255}};
	for (const auto& c : cases) {
		EXPECT_EQ(c.expected, SketchyRamp(c.alpha)) << c.alpha;
		Bitmap32 out = Rendered(Bitmap32(9, 7, Word(16, 32, 48, c.alpha)), 1.0f);
		for (uint32_t word : out.fWords)
			ASSERT_EQ(Word(16, 32, 48, c.expected), word) << c.alpha;
	}
}

// The default radius on a 240-pixel document is one pixel; 0 pixels still
// blurs with the blur's smallest box. Both equal the worked steps.
TEST(SketchyEffect, SmallRadiiBlurWithTheSmallestBox)
{
	Bitmap32 shape(16, 16, 0);
	PaintBlock(shape, QE_Rect(4, 6, 11, 8), kLineRgb, 110);
	shape.At(13, 13) = Word(16, 32, 240, 255);	// a lone pixel vanishes
	Bitmap32 spread(16, 16);
	spread.fWords = shape.fWords;
	ReferenceBoxBlurAlpha(spread, 1);
	Bitmap32 expected(16, 16);
	expected.fWords = shape.fWords;
	for (size_t i = 0; i < expected.fWords.size(); i++)
		expected.fWords[i] = (expected.fWords[i] & 0x00FFFFFFu)
			| uint32_t(SketchyRamp(AlphaOf(spread.fWords[i]))) << 24;
	EXPECT_EQ(0, AlphaOf(expected.At(13, 13)));
	for (float radius : {1.0f, 0.0f, 0.4f, -3.0f})
		EXPECT_EQ(expected.fWords, Rendered(shape, radius).fWords) << radius;
}

struct StrokeCase {
	const char* name;
	float width;			// of the stroke, pixels
	float radiusPixels;
};

class SketchyStroke : public ::testing::TestWithParam<StrokeCase> {
};

// Within 2 per channel: the anti-aliased coverage may round differently
// between compilers.
TEST_P(SketchyStroke, MatchesTheCommittedPicture)
{
	const StrokeCase& c = GetParam();
	const QE_Vector2 curve[4] = {QE_Vector2(6.0f, 40.0f), QE_Vector2(14.0f, 2.0f),
		QE_Vector2(34.0f, 46.0f), QE_Vector2(42.0f, 8.0f)};
	Bitmap32 out = Rendered(StrokeCoverage(48, curve, c.width, kLineRgb), c.radiusPixels);
	ExpectMatchesEffectGolden(c.name, out, 2);
}

INSTANTIATE_TEST_SUITE_P(Strokes, SketchyStroke, ::testing::Values(
	StrokeCase{"sketchy_hairline_r1", 1.2f, 1.0f},
	StrokeCase{"sketchy_band_r1", 3.0f, 1.0f},
	StrokeCase{"sketchy_band_r8", 3.0f, 8.0f}),
	[](const ::testing::TestParamInfo<StrokeCase>& info) { return std::string(info.param.name); });

}	// namespace

}  // namespace sketchyeffect_test
