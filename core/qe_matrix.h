// core/qe_matrix.h: QE_Matrix, the 4 x 4 float matrix of every layer, bone and
// camera transform. Column-major: row i, column j is m[j * 4 + i]; vectors are
// columns multiplied on the right, so the translation is m[12], m[13], m[14].
// The builders compose this = this x other: the transform added last acts first.
// Angles are radians, counter-clockwise looking from the positive axis.
#pragma once

#include "core/qe_vector2.h"
#include "core/qe_vector3.h"

class QE_Matrix {
public:
	QE_Matrix() { Identity(); }

	void Identity();
	void Set(const QE_Matrix& other);
	void Multiply(const QE_Matrix& other);	// other may be this matrix itself
	void Translate(float x, float y, float z);
	void Scale(float x, float y, float z);
	void Rotate(int axis, float angle);	// axis 0 X, 1 Y, 2 Z; others leave it as it is
	// Axis 0: y and z gain a*x and b*x; axis 1: x and z gain a*y and b*y;
	// axis 2: x and y gain a*z and b*z.
	void Shear(int axis, float a, float b);
	void Perspective(float fieldOfView, float nearZ, float farZ, float aspect);
	void LookAt(const QE_Vector3& eye, const QE_Vector3& target);	// view along -z

	void Transform(QE_Vector3& v) const;	// affine: the bottom row is ignored
	// Projects (x, y, 0, 1) by 1 / w, or by 1e6 when w < 1e-6 (negative w
	// included); the results are held to +-1e30.
	void Transform(QE_Vector2& v) const;
	// Projects (x, y, z, 1) by 1 / w, or by 10 when |w| < 1e-6.
	void TransformHomo(QE_Vector3& v) const;
	// Replaced by M * (x, y, z, 1): the w passed in is not read.
	void Transform4(float& x, float& y, float& z, float& w) const;

	float Determinant() const;
	void Adjoint();	// the adjugate, the transposed matrix of cofactors
	void Invert();	// a (nearly) singular matrix is left as its undivided adjugate

	float m[16];
};
