// core/qe_vector3.h: QE_Vector3, the 3-D float vector of points, bones, cameras
// and 3-D meshes.
#pragma once

class QE_Vector3 {
public:
	QE_Vector3() = default;
	QE_Vector3(float px, float py, float pz) : x(px), y(py), z(pz) {}

	QE_Vector3 Set(float px, float py, float pz) { x = px; y = py; z = pz; return *this; }
	QE_Vector3 Set(const QE_Vector3& other) { x = other.x; y = other.y; z = other.z; return *this; }

	QE_Vector3 operator+(const QE_Vector3& o) const
	{
		return QE_Vector3(x + o.x, y + o.y, z + o.z);
	}
	QE_Vector3 operator-(const QE_Vector3& o) const
	{
		return QE_Vector3(x - o.x, y - o.y, z - o.z);
	}
	QE_Vector3 operator*(float f) const { return QE_Vector3(x * f, y * f, z * f); }
	QE_Vector3 operator/(float f) const { return QE_Vector3(x / f, y / f, z / f); }

	// Compound operators change the vector and return a copy of the result.
	QE_Vector3 operator+=(const QE_Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
	QE_Vector3 operator-=(const QE_Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
	QE_Vector3 operator*=(float f) { x *= f; y *= f; z *= f; return *this; }
	QE_Vector3 operator/=(float f) { x /= f; y /= f; z /= f; return *this; }

	float Dot(const QE_Vector3& o) const { return x * o.x + y * o.y + z * o.z; }
	QE_Vector3 Cross(const QE_Vector3& o) const;	// this x o
	float Mag() const;
	float SquaredMag() const { return x * x + y * y + z * z; }

	QE_Vector3 Norm() const;	// (0, 0, 1) for a vector of length exactly 0
	void NormMe();				// likewise, in place

	// Two unit vectors perpendicular to this one and to each other.
	void GetOrthogonals(QE_Vector3& a, QE_Vector3& b) const;

	// Axis 0 X, 1 Y, 2 Z, as QE_Matrix::Rotate; any other axis changes nothing.
	void Rotate(int axis, float angle);

	float x = 0.0f;
	float y = 0.0f;
	float z = 0.0f;
};
