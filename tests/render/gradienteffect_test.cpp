// tests/render/gradienteffect_test.cpp: the Gradient effect's linear and
// radial blends on small rasters against the blend worked out at each pixel's
// centre, the frame it reads its channels at, its duration, and values read
// from a file.
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_color.h"
#include "lib_vanu/vanudoc.h"
#include "render/gradienteffect.h"
#include "tests/support/effect_raster.h"

namespace gradienteffect_test {

namespace {

const double kPi = 3.14159265358979;

// Inside the bounds a shape of one colour with varied coverage; outside
// nothing.
uint32_t
ShapePixel(const QE_Rect& bounds, int x, int y)
{
	bool inside = x >= bounds.left && x <= bounds.right && y >= bounds.top && y <= bounds.bottom;
	return inside ? Argb(100 + (x * 17 + y * 5) % 156, 40, 160, 90) : 0;
}

uint32_t
Blend(rgb_color c1, rgb_color c2, double t)
{
	t = t < 0 ? 0 : (t > 1 ? 1 : t);
	auto mix = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
	return Argb(mix(c1.a, c2.a), mix(c1.r, c2.r), mix(c1.g, c2.g), mix(c1.b, c2.b));
}

// Where the centre of pixel (x, y) lies along the blend: 0 at the side of the
// bounds' pixel area that faces away from the angle, 1 at the side it points
// to (counter-clockwise from +x, y up on the screen).
double
LinearT(double angle, const QE_Rect& b, int x, int y)
{
	double dx = std::cos(angle), dy = -std::sin(angle);
	double xs[2] = {double(b.left), double(b.right) + 1.0};
	double ys[2] = {double(b.top), double(b.bottom) + 1.0};
	double lo = 1e300, hi = -1e300;
	for (double cx : xs) {
		for (double cy : ys) {
			lo = std::fmin(lo, cx * dx + cy * dy);
			hi = std::fmax(hi, cx * dx + cy * dy);
		}
	}
	return ((x + 0.5) * dx + (y + 0.5) * dy - lo) / (hi - lo);
}

struct LinearCase {
	const char* name;
	int width, height;
	QE_Rect bounds;
	float angle;
	rgb_color c1, c2;
};

void
PrintTo(const LinearCase& c, std::ostream* out)
{
	*out << c.name;
}

// The blend's change over one and a half pixels along its direction, plus 2
// levels: the rasterizer steps its colours from edge to edge rather than
// from pixel centre to pixel centre.
int
ToleranceOf(const LinearCase& c)
{
	double dx = std::fabs(std::cos(double(c.angle))), dy = std::fabs(std::sin(double(c.angle)));
	double extent = (c.bounds.right - c.bounds.left + 1) * dx
		+ (c.bounds.bottom - c.bounds.top + 1) * dy;
	int spread = 0;
	for (int d : {c.c2.r - c.c1.r, c.c2.g - c.c1.g, c.c2.b - c.c1.b, c.c2.a - c.c1.a})
		spread = std::abs(d) > spread ? std::abs(d) : spread;
	return int(std::ceil(1.5 * spread / extent)) + 2;
}

GradientEffect*
LinearEffect(float angle, rgb_color c1, rgb_color c2)
{
	GradientEffect* effect = new GradientEffect;
	effect->fAngle.SetValue(0, angle);
	effect->fColor1.SetValue(0, c1);
	effect->fColor2.SetValue(0, c2);
	return effect;
}

class GradientLinear : public ::testing::TestWithParam<LinearCase> {};

TEST_P(GradientLinear, BlendsAcrossTheBoundsAlongTheAngle)
{
	const LinearCase& c = GetParam();
	VanuDoc doc;
	std::unique_ptr<GradientEffect> effect(LinearEffect(c.angle, c.c1, c.c2));
	EffectBuffers rasters(c.width, c.height);
	for (int y = 0; y < c.height; y++) {
		for (int x = 0; x < c.width; x++)
			rasters.fDst.At(x, y) = ShapePixel(c.bounds, x, y);
	}
	QE_Rect bounds = c.bounds;
	effect->Render(rasters.fDst.Info(), &bounds, &rasters.fWork, &doc, 1.0f);

	int tolerance = ToleranceOf(c);
	for (int y = 0; y < c.height; y++) {
		for (int x = 0; x < c.width; x++) {
			uint32_t before = ShapePixel(c.bounds, x, y);
			uint32_t after = rasters.fDst.At(x, y);
			if (AlphaOf(before) == 0) {
				ASSERT_EQ(0, AlphaOf(after)) << x << ", " << y;
				continue;
			}
			uint32_t blend = Blend(c.c1, c.c2, LinearT(c.angle, c.bounds, x, y));
			ASSERT_TRUE(NearPixel(OverKeepingAlpha(blend, before), after, tolerance))
				<< "at (" << x << ", " << y << ")";
		}
	}
}

const rgb_color kWhite{255, 255, 255, 255};
const rgb_color kBlack{0, 0, 0, 255};
const rgb_color kRed{255, 0, 0, 255};
const rgb_color kBlue{0, 0, 255, 255};

INSTANTIATE_TEST_SUITE_P(Cases, GradientLinear, ::testing::Values(
	// The default: white at the top of an upright rectangle, black at its bottom.
	LinearCase{"DefaultDownwards", 40, 48, QE_Rect(8, 2, 27, 45), 4.712389f, kWhite, kBlack},
	LinearCase{"LeftToRight", 48, 20, QE_Rect(2, 3, 45, 16), 0.0f, kRed, kBlue},
	// Towards the upper right, reaching colour 2 at that corner.
	LinearCase{"UpperRight", 40, 40, QE_Rect(4, 6, 35, 33), 0.785398f, kRed, kBlue},
	// Colour 2 without alpha fades into the shape's own colour.
	LinearCase{"FadeOut", 48, 16, QE_Rect(0, 0, 47, 15), 0.0f, kRed, rgb_color{0, 0, 0, 0}},
	LinearCase{"OddSizes", 45, 33, QE_Rect(3, 2, 40, 29), 2.0f, rgb_color{10, 200, 30, 255},
		rgb_color{250, 20, 160, 200}},
	LinearCase{"OneRow", 40, 1, QE_Rect(0, 0, 39, 0), 0.0f, kWhite, kBlack}),
	[](const ::testing::TestParamInfo<LinearCase>& info) { return info.param.name; });

TEST(GradientLinearCorners, UpperRightCornerTakesColourTwo)
{
	VanuDoc doc;
	std::unique_ptr<GradientEffect> effect(LinearEffect(0.785398f, kRed, kBlue));
	EffectBuffers rasters(40, 40, Argb(255, 0, 255, 0));
	QE_Rect bounds(4, 6, 35, 33);
	effect->Render(rasters.fDst.Info(), &bounds, &rasters.fWork, &doc, 1.0f);
	EXPECT_TRUE(NearPixel(Argb(255, 0, 0, 255), rasters.fDst.At(35, 6), 8));
	EXPECT_TRUE(NearPixel(Argb(255, 255, 0, 0), rasters.fDst.At(4, 33), 8));
}

class GradientRadial : public ::testing::Test {
protected:
	// A 41 x 31 raster, bounds 30 x 20 pixels with their centre at (20, 15).
	void Render(float angle)
	{
		fEffect.fRadial = true;
		fEffect.fAngle.SetValue(0, angle);
		fEffect.fColor1.SetValue(0, kRed);
		fEffect.fColor2.SetValue(0, kBlue);
		fEffect.Render(fRasters.fDst.Info(), &fBounds, &fRasters.fWork, &fDoc, 1.0f);
	}

	VanuDoc fDoc;
	GradientEffect fEffect;
	EffectBuffers fRasters{41, 31, Argb(255, 0, 255, 0)};
	QE_Rect fBounds{5, 5, 34, 24};
};

// Colour 1 at the centre of the bounds, colour 2 at their corners, and along
// the axes (the fan's spokes) the blend runs with the distance over half the
// diagonal. Within the blend's change over one and a half pixels plus 2, as
// for the linear blend.
TEST_F(GradientRadial, RunsFromTheCentreToTheCorners)
{
	Render(0.0f);
	double radius = 0.5 * std::hypot(30.0, 20.0);
	int tolerance = int(std::ceil(1.5 * 255.0 / radius)) + 2;
	for (int step = -14; step <= 14; step++) {
		int y = 15 + step / 2;
		int x = 20 + step;
		double ty = std::fabs(y + 0.5 - 15.0) / radius;
		double tx = std::fabs(x + 0.5 - 20.0) / radius;
		EXPECT_TRUE(NearPixel(Blend(kRed, kBlue, ty), fRasters.fDst.At(20, y), tolerance))
			<< "y " << y;
		EXPECT_TRUE(NearPixel(Blend(kRed, kBlue, tx), fRasters.fDst.At(x, 15), tolerance))
			<< "x " << x;
	}
	for (int x : {5, 34}) {
		for (int y : {5, 24})
			EXPECT_TRUE(NearPixel(Argb(255, 0, 0, 255), fRasters.fDst.At(x, y), tolerance))
				<< x << ", " << y;
	}
	EXPECT_TRUE(NearPixel(Argb(255, 0, 255, 0), fRasters.fDst.At(4, 4), 0)) << "outside the bounds";
}

TEST_F(GradientRadial, IgnoresTheAngle)
{
	Render(0.0f);
	std::vector<uint32_t> level = fRasters.fDst.fWords;
	EffectBuffers fresh(41, 31, Argb(255, 0, 255, 0));
	fRasters.fDst.fWords = fresh.fDst.fWords;
	Render(1.3f);
	EXPECT_EQ(level, fRasters.fDst.fWords);
}

// The angle and colours are read at the document's current frame.
TEST(GradientFrames, ColoursComeFromTheCurrentFrame)
{
	VanuDoc doc;
	std::unique_ptr<GradientEffect> effect(LinearEffect(0.0f, kRed, kBlue));
	effect->fColor1.SetValue(20, rgb_color{0, 255, 0, 255});
	effect->fAngle.SetValue(20, 3.14159265f);	// at frame 20 colour 1 is on the right
	QE_Rect bounds(0, 0, 39, 3);
	for (int frame : {0, 10, 20}) {
		doc.SetCurFrame(frame);
		EffectBuffers rasters(40, 4, Argb(255, 0, 0, 0));
		effect->Render(rasters.fDst.Info(), &bounds, &rasters.fWork, &doc, 1.0f);
		rgb_color first = effect->fColor1.GetValue(frame).AsColorStruct();
		double angle = effect->fAngle.GetValue(frame);
		double t = LinearT(angle, bounds, 0, 1);
		EXPECT_TRUE(NearPixel(Blend(first, kBlue, t), rasters.fDst.At(0, 1), 10)) << frame;
	}
}

struct DurationCase {
	int angleKey, color1Key, color2Key;
	int duration;
};

class GradientDuration : public ::testing::TestWithParam<DurationCase> {};

TEST_P(GradientDuration, IsTheLatestKeyOfTheThreeChannels)
{
	const DurationCase& c = GetParam();
	GradientEffect effect;
	if (c.angleKey >= 0)
		effect.fAngle.SetValue(c.angleKey, 1.0f);
	if (c.color1Key >= 0)
		effect.fColor1.SetValue(c.color1Key, kRed);
	if (c.color2Key >= 0)
		effect.fColor2.SetValue(c.color2Key, kBlue);
	EXPECT_EQ(c.duration, effect.Duration());
}

// -1: no key added. Keys at frame 10 in all three channels, as an edit at
// frame 10 leaves them, give 10.
INSTANTIATE_TEST_SUITE_P(Keys, GradientDuration, ::testing::Values(
	DurationCase{-1, -1, -1, 0}, DurationCase{10, 10, 10, 10}, DurationCase{4, -1, -1, 4},
	DurationCase{-1, 25, -1, 25}, DurationCase{3, 7, 30, 30}));

TEST(GradientDegenerate, AngleThatIsNoNumberLeavesTheShape)
{
	VanuDoc doc;
	std::unique_ptr<GradientEffect> effect(
		LinearEffect(std::numeric_limits<float>::quiet_NaN(), kRed, kBlue));
	EffectBuffers rasters(12, 8, Argb(200, 1, 2, 3));
	std::vector<uint32_t> before = rasters.fDst.fWords;
	effect->Render(rasters.fDst.Info(), &rasters.fBounds, &rasters.fWork, &doc, 1.0f);
	EXPECT_EQ(before, rasters.fDst.fWords);
}

// Bounds far outside dst, or reaching over its edges, finish and change only
// the pixels the blend covers, keeping every alpha.
TEST(GradientDegenerate, BoundsBeyondDstFinish)
{
	VanuDoc doc;
	for (bool radial : {false, true}) {
		std::unique_ptr<GradientEffect> effect(LinearEffect(0.3f, kRed, kBlue));
		effect->fRadial = radial;
		for (QE_Rect bounds : {QE_Rect(-100000, -5, -90000, 3), QE_Rect(-5, -5, 20, 20),
				QE_Rect(2000000000, 2000000000, 2100000000, 2100000000),
				QE_Rect(-2000000000, 0, 2000000000, 5)}) {
			EffectBuffers rasters(12, 8, Argb(200, 1, 2, 3));
			effect->Render(rasters.fDst.Info(), &bounds, &rasters.fWork, &doc, 1.0f);
			for (uint32_t word : rasters.fDst.fWords)
				ASSERT_EQ(200, AlphaOf(word));
		}
	}
}

}	// namespace

}  // namespace gradienteffect_test
