// lib_vanu/animbool.h: AnimBool, the switch channel (layer visibility, flips):
// stepped, each key's value holds until the next key.
#pragma once

#include "lib_vanu/animtyped.h"

class QE_Stream;

struct AnimBoolTraits {
	using Value = bool;
	using Cache = bool;
	static constexpr int kType = CHANNEL_BOOL;
	static constexpr bool kStepped = true;
	static constexpr bool kSkipUnknownWords = false;
	static constexpr int kCodeOffset = 0;

	static const char* SourceFile() { return "animbool"; }
	static bool Zero() { return false; }
	static bool ToCache(bool v) { return v; }
	static bool FromCache(bool v) { return v; }
	static float NoiseZ(int) { return 0.0f; }
	static bool ReadValue(QE_Stream& stream, bool& v);
	static void WriteValue(QE_Stream& stream, bool v);
};

extern template class AnimTyped<AnimBoolTraits>;

class AnimBool : public AnimTyped<AnimBoolTraits> {
public:
	AnimBool() = default;

	// Whether a key holds true, on the main timeline or in an action: whether
	// the switch is on at any frame.
	bool IsOnAtAnyKey() const;

protected:
	AnimChannel* NewAction() const override;
};
