#include "render/softedgeeffect.h"

#include "core/qe_stream.h"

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

// Drawn with the rendering of shape effects; until then the shape is left as it is.
void
SoftEdgeEffect::Render(const QE_BitmapInfo*, const QE_Rect*, const QE_BitmapInfo*, VanuDoc*,
	float)
{
}

// The settings dialog comes with the effect dialogs; until then nothing is edited.
void
SoftEdgeEffect::Edit(rgb_color, rgb_color, float, QE_Wnd*, VanuDoc*)
{
}
