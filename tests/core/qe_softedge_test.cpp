// tests/core/qe_softedge_test.cpp: the hairline tables and the 12.20 product.
#include "core/qe_softedge.h"

#include <gtest/gtest.h>

namespace qe_softedge_test {

TEST(SoftEdgeTables, SlopeTableRisesFrom181To254)
{
	const int* slope = SoftEdgeSlopeTable();
	EXPECT_EQ(181, slope[0]);
	EXPECT_EQ(254, slope[31]);
	// Neighbours may be equal: the table must not fall anywhere, but need not rise at every step.
	for (int n = 1; n < 32; n++)
		EXPECT_LE(slope[n - 1], slope[n]) << n;
}

TEST(SoftEdgeTables, FalloffStartsAtFullAndFadesTo5)
{
	const int* falloff = SoftEdgeFalloffTable();
	EXPECT_EQ(255, falloff[0]);
	EXPECT_EQ(255, falloff[1]);
	EXPECT_EQ(253, falloff[2]);
	EXPECT_EQ(250, falloff[3]);
	// Entries 31 and 32 are pinned as exact values, since the order check below would accept many
	// others.
	EXPECT_EQ(45, falloff[31]);	// the rows beside a hairline's centre
	EXPECT_EQ(40, falloff[32]);
	EXPECT_EQ(5, falloff[47]);
	for (int n = 1; n < 48; n++)
		EXPECT_LE(falloff[n], falloff[n - 1]) << n;
}

struct FixedMulCase {
	int32_t a;
	int32_t b;
	// In the same 12.20 format as both factors, so no shift is left to the caller.
	int32_t product;
};

class FixedMulTest : public ::testing::TestWithParam<FixedMulCase> {};

TEST_P(FixedMulTest, MultipliesIn12Dot20)
{
	const FixedMulCase& c = GetParam();
	EXPECT_EQ(c.product, FixedMul(c.a, c.b));
}

// 1.0 with 20 fraction bits. Half times half is 2^19 * 2^19 = 2^38, which shifted down by 20 is
// 2^18, the kOne / 4 in the table.
const int32_t kOne = 1 << 20;

INSTANTIATE_TEST_SUITE_P(Values, FixedMulTest, ::testing::Values(
	FixedMulCase{kOne, kOne, kOne},
	FixedMulCase{kOne, -kOne, -kOne},
	FixedMulCase{-kOne, -kOne, kOne},
	FixedMulCase{kOne / 2, kOne / 2, kOne / 4},
	FixedMulCase{-kOne / 2, 3 * kOne, -3 * kOne / 2},
	FixedMulCase{1023, kOne, 0},			// the low 10 bits of a are dropped
	FixedMulCase{1024, kOne, 1024},
	FixedMulCase{kOne, 0x10001, 0x10001}));	// both halves of b count

}  // namespace qe_softedge_test
