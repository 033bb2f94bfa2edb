// tests/core/qe_matrix_test.cpp
#include "core/qe_matrix.h"

#include <cmath>
#include <initializer_list>

#include <gtest/gtest.h>

namespace qe_matrix_test {

// Checks the 4 x 4 matrix against results worked out by hand: element layout, composition, the
// rotation, shear and perspective builders, the ways of transforming a vector, and determinant,
// adjugate, inverse and view. Expected matrices are typed in row order and FromRows turns them
// into the column by column storage of m, while Transformed applies a matrix to a copy of a
// vector. The tests build their own matrices and share no state, so they can run in any order.
static const float kPi = 3.14159265f;

// Elements given row by row, as a matrix is written on paper.
static QE_Matrix
FromRows(std::initializer_list<float> rows)
{
	QE_Matrix matrix;
	int k = 0;
	for (float value : rows) {
		// Value k belongs to row k / 4 and column k % 4, and m runs down the columns. For example
		// k = 7 is row 1, column 3 and lands in m[13], where a translation keeps its y.
		matrix.m[(k % 4) * 4 + k / 4] = value;
		k++;
	}
	return matrix;
}

// A tolerance of 0 asks for equal values, though 0 and -0 still count as equal.
static void
ExpectElements(const QE_Matrix& expected, const QE_Matrix& actual, float tolerance = 1e-5f)
{
	for (int k = 0; k < 16; k++)
		EXPECT_NEAR(expected.m[k], actual.m[k], tolerance) << "element " << k;
}

static void
ExpectNear(float x, float y, float z, const QE_Vector3& v, float tolerance = 1e-5f)
{
	EXPECT_NEAR(x, v.x, tolerance);
	EXPECT_NEAR(y, v.y, tolerance);
	EXPECT_NEAR(z, v.z, tolerance);
}

// Transform works in place, so v is taken by value and the caller's vector stays as it was.
static QE_Vector3
Transformed(const QE_Matrix& matrix, QE_Vector3 v)
{
	matrix.Transform(v);
	return v;
}

TEST(QE_Matrix, StartsAsIdentity)
{
	QE_Matrix matrix;
	ExpectElements(FromRows({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}), matrix, 0);
	// Moves the matrix off the identity first, so that an Identity that did nothing would show.
	matrix.Translate(1, 2, 3);
	matrix.Identity();
	ExpectElements(QE_Matrix(), matrix, 0);
}

TEST(QE_Matrix, TranslationSitsInTheLastColumn)
{
	QE_Matrix matrix;
	matrix.Translate(1, 2, 3);
	EXPECT_FLOAT_EQ(1, matrix.m[12]);
	EXPECT_FLOAT_EQ(2, matrix.m[13]);
	EXPECT_FLOAT_EQ(3, matrix.m[14]);
	ExpectNear(2, 4, 6, Transformed(matrix, QE_Vector3(1, 2, 3)));
}

// With translate then scale, x = 1 is first doubled to 2 and then moved to 3; the other order
// moves it to 2 and then doubles it to 4.
TEST(QE_Matrix, TheTransformAddedLastActsFirst)
{
	QE_Matrix translateThenScale;
	translateThenScale.Translate(1, 0, 0);
	translateThenScale.Scale(2, 2, 2);
	ExpectNear(3, 0, 0, Transformed(translateThenScale, QE_Vector3(1, 0, 0)));

	QE_Matrix scaleThenTranslate;
	scaleThenTranslate.Scale(2, 2, 2);
	scaleThenTranslate.Translate(1, 0, 0);
	ExpectNear(4, 0, 0, Transformed(scaleThenTranslate, QE_Vector3(1, 0, 0)));
}

TEST(QE_Matrix, MultiplyTakesRowsOfThisTimesColumnsOfOther)
{
	QE_Matrix matrix;
	for (int k = 0; k < 16; k++)
		matrix.m[k] = float(k + 1);
	QE_Matrix copy;
	copy.Set(matrix);
	// Both operands are one object, so no element may be overwritten while a later sum still needs
	// it. m[1] is row 1 times column 0, 2 x 1 + 6 x 2 + 10 x 3 + 14 x 4 = 100, and a 90 already
	// stored in m[0] would spoil it.
	matrix.Multiply(matrix);	// with itself: its own square
	EXPECT_FLOAT_EQ(90, matrix.m[0]);
	EXPECT_FLOAT_EQ(100, matrix.m[1]);
	EXPECT_FLOAT_EQ(202, matrix.m[4]);
	EXPECT_FLOAT_EQ(600, matrix.m[15]);
	QE_Matrix other;
	other.Set(copy);
	copy.Multiply(other);	// the same product through a separate operand
	ExpectElements(matrix, copy, 0);
}

TEST(QE_Matrix, RotationsTurnCounterClockwise)
{
	// Axis 0, 1 and 2 are x, y and z; 3 and -1 are no axis and must leave the vector alone. A
	// quarter turn about z takes (1, 2, 3) to (-2, 1, 3).
	struct { int axis; QE_Vector3 in; float x, y, z; } cases[] = {
		{0, {0, 1, 0}, 0, 0, 1},
		{0, {0, 0, 1}, 0, -1, 0},
		{1, {0, 0, 1}, 1, 0, 0},
		{1, {1, 0, 0}, 0, 0, -1},
		{2, {1, 0, 0}, 0, 1, 0},
		{2, {1, 2, 3}, -2, 1, 3},
		{3, {1, 2, 3}, 1, 2, 3},
		{-1, {1, 2, 3}, 1, 2, 3},
	};
	for (const auto& c : cases) {
		QE_Matrix matrix;
		matrix.Rotate(c.axis, kPi / 2);
		ExpectNear(c.x, c.y, c.z, Transformed(matrix, c.in));
	}
}

// Sine and cosine of 0.3 differ and neither is 0, so this pins each element and the sign of each
// sine, which for y sits the other way round than for x and z.
TEST(QE_Matrix, RotationElements)
{
	const float c = 0.95533649f, s = 0.29552021f;	// cos and sin of 0.3
	struct { int axis; QE_Matrix expected; } cases[] = {
		{0, FromRows({1, 0, 0, 0, 0, c, -s, 0, 0, s, c, 0, 0, 0, 0, 1})},
		{1, FromRows({c, 0, s, 0, 0, 1, 0, 0, -s, 0, c, 0, 0, 0, 0, 1})},
		{2, FromRows({c, -s, 0, 0, s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1})},
	};
	for (const auto& k : cases) {
		QE_Matrix matrix;
		matrix.Rotate(k.axis, 0.3f);
		ExpectElements(k.expected, matrix, 1e-6f);
	}
}

TEST(QE_Matrix, ShearAddsMultiplesOfOneCoordinate)
{
	// Axis 0 adds 2x to y and 3x to z, so (1, 0, 0) becomes (1, 2, 3) while a vector with x = 0
	// stays put. Axis 5 changes nothing.
	struct { int axis; QE_Vector3 in; float x, y, z; } cases[] = {
		{0, {1, 0, 0}, 1, 2, 3},
		{1, {0, 1, 0}, 2, 1, 3},
		{2, {0, 0, 1}, 2, 3, 1},
		{0, {0, 1, 1}, 0, 1, 1},
		{5, {1, 1, 1}, 1, 1, 1},
	};
	for (const auto& c : cases) {
		QE_Matrix matrix;
		matrix.Shear(c.axis, 2, 3);
		ExpectNear(c.x, c.y, c.z, Transformed(matrix, c.in));
	}
}

// Field of view 90 degrees, near 1, far 3, aspect 2.
static QE_Matrix
SamplePerspective()
{
	QE_Matrix matrix;
	matrix.Perspective(kPi / 2, 1, 3, 2);
	return matrix;
}

// The cotangent of half the field of view is 1, and x divides it by the aspect. Depth becomes 2z +
// 3 and w becomes -z, so the near plane z = -1 ends at 1 and the far plane z = -3 at -3 / 3 = -1.
TEST(QE_Matrix, PerspectiveElements)
{
	ExpectElements(FromRows({0.5f, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2, 3, 0, 0, -1, 0}),
		SamplePerspective(), 1e-6f);
}

TEST(QE_Matrix, Transform2DividesByWOrUsesTheSmallWFactor)
{
	// A QE_Vector2 is taken with z = 0, so the perspective sample gives w = 0 and the factor 1e6
	// applies: 0.5 x 1 becomes 5e5. For x = 1e25 the product would be 5e30 and is held to 1e30.
	struct { QE_Matrix matrix; float x, y; float ex, ey; } cases[] = {
		{SamplePerspective(), 1, 2, 5e5f, 2e6f},		// w = 0
		{SamplePerspective(), 1e25f, -1e25f, 1e30f, -1e30f},	// clamped
		{FromRows({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2}), 4, 6, 2, 3},
		// a negative w counts as small
		{FromRows({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -2}), 1, -1, 1e6f, -1e6f},
	};
	for (const auto& c : cases) {
		QE_Vector2 v(c.x, c.y);
		c.matrix.Transform(v);
		EXPECT_FLOAT_EQ(c.ex, v.x);
		EXPECT_FLOAT_EQ(c.ey, v.y);
	}
}

TEST(QE_Matrix, TransformHomoDividesByWOrMultipliesByTen)
{
	// For z = 0 the products (0.5, 2, 3) are multiplied by 10 in place of the division. For z = 2
	// they are (0.5, 2, 7) with w = -2, which gives (-0.25, -1, -3.5).
	struct { QE_Vector3 in; float x, y, z; } cases[] = {
		{{1, 2, 0}, 5, 20, 30},			// w = 0
		{{1, 2, -2}, 0.25f, 1, -0.5f},	// w = 2
		{{1, 2, 2}, -0.25f, -1, -3.5f},	// w = -2 is divided by
	};
	for (const auto& c : cases) {
		QE_Vector3 v = c.in;
		SamplePerspective().TransformHomo(v);
		ExpectNear(c.x, c.y, c.z, v);
	}
}

TEST(QE_Matrix, AffineTransformAndTransform4)
{
	// The plain vector transform leaves out the division: w would be 2 here, yet x stays 0.5.
	ExpectNear(0.5f, 2, -1, Transformed(SamplePerspective(), QE_Vector3(1, 2, -2)));

	float x = 1, y = 2, z = -2, w = 99;	// the w passed in is not read
	SamplePerspective().Transform4(x, y, z, w);
	EXPECT_FLOAT_EQ(0.5f, x);
	EXPECT_FLOAT_EQ(2, y);
	EXPECT_FLOAT_EQ(-1, z);
	EXPECT_FLOAT_EQ(2, w);
}

TEST(QE_Matrix, Determinant)
{
	QE_Matrix scale;
	scale.Scale(2, 3, 4);
	// The block matrix multiplies its two 2 x 2 determinants, -2 x -2 = 4. The reversed identity
	// is two row swaps and gives 1, and the last matrix has a second row twice the first, which
	// makes it 0.
	struct { QE_Matrix matrix; float det; } cases[] = {
		{QE_Matrix(), 1},
		{scale, 24},
		{FromRows({0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}), -1},
		{FromRows({1, 2, 0, 0, 3, 4, 0, 0, 0, 0, 5, 6, 0, 0, 7, 8}), 4},
		{FromRows({2, 1, 0, 0, 1, 2, 1, 0, 0, 1, 2, 1, 0, 0, 1, 2}), 5},
		{FromRows({0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0}), 1},
		{FromRows({1, 2, 3, 4, 2, 4, 6, 8, 0, 1, 0, 1, 5, 0, 2, 1}), 0},
	};
	for (const auto& c : cases)
		EXPECT_FLOAT_EQ(c.det, c.matrix.Determinant());
}

TEST(QE_Matrix, AdjointIsTheTransposedCofactorMatrix)
{
	QE_Matrix matrix;
	matrix.Translate(1, 2, 3);	// determinant 1: the adjugate is the inverse
	matrix.Adjoint();
	QE_Matrix expected;
	expected.Translate(-1, -2, -3);
	ExpectElements(expected, matrix);

	QE_Matrix general = FromRows({1, 2, 0, 0, 3, 4, 0, 0, 0, 0, 5, 6, 0, 0, 7, 8});
	general.Adjoint();
	// each 2 x 2 block [a b; c d] has the adjugate [d -b; -c a] times the other
	// block's determinant, -2
	ExpectElements(FromRows({-8, 4, 0, 0, 6, -2, 0, 0, 0, 0, -16, 12, 0, 0, 14, -10}), general);
}

TEST(QE_Matrix, InvertUndoesTheTransform)
{
	// The matrix maps v to 2v + (1, 2, 3), so its inverse is v / 2 - (0.5, 1, 1.5), which fills
	// the last column.
	QE_Matrix matrix;
	matrix.Translate(1, 2, 3);
	matrix.Scale(2, 2, 2);
	matrix.Invert();
	ExpectElements(FromRows({0.5f, 0, 0, -0.5f, 0, 0.5f, 0, -1, 0, 0, 0.5f, -1.5f, 0, 0, 0, 1}),
		matrix);
}

TEST(QE_Matrix, InvertOfASingularMatrixLeavesItsAdjugate)
{
	// The determinant is 0, so nothing is divided. The one nonzero cofactor is 2 x 3 x 1 = 6, in
	// the place where the scale was 0.
	QE_Matrix flat;
	flat.Scale(2, 3, 0);
	flat.Invert();
	ExpectElements(FromRows({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0}), flat, 0);

	QE_Matrix tiny;	// determinant 1e-7, below the 1e-6 threshold
	tiny.Scale(1e-3f, 1e-3f, 1e-1f);
	tiny.Invert();
	// This is 1e-3 x 1e-1 = 1e-4, the adjugate's value; dividing by the determinant would have
	// made it 1000.
	EXPECT_NEAR(1e-4f, tiny.m[0], 1e-9f);
	EXPECT_NEAR(1e-4f, tiny.m[5], 1e-9f);
	EXPECT_NEAR(1e-6f, tiny.m[10], 1e-11f);
	EXPECT_NEAR(1e-7f, tiny.m[15], 1e-12f);
}

// distance has to be the length of target - eye: (4, 5, 1) - (1, 1, 1) = (3, 4, 0) gives 5.
struct LookAtCase { QE_Vector3 eye; QE_Vector3 target; float distance; };

class QE_MatrixLookAt : public ::testing::TestWithParam<LookAtCase> {};

TEST_P(QE_MatrixLookAt, PutsTheTargetOnTheNegativeZAxis)
{
	const LookAtCase& c = GetParam();
	QE_Matrix view;
	view.LookAt(c.eye, c.target);
	ExpectNear(0, 0, -c.distance, Transformed(view, c.target));
	ExpectNear(0, 0, 0, Transformed(view, c.eye));
}

// Looks along -z, +x, +y, +z and at a slant in the x-y plane. Along +y the view direction
// coincides with the up axis, so up alone cannot fix the sideways direction.
INSTANTIATE_TEST_SUITE_P(Directions, QE_MatrixLookAt, ::testing::Values(
	LookAtCase{{1, 2, 3}, {1, 2, -7}, 10},
	LookAtCase{{0, 0, 0}, {5, 0, 0}, 5},
	LookAtCase{{0, 0, 0}, {0, 5, 0}, 5},
	LookAtCase{{0, 0, 0}, {0, 0, 4}, 4},
	LookAtCase{{1, 1, 1}, {4, 5, 1}, 5}));

TEST(QE_Matrix, LookAtAlongPlusXKeepsUpAndTurnsPlusZToTheRight)
{
	QE_Matrix view;
	view.LookAt(QE_Vector3(0, 0, 0), QE_Vector3(5, 0, 0));
	ExpectNear(0, 1, 0, Transformed(view, QE_Vector3(0, 1, 0)));
	ExpectNear(1, 0, 0, Transformed(view, QE_Vector3(0, 0, 1)));

	QE_Matrix scaled;	// composed after what the matrix already holds
	scaled.Scale(2, 2, 2);
	// The view takes the target to (0, 0, -10), and the scale, put in first and so acting last,
	// makes that -20.
	scaled.LookAt(QE_Vector3(1, 2, 3), QE_Vector3(1, 2, -7));
	ExpectNear(0, 0, -20, Transformed(scaled, QE_Vector3(1, 2, -7)));
}

}  // namespace qe_matrix_test
