/*
 * Compiles the shared channel template for 3-D vectors, leaving their text form to the stream;
 * actions are AnimVec3 objects too.
 */
#include "lib_vanu/animvec3.h"

#include "lib_vanu/animtyped_impl.h"

template class AnimTyped<AnimVec3Traits>;

bool
AnimVec3Traits::ReadValue(QE_Stream& stream, QE_Vector3& v)
{
	return stream.ReadVector3(v);
}

void
AnimVec3Traits::WriteValue(QE_Stream& stream, const QE_Vector3& v)
{
	stream.WriteVector3(v);
}

AnimChannel*
AnimVec3::NewAction() const
{
	return new (std::nothrow) AnimVec3;
}
