#include "render/shadedeffect.h"

#include "core/qe_stream.h"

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
	return stream.ReadFloat(fLightAngle)
		&& stream.ReadFloat(fOffset)
		&& stream.ReadFloat(fBlur)
		&& stream.ReadColor(fShadowColor)
		&& stream.ReadBool(fShadowOnly);
}

void
ShadedEffect::Write(QE_Stream& stream)
{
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

// Drawn with the rendering of shape effects; until then the shape is left as it is.
void
ShadedEffect::Render(const QE_BitmapInfo*, const QE_Rect*, const QE_BitmapInfo*, VanuDoc*,
	float)
{
}

// The settings dialog comes with the effect dialogs; until then nothing is edited.
void
ShadedEffect::Edit(rgb_color, rgb_color, float, QE_Wnd*, VanuDoc*)
{
}
