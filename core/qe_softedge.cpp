/*
 * Multiplies 12.20 fixed-point numbers and serves two lookup tables, which are filled together on
 * the first request for either and stay constant afterwards.
 */
#include "core/qe_softedge.h"

#include <cmath>

namespace {

struct SoftEdgeTables {
	SoftEdgeTables();

	int slope[32];
	int falloff[64];
};

SoftEdgeTables::SoftEdgeTables()
{
	// All in float, as the tables were always made.
	const float kHalfRoot2 = 0.70710677f;
	const float kSpread = 1.3333334f;
	for (int n = 0; n < 32; n++) {
		float s = (float(n) + 0.5f) / 32.0f;
		slope[n] = int(std::sqrt(s * s + 1.0f) * kHalfRoot2 * 256.0f);
	}
	for (int n = 0; n < 64; n++) {
		float d = (float(n) + 0.5f) / 32.0f * kSpread;
		falloff[n] = int(256.0f * std::exp(-(d * d)));
	}
}

const SoftEdgeTables&
Tables()
{
	static const SoftEdgeTables sTables;	// built by the first caller, thread-safe
	return sTables;
}

}	// namespace

int32_t
FixedMul(int32_t a, int32_t b)
{
	// Widened before the negation, since the magnitude of INT32_MIN does not fit in 32 bits.
	int64_t absA = a < 0 ? -int64_t(a) : a;
	int64_t absB = b < 0 ? -int64_t(b) : b;
	int64_t u = absA >> 10;
	// Equals (u * absB) >> 10, with absB split into 16-bit halves. For 1.0 x 1.0, u is 1024 and
	// the upper half 16, giving 1024 * 16 * 64 = 1048576.
	int64_t product = u * (absB >> 16) * 64 + ((u * (absB & 0xFFFF)) >> 10);
	return int32_t((a < 0) != (b < 0) ? -product : product);
}

void
BuildSoftEdgeTables()
{
	Tables();
}

const int*
SoftEdgeSlopeTable()
{
	return Tables().slope;
}

const int*
SoftEdgeFalloffTable()
{
	return Tables().falloff;
}
