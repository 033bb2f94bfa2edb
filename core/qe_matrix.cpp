/*
 * Builds 4 x 4 transforms by composition and applies them to vectors. Each builder fills a local
 * matrix and hands it to Multiply, which puts it on the right of the current one, so the order of
 * builder calls decides the result. Minor feeds Cofactor, and both Determinant and Adjoint rest on
 * Cofactor; Invert divides the adjugate by the determinant. The vector methods leave the matrix
 * unchanged.
 */
#include "core/qe_matrix.h"

#include <algorithm>
#include <cmath>

// Element of row i, column j.
static inline float
At(const float* m, int i, int j)
{
	return m[j * 4 + i];
}

// Determinant of the 3 x 3 matrix left when row and column are struck out.
static float
Minor(const float* m, int row, int column)
{
	// The kept indices stay in ascending order (striking out 1 leaves 0, 2, 3); Cofactor's sign
	// rule depends on that.
	int rows[3], columns[3];
	for (int k = 0, n = 0; k < 4; k++)
		if (k != row)
			rows[n++] = k;
	for (int k = 0, n = 0; k < 4; k++)
		if (k != column)
			columns[n++] = k;
	auto e = [&](int i, int j) { return At(m, rows[i], columns[j]); };
	return e(0, 0) * (e(1, 1) * e(2, 2) - e(2, 1) * e(1, 2))
		- e(1, 0) * (e(0, 1) * e(2, 2) - e(2, 1) * e(0, 2))
		+ e(2, 0) * (e(0, 1) * e(1, 2) - e(1, 1) * e(0, 2));
}

static float
Cofactor(const float* m, int row, int column)
{
	float minor = Minor(m, row, column);
	return (row + column) % 2 == 0 ? minor : -minor;
}

void
QE_Matrix::Identity()
{
	for (int k = 0; k < 16; k++)
		m[k] = (k % 5 == 0) ? 1.0f : 0.0f;
}

void
QE_Matrix::Set(const QE_Matrix& other)
{
	std::copy(other.m, other.m + 16, m);
}

void
QE_Matrix::Multiply(const QE_Matrix& other)
{
	// Both operands are read from copies, so other may be this matrix.
	float left[16], right[16];
	std::copy(m, m + 16, left);
	std::copy(other.m, other.m + 16, right);
	for (int j = 0; j < 4; j++) {
		for (int i = 0; i < 4; i++) {
			float sum = 0.0f;
			for (int k = 0; k < 4; k++)
				sum += At(left, i, k) * At(right, k, j);
			m[j * 4 + i] = sum;
		}
	}
}

void
QE_Matrix::Translate(float x, float y, float z)
{
	QE_Matrix t;
	t.m[12] = x;
	t.m[13] = y;
	t.m[14] = z;
	Multiply(t);
}

void
QE_Matrix::Scale(float x, float y, float z)
{
	QE_Matrix s;
	s.m[0] = x;
	s.m[5] = y;
	s.m[10] = z;
	Multiply(s);
}

void
QE_Matrix::Rotate(int axis, float angle)
{
	float c = std::cos(angle);
	float s = std::sin(angle);
	QE_Matrix r;
	switch (axis) {
		case 0:
			r.m[5] = c;
			r.m[6] = s;
			r.m[9] = -s;
			r.m[10] = c;
			break;
		// A quarter turn takes +z to +x here, as it takes +y to +z about axis 0 and +x to +y about
		// axis 2; hence the minus sign sits in m[2].
		case 1:
			r.m[0] = c;
			r.m[2] = -s;
			r.m[8] = s;
			r.m[10] = c;
			break;
		case 2:
			r.m[0] = c;
			r.m[1] = s;
			r.m[4] = -s;
			r.m[5] = c;
			break;
		default:
			break;
	}
	Multiply(r);
}

void
QE_Matrix::Shear(int axis, float a, float b)
{
	QE_Matrix h;
	switch (axis) {
		case 0:
			h.m[1] = a;
			h.m[2] = b;
			break;
		case 1:
			h.m[4] = a;
			h.m[6] = b;
			break;
		case 2:
			h.m[8] = a;
			h.m[9] = b;
			break;
		default:
			break;
	}
	Multiply(h);
}

void
QE_Matrix::Perspective(float fieldOfView, float nearZ, float farZ, float aspect)
{
	float t = std::tan(fieldOfView / 2.0f);
	QE_Matrix p;
	// The identity's 1 in m[15] must go too, so that w becomes exactly -z.
	std::fill(p.m, p.m + 16, 0.0f);
	p.m[0] = 1.0f / (t * aspect);
	p.m[5] = 1.0f / t;
	// Depth runs from 1 at the near plane to -1 at the far one. With 1 and 3, m[10] is 2 and m[14]
	// is 3: z = -1 gives 1 / 1, z = -3 gives -3 / 3. nearZ and farZ must differ.
	p.m[10] = (nearZ + farZ) / (farZ - nearZ);
	p.m[11] = -1.0f;
	p.m[14] = 2.0f * nearZ * farZ / (farZ - nearZ);
	Multiply(p);
}

// Tilts the line of sight to the horizontal plane, turns it onto -z, and moves
// the eye to the origin; the transform added last (the move) acts first.
void
QE_Matrix::LookAt(const QE_Vector3& eye, const QE_Vector3& target)
{
	QE_Vector3 d = target - eye;
	QE_Matrix view;
	view.Rotate(0, -std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)));
	view.Rotate(1, std::atan2(d.x, -d.z));
	view.Translate(-eye.x, -eye.y, -eye.z);
	Multiply(view);
}

void
QE_Matrix::Transform(QE_Vector3& v) const
{
	float x = m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12];
	float y = m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13];
	float z = m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14];
	v.Set(x, y, z);
}

void
QE_Matrix::Transform(QE_Vector2& v) const
{
	float x = m[0] * v.x + m[4] * v.y + m[12];
	float y = m[1] * v.x + m[5] * v.y + m[13];
	float w = m[3] * v.x + m[7] * v.y + m[15];
	float factor = w < 1e-6f ? 1e6f : 1.0f / w;
	v.x = std::clamp(x * factor, -1e30f, 1e30f);
	v.y = std::clamp(y * factor, -1e30f, 1e30f);
}

void
QE_Matrix::TransformHomo(QE_Vector3& v) const
{
	float x = v.x, y = v.y, z = v.z, w = 1.0f;
	Transform4(x, y, z, w);
	float factor = std::fabs(w) < 1e-6f ? 10.0f : 1.0f / w;
	v.Set(x * factor, y * factor, z * factor);
}

void
QE_Matrix::Transform4(float& x, float& y, float& z, float& w) const
{
	// The outputs are references to the inputs, so the later rows need these copies.
	float inX = x, inY = y, inZ = z;
	x = m[0] * inX + m[4] * inY + m[8] * inZ + m[12];
	y = m[1] * inX + m[5] * inY + m[9] * inZ + m[13];
	z = m[2] * inX + m[6] * inY + m[10] * inZ + m[14];
	w = m[3] * inX + m[7] * inY + m[11] * inZ + m[15];
}

float
QE_Matrix::Determinant() const
{
	float det = 0.0f;
	for (int i = 0; i < 4; i++)
		det += At(m, i, 0) * Cofactor(m, i, 0);
	return det;
}

void
QE_Matrix::Adjoint()
{
	float adjugate[16];
	// The swapped indices in Cofactor do the transposing. m must stay intact until all 16
	// cofactors are taken.
	for (int i = 0; i < 4; i++)
		for (int j = 0; j < 4; j++)
			adjugate[j * 4 + i] = Cofactor(m, j, i);
	std::copy(adjugate, adjugate + 16, m);
}

void
QE_Matrix::Invert()
{
	// Taken first, because Adjoint overwrites m. A uniform scale by 2 has determinant 8 and
	// adjugate diagonal 4, 4, 4, 8, which gives 0.5, 0.5, 0.5, 1.
	float det = Determinant();
	Adjoint();
	// The limit is absolute: a uniform scale of 0.005, with determinant 1.25e-7, returns here too.
	if (std::fabs(det) < 1e-6f)
		return;
	float scale = 1.0f / det;
	for (float& element : m)
		element *= scale;
}
