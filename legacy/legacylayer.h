// legacy/legacylayer.h: LegacyLayer, what every layer of an old document has
// (name, flags, origin, parent bone and the animated transform, visibility,
// blur, alpha, shadow, shading and motion-blur values), read from the old
// generic layer keywords and written as the current generic layer lines.
#pragma once

#include "core/qe_path.h"
#include "core/qe_string.h"
#include "core/qe_vector2.h"
#include "legacy/legacyanimchannel.h"

class QE_Stream;

// Layer type numbers of the old and the current format alike.
enum {
	LEGACY_LT_UNKNOWN = 0,
	LEGACY_LT_VECTOR = 1,
	LEGACY_LT_IMAGE = 2,
	LEGACY_LT_GROUP = 3,
	LEGACY_LT_BONE = 4,
	LEGACY_LT_SWITCH = 5,
	LEGACY_LT_PARTICLE = 6
};

class LegacyLayer {
public:
	LegacyLayer();
	virtual ~LegacyLayer();

	// The layer of the old type number, or a plain LegacyLayer for any other;
	// the caller owns it. Null only without memory.
	static LegacyLayer* Create(int type);

	virtual int LayerType() const { return LEGACY_LT_UNKNOWN; }
	// The number written after "layer_type". A layer of a type this model does
	// not know is written as a vector layer without shapes, keeping its name
	// and generic values, so the rest of the document still opens.
	int WrittenType() const;
	// The current layer block. The plain layer writes the vector block with
	// its generic lines and an empty mesh.
	virtual void Write(QE_Stream& stream);
	// The old body up to "end_layer"; an input that ends before it fails.
	bool Read(QE_Stream& stream);
	virtual int Duration() const;

	bool IsVisible() const { return fVisible; }
	void SetVisible(bool visible) { fVisible = visible; }
	void SetMaskingMode(int mode) { fMaskingMode = mode; }
	const QE_String& Name() const { return fName; }

protected:
	// Called before the first word of the body, and when the body ends well.
	virtual void BeginBody() {}
	virtual void EndBody() {}
	// One keyword of the body; the subclasses take theirs and hand the rest
	// here. Unknown words cost the rest of their line.
	virtual bool ReadValue(QE_Stream& stream, const char* word);
	// The generic lines, each with one leading TAB; converts the channels
	// whose form changed, so a layer is written once.
	void WriteValues(QE_Stream& stream);
	void WriteVectorLines(QE_Stream& stream);	// the vector block's own lines before its mesh

	QE_String fName;
	bool fVisible = true;
	bool fRenderOnly = false;
	bool fScaleCompensation = true;
	bool fRotateToFollow = false;
	bool fFaceCamera = false;
	bool fMaskable = true;
	bool fCameraImmune = false;
	bool fDofImmune = false;
	int32_t fMaskingMode = -1;		// not set; a masking group sets its first sub-layer's
	QE_Vector2 fOrigin{0.0f, 0.0f};
	int32_t fParentBone = -1;
	QE_Path fHsvImage;

	LegacyAnimVec2 fTranslation;
	LegacyAnimVec2 fScale{QE_Vector2(1.0f, 1.0f)};
	LegacyAnimVal fRotation;
	LegacyAnimBool fFlipH;
	LegacyAnimBool fFlipV;
	LegacyAnimVec2 fShear;
	LegacyAnimVec2 fPerspective;
	LegacyAnimVal fBlur;
	LegacyAnimVal fAlpha{255.0f};	// 0..255 in old files
	LegacyAnimBool fVisibility{true};
	LegacyAnimVal fDepth;

	LegacyAnimBool fShadowOn;
	LegacyAnimVal fShadowAngle{5.497787f};
	LegacyAnimVal fShadowOffset{0.033333f};
	LegacyAnimVal fShadowBlur{0.016667f};
	LegacyAnimVal fShadowExpansion;
	LegacyAnimColor fShadowColor{rgb_color{0, 0, 0, 128}};

	LegacyAnimBool fShadingOn;
	LegacyAnimVal fShadingAngle{5.497787f};
	LegacyAnimVal fShadingOffset{0.033333f};
	LegacyAnimVal fShadingBlur{0.066667f};
	LegacyAnimVal fShadingContraction;
	LegacyAnimColor fShadingColor{rgb_color{0, 0, 0, 128}};

	LegacyAnimBool fMotionBlurOn;
	LegacyAnimVal fMotionBlurFrames{2.0f};
	LegacyAnimVal fMotionBlurSkip{1.0f};
	LegacyAnimVal fMotionBlurAlphaStart{128.0f};	// 0..255 in old files
	LegacyAnimVal fMotionBlurAlphaEnd{77.0f};
	LegacyAnimVal fMotionBlurRadius{0.016667f};

private:
	bool ReadShadowRecords(QE_Stream& stream, bool shading);
};

// One line of a written block: TAB, the keyword, a space, the value, LF.
void WriteLegacyFlag(QE_Stream& stream, const char* keyword, bool value);
void WriteLegacyInt(QE_Stream& stream, const char* keyword, int32_t value);
void WriteLegacyFloat(QE_Stream& stream, const char* keyword, float value);
// TAB, the keyword, a space, then the channel's record, which ends the line.
void WriteLegacyChannel(QE_Stream& stream, const char* keyword, LegacyAnimChannel& channel);
