/*
 * Holds the context's state: target, colour, clip, fill settings and the objects behind the
 * anti-aliased fill. Clip, clip bitmap and rasterizer objects all derive from fTarget, so
 * SetBitmap drops the mask, then resets the clip and rebuilds those objects over the new pixels.
 * Without a target, pixel reads give zero, SetClip answers QE_NO_PIXELS and the anti-aliased
 * switch stays off.
 */
#include "core/qe_graphics.h"

#include <cstddef>
#include <memory>
#include <new>

#include "core/qe_graphics_agg.h"
#include "core/qe_palette.h"
#include "core/qe_pixelaccess.h"
#include "core/qe_round.h"
#include "core/qe_status.h"

static int
Clamp(int value, int low, int high)
{
	if (value < low)
		return low;
	return value > high ? high : value;
}

QE_Graphics::QE_Graphics()
{
	for (QE_Matrix& matrix : fMatrices)
		matrix.Identity();
	SetDefaults();
}

QE_Graphics::~QE_Graphics()
{
	// Switching off is what deletes the three anti-aliasing objects; the target's pixels are not
	// owned and stay.
	SetAntialiasedFill(false);
	delete[] fMask;
	delete[] fCurves;
}

void
QE_Graphics::SetDefaults()
{
	SetRGBColor(rgb_color{0, 0, 0, 255});
	fPenWidth = 1;
	fFont = nullptr;
	ResetClip();
	fSmoothing = false;
	SetFillMode(FILL_PAINT);
	fCurveStep = 5.0f;
	SetMaxCurveSegments(128);
	fLineNoise = false;
	SetAntialiasedFill(false);
	fNoiseAmplitude = 8;
	fNoiseScale = 32;
	fNoiseSeed = 0;
}

int
QE_Graphics::SetBitmap(const QE_BitmapInfo* target)
{
	// The mask is sized for the old target; its planes go with it, so that no
	// plane outlives the buffer that holds it. The pick window, too, belonged to
	// the old target.
	delete[] fMask;
	fMask = nullptr;
	fMaskPlanes = 0;
	fMaskBit = 0;
	fMaskBitInverse = 0xFF;
	fMaskAll = 0;
	fPickPoint.Set(-1, -1);

	bool antialiased = fAntialiasedFill;
	if (target == nullptr || target->fData == nullptr || target->fWidth <= 0
			|| target->fHeight <= 0) {
		// Only the pointer is cleared: the old width and height remain, so code must test fData,
		// not the size, to know whether a target exists.
		fTarget.fData = nullptr;
		ResetClip();				// so the clip bitmap keeps no old pixels either
		SetAntialiasedFill(false);	// nor the rasterizer
		return QE_BAD_ARGUMENT;
	}
	fTarget = *target;
	ResetClip();
	// Rebind the anti-aliased fill to the new pixels, or drop it on a target
	// that is not 32-bit.
	SetAntialiasedFill(antialiased);
	return QE_OK;
}

int
QE_Graphics::GetSubBitmap(QE_BitmapInfo* out, const QE_Rect& rect) const
{
	*out = fTarget;
	QE_Rect area = rect;
	QE_Rect whole(0, 0, fTarget.fWidth - 1, fTarget.fHeight - 1);
	// ClipRect trims area to the target; when it fails, out still holds the copy of the whole
	// target made above.
	if (!whole.ClipRect(area))
		return QE_BAD_ARGUMENT;
	if (fTarget.fData == nullptr)
		return QE_NO_PIXELS;
	// The view shares the target's pixels and row stride: with 400-byte rows and 4-byte pixels,
	// left 10 and top 2 start it 840 bytes in.
	out->fData += ptrdiff_t(area.top) * fTarget.fRowBytes
		+ ptrdiff_t(area.left) * fTarget.fBytesPerPixel;
	out->fWidth = area.right - area.left + 1;
	out->fHeight = area.bottom - area.top + 1;
	return QE_OK;
}

rgb_color
QE_Graphics::GetPixel(int x, int y) const
{
	if (fTarget.fData == nullptr || x < 0 || y < 0 || x >= fTarget.fWidth
			|| y >= fTarget.fHeight)
		return rgb_color{0, 0, 0, 0};
	const uint8_t* pixel = fTarget.fData + ptrdiff_t(y) * fTarget.fRowBytes
		+ ptrdiff_t(x) * fTarget.fBytesPerPixel;
	uint32_t value;
	switch (fTarget.fDepth) {
		case 8:
			value = DefaultPalette().fColors[*pixel];
			break;
		case 15: {
			uint16_t p = LoadPixel16(pixel);
			// Shifting leaves the low bits zero, so a full 5-bit channel reads as 248, not 255;
			// these depths hold no alpha and report 255.
			return rgb_color{uint8_t(((p >> 10) & 31) << 3), uint8_t(((p >> 5) & 31) << 3),
				uint8_t((p & 31) << 3), 255};
		}
		case 16: {
			uint16_t p = LoadPixel16(pixel);
			return rgb_color{uint8_t((p >> 11) << 3), uint8_t(((p >> 5) & 63) << 2),
				uint8_t((p & 31) << 3), 255};
		}
		case 32:
			value = LoadPixel32(pixel);
			break;
		default:
			return rgb_color{0, 0, 0, 0};
	}
	return rgb_color{uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value),
		uint8_t(value >> 24)};
}

bool
QE_Graphics::IsFullWhite(int x, int y) const
{
	if (fTarget.fData == nullptr || x < 0 || y < 0 || x >= fTarget.fWidth
			|| y >= fTarget.fHeight)
		return false;
	rgb_color color = GetPixel(x, y);
	if (fTarget.fDepth == 15 || fTarget.fDepth == 16) {
		// The low bits a 5- or 6-bit channel cannot hold count as set.
		color.r |= 7;
		color.g |= 7;
		color.b |= 7;
	}
	return color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
}

void
QE_Graphics::SetRGBColor(const rgb_color& color)
{
	// The colour is converted once here for each pixel layout, so the four fields must change
	// together.
	fColor = color;
	fColor555 = ColorTo555(color);
	fColor565 = ColorTo565(color);
	fColorARGB = ColorTo32(color);
}

void
QE_Graphics::SetColor(int r, int g, int b, int a)
{
	SetRGBColor(MakeColor(r, g, b, a));
}

void
QE_Graphics::SetFillMode(int mode)
{
	// With no mask plane, a mode of mask bits alone, such as 12, is reduced to 0 and then becomes
	// FILL_PAINT.
	if (fMaskPlanes == 0)
		mode &= FILL_PAINT | FILL_HATCH;
	fFillMode = mode == 0 ? FILL_PAINT : mode;
}

void
QE_Graphics::SetMaxCurveSegments(int count)
{
	fMaxCurveSegments = count < 2 ? 2 : count;
}

void
QE_Graphics::SetLineNoise(int amplitude, int scale, int seed)
{
	fLineNoise = true;
	fNoiseAmplitude = amplitude;
	fNoiseScale = scale <= 0 ? 1 : scale;
	fNoiseSeed = seed;
}

void
QE_Graphics::SetAntialiasedFill(bool on)
{
	// The old objects go first, even when switching on, because they are bound to the previous
	// target's pixels. Deletion runs from user to used: the pixel format refers to the render
	// buffer.
	delete fRasterizer;
	delete fPixelFormat;
	delete fRenderBuffer;
	fRasterizer = nullptr;
	fPixelFormat = nullptr;
	fRenderBuffer = nullptr;
	fAntialiasedFill = false;
	if (!on || fTarget.fData == nullptr || fTarget.fDepth != 32)
		return;

	std::unique_ptr<QE_AggRenderBuffer> buffer(new (std::nothrow) QE_AggRenderBuffer(fTarget));
	if (buffer == nullptr)
		return;
	std::unique_ptr<QE_AggPixelFormat> format(new (std::nothrow) QE_AggPixelFormat(*buffer));
	std::unique_ptr<QE_AggRasterizer> rasterizer(new (std::nothrow) QE_AggRasterizer);
	if (format == nullptr || rasterizer == nullptr)
		return;
	// Ownership passes to the members only once all three exist; after a failed allocation the
	// unique_ptrs free the rest and the fill stays off.
	fRenderBuffer = buffer.release();
	fPixelFormat = format.release();
	fRasterizer = rasterizer.release();
	fAntialiasedFill = true;
}

int
QE_Graphics::SetClip(float left, float top, float right, float bottom)
{
	if (fTarget.fData == nullptr)
		return QE_NO_PIXELS;
	const QE_Matrix& matrix = fMatrices[fMatrixLevel];
	QE_Vector2 corner1(left, top);
	QE_Vector2 corner2(right, bottom);
	// Only two opposite corners are transformed, so under a rotation the clip is the upright box
	// they span.
	matrix.Transform(corner1);
	matrix.Transform(corner2);

	int maxX = fTarget.fWidth - 1;
	int maxY = fTarget.fHeight - 1;
	// Clamping keeps the clip inside the target: on one 100 pixels wide, -5 and 250 become 0 and
	// 99. A clip wholly outside shrinks to the nearest edge pixels instead of becoming empty.
	QE_Rect clip(Clamp(RoundToInt(corner1.x), 0, maxX), Clamp(RoundToInt(corner1.y), 0, maxY),
		Clamp(RoundToInt(corner2.x), 0, maxX), Clamp(RoundToInt(corner2.y), 0, maxY));
	// A flipping matrix, such as a view with y up, can swap the corners, and GetSubBitmap needs
	// them in order.
	clip.Normalize();
	fClip = clip;
	return GetSubBitmap(&fClipBitmap, fClip);
}

void
QE_Graphics::ResetClip()
{
	fClip.Set(0, 0, fTarget.fWidth - 1, fTarget.fHeight - 1);
	fClipBitmap = fTarget;
}
