/*
 * Converts colours between RGB bytes and hue, saturation and lightness bytes, computing in floats
 * and rounding only at the end. Towards HSL, the largest channel chooses a third of the colour
 * circle, and the distances of the others below it place the hue there. The way back rebuilds the
 * largest and smallest channels and interpolates the middle one within a sixth of the circle.
 * Black, white and greys leave early, before any division by a zero spread.
 */
#include "core/qe_color.h"

#include <algorithm>
#include <cmath>

#include "core/qe_round.h"

// The float nearest 1/255: every byte becomes a float through it.
static const float kByteToFloat = 0.003921569f;

// Ties of the largest channel go to red, then green.
enum Dominant { kRed, kGreen, kBlue };

static Dominant
DominantChannel(float r, float g, float b)
{
	if (b > r && b > g)
		return kBlue;
	if (g > r)
		return kGreen;
	return kRed;
}

// The hue in sextants 0..6 from each channel's distance below the maximum.
static float
HueSextants(float r, float g, float b, float max, float min, float delta)
{
	// Callers must pass delta > 0. Pure red has g == min and db = 1, so it yields 5 + 1 = 6, which
	// RGBToHSL wraps to 0.
	float dr = (max - r) / delta;
	float dg = (max - g) / delta;
	float db = (max - b) / delta;
	switch (DominantChannel(r, g, b)) {
		case kRed:
			return g == min ? 5.0f + db : 1.0f - dg;
		case kGreen:
			return b == min ? 1.0f + dr : 3.0f - db;
		case kBlue:
		default:
			return r == min ? 3.0f + dg : 5.0f - dr;
	}
}

void
RGBToHSL(uint8_t red, uint8_t green, uint8_t blue, uint8_t& h, uint8_t& s, uint8_t& l)
{
	float r = red * kByteToFloat;
	float g = green * kByteToFloat;
	float b = blue * kByteToFloat;
	float max = std::max(r, std::max(g, b));
	float min = std::min(r, std::min(g, b));
	float lightness = (max + min) * 0.5f;
	if (lightness <= 0.0f) {
		h = s = l = 0;
		return;
	}
	float delta = max - min;
	if (delta <= 0.0f) {
		h = s = 0;
		l = red;	// a grey keeps its byte exactly
		return;
	}
	// White would make the second divisor zero, but the grey return above has already taken it.
	float saturation = lightness < 0.5f ? delta / (max + min) : delta / (2.0f - max - min);
	float hue = HueSextants(r, g, b, max, min, delta);
	h = RoundToByte(hue * 0.16666667f * 255.0f);
	if (h == 255)
		h = 0;	// a full turn is red again
	s = RoundToByte(saturation * 255.0f);
	l = RoundToByte(lightness * 255.0f);
}

rgb_color
RGBToHSL(rgb_color color)
{
	rgb_color hsl = color;
	RGBToHSL(color.r, color.g, color.b, hsl.r, hsl.g, hsl.b);
	return hsl;
}

void
HSLToRGB(uint8_t hue, uint8_t saturation, uint8_t lightness, uint8_t& r, uint8_t& g, uint8_t& b)
{
	if (lightness == 255 || lightness == 0) {
		r = g = b = lightness;
		return;
	}
	// Unwrapped, 255 would reach sextant 6, be clamped to row 5 with f near 0, and come out
	// magenta instead of red.
	float h = (hue == 255 ? 0 : hue) * kByteToFloat;
	float s = saturation * kByteToFloat;
	float l = lightness * kByteToFloat;
	float v = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
	if (v <= 0.0f) {
		r = g = b = 0;
		return;
	}
	// v is the largest channel and m the smallest, with l midway between. Hue 85, saturation 255,
	// lightness 128 give v = 1, m = 1/255 and sextant 2, hence about (1, 255, 1).
	float m = 2.0f * l - v;
	int sextant = int(h * 6.0f);	// 0..5, since the hue is below 1
	float f = h * 6.0f - float(sextant);
	float vsf = ((v - m) / v * f) * v;
	float mid1 = m + vsf;
	float mid2 = v - vsf;
	float rgb[6][3] = {
		{v, mid1, m}, {mid2, v, m}, {m, v, mid1}, {m, mid2, v}, {mid1, m, v}, {v, m, mid2}
	};
	const float* picked = rgb[std::clamp(sextant, 0, 5)];
	r = RoundToByte(picked[0] * 255.0f);
	g = RoundToByte(picked[1] * 255.0f);
	b = RoundToByte(picked[2] * 255.0f);
}

rgb_color
HSLToRGB(rgb_color hsl)
{
	rgb_color color = hsl;
	HSLToRGB(hsl.r, hsl.g, hsl.b, color.r, color.g, color.b);
	return color;
}
