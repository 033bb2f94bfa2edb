// core/qe_colorvector.h: QE_ColorVector, the working colour of four floats used
// where colours are computed. Components are nominally 0..1 but only Normalize
// and the conversion to bytes clamp them.
#pragma once

#include <cstdint>

#include "core/qe_color.h"

class QE_ColorVector {
public:
	QE_ColorVector() = default;			// opaque white
	QE_ColorVector(rgb_color color);	// each byte / 255, alpha included

	void Set(float pr, float pg, float pb);	// alpha becomes 1
	void Set(float pr, float pg, float pb, float pa);
	void Set(rgb_color color);
	void Set(const QE_ColorVector& other);

	void Normalize();	// clamps all four into 0..1
	void Invert();		// r, g, b become 1 - value; alpha kept

	bool IsBlack() const;
	bool IsWhite() const;
	bool IsOpaque() const;
	bool IsTransparent() const;

	rgb_color AsColorStruct() const;	// each component x 255, rounded and clamped
	uint32_t AsARGB() const;			// AsColorStruct packed as 0xAARRGGBB

	float Mag() const;			// of r, g, b
	float SquaredMag() const;	// of r, g, b

	// The binary operators work on r, g, b and keep the left operand's alpha.
	QE_ColorVector operator+(const QE_ColorVector& other) const;
	QE_ColorVector operator-(const QE_ColorVector& other) const;
	QE_ColorVector operator*(const QE_ColorVector& other) const;
	QE_ColorVector operator*(float f) const;
	QE_ColorVector operator/(float f) const;

	// Compound operators change r, g, b and return a copy of the result.
	QE_ColorVector operator+=(const QE_ColorVector& other);
	QE_ColorVector operator*=(float f);
	QE_ColorVector operator/=(float f);

	float r = 1.0f;
	float g = 1.0f;
	float b = 1.0f;
	float a = 1.0f;
};
