// tests/render/spotseffect_test.cpp: the Spots effect's ramp, its grid against
// the spot test worked out pixel by pixel, the blurred edges against small
// committed pictures, and what values read from a file do.
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_imagecodec.h"
#include "core/qe_noise.h"
#include "core/qe_vector2.h"
#include "lib_vanu/vanudoc.h"
#include "render/spotseffect.h"
#include "tests/support/effect_raster.h"

namespace spotseffect_test {

namespace {

TEST(SpotsRamp, IsTheSteepenedAlphaRoundedHalfAwayFromZero)
{
	SpotsEffect effect;
	const uint8_t* ramp = SpotsEffect::Ramp();
	for (int a = 0; a < 256; a++) {
		double value = std::floor((a - 64) * 255.0 / 64.0 + 0.5);
		int expected = value < 0 ? 0 : (value > 255 ? 255 : int(value));
		EXPECT_EQ(expected, ramp[a]) << a;
	}
	EXPECT_EQ(0, ramp[64]);
	EXPECT_EQ(128, ramp[96]);	// 127.5 rounds up
	EXPECT_EQ(255, ramp[128]);
}

struct SpotsCase {
	const char* name;
	int docHeight;
	float renderScale;
	float length, width, lengthSpacing, widthSpacing;	// in pixels at this height
	float angle;
	rgb_color color;
};

void
PrintTo(const SpotsCase& c, std::ostream* out)
{
	*out << c.name;
}

SpotsEffect*
EffectOf(const SpotsCase& c)
{
	SpotsEffect* effect = new SpotsEffect;
	effect->fSpotLength = c.length / float(c.docHeight);
	effect->fSpotWidth = c.width / float(c.docHeight);
	effect->fLengthSpacing = c.lengthSpacing / float(c.docHeight);
	effect->fWidthSpacing = c.widthSpacing / float(c.docHeight);
	effect->fAngle = c.angle;
	effect->fSpotColor = c.color;
	return effect;
}

// Whether pixel (x, y) lies in a spot, by the steps of the grid: rows turned
// by the angle and bent by noise, odd rows shifted by half a spacing, each
// centre jittered.
bool
InSpot(const SpotsEffect& e, int docHeight, float renderScale, int x, int y)
{
	float ca = std::cos(e.fAngle), sa = std::sin(e.fAngle);
	float k = float(docHeight) * renderScale;
	float a = k * e.fSpotLength / 2.0f, b = k * e.fSpotWidth / 2.0f;
	float ls = k * e.fLengthSpacing, ws = k * e.fWidthSpacing;
	float m = std::fmin(a, b), f = 1.0f / std::fmax(a, b);
	float u = float(x) * ca - float(y) * sa;
	float v = float(x) * sa + float(y) * ca;
	QE_Vector2 d = NoiseVector2(QE_Vector2(u, v), m, f, 0);
	u += d.x;
	v += d.y;
	long row = std::lround(v / ws);
	float cy = float(row) * ws;
	if (row % 2 != 0)
		u += std::round(ls / 2.0f);
	float cx = float(std::lround(u / ls)) * ls;
	QE_Vector2 e2 = NoiseVector2(QE_Vector2(cx, cy), m, 1.6234f, 0);
	cx += e2.x;
	cy += e2.y;
	float p = (u - cx) / a, q = (v - cy) / b;
	return p * p + q * q < 1.0f;
}

const int kWidth = 48;
const int kHeight = 36;

uint32_t
ShapePixel(int x, int y)
{
	return (x + 2 * y) % 11 == 0 ? Argb(0, 10, 20, 30)
		: Argb(90 + (x * 7 + y * 3) % 166, 40 + x, 200 - y, 120);
}

class SpotsGrid : public ::testing::TestWithParam<SpotsCase> {};

// The blur reaches two pixels each way: a pixel whose 5 x 5 neighbourhood is
// all inside spots takes the spot colour fully, one whose neighbourhood is all
// outside stays as it was. The pixels between are the pictures' business.
TEST_P(SpotsGrid, FillsTheSpotsAndLeavesTheGapsAndKeepsAlpha)
{
	const SpotsCase& c = GetParam();
	VanuDoc doc;
	doc.SetShape(c.docHeight * 4 / 3, c.docHeight);
	std::unique_ptr<SpotsEffect> effect(EffectOf(c));
	EffectBuffers rasters(kWidth, kHeight);
	for (int y = 0; y < kHeight; y++) {
		for (int x = 0; x < kWidth; x++)
			rasters.fDst.At(x, y) = ShapePixel(x, y);
	}
	QE_Rect bounds(10, 10, 12, 12);	// not used: the grid starts at dst's corner
	effect->Render(rasters.fDst.Info(), &bounds, &rasters.fWork, &doc, c.renderScale);

	std::vector<bool> inside(size_t(kWidth) * kHeight);
	for (int y = 0; y < kHeight; y++) {
		for (int x = 0; x < kWidth; x++)
			inside[size_t(y) * kWidth + x] = InSpot(*effect, c.docHeight, c.renderScale, x, y);
	}
	auto at = [&](int x, int y) {
		x = x < 0 ? 0 : (x >= kWidth ? kWidth - 1 : x);
		y = y < 0 ? 0 : (y >= kHeight ? kHeight - 1 : y);
		return inside[size_t(y) * kWidth + x];
	};
	uint32_t spot = Argb(c.color.a, c.color.r, c.color.g, c.color.b);
	int full = 0, empty = 0;
	for (int y = 0; y < kHeight; y++) {
		for (int x = 0; x < kWidth; x++) {
			int count = 0;
			for (int dy = -2; dy <= 2; dy++) {
				for (int dx = -2; dx <= 2; dx++)
					count += at(x + dx, y + dy);
			}
			uint32_t before = ShapePixel(x, y), after = rasters.fDst.At(x, y);
			ASSERT_EQ(AlphaOf(before), AlphaOf(after)) << x << ", " << y;
			if (count == 25) {
				full++;
				ASSERT_TRUE(NearPixel(OverKeepingAlpha(spot, before), after, 1))
					<< "inside at (" << x << ", " << y << ")";
			} else if (count == 0) {
				empty++;
				ASSERT_EQ(before, after) << "outside at (" << x << ", " << y << ")";
			}
		}
	}
	EXPECT_GT(full, 0);
	EXPECT_GT(empty, 0);
}

const float kQuarter = 0.785398f;

// The defaults on a 240-pixel-high document: spots 16 x 4 pixels, 32 apart
// along rows 8 apart, at 45 degrees.
INSTANTIATE_TEST_SUITE_P(Cases, SpotsGrid, ::testing::Values(
	SpotsCase{"Defaults", 240, 1.0f, 16, 4, 32, 8, kQuarter, {255, 0, 0, 255}},
	SpotsCase{"LevelRows", 240, 1.0f, 12, 6, 20, 10, 0.0f, {0, 90, 255, 255}},
	SpotsCase{"DoubledScale", 480, 2.0f, 8, 6, 16, 12, 1.2f, {30, 200, 60, 255}},
	SpotsCase{"HalfAlpha", 240, 1.0f, 14, 8, 24, 12, -0.5f, {250, 250, 0, 128}}),
	[](const ::testing::TestParamInfo<SpotsCase>& info) { return info.param.name; });

class SpotsTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		for (int y = 0; y < kHeight; y++) {
			for (int x = 0; x < kWidth; x++)
				fRasters.fDst.At(x, y) = ShapePixel(x, y);
		}
		fBefore = fRasters.fDst.fWords;
	}

	void Render(float scale = 1.0f)
	{
		fEffect.Render(fRasters.fDst.Info(), &fRasters.fBounds, &fRasters.fWork, &fDoc, scale);
	}

	VanuDoc fDoc;
	SpotsEffect fEffect;
	EffectBuffers fRasters{kWidth, kHeight};
	std::vector<uint32_t> fBefore;
};

TEST_F(SpotsTest, SpotColourWithoutAlphaLeavesTheShape)
{
	fEffect.fSpotColor = rgb_color{255, 0, 0, 0};
	Render();
	EXPECT_EQ(fBefore, fRasters.fDst.fWords);
}

// The spots' blurred edges, through the ramp, on an opaque white shape: the
// defaults (45 degrees, rows staggered by 16 pixels) and level rows in a half
// transparent colour. Within 2 per channel: the noise that places the spots is
// float arithmetic that other compilers may round differently.
TEST_F(SpotsTest, EdgesMatchTheCommittedPictures)
{
	InitImageCodecs();
	struct Picture {
		const char* name;
		float angle;
		rgb_color color;
	};
	for (const Picture& p : {Picture{"spots_default", kQuarter, {255, 0, 0, 255}},
			Picture{"spots_level_half", 0.0f, {0, 60, 200, 128}}}) {
		EffectBuffers white(64, 48, Argb(255, 255, 255, 255));
		fEffect.fAngle = p.angle;
		fEffect.fSpotColor = p.color;
		fEffect.Render(white.fDst.Info(), &white.fBounds, &white.fWork, &fDoc, 1.0f);
		ExpectMatchesGolden(p.name, white.fDst, 2);
	}
}

struct DegenerateCase {
	const char* name;
	float length, width, lengthSpacing, widthSpacing;	// fractions of the height
	float angle;
	float renderScale;
	bool unchanged;		// else only the alphas are checked
};

void
PrintTo(const DegenerateCase& c, std::ostream* out)
{
	*out << c.name;
}

class SpotsDegenerate : public ::testing::TestWithParam<DegenerateCase> {};

// Values the dialog never gives, as a file may hold them: a size or spacing of
// 0 or not finite leaves the shape as it was; other extremes finish and keep
// every alpha.
TEST_P(SpotsDegenerate, FinishesAndKeepsAlpha)
{
	const DegenerateCase& c = GetParam();
	VanuDoc doc;
	SpotsEffect effect;
	effect.fSpotLength = c.length;
	effect.fSpotWidth = c.width;
	effect.fLengthSpacing = c.lengthSpacing;
	effect.fWidthSpacing = c.widthSpacing;
	effect.fAngle = c.angle;
	EffectBuffers rasters(12, 9);
	for (int y = 0; y < 9; y++) {
		for (int x = 0; x < 12; x++)
			rasters.fDst.At(x, y) = ShapePixel(x, y);
	}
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
const float kL = 1.0f / 15.0f, kW = 1.0f / 60.0f, kLs = 2.0f / 15.0f, kWs = 1.0f / 30.0f;

INSTANTIATE_TEST_SUITE_P(Values, SpotsDegenerate, ::testing::Values(
	DegenerateCase{"ZeroLength", 0.0f, kW, kLs, kWs, kQuarter, 1.0f, true},
	DegenerateCase{"ZeroWidth", kL, 0.0f, kLs, kWs, kQuarter, 1.0f, true},
	DegenerateCase{"ZeroLengthSpacing", kL, kW, 0.0f, kWs, kQuarter, 1.0f, true},
	DegenerateCase{"ZeroWidthSpacing", kL, kW, kLs, 0.0f, kQuarter, 1.0f, true},
	DegenerateCase{"AllZero", 0.0f, 0.0f, 0.0f, 0.0f, kQuarter, 1.0f, true},
	DegenerateCase{"NaNLength", kNaN, kW, kLs, kWs, kQuarter, 1.0f, true},
	DegenerateCase{"InfiniteWidth", kL, kInfinity, kLs, kWs, kQuarter, 1.0f, true},
	DegenerateCase{"InfiniteSpacing", kL, kW, -kInfinity, kWs, kQuarter, 1.0f, true},
	DegenerateCase{"NaNWidthSpacing", kL, kW, kLs, kNaN, kQuarter, 1.0f, true},
	DegenerateCase{"SubnormalSpacing", kL, kW, 1e-45f, 1e-45f, kQuarter, 1.0f, false},
	DegenerateCase{"ZeroRenderScale", kL, kW, kLs, kWs, kQuarter, 0.0f, true},
	DegenerateCase{"NaNAngle", kL, kW, kLs, kWs, kNaN, 1.0f, true},
	DegenerateCase{"TinySizes", 1e-30f, 1e-30f, 1e-30f, 1e-30f, kQuarter, 1.0f, false},
	DegenerateCase{"HugeSizes", 1e30f, 1e30f, 1e30f, 1e30f, kQuarter, 1.0f, false},
	DegenerateCase{"TinySpacingHugeSpots", 1e30f, 1e30f, 1e-30f, 1e-30f, 1.0f, 1.0f, false},
	DegenerateCase{"NegativeSizes", -kL, -kW, -kLs, -kWs, kQuarter, 1.0f, false},
	DegenerateCase{"HugeAngle", kL, kW, kLs, kWs, 1e30f, 1.0f, false}),
	[](const ::testing::TestParamInfo<DegenerateCase>& info) { return info.param.name; });

}	// namespace

}  // namespace spotseffect_test
