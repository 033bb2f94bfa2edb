#include "render/sketchyeffect.h"

#include "core/qe_stream.h"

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

// Drawn with the rendering of shape effects; until then the shape is left as it is.
void
SketchyEffect::Render(const QE_BitmapInfo*, const QE_Rect*, const QE_BitmapInfo*, VanuDoc*,
	float)
{
}

// The settings dialog comes with the effect dialogs; until then nothing is edited.
void
SketchyEffect::Edit(rgb_color, rgb_color, float, QE_Wnd*, VanuDoc*)
{
}
