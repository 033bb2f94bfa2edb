// render/textureeffect.h: TextureEffect, the Image Texture effect: an image
// file painted over the shape, tiled from the raster's corner or stretched over
// the shape's bounds.
#pragma once

#include <cstdint>

#include "core/qe_path.h"
#include "lib_vanu/shapeeffect.h"

enum {
	TEXTURE_TILE = 0,
	TEXTURE_STRETCH = 1
};

class TextureEffect : public ShapeEffect {
public:
	TextureEffect() = default;

	int EffectType() const override;
	bool Read(QE_Stream& stream) override;
	void Write(QE_Stream& stream) override;
	void Render(const QE_BitmapInfo* dst, const QE_Rect* bounds, const QE_BitmapInfo* work,
		VanuDoc* document, float scale) override;
	void Edit(rgb_color fill, rgb_color background, float lineWidth, QE_Wnd* owner,
		VanuDoc* document) override;

	QE_Path fImagePath;		// empty: no image chosen
	int32_t fFillMode = TEXTURE_TILE;	// any value but 0 stretches
};
