// lib_vanu/animcolor.h: AnimColor, the colour channel of styles and shadows.
// Keys hold QE_ColorVector (four floats 0..1), interpolated per component;
// the cached value is the rgb_color of the current frame.
#pragma once

#include "core/qe_color.h"
#include "core/qe_colorvector.h"
#include "lib_vanu/animtyped.h"

class QE_Stream;

struct AnimColorTraits {
	using Value = QE_ColorVector;
	using Cache = rgb_color;
	static constexpr int kType = CHANNEL_COLOR;
	static constexpr bool kStepped = false;
	static constexpr int kComponents = 4;
	static constexpr int kNoisyComponents = 3;	// alpha never gets noise
	static constexpr bool kSkipUnknownWords = false;
	static constexpr int kCodeOffset = 1;	// its reader's steps sit one line lower

	static const char* SourceFile() { return "animcolor"; }
	static QE_ColorVector Zero();	// opaque black
	static rgb_color ToCache(const QE_ColorVector& v) { return v.AsColorStruct(); }
	static QE_ColorVector FromCache(rgb_color c) { return QE_ColorVector(c); }
	static float Get(const QE_ColorVector& v, int c);
	static void Set(QE_ColorVector& v, int c, float x);
	static float NoiseZ(int c) { return c == 0 ? 0.0f : (c == 1 ? 6.3456f : -3.2345f); }
	static bool ReadValue(QE_Stream& stream, QE_ColorVector& v);
	static void WriteValue(QE_Stream& stream, const QE_ColorVector& v);
};

extern template class AnimTyped<AnimColorTraits>;

class AnimColor : public AnimTyped<AnimColorTraits> {
public:
	AnimColor() = default;

	using AnimTyped<AnimColorTraits>::SetValue;
	void SetValue(int frame, rgb_color color);	// each byte / 255

protected:
	AnimChannel* NewAction() const override;
};
