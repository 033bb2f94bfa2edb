// lib_vanu/animstring.h: AnimString, the text channel (the switch layer's
// selected sub-layer): stepped, with the span query that lets the switch
// layer blend between the texts around a frame.
#pragma once

#include "core/qe_string.h"
#include "lib_vanu/animtyped.h"

class QE_Stream;

struct AnimStringTraits {
	using Value = QE_String;
	using Cache = QE_String;
	static constexpr int kType = CHANNEL_STRING;
	static constexpr bool kStepped = true;
	static constexpr bool kSkipUnknownWords = false;
	static constexpr int kCodeOffset = 0;

	static const char* SourceFile() { return "animstring"; }
	static QE_String Zero() { return QE_String(); }
	static QE_String ToCache(const QE_String& v) { return v; }
	static QE_String FromCache(const QE_String& v) { return v; }
	static float NoiseZ(int) { return 0.0f; }
	static bool ReadValue(QE_Stream& stream, QE_String& v);
	static void WriteValue(QE_Stream& stream, const QE_String& v);
};

extern template class AnimTyped<AnimStringTraits>;

class AnimString : public AnimTyped<AnimStringTraits> {
public:
	AnimString() = default;

	// The text at the frame, owned by the channel: valid until the channel is
	// next changed or evaluated.
	const char* GetValue(int frame);

	// The texts of the stretch the frame lies in and of the next one, with the
	// fraction of the way from the first to the second.
	void GetValueSpan(int frame, QE_String& before, QE_String& after, float& fraction);

	// Every key holding the text from, in the main timeline and in every
	// action, holds the text to instead (a renamed sub-layer keeps its keys).
	void ReplaceText(const QE_String& from, const QE_String& to);

protected:
	AnimChannel* NewAction() const override;

private:
	void CycleSpan(int frame, int h, QE_String& before, QE_String& after, float& fraction);
	void ReferenceSpan(int frame, int h, QE_String& before, QE_String& after, float& fraction);

	QE_String fSpanText;	// the text GetValue last returned
};
