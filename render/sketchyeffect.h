// render/sketchyeffect.h: SketchyEffect, the Sketchy effect for outlines: the
// line's alpha spread by a box blur and passed through a steep ramp.
#pragma once

#include "lib_vanu/shapeeffect.h"

class SketchyEffect : public ShapeEffect {
public:
	SketchyEffect();	// builds the ramp shared by every Sketchy effect, once

	int EffectType() const override;
	bool Read(QE_Stream& stream) override;
	void Write(QE_Stream& stream) override;
	void Render(const QE_BitmapInfo* dst, const QE_Rect* bounds, const QE_BitmapInfo* work,
		VanuDoc* document, float scale) override;
	void Edit(rgb_color fill, rgb_color background, float lineWidth, QE_Wnd* owner,
		VanuDoc* document) override;

	float fRadius = 1.0f / 240.0f;	// blur size, fraction of the document height
};
