#include "render/gradienteffect.h"

#include "core/qe_stream.h"

GradientEffect::GradientEffect()
{
	fAngle.SetValue(0, 4.712389f);	// 3π/2: downwards
	fColor1.SetValue(0, rgb_color{255, 255, 255, 255});
	fColor2.SetValue(0, rgb_color{0, 0, 0, 255});
}

int
GradientEffect::EffectType() const
{
	return SHAPE_EFFECT_GRADIENT;
}

bool
GradientEffect::Read(QE_Stream& stream)
{
	return fAngle.Read(stream) && fColor1.Read(stream) && fColor2.Read(stream)
		&& stream.ReadBool(fRadial);
}

void
GradientEffect::Write(QE_Stream& stream)
{
	fAngle.Write(stream, true);
	stream.WriteTab();
	stream.WriteTab();
	fColor1.Write(stream, true);
	stream.WriteTab();
	stream.WriteTab();
	fColor2.Write(stream, true);
	stream.WriteTab();
	stream.WriteTab();
	stream.WriteBool(fRadial);
	stream.WriteSpace();
}

// Drawn with the rendering of shape effects; until then the shape is left as it is.
void
GradientEffect::Render(const QE_BitmapInfo*, const QE_Rect*, const QE_BitmapInfo*, VanuDoc*,
	float)
{
}

// The settings dialog comes with the effect dialogs; until then nothing is edited.
void
GradientEffect::Edit(rgb_color, rgb_color, float, QE_Wnd*, VanuDoc*)
{
}

int
GradientEffect::Duration()
{
	int duration = fAngle.Duration();
	if (fColor1.Duration() > duration)
		duration = fColor1.Duration();
	if (fColor2.Duration() > duration)
		duration = fColor2.Duration();
	return duration > 0 ? duration : 0;
}
