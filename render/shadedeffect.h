// render/shadedeffect.h: ShadedEffect, the Shaded effect: the inside of the
// shape darkened along the edges that face away from a light, softened by a
// blur.
#pragma once

#include "core/qe_color.h"
#include "lib_vanu/shapeeffect.h"

class ShadedEffect : public ShapeEffect {
public:
	ShadedEffect() = default;
	// Shadow-only off.
	ShadedEffect(float lightAngle, float offset, float blur, rgb_color shadowColor);

	int EffectType() const override;
	bool Read(QE_Stream& stream) override;
	void Write(QE_Stream& stream) override;
	void Render(const QE_BitmapInfo* dst, const QE_Rect* bounds, const QE_BitmapInfo* work,
		VanuDoc* document, float scale) override;
	void Edit(rgb_color fill, rgb_color background, float lineWidth, QE_Wnd* owner,
		VanuDoc* document) override;

	float fLightAngle = 2.356194f;	// radians, counter-clockwise from +x, y up
	float fOffset = 1.0f / 30.0f;	// fraction of the document height
	float fBlur = 1.0f / 30.0f;	// fraction of the document height
	rgb_color fShadowColor{0, 0, 0, 128};	// its alpha scales the shading
	bool fShadowOnly = false;	// the shape is replaced by its shading
};
