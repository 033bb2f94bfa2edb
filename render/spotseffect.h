// render/spotseffect.h: SpotsEffect, the Spots effect: a staggered, turned grid
// of elliptical spots of one colour over the shape.
#pragma once

#include <cstdint>

#include "core/qe_color.h"
#include "lib_vanu/shapeeffect.h"

class SpotsEffect : public ShapeEffect {
public:
	SpotsEffect();	// the first one builds the alpha ramp shared by all

	// The 256 alpha levels the blurred spots are mapped through; built once.
	static const uint8_t* Ramp();

	int EffectType() const override;
	bool Read(QE_Stream& stream) override;
	void Write(QE_Stream& stream) override;
	void Render(const QE_BitmapInfo* dst, const QE_Rect* bounds, const QE_BitmapInfo* work,
		VanuDoc* document, float scale) override;
	void Edit(rgb_color fill, rgb_color background, float lineWidth, QE_Wnd* owner,
		VanuDoc* document) override;

	float fSpotLength = 1.0f / 15.0f;	// fraction of the document height
	float fSpotWidth = 1.0f / 60.0f;	// fraction of the document height
	float fLengthSpacing = 2.0f / 15.0f;	// between spot centres along a row
	float fWidthSpacing = 1.0f / 30.0f;	// between rows
	float fAngle = 0.785398f;	// direction of the rows, radians
	rgb_color fSpotColor{255, 0, 0, 255};	// its alpha scales the spots
};
