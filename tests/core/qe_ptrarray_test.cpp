// tests/core/qe_ptrarray_test.cpp
#include "core/qe_ptrarray.h"

#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

namespace qe_ptrarray_test {

// Items are addresses of a local table; the array must never delete them
// (the sanitizer build would catch a delete of a stack address).
class QE_PtrArrayTest : public ::testing::Test {
protected:
	// The index has to lie within the 40 table entries. Only the addresses matter to the tests;
	// the integers behind them are not read.
	void* Item(int i) { return &fValues[i]; }

	// Appends to what the array already holds and does not clear it first, so a second call
	// continues the sequence.
	void Fill(QE_PtrArray& array, std::initializer_list<int> indices)
	{
		for (int i : indices)
			array.Add(Item(i));
	}

	// Turns the stored pointers back into table indices by subtracting the start of the table.
	// That works only for pointers made by Item, so an array holding a null pointer must not be
	// passed here.
	std::vector<int> Contents(const QE_PtrArray& array)
	{
		std::vector<int> result;
		for (int i = 0; i < array.Count(); i++)
			result.push_back(int(static_cast<int*>(array.GetItem(i)) - fValues));
		return result;
	}

	int fValues[40] = {};
	QE_PtrArray fArray;
};

TEST_F(QE_PtrArrayTest, NewArrayIsEmptyWithFourSlots)
{
	EXPECT_EQ(0, fArray.Count());
	EXPECT_EQ(4, fArray.Capacity());
	EXPECT_EQ(-1, fArray.IndexOf(Item(0)));
	EXPECT_FALSE(fArray.Contains(Item(0)));
}

TEST_F(QE_PtrArrayTest, AddDoublesTheCapacityWhenFull)
{
	// The fifth item doubles 4 slots to 8 and the ninth doubles 8 to 16. The seventeenth, added
	// further down, brings 32.
	const int expectedCapacity[] = {4, 4, 4, 4, 8, 8, 8, 8, 16};
	for (int i = 0; i < 9; i++) {
		// Add returns the new count, not the index of the item.
		EXPECT_EQ(i + 1, fArray.Add(Item(i)));
		EXPECT_EQ(expectedCapacity[i], fArray.Capacity()) << "after item " << i;
	}
	for (int i = 9; i < 17; i++)
		fArray.Add(Item(i));
	EXPECT_EQ(32, fArray.Capacity());
	for (int i = 0; i < 17; i++)
		EXPECT_EQ(Item(i), fArray.GetItem(i));
}

struct InsertCase { int index; std::vector<int> result; };

class QE_PtrArrayInsert : public QE_PtrArrayTest,
	public ::testing::WithParamInterface<InsertCase> {};

TEST_P(QE_PtrArrayInsert, InsertsOrAppends)
{
	const InsertCase& c = GetParam();
	Fill(fArray, {0, 1, 2});
	fArray.Insert(Item(9), c.index);
	EXPECT_EQ(c.result, Contents(fArray));
}

// Index 3 equals the count, and -1 and 100 lie outside the array; all three append instead of
// failing.
INSTANTIATE_TEST_SUITE_P(Indices, QE_PtrArrayInsert, ::testing::Values(
	InsertCase{0, {9, 0, 1, 2}}, InsertCase{1, {0, 9, 1, 2}}, InsertCase{2, {0, 1, 9, 2}},
	InsertCase{3, {0, 1, 2, 9}}, InsertCase{-1, {0, 1, 2, 9}},
	InsertCase{100, {0, 1, 2, 9}}));

TEST_F(QE_PtrArrayTest, InsertIntoAFullArrayDoubles)
{
	Fill(fArray, {0, 1, 2, 3});
	// Inserting at the front of a full array needs both steps: more slots first, then room made by
	// moving all four items up.
	fArray.Insert(Item(9), 0);
	EXPECT_EQ(8, fArray.Capacity());
	EXPECT_EQ((std::vector<int>{9, 0, 1, 2, 3}), Contents(fArray));

	QE_PtrArray appended;
	Fill(appended, {0, 1, 2, 3});
	appended.Insert(Item(9), -1);
	EXPECT_EQ(8, appended.Capacity());
	EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 9}), Contents(appended));
}

TEST_F(QE_PtrArrayTest, InsertIntoAnEmptyArrayAppends)
{
	fArray.Insert(Item(5), 0);
	EXPECT_EQ((std::vector<int>{5}), Contents(fArray));
}

TEST_F(QE_PtrArrayTest, RemoveAtReturnsTheItemAndClosesTheGap)
{
	Fill(fArray, {0, 1, 2, 3});
	EXPECT_EQ(Item(0), fArray.RemoveAt(0));
	EXPECT_EQ((std::vector<int>{1, 2, 3}), Contents(fArray));
	// Index 2 is the last item here, so there is nothing behind it to move.
	EXPECT_EQ(Item(3), fArray.RemoveAt(2));
	EXPECT_EQ((std::vector<int>{1, 2}), Contents(fArray));
	EXPECT_EQ(Item(1), fArray.RemoveAt(0));
	EXPECT_EQ(Item(2), fArray.RemoveAt(0));
	EXPECT_EQ(0, fArray.Count());
	EXPECT_EQ(4, fArray.Capacity());	// never shrinks
}

TEST_F(QE_PtrArrayTest, RepeatedPointersAreFoundAndRemovedFirstFirst)
{
	Fill(fArray, {0, 1, 2, 1});
	EXPECT_EQ(1, fArray.IndexOf(Item(1)));
	EXPECT_TRUE(fArray.Contains(Item(2)));
	// Only the first match goes. The second pointer to item 1 stays and moves from index 3 to 2.
	fArray.Remove(Item(1));
	EXPECT_EQ((std::vector<int>{0, 2, 1}), Contents(fArray));
	EXPECT_EQ(2, fArray.IndexOf(Item(1)));

	// Removing a pointer that is not in the array changes nothing.
	fArray.Remove(Item(7));
	EXPECT_EQ((std::vector<int>{0, 2, 1}), Contents(fArray));
	EXPECT_FALSE(fArray.Contains(Item(7)));

	fArray.Add(nullptr);
	// A null pointer is stored and found like any other item, here behind the three that remain.
	EXPECT_EQ(3, fArray.IndexOf(nullptr));
}

TEST_F(QE_PtrArrayTest, SetItemReplacesInPlace)
{
	Fill(fArray, {0, 1, 2});
	fArray.SetItem(1, Item(8));
	fArray.SetItem(2, Item(9));
	EXPECT_EQ((std::vector<int>{0, 8, 9}), Contents(fArray));
}

TEST_F(QE_PtrArrayTest, ClearKeepsTheSlots)
{
	Fill(fArray, {0, 1, 2, 3, 4});
	fArray.Clear();
	EXPECT_EQ(0, fArray.Count());
	// Five items had doubled the four slots to eight, and Clear resets only the count.
	EXPECT_EQ(8, fArray.Capacity());
	EXPECT_FALSE(fArray.Contains(Item(0)));
	fArray.Add(Item(6));
	EXPECT_EQ((std::vector<int>{6}), Contents(fArray));
}

TEST_F(QE_PtrArrayTest, GrowAllocatesExactlyAndKeepsTheItems)
{
	Fill(fArray, {0, 1, 2});
	// Grow takes the new total number of slots, not the number to add, and does not round it up to
	// a doubling.
	fArray.Grow(5);
	EXPECT_EQ(5, fArray.Capacity());
	EXPECT_EQ((std::vector<int>{0, 1, 2}), Contents(fArray));
	// Items 3 and 4 fill the five slots, and item 5 then doubles them to 10.
	Fill(fArray, {3, 4, 5});
	EXPECT_EQ(10, fArray.Capacity());
	EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5}), Contents(fArray));
}

// A block smaller than the count would lose items and let later adds write past it.
TEST_F(QE_PtrArrayTest, GrowBelowTheCountIsRefused)
{
	Fill(fArray, {0, 1, 2});
	// Three items are held, so two slots would be too few; this call and the negative one leave
	// the array as it was.
	fArray.Grow(2);
	fArray.Grow(-1);
	EXPECT_EQ(4, fArray.Capacity());
	EXPECT_EQ((std::vector<int>{0, 1, 2}), Contents(fArray));
}

TEST_F(QE_PtrArrayTest, ArrayGrownToNoSlotsStillAdds)
{
	// Allowed because the count is 0 as well. Doubling zero slots gives zero again, so the next
	// Add needs a minimum size to get any room.
	fArray.Grow(0);
	EXPECT_EQ(0, fArray.Capacity());
	fArray.Add(Item(0));
	fArray.Insert(Item(1), 0);
	EXPECT_EQ((std::vector<int>{1, 0}), Contents(fArray));
	// Only a lower bound is checked, so the first size chosen after zero slots may change.
	EXPECT_GE(fArray.Capacity(), 2);
}

}  // namespace qe_ptrarray_test
