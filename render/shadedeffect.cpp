/*
 * Shades a shape by drawing a copy of it into the work raster, shifted towards the light, and
 * inverting that copy's alpha: what the copy leaves uncovered turns into shading, so the edges
 * away from the light darken. Render shifts, blurs, inverts and fades in that order before it
 * draws the result onto the shape. Offset and blur become pixels only there, from the document and
 * the scale.
 */
#include "render/shadedeffect.h"

#include <cmath>
#include <cstddef>

#include "core/qe_bitmapops.h"
#include "core/qe_filters.h"
#include "core/qe_graphics.h"
#include "core/qe_pixelaccess.h"
#include "core/qe_rect.h"
#include "core/qe_stream.h"
#include "render/effectpixels.h"
#include "render/shapeeffectdialog.h"

// The shift towards the light, in pixels.
static const float kMinOffset = 1.0f;
static const float kMaxOffset = 256.0f;

ShadedEffect::ShadedEffect(float lightAngle, float offset, float blur, rgb_color shadowColor)
	:
	fLightAngle(lightAngle),
	fOffset(offset),
	fBlur(blur),
	fShadowColor(shadowColor)
{
}

int
ShadedEffect::EffectType() const
{
	return SHAPE_EFFECT_SHADED;
}

bool
ShadedEffect::Read(QE_Stream& stream)
{
	// The chain stops at the first value that fails: fields before it already hold new values,
	// those after it keep their old ones.
	return stream.ReadFloat(fLightAngle)
		&& stream.ReadFloat(fOffset)
		&& stream.ReadFloat(fBlur)
		&& stream.ReadColor(fShadowColor)
		&& stream.ReadBool(fShadowOnly);
}

void
ShadedEffect::Write(QE_Stream& stream)
{
	// The order must stay that of Read.
	stream.WriteFloat(fLightAngle);
	stream.WriteSpace();
	stream.WriteFloat(fOffset);
	stream.WriteSpace();
	stream.WriteFloat(fBlur);
	stream.WriteSpace();
	stream.WriteColor(fShadowColor);
	stream.WriteSpace();
	stream.WriteBool(fShadowOnly);
	stream.WriteSpace();
}

// Every pixel's alpha inverted and its colour made rgb: what the shifted copy
// leaves uncovered becomes the shading.
static void
InvertToShading(const QE_BitmapInfo& work, uint32_t rgb)
{
	for (int y = 0; y < work.fHeight; y++) {
		uint8_t* pixel = RowAddress(work, y);
		// The top byte of rgb must be 0, so that the OR leaves the inverted alpha alone: 255
		// becomes 0, 200 becomes 55.
		for (int x = 0; x < work.fWidth; x++, pixel += 4)
			StorePixel32(pixel, (~LoadPixel32(pixel) & 0xFF000000u) | rgb);
	}
}

void
ShadedEffect::Render(const QE_BitmapInfo* dst, const QE_Rect* bounds, const QE_BitmapInfo* work,
	VanuDoc* document, float scale)
{
	QE_BitmapInfo shape;
	QE_BitmapInfo shading;
	if (document == nullptr || !EffectRasters(dst, work, &shape, &shading))
		return;
	float d = EffectPixels(fOffset, document, scale);
	// The negated test also sends NaN to the minimum.
	if (!(d >= kMinOffset))
		d = kMinOffset;
	if (d > kMaxOffset)
		d = kMaxOffset;
	// Pixel rows grow downwards, the light's angle upwards.
	int dx = RoundHeldPixels(d * std::cos(fLightAngle));
	// With the default angle (135 degrees) and d = 10, dx and dy are both about -7: up and to the
	// left.
	int dy = RoundHeldPixels(-d * std::sin(fLightAngle));

	QE_Graphics graphics;
	if (graphics.SetBitmap(&shading) != QE_OK)
		return;
	graphics.Clear(0, 0, 0, 0);
	graphics.DrawImage(shape, float(dx), float(dy));

	int b = RoundEffectPixels(fBlur, document, scale);
	QE_Rect area;
	if (b > 0 && GrownBounds(bounds, b, shading, &area)) {
		QE_BitmapInfo blurred;
		if (GetSubBitmap(&shading, &area, &blurred) == QE_OK)
			BoxBlurAlpha(&blurred, b);
	}
	InvertToShading(shading, uint32_t(fShadowColor.r) << 16 | uint32_t(fShadowColor.g) << 8
		| fShadowColor.b);
	if (fShadowColor.a < 255)
		RemapBitmapAlpha(&shading, 0, 255, fShadowColor.a);

	// The shape becomes the target only now, as it was the source of the shifted copy.
	if (graphics.SetBitmap(&shape) != QE_OK)
		return;
	if (fShadowOnly)
		graphics.DrawImageMinAlpha(shading, 0.0f, 0.0f);
	else
		graphics.DrawImageAlpha(shading, 0.0f, 0.0f, false);
}

void
ShadedEffect::Edit(rgb_color fill, rgb_color background, float lineWidth, QE_Wnd* owner,
	VanuDoc* document)
{
	RunShapeEffectDialog(new ShadedEffectDialog(owner, document, fill, background, lineWidth,
		this));
}
