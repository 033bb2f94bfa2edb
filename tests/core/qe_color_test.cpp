// tests/core/qe_color_test.cpp
#include "core/qe_color.h"

#include <cstring>

#include <gtest/gtest.h>

namespace qe_color_test {

static void
ExpectColor(int r, int g, int b, int a, rgb_color c)
{
	EXPECT_EQ(r, c.r);
	EXPECT_EQ(g, c.g);
	EXPECT_EQ(b, c.b);
	EXPECT_EQ(a, c.a);
}

// 256 is 0x100 and leaves 0, -1 leaves 255, and 300 - 256 leaves 44: out-of-range arguments wrap
// and are not clamped.
TEST(RGBColor, MakeColorKeepsTheLowBytes)
{
	ExpectColor(0, 255, 44, 255, MakeColor(256, -1, 300, 255));
	ExpectColor(1, 2, 3, 4, MakeColor(1, 2, 3, 4));
}

TEST(RGBColor, RedIsTheLowestByteOfTheWord)
{
	static_assert(sizeof(rgb_color) == 4, "four bytes, no padding");
	rgb_color c = MakeColor(1, 2, 3, 4);
	uint8_t bytes[4];
	std::memcpy(bytes, &c, 4);
	EXPECT_EQ(1, bytes[0]);
	EXPECT_EQ(2, bytes[1]);
	EXPECT_EQ(3, bytes[2]);
	EXPECT_EQ(4, bytes[3]);
}

// The 16-bit forms drop the alpha and the low bits of each channel without rounding. (0x80, 0x40,
// 0x20) gives 16, 16, 4 in 565, so 16 << 11 | 16 << 5 | 4 = 0x8204; in 555 green keeps one bit
// less, so 16 << 10 | 8 << 5 | 4 = 0x4104.
TEST(RGBColor, Packings)
{
	struct { rgb_color c; uint32_t argb; uint16_t p565; uint16_t p555; } cases[] = {
		{{1, 2, 3, 4}, 0x04010203u, 0x0000, 0x0000},
		{{255, 255, 255, 255}, 0xFFFFFFFFu, 0xFFFF, 0x7FFF},
		{{255, 255, 255, 0}, 0x00FFFFFFu, 0xFFFF, 0x7FFF},
		{{0x80, 0x40, 0x20, 0x10}, 0x10804020u, 0x8204, 0x4104},
		{{0x07, 0x03, 0x07, 0xFF}, 0xFF070307u, 0x0000, 0x0000},
		{{0, 0xFF, 0, 0}, 0x0000FF00u, 0x07E0, 0x03E0},
	};
	for (const auto& c : cases) {
		EXPECT_EQ(c.argb, ColorTo32(c.c));
		EXPECT_EQ(c.p565, ColorTo565(c.c));
		EXPECT_EQ(c.p555, ColorTo555(c.c));
	}
}

// RGB and HSL on a scale of 0 to 255 each, hue included: a third of a turn is 85. Either half
// serves as the input, depending on the test.
struct HSLCase { int r, g, b; int h, s, l; };

class RGBToHSLCases : public ::testing::TestWithParam<HSLCase> {};

TEST_P(RGBToHSLCases, Converts)
{
	const HSLCase& c = GetParam();
	// 99 is the expected result of no case, so an output left unwritten fails.
	uint8_t h = 99, s = 99, l = 99;
	RGBToHSL(uint8_t(c.r), uint8_t(c.g), uint8_t(c.b), h, s, l);
	EXPECT_EQ(c.h, h);
	EXPECT_EQ(c.s, s);
	EXPECT_EQ(c.l, l);
}

INSTANTIATE_TEST_SUITE_P(Colors, RGBToHSLCases, ::testing::Values(
	HSLCase{255, 0, 0, 0, 255, 128},		// a full turn of hue is 0 again
	HSLCase{0, 255, 0, 85, 255, 128},
	HSLCase{0, 0, 255, 170, 255, 128},
	HSLCase{128, 128, 128, 0, 0, 128},
	HSLCase{77, 77, 77, 0, 0, 77},
	HSLCase{0, 0, 0, 0, 0, 0},
	HSLCase{255, 255, 255, 0, 0, 255},
	HSLCase{255, 128, 0, 21, 255, 128},
	HSLCase{255, 255, 0, 43, 255, 128},		// red wins the tie with green
	HSLCase{0, 255, 255, 128, 255, 128},	// green wins the tie with blue
	HSLCase{255, 0, 255, 213, 255, 128},	// red wins the tie with blue
	HSLCase{128, 0, 0, 0, 255, 64},			// lightness below one half
	HSLCase{192, 64, 64, 0, 129, 128}));

// Not the exact inverse of the cases above: pure red becomes lightness 128, a little over one
// half, and comes back as (255, 1, 1).
class HSLToRGBCases : public ::testing::TestWithParam<HSLCase> {};

TEST_P(HSLToRGBCases, Converts)
{
	const HSLCase& c = GetParam();
	uint8_t r = 99, g = 99, b = 99;
	HSLToRGB(uint8_t(c.h), uint8_t(c.s), uint8_t(c.l), r, g, b);
	EXPECT_EQ(c.r, r);
	EXPECT_EQ(c.g, g);
	EXPECT_EQ(c.b, b);
}

// One case per sextant, the fixed lightnesses and the hue 255.
INSTANTIATE_TEST_SUITE_P(Colors, HSLToRGBCases, ::testing::Values(
	HSLCase{255, 1, 1, 0, 255, 128},
	HSLCase{150, 255, 1, 60, 255, 128},
	HSLCase{1, 255, 1, 85, 255, 128},
	HSLCase{1, 180, 255, 140, 255, 128},
	HSLCase{1, 1, 255, 170, 255, 128},
	HSLCase{255, 1, 252, 213, 255, 128},
	HSLCase{255, 127, 1, 21, 255, 128},
	HSLCase{255, 1, 1, 255, 255, 128},
	HSLCase{255, 255, 255, 123, 45, 255},
	HSLCase{0, 0, 0, 10, 200, 0},
	HSLCase{100, 100, 100, 50, 0, 100},
	HSLCase{128, 0, 0, 0, 255, 64}));

// The colour overloads carry hue, saturation and lightness in r, g and b.
TEST(RGBColor, HSLOverloadsKeepTheAlpha)
{
	ExpectColor(0, 255, 128, 77, RGBToHSL(MakeColor(255, 0, 0, 77)));
	ExpectColor(255, 1, 1, 9, HSLToRGB(MakeColor(0, 255, 128, 9)));
}

}  // namespace qe_color_test
