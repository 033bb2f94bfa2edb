#include "render/angledpeneffect.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <new>

#include "core/qe_bitmapops.h"
#include "core/qe_kernel.h"
#include "core/qe_rect.h"
#include "core/qe_round.h"
#include "core/qe_status.h"
#include "core/qe_stream.h"
#include "render/effectpixels.h"
#include "render/shapeeffectdialog.h"

// Radians to whole degrees, as the kernel takes the angle.
static const float kDegreesPerRadian = 57.29578f;

// The ramp that the spread alpha passes through: 0 up to 15, steps of about
// 10, 255 from 40 on. Built by the first Angled Pen effect; it never changes.
static uint8_t sRamp[256];
static std::once_flag sRampBuilt;

static void
BuildRamp()
{
	for (int a = 0; a < 256; a++)
		sRamp[a] = RoundToByte(float(double(a - 15) * 0.04 * 255.0));
}

AngledPenEffect::AngledPenEffect()
{
	std::call_once(sRampBuilt, BuildRamp);
}

int
AngledPenEffect::EffectType() const
{
	return SHAPE_EFFECT_ANGLED_PEN;
}

bool
AngledPenEffect::Read(QE_Stream& stream)
{
	return stream.ReadFloat(fRadius)
		&& stream.ReadFloat(fPenAngle);
}

void
AngledPenEffect::Write(QE_Stream& stream)
{
	stream.WriteFloat(fRadius);
	stream.WriteSpace();
	stream.WriteFloat(fPenAngle);
	stream.WriteSpace();
}

// The spread reaches no farther than the kernel's radius, so only the box of
// dst's pixels with alpha, grown by twice the radius, is convolved: a window
// there that meets the edge of that part holds transparent pixels only, and
// outside it the spread alpha is 0 and the ramp keeps dst transparent, as
// convolving the whole raster would. bounds is not needed.
void
AngledPenEffect::Render(const QE_BitmapInfo* dst, const QE_Rect*, const QE_BitmapInfo* work,
	VanuDoc* document, float scale)
{
	QE_BitmapInfo shape;
	QE_BitmapInfo spread;
	if (document == nullptr || !EffectRasters(dst, work, &shape, &spread))
		return;
	int r = RoundEffectPixels(fRadius, document, scale);
	if (r < 1)
		r = 1;
	int angle = RoundHeldPixels(fPenAngle * kDegreesPerRadian);
	std::unique_ptr<QE_Kernel> kernel(new (std::nothrow) QE_Kernel);
	if (kernel == nullptr)
		return;
	BuildMotionBlurKernel(kernel.get(), &r, angle);

	QE_Rect box;
	QE_Rect area;
	if (!AlphaBox(shape, &box) || !GrownBounds(&box, 2 * r, shape, &area))
		return;	// nothing to spread
	QE_Rect spreadArea = area;
	QE_BitmapInfo from;
	QE_BitmapInfo to;
	if (GetSubBitmap(&shape, &area, &from) != QE_OK
			|| GetSubBitmap(&spread, &spreadArea, &to) != QE_OK
			|| ConvolveBitmap(&from, &to, kernel.get(), false, true) != QE_OK)
		return;
	ApplyAlphaRamp(from, to, sRamp);
}

void
AngledPenEffect::Edit(rgb_color fill, rgb_color background, float lineWidth, QE_Wnd* owner,
	VanuDoc* document)
{
	RunShapeEffectDialog(new AngledPenEffectDialog(owner, document, fill, background, lineWidth,
		this));
}
