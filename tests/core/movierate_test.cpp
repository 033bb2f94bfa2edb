// tests/core/movierate_test.cpp
#include "core/movierate.h"

#include <gtest/gtest.h>

namespace movierate_test {

// Checks that ExactMovieRate turns a float frame rate into the smallest whole ratio of units per
// second to units per frame, and that it refuses rates out of range.
struct RateCase {
	float fps;
	int unitsPerSecond;
	int unitsPerFrame;
};

class ExactRate : public ::testing::TestWithParam<RateCase> {};

TEST_P(ExactRate, IsTheSmallestRatio)
{
	const RateCase& c = GetParam();
	MovieRate rate;
	ASSERT_TRUE(ExactMovieRate(c.fps, &rate));
	EXPECT_EQ(c.unitsPerSecond, rate.fUnitsPerSecond);
	EXPECT_EQ(c.unitsPerFrame, rate.fUnitsPerFrame);
}

// For example, 23.976 is 23976/1000, which reduces by 8 to 2997/125, distinct from 30000/1001
// style rates.
INSTANTIATE_TEST_SUITE_P(Rates, ExactRate, ::testing::Values(
	RateCase{24.0f, 24, 1}, RateCase{12.5f, 25, 2}, RateCase{29.97f, 2997, 100},
	RateCase{30000.0f / 1001.0f, 30000, 1001}, RateCase{60000.0f / 1001.0f, 60000, 1001},
	RateCase{23.976f, 2997, 125},
	RateCase{1.0f / 3.0f, 1, 3}, RateCase{0.0001f, 1, 10000}));

TEST(ExactRateRefusal, RatesNotAboveZeroOrTooHigh)
{
	MovieRate rate;
	// A marker value: refused rates must leave the caller's result untouched.
	rate.fUnitsPerSecond = 7;
	EXPECT_FALSE(ExactMovieRate(0.0f, &rate));
	EXPECT_FALSE(ExactMovieRate(-12.0f, &rate));
	EXPECT_FALSE(ExactMovieRate(kMinMovieRate / 2.0f, &rate));
	EXPECT_FALSE(ExactMovieRate(kMaxMovieRate * 2.0f, &rate));
	EXPECT_EQ(7, rate.fUnitsPerSecond);
}

}  // namespace movierate_test
