// tests/gui/qe_region_test.cpp
#include "gui/qe_region.h"

#include <gtest/gtest.h>

#include <random>

namespace qe_region_test {

namespace {

// Pixels of the grid the region covers, counted one by one; with pieces
// that overlapped, Area would answer more than this.
long
CoveredPixels(const QE_Region& region, int from, int to)
{
	// Both ends are inclusive and serve x and y alike, so the square has to enclose the whole
	// region: pixels beyond it go uncounted and the total falls short of Area.
	long covered = 0;
	for (int y = from; y <= to; y++) {
		for (int x = from; x <= to; x++)
			covered += region.Contains(x, y) ? 1 : 0;
	}
	return covered;
}

// One row of the table: what stays of the square (0, 0) to (9, 9) when a rectangle is cut out.
// Edges are inclusive, so the square starts with 100 pixels.
struct ExcludeCase {
	const char* name;
	QE_Rect excluded;
	int pieces;
	long area;
	QE_Point inside;	// still covered, when anything is
	QE_Point outside;	// excluded
};

class QE_RegionExclude : public ::testing::TestWithParam<ExcludeCase> {};

TEST_P(QE_RegionExclude, FromATenByTenSquare)
{
	const ExcludeCase& c = GetParam();
	QE_Region region;
	region.Set(QE_Rect(0, 0, 9, 9));
	region.Exclude(c.excluded);
	EXPECT_EQ(c.pieces, region.CountRects());
	EXPECT_EQ(c.area, region.Area());
	EXPECT_EQ(c.area, CoveredPixels(region, -20, 40));
	// The Covering row leaves nothing, so its inside point is not checked.
	if (c.area > 0) {
		EXPECT_TRUE(region.Contains(c.inside.x, c.inside.y));
	}
	EXPECT_FALSE(region.Contains(c.outside.x, c.outside.y));
}

// Hole removes 4 x 4 pixels, so 100 - 16 = 84 stay in four pieces around it. Band sticks out on
// both sides and takes rows 4 and 5, leaving 80 in two pieces. Reversed has its right edge left of
// its left edge, counts as empty and removes nothing. The lambda turns the row name into the test
// name, so names must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Table, QE_RegionExclude, ::testing::Values(
	ExcludeCase{"Hole", QE_Rect(3, 3, 6, 6), 4, 84, QE_Point(2, 6), QE_Point(3, 3)},
	ExcludeCase{"Apart", QE_Rect(20, 20, 30, 30), 1, 100, QE_Point(9, 9), QE_Point(10, 10)},
	ExcludeCase{"Covering", QE_Rect(-5, -5, 20, 20), 0, 0, QE_Point(-6, 0), QE_Point(0, 0)},
	ExcludeCase{"Corner", QE_Rect(-5, -5, 4, 4), 2, 75, QE_Point(5, 0), QE_Point(4, 4)},
	ExcludeCase{"LeftStrip", QE_Rect(0, 0, 2, 9), 1, 70, QE_Point(3, 9), QE_Point(2, 0)},
	ExcludeCase{"Band", QE_Rect(-1, 4, 10, 5), 2, 80, QE_Point(0, 6), QE_Point(9, 5)},
	ExcludeCase{"LastPixel", QE_Rect(9, 9, 9, 9), 2, 99, QE_Point(8, 9), QE_Point(9, 9)},
	ExcludeCase{"Reversed", QE_Rect(6, 6, 3, 3), 1, 100, QE_Point(4, 4), QE_Point(10, 0)}),
	[](const ::testing::TestParamInfo<ExcludeCase>& info) { return info.param.name; });

TEST(QE_Region, EmptyRectanglesMakeEmptyRegions)
{
	QE_Region region;
	EXPECT_TRUE(region.IsEmpty());
	EXPECT_EQ(0, region.Area());
	region.Set(QE_Rect(0, 0, -1, -1));	// the bounds of an empty client area
	EXPECT_TRUE(region.IsEmpty());
	// With inclusive edges, equal corners still mean one pixel.
	region.Set(QE_Rect(0, 0, 0, 0));
	EXPECT_EQ(1, region.Area());
	region.MakeEmpty();
	EXPECT_FALSE(region.Contains(0, 0));
	region.Set(QE_Rect(0, 0, 9, 9));
	region.IntersectWith(QE_Rect(5, 5, 4, 4));
	EXPECT_TRUE(region.IsEmpty());
}

TEST(QE_Region, IntersectionClipsEveryPiece)
{
	QE_Region region;
	region.Set(QE_Rect(0, 0, 9, 9));
	region.Exclude(QE_Rect(3, 3, 6, 6));
	region.IntersectWith(QE_Rect(0, 0, 4, 9));
	// Columns 0 to 4 hold 5 x 10 pixels, and the hole takes columns 3 and 4 in rows 3 to 6 from
	// them, which is 8.
	EXPECT_EQ(50 - 8, region.Area());
	EXPECT_FALSE(region.Contains(5, 0));
	EXPECT_TRUE(region.Contains(4, 7));
	region.IntersectWith(QE_Rect(20, 20, 30, 30));
	EXPECT_TRUE(region.IsEmpty());
}

TEST(QE_Region, LargeRectanglesDoNotOverflowTheArea)
{
	QE_Region region;
	// Each side is 200000 pixels, so the product no longer fits in 32 bits.
	region.Set(QE_Rect(-100000, -100000, 99999, 99999));
	EXPECT_EQ(40000000000L, region.Area());
}

// Random exclusions and intersections on a 16 x 16 grid against a plain
// pixel mask.
TEST(QE_Region, FollowsAPixelMaskThroughRandomEdits)
{
	std::mt19937 random(12345);
	// Coordinates run two past the grid on either side, so some rectangles stick out or miss it.
	std::uniform_int_distribution<int> coordinate(-2, 17);
	for (int round = 0; round < 50; round++) {
		bool mask[16][16];
		for (auto& row : mask) {
			for (bool& pixel : row)
				pixel = true;
		}
		QE_Region region;
		region.Set(QE_Rect(0, 0, 15, 15));
		for (int step = 0; step < 8; step++) {
			QE_Rect rect(coordinate(random), coordinate(random), coordinate(random),
				coordinate(random));
			// The corners are drawn independently, so right may be below left until this call.
			rect.Normalize();
			// Steps 3 and 7 intersect, the other six exclude.
			bool intersect = step % 4 == 3;
			if (intersect)
				region.IntersectWith(rect);
			else
				region.Exclude(rect);
			for (int y = 0; y < 16; y++) {
				for (int x = 0; x < 16; x++) {
					bool inRect = rect.Contains(QE_Point(x, y));
					mask[y][x] = intersect ? mask[y][x] && inRect : mask[y][x] && !inRect;
				}
			}
		}
		long expected = 0;
		for (int y = 0; y < 16; y++) {
			for (int x = 0; x < 16; x++) {
				ASSERT_EQ(mask[y][x], region.Contains(x, y)) << round << ": " << x << ", " << y;
				expected += mask[y][x] ? 1 : 0;
			}
		}
		EXPECT_EQ(expected, region.Area()) << round;
		// The wider scan also catches pixels the region might cover outside the grid.
		EXPECT_EQ(expected, CoveredPixels(region, -5, 20)) << round;
	}
}

}	// namespace

}  // namespace qe_region_test
