#include "render/textureeffect.h"

#include "core/qe_stream.h"

int
TextureEffect::EffectType() const
{
	return SHAPE_EFFECT_TEXTURE;
}

bool
TextureEffect::Read(QE_Stream& stream)
{
	return stream.ReadPath(fImagePath) && stream.ReadInt(fFillMode);
}

void
TextureEffect::Write(QE_Stream& stream)
{
	stream.WritePath(fImagePath.CStr());	// relative to the document's folder when inside it
	stream.WriteSpace();
	stream.WriteInt(fFillMode);
	stream.WriteSpace();
}

// Drawn with the rendering of shape effects; until then the shape is left as it is.
void
TextureEffect::Render(const QE_BitmapInfo*, const QE_Rect*, const QE_BitmapInfo*, VanuDoc*,
	float)
{
}

// The settings dialog comes with the effect dialogs; until then nothing is edited.
void
TextureEffect::Edit(rgb_color, rgb_color, float, QE_Wnd*, VanuDoc*)
{
}
