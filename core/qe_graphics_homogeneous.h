// core/qe_graphics_homogeneous.h: points of QE_Graphics after the current
// matrix, before the perspective divide, with the eye-plane cut and the cubic
// Bezier point in homogeneous space. Only the drawing sources include it.
#pragma once

#include "core/qe_matrix.h"
#include "core/qe_vector2.h"

// A point after the current matrix: (x, y, z, w).
struct Homogeneous {
	float v[4];

	float Depth() const { return v[3] - v[2]; }	// in front of the eye plane when >= 0
	QE_Vector2 Pixel() const { return QE_Vector2(v[0] / v[3], v[1] / v[3]); }
};

inline Homogeneous
Project(const QE_Matrix& matrix, const QE_Vector2& point)
{
	Homogeneous p;
	for (int i = 0; i < 4; i++)
		p.v[i] = matrix.m[i] * point.x + matrix.m[4 + i] * point.y + matrix.m[12 + i];
	return p;
}

inline Homogeneous
Project(const QE_Matrix& matrix, float x, float y, float z)
{
	Homogeneous p;
	for (int i = 0; i < 4; i++)
		p.v[i] = matrix.m[i] * x + matrix.m[4 + i] * y + matrix.m[8 + i] * z + matrix.m[12 + i];
	return p;
}

// Where the segment crosses the eye plane, all four components interpolated.
inline Homogeneous
CutAtEyePlane(const Homogeneous& a, const Homogeneous& b)
{
	float d0 = a.Depth();
	float d1 = b.Depth();
	float t = d0 / (d0 - d1);
	Homogeneous cut;
	for (int i = 0; i < 4; i++)
		cut.v[i] = a.v[i] + (b.v[i] - a.v[i]) * t;
	return cut;
}

inline Homogeneous
HomogeneousBezier(const Homogeneous p[4], float t)
{
	float s = 1.0f - t;
	float w[4] = {s * s * s, 3.0f * t * s * s, 3.0f * t * t * s, t * t * t};
	Homogeneous out;
	for (int i = 0; i < 4; i++)
		out.v[i] = w[0] * p[0].v[i] + w[1] * p[1].v[i] + w[2] * p[2].v[i] + w[3] * p[3].v[i];
	return out;
}

// Bounds are min x, min y, max x, max y; the point widens them by reach on
// every side.
inline void
WidenBounds(float bounds[4], const QE_Vector2& point, float reach)
{
	if (point.x - reach < bounds[0])
		bounds[0] = point.x - reach;
	if (point.y - reach < bounds[1])
		bounds[1] = point.y - reach;
	if (point.x + reach > bounds[2])
		bounds[2] = point.x + reach;
	if (point.y + reach > bounds[3])
		bounds[3] = point.y + reach;
}
