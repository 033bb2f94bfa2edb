// tests/core/qe_vector2_test.cpp
#include "core/qe_vector2.h"

#include <cmath>

#include <gtest/gtest.h>

namespace qe_vector2_test {

// Checks the two-component vector's arithmetic, length, normalising and turning against values
// worked by hand. Results are compared by component within an absolute tolerance, which the
// rotation cases widen.
static const float kPi = 3.14159265f;

static void
ExpectNear(float x, float y, const QE_Vector2& v, float tolerance = 1e-6f)
{
	EXPECT_NEAR(x, v.x, tolerance);
	EXPECT_NEAR(y, v.y, tolerance);
}

TEST(QE_Vector2, ArithmeticOperators)
{
	QE_Vector2 a(1, 2), b(3, 5);
	ExpectNear(4, 7, a + b);
	ExpectNear(-2, -3, a - b);
	ExpectNear(2.5f, 5, a * 2.5f);
	ExpectNear(0.5f, 1, a / 2);
	EXPECT_FLOAT_EQ(13.0f, a.Dot(b));
	EXPECT_FLOAT_EQ(5.0f, QE_Vector2(3, 4).Mag());
	EXPECT_FLOAT_EQ(25.0f, QE_Vector2(3, 4).SquaredMag());
	// The operators above must leave their operands as they were.
	ExpectNear(1, 2, a);
}

TEST(QE_Vector2, CompoundOperatorsAndSetReturnTheResult)
{
	QE_Vector2 v(1, 2);
	ExpectNear(4, 7, v += QE_Vector2(3, 5));
	// The line above checks what the assignment returns; this one checks that v itself changed.
	ExpectNear(4, 7, v);
	ExpectNear(3, 6, v -= QE_Vector2(1, 1));
	ExpectNear(6, 12, v *= 2);
	ExpectNear(2, 4, v /= 3);
	ExpectNear(2, 4, v);
	ExpectNear(-1, 8, v.Set(-1, 8));
	ExpectNear(5, 6, v.Set(QE_Vector2(5, 6)));
	ExpectNear(5, 6, v);
}

TEST(QE_Vector2, NormGivesUnitLengthOrUpForZero)
{
	struct { QE_Vector2 in; float x, y; } cases[] = {
		{{0, 0}, 0, 1},
		{{3, 4}, 0.6f, 0.8f},
		{{-5, 0}, -1, 0},
		// not of length 0, though squaring them under- or overflows
		{{1e-30f, 0}, 1, 0},
		{{3e20f, 4e20f}, 0.6f, 0.8f},
	};
	for (const auto& c : cases) {
		ExpectNear(c.x, c.y, c.in.Norm());
		// Norm works on the const case and returns a new vector, while NormMe changes its object
		// and so needs a copy.
		QE_Vector2 v = c.in;
		v.NormMe();
		ExpectNear(c.x, c.y, v);
	}
}

TEST(QE_Vector2, OrthogonalAndRotateTurnCounterClockwise)
{
	// A quarter turn takes (x, y) to (-y, x), so (2, 3) gives (-3, 2).
	ExpectNear(0, 1, QE_Vector2(1, 0).GetOrthogonal());
	ExpectNear(-3, 2, QE_Vector2(2, 3).GetOrthogonal());

	struct { QE_Vector2 in; float angle; float x, y; } cases[] = {
		{{1, 0}, kPi / 2, 0, 1},
		{{0, 1}, kPi / 2, -1, 0},
		{{1, 2}, kPi, -1, -2},
		{{2, 0}, kPi / 4, std::sqrt(2.0f), std::sqrt(2.0f)},
		{{1, 0}, -kPi / 2, 0, -1},
	};
	for (const auto& c : cases) {
		QE_Vector2 v = c.in;
		v.Rotate(c.angle);
		// The rounded pi leaves tiny remainders where the exact result is 0.
		ExpectNear(c.x, c.y, v, 1e-5f);
	}
}

}  // namespace qe_vector2_test
