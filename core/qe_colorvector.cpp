/*
 * Does colour arithmetic on four floats, taking byte colours in through a scale of 1/255 and
 * giving them back through RoundToByte. Arithmetic leaves results unclamped, so intermediate sums
 * may pass 1 or drop below 0 until Normalize or the byte conversion. Alpha stays out of the
 * arithmetic, the magnitudes and the black and white tests.
 */
#include "core/qe_colorvector.h"

#include <algorithm>
#include <cmath>

#include "core/qe_round.h"

// The float nearest 1/255: every byte becomes a float through it.
static const float kByteToFloat = 0.003921569f;

QE_ColorVector::QE_ColorVector(rgb_color color)
{
	Set(color);
}

void
QE_ColorVector::Set(float pr, float pg, float pb)
{
	Set(pr, pg, pb, 1.0f);
}

void
QE_ColorVector::Set(float pr, float pg, float pb, float pa)
{
	r = pr;
	g = pg;
	b = pb;
	a = pa;
}

void
QE_ColorVector::Set(rgb_color color)
{
	Set(color.r * kByteToFloat, color.g * kByteToFloat, color.b * kByteToFloat,
		color.a * kByteToFloat);
}

void
QE_ColorVector::Set(const QE_ColorVector& other)
{
	*this = other;
}

void
QE_ColorVector::Normalize()
{
	r = std::clamp(r, 0.0f, 1.0f);
	g = std::clamp(g, 0.0f, 1.0f);
	b = std::clamp(b, 0.0f, 1.0f);
	a = std::clamp(a, 0.0f, 1.0f);
}

void
QE_ColorVector::Invert()
{
	// Components outside 0..1 are not clamped first: 1.5 becomes -0.5.
	r = 1.0f - r;
	g = 1.0f - g;
	b = 1.0f - b;
}

bool
QE_ColorVector::IsBlack() const
{
	// The tolerance absorbs float error only: a byte of 1 is about 0.0039 and already not black.
	// Negative components count as black.
	return r < 1e-6f && g < 1e-6f && b < 1e-6f;
}

bool
QE_ColorVector::IsWhite() const
{
	return r > 0.999999f && g > 0.999999f && b > 0.999999f;
}

bool
QE_ColorVector::IsOpaque() const
{
	// A byte alpha of 254 gives about 0.996, which is not opaque.
	return a > 0.999999f;
}

bool
QE_ColorVector::IsTransparent() const
{
	return a < 1e-6f;
}

rgb_color
QE_ColorVector::AsColorStruct() const
{
	return rgb_color{RoundToByte(r * 255.0f), RoundToByte(g * 255.0f), RoundToByte(b * 255.0f),
		RoundToByte(a * 255.0f)};
}

uint32_t
QE_ColorVector::AsARGB() const
{
	return ColorTo32(AsColorStruct());
}

float
QE_ColorVector::Mag() const
{
	return std::sqrt(SquaredMag());
}

float
QE_ColorVector::SquaredMag() const
{
	return r * r + g * g + b * b;
}

QE_ColorVector
QE_ColorVector::operator+(const QE_ColorVector& other) const
{
	QE_ColorVector sum;
	sum.Set(r + other.r, g + other.g, b + other.b, a);
	return sum;
}

QE_ColorVector
QE_ColorVector::operator-(const QE_ColorVector& other) const
{
	QE_ColorVector difference;
	difference.Set(r - other.r, g - other.g, b - other.b, a);
	return difference;
}

QE_ColorVector
QE_ColorVector::operator*(const QE_ColorVector& other) const
{
	QE_ColorVector product;
	product.Set(r * other.r, g * other.g, b * other.b, a);
	return product;
}

QE_ColorVector
QE_ColorVector::operator*(float f) const
{
	QE_ColorVector scaled;
	scaled.Set(r * f, g * f, b * f, a);
	return scaled;
}

QE_ColorVector
QE_ColorVector::operator/(float f) const
{
	// f must not be 0, as with the Mag of black: the quotients would be infinite or NaN.
	QE_ColorVector scaled;
	scaled.Set(r / f, g / f, b / f, a);
	return scaled;
}

// The sum is built in a separate object, so adding a colour to itself works. Since the result is
// returned by value, a further operator chained onto it changes only that copy.
QE_ColorVector
QE_ColorVector::operator+=(const QE_ColorVector& other)
{
	*this = *this + other;
	return *this;
}

QE_ColorVector
QE_ColorVector::operator*=(float f)
{
	*this = *this * f;
	return *this;
}

QE_ColorVector
QE_ColorVector::operator/=(float f)
{
	*this = *this / f;
	return *this;
}
