// core/qe_graphics_raster.h: small helpers shared by the raster sources of
// QE_Graphics: pixel addressing, runs of pixels in each target form, the cubic
// Bezier point and the flattening segment count. Only those sources include it.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "core/qe_bitmapinfo.h"
#include "core/qe_blendtables.h"
#include "core/qe_color.h"
#include "core/qe_pixelaccess.h"
#include "core/qe_vector2.h"

inline uint8_t*
PixelAt(const QE_BitmapInfo& target, int x, int y)
{
	return target.fData + ptrdiff_t(y) * target.fRowBytes + ptrdiff_t(x) * target.fBytesPerPixel;
}

// count pixels from pixel on, written with value in the target's form.
inline void
WritePixelRun(uint8_t* pixel, int count, int bytesPerPixel, uint32_t value)
{
	switch (bytesPerPixel) {
		case 1:
			for (int i = 0; i < count; i++)
				pixel[i] = uint8_t(value);
			break;
		case 2:
			for (int i = 0; i < count; i++, pixel += 2)
				StorePixel16(pixel, uint16_t(value));
			break;
		case 4:
			for (int i = 0; i < count; i++, pixel += 4)
				StorePixel32(pixel, value);
			break;
		default:
			break;
	}
}

// One pixel of a target of the given depth with a translucent colour laid over.
inline void
BlendTargetPixel(uint8_t* pixel, int depth, rgb_color color)
{
	switch (depth) {
		case 8:
			BlendPixel8(pixel, color, nullptr);
			break;
		case 15:
			BlendPixel555(pixel, color);
			break;
		case 16:
			BlendPixel565(pixel, color);
			break;
		case 32:
			BlendPixel32(pixel, color);
			break;
		default:
			break;
	}
}

inline void
BlendPixelRun(uint8_t* pixel, int count, const QE_BitmapInfo& target, rgb_color color)
{
	for (int i = 0; i < count; i++, pixel += target.fBytesPerPixel)
		BlendTargetPixel(pixel, target.fDepth, color);
}

inline QE_Vector2
BezierPoint(const QE_Vector2& p0, const QE_Vector2& p1, const QE_Vector2& p2,
	const QE_Vector2& p3, float t)
{
	float s = 1.0f - t;
	float a = s * s * s;
	float b = 3.0f * t * s * s;
	float c = 3.0f * t * t * s;
	float d = t * t * t;
	return QE_Vector2(a * p0.x + b * p1.x + c * p2.x + d * p3.x,
		a * p0.y + b * p1.y + c * p2.y + d * p3.y);
}

// The pieces a flattened curve is cut into: its length through the midpoint of
// the inner controls over the step, made even, at least 2 and at most the
// maximum (which may be odd). Curves of unusable size get the maximum.
inline int
CurveSegmentCount(const QE_Vector2& p0, const QE_Vector2& p1, const QE_Vector2& p2,
	const QE_Vector2& p3, float step, int maxSegments)
{
	QE_Vector2 middle((p1.x + p2.x) * 0.5f, (p1.y + p2.y) * 0.5f);
	float length = (p0 - middle).Mag() + (p3 - middle).Mag();
	float pieces = length / step;
	if (!(pieces < float(maxSegments)))
		return maxSegments;
	int n = int(pieces);
	if (n & 1)
		n++;
	if (n < 2)
		n = 2;
	return n > maxSegments ? maxSegments : n;
}

inline bool
IsFinitePoint(float x, float y)
{
	return std::isfinite(x) && std::isfinite(y);
}
