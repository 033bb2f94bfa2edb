// tests/core/qe_point_test.cpp
#include "core/qe_point.h"

#include <gtest/gtest.h>

namespace qe_point_test {

TEST(QE_Point, ConstructsSetsAndOffsets)
{
	QE_Point p;
	EXPECT_EQ(0, p.x);
	EXPECT_EQ(0, p.y);
	// Set replaces both coordinates and Offset adds to them, so x ends at 3 + 10 = 13 and y at -4
	// + 20 = 16.
	p.Set(3, -4);
	p.Offset(10, 20);
	EXPECT_EQ(13, p.x);
	EXPECT_EQ(16, p.y);
	QE_Point q;
	q.Set(p);
	EXPECT_EQ(13, q.x);
	EXPECT_EQ(16, q.y);
}

TEST(QE_Point, CompoundOperatorsChangeThePointAndReturnTheResult)
{
	QE_Point p(1, 2);
	QE_Point sum = (p += QE_Point(3, 4));
	EXPECT_EQ(4, p.x);
	EXPECT_EQ(6, p.y);
	EXPECT_EQ(4, sum.x);
	EXPECT_EQ(6, sum.y);
	// This starts from the point += left behind: 4 - 10 = -6 and 6 - 1 = 5.
	QE_Point difference = (p -= QE_Point(10, 1));
	EXPECT_EQ(-6, p.x);
	EXPECT_EQ(5, p.y);
	EXPECT_EQ(-6, difference.x);
	EXPECT_EQ(5, difference.y);
}

}  // namespace qe_point_test
