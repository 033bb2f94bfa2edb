// core/qe_round.h: the one rule by which floats become integers (pixels, bytes,
// frames, indices, stream integers): rounding half away from zero.
#pragma once

#include <cmath>
#include <cstdint>

// Half away from zero: 2.5 gives 3, -2.5 gives -3. std::round is exact, unlike
// adding 0.5 in float, which rounds 0.49999997 up and large odd values wrongly.
// Values beyond the int range saturate and NaN gives 0, so the conversion is
// always defined.
inline int
RoundToInt(float x)
{
	float rounded = std::round(x);
	if (!(rounded == rounded))
		return 0;
	if (rounded >= 2147483648.0f)
		return INT32_MAX;
	if (rounded < -2147483648.0f)
		return INT32_MIN;
	return static_cast<int>(rounded);
}

// The same for doubles, for interpolations that need more than float precision.
inline int
RoundToInt(double x)
{
	double rounded = std::round(x);
	if (!(rounded == rounded))
		return 0;
	if (rounded >= 2147483648.0)
		return INT32_MAX;
	if (rounded < -2147483648.0)
		return INT32_MIN;
	return static_cast<int>(rounded);
}

// The colour form: rounded as above, then held to 0..255.
inline uint8_t
RoundToByte(float x)
{
	int value = RoundToInt(x);
	return static_cast<uint8_t>(value < 0 ? 0 : (value > 255 ? 255 : value));
}
