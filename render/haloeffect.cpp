#include "render/haloeffect.h"

#include "core/qe_stream.h"

int
HaloEffect::EffectType() const
{
	return SHAPE_EFFECT_HALO;
}

bool
HaloEffect::Read(QE_Stream& stream)
{
	return stream.ReadFloat(fInsetRadius)
		&& stream.ReadFloat(fBlurRadius)
		&& stream.ReadColor(fHaloColor)
		&& stream.ReadBool(fHaloOnly);
}

void
HaloEffect::Write(QE_Stream& stream)
{
	stream.WriteFloat(fInsetRadius);
	stream.WriteSpace();
	stream.WriteFloat(fBlurRadius);
	stream.WriteSpace();
	stream.WriteColor(fHaloColor);
	stream.WriteSpace();
	stream.WriteBool(fHaloOnly);
	stream.WriteSpace();
}

// Drawn with the rendering of shape effects; until then the shape is left as it is.
void
HaloEffect::Render(const QE_BitmapInfo*, const QE_Rect*, const QE_BitmapInfo*, VanuDoc*,
	float)
{
}

// The settings dialog comes with the effect dialogs; until then nothing is edited.
void
HaloEffect::Edit(rgb_color, rgb_color, float, QE_Wnd*, VanuDoc*)
{
}
