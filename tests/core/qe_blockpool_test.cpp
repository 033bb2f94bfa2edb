// tests/core/qe_blockpool_test.cpp
#include "core/qe_blockpool.h"

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace qe_blockpool_test {

namespace {

// Counts its constructions and destructions, so New and Delete are seen to
// run them.
struct Counted {
	explicit Counted(int* alive, int value) : fAlive(alive), fValue(value) { (*fAlive)++; }
	~Counted() { (*fAlive)--; }
	int* fAlive;
	int fValue;
	char fPadding[300];	// about a mesh point
};

bool
IsAligned(const void* slot)
{
	return reinterpret_cast<uintptr_t>(slot) % alignof(std::max_align_t) == 0;
}

}	// namespace

// Slots of odd sizes, a byte and a little over a point, through several
// blocks: every slot its own, aligned, holding its bytes while the others are
// written.
class BlockPoolSizes : public ::testing::TestWithParam<size_t> {};

TEST_P(BlockPoolSizes, SlotsAreDistinctAlignedAndHoldTheirBytes)
{
	QE_BlockPool pool(GetParam());
	EXPECT_GE(pool.SlotBytes(), GetParam());
	EXPECT_GE(pool.SlotBytes(), sizeof(void*));
	const int kCount = 5000;	// past the first block whatever the size
	std::vector<uint8_t*> slots;
	for (int i = 0; i < kCount; i++) {
		uint8_t* slot = static_cast<uint8_t*>(pool.Allocate());
		ASSERT_NE(nullptr, slot);
		EXPECT_TRUE(IsAligned(slot));
		std::memset(slot, i & 0xFF, GetParam());
		slots.push_back(slot);
	}
	EXPECT_EQ(kCount, pool.CountSlots());
	EXPECT_GT(pool.CountBlocks(), 1);
	EXPECT_EQ(size_t(kCount), std::set<uint8_t*>(slots.begin(), slots.end()).size());
	for (int i = 0; i < kCount; i++) {
		EXPECT_EQ(i & 0xFF, slots[size_t(i)][0]) << i;
		EXPECT_EQ(i & 0xFF, slots[size_t(i)][GetParam() - 1]) << i;
	}
	for (uint8_t* slot : slots)
		pool.Free(slot);
	EXPECT_EQ(0, pool.CountSlots());
}

INSTANTIATE_TEST_SUITE_P(Bytes, BlockPoolSizes, ::testing::Values(size_t(1), size_t(24),
	size_t(129), size_t(330)));

TEST(BlockPool, FreedSlotsAreTakenBeforeANewBlock)
{
	QE_BlockPool pool(64);
	std::vector<void*> slots;
	for (int i = 0; i < 200; i++)
		slots.push_back(pool.Allocate());
	int blocks = pool.CountBlocks();
	for (void* slot : slots)
		pool.Free(slot);
	pool.Free(nullptr);
	std::set<void*> before(slots.begin(), slots.end());
	for (int i = 0; i < 200; i++)
		EXPECT_EQ(1u, before.count(pool.Allocate())) << i;
	EXPECT_EQ(blocks, pool.CountBlocks());
	EXPECT_EQ(200, pool.CountSlots());
	for (void* slot : before)
		pool.Free(slot);
}

// A reader that knows its count gets one block for all of it, and the slots
// left in the block before it are still handed out.
TEST(BlockPool, ReserveMakesRoomInOneBlock)
{
	QE_BlockPool pool(336);
	std::vector<void*> slots{pool.Allocate()};
	int blocks = pool.CountBlocks();
	pool.Reserve(0);
	pool.Reserve(-3);
	EXPECT_EQ(blocks, pool.CountBlocks());
	const int kCount = 20000;	// several large pages
	pool.Reserve(kCount);
	EXPECT_EQ(blocks + 1, pool.CountBlocks());
	for (int i = 0; i < kCount; i++) {
		slots.push_back(pool.Allocate());
		ASSERT_NE(nullptr, slots.back());
	}
	EXPECT_EQ(blocks + 1, pool.CountBlocks());
	pool.Reserve(5);	// the room is there already
	EXPECT_EQ(blocks + 1, pool.CountBlocks());
	for (void* slot : slots)
		pool.Free(slot);
}

TEST(BlockPool, NewAndDeleteRunTheConstructorAndDestructor)
{
	int alive = 0;
	QE_BlockPool pool(sizeof(Counted));
	Counted* first = pool.New<Counted>(&alive, 7);
	Counted* second = pool.New<Counted>(&alive, 9);
	ASSERT_NE(nullptr, first);
	ASSERT_NE(nullptr, second);
	EXPECT_EQ(2, alive);
	EXPECT_EQ(7, first->fValue);
	EXPECT_EQ(9, second->fValue);
	pool.Delete(first);
	pool.Delete<Counted>(nullptr);
	EXPECT_EQ(1, alive);
	EXPECT_EQ(1, pool.CountSlots());
	pool.Delete(second);
	EXPECT_EQ(0, alive);
}

TEST(BlockPool, AnObjectLargerThanTheSlotsIsRefused)
{
	int alive = 0;
	QE_BlockPool pool(16);
	EXPECT_EQ(nullptr, pool.New<Counted>(&alive, 1));
	EXPECT_EQ(0, alive);
	EXPECT_EQ(0, pool.CountSlots());
}

}	// namespace qe_blockpool_test
