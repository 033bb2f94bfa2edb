// render/angledpeneffect.h: AngledPenEffect, the Angled Pen effect for
// outlines: the line's alpha spread along a pen angle, as a broad nib draws.
#pragma once

#include "lib_vanu/shapeeffect.h"

class AngledPenEffect : public ShapeEffect {
public:
	AngledPenEffect();	// builds the ramp shared by every Angled Pen effect, once

	int EffectType() const override;
	bool Read(QE_Stream& stream) override;
	void Write(QE_Stream& stream) override;
	void Render(const QE_BitmapInfo* dst, const QE_Rect* bounds, const QE_BitmapInfo* work,
		VanuDoc* document, float scale) override;
	void Edit(rgb_color fill, rgb_color background, float lineWidth, QE_Wnd* owner,
		VanuDoc* document) override;

	float fRadius = 1.0f / 60.0f;	// blur radius, fraction of the document height
	float fPenAngle = 0.785398f;	// radians, counter-clockwise from +x
};
