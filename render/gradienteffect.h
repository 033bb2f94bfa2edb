// render/gradienteffect.h: GradientEffect, the Gradient effect: a linear or
// radial blend between two animated colours over the shape, the only effect
// with animated values.
#pragma once

#include "lib_vanu/animcolor.h"
#include "lib_vanu/animval.h"
#include "lib_vanu/shapeeffect.h"

class GradientEffect : public ShapeEffect {
public:
	GradientEffect();	// each channel keyed at frame 0 with its default

	int EffectType() const override;
	bool Read(QE_Stream& stream) override;
	void Write(QE_Stream& stream) override;
	void Render(const QE_BitmapInfo* dst, const QE_Rect* bounds, const QE_BitmapInfo* work,
		VanuDoc* document, float scale) override;
	void Edit(rgb_color fill, rgb_color background, float lineWidth, QE_Wnd* owner,
		VanuDoc* document) override;
	int Duration() override;	// the latest of the three channels, at least 0

	AnimVal fAngle;			// radians the blend runs along, counter-clockwise from +x, y up
	AnimColor fColor1;		// at the start (linear) or the centre (radial)
	AnimColor fColor2;		// at the end (linear) or the rim (radial)
	bool fRadial = false;
};
