// core/qe_softedge.h: the 12.20 fixed-point product and the two process-wide
// tables of the anti-aliased hairlines: the slope correction and the falloff of
// intensity with the distance from the line.
#pragma once

#include <cstdint>

// a x b / 1048576 for 12.20 values, with the lowest 10 bits of a dropped.
int32_t FixedMul(int32_t a, int32_t b);

// Fills both tables once; later calls return at once, also when several threads
// make the first call together.
void BuildSoftEdgeTables();

// 32 entries: 256 x 0.70710677 x sqrt(((n + 0.5) / 32)^2 + 1), from 181 to 254;
// the intensity correction for a line of slope n / 32.
const int* SoftEdgeSlopeTable();
// 64 entries, of which 0..47 are read: 256 x exp(-((n + 0.5) / 32 x 1.3333334)^2),
// the intensity at a minor-axis distance of n / 32 pixel from the line.
const int* SoftEdgeFalloffTable();
