// tests/render/angledpeneffect_test.cpp: the Angled Pen effect: the alpha
// spread along the pen angle by the motion kernel and passed through its
// ramp. Uniform alphas give the ramp itself; strokes compare with small
// committed pictures.
#include <string>

#include <gtest/gtest.h>

#include "core/qe_rect.h"
#include "core/qe_vector2.h"
#include "render/angledpeneffect.h"
#include "tests/support/effect_rasters.h"

namespace angledpeneffect_test {

namespace {

const int kHeight = 240;	// of the document: 1/240 is one pixel
const uint32_t kLineRgb = 0x802010;
const float kDegree = 0.017453292f;

int
PenRamp(int a)
{
	return RampByte((a - 15) * 0.04 * 255.0);
}

Bitmap32
Rendered(const Bitmap32& shape, float radiusPixels, float angle)
{
	Bitmap32 out(shape.fInfo.fWidth, shape.fInfo.fHeight);
	out.fWords = shape.fWords;
	EffectDoc doc(kHeight);
	AngledPenEffect effect;
	effect.fRadius = radiusPixels / kHeight;
	effect.fPenAngle = angle;
	Bitmap32 work(out.fInfo.fWidth, out.fInfo.fHeight, 0x5A5A5A5A);
	QE_Rect bounds(0, 0, 0, 0);	// not used
	effect.Render(out.Info(), &bounds, work.Info(), &doc, 1.0f);
	return out;
}

// The kernel's mean of a uniform alpha is that alpha, at the borders too:
// what remains is the ramp, 0 up to 15 and 255 from 40 on.
TEST(AngledPenEffect, UniformAlphaGoesThroughTheRamp)
{
	struct { int alpha; int expected; } cases[] = {
		{0, 0}, {15, 0}, {16, 10}, {20, 51}, {27, 122}, {39, 245}, {40, 255}, {255, 255}};
	for (const auto& c : cases) {
		EXPECT_EQ(c.expected, PenRamp(c.alpha)) << c.alpha;
		Bitmap32 out = Rendered(Bitmap32(11, 9, Word(9, 99, 199, c.alpha)), 3.0f, 0.7f);
		for (uint32_t word : out.fWords)
			ASSERT_EQ(Word(9, 99, 199, c.expected), word) << c.alpha;
	}
}

Bitmap32
Stroke(float width)
{
	const QE_Vector2 curve[4] = {QE_Vector2(8.0f, 38.0f), QE_Vector2(10.0f, 4.0f),
		QE_Vector2(40.0f, 44.0f), QE_Vector2(40.0f, 10.0f)};
	return StrokeCoverage(48, curve, width, kLineRgb);
}

TEST(AngledPenEffect, RadiusBelowOnePixelIsOnePixel)
{
	Bitmap32 stroke = Stroke(2.0f);
	Bitmap32 one = Rendered(stroke, 1.0f, 30 * kDegree);
	EXPECT_NE(stroke.fWords, one.fWords);
	for (float radius : {0.0f, 0.4f, -6.0f})
		EXPECT_EQ(one.fWords, Rendered(stroke, radius, 30 * kDegree).fWords) << radius;
}

// The kernel folds angles modulo 180 degrees.
TEST(AngledPenEffect, OppositeAnglesSpreadAlike)
{
	Bitmap32 stroke = Stroke(2.0f);
	Bitmap32 ten = Rendered(stroke, 5.0f, 10 * kDegree);
	EXPECT_EQ(ten.fWords, Rendered(stroke, 5.0f, 190 * kDegree).fWords);
	EXPECT_EQ(ten.fWords, Rendered(stroke, 5.0f, -170 * kDegree).fWords);
	EXPECT_NE(ten.fWords, Rendered(stroke, 5.0f, 100 * kDegree).fWords);
}

struct StrokeCase {
	const char* name;
	float width;			// of the stroke, pixels
	float radiusPixels;
	float degrees;
};

class AngledPenStroke : public ::testing::TestWithParam<StrokeCase> {
};

// Within 2 per channel: the anti-aliased coverage may round differently
// between compilers.
TEST_P(AngledPenStroke, MatchesTheCommittedPicture)
{
	const StrokeCase& c = GetParam();
	Bitmap32 out = Rendered(Stroke(c.width), c.radiusPixels, c.degrees * kDegree);
	ExpectMatchesEffectGolden(c.name, out, 2);
}

INSTANTIATE_TEST_SUITE_P(Strokes, AngledPenStroke, ::testing::Values(
	StrokeCase{"angledpen_default", 1.5f, 4.0f, 45.0f},
	StrokeCase{"angledpen_steep", 1.5f, 4.0f, 135.0f},
	StrokeCase{"angledpen_wide", 1.0f, 9.0f, 0.0f}),
	[](const ::testing::TestParamInfo<StrokeCase>& info) { return std::string(info.param.name); });

}	// namespace

}  // namespace angledpeneffect_test
