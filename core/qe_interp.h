// core/qe_interp.h: the interpolation kernels of animation curves: the
// smoothstep blend and the cubic between two keys shaped by their neighbours.
#pragma once

#include "core/qe_vector2.h"

// a + (b - a) * (3t^2 - 2t^3); t is not clamped, so values outside 0..1 overshoot.
float SmoothLerp(float t, float a, float b);

// The value at time t between k1 and k2, each key holding (frame, value); k0 and
// k3 are the neighbours that set the tangents. The controls are clamped to the
// range of k1 and k2, so the curve never overshoots the two key values.
float SmoothKeyInterp(float t, const QE_Vector2& k0, const QE_Vector2& k1,
	const QE_Vector2& k2, const QE_Vector2& k3);

bool NearlyEqual(float a, float b, float epsilon);
