// lib_vanu/vanulayer_block.cpp: the text block of a layer, the generic values
// every kind reads and writes and the reading loop each kind's block follows.
// Read errors name this reader as "vanulayer" with the number of the step.
#include "lib_vanu/vanulayer.h"

#include <cstring>
#include <memory>

#include "core/qe_blendmodes.h"
#include "core/qe_stream.h"
#include "lib_vanu/m_reader.h"
#include "lib_vanu/m_writer.h"

static const char* const kSourceFile = "vanulayer";

// Steps of the reading loop that the read-error message names.
enum {
	// The numbers become part of the read error, so a new step needs one of its own;
	// kStepLayerType belongs to ReadLayerOfType, the others to the block itself.
	kStepFirstWord = 2,
	kStepOwnValue = 3,
	kStepGenericValue = 5,
	kStepNextWord = 4,
	kStepLayerType = 6
};

// Inclusive bound: these seven modes are numbered 0 to 6, so a 7 in a file becomes 0 in ReadMode.
static const int32_t kLastMaskingMode = 6;	// masked, not masked, four mask edits, clear

// Depth of the layer blocks being read on this thread; group kinds read their
// sub-layers through ReadLayerOfType, which counts the nesting here.
static thread_local int sNesting = 0;

namespace {

// An entry holds a function rather than a channel pointer, so one constant table serves all
// layers: the function finds the channel in the layer it is given.
struct ChannelKeyword {
	const char* fKeyword;
	AnimChannel* (*fChannel)(VanuLayer& layer);
};

// The channels are members of different types, such as AnimBool. Each instantiation takes the
// address of one member and converts it to AnimChannel*, which gives all table entries the same
// function signature.
template <auto member>
AnimChannel*
ChannelOf(VanuLayer& layer)
{
	return &(layer.*member);
}

// Groups of channel keywords in write order; the first channel of each effect
// group is its on/off switch.
const ChannelKeyword kTransforms[] = {
	{"translation", &ChannelOf<&VanuLayer::fTranslation>},
	{"scale", &ChannelOf<&VanuLayer::fScale>},
	{"rotation_x", &ChannelOf<&VanuLayer::fRotationX>},
	{"rotation_y", &ChannelOf<&VanuLayer::fRotationY>},
	{"rotation_z", &ChannelOf<&VanuLayer::fRotationZ>},
	{"flip_h", &ChannelOf<&VanuLayer::fFlipH>},
	{"flip_v", &ChannelOf<&VanuLayer::fFlipV>},
	{"shear", &ChannelOf<&VanuLayer::fShear>},
};

const ChannelKeyword kShadow[] = {
	{"layer_shadow_on", &ChannelOf<&VanuLayer::fLayerShadow>},
	{"layer_shadow_angle", &ChannelOf<&VanuLayer::fShadowAngle>},
	{"layer_shadow_offset", &ChannelOf<&VanuLayer::fShadowOffset>},
	{"layer_shadow_blur", &ChannelOf<&VanuLayer::fShadowBlur>},
	{"layer_shadow_expansion", &ChannelOf<&VanuLayer::fShadowExpansion>},
	{"layer_shadow_color", &ChannelOf<&VanuLayer::fShadowColor>},
};

const ChannelKeyword kShading[] = {
	{"layer_shading_on", &ChannelOf<&VanuLayer::fLayerShading>},
	{"layer_shading_angle", &ChannelOf<&VanuLayer::fShadingAngle>},
	{"layer_shading_offset", &ChannelOf<&VanuLayer::fShadingOffset>},
	{"layer_shading_blur", &ChannelOf<&VanuLayer::fShadingBlur>},
	{"layer_shading_contraction", &ChannelOf<&VanuLayer::fShadingContraction>},
	{"layer_shading_color", &ChannelOf<&VanuLayer::fShadingColor>},
};

const ChannelKeyword kMotionBlur[] = {
	{"motion_blur_on", &ChannelOf<&VanuLayer::fMotionBlur>},
	{"motion_blur_frames", &ChannelOf<&VanuLayer::fMotionBlurFrames>},
	{"motion_blur_skip", &ChannelOf<&VanuLayer::fMotionBlurSkip>},
	{"motion_blur_alpha_start", &ChannelOf<&VanuLayer::fMotionBlurAlphaStart>},
	{"motion_blur_alpha_end", &ChannelOf<&VanuLayer::fMotionBlurAlphaEnd>},
	{"motion_blur_radius", &ChannelOf<&VanuLayer::fMotionBlurRadius>},
};

// WriteGenericValues picks these entries by index, each with its own test. After a reorder here,
// one channel would be written or left out by the test meant for another.
const ChannelKeyword kEffects[] = {
	{"visibility", &ChannelOf<&VanuLayer::fVisibility>},
	{"blur", &ChannelOf<&VanuLayer::fBlur>},
	{"alpha", &ChannelOf<&VanuLayer::fAlpha>},
};

struct KeywordGroup {
	const ChannelKeyword* fEntries;
	int fCount;
};

// The counts are typed by hand, here and again in the WriteGroup calls, and must change with the
// tables. One too large reads past the end of a table; one too small here hides the last keywords
// from ChannelByKeyword.
const KeywordGroup kChannelGroups[] = {
	{kTransforms, 8}, {kEffects, 3}, {kShadow, 6}, {kShading, 6}, {kMotionBlur, 6},
};

// The first six flags are written together; the last two after the modes.
const int kFlagsBeforeModes = 6;

struct FlagKeyword {
	const char* fKeyword;
	bool VanuLayer::*fMember;
};

// Reading finds a flag by keyword, but writing goes by position: the first kFlagsBeforeModes
// entries in a loop, camera_immune and dof_immune by name. A flag inserted near the top would push
// face_camera out of that loop, and one added at the end needs its own WriteFlag call.
const FlagKeyword kFlags[] = {
	{"visible", &VanuLayer::fVisible},
	{"render_only", &VanuLayer::fRenderOnly},
	{"edit_only", &VanuLayer::fEditOnly},
	{"scale_compensation", &VanuLayer::fScaleCompensation},
	{"rotate_to_follow", &VanuLayer::fRotateToFollow},
	{"face_camera", &VanuLayer::fFaceCamera},
	{"camera_immune", &VanuLayer::fCameraImmune},
	{"dof_immune", &VanuLayer::fDofImmune},
};

// Counts one level of layer-block nesting while it lives.
class NestingGuard {
public:
	NestingGuard() { sNesting++; }
	// Runs on every way out of ReadNestedBlock, so a failed read also leaves the thread's depth as
	// it found it.
	~NestingGuard() { sNesting--; }
	// A copy would count down once more than was counted up.
	NestingGuard(const NestingGuard&) = delete;
	NestingGuard& operator=(const NestingGuard&) = delete;
};

}	// namespace

// The text must start with '#': Read skips such a line, while any other word would be taken for a
// keyword.
static void
WriteComment(QE_Stream& stream, const char* comment, bool blankBefore)
{
	if (blankBefore)
		stream.WriteNewline();
	stream.WriteIndent();
	stream.WriteString(comment);
	stream.WriteNewline();
}

// The array holds plain pointers to strings the layer owns, so they are deleted before the array
// is emptied. Only the name of the current action is reset here; no channel is switched.
void
VanuLayer::ClearActions()
{
	for (int i = fActions.Count() - 1; i >= 0; i--)
		delete static_cast<QE_String*>(fActions.GetItem(i));
	fActions.Clear();
	fCurrentAction.Set("");
}

// Returns a channel inside this layer, not a copy. A null result is no error: ReadGenericValue
// goes on to the other keywords.
AnimChannel*
VanuLayer::ChannelByKeyword(const char* keyword)
{
	if (keyword == nullptr)
		return nullptr;
	for (const KeywordGroup& group : kChannelGroups) {
		for (int i = 0; i < group.fCount; i++) {
			if (std::strcmp(group.fEntries[i].fKeyword, keyword) == 0)
				return group.fEntries[i].fChannel(*this);
		}
	}
	return nullptr;
}

// With no keyword claimed, Read hands every value to ReadGenericValue. Read asks here first, so a
// kind that claims a generic keyword takes it over and must read its value in ReadOwnValue.
bool
VanuLayer::IsOwnKeyword(const char*) const
{
	return false;
}

// Reached from Read only when IsOwnKeyword accepted the word, so failing is right for a kind that
// claims a keyword without reading it. A reader must consume exactly its value, because Read takes
// the next word as a keyword.
bool
VanuLayer::ReadOwnValue(QE_Stream& stream, const char*)
{
	return FailReadStep(stream, kSourceFile, kStepOwnValue);
}

void
VanuLayer::WriteOwnValues(QE_Stream&)
{
}

static bool
ReportUnknown(QE_Stream& stream, const char* keyword)
{
	return FailUnknownKeyword(stream, keyword);
}

// A mode outside its range reads as 0, so tables indexed by it stay safe.
static bool
ReadMode(QE_Stream& stream, int32_t last, int32_t& mode)
{
	int32_t value = 0;
	if (!stream.ReadInt(value))
		return false;
	// A bad mode is not a read error: with last = 6, both -1 and 7 give 0 and the block reads on.
	// If no number can be read, mode keeps its old value.
	mode = value >= 0 && value <= last ? value : 0;
	return true;
}

bool
VanuLayer::ReadGenericValue(QE_Stream& stream, const char* keyword)
{
	bool ok = true;
	// The qualified call searches the shared tables even if a derived kind has a function of the
	// same name.
	if (AnimChannel* channel = VanuLayer::ChannelByKeyword(keyword)) {
		ok = channel->Read(stream);
	} else if (std::strcmp(keyword, "name") == 0) {
		ok = stream.ReadQuoted(fName);
	} else if (std::strcmp(keyword, "quality_flags") == 0) {
		ok = stream.ReadInt(fQualityFlags);
	} else if (std::strcmp(keyword, "origin") == 0) {
		ok = stream.ReadVector2(fOrigin);
	} else if (std::strcmp(keyword, "parent_bone") == 0) {
		ok = stream.ReadInt(fParentBone);
	} else if (std::strcmp(keyword, "masking") == 0) {
		ok = ReadMode(stream, kLastMaskingMode, fMaskingMode);
	} else if (std::strcmp(keyword, "blend_mode") == 0) {
		ok = ReadMode(stream, BM_LUMINOSITY, fBlendMode);
	} else if (std::strcmp(keyword, "hsv_image") == 0) {
		ok = stream.ReadPath(fHsvImage);
	} else if (std::strcmp(keyword, "layer_script") == 0) {
		// Read into a local first, so a failed read leaves the layer's present script alone.
		QE_Path path;
		ok = stream.ReadPath(path);
		if (ok) {
			SetLayerScript(path.CStr());
			// Makes LayerScriptRuns hold the script back until the layer has a document that no
			// longer holds its scripts.
			fScriptFromFile = true;
		}
	} else if (std::strcmp(keyword, "action") == 0) {
		// The pointer owns the string until it is in the list, so a failed read frees it; after
		// release() ClearActions or DeleteAction deletes it.
		std::unique_ptr<QE_String> name(new (std::nothrow) QE_String);
		ok = name != nullptr && stream.ReadQuoted(*name);
		if (ok)
			fActions.Add(name.release());
	} else {
		for (const FlagKeyword& flag : kFlags) {
			if (std::strcmp(flag.fKeyword, keyword) == 0)
				return stream.ReadBool(this->*flag.fMember)
					|| FailReadStep(stream, kSourceFile, kStepGenericValue);
		}
		// Returned directly, so the unknown keyword is not reported a second time as a failed
		// value step.
		return ReportUnknown(stream, keyword);
	}
	return ok || FailReadStep(stream, kSourceFile, kStepGenericValue);
}

bool
VanuLayer::Read(QE_Stream& stream)
{
	// Actions are appended one by one, so without this a second read into the same layer would
	// list them twice. The other generic values change only when their keyword turns up.
	ClearActions();
	QE_String word;
	if (!stream.ReadWord(word))
		return FailReadStep(stream, kSourceFile, kStepFirstWord);
	for (;;) {
		// Points into word, which the next ReadWord overwrites, so it is fetched anew in each
		// round and not kept beyond it.
		const char* w = word.CStr();
		// Ends this block only: a sub-layer read through ReadNestedBlock has its closing brace
		// consumed by its own Read.
		if (word == "}")
			return true;
		if (word == "{") {
			// the opening brace, wherever it stands
		} else if (w[0] == '#') {
			stream.SkipLine();
		} else if (IsOwnKeyword(w)) {
			if (!ReadOwnValue(stream, w))
				return FailReadStep(stream, kSourceFile, kStepOwnValue);
		} else if (!ReadGenericValue(stream, w)) {
			// ReadGenericValue has already reported the error.
			return false;
		}
		// Input that ends before the closing brace fails here, so a block cut short is not taken
		// for a complete one.
		if (!stream.ReadWord(word))
			return FailReadStep(stream, kSourceFile, kStepNextWord);
	}
}

// Reads the type number, makes a layer of that kind and fills it from the block that follows. The
// caller owns the result; on failure the half-read layer is freed and null returned.
VanuLayer*
VanuLayer::ReadLayerOfType(QE_Stream& stream)
{
	int32_t type = 0;
	if (!stream.ReadInt(type)) {
		FailReadStep(stream, kSourceFile, kStepLayerType);
		return nullptr;
	}
	std::unique_ptr<VanuLayer> layer(CreateLayer(type));
	if (layer == nullptr) {
		FailReadStep(stream, kSourceFile, kStepLayerType);
		return nullptr;
	}
	if (!ReadNestedBlock(stream, *layer))
		return nullptr;
	return layer.release();
}

bool
VanuLayer::ReadNestedBlock(QE_Stream& stream, VanuLayer& layer)
{
	// Bounds the recursion from a group's Read back into this function. Were kMaxNesting 3, blocks
	// entering at depths 0, 1 and 2 would be read and a fourth inside them refused. A block read
	// by calling Read directly is not counted.
	if (sNesting >= kMaxNesting) {
		// A bare read error would send the user looking for a damaged number.
		QE_String message("The layers nest more than ");
		message.AppendInt(kMaxNesting).Append(" deep at line ").AppendInt(stream.LineNumber())
			.Append(".");
		stream.SetError(message.CStr());
		return false;
	}
	NestingGuard guard;
	return layer.Read(stream);
}

static void
WriteChannel(QE_Stream& stream, VanuLayer* layer, const ChannelKeyword& entry)
{
	stream.WriteIndent();
	stream.WriteString(entry.fKeyword);
	stream.WriteNewline();
	entry.fChannel(*layer)->Write(stream, true);
}

static void
WriteGroup(QE_Stream& stream, VanuLayer* layer, const char* comment,
	const ChannelKeyword* entries, int count)
{
	if (comment != nullptr)
		WriteComment(stream, comment, true);
	for (int i = 0; i < count; i++)
		WriteChannel(stream, layer, entries[i]);
}

// File streams leave out an effect group that is off at frame 0 and has no
// other key; memory streams carry every channel so that reading one back
// resets them all. The keys counted are the main timeline's, which are what
// is written, also while the layer plays an action.
static bool
ShouldWriteSwitch(const QE_Stream& stream, AnimBool& onOff)
{
	// In a file, a shadow with a single key that is off is left out together with its angle,
	// offset and colour. With two keys, or with its one key on, the whole group is written.
	return !stream.IsFileStream() || onOff.CountMainKeys() > 1 || onOff.GetValue(0);
}

void
VanuLayer::WriteGenericValues(QE_Stream& stream)
{
	WriteComment(stream, "### generic layer values", false);
	WriteKeyword(stream, "name");
	stream.WriteQuoted(fName.CStr());
	stream.WriteNewline();
	WriteInteger(stream, "quality_flags", fQualityFlags);
	WriteKeyword(stream, "origin");
	stream.WriteVector2(fOrigin);
	stream.WriteNewline();
	WriteInteger(stream, "parent_bone", fParentBone);
	// Stops before the last two flags, which follow the modes below.
	for (int i = 0; i < kFlagsBeforeModes; i++)
		WriteFlag(stream, kFlags[i].fKeyword, this->*kFlags[i].fMember);
	WriteInteger(stream, "masking", fMaskingMode);
	WriteInteger(stream, "blend_mode", fBlendMode);
	WriteFlag(stream, "camera_immune", fCameraImmune);
	WriteFlag(stream, "dof_immune", fDofImmune);
	if (!fHsvImage.IsEmpty()) {
		WriteKeyword(stream, "hsv_image");
		stream.WritePath(fHsvImage.CStr());
		stream.WriteNewline();
	}
	if (!fLayerScript.IsEmpty()) {
		WriteKeyword(stream, "layer_script");
		stream.WritePath(fLayerScript.CStr());
		stream.WriteNewline();
	}

	WriteGroup(stream, this, "### transforms", kTransforms, 8);
	WriteComment(stream, "### layer effects", true);
	bool memory = !stream.IsFileStream();
	// Reversed against the effect switches: visible is the state left out. A channel left out is
	// not touched on reading, so the values skipped in these three tests must match those of a
	// newly made layer.
	if (memory || fVisibility.CountMainKeys() > 1 || !fVisibility.GetValue(0))
		WriteChannel(stream, this, kEffects[0]);
	if (memory || fBlur.CountMainKeys() > 1 || fBlur.GetValue(0) != 0.0f)
		WriteChannel(stream, this, kEffects[1]);
	// The limit just under 1 absorbs rounding: 0.9999995 counts as opaque and is left out, 0.999
	// is written.
	if (memory || fAlpha.CountMainKeys() > 1 || fAlpha.GetValue(0) < 0.999999f)
		WriteChannel(stream, this, kEffects[2]);
	if (ShouldWriteSwitch(stream, fLayerShadow))
		WriteGroup(stream, this, "### layer shadow", kShadow, 6);
	if (ShouldWriteSwitch(stream, fLayerShading))
		WriteGroup(stream, this, "### layer shading", kShading, 6);
	if (ShouldWriteSwitch(stream, fMotionBlur))
		WriteGroup(stream, this, "### motion blur", kMotionBlur, 6);

	// Written in list order, which Read restores by appending. The current action is not written,
	// so a layer read back has none.
	if (fActions.Count() > 0) {
		WriteComment(stream, "### actions", true);
		for (int i = 0; i < fActions.Count(); i++) {
			WriteKeyword(stream, "action");
			stream.WriteQuoted(static_cast<QE_String*>(fActions.GetItem(i))->CStr());
			stream.WriteNewline();
		}
	}
}

// Writes the braces and what stands between them. The type number that ReadLayerOfType expects in
// front of the block has to be written by the caller.
void
VanuLayer::Write(QE_Stream& stream)
{
	stream.WriteIndent();
	stream.WriteString("{");
	stream.WriteNewline();
	stream.Indent();
	WriteGenericValues(stream);
	stream.WriteNewline();
	WriteOwnValues(stream);
	stream.Unindent();
	stream.WriteIndent();
	stream.WriteString("}");
	stream.WriteNewline();
}
