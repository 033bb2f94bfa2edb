// core/qe_compositerows.h: the row loops of the alpha-over composite and the
// multiply blend, which carry most of the compositing work. The table form is
// the definition; the vector form gives the same bytes and is what the
// composites use. Both take packed 32-bit pixels (0xAARRGGBB, straight alpha)
// with no alignment needed; from and to may not overlap.
#pragma once

#include <cstdint>

// mix over the destination as CompositeBitmap (multiply off) or BlendMultiply
// (multiply on) do for count pixels.
void CompositeRowTable(const uint8_t* from, uint8_t* to, int count, bool multiply,
	bool accumulate);
void CompositeRowVector(const uint8_t* from, uint8_t* to, int count, bool multiply,
	bool accumulate);
