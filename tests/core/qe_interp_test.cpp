// tests/core/qe_interp_test.cpp
#include "core/qe_interp.h"

#include <gtest/gtest.h>

namespace qe_interp_test {

struct LerpCase { float t; float expected; };

class SmoothLerpAt : public ::testing::TestWithParam<LerpCase> {};

TEST_P(SmoothLerpAt, BlendsTwoToSix)
{
	const LerpCase& c = GetParam();
	EXPECT_FLOAT_EQ(c.expected, SmoothLerp(c.t, 2.0f, 6.0f));
}

// 3t^2 - 2t^3 is 0, 0.5, 1 at the ends and middle, and -4 at t = 2 (no clamp).
INSTANTIATE_TEST_SUITE_P(Times, SmoothLerpAt, ::testing::Values(
	LerpCase{0.0f, 2.0f}, LerpCase{0.5f, 4.0f}, LerpCase{1.0f, 6.0f},
	LerpCase{2.0f, 2.0f + 4.0f * -4.0f}, LerpCase{0.25f, 2.0f + 4.0f * 0.15625f}));

struct KeyInterpCase {
	const char* label;
	QE_Vector2 k0, k1, k2, k3;
	float t;
	float expected;
};

class SmoothKeyInterpAt : public ::testing::TestWithParam<KeyInterpCase> {};

TEST_P(SmoothKeyInterpAt, GivesHandComputedValue)
{
	const KeyInterpCase& c = GetParam();
	EXPECT_NEAR(c.expected, SmoothKeyInterp(c.t, c.k0, c.k1, c.k2, c.k3), 1e-4f) << c.label;
}

// Values worked out from the Bezier g^3 k2 + 3g^2h c2 + 3gh^2 c1 + h^3 k1.
INSTANTIATE_TEST_SUITE_P(Segments, SmoothKeyInterpAt, ::testing::Values(
	// Flat tangents at both ends: c1 = 0, c2 = 10, a symmetric S.
	KeyInterpCase{"s start", {0, 0}, {0, 0}, {10, 10}, {10, 10}, 0.0f, 0.0f},
	KeyInterpCase{"s middle", {0, 0}, {0, 0}, {10, 10}, {10, 10}, 5.0f, 5.0f},
	KeyInterpCase{"s quarter", {0, 0}, {0, 0}, {10, 10}, {10, 10}, 2.5f, 1.5625f},
	KeyInterpCase{"s end", {0, 0}, {0, 0}, {10, 10}, {10, 10}, 10.0f, 10.0f},
	// Equal key values: constant whatever the neighbours.
	KeyInterpCase{"flat", {-5, 40}, {0, 3}, {10, 3}, {20, -7}, 4.0f, 3.0f},
	// Neighbours on one line: c1 = 3.33333, c2 = 6.66667, so the curve is linear.
	KeyInterpCase{"straight", {-10, -10}, {0, 0}, {10, 10}, {20, 20}, 2.5f, 2.5f},
	// c1 would be -1.667 and is clamped to 0; c2 = 10 - 5 = 5.
	KeyInterpCase{"clamped", {-10, 20}, {0, 0}, {10, 10}, {20, 30}, 5.0f, 3.125f},
	KeyInterpCase{"clamped quarter", {-10, 20}, {0, 0}, {10, 10}, {20, 30}, 2.5f,
		0.15625f + 3.0f * 0.0625f * 0.75f * 5.0f}));

TEST(SmoothKeyInterp, ClampedControlsKeepTheCurveInsideTheKeys)
{
	QE_Vector2 k0(-10, 20), k1(0, 0), k2(10, 10), k3(20, 30);
	for (int i = 0; i <= 100; i++) {
		float v = SmoothKeyInterp(i * 0.1f, k0, k1, k2, k3);
		EXPECT_GE(v, 0.0f);
		EXPECT_LE(v, 10.0f);
	}
}

TEST(NearlyEqual, ComparesAgainstEpsilon)
{
	EXPECT_TRUE(NearlyEqual(1.0f, 1.05f, 0.1f));
	EXPECT_FALSE(NearlyEqual(1.0f, 1.1f, 0.05f));
	EXPECT_FALSE(NearlyEqual(1.0f, 1.0f, 0.0f));	// strictly below epsilon
}

}  // namespace qe_interp_test
