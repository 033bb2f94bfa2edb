/*
 * Checks the product and quotient tables and the functions that blend one colour into one pixel at
 * depths 8, 15, 16 and 32. The table tests fix the rounding, and the pixel tests depend on it:
 * each channel is the sum of two truncated products, one for the colour at its alpha and one for
 * the old pixel at 255 minus that alpha. Changing the rounding of a table therefore changes the
 * expected pixels too.
 */
#include "core/qe_blendtables.h"

#include <cstring>

#include <gtest/gtest.h>

#include "core/qe_color.h"
#include "core/qe_palette.h"

namespace qe_blendtables_test {

TEST(BlendTables, BuiltAtStartUpAndIdempotent)
{
	EXPECT_TRUE(BlendTablesBuilt());
	// One byte for each of the 256 x 256 pairs, kept to show that building again changes nothing.
	uint8_t before[65536];
	std::memcpy(before, gProductTable, sizeof(before));
	BuildBlendTables();
	EXPECT_EQ(0, std::memcmp(before, gProductTable, sizeof(before)));
}

TEST(BlendTables, ProductIsFloorOfProductOver255)
{
	for (int a = 0; a < 256; a++) {
		for (int b = 0; b < 256; b++)
			ASSERT_EQ((a * b) / 255, BlendProduct(a, b)) << a << " x " << b;
	}
}

struct QuotientCase { int a; int b; int expected; };

class BlendQuotientEntries : public ::testing::TestWithParam<QuotientCase> {};

TEST_P(BlendQuotientEntries, FollowsTheDoubleRule)
{
	const QuotientCase& c = GetParam();
	EXPECT_EQ(c.expected, BlendQuotient(c.a, c.b));
}

// The rule is 255 / a x b, truncated and capped at 255: for 128 and 64 it gives 127.5 and so 127,
// while 1 and 200 would go far beyond the cap.
INSTANTIATE_TEST_SUITE_P(Entries, BlendQuotientEntries, ::testing::Values(
	QuotientCase{25, 25, 254},		// 255 / 25 rounded in double, times 25, truncated
	QuotientCase{128, 64, 127},
	QuotientCase{128, 128, 255},
	QuotientCase{0, 77, 77},		// a = 0 passes b through
	QuotientCase{1, 200, 255},		// capped
	QuotientCase{255, 200, 200},
	QuotientCase{2, 1, 127},
	QuotientCase{100, 50, 127}));

struct Blend32Case { uint32_t pixel; rgb_color color; uint32_t expected; };

class BlendPixel32Cases : public ::testing::TestWithParam<Blend32Case> {};

TEST_P(BlendPixel32Cases, MixesAndGrowsAlpha)
{
	const Blend32Case& c = GetParam();
	uint32_t pixel = c.pixel;
	BlendPixel32(reinterpret_cast<uint8_t*>(&pixel), c.color);
	EXPECT_EQ(c.expected, pixel);
}

// The alphas are added and capped: 0x80 + 128 is 256 and becomes 0xFF, while 0x10 + 128 gives
// 0x90.
INSTANTIATE_TEST_SUITE_P(Colors, BlendPixel32Cases, ::testing::Values(
	Blend32Case{0x80102030, rgb_color{200, 100, 50, 0}, 0x80102030},
	Blend32Case{0x80102030, rgb_color{200, 100, 50, 255}, 0xFFC86432},
	// R = P[128][200] + P[127][16] = 100 + 7, G = 50 + 15, B = 25 + 23
	Blend32Case{0x80102030, rgb_color{200, 100, 50, 128}, 0xFF6B4130},
	Blend32Case{0x10102030, rgb_color{200, 100, 50, 128}, 0x906B4130}));

TEST(BlendPixel16, OpaqueColourClearsBit15And565Widens)
{
	uint16_t pixel = 0xFFFF;
	BlendPixel555(reinterpret_cast<uint8_t*>(&pixel), rgb_color{255, 0, 0, 255});
	// The pixel began with its top bit set; the blended word is built from three 5-bit channels,
	// so that bit ends up 0.
	EXPECT_EQ(0x7C00, pixel);

	pixel = 0x7FFF;
	BlendPixel555(reinterpret_cast<uint8_t*>(&pixel), rgb_color{0, 0, 0, 0});
	EXPECT_EQ(0x7FFF, pixel);	// 31 widens to 248, P[255][248] >> 3 gives 31 back

	// Half white over black: each channel P[128][255] = 128, narrowed.
	pixel = 0x0000;
	// 128 >> 3 is 16 for red and blue, and 128 >> 2 is 32 for the wider green.
	BlendPixel565(reinterpret_cast<uint8_t*>(&pixel), rgb_color{255, 255, 255, 128});
	EXPECT_EQ(16 << 11 | 32 << 5 | 16, pixel);
	pixel = 0x0000;
	BlendPixel555(reinterpret_cast<uint8_t*>(&pixel), rgb_color{255, 255, 255, 128});
	EXPECT_EQ(16 << 10 | 16 << 5 | 16, pixel);

	pixel = 0xFFFF;
	BlendPixel565(reinterpret_cast<uint8_t*>(&pixel), rgb_color{0, 0, 0, 0});
	EXPECT_EQ(0xFFFF, pixel);
}

TEST(BlendPixel8, LooksUpTheMixInThePalette)
{
	uint8_t pixel = 0;
	BlendPixel8(&pixel, rgb_color{255, 0, 0, 255}, nullptr);
	EXPECT_EQ(42, pixel);
	pixel = 0;
	BlendPixel8(&pixel, rgb_color{255, 255, 255, 128}, nullptr);	// grey 128 over black
	EXPECT_EQ(16, pixel);
	pixel = 255;
	// A colour of alpha 0 still goes through the lookup, so the stored index can change while the
	// colour stays the same.
	BlendPixel8(&pixel, rgb_color{0, 0, 0, 0}, &DefaultPalette());
	EXPECT_EQ(63, pixel);	// white again, now at its lowest index
}

}  // namespace qe_blendtables_test
