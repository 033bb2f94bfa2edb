// render/splotchyeffect.h: SplotchyEffect, the Splotchy effect: the shape's
// colour mottled with smooth value noise.
#pragma once

#include <cstdint>

#include "lib_vanu/shapeeffect.h"

class SplotchyEffect : public ShapeEffect {
public:
	SplotchyEffect() = default;

	int EffectType() const override;
	bool Read(QE_Stream& stream) override;
	void Write(QE_Stream& stream) override;
	void Render(const QE_BitmapInfo* dst, const QE_Rect* bounds, const QE_BitmapInfo* work,
		VanuDoc* document, float scale) override;
	void Edit(rgb_color fill, rgb_color background, float lineWidth, QE_Wnd* owner,
		VanuDoc* document) override;

	int32_t fMagnitude = 24;	// noise amplitude in colour steps
	float fScale = 2.0f / 15.0f;	// noise wavelength, fraction of the document height
	bool fMonochrome = true;	// only the lightness changes
};
