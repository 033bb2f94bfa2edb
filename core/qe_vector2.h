// core/qe_vector2.h: QE_Vector2, the 2-D float vector of document geometry,
// channel values and script arithmetic.
#pragma once

class QE_Vector2 {
public:
	QE_Vector2() = default;
	QE_Vector2(float px, float py) : x(px), y(py) {}

	QE_Vector2 Set(float px, float py) { x = px; y = py; return *this; }
	QE_Vector2 Set(const QE_Vector2& other) { x = other.x; y = other.y; return *this; }

	QE_Vector2 operator+(const QE_Vector2& o) const { return QE_Vector2(x + o.x, y + o.y); }
	QE_Vector2 operator-(const QE_Vector2& o) const { return QE_Vector2(x - o.x, y - o.y); }
	QE_Vector2 operator*(float f) const { return QE_Vector2(x * f, y * f); }
	QE_Vector2 operator/(float f) const { return QE_Vector2(x / f, y / f); }

	// Compound operators change the vector and return a copy of the result.
	QE_Vector2 operator+=(const QE_Vector2& other) { x += other.x; y += other.y; return *this; }
	QE_Vector2 operator-=(const QE_Vector2& other) { x -= other.x; y -= other.y; return *this; }
	QE_Vector2 operator*=(float f) { x *= f; y *= f; return *this; }
	QE_Vector2 operator/=(float f) { x /= f; y /= f; return *this; }

	float Dot(const QE_Vector2& other) const { return x * other.x + y * other.y; }
	float Mag() const;
	float SquaredMag() const { return x * x + y * y; }

	QE_Vector2 Norm() const;	// (0, 1) for a vector of length exactly 0
	void NormMe();				// likewise, in place
	QE_Vector2 GetOrthogonal() const { return QE_Vector2(-y, x); }	// quarter turn ccw
	void Rotate(float angle);	// radians, counter-clockwise, in place

	float x = 0.0f;
	float y = 0.0f;
};
