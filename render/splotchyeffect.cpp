#include "render/splotchyeffect.h"

#include "core/qe_stream.h"

int
SplotchyEffect::EffectType() const
{
	return SHAPE_EFFECT_SPLOTCHY;
}

bool
SplotchyEffect::Read(QE_Stream& stream)
{
	return stream.ReadInt(fMagnitude)
		&& stream.ReadFloat(fScale)
		&& stream.ReadBool(fMonochrome);
}

void
SplotchyEffect::Write(QE_Stream& stream)
{
	stream.WriteInt(fMagnitude);
	stream.WriteSpace();
	stream.WriteFloat(fScale);
	stream.WriteSpace();
	stream.WriteBool(fMonochrome);
	stream.WriteSpace();
}

// Drawn with the rendering of shape effects; until then the shape is left as it is.
void
SplotchyEffect::Render(const QE_BitmapInfo*, const QE_Rect*, const QE_BitmapInfo*, VanuDoc*,
	float)
{
}

// The settings dialog comes with the effect dialogs; until then nothing is edited.
void
SplotchyEffect::Edit(rgb_color, rgb_color, float, QE_Wnd*, VanuDoc*)
{
}
