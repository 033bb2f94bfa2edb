/*
 * Checks the 256-colour default palette, its nearest-colour lookup and the life cycle of palette
 * objects. The lookup depends on an inverse table that is optional: without it every colour tried
 * here answers index 0. DefaultPalette hands out one shared instance, which the tests read
 * directly, reach through ColorToIndex8, request from several threads and copy shallowly.
 */
#include "core/qe_palette.h"

#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_color.h"
#include "core/qe_status.h"

namespace qe_palette_test {

struct NearestCase { uint8_t r, g, b; int index; };

class DefaultPaletteNearest : public ::testing::TestWithParam<NearestCase> {};

TEST_P(DefaultPaletteNearest, FindsIndex)
{
	const NearestCase& c = GetParam();
	EXPECT_EQ(c.index, DefaultPalette().NearestIndex(c.r, c.g, c.b));
	EXPECT_EQ(c.index, ColorToIndex8(MakeColor(c.r, c.g, c.b, 0)));	// alpha ignored
	EXPECT_EQ(c.index, ColorToIndex8(MakeColor(c.r, c.g, c.b, 255)));
}

INSTANTIATE_TEST_SUITE_P(Colors, DefaultPaletteNearest, ::testing::Values(
	NearestCase{255, 255, 255, 63},	// 63 and 255 are both white: the lower index wins
	NearestCase{0, 0, 0, 0},
	NearestCase{255, 0, 0, 42},
	NearestCase{0, 255, 0, 52},
	NearestCase{0, 0, 255, 32},
	NearestCase{128, 128, 128, 16},
	NearestCase{255, 255, 0, 250},
	NearestCase{230, 134, 0, 152},	// the three extra colours
	NearestCase{255, 175, 19, 189},
	NearestCase{255, 227, 70, 229},
	NearestCase{0, 152, 51, 62}));

TEST(DefaultPalette, HoldsTheFixedTable)
{
	const QE_Palette& palette = DefaultPalette();
	ASSERT_TRUE(palette.IsValid());
	ASSERT_EQ(256, palette.fCount);
	ASSERT_NE(nullptr, palette.fInverse);
	// Colours are packed with alpha in the top byte, then red, green and blue: index 152 is
	// 0xFFE68600, the 230, 134, 0 of the lookup cases.
	struct Entry { int index; uint32_t color; };
	for (Entry e : {Entry{0, 0xFF000000}, Entry{31, 0xFFF8F8F8}, Entry{33, 0xFF0000E5},
			Entry{43, 0xFFE40000}, Entry{61, 0xFF001E00}, Entry{64, 0xFFCBFFFF},
			Entry{152, 0xFFE68600}, Entry{189, 0xFFFFAF13}, Entry{229, 0xFFFFE346},
			Entry{247, 0xFF330000}, Entry{255, 0xFFFFFFFF}})
		EXPECT_EQ(e.color, palette.fColors[e.index]) << "index " << e.index;
	for (int i = 0; i < 256; i++)
		EXPECT_EQ(0xFF000000u, palette.fColors[i] & 0xFF000000u) << "index " << i;
}

TEST(DefaultPalette, BuiltOnceAcrossThreads)
{
	std::vector<const QE_Palette*> seen(8, nullptr);
	std::vector<std::thread> threads;
	// Each thread writes only its own slot and the vector is never resized, so the writes do not
	// collide. Joining all threads before the slots are read makes the results visible here.
	for (size_t i = 0; i < seen.size(); i++)
		threads.emplace_back([&seen, i] { seen[i] = &DefaultPalette(); });
	for (std::thread& thread : threads)
		thread.join();
	for (const QE_Palette* palette : seen)
		EXPECT_EQ(&DefaultPalette(), palette);
	EXPECT_EQ(42, DefaultPalette().NearestIndex(255, 0, 0));
}

TEST(Palette, WithoutInverseTableAnswersBlack)
{
	QE_Palette palette;
	EXPECT_FALSE(palette.IsValid());
	EXPECT_EQ(0, palette.NearestIndex(255, 255, 255));
	// Passing false fills the colours but leaves out the inverse table, so red still answers 0
	// until the table is built below.
	ASSERT_EQ(QE_OK, palette.InitDefault(false));
	EXPECT_EQ(256, palette.fCount);
	EXPECT_EQ(nullptr, palette.fInverse);
	EXPECT_EQ(0, palette.NearestIndex(255, 0, 0));
	palette.CreateWindowsPalette(true);
	EXPECT_EQ(42, palette.NearestIndex(255, 0, 0));
	palette.Free();
	EXPECT_EQ(0, palette.fCount);
	EXPECT_EQ(nullptr, palette.fColors);
	EXPECT_EQ(nullptr, palette.fInverse);
}

TEST(Palette, CopyToIsShallowAndCopiesEvenWhenInvalid)
{
	QE_Palette copy;
	// The copy shares the source's table pointers, so its tables are usable only while the
	// source's remain.
	EXPECT_EQ(QE_OK, DefaultPalette().CopyTo(&copy));
	EXPECT_EQ(256, copy.fCount);
	EXPECT_EQ(DefaultPalette().fColors, copy.fColors);
	EXPECT_EQ(DefaultPalette().fInverse, copy.fInverse);

	QE_Palette empty;
	// The failed copy still overwrites the target, clearing what the first copy put there. Callers
	// cannot count on their old contents after an error.
	EXPECT_EQ(QE_READ_FAILED, empty.CopyTo(&copy));
	EXPECT_EQ(0, copy.fCount);
	EXPECT_EQ(nullptr, copy.fColors);
	EXPECT_EQ(nullptr, copy.fInverse);
}

}  // namespace qe_palette_test
