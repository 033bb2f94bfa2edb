// tests/core/qe_random_test.cpp
#include "core/qe_random.h"

#include <gtest/gtest.h>

#include "core/qe_thread.h"

namespace qe_random_test {

TEST(Random, NewThreadStartsFromStateOne)
{
	SeedRandom(999);	// this thread's state must not leak into the new one
	int draws[5] = {};
	WaitForThread(SpawnThread([](void* data) -> int {
		int* out = static_cast<int*>(data);
		for (int i = 0; i < 5; i++)
			out[i] = NextRandom();
		return 0;
	}, draws, QE_PRIORITY_NORMAL, "random"));
	// 1 × 214013 + 2531011 = 2745024, and 2745024 >> 16 = 41; and so on.
	const int expected[5] = {41, 18467, 6334, 26500, 19169};
	for (int i = 0; i < 5; i++)
		EXPECT_EQ(expected[i], draws[i]) << i;
}

// The noise lattice seeds with 666 and maps draws to draw × (1/32767) × 2 − 1;
// its first cells are about −0.86493, 0.38762 and 0.46440.
TEST(Random, SeedSixSixSixGivesTheNoiseLatticeStart)
{
	SeedRandom(666);
	EXPECT_EQ(2213, NextRandom());	// (666 × 214013 + 2531011) >> 16
	const float cells[2] = {0.38762f, 0.46440f};
	for (float cell : cells)
		EXPECT_NEAR(cell, NextRandom() * 3.0518509e-5f * 2 - 1, 5e-5f);
}

TEST(Random, ReseedingRepeatsTheSequenceAndStaysIn15Bits)
{
	SeedRandom(0xFFFFFFFFu);
	int first[50];
	for (int& value : first) {
		value = NextRandom();
		EXPECT_GE(value, 0);
		EXPECT_LE(value, QE_RANDOM_MAX);
	}
	SeedRandom(0xFFFFFFFFu);
	for (int value : first)
		EXPECT_EQ(value, NextRandom());
}

}  // namespace qe_random_test
