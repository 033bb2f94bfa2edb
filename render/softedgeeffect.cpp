/*
 * Feathers a shape by blurring its alpha in place, so no work raster is needed. The radius is kept
 * as a fraction of the document height and turned into pixels at each render.
 */
#include "render/softedgeeffect.h"

#include "core/qe_bitmapops.h"
#include "core/qe_filters.h"
#include "core/qe_rect.h"
#include "core/qe_status.h"
#include "core/qe_stream.h"
#include "render/effectpixels.h"
#include "render/shapeeffectdialog.h"

SoftEdgeEffect::SoftEdgeEffect(float radius)
	:
	fRadius(radius)
{
}

int
SoftEdgeEffect::EffectType() const
{
	return SHAPE_EFFECT_SOFT_EDGE;
}

bool
SoftEdgeEffect::Read(QE_Stream& stream)
{
	return stream.ReadFloat(fRadius);
}

void
SoftEdgeEffect::Write(QE_Stream& stream)
{
	stream.WriteFloat(fRadius);
	stream.WriteSpace();
}

// Only the alpha of the bounds grown by the radius is blurred; the blur
// widens a radius below one pixel to its smallest box.
void
SoftEdgeEffect::Render(const QE_BitmapInfo* dst, const QE_Rect* bounds, const QE_BitmapInfo*,
	VanuDoc* document, float scale)
{
	QE_BitmapInfo shape;
	if (document == nullptr || !EffectRasters(dst, nullptr, &shape, nullptr))
		return;
	// With the default 1/60, a document 1080 pixels high gives 18 at scale 1.
	int d = RoundEffectPixels(fRadius, document, scale);
	QE_Rect area;
	QE_BitmapInfo blurred;
	// A negative d would shrink the bounds, so the growth stops at 0, while the blur still gets d
	// itself.
	if (GrownBounds(bounds, d > 0 ? d : 0, shape, &area)
			&& GetSubBitmap(&shape, &area, &blurred) == QE_OK)
		BoxBlurAlpha(&blurred, d);
}

void
SoftEdgeEffect::Edit(rgb_color fill, rgb_color background, float lineWidth, QE_Wnd* owner,
	VanuDoc* document)
{
	RunShapeEffectDialog(new SoftEdgeEffectDialog(owner, document, fill, background, lineWidth,
		this));
}
