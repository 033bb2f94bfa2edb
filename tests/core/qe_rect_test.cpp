// tests/core/qe_rect_test.cpp
#include "core/qe_rect.h"

#include <gtest/gtest.h>

namespace qe_rect_test {

static void
ExpectRect(const QE_Rect& r, int left, int top, int right, int bottom)
{
	EXPECT_EQ(left, r.left);
	EXPECT_EQ(top, r.top);
	EXPECT_EQ(right, r.right);
	EXPECT_EQ(bottom, r.bottom);
}

TEST(QE_Rect, SizeCountsBothEdges)
{
	// The right and bottom edges belong to the rectangle, so the width is right - left + 1: 9 - 0
	// + 1 = 10. A default rectangle therefore measures 1 x 1, not 0.
	EXPECT_EQ(10, QE_Rect(0, 0, 9, 9).Width());
	EXPECT_EQ(10, QE_Rect(0, 0, 9, 9).Height());
	EXPECT_EQ(1, QE_Rect().Width());
	EXPECT_EQ(1, QE_Rect().Height());
	EXPECT_EQ(1, QE_Rect(5, 3, 5, 8).Width());
	EXPECT_EQ(6, QE_Rect(5, 3, 5, 8).Height());
}

TEST(QE_Rect, CornersAndNormalize)
{
	QE_Rect r(9, 8, 2, 1);
	// The two axes are ordered separately: 9 and 2 change places in x, 8 and 1 in y.
	r.Normalize();
	ExpectRect(r, 2, 1, 9, 8);
	EXPECT_EQ(2, r.TopLeft().x);
	EXPECT_EQ(1, r.TopLeft().y);
	EXPECT_EQ(9, r.TopRight().x);
	EXPECT_EQ(1, r.TopRight().y);
	EXPECT_EQ(2, r.BottomLeft().x);
	EXPECT_EQ(8, r.BottomLeft().y);
	EXPECT_EQ(9, r.BottomRight().x);
	EXPECT_EQ(8, r.BottomRight().y);
}

TEST(QE_Rect, ContainsIncludesAllFourEdges)
{
	QE_Rect r(0, 0, 9, 9);
	// With inclusive edges 9 is still inside and 10 is the first coordinate outside.
	struct { int x, y; bool inside; } cases[] = {
		{0, 0, true}, {9, 0, true}, {0, 9, true}, {9, 9, true}, {5, 0, true}, {4, 5, true},
		{-1, 5, false}, {10, 5, false}, {5, -1, false}, {5, 10, false},
	};
	for (const auto& c : cases)
		EXPECT_EQ(c.inside, r.Contains(QE_Point(c.x, c.y))) << c.x << ", " << c.y;
}

TEST(QE_Rect, IntersectsNormalizesACopyOfTheOther)
{
	QE_Rect r(0, 0, 9, 9);
	EXPECT_FALSE(r.Intersects(QE_Rect(10, 0, 20, 9)));
	// The two rectangles share just the pixel (9, 9), which is enough.
	EXPECT_TRUE(r.Intersects(QE_Rect(9, 9, 20, 20)));
	EXPECT_FALSE(r.Intersects(QE_Rect(-5, -5, -1, -1)));
	QE_Rect reversed(20, 20, 5, 5);
	EXPECT_TRUE(r.Intersects(reversed));
	// The argument is still reversed after the call, so only a copy was put in order.
	ExpectRect(reversed, 20, 20, 5, 5);
	ExpectRect(r, 0, 0, 9, 9);
}

struct ClipRectCase { QE_Rect other; bool overlaps; QE_Rect result; };

class QE_RectClipRect : public ::testing::TestWithParam<ClipRectCase> {};

TEST_P(QE_RectClipRect, ClipsOrOnlyNormalizes)
{
	const ClipRectCase& c = GetParam();
	// ClipRect changes its argument, not the rectangle it is called on, so the constant test
	// parameter has to be copied first.
	QE_Rect other = c.other;
	EXPECT_EQ(c.overlaps, QE_Rect(0, 0, 9, 9).ClipRect(other));
	ExpectRect(other, c.result.left, c.result.top, c.result.right, c.result.bottom);
}

// Without an overlap the other rectangle is put in order but not cut: (20, 9, 10, 0) comes back as
// (10, 0, 20, 9).
INSTANTIATE_TEST_SUITE_P(Against0099, QE_RectClipRect, ::testing::Values(
	ClipRectCase{{20, 20, 5, 5}, true, {5, 5, 9, 9}},
	ClipRectCase{{2, 3, 4, 5}, true, {2, 3, 4, 5}},
	ClipRectCase{{-5, -5, 15, 15}, true, {0, 0, 9, 9}},
	ClipRectCase{{-5, 4, 3, 12}, true, {0, 4, 3, 9}},
	ClipRectCase{{10, 0, 20, 9}, false, {10, 0, 20, 9}},
	ClipRectCase{{20, 9, 10, 0}, false, {10, 0, 20, 9}},
	ClipRectCase{{0, -8, 9, -1}, false, {0, -8, 9, -1}}));

TEST(QE_Rect, InsetOffsetMoveToAndUnion)
{
	QE_Rect r(0, 0, 9, 9);
	r.Inset(2, 3);
	ExpectRect(r, 2, 3, 7, 6);
	r.Offset(-2, 10);
	ExpectRect(r, 0, 13, 5, 16);
	// Moves the top left corner and keeps the size: the right edge stays 5 and the bottom 3 beyond
	// it, giving 105 and -47.
	r.MoveTo(100, -50);
	ExpectRect(r, 100, -50, 105, -47);
	// Takes the smaller left and top and the larger right and bottom of the two: 0, -50, 105 and
	// 1.
	r.Union(QE_Rect(0, 0, 1, 1));
	ExpectRect(r, 0, -50, 105, 1);
	r.Set(1, 2, 3, 4);
	ExpectRect(r, 1, 2, 3, 4);
}

// The expected ends are compared for rejected lines too, because ClipLine may move the points
// before it returns false. A caller cannot count on the original ends after a failure.
struct ClipLineCase {
	int x1, y1, x2, y2;
	bool visible;
	int cx1, cy1, cx2, cy2;
};

class QE_RectClipLine : public ::testing::TestWithParam<ClipLineCase> {};

TEST_P(QE_RectClipLine, MovesOutsideEndsOntoTheEdges)
{
	const ClipLineCase& c = GetParam();
	QE_Point p1(c.x1, c.y1), p2(c.x2, c.y2);
	EXPECT_EQ(c.visible, QE_Rect(0, 0, 9, 9).ClipLine(p1, p2));
	EXPECT_EQ(c.cx1, p1.x);
	EXPECT_EQ(c.cy1, p1.y);
	EXPECT_EQ(c.cx2, p2.x);
	EXPECT_EQ(c.cy2, p2.y);
}

// For the line from (-5, 0) to (5, 10) the left edge moves the first end to (0, 5). The bottom
// edge then moves the second end to (4, 9). The two ends keep their roles when the line runs from
// right to left.
INSTANTIATE_TEST_SUITE_P(Against0099, QE_RectClipLine, ::testing::Values(
	ClipLineCase{-10, 5, 10, 5, true, 0, 5, 9, 5},
	ClipLineCase{10, 5, -10, 5, true, 9, 5, 0, 5},
	ClipLineCase{2, 2, 7, 7, true, 2, 2, 7, 7},
	ClipLineCase{5, -10, 5, 20, true, 5, 0, 5, 9},
	// left edge first, then the bottom edge interpolates from the moved end
	ClipLineCase{-5, 0, 5, 10, true, 0, 5, 4, 9},
	// the crossing at y = 0.5 rounds away from zero
	ClipLineCase{-1, 0, 1, 1, true, 0, 1, 1, 1},
	// wholly above: rejected, with the ends already moved along the top
	ClipLineCase{-10, -5, 10, -5, false, 0, -5, 9, -5},
	ClipLineCase{12, 0, 15, 9, false, 12, 0, 15, 9}));

TEST(QE_Rect, ClipLineRoundsNegativeHalvesAwayFromZero)
{
	QE_Point p1(-1, 0), p2(1, -1);	// crosses x = 0 at y = -0.5
	EXPECT_TRUE(QE_Rect(0, -9, 9, 0).ClipLine(p1, p2));
	EXPECT_EQ(0, p1.x);
	EXPECT_EQ(-1, p1.y);
}

TEST(QE_Rect, FloatClipLineKeepsFractions)
{
	QE_Rect r(0, 0, 9, 9);
	// Float arguments select the overload that does not round, so the crossing stays at 0.5 where
	// the integer version gives 1.
	float x1 = -1, y1 = 0, x2 = 1, y2 = 1;
	EXPECT_TRUE(r.ClipLine(x1, y1, x2, y2));
	EXPECT_FLOAT_EQ(0.0f, x1);
	EXPECT_FLOAT_EQ(0.5f, y1);
	EXPECT_FLOAT_EQ(1.0f, x2);
	EXPECT_FLOAT_EQ(1.0f, y2);

	x1 = -10.5f, y1 = 5.25f, x2 = 10.5f, y2 = 5.25f;
	EXPECT_TRUE(r.ClipLine(x1, y1, x2, y2));
	EXPECT_FLOAT_EQ(0.0f, x1);
	// The float version also stops at the edge coordinate 9, not at 10 where the last pixel would
	// end.
	EXPECT_FLOAT_EQ(9.0f, x2);
	EXPECT_FLOAT_EQ(5.25f, y1);
	EXPECT_FLOAT_EQ(5.25f, y2);

	// Both ends lie below the rectangle. Only the result is checked, as the points may have been
	// moved by then.
	x1 = -10, y1 = 20, x2 = 10, y2 = 30;
	EXPECT_FALSE(r.ClipLine(x1, y1, x2, y2));
}

}  // namespace qe_rect_test
