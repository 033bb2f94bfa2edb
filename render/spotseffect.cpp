#include "render/spotseffect.h"

#include "core/qe_stream.h"

int
SpotsEffect::EffectType() const
{
	return SHAPE_EFFECT_SPOTS;
}

bool
SpotsEffect::Read(QE_Stream& stream)
{
	return stream.ReadFloat(fSpotLength)
		&& stream.ReadFloat(fSpotWidth)
		&& stream.ReadFloat(fLengthSpacing)
		&& stream.ReadFloat(fWidthSpacing)
		&& stream.ReadFloat(fAngle)
		&& stream.ReadColor(fSpotColor);
}

void
SpotsEffect::Write(QE_Stream& stream)
{
	stream.WriteFloat(fSpotLength);
	stream.WriteSpace();
	stream.WriteFloat(fSpotWidth);
	stream.WriteSpace();
	stream.WriteFloat(fLengthSpacing);
	stream.WriteSpace();
	stream.WriteFloat(fWidthSpacing);
	stream.WriteSpace();
	stream.WriteFloat(fAngle);
	stream.WriteSpace();
	stream.WriteColor(fSpotColor);
	stream.WriteSpace();
}

// Drawn with the rendering of shape effects; until then the shape is left as it is.
void
SpotsEffect::Render(const QE_BitmapInfo*, const QE_Rect*, const QE_BitmapInfo*, VanuDoc*,
	float)
{
}

// The settings dialog comes with the effect dialogs; until then nothing is edited.
void
SpotsEffect::Edit(rgb_color, rgb_color, float, QE_Wnd*, VanuDoc*)
{
}
