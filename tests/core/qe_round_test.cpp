// tests/core/qe_round_test.cpp
#include "core/qe_round.h"

#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

namespace qe_round_test {

// One value and the integer it must round to; the same row serves the float and the double
// argument.
struct RoundCase { float value; int expected; };

class RoundToIntCases : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundToIntCases, RoundsHalfAwayFromZero)
{
	const RoundCase& c = GetParam();
	EXPECT_EQ(c.expected, RoundToInt(c.value)) << "value " << c.value;
	// Every float converts to double exactly, so one expectation fits both calls. 0.49999997f
	// stays below one half when widened and must still give 0.
	EXPECT_EQ(c.expected, RoundToInt(double(c.value))) << "value " << c.value;
}

// 0.49999997 and 8388609 are where adding 0.5 in float goes wrong.
INSTANTIATE_TEST_SUITE_P(Values, RoundToIntCases, ::testing::Values(
	RoundCase{0.0f, 0}, RoundCase{0.5f, 1}, RoundCase{-0.5f, -1}, RoundCase{2.5f, 3},
	RoundCase{-2.5f, -3}, RoundCase{1.4f, 1}, RoundCase{-1.6f, -2}, RoundCase{0.49999997f, 0},
	RoundCase{8388609.0f, 8388609}, RoundCase{3e9f, INT32_MAX}, RoundCase{-3e9f, INT32_MIN},
	RoundCase{NAN, 0}, RoundCase{INFINITY, INT32_MAX}, RoundCase{-INFINITY, INT32_MIN}));

TEST(RoundToByte, RoundsThenClampsToByteRange)
{
	// Values past either end must stick there and not wrap: 306 cut to eight bits would be 50, and
	// the row asks for 255. NaN has no nearest integer and counts as 0.
	struct { float value; int expected; } cases[] = {
		{127.5f, 128}, {127.49f, 127}, {254.5f, 255}, {306.0f, 255}, {-25.5f, 0},
		{-0.4f, 0}, {0.5f, 1}, {NAN, 0}, {1e20f, 255},
	};
	for (const auto& c : cases)
		EXPECT_EQ(c.expected, RoundToByte(c.value)) << "value " << c.value;
}

}  // namespace qe_round_test
