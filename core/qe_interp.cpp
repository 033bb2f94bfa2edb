/*
 * SmoothKeyInterp takes two inner controls from SmoothControls, clamps them between the key values
 * and evaluates the cubic Bezier; no state is kept between calls.
 */
#include "core/qe_interp.h"

#include <algorithm>
#include <cmath>

static const float kThird = 0.33333334f;		// the float nearest 1/3
static const float kTangentThird = 0.333333f;	// a shade under 1/3, on purpose

float
SmoothLerp(float t, float a, float b)
{
	return a + (b - a) * (3.0f * t * t - 2.0f * t * t * t);
}

// The controls of a cubic Bezier on the values; time runs linearly, so only
// the y of each control matters.
static void
SmoothControls(const QE_Vector2& k0, const QE_Vector2& k1, const QE_Vector2& k2,
	const QE_Vector2& k3, float& c1, float& c2)
{
	// Keys of equal value give a flat segment, whatever the neighbours hold.
	if (std::fabs(k2.y - k1.y) < 1e-6f) {
		QE_Vector2 d = (k2 - k1) * kThird;
		c1 = (k1 + d).y;
		c2 = (k2 - d).y;
		return;
	}
	float span = (k2.x - k1.x) * kTangentThird;
	QE_Vector2 t1;
	if (std::fabs(k1.y - k0.y) < 1e-6f) {
		t1 = (k1 - k0) * kThird;
	} else {
		QE_Vector2 slope = k2 - k0;
		// Scales the slope to a third of the segment's time: k0 (0, 0), k1 (10, 5) and k2 (20, 20)
		// give t1 (3.33, 3.33), so c1 is 8.33.
		t1 = slope / slope.x * span;
	}
	QE_Vector2 t2;
	if (std::fabs(k3.y - k2.y) < 1e-6f) {
		t2 = (k3 - k2) * kThird;
	} else {
		QE_Vector2 slope = k3 - k1;
		t2 = slope / slope.x * span;
	}
	c1 = (k1 + t1).y;
	c2 = (k2 - t2).y;
}

float
SmoothKeyInterp(float t, const QE_Vector2& k0, const QE_Vector2& k1, const QE_Vector2& k2,
	const QE_Vector2& k3)
{
	float c1 = 0.0f;
	float c2 = 0.0f;
	SmoothControls(k0, k1, k2, k3, c1, c2);
	float low = std::min(k1.y, k2.y);
	float high = std::max(k1.y, k2.y);
	c1 = std::clamp(c1, low, high);
	c2 = std::clamp(c2, low, high);

	// k1 and k2 must differ in x, or this divides by zero.
	float g = (t - k1.x) / (k2.x - k1.x);
	float h = 1.0f - g;
	return g * g * g * k2.y + 3.0f * g * g * h * c2 + 3.0f * g * h * h * c1 + h * h * h * k1.y;
}

bool
NearlyEqual(float a, float b, float epsilon)
{
	return std::fabs(a - b) < epsilon;
}
