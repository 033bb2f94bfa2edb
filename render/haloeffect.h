// render/haloeffect.h: HaloEffect, the Halo effect: a glow of one colour along
// the inside of the shape's edge, softened by a blur.
#pragma once

#include <cstdint>

#include "core/qe_bitmapinfo.h"
#include "core/qe_color.h"
#include "lib_vanu/shapeeffect.h"

class HaloEffect : public ShapeEffect {
public:
	HaloEffect() = default;

	int EffectType() const override;
	bool Read(QE_Stream& stream) override;
	void Write(QE_Stream& stream) override;
	void Render(const QE_BitmapInfo* dst, const QE_Rect* bounds, const QE_BitmapInfo* work,
		VanuDoc* document, float scale) override;
	void Edit(rgb_color fill, rgb_color background, float lineWidth, QE_Wnd* owner,
		VanuDoc* document) override;

	float fInsetRadius = 1.0f / 60.0f;	// band width, fraction of the document height
	float fBlurRadius = 1.0f / 30.0f;	// fraction of the document height
	rgb_color fHaloColor{255, 255, 0, 255};	// its alpha scales the halo
	bool fHaloOnly = false;	// the shape is replaced by its halo
};

// Step one of the halo: every pixel of halo (shape's size) gets the colour rgb
// (0x00RRGGBB) and the alpha 255 less the smallest alpha of shape in the
// square of side 2 inset + 1 around it, or 255 where that square does not lie
// inside shape. A negative inset counts as 0.
void HaloRaster(const QE_BitmapInfo& shape, int inset, const QE_BitmapInfo& halo, uint32_t rgb);
