/*
 * Makes layers by their old type number, parses a layer body word by word into fields and
 * animation channels, and writes them as the current generic lines. Read drives the parsing and
 * passes each keyword to the virtual ReadValue, so a subclass sees a word before the generic table
 * here does. WriteValues first brings the channels whose form changed into the current form,
 * partly in local copies and partly in the fields themselves, and then writes the lines. Duration
 * looks at the channels as they were read.
 */
#include "legacy/legacylayer.h"

#include <cmath>
#include <cstring>
#include <new>

#include "core/qe_stream.h"
#include "legacy/legacygrouplayer.h"
#include "legacy/legacyimagelayer.h"
#include "legacy/legacymesh.h"
#include "legacy/legacymeshlayer.h"
#include "legacy/legacyread.h"

// Also the limit for the hsv_image path.
static const int kMaxNameChars = 255;
static const float kByteToUnit = 0.003921569f;	// 1/255

LegacyLayer::LegacyLayer() = default;

LegacyLayer::~LegacyLayer() = default;

LegacyLayer*
LegacyLayer::Create(int type)
{
	switch (type) {
		case LEGACY_LT_VECTOR:
			return new (std::nothrow) LegacyMeshLayer;
		case LEGACY_LT_IMAGE:
			return new (std::nothrow) LegacyImageLayer;
		case LEGACY_LT_GROUP:
			return new (std::nothrow) LegacyGroupLayer;
		case LEGACY_LT_BONE:
			return new (std::nothrow) LegacyBoneLayer;
		case LEGACY_LT_SWITCH:
			return new (std::nothrow) LegacySwitchLayer;
		case LEGACY_LT_PARTICLE:
			return new (std::nothrow) LegacyParticleLayer;
		// Any other number still gets an object, so its body can be read up to "end_layer" and the
		// layers after it stay in step.
		default:
			return new (std::nothrow) LegacyLayer;
	}
}

int
LegacyLayer::WrittenType() const
{
	int type = LayerType();
	return type == LEGACY_LT_UNKNOWN ? LEGACY_LT_VECTOR : type;
}

void
LegacyLayer::Write(QE_Stream& stream)
{
	stream.WriteString("{");
	stream.WriteNewline();
	WriteValues(stream);
	WriteVectorLines(stream);
	// WriteVectorLines ends with the "mesh" line, so a mesh block has to follow at once. An empty
	// mesh writes its four element counts as 0.
	LegacyMesh empty;
	empty.Write(stream, true);
	stream.WriteString("}");
	stream.WriteNewline();
}

bool
LegacyLayer::Read(QE_Stream& stream)
{
	BeginBody();
	QE_String word;
	for (;;) {
		// Blocks inside the body are read from their own first word.
		stream.Mark();
		// A file cut off inside a body is refused, not read as the layers and
		// values that happen to come before the cut.
		if (!stream.ReadWord(word))
			return false;
		if (word.CharAt(0) == '#') {
			if (!stream.SkipLine())
				return false;	// a comment on the last line, without its line end
			continue;
		}
		if (word == "end_layer")
			break;
		// The keyword is already consumed here. ReadValue has to consume exactly the values that
		// belong to it, as whatever it leaves behind is taken as the next keyword.
		if (!ReadValue(stream, word.CStr()))
			return false;
	}
	EndBody();
	return true;
}

// Below version 10 the record holds no expansion (or contraction): it gets a
// key of 0 at every frame where the blur has one.
bool
LegacyLayer::ReadShadowRecords(QE_Stream& stream, bool shading)
{
	// Both records have the same order, so one routine fills either set through these references.
	// The reads below must keep that order: on, angle, offset, blur, then the expansion or
	// contraction from version 10 on, then the colour.
	LegacyAnimBool& on = shading ? fShadingOn : fShadowOn;
	LegacyAnimVal& angle = shading ? fShadingAngle : fShadowAngle;
	LegacyAnimVal& offset = shading ? fShadingOffset : fShadowOffset;
	LegacyAnimVal& blur = shading ? fShadingBlur : fShadowBlur;
	LegacyAnimVal& spread = shading ? fShadingContraction : fShadowExpansion;
	LegacyAnimColor& color = shading ? fShadingColor : fShadowColor;
	if (!on.Read(stream) || !angle.Read(stream) || !offset.Read(stream) || !blur.Read(stream))
		return false;
	if (stream.Version() >= 10) {
		if (!spread.Read(stream))
			return false;
	} else {
		for (int i = 0; i < blur.CountKeys(); i++)
			spread.SetValue(blur.KeyFrame(i), 0.0f);
	}
	return color.Read(stream);
}

bool
LegacyLayer::ReadValue(QE_Stream& stream, const char* word)
{
	struct NamedFlag {
		const char* name;
		bool LegacyLayer::*flag;
	};
	// Pointers to members name no particular object, so this table can be static and shared by all
	// layers.
	static const NamedFlag kFlags[] = {
		{"visible", &LegacyLayer::fVisible},
		{"render_only", &LegacyLayer::fRenderOnly},
		{"scale_compensation", &LegacyLayer::fScaleCompensation},
		{"rotate_to_follow", &LegacyLayer::fRotateToFollow},
		{"face_camera", &LegacyLayer::fFaceCamera},
		{"maskable", &LegacyLayer::fMaskable},
		{"camera_immune", &LegacyLayer::fCameraImmune},
		{"dof_immune", &LegacyLayer::fDofImmune},
	};
	struct NamedChannel {
		const char* name;
		LegacyAnimChannel& channel;
	};
	// These entries refer to the channels of this very object. The table must therefore be built
	// on each call; a static one would keep pointing at the first layer that was read.
	const NamedChannel channels[] = {
		{"translation", fTranslation}, {"scale", fScale}, {"rotation", fRotation},
		{"flip_h", fFlipH}, {"flip_v", fFlipV}, {"shear", fShear},
		{"perspective", fPerspective}, {"blur", fBlur}, {"alpha", fAlpha},
		{"visibility", fVisibility},
	};
	for (const NamedFlag& entry : kFlags) {
		if (std::strcmp(word, entry.name) == 0)
			return stream.ReadBool(this->*entry.flag);
	}
	for (const NamedChannel& entry : channels) {
		if (std::strcmp(word, entry.name) == 0)
			return entry.channel.Read(stream);
	}
	if (std::strcmp(word, "name") == 0)
		return ReadLegacyQuoted(stream, kMaxNameChars, fName);
	if (std::strcmp(word, "origin") == 0)
		return stream.ReadVector2(fOrigin);
	if (std::strcmp(word, "parent_bone") == 0)
		return stream.ReadInt(fParentBone);
	if (std::strcmp(word, "layer_shadow") == 0)
		return ReadShadowRecords(stream, false);
	if (std::strcmp(word, "layer_shading") == 0)
		return ReadShadowRecords(stream, true);
	if (std::strcmp(word, "motion_blur") == 0) {
		// The operands are evaluated from left to right, so their order is the order of the six
		// records in the stream. The first failure stops the rest.
		return fMotionBlurOn.Read(stream) && fMotionBlurFrames.Read(stream)
			&& fMotionBlurSkip.Read(stream) && fMotionBlurAlphaStart.Read(stream)
			&& fMotionBlurAlphaEnd.Read(stream) && fMotionBlurRadius.Read(stream);
	}
	if (std::strcmp(word, "hsv_image") == 0) {
		QE_String text;
		if (!ReadLegacyQuoted(stream, kMaxNameChars, text))
			return false;
		fHsvImage = ResolveLegacyPath(stream, text);
		return true;
	}
	if (std::strcmp(word, "depth") == 0) {
		if (!fDepth.Read(stream))
			return false;
		// Version 8 counted depth the other way round.
		if (stream.Version() < 9) {
			// Turned round at once, so that MergeTranslation meets one sign only: a key of 2.5
			// from version 8 is held as -2.5.
			for (int i = 0; i < fDepth.CountKeys(); i++)
				fDepth.SetKeyValue(i, -fDepth.KeyValue(i));
		}
		return true;
	}
	stream.SkipLine();	// an unknown keyword costs its line
	return true;
}

// Multiplies the keys in place and keeps no mark of it, so a second call with the same factor
// scales the channel again.
static void
ScaleKeyValues(LegacyAnimVal& channel, float factor)
{
	for (int i = 0; i < channel.CountKeys(); i++)
		channel.SetKeyValue(i, channel.KeyValue(i) * factor);
}

void
WriteLegacyFlag(QE_Stream& stream, const char* keyword, bool value)
{
	stream.WriteTab();
	stream.WriteString(keyword);
	stream.WriteSpace();
	stream.WriteBool(value);
	stream.WriteNewline();
}

void
WriteLegacyInt(QE_Stream& stream, const char* keyword, int32_t value)
{
	stream.WriteTab();
	stream.WriteString(keyword);
	stream.WriteSpace();
	stream.WriteInt(value);
	stream.WriteNewline();
}

void
WriteLegacyFloat(QE_Stream& stream, const char* keyword, float value)
{
	stream.WriteTab();
	stream.WriteString(keyword);
	stream.WriteSpace();
	stream.WriteFloat(value);
	stream.WriteNewline();
}

void
WriteLegacyChannel(QE_Stream& stream, const char* keyword, LegacyAnimChannel& channel)
{
	stream.WriteTab();
	stream.WriteString(keyword);
	stream.WriteSpace();
	channel.Write(stream);
}

// The current model's translation is 3-D: the old depth becomes its z. Depth
// keys where the translation has none add keys of their own.
static void
MergeTranslation(const LegacyAnimVec2& translation, const LegacyAnimVal& depth,
	LegacyAnimVec3& merged)
{
	// Every translation key keeps its x and y and takes the depth in force at its frame as z. The
	// interpolation can only be set after SetValue has made the key, since SetKeyInterp finds it
	// by frame while KeyInterpAt counts by index.
	for (int i = 0; i < translation.CountKeys(); i++) {
		int frame = translation.KeyFrame(i);
		QE_Vector2 xy = translation.GetValue(frame);
		merged.SetValue(frame, QE_Vector3(xy.x, xy.y, depth.GetValue(frame)));
		merged.SetKeyInterp(frame, translation.KeyInterpAt(i));
	}
	// Now the depth keys. With translation keys at 0 and 10 and depth keys at 0 and 5, the loop
	// above made keys at 0 and 10; this one sets z again at 0 and adds a key at 5, whose x and y
	// are the merged channel's own values there.
	for (int i = 0; i < depth.CountKeys(); i++) {
		int frame = depth.KeyFrame(i);
		QE_Vector3 value = merged.GetValue(frame);
		value.z = depth.KeyValue(i);
		merged.SetValue(frame, value);
	}
	merged.SetCycle(translation.Cycle());
}

static void
ConvertScale(const LegacyAnimVec2& scale, LegacyAnimVec3& scale3)
{
	for (int i = 0; i < scale.CountKeys(); i++) {
		int frame = scale.KeyFrame(i);
		QE_Vector2 s = scale.GetValue(frame);
		// The old scale has no z, so the mean of x and y stands in: (2, 1) gives 1.5. A mirrored
		// scale such as (1, -1) averages to 0, which would flatten the layer in depth, so a mean
		// that close to 0 becomes 1.
		float z = (s.x + s.y) / 2.0f;
		if (std::fabs(z) < 0.000001f)
			z = 1.0f;
		scale3.SetValue(frame, QE_Vector3(s.x, s.y, z));
		scale3.SetKeyInterp(frame, scale.KeyInterpAt(i));
	}
	scale3.SetCycle(scale.Cycle());
}

// The old perspective (x, y) turned the layer about y and x.
static void
ConvertPerspective(const LegacyAnimVec2& perspective, LegacyAnimVal& rotationX,
	LegacyAnimVal& rotationY)
{
	for (int i = 0; i < perspective.CountKeys(); i++) {
		int frame = perspective.KeyFrame(i);
		QE_Vector2 p = perspective.GetValue(frame);
		// The components cross over: a key of (0.2, 0.1) gives 0.1 about x and 0.2 about y. Both
		// channels get a key at each frame, with the same interpolation.
		rotationX.SetValue(frame, p.y);
		rotationX.SetKeyInterp(frame, perspective.KeyInterpAt(i));
		rotationY.SetValue(frame, p.x);
		rotationY.SetKeyInterp(frame, perspective.KeyInterpAt(i));
	}
	rotationX.SetCycle(perspective.Cycle());
	rotationY.SetCycle(perspective.Cycle());
}

static void
ConvertShear(const LegacyAnimVec2& shear, LegacyAnimVec3& shear3)
{
	for (int i = 0; i < shear.CountKeys(); i++) {
		int frame = shear.KeyFrame(i);
		QE_Vector2 s = shear.GetValue(frame);
		// The old shear has two components only, so the third one is 0.
		shear3.SetValue(frame, QE_Vector3(s.x, s.y, 0.0f));
		shear3.SetKeyInterp(frame, shear.KeyInterpAt(i));
	}
	shear3.SetCycle(shear.Cycle());
}

void
LegacyLayer::WriteValues(QE_Stream& stream)
{
	// The converted forms go into local channels, which leaves the old translation, depth, scale,
	// perspective and shear as they were read.
	LegacyAnimVec3 translation;
	LegacyAnimVec3 scale;
	LegacyAnimVal rotationX;
	LegacyAnimVal rotationY;
	LegacyAnimVec3 shear;
	MergeTranslation(fTranslation, fDepth, translation);
	ConvertScale(fScale, scale);
	ConvertPerspective(fPerspective, rotationX, rotationY);
	ConvertShear(fShear, shear);
	// Unlike the conversions above, these three change the fields themselves, from 0..255 to 0..1:
	// 128 becomes about 0.502 and 77 about 0.302. This is what limits a layer to one write, as a
	// second would turn 0.502 into about 0.002.
	ScaleKeyValues(fAlpha, kByteToUnit);
	ScaleKeyValues(fMotionBlurAlphaStart, kByteToUnit);
	ScaleKeyValues(fMotionBlurAlphaEnd, kByteToUnit);

	stream.WriteTab();
	stream.WriteString("name ");
	stream.WriteQuoted(fName.CStr());
	stream.WriteNewline();
	stream.WriteTab();
	stream.WriteString("origin ");
	stream.WriteVector2(fOrigin);
	stream.WriteNewline();
	WriteLegacyInt(stream, "parent_bone", fParentBone);
	WriteLegacyFlag(stream, "visible", fVisible);
	WriteLegacyFlag(stream, "render_only", fRenderOnly);
	WriteLegacyFlag(stream, "scale_compensation", fScaleCompensation);
	WriteLegacyFlag(stream, "rotate_to_follow", fRotateToFollow);
	WriteLegacyFlag(stream, "face_camera", fFaceCamera);
	// 0 masked, 1 not masked, unless a masking group chose a mode.
	WriteLegacyInt(stream, "masking", fMaskingMode >= 0 ? fMaskingMode : (fMaskable ? 0 : 1));
	WriteLegacyFlag(stream, "camera_immune", fCameraImmune);
	WriteLegacyFlag(stream, "dof_immune", fDofImmune);
	stream.WriteTab();
	stream.WriteString("hsv_image ");
	stream.WriteQuoted(fHsvImage.CStr());
	stream.WriteNewline();

	WriteLegacyChannel(stream, "translation", translation);
	WriteLegacyChannel(stream, "scale", scale);
	WriteLegacyChannel(stream, "rotation_x", rotationX);
	WriteLegacyChannel(stream, "rotation_y", rotationY);
	// The single old rotation is the turn about z; the turns about x and y come from the
	// perspective.
	WriteLegacyChannel(stream, "rotation_z", fRotation);
	WriteLegacyChannel(stream, "flip_h", fFlipH);
	WriteLegacyChannel(stream, "flip_v", fFlipV);
	WriteLegacyChannel(stream, "shear", shear);
	WriteLegacyChannel(stream, "visibility", fVisibility);
	WriteLegacyChannel(stream, "blur", fBlur);
	WriteLegacyChannel(stream, "alpha", fAlpha);

	WriteLegacyChannel(stream, "layer_shadow_on", fShadowOn);
	WriteLegacyChannel(stream, "layer_shadow_angle", fShadowAngle);
	WriteLegacyChannel(stream, "layer_shadow_offset", fShadowOffset);
	WriteLegacyChannel(stream, "layer_shadow_blur", fShadowBlur);
	WriteLegacyChannel(stream, "layer_shadow_expansion", fShadowExpansion);
	WriteLegacyChannel(stream, "layer_shadow_color", fShadowColor);
	WriteLegacyChannel(stream, "layer_shading_on", fShadingOn);
	WriteLegacyChannel(stream, "layer_shading_angle", fShadingAngle);
	WriteLegacyChannel(stream, "layer_shading_offset", fShadingOffset);
	WriteLegacyChannel(stream, "layer_shading_blur", fShadingBlur);
	WriteLegacyChannel(stream, "layer_shading_contraction", fShadingContraction);
	WriteLegacyChannel(stream, "layer_shading_color", fShadingColor);
	WriteLegacyChannel(stream, "motion_blur_on", fMotionBlurOn);
	WriteLegacyChannel(stream, "motion_blur_frames", fMotionBlurFrames);
	WriteLegacyChannel(stream, "motion_blur_skip", fMotionBlurSkip);
	WriteLegacyChannel(stream, "motion_blur_alpha_start", fMotionBlurAlphaStart);
	WriteLegacyChannel(stream, "motion_blur_alpha_end", fMotionBlurAlphaEnd);
	WriteLegacyChannel(stream, "motion_blur_radius", fMotionBlurRadius);
}

void
LegacyLayer::WriteVectorLines(QE_Stream& stream)
{
	// Nothing here depends on the layer: the noise is off and there are no extra lines, whatever
	// was read.
	WriteLegacyFlag(stream, "noisy_shapes", false);
	WriteLegacyFlag(stream, "noisy_lines", false);
	WriteLegacyFlag(stream, "animated_noise", false);
	WriteLegacyFloat(stream, "noise_amp", 0.033333f);
	WriteLegacyFloat(stream, "noise_scale", 0.133333f);
	WriteLegacyInt(stream, "extra_lines", 0);
	// This line has a keyword but no value. The caller must write the mesh block right after it.
	stream.WriteTab();
	stream.WriteString("mesh");
	stream.WriteNewline();
}

int
LegacyLayer::Duration() const
{
	// The flips, the shadow expansion and the shading contraction do not count.
	const LegacyAnimChannel* channels[] = {
		&fTranslation, &fScale, &fRotation, &fShear, &fPerspective, &fBlur, &fAlpha,
		&fVisibility, &fDepth, &fShadowOn, &fShadowAngle, &fShadowOffset, &fShadowBlur,
		&fShadowColor, &fShadingOn, &fShadingAngle, &fShadingOffset, &fShadingBlur,
		&fShadingColor, &fMotionBlurOn, &fMotionBlurFrames, &fMotionBlurSkip,
		&fMotionBlurAlphaStart, &fMotionBlurAlphaEnd, &fMotionBlurRadius,
	};
	// The longest channel decides: durations of 12, 40 and 7 give 40. Starting from 0 means that a
	// layer without later keys answers 0.
	int duration = 0;
	for (const LegacyAnimChannel* channel : channels) {
		if (channel->Duration() > duration)
			duration = channel->Duration();
	}
	return duration;
}
