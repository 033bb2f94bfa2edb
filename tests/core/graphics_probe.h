// tests/core/graphics_probe.h: GraphicsProbe, a QE_Graphics that lets the tests
// read the state the context keeps for its drawing operations, and a helper that
// allocates a filled target.
#pragma once

#include <cstdint>
#include <cstring>

#include <gtest/gtest.h>

#include "core/qe_graphics.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"

class GraphicsProbe : public QE_Graphics {
public:
	using QE_Graphics::fAxisAligned;
	using QE_Graphics::fBounds;
	using QE_Graphics::fClip;
	using QE_Graphics::fClipBitmap;
	using QE_Graphics::fColor555;
	using QE_Graphics::fColor565;
	using QE_Graphics::fColorARGB;
	using QE_Graphics::fCurveStep;
	using QE_Graphics::fFillMode;
	using QE_Graphics::fFont;
	using QE_Graphics::fLineNoise;
	using QE_Graphics::fMask;
	using QE_Graphics::fMaskAll;
	using QE_Graphics::fMaskBit;
	using QE_Graphics::fMaskBitInverse;
	using QE_Graphics::fMaskPlanes;
	using QE_Graphics::fMatrixLevel;
	using QE_Graphics::fMaxCurveSegments;
	using QE_Graphics::fNoiseAmplitude;
	using QE_Graphics::fNoiseScale;
	using QE_Graphics::fNoiseSeed;
	using QE_Graphics::fPenWidth;
	using QE_Graphics::fPickPoint;
	using QE_Graphics::fPickRect;
	using QE_Graphics::fPixelFormat;
	using QE_Graphics::fRasterizer;
	using QE_Graphics::fRenderBuffer;
	using QE_Graphics::fViewMode;
	using QE_Graphics::TargetColor;
};

// Allocates buffer at the given size and depth with every byte set to fill.
inline void
AllocateFilled(QE_PixelBuffer& buffer, int width, int height, int depth, uint8_t fill)
{
	ASSERT_EQ(QE_OK, buffer.Allocate(width, height, depth));
	std::memset(buffer.Bitmap()->fData, fill, size_t(buffer.RowBytes()) * height);
}
