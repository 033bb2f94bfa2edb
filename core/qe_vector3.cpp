#include "core/qe_vector3.h"

#include <cmath>

QE_Vector3
QE_Vector3::Cross(const QE_Vector3& o) const
{
	return QE_Vector3(y * o.z - o.y * z, o.x * z - x * o.z, x * o.y - y * o.x);
}

// hypot neither underflows to 0 for tiny vectors nor overflows for huge ones,
// so only the zero vector has length 0.
float
QE_Vector3::Mag() const
{
	return std::hypot(x, y, z);
}

QE_Vector3
QE_Vector3::Norm() const
{
	float length = Mag();
	if (length == 0.0f)
		return QE_Vector3(0.0f, 0.0f, 1.0f);
	return QE_Vector3(x / length, y / length, z / length);
}

void
QE_Vector3::NormMe()
{
	*this = Norm();
}

// The first vector comes from solving a . v = 0 with two components set to -1,
// dividing by the largest component of v so the division is safe.
void
QE_Vector3::GetOrthogonals(QE_Vector3& a, QE_Vector3& b) const
{
	if (x == 0.0f && y == 0.0f && z == 0.0f) {
		a.Set(1.0f, 0.0f, 0.0f);
		b.Set(0.0f, 1.0f, 0.0f);
		return;
	}
	float ax = std::fabs(x), ay = std::fabs(y), az = std::fabs(z);
	if (ay <= ax && az <= ax)
		a.Set((y + z) / x, -1.0f, -1.0f);
	else if (ay >= ax && ay >= az)
		a.Set(-1.0f, (x + z) / y, -1.0f);
	else
		a.Set(-1.0f, -1.0f, (x + y) / z);
	a.NormMe();
	b = a.Cross(*this).Norm();
}

void
QE_Vector3::Rotate(int axis, float angle)
{
	float c = std::cos(angle);
	float s = std::sin(angle);
	float u, w;
	switch (axis) {
		case 0:
			u = y * c - z * s;
			w = z * c + y * s;
			y = u;
			z = w;
			break;
		case 1:
			u = x * c + z * s;
			w = z * c - x * s;
			x = u;
			z = w;
			break;
		case 2:
			u = x * c - y * s;
			w = x * s + y * c;
			x = u;
			y = w;
			break;
		default:
			break;
	}
}
