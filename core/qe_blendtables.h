// core/qe_blendtables.h: the process-wide product and quotient tables through
// which every 8-bit colour mix goes, and the single-pixel blends built on them.
#pragma once

#include <cstdint>

struct QE_Palette;
struct rgb_color;

// Entry [a][b] at a * 256 + b. Product: floor(a * b / 255). Quotient: b * 255 / a
// with 255 / a taken first in double precision, truncated, capped at 255, and b
// for a = 0. Read-only once BuildBlendTables has run.
extern const uint8_t* const gProductTable;
extern const uint8_t* const gQuotientTable;

inline uint8_t
BlendProduct(int a, int b)
{
	return gProductTable[a << 8 | b];
}

inline uint8_t
BlendQuotient(int a, int b)
{
	return gQuotientTable[a << 8 | b];
}

// Fills both tables. It already runs during start-up; later calls return at once,
// also when several threads make them together.
void BuildBlendTables();
bool BlendTablesBuilt();

// A translucent colour laid over one pixel of each form. palette null means
// the default palette; it needs its inverse table.
void BlendPixel8(uint8_t* pixel, rgb_color color, const QE_Palette* palette);
void BlendPixel555(uint8_t* pixel, rgb_color color);
void BlendPixel565(uint8_t* pixel, rgb_color color);
void BlendPixel32(uint8_t* pixel, rgb_color color);
