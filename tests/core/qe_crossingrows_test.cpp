// tests/core/qe_crossingrows_test.cpp: order, ties and growth of the per-row
// crossing lists.
#include "core/qe_crossingrows.h"

#include <vector>

#include <gtest/gtest.h>

namespace qe_crossingrows_test {

// Copies count values out of a row's raw array so that a whole row compares in one EXPECT_EQ;
// count must not exceed what the row holds.
static std::vector<int>
Column(const int32_t* values, int count)
{
	return std::vector<int>(values, values + count);
}

TEST(CrossingRows, KeepsEachRowSortedByCentreWithTiesNewestFirst)
{
	QE_CrossingRows rows;
	ASSERT_TRUE(rows.Reserve(3));
	EXPECT_EQ(3, rows.CountRows());
	// centre, left, right: the left x tells equal centres apart.
	ASSERT_TRUE(rows.Insert(1, 20, 200, 201));
	ASSERT_TRUE(rows.Insert(1, 10, 100, 101));
	// The second centre 20 must land ahead of the first, so left 202 comes before 200 in the row.
	ASSERT_TRUE(rows.Insert(1, 20, 202, 203));
	ASSERT_TRUE(rows.Insert(1, 30, 300, 301));
	EXPECT_EQ(4, rows.Count(1));
	EXPECT_EQ(std::vector<int>({10, 20, 20, 30}), Column(rows.Centre(1), 4));
	EXPECT_EQ(std::vector<int>({100, 202, 200, 300}), Column(rows.Left(1), 4));
	EXPECT_EQ(std::vector<int>({101, 203, 201, 301}), Column(rows.Right(1), 4));
	EXPECT_EQ(0, rows.Count(0));
	EXPECT_EQ(0, rows.Count(2));

	rows.Empty();
	EXPECT_EQ(0, rows.Count(1));
}

TEST(CrossingRows, GrowsPastItsFirstCapacityKeepingTheOrder)
{
	QE_CrossingRows rows;
	ASSERT_TRUE(rows.Reserve(1));
	// 37 shares no factor with 100, so the centres arrive scattered (0, 37, 74, 11, ...) and
	// inserts fall inside the row as well as at its end.
	for (int i = 0; i < 100; i++)
		ASSERT_TRUE(rows.Insert(0, (i * 37) % 100, i, i));	// every value 0..99 once
	ASSERT_EQ(100, rows.Count(0));
	for (int i = 0; i < 100; i++)
		EXPECT_EQ(i, rows.Centre(0)[i]);
}

TEST(CrossingRows, ReserveGrowsForATallerTargetAndKeepsLargerOnes)
{
	QE_CrossingRows rows;
	ASSERT_TRUE(rows.Reserve(4));
	// Row 3 is the last of the four, the first to go if the smaller Reserve below shrank the
	// lists.
	ASSERT_TRUE(rows.Insert(3, 5, 5, 5));
	ASSERT_TRUE(rows.Reserve(2));	// enough rows already: lists kept
	EXPECT_EQ(4, rows.CountRows());
	EXPECT_EQ(1, rows.Count(3));
	ASSERT_TRUE(rows.Reserve(10));
	EXPECT_EQ(10, rows.CountRows());
	// Row 9 exists only after the growth to ten rows.
	ASSERT_TRUE(rows.Insert(9, 1, 1, 1));
	EXPECT_EQ(1, rows.Count(9));
}

}  // namespace qe_crossingrows_test
