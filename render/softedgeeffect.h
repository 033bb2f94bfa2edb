// render/softedgeeffect.h: SoftEdgeEffect, the Soft Edge effect: the shape's
// edge feathered by blurring its alpha.
#pragma once

#include "lib_vanu/shapeeffect.h"

class SoftEdgeEffect : public ShapeEffect {
public:
	SoftEdgeEffect() = default;
	explicit SoftEdgeEffect(float radius);

	int EffectType() const override;
	bool Read(QE_Stream& stream) override;
	void Write(QE_Stream& stream) override;
	void Render(const QE_BitmapInfo* dst, const QE_Rect* bounds, const QE_BitmapInfo* work,
		VanuDoc* document, float scale) override;
	void Edit(rgb_color fill, rgb_color background, float lineWidth, QE_Wnd* owner,
		VanuDoc* document) override;

	float fRadius = 1.0f / 60.0f;	// blur radius, fraction of the document height
};
