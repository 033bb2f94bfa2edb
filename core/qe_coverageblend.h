// core/qe_coverageblend.h: the per-pixel blend of the anti-aliased fill, a row
// of 32-bit pixels at a time. Each pixel's bytes (alpha included) move toward
// the colour's by v / 65536, v = alpha x coverage; a whole pixel of an opaque
// colour takes the colour exactly. The scalar form is the definition; the
// vector form gives the same bytes and is what the fill uses.
#pragma once

#include <cstdint>

#include "core/qe_color.h"

// Blends color into count pixels (memory order B, G, R, A) with one coverage
// byte each.
void BlendCoverageRowScalar(uint8_t* pixels, const uint8_t* covers, int count, rgb_color color);
void BlendCoverageRowVector(uint8_t* pixels, const uint8_t* covers, int count, rgb_color color);
