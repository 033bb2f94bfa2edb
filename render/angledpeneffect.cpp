#include "render/angledpeneffect.h"

#include "core/qe_stream.h"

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

// Drawn with the rendering of shape effects; until then the shape is left as it is.
void
AngledPenEffect::Render(const QE_BitmapInfo*, const QE_Rect*, const QE_BitmapInfo*, VanuDoc*,
	float)
{
}

// The settings dialog comes with the effect dialogs; until then nothing is edited.
void
AngledPenEffect::Edit(rgb_color, rgb_color, float, QE_Wnd*, VanuDoc*)
{
}
