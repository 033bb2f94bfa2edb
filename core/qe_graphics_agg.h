// core/qe_graphics_agg.h: the Anti-Grain Geometry objects behind the drawing
// context's anti-aliased shape fill, as named types that the context's header can
// forward-declare. Only the context's own sources include this file.
#pragma once

#include <agg_pixfmt_rgba.h>
#include <agg_rasterizer_scanline_aa.h>
#include <agg_rendering_buffer.h>
#include <agg_scanline_u.h>

struct QE_BitmapInfo;

// A rendering buffer over a 32-bit target. AGG wants the lowest address of the
// block with a negative stride, while a QE_BitmapInfo always points at row 0,
// so the constructor converts; row_ptr(0) is the target's fData either way.
struct QE_AggRenderBuffer : agg::rendering_buffer {
	explicit QE_AggRenderBuffer(const QE_BitmapInfo& target);
};

// 32-bit pixels in memory order B, G, R, A: the little-endian 0xAARRGGBB word.
struct QE_AggPixelFormat : agg::pixfmt_bgra32 {
	explicit QE_AggPixelFormat(QE_AggRenderBuffer& buffer) : agg::pixfmt_bgra32(buffer) {}
};

// The outline-cell scanline rasterizer with its unpacked 8-bit scanline. It fills
// with the even-odd rule, and its gamma table maps coverage 0..255 to the alpha
// that the fill blends with (darker than linear in the middle: 128 gives 85).
struct QE_AggRasterizer {
	QE_AggRasterizer();

	agg::rasterizer_scanline_aa<> fCells;
	agg::scanline_u8 fScanline;
};
