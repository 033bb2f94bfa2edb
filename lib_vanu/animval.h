// lib_vanu/animval.h: AnimVal, the float channel: a layer's rotation, a bone's
// angle, a camera's zoom and every other animated number.
#pragma once

#include "lib_vanu/animtyped.h"

class QE_Stream;

struct AnimValTraits {
	using Value = float;
	using Cache = float;
	static constexpr int kType = CHANNEL_VAL;
	static constexpr bool kStepped = false;
	static constexpr int kComponents = 1;
	static constexpr int kNoisyComponents = 1;
	static constexpr bool kSkipUnknownWords = false;
	static constexpr int kCodeOffset = 0;

	static const char* SourceFile() { return "animval"; }
	static float Zero() { return 0.0f; }
	static float ToCache(float v) { return v; }
	static float FromCache(float v) { return v; }
	static float Get(float v, int) { return v; }
	static void Set(float& v, int, float x) { v = x; }
	static float NoiseZ(int) { return 0.0f; }
	static bool ReadValue(QE_Stream& stream, float& v);
	static void WriteValue(QE_Stream& stream, float v);
};

extern template class AnimTyped<AnimValTraits>;

class AnimVal : public AnimTyped<AnimValTraits> {
public:
	AnimVal();

	int NoisePhase() const { return fNoisePhase; }

protected:
	AnimChannel* NewAction() const override;
	// The channel's phase divided by the value, so channels and values differ.
	float NoiseDepth(int component, float s) const override;

private:
	int fNoisePhase;	// 0..255, fixed for the object's life and never stored
};

// While one lives, the float channels made on its thread take the phases 0,
// 1, 2, ... in the order they are made, so that documents read from the same
// text get the same phases (and render alike); otherwise channels take
// successive phases of the whole run. Sequences nest.
class NoisePhaseSequence {
public:
	NoisePhaseSequence();
	~NoisePhaseSequence();
	NoisePhaseSequence(const NoisePhaseSequence&) = delete;
	NoisePhaseSequence& operator=(const NoisePhaseSequence&) = delete;

private:
	int fSaved;		// the thread's next phase before this sequence, or -1
};
