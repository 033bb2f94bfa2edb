// lib_vanu/animvec2.h: AnimVec2, the 2-D vector channel (point positions, the
// camera's pan and tilt), interpolated per component.
#pragma once

#include "core/qe_vector2.h"
#include "lib_vanu/animtyped.h"

class QE_Stream;

struct AnimVec2Traits {
	using Value = QE_Vector2;
	using Cache = QE_Vector2;
	static constexpr int kType = CHANNEL_VEC2;
	static constexpr bool kStepped = false;
	// Interpolate runs c over 0 and 1, which Get and Set must map to the same members.
	static constexpr int kComponents = 2;
	static constexpr int kNoisyComponents = 2;
	// An unknown word in a channel block makes Read fail, leaving one key and no actions.
	static constexpr bool kSkipUnknownWords = false;
	static constexpr int kCodeOffset = 0;

	static const char* SourceFile() { return "animvec2"; }
	static QE_Vector2 Zero() { return QE_Vector2(); }
	static QE_Vector2 ToCache(const QE_Vector2& v) { return v; }
	static QE_Vector2 FromCache(const QE_Vector2& v) { return v; }
	static float Get(const QE_Vector2& v, int c) { return c == 0 ? v.x : v.y; }
	static void Set(QE_Vector2& v, int c, float x) { (c == 0 ? v.x : v.y) = x; }
	// Different depths keep x and y from sharing one noise value when they are equal at a frame.
	static float NoiseZ(int c) { return c == 0 ? 6.3456f : -3.2345f; }
	static bool ReadValue(QE_Stream& stream, QE_Vector2& v);
	static void WriteValue(QE_Stream& stream, const QE_Vector2& v);
};

// Stops including files from instantiating the template themselves; animvec2.cpp does it once.
extern template class AnimTyped<AnimVec2Traits>;

class AnimVec2 : public AnimTyped<AnimVec2Traits> {
public:
	AnimVec2() = default;

protected:
	// Must make this same channel type, since ReadActions casts the result to AnimTyped.
	AnimChannel* NewAction() const override;
};
