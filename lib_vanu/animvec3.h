// lib_vanu/animvec3.h: AnimVec3, the 3-D vector channel (layer translations and
// scales, the camera track), interpolated per component. Its reader skips
// words it does not know instead of failing.
#pragma once

#include "core/qe_vector3.h"
#include "lib_vanu/animtyped.h"

class QE_Stream;

struct AnimVec3Traits {
	using Value = QE_Vector3;
	using Cache = QE_Vector3;
	static constexpr int kType = CHANNEL_VEC3;
	static constexpr bool kStepped = false;
	static constexpr int kComponents = 3;
	static constexpr int kNoisyComponents = 3;
	static constexpr bool kSkipUnknownWords = true;
	static constexpr int kCodeOffset = 0;

	static const char* SourceFile() { return "animvec3"; }
	static QE_Vector3 Zero() { return QE_Vector3(); }
	static QE_Vector3 ToCache(const QE_Vector3& v) { return v; }
	static QE_Vector3 FromCache(const QE_Vector3& v) { return v; }
	static float Get(const QE_Vector3& v, int c) { return c == 0 ? v.x : (c == 1 ? v.y : v.z); }
	static void Set(QE_Vector3& v, int c, float x) { (c == 0 ? v.x : (c == 1 ? v.y : v.z)) = x; }
	static float NoiseZ(int c) { return c == 0 ? 0.0f : (c == 1 ? 6.3456f : -3.2345f); }
	static bool ReadValue(QE_Stream& stream, QE_Vector3& v);
	static void WriteValue(QE_Stream& stream, const QE_Vector3& v);
};

extern template class AnimTyped<AnimVec3Traits>;

class AnimVec3 : public AnimTyped<AnimVec3Traits> {
public:
	AnimVec3() = default;

protected:
	AnimChannel* NewAction() const override;
};
