#include "core/qe_vector2.h"

#include <cmath>

// hypot neither underflows to 0 for tiny vectors nor overflows for huge ones,
// so only the zero vector has length 0.
float
QE_Vector2::Mag() const
{
	return std::hypot(x, y);
}

QE_Vector2
QE_Vector2::Norm() const
{
	float length = Mag();
	if (length == 0.0f)
		return QE_Vector2(0.0f, 1.0f);
	return QE_Vector2(x / length, y / length);
}

void
QE_Vector2::NormMe()
{
	*this = Norm();
}

void
QE_Vector2::Rotate(float angle)
{
	float c = std::cos(angle);
	float s = std::sin(angle);
	float rotatedX = x * c - y * s;
	y = y * c + x * s;
	x = rotatedX;
}
