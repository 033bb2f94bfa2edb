#include "lib_vanu/animval.h"

#include <atomic>
#include <cmath>

#include "lib_vanu/animtyped_impl.h"

template class AnimTyped<AnimValTraits>;

// Successive channels take successive phases, which decorrelates their noise.
static std::atomic<unsigned> sNextNoisePhase{0};

bool
AnimValTraits::ReadValue(QE_Stream& stream, float& v)
{
	return stream.ReadFloat(v);
}

void
AnimValTraits::WriteValue(QE_Stream& stream, float v)
{
	stream.WriteFloat(v);
}

AnimVal::AnimVal()
	:
	fNoisePhase(int(sNextNoisePhase.fetch_add(1) & 0xFF))
{
}

AnimChannel*
AnimVal::NewAction() const
{
	return new (std::nothrow) AnimVal;
}

float
AnimVal::NoiseDepth(int, float s) const
{
	if (std::fabs(s) > 0.000001f)
		return float(fNoisePhase) / s;
	return float(fNoisePhase);
}
