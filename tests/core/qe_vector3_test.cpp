// tests/core/qe_vector3_test.cpp
#include "core/qe_vector3.h"

#include <cmath>

#include <gtest/gtest.h>

namespace qe_vector3_test {

// Checks the three-component vector's arithmetic, cross product, normalising, perpendicular pairs
// and rotation about the axes. Expected values are worked by hand and compared by component within
// an absolute tolerance, which is wider for rotation.
static const float kPi = 3.14159265f;

static void
ExpectNear(float x, float y, float z, const QE_Vector3& v, float tolerance = 1e-6f)
{
	EXPECT_NEAR(x, v.x, tolerance);
	EXPECT_NEAR(y, v.y, tolerance);
	EXPECT_NEAR(z, v.z, tolerance);
}

TEST(QE_Vector3, ArithmeticAndCompoundOperators)
{
	QE_Vector3 a(1, 2, 3), b(4, 5, 6);
	ExpectNear(5, 7, 9, a + b);
	ExpectNear(-3, -3, -3, a - b);
	ExpectNear(2, 4, 6, a * 2);
	ExpectNear(0.5f, 1, 1.5f, a / 2);
	EXPECT_FLOAT_EQ(32.0f, a.Dot(b));
	EXPECT_FLOAT_EQ(7.0f, QE_Vector3(2, 3, 6).Mag());
	EXPECT_FLOAT_EQ(49.0f, QE_Vector3(2, 3, 6).SquaredMag());

	QE_Vector3 v(1, 2, 3);
	ExpectNear(5, 7, 9, v += b);
	ExpectNear(1, 2, 3, v -= b);
	ExpectNear(3, 6, 9, v *= 3);
	ExpectNear(1, 2, 3, v /= 3);
	// The checks above see only returned values, so v is read once more by itself.
	ExpectNear(1, 2, 3, v);
	ExpectNear(7, 8, 9, v.Set(7, 8, 9));
	ExpectNear(4, 5, 6, v.Set(b));
}

TEST(QE_Vector3, CrossIsRightHanded)
{
	ExpectNear(0, 0, 1, QE_Vector3(1, 0, 0).Cross(QE_Vector3(0, 1, 0)));
	ExpectNear(1, 0, 0, QE_Vector3(0, 1, 0).Cross(QE_Vector3(0, 0, 1)));
	ExpectNear(0, 1, 0, QE_Vector3(0, 0, 1).Cross(QE_Vector3(1, 0, 0)));
	// x is 2*6 - 3*5 = -3, y is 3*4 - 1*6 = 6 and z is 1*5 - 2*4 = -3.
	ExpectNear(-3, 6, -3, QE_Vector3(1, 2, 3).Cross(QE_Vector3(4, 5, 6)));
}

TEST(QE_Vector3, NormGivesUnitLengthOrZForZero)
{
	// The squares of the last two inputs leave the range of float: 1e-30 squared is 1e-60 and 2e20
	// squared is 4e40, so a length taken from plain squares would be 0 or infinite.
	struct { QE_Vector3 in; float x, y, z; } cases[] = {
		{{0, 0, 0}, 0, 0, 1},
		{{2, 3, 6}, 2.0f / 7, 3.0f / 7, 6.0f / 7},
		{{0, -4, 0}, 0, -1, 0},
		{{0, 0, 1e-30f}, 0, 0, 1},
		{{2e20f, 3e20f, 6e20f}, 2.0f / 7, 3.0f / 7, 6.0f / 7},
	};
	for (const auto& c : cases) {
		ExpectNear(c.x, c.y, c.z, c.in.Norm());
		QE_Vector3 v = c.in;
		v.NormMe();
		ExpectNear(c.x, c.y, c.z, v);
	}
}

struct OrthogonalsCase { QE_Vector3 v; QE_Vector3 a; QE_Vector3 b; };

class QE_Vector3Orthogonals : public ::testing::TestWithParam<OrthogonalsCase> {};

TEST_P(QE_Vector3Orthogonals, PicksTheCaseOfTheLargestComponent)
{
	const OrthogonalsCase& c = GetParam();
	QE_Vector3 a, b;
	c.v.GetOrthogonals(a, b);
	ExpectNear(c.a.x, c.a.y, c.a.z, a);
	ExpectNear(c.b.x, c.b.y, c.b.z, b);
}

// One over the length of each expected vector before scaling: 4*4 + 3*3 + 4*4 = 41 and 22*22 + 4*4
// + 19*19 = 861.
static const float kR2 = 1.0f / std::sqrt(2.0f);
static const float kR3 = 1.0f / std::sqrt(3.0f);
static const float kR6 = 1.0f / std::sqrt(6.0f);
static const float kR22 = 1.0f / std::sqrt(22.0f);
static const float kR41 = 1.0f / std::sqrt(41.0f);
static const float kR861 = 1.0f / std::sqrt(861.0f);

// In a, the place of the largest component holds the sum of the other two, and the other places
// hold its negative: (3, 1, 1) gives (2, -3, -3). b is the cross product of a and v. Both are
// scaled to length 1, and a zero vector gives the x and y axes.
INSTANTIATE_TEST_SUITE_P(Cases, QE_Vector3Orthogonals, ::testing::Values(
	OrthogonalsCase{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
	OrthogonalsCase{{0, 0, 2}, {-kR2, -kR2, 0}, {-kR2, kR2, 0}},
	OrthogonalsCase{{3, 1, 1}, {2 * kR22, -3 * kR22, -3 * kR22}, {0, -kR2, kR2}},
	OrthogonalsCase{{1, 4, 2}, {-4 * kR41, 3 * kR41, -4 * kR41},
		{22 * kR861, 4 * kR861, -19 * kR861}},
	// |x| = |y|: the x case wins
	OrthogonalsCase{{1, 1, 0}, {kR3, -kR3, -kR3}, {kR6, -kR6, 2 * kR6}}));

TEST(QE_Vector3, RotateAboutEachAxis)
{
	// Axes 0, 1 and 2 are x, y and z; another index, here 3 and -1, leaves the vector as it was.
	struct { QE_Vector3 in; int axis; float angle; float x, y, z; } cases[] = {
		{{0, 1, 0}, 0, kPi / 2, 0, 0, 1},
		{{0, 0, 1}, 0, kPi / 2, 0, -1, 0},
		{{0, 0, 1}, 1, kPi / 2, 1, 0, 0},
		{{1, 0, 0}, 1, kPi / 2, 0, 0, -1},
		{{1, 0, 0}, 2, kPi / 2, 0, 1, 0},
		{{1, 2, 3}, 2, kPi / 2, -2, 1, 3},
		{{1, 2, 3}, 3, kPi / 2, 1, 2, 3},
		{{1, 2, 3}, -1, kPi / 2, 1, 2, 3},
	};
	for (const auto& c : cases) {
		QE_Vector3 v = c.in;
		v.Rotate(c.axis, c.angle);
		ExpectNear(c.x, c.y, c.z, v, 1e-5f);
	}
}

}  // namespace qe_vector3_test
