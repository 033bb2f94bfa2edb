/*
 * Reshapes a line's alpha from a blurred copy of itself: Render draws the shape into the work
 * raster, blurs the alpha there and applies the result to the shape through a steep lookup table.
 * All instances share the table, which the constructor builds before the first of them can render.
 */
#include "render/sketchyeffect.h"

#include <cstdint>
#include <mutex>

#include "core/qe_filters.h"
#include "core/qe_graphics.h"
#include "core/qe_pixelaccess.h"
#include "core/qe_round.h"
#include "core/qe_status.h"
#include "core/qe_stream.h"
#include "render/effectpixels.h"
#include "render/shapeeffectdialog.h"

// The ramp that the blurred alpha passes through: 0 up to 56, steps of about
// 4, 255 from 120 on. Built by the first Sketchy effect; it never changes.
static uint8_t sRamp[256];
static std::once_flag sRampBuilt;

static void
BuildRamp()
{
	// Below 56 the formula goes negative and above 120 it passes 255, so RoundToByte has to clamp.
	// An alpha of 72 gives 63.75, stored as 64.
	for (int a = 0; a < 256; a++)
		sRamp[a] = RoundToByte(float(double(a - 56) * 255.0 / 64.0));
}

SketchyEffect::SketchyEffect()
{
	std::call_once(sRampBuilt, BuildRamp);
}

int
SketchyEffect::EffectType() const
{
	return SHAPE_EFFECT_SKETCHY;
}

bool
SketchyEffect::Read(QE_Stream& stream)
{
	return stream.ReadFloat(fRadius);
}

void
SketchyEffect::Write(QE_Stream& stream)
{
	stream.WriteFloat(fRadius);
	stream.WriteSpace();
}

void
SketchyEffect::Render(const QE_BitmapInfo* dst, const QE_Rect*, const QE_BitmapInfo* work,
	VanuDoc* document, float scale)
{
	QE_BitmapInfo shape;
	QE_BitmapInfo spread;
	if (document == nullptr || !EffectRasters(dst, work, &shape, &spread))
		return;
	QE_Graphics graphics;
	if (graphics.SetBitmap(&spread) != QE_OK)
		return;
	graphics.DrawImage(shape, 0.0f, 0.0f);
	// Only the copy is blurred, so shape keeps the unblurred line until the ramp step.
	BoxBlurAlpha(&spread, RoundEffectPixels(fRadius, document, scale));
	ApplyAlphaRamp(shape, spread, sRamp);
}

void
SketchyEffect::Edit(rgb_color fill, rgb_color background, float lineWidth, QE_Wnd* owner,
	VanuDoc* document)
{
	RunShapeEffectDialog(new SketchyEffectDialog(owner, document, fill, background, lineWidth,
		this));
}
