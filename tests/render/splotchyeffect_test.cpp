// tests/render/splotchyeffect_test.cpp: the Splotchy effect's noise on small
// rasters, against the noise worked out pixel by pixel; that it repeats in
// every frame, travels with the bounds and never touches alpha; and what
// values read from a file do.
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>

#include <gtest/gtest.h>

#include "core/qe_color.h"
#include "core/qe_imagecodec.h"
#include "core/qe_noise.h"
#include "core/qe_vector3.h"
#include "lib_vanu/vanudoc.h"
#include "render/splotchyeffect.h"
#include "tests/support/effect_raster.h"

namespace splotchyeffect_test {

namespace {

const int kWidth = 20;
const int kHeight = 14;

// A shape of varied colours and coverages, some pixels transparent.
uint32_t
ShapePixel(int x, int y)
{
	int alpha = (x * 37 + y * 11) % 5 == 0 ? 0 : 55 + (x * 13 + y * 29) % 201;
	return Argb(alpha, (x * 23 + 40) % 256, (y * 31 + 90) % 256, (x * 7 + y * 5 + 150) % 256);
}

void
PaintShape(Bitmap32& dst)
{
	for (int y = 0; y < dst.fInfo.fHeight; y++) {
		for (int x = 0; x < dst.fInfo.fWidth; x++)
			dst.At(x, y) = ShapePixel(x, y);
	}
}

int
Moved(int channel, float change)
{
	float value = float(channel) + change;
	return value <= 0.0f ? 0 : (value >= 255.0f ? 255 : int(std::trunc(value)));
}

// The pixel at column x, row y of the bounds, mottled as the effect's steps
// say: displaced by turbulence of amplitude 2S, then noise of the magnitude,
// both at frequency 1 / S.
uint32_t
ExpectedPixel(uint32_t word, int x, int y, float wavelength, int magnitude, bool monochrome)
{
	float frequency = 1.0f / wavelength;
	QE_Vector3 p(float(x), float(y), 0.0f);
	p = p + TurbulenceVector3(p, 2.0f * wavelength, frequency);
	QE_Vector3 n = NoiseVector3(p, float(magnitude), frequency);
	uint8_t r = uint8_t(RedOf(word)), g = uint8_t(GreenOf(word)), b = uint8_t(BlueOf(word));
	if (monochrome) {
		uint8_t h, s, l;
		RGBToHSL(r, g, b, h, s, l);
		HSLToRGB(h, s, uint8_t(Moved(l, n.x)), r, g, b);
	} else {
		r = uint8_t(Moved(r, n.x));
		g = uint8_t(Moved(g, n.y));
		b = uint8_t(Moved(b, n.z));
	}
	return Argb(AlphaOf(word), r, g, b);
}

struct SplotchyCase {
	const char* name;
	int magnitude;
	float scale;		// fraction of the document height
	int docHeight;
	float renderScale;
	bool monochrome;
	QE_Rect bounds;
};

void
PrintTo(const SplotchyCase& c, std::ostream* out)
{
	*out << c.name;
}

class SplotchyNoise : public ::testing::TestWithParam<SplotchyCase> {};

TEST_P(SplotchyNoise, MovesTheColoursInsideBoundsByTheNoiseAndKeepsAlpha)
{
	const SplotchyCase& c = GetParam();
	VanuDoc doc;
	doc.SetShape(c.docHeight * 4 / 3, c.docHeight);
	SplotchyEffect effect;
	effect.fMagnitude = c.magnitude;
	effect.fScale = c.scale;
	effect.fMonochrome = c.monochrome;
	EffectBuffers rasters(kWidth, kHeight);
	PaintShape(rasters.fDst);
	QE_Rect bounds = c.bounds;
	effect.Render(rasters.fDst.Info(), &bounds, &rasters.fWork, &doc, c.renderScale);

	float wavelength = float(c.docHeight) * c.scale * c.renderScale;
	int moved = 0;
	for (int y = 0; y < kHeight; y++) {
		for (int x = 0; x < kWidth; x++) {
			uint32_t before = ShapePixel(x, y);
			bool inside = x >= c.bounds.left && x <= c.bounds.right && y >= c.bounds.top
				&& y <= c.bounds.bottom;
			uint32_t expected = inside ? ExpectedPixel(before, x - c.bounds.left,
				y - c.bounds.top, wavelength, c.magnitude, c.monochrome) : before;
			ASSERT_EQ(expected, rasters.fDst.At(x, y)) << "at (" << x << ", " << y << ")";
			moved += expected != before;
		}
	}
	EXPECT_GT(moved, 0) << "the noise should show";
}

INSTANTIATE_TEST_SUITE_P(Cases, SplotchyNoise, ::testing::Values(
	SplotchyCase{"Defaults", 24, 2.0f / 15.0f, 240, 1.0f, true, QE_Rect(0, 0, 19, 13)},
	SplotchyCase{"Channels", 24, 2.0f / 15.0f, 240, 1.0f, false, QE_Rect(0, 0, 19, 13)},
	SplotchyCase{"InnerBounds", 60, 0.05f, 240, 1.0f, true, QE_Rect(3, 2, 15, 11)},
	SplotchyCase{"FineAtHalfScale", 128, 0.02f, 480, 0.5f, false, QE_Rect(5, 1, 18, 12)},
	SplotchyCase{"SinglePixel", 128, 0.01f, 240, 1.0f, false, QE_Rect(7, 7, 7, 7)}),
	[](const ::testing::TestParamInfo<SplotchyCase>& info) { return info.param.name; });

class SplotchyTest : public ::testing::Test {
protected:
	void SetUp() override { PaintShape(fRasters.fDst); }

	void Render(VanuDoc& doc, QE_Rect bounds)
	{
		fEffect.Render(fRasters.fDst.Info(), &bounds, &fRasters.fWork, &doc, 1.0f);
	}

	SplotchyEffect fEffect;
	EffectBuffers fRasters{kWidth, kHeight};
};

TEST_F(SplotchyTest, EveryFrameGivesTheSamePixels)
{
	VanuDoc doc;
	Render(doc, QE_Rect(2, 1, 17, 12));
	std::vector<uint32_t> first = fRasters.fDst.fWords;
	for (int frame : {1, 37, 500}) {
		PaintShape(fRasters.fDst);
		doc.SetCurFrame(frame);
		Render(doc, QE_Rect(2, 1, 17, 12));
		EXPECT_EQ(first, fRasters.fDst.fWords) << "frame " << frame;
	}
}

// The same shape moved by (5, 3) with its bounds gets the same pattern.
TEST_F(SplotchyTest, PatternTravelsWithTheBounds)
{
	VanuDoc doc;
	Render(doc, QE_Rect(0, 0, 12, 9));
	EffectBuffers moved(kWidth, kHeight);
	for (int y = 0; y < kHeight; y++) {
		for (int x = 0; x < kWidth; x++)
			moved.fDst.At(x, y) = x >= 5 && y >= 3 ? ShapePixel(x - 5, y - 3) : 0;
	}
	QE_Rect bounds(5, 3, 17, 12);
	fEffect.Render(moved.fDst.Info(), &bounds, &moved.fWork, &doc, 1.0f);
	for (int y = 0; y <= 9; y++) {
		for (int x = 0; x <= 12; x++)
			ASSERT_EQ(fRasters.fDst.At(x, y), moved.fDst.At(x + 5, y + 3)) << x << ", " << y;
	}
}

// The lattice comes from a fixed seed, so the pattern is the same in every
// run: a committed picture of the default effect over a flat colour, within 1
// per channel for the rounding of other compilers.
TEST_F(SplotchyTest, EveryRunGivesTheCommittedPicture)
{
	InitImageCodecs();
	EffectBuffers flat(32, 24, Argb(255, 200, 120, 60));
	VanuDoc doc;
	doc.SetShape(64, 48);
	QE_Rect bounds(0, 0, 31, 23);
	fEffect.Render(flat.fDst.Info(), &bounds, &flat.fWork, &doc, 1.0f);
	ExpectMatchesGolden("splotchy_default", flat.fDst, 1);
}

struct DegenerateCase {
	const char* name;
	int magnitude;
	float scale;
	float renderScale;
	bool unchanged;		// else only the alphas are checked
};

void
PrintTo(const DegenerateCase& c, std::ostream* out)
{
	*out << c.name;
}

class SplotchyDegenerate : public ::testing::TestWithParam<DegenerateCase> {};

// Values the dialog never gives, as a file may hold them: a wavelength of 0
// or less or not finite leaves the shape as it was; any magnitude finishes
// and keeps every alpha.
TEST_P(SplotchyDegenerate, FinishesAndKeepsAlpha)
{
	const DegenerateCase& c = GetParam();
	VanuDoc doc;
	SplotchyEffect effect;
	effect.fMagnitude = c.magnitude;
	effect.fScale = c.scale;
	EffectBuffers rasters(6, 5);
	PaintShape(rasters.fDst);
	std::vector<uint32_t> before = rasters.fDst.fWords;
	effect.Render(rasters.fDst.Info(), &rasters.fBounds, &rasters.fWork, &doc, c.renderScale);
	if (c.unchanged) {
		EXPECT_EQ(before, rasters.fDst.fWords);
	}
	for (size_t i = 0; i < before.size(); i++)
		ASSERT_EQ(AlphaOf(before[i]), AlphaOf(rasters.fDst.fWords[i])) << i;
}

const float kInfinity = std::numeric_limits<float>::infinity();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(Values, SplotchyDegenerate, ::testing::Values(
	DegenerateCase{"ZeroScale", 24, 0.0f, 1.0f, true},
	DegenerateCase{"NegativeScale", 24, -0.1f, 1.0f, true},
	DegenerateCase{"InfiniteScale", 24, kInfinity, 1.0f, true},
	DegenerateCase{"NaNScale", 24, kNaN, 1.0f, true},
	DegenerateCase{"ZeroRenderScale", 24, 0.1f, 0.0f, true},
	DegenerateCase{"SubnormalWavelength", 24, 1e-44f, 1.0f, true},
	DegenerateCase{"TinyScale", 24, 1e-30f, 1.0f, false},
	DegenerateCase{"HugeScale", 24, 1e30f, 1.0f, false},
	DegenerateCase{"LargestMagnitude", std::numeric_limits<int>::max(), 0.1f, 1.0f, false},
	DegenerateCase{"SmallestMagnitude", std::numeric_limits<int>::min(), 0.1f, 1.0f, false}),
	[](const ::testing::TestParamInfo<DegenerateCase>& info) { return info.param.name; });

// Bounds reaching outside dst are clipped; the pattern still starts at their
// corner, so the pixels inside are those of the whole bounds.
TEST_F(SplotchyTest, BoundsOutsideDstAreClipped)
{
	VanuDoc doc;
	Render(doc, QE_Rect(-4, -3, 30, 20));
	float wavelength = 240.0f * fEffect.fScale;
	for (int y = 0; y < kHeight; y++) {
		for (int x = 0; x < kWidth; x++) {
			uint32_t expected = ExpectedPixel(ShapePixel(x, y), x + 4, y + 3, wavelength,
				fEffect.fMagnitude, true);
			ASSERT_EQ(expected, fRasters.fDst.At(x, y)) << x << ", " << y;
		}
	}
	std::vector<uint32_t> before = fRasters.fDst.fWords;
	Render(doc, QE_Rect(-50, -50, -1, -1));
	EXPECT_EQ(before, fRasters.fDst.fWords) << "bounds outside dst change nothing";
}

}	// namespace

}  // namespace splotchyeffect_test
