/*
 * Converts the data of a single shape effect from the old form to the current one.
 * CreateLegacyShapeEffect picks the class by number, then Read fills the object and Write puts its
 * values out in the order they were read. Read and Write leave the type number alone: the caller
 * has to know it before the object exists and can get it back from EffectType. Each object keeps
 * its own values and shares nothing with the others.
 */
#include "legacy/legacyshapeeffect.h"

#include <initializer_list>
#include <new>

#include "core/qe_stream.h"
#include "legacy/legacyread.h"

// Equal to kLegacyMaxQuoted, at which ReadLegacyQuoted caps its limit, so raising this number
// alone changes nothing.
static const int kMaxTexturePathChars = 511;

LegacyShapeEffect::~LegacyShapeEffect() = default;

// The last value gets a space too, so that whatever is written next can follow directly on the
// same line.
static void
WriteFloats(QE_Stream& stream, std::initializer_list<float> values)
{
	for (float value : values) {
		stream.WriteFloat(value);
		stream.WriteSpace();
	}
}

static void
WriteColorValue(QE_Stream& stream, const rgb_color& color)
{
	stream.WriteColor(color);
	stream.WriteSpace();
}

static void
WriteBoolValue(QE_Stream& stream, bool value)
{
	stream.WriteBool(value);
	stream.WriteSpace();
}

namespace {

class LegacyShaded : public LegacyShapeEffect {
public:
	int EffectType() const override { return 0; }
	bool Read(QE_Stream& s) override
	{
		// The && chain fixes the order of the words in the file and stops at the first that fails,
		// leaving the later fields as they were. Changing the order would put values into the
		// wrong fields.
		return s.ReadFloat(fLightAngle) && s.ReadFloat(fOffset) && s.ReadFloat(fBlur)
			&& s.ReadColor(fShadow) && s.ReadBool(fShadowOnly);
	}
	void Write(QE_Stream& s) override
	{
		WriteFloats(s, {fLightAngle, fOffset, fBlur});
		WriteColorValue(s, fShadow);
		WriteBoolValue(s, fShadowOnly);
	}

private:
	float fLightAngle = 0.0f;
	float fOffset = 0.0f;
	float fBlur = 0.0f;
	rgb_color fShadow{0, 0, 0, 255};
	bool fShadowOnly = false;
};

class LegacySplotchy : public LegacyShapeEffect {
public:
	int EffectType() const override { return 1; }
	bool Read(QE_Stream& s) override
	{
		return s.ReadInt(fMagnitude) && s.ReadFloat(fScale) && s.ReadBool(fMonochrome);
	}
	void Write(QE_Stream& s) override
	{
		// Written apart from the floats because a braced list of floats does not accept an int32_t
		// variable: that conversion is narrowing and fails to compile.
		s.WriteInt(fMagnitude);
		s.WriteSpace();
		WriteFloats(s, {fScale});
		WriteBoolValue(s, fMonochrome);
	}

private:
	int32_t fMagnitude = 0;
	float fScale = 0.0f;
	bool fMonochrome = false;
};

class LegacySoftEdge : public LegacyShapeEffect {
public:
	int EffectType() const override { return 2; }
	bool Read(QE_Stream& s) override { return s.ReadFloat(fRadius); }
	void Write(QE_Stream& s) override { WriteFloats(s, {fRadius}); }

private:
	float fRadius = 0.0f;
};

class LegacySpots : public LegacyShapeEffect {
public:
	int EffectType() const override { return 3; }
	bool Read(QE_Stream& s) override
	{
		return s.ReadFloat(fLength) && s.ReadFloat(fWidth) && s.ReadFloat(fSpacing1)
			&& s.ReadFloat(fSpacing2) && s.ReadFloat(fAngle) && s.ReadColor(fColor);
	}
	void Write(QE_Stream& s) override
	{
		WriteFloats(s, {fLength, fWidth, fSpacing1, fSpacing2, fAngle});
		WriteColorValue(s, fColor);
	}

private:
	float fLength = 0.0f;
	float fWidth = 0.0f;
	float fSpacing1 = 0.0f;
	float fSpacing2 = 0.0f;
	float fAngle = 0.0f;
	rgb_color fColor{0, 0, 0, 255};
};

class LegacyHalo : public LegacyShapeEffect {
public:
	int EffectType() const override { return 4; }
	bool Read(QE_Stream& s) override
	{
		return s.ReadFloat(fInset) && s.ReadFloat(fBlur) && s.ReadColor(fColor)
			&& s.ReadBool(fHaloOnly);
	}
	void Write(QE_Stream& s) override
	{
		WriteFloats(s, {fInset, fBlur});
		WriteColorValue(s, fColor);
		WriteBoolValue(s, fHaloOnly);
	}

private:
	float fInset = 0.0f;
	float fBlur = 0.0f;
	rgb_color fColor{255, 255, 255, 255};
	bool fHaloOnly = false;
};

// The one effect with animated values, so its fields are channels that read and write themselves,
// and it replaces the base class's duration of 0.
class LegacyGradient : public LegacyShapeEffect {
public:
	int EffectType() const override { return 5; }
	bool Read(QE_Stream& s) override
	{
		return fAngle.Read(s) && fFirst.Read(s) && fSecond.Read(s) && s.ReadBool(fRadial);
	}
	// Each record ends its own line; TAB TAB carries on the caller's indent.
	void Write(QE_Stream& s) override
	{
		// The casts give the braced list a single element type; bare pointers to LegacyAnimVal and
		// LegacyAnimColor would leave the compiler none to deduce.
		for (LegacyAnimChannel* channel : {static_cast<LegacyAnimChannel*>(&fAngle),
				static_cast<LegacyAnimChannel*>(&fFirst),
				static_cast<LegacyAnimChannel*>(&fSecond)}) {
			channel->Write(s);
			s.WriteTab();
			s.WriteTab();
		}
		WriteBoolValue(s, fRadial);
	}
	int Duration() const override
	{
		// Keeps the largest of the three: durations of 10, 25 and 5 give 25.
		int duration = fAngle.Duration();
		if (fFirst.Duration() > duration)
			duration = fFirst.Duration();
		if (fSecond.Duration() > duration)
			duration = fSecond.Duration();
		return duration;
	}

private:
	LegacyAnimVal fAngle;
	LegacyAnimColor fFirst;
	LegacyAnimColor fSecond;
	bool fRadial = false;
};

class LegacyImageTexture : public LegacyShapeEffect {
public:
	int EffectType() const override { return 6; }
	// The path is kept as written, not resolved against the document's folder.
	bool Read(QE_Stream& s) override
	{
		return ReadLegacyQuoted(s, kMaxTexturePathChars, fPath) && s.ReadInt(fTile);
	}
	void Write(QE_Stream& s) override
	{
		// The quotes keep a path with spaces together, as words are separated by white space.
		s.WriteQuoted(fPath.CStr());
		s.WriteSpace();
		s.WriteInt(fTile);
		s.WriteSpace();
	}

private:
	QE_Path fPath;
	int32_t fTile = 0;		// tile or stretch
};

// Holds the same data as type 2; only the type number tells the two apart, so the classes cannot
// stand in for each other.
class LegacySketchy : public LegacyShapeEffect {
public:
	int EffectType() const override { return 7; }
	bool Read(QE_Stream& s) override { return s.ReadFloat(fRadius); }
	void Write(QE_Stream& s) override { WriteFloats(s, {fRadius}); }

private:
	float fRadius = 0.0f;
};

class LegacyAngledPen : public LegacyShapeEffect {
public:
	int EffectType() const override { return 8; }
	bool Read(QE_Stream& s) override { return s.ReadFloat(fRadius) && s.ReadFloat(fAngle); }
	void Write(QE_Stream& s) override { WriteFloats(s, {fRadius, fAngle}); }

private:
	float fRadius = 0.0f;
	float fAngle = 0.0f;
};

}	// namespace

// Null also comes back when memory runs out, because of std::nothrow, so a caller cannot tell that
// from an unknown type. Each case number must equal the EffectType of the class it creates, or an
// effect would be written under another kind's number.
LegacyShapeEffect*
CreateLegacyShapeEffect(int type)
{
	switch (type) {
		case 0: return new (std::nothrow) LegacyShaded;
		case 1: return new (std::nothrow) LegacySplotchy;
		case 2: return new (std::nothrow) LegacySoftEdge;
		case 3: return new (std::nothrow) LegacySpots;
		case 4: return new (std::nothrow) LegacyHalo;
		case 5: return new (std::nothrow) LegacyGradient;
		case 6: return new (std::nothrow) LegacyImageTexture;
		case 7: return new (std::nothrow) LegacySketchy;
		case 8: return new (std::nothrow) LegacyAngledPen;
		default: return nullptr;
	}
}
