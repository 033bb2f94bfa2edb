/*
 * Supplies the colour pieces the typed channel needs: opaque black as zero, access to components
 * by number, and stream reading and writing. The template is instantiated here, matching the
 * extern declaration in the header.
 */
#include "lib_vanu/animcolor.h"

#include "lib_vanu/animtyped_impl.h"

template class AnimTyped<AnimColorTraits>;

QE_ColorVector
AnimColorTraits::Zero()
{
	QE_ColorVector black;
	black.Set(0.0f, 0.0f, 0.0f, 1.0f);
	return black;
}

// Indexes 0, 1 and 2 pick r, g and b; any other index gives alpha, as in Set.
float
AnimColorTraits::Get(const QE_ColorVector& v, int c)
{
	switch (c) {
		case 0:
			return v.r;
		case 1:
			return v.g;
		case 2:
			return v.b;
		default:
			return v.a;
	}
}

void
AnimColorTraits::Set(QE_ColorVector& v, int c, float x)
{
	switch (c) {
		case 0:
			v.r = x;
			break;
		case 1:
			v.g = x;
			break;
		case 2:
			v.b = x;
			break;
		default:
			v.a = x;
			break;
	}
}

bool
AnimColorTraits::ReadValue(QE_Stream& stream, QE_ColorVector& v)
{
	return stream.ReadColorVector(v);
}

void
AnimColorTraits::WriteValue(QE_Stream& stream, const QE_ColorVector& v)
{
	stream.WriteColorVector(v);
}

void
AnimColor::SetValue(int frame, rgb_color color)
{
	SetValue(frame, QE_ColorVector(color));
}

AnimChannel*
AnimColor::NewAction() const
{
	return new (std::nothrow) AnimColor;
}
