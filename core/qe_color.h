// core/qe_color.h: rgb_color, the four-byte colour passed between the document,
// the toolkit and the drawing context, its pixel packings and the byte HSL
// conversions.
#pragma once

#include <cstdint>

// r, g, b, a in memory order, so as a little-endian word r is the lowest byte;
// a = 255 is opaque.
struct rgb_color {
	uint8_t r;
	uint8_t g;
	uint8_t b;
	uint8_t a;
};

// Each argument contributes its low 8 bits.
inline rgb_color
MakeColor(int r, int g, int b, int a)
{
	return rgb_color{uint8_t(r & 0xFF), uint8_t(g & 0xFF), uint8_t(b & 0xFF), uint8_t(a & 0xFF)};
}

// The packings run per pixel in the span writers: plain bit operations only.
inline uint32_t
ColorTo32(rgb_color c)	// 0xAARRGGBB
{
	return uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b);
}

inline uint16_t
ColorTo565(rgb_color c)	// RRRRRGGGGGGBBBBB, alpha dropped
{
	return uint16_t((c.r >> 3) << 11 | (c.g >> 2) << 5 | (c.b >> 3));
}

inline uint16_t
ColorTo555(rgb_color c)	// 0RRRRRGGGGGBBBBB, alpha dropped
{
	return uint16_t((c.r >> 3) << 10 | (c.g >> 3) << 5 | (c.b >> 3));
}

// Hue, saturation and lightness as bytes. The hue byte covers the colour circle
// in 0..254 (0 red, 85 green, 170 blue); 255 is never produced and reads as 0.
void RGBToHSL(uint8_t r, uint8_t g, uint8_t b, uint8_t& h, uint8_t& s, uint8_t& l);
rgb_color RGBToHSL(rgb_color color);	// h, s, l in r, g, b; alpha kept
void HSLToRGB(uint8_t h, uint8_t s, uint8_t l, uint8_t& r, uint8_t& g, uint8_t& b);
rgb_color HSLToRGB(rgb_color hsl);		// h, s, l read from r, g, b; alpha kept
