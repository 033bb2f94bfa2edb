/*
 * Compiles the shared channel template for 2-D vectors; values pass through the stream, and
 * NewAction returns null when memory runs out.
 */
#include "lib_vanu/animvec2.h"

#include "lib_vanu/animtyped_impl.h"

template class AnimTyped<AnimVec2Traits>;

bool
AnimVec2Traits::ReadValue(QE_Stream& stream, QE_Vector2& v)
{
	return stream.ReadVector2(v);
}

void
AnimVec2Traits::WriteValue(QE_Stream& stream, const QE_Vector2& v)
{
	stream.WriteVector2(v);
}

AnimChannel*
AnimVec2::NewAction() const
{
	return new (std::nothrow) AnimVec2;
}
