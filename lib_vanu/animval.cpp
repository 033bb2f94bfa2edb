/*
 * Compiles the shared channel template for floats and gives each float channel a noise phase at
 * construction, from the thread's running sequence or else from a process-wide counter.
 */
#include "lib_vanu/animval.h"

#include <atomic>
#include <cmath>

#include "lib_vanu/animtyped_impl.h"

template class AnimTyped<AnimValTraits>;

// Successive channels take successive phases, which decorrelates their noise.
static std::atomic<unsigned> sNextNoisePhase{0};
// The next phase of the thread's NoisePhaseSequence; -1 without one.
static thread_local int tNextNoisePhase = -1;

static int
NextNoisePhase()
{
	if (tNextNoisePhase < 0)
		return int(sNextNoisePhase.fetch_add(1) & 0xFF);
	int phase = tNextNoisePhase;
	// The mask wraps 255 to 0, so a running sequence never turns into the -1 that means none.
	tNextNoisePhase = (tNextNoisePhase + 1) & 0xFF;
	return phase;
}

NoisePhaseSequence::NoisePhaseSequence()
	:
	fSaved(tNextNoisePhase)
{
	tNextNoisePhase = 0;
}

NoisePhaseSequence::~NoisePhaseSequence()
{
	tNextNoisePhase = fSaved;
}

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
	fNoisePhase(NextNoisePhase())
{
}

AnimChannel*
AnimVal::NewAction() const
{
	// An action draws a phase of its own, advancing the sequence.
	return new (std::nothrow) AnimVal;
}

float
AnimVal::NoiseDepth(int, float s) const
{
	// Phase 10 gives 5 at s = 2; near zero the quotient would explode.
	if (std::fabs(s) > 0.000001f)
		return float(fNoisePhase) / s;
	return float(fNoisePhase);
}
