// tests/lib_vanu/record_flags_test.cpp: every flag of the point, curve, shape,
// style, bone, layer and document records reads both as a word ("true",
// "false"), which the old-file converter and other writers use, and as a
// number ("1", "0"), from memory streams and from files alike.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/qe_filestream.h"
#include "core/qe_memorystream.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/imagelayer.h"
#include "lib_vanu/m_bone.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/m_style.h"
#include "lib_vanu/mesh3dlayer.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/particlelayer.h"
#include "lib_vanu/switchlayer.h"
#include "lib_vanu/vanudoc.h"
#include "tests/support/mesh_text.h"
#include "tests/support/stream_helpers.h"

namespace record_flags_test {

namespace {

// "@" in a record's text stands for the flag under test.
const char kFlag = '@';

// Puts the word in place of the first "@" only, so a record's text holds one mark. The text is
// taken by value, which leaves the case table's own string unchanged for the next word: "visible
// @" gives "visible true", then "visible false", "visible 1" and "visible 0".
std::string
Replaced(std::string text, const char* word)
{
	size_t at = text.find(kFlag);
	EXPECT_NE(std::string::npos, at) << text;
	// A failed EXPECT does not leave the function, and replace() at npos would throw
	// std::out_of_range, so a text without a mark is reported above and returned as it came.
	if (at != std::string::npos)
		text.replace(at, 1, word);
	return text;
}

// A style record whose five flags are given (each "true", "false" or "@").
std::string
Style(const char* fill = "true", const char* width = "true", const char* line = "true",
	const char* align = "false", const char* steady = "true")
{
	// The std::string around the first literal makes every "+" after it a string concatenation;
	// two plain literals could not be added. The width flag shares its line with the number after
	// it, while the fill and line flags each stand on a line of their own before a colour channel.
	return std::string("\"\"\n") + fill + "\n" + ChannelText("1 1 1 1") + width + " 0.004167\n"
		+ line + "\n" + ChannelText("0 0 0 1") + "\"\"\n" + align + "\n6.283185\n0.25\n"
		+ steady + "\n-1\n-1\n-1\n";
}

// A shape record; before version 12 there is no fill-allowed flag.
std::string
Shape(const char* flags)
{
	// The flags come as one run in the order selected, has fill, has outline, fill allowed, so a
	// caller can leave out the last one for an older version. Style() is called with its defaults
	// and adds no "@", so the mark in the flags is the only one.
	return std::string("\"s\" ") + flags + "\n0\n" + Style() + "\"\"\n\"\"\n";
}

std::string
Point(const char* selected)
{
	return ChannelText("0.25 0.5") + ChannelText("-1") + "-2\n" + selected + "\n0\n\t\n";
}

// A curve of two entries. The second entry's flag is fixed at 1, so the segment case can tell a
// flag read as false from a reader that lost its place in the text.
std::string
Curve(const char* closed, const char* firstOn)
{
	return std::string("2 ") + closed + "\n\t0 " + firstOn + "\n" + ChannelText("0.3") + "\t1 1\n"
		+ ChannelText("0.3");
}

// A bone record; from version 13 the dynamics flag is a channel block.
std::string
Bone(const char* selected, const char* constraints, const std::string& dynamics,
	const char* ikLock = "false")
{
	// The dynamics text is passed in whole because its form depends on the version: a bare "@" for
	// version 12, ChannelText("@") for 14. The IK lock is a channel block in both, so only its
	// word is passed.
	return std::string("\"b\" -1 -1 1 -1 1 1 -1 1 ") + selected + " 0.25 1 0 0\n" + constraints
		+ " -1.22 1.22\n" + dynamics + "\n2 2 1\n" + ChannelText("0 0") + ChannelText("1.57")
		+ ChannelText("1") + ChannelText(ikLock) + ChannelText("0 0") + ChannelText("0");
}

// A block with a single keyword: whatever the layer reports for that flag after reading comes from
// this line or from the state of a new layer, not from another setting.
std::string
LayerBlock(const char* keyword)
{
	return std::string("{\n\t") + keyword + " @\n}\n";
}

// Here the version stands in the text itself, in the line after the file type, besides being set
// on the stream by the test.
std::string
Document(const char* line)
{
	return std::string("application/x-vnd.qe_vanudoc\nversion 14\n") + line + "\n";
}

// Works for records whose Read() takes a second argument and whose flag is a bool member. On a
// failed read the value stays as the caller set it.
template <class Record>
bool
ReadFlag(Record& record, QE_Stream& stream, bool Record::*flag, bool& value)
{
	if (!record.Read(stream, 0))
		return false;
	value = record.*flag;
	return true;
}

// Reads a layer block of the kind, then takes the flag through the getter.
template <class Layer>
bool
ReadLayerFlag(QE_Stream& stream, int type, bool (Layer::*getter)() const, bool& value)
{
	// The unique_ptr deletes the layer on each way out; the flag is copied into value before that
	// happens.
	std::unique_ptr<VanuLayer> layer(VanuLayer::CreateLayer(type));
	if (layer == nullptr || !layer->Read(stream))
		return false;
	// The cast is unchecked, so the type passed must create a Layer or a class derived from it.
	// Layer is deduced from the getter, as in LT_BONE with a GroupLayer getter. The outer brackets
	// are needed because a call binds tighter than ".*".
	value = (static_cast<Layer&>(*layer).*getter)();
	return true;
}

// A vector layer's flag that is a plain member.
bool
ReadMeshLayerMember(QE_Stream& stream, bool MeshLayer::*member, bool& value)
{
	std::unique_ptr<VanuLayer> layer(VanuLayer::CreateLayer(LT_VECTOR));
	if (!layer->Read(stream))
		return false;
	value = static_cast<MeshLayer&>(*layer).*member;
	return true;
}

// The getter is a plain function pointer, so only a lambda without captures can be passed. Taking
// the whole document lets a case call a getter that also needs output arguments.
bool
ReadDocFlag(QE_Stream& stream, bool (*getter)(VanuDoc&), bool& value)
{
	VanuDoc doc;
	if (!doc.Read(stream))
		return false;
	value = getter(doc);
	return true;
}

// One row of the table. To cover another flag, add a row whose text has one "@" and whose reader
// fetches that flag; the test loop needs no change.
struct FlagCase {
	const char* record;
	const char* flag;
	int version;			// of the stream the record is read from
	std::string text;		// the record, with "@" for the flag
	// Returns false if the record cannot be read or a further condition of the case does not hold.
	// It is a plain function pointer, so the lambdas in the table must not capture anything.
	bool (*read)(QE_Stream& stream, bool& value);
};

const FlagCase kCases[] = {
	{"point", "selected", 14, Point("@"), [](QE_Stream& s, bool& v) {
		M_Point p(0);
		return ReadFlag(p, s, &M_Point::fSelected, v); }},
	{"curve", "closed", 14, Curve("@", "1"), [](QE_Stream& s, bool& v) {
		M_Curve c;
		return ReadFlag(c, s, &M_Curve::fClosed, v); }},
	{"curve", "segment on", 14, Curve("true", "@"), [](QE_Stream& s, bool& v) {
		M_Curve c;
		// The second segment must be on, as the text says. With "0" for the mark the two flags
		// differ, so a reader that mixed them up fails here or in the comparison.
		if (!c.Read(s, 0) || !c.IsSegmentOn(1))
			return false;
		v = c.IsSegmentOn(0);
		return true; }},
	{"shape", "selected", 14, Shape("@ true false true"), [](QE_Stream& s, bool& v) {
		M_Shape sh(0);
		return ReadFlag(sh, s, &M_Shape::fSelected, v); }},
	{"shape", "has fill", 14, Shape("false @ false true"), [](QE_Stream& s, bool& v) {
		// The flags on both sides are false, so when the mark becomes "true" a value taken from
		// either neighbour would be wrong.
		M_Shape sh(0);
		return ReadFlag(sh, s, &M_Shape::fHasFill, v); }},
	{"shape", "has outline", 14, Shape("false true @ true"), [](QE_Stream& s, bool& v) {
		M_Shape sh(0);
		return ReadFlag(sh, s, &M_Shape::fHasOutline, v); }},
	{"shape", "fill allowed", 14, Shape("false true false @"), [](QE_Stream& s, bool& v) {
		M_Shape sh(0);
		return ReadFlag(sh, s, &M_Shape::fFillAllowed, v); }},
	{"shape of version 11", "has outline", 11, Shape("false true @"), [](QE_Stream& s, bool& v) {
		M_Shape sh(0);
		// The text has three flags instead of four. Besides the outline flag, the case requires
		// that filling is allowed when the record does not say so; otherwise it counts as a failed
		// read.
		return ReadFlag(sh, s, &M_Shape::fHasOutline, v) && sh.fFillAllowed; }},
	{"style", "define fill colour", 14, Style("@"), [](QE_Stream& s, bool& v) {
		// The style cases call Read() with the stream alone, so they do not go through ReadFlag,
		// which passes a second argument.
		M_Style st(0);
		if (!st.Read(s))
			return false;
		v = st.fDefineFillCol;
		return true; }},
	{"style", "define line width", 14, Style("true", "@"), [](QE_Stream& s, bool& v) {
		M_Style st(0);
		if (!st.Read(s))
			return false;
		v = st.fDefineLineWidth;
		return true; }},
	{"style", "define line colour", 14, Style("true", "true", "@"), [](QE_Stream& s, bool& v) {
		M_Style st(0);
		if (!st.Read(s))
			return false;
		v = st.fDefineLineCol;
		return true; }},
	{"style", "brush align", 14, Style("true", "true", "true", "@"), [](QE_Stream& s, bool& v) {
		M_Style st(0);
		if (!st.Read(s))
			return false;
		v = st.fBrushAlign;
		return true; }},
	{"style", "minimise randomness", 14, Style("true", "true", "true", "false", "@"),
		[](QE_Stream& s, bool& v) {
		M_Style st(0);
		if (!st.Read(s))
			return false;
		v = st.fBrushMinimizeRandomness;
		return true; }},
	{"bone", "selected", 14, Bone("@", "false", ChannelText("false")), [](QE_Stream& s, bool& v) {
		M_Bone b(0);
		return ReadFlag(b, s, &M_Bone::fSelected, v); }},
	{"bone", "constraints", 14, Bone("false", "@", ChannelText("false")),
		[](QE_Stream& s, bool& v) {
		M_Bone b(0);
		return ReadFlag(b, s, &M_Bone::fConstraints, v); }},
	{"bone", "dynamics channel", 14, Bone("false", "false", ChannelText("@")),
		[](QE_Stream& s, bool& v) {
		M_Bone b(0);
		if (!b.Read(s, 0))
			return false;
		// The flag is a channel here, so it is taken as the channel's value at frame 0 rather than
		// from a bool member.
		v = b.fBoneDynamics.GetValue(0);
		return true; }},
	{"bone of version 12", "dynamics", 12, Bone("false", "false", "@"),
		[](QE_Stream& s, bool& v) {
		M_Bone b(0);
		if (!b.Read(s, 0))
			return false;
		// The bare flag of version 12 must end up in the same channel that version 14 reads as a
		// block, again at frame 0.
		v = b.fBoneDynamics.GetValue(0);
		return true; }},
	{"bone", "IK lock channel", 14, Bone("false", "false", ChannelText("false"), "@"),
		[](QE_Stream& s, bool& v) {
		// The dynamics channel before it is fixed at false, so a "true" found here cannot have
		// come from that channel.
		M_Bone b(0);
		if (!b.Read(s, 0))
			return false;
		v = b.fIKLock.GetValue(0);
		return true; }},
	{"layer", "visible", 14, LayerBlock("visible"), [](QE_Stream& s, bool& v) {
		return ReadLayerFlag(s, LT_VECTOR, &VanuLayer::IsVisible, v); }},
	{"layer", "render_only", 14, LayerBlock("render_only"), [](QE_Stream& s, bool& v) {
		return ReadLayerFlag(s, LT_VECTOR, &VanuLayer::IsRenderOnly, v); }},
	{"layer", "edit_only", 14, LayerBlock("edit_only"), [](QE_Stream& s, bool& v) {
		return ReadLayerFlag(s, LT_VECTOR, &VanuLayer::IsEditOnly, v); }},
	{"layer", "scale_compensation", 14, LayerBlock("scale_compensation"),
		[](QE_Stream& s, bool& v) {
		return ReadLayerFlag(s, LT_VECTOR, &VanuLayer::HasScaleCompensation, v); }},
	{"layer", "rotate_to_follow", 14, LayerBlock("rotate_to_follow"), [](QE_Stream& s, bool& v) {
		return ReadLayerFlag(s, LT_VECTOR, &VanuLayer::DoesRotateToFollow, v); }},
	{"layer", "face_camera", 14, LayerBlock("face_camera"), [](QE_Stream& s, bool& v) {
		return ReadLayerFlag(s, LT_VECTOR, &VanuLayer::DoesFaceCamera, v); }},
	{"layer", "camera_immune", 14, LayerBlock("camera_immune"), [](QE_Stream& s, bool& v) {
		return ReadLayerFlag(s, LT_VECTOR, &VanuLayer::IsImmuneToCamera, v); }},
	{"layer", "dof_immune", 14, LayerBlock("dof_immune"), [](QE_Stream& s, bool& v) {
		return ReadLayerFlag(s, LT_VECTOR, &VanuLayer::IsImmuneToDof, v); }},
	{"layer", "visibility channel", 14, "{\n\tvisibility\n" + ChannelText("@") + "}\n",
		[](QE_Stream& s, bool& v) {
		// The keyword is followed by a channel block instead of a flag on its own line, so
		// LayerBlock does not fit and the value is read from the channel.
		std::unique_ptr<VanuLayer> layer(VanuLayer::CreateLayer(LT_VECTOR));
		if (!layer->Read(s))
			return false;
		v = layer->fVisibility.GetValue(0);
		return true; }},
	{"vector layer", "noisy_shapes", 14, LayerBlock("noisy_shapes"), [](QE_Stream& s, bool& v) {
		return ReadMeshLayerMember(s, &MeshLayer::fNoisyShapes, v); }},
	{"vector layer", "noisy_lines", 14, LayerBlock("noisy_lines"), [](QE_Stream& s, bool& v) {
		return ReadMeshLayerMember(s, &MeshLayer::fNoisyLines, v); }},
	{"vector layer", "animated_noise", 14, LayerBlock("animated_noise"), [](QE_Stream& s, bool& v) {
		return ReadMeshLayerMember(s, &MeshLayer::fAnimatedNoise, v); }},
	{"vector layer", "gap_filling", 14, LayerBlock("gap_filling"), [](QE_Stream& s, bool& v) {
		return ReadMeshLayerMember(s, &MeshLayer::fGapFilling, v); }},
	{"image layer", "avi_alpha", 14, LayerBlock("avi_alpha"), [](QE_Stream& s, bool& v) {
		return ReadLayerFlag(s, LT_IMAGE, &ImageLayer::AviAlpha, v); }},
	{"group layer", "expanded", 14, LayerBlock("expanded"), [](QE_Stream& s, bool& v) {
		return ReadLayerFlag(s, LT_GROUP, &GroupLayer::IsExpanded, v); }},
	{"group layer", "depth_sort", 14, LayerBlock("depth_sort"), [](QE_Stream& s, bool& v) {
		return ReadLayerFlag(s, LT_GROUP, &GroupLayer::DoesDepthSort, v); }},
	{"group layer", "distance_sort", 14, LayerBlock("distance_sort"), [](QE_Stream& s, bool& v) {
		return ReadLayerFlag(s, LT_GROUP, &GroupLayer::DoesDistanceSort, v); }},
	{"bone layer", "depth_sort", 14, LayerBlock("depth_sort"), [](QE_Stream& s, bool& v) {
		// The getter belongs to GroupLayer, so this row relies on the layer created for LT_BONE
		// being a GroupLayer. The switch and particle rows for "expanded" rely on the same.
		return ReadLayerFlag(s, LT_BONE, &GroupLayer::DoesDepthSort, v); }},
	{"switch layer", "switch_interpolation", 14, LayerBlock("switch_interpolation"),
		[](QE_Stream& s, bool& v) {
		return ReadLayerFlag(s, LT_SWITCH, &SwitchLayer::InterpMode, v); }},
	{"switch layer", "expanded", 14, LayerBlock("expanded"), [](QE_Stream& s, bool& v) {
		return ReadLayerFlag(s, LT_SWITCH, &GroupLayer::IsExpanded, v); }},
	{"particle layer", "expanded", 14, LayerBlock("expanded"), [](QE_Stream& s, bool& v) {
		return ReadLayerFlag(s, LT_PARTICLE, &GroupLayer::IsExpanded, v); }},
	{"particle layer", "orient_particles", 14, LayerBlock("orient_particles"),
		[](QE_Stream& s, bool& v) {
		return ReadLayerFlag(s, LT_PARTICLE, &ParticleLayer::Orientation, v); }},
	{"particle layer", "free_floating", 14, LayerBlock("free_floating"),
		[](QE_Stream& s, bool& v) {
		return ReadLayerFlag(s, LT_PARTICLE, &ParticleLayer::FreeFloating, v); }},
	{"particle layer", "evenly_spaced", 14, LayerBlock("evenly_spaced"),
		[](QE_Stream& s, bool& v) {
		return ReadLayerFlag(s, LT_PARTICLE, &ParticleLayer::EvenlySpaced, v); }},
	{"particle layer", "random_start_time", 14, LayerBlock("random_start_time"),
		[](QE_Stream& s, bool& v) {
		return ReadLayerFlag(s, LT_PARTICLE, &ParticleLayer::RandomStartTime, v); }},
	{"particle layer", "start_full", 14, LayerBlock("start_full"), [](QE_Stream& s, bool& v) {
		// The keyword and the getter have different names: "start_full" is read back through
		// FullSpeedStart().
		return ReadLayerFlag(s, LT_PARTICLE, &ParticleLayer::FullSpeedStart, v); }},
	{"3D layer", "reset_z", 14, LayerBlock("reset_z"), [](QE_Stream& s, bool& v) {
		return ReadLayerFlag(s, LT_3D, &Mesh3DLayer::ResetZ, v); }},
	{"document", "allow_3d", 14, Document("allow_3d @"), [](QE_Stream& s, bool& v) {
		return ReadDocFlag(s, [](VanuDoc& d) { return d.Is3DAllowed(); }, v); }},
	{"document", "depth_sort", 14, Document("depth_sort @"), [](QE_Stream& s, bool& v) {
		return ReadDocFlag(s, [](VanuDoc& d) { return d.DoesDepthSort(); }, v); }},
	{"document", "distance_sort", 14, Document("distance_sort @"), [](QE_Stream& s, bool& v) {
		return ReadDocFlag(s, [](VanuDoc& d) { return d.DoesDistanceSort(); }, v); }},
	{"document", "depth_of_field", 14, Document("depth_of_field @ 2 1 0.05"),
		[](QE_Stream& s, bool& v) {
		// The flag is the getter's return value. The three numbers after the mark complete the
		// line, but the values the getter hands back for them are not compared.
		return ReadDocFlag(s, [](VanuDoc& d) {
			float distance, range, blur;
			return d.GetDepthOfField(distance, range, blur); }, v); }},
	{"document", "extra_swf_frame", 14, Document("extra_swf_frame @"),
		[](QE_Stream& s, bool& v) {
		return ReadDocFlag(s, [](VanuDoc& d) { return d.HasExtraSwfFrame(); }, v); }},
};

struct FlagWord {
	const char* word;
	bool value;
};

// Both values occur in both forms, so a reader that knows only words, only numbers, or gives a
// constant result fails for at least one entry.
const FlagWord kWords[] = {{"true", true}, {"false", false}, {"1", true}, {"0", false}};

// Every row is read eight times: four words, each from memory and from a file. The checks are
// EXPECTs, so one failing flag does not hide the rows after it.
TEST(RecordFlags, EveryFlagReadsAsWordOrNumberFromMemoryAndFiles)
{
	for (const FlagCase& c : kCases) {
		for (const FlagWord& w : kWords) {
			std::string text = Replaced(c.text, w.word);
			// All rows run inside one test, so a failure needs this trace to say which one it was,
			// for example "shape has fill = 0".
			SCOPED_TRACE(std::string(c.record) + " " + c.flag + " = " + w.word);
			{
				QE_MemoryStream stream;
				OpenMemoryOver(stream, text);
				// The version decides which layout the record's reader expects: the rows for
				// version 11 and 12 hold text that differs from that of version 14.
				stream.SetVersion(c.version);
				// Starting from the opposite value makes the comparison fail too when the reader
				// never sets it: for "true" the value starts as false.
				bool value = !w.value;
				EXPECT_TRUE(c.read(stream, value)) << "memory: " << stream.ErrorMessage().CStr();
				EXPECT_EQ(w.value, value) << "memory";
			}
			{
				QE_FileStream stream;
				OpenFileOver(stream, text);
				stream.SetVersion(c.version);
				bool value = !w.value;
				EXPECT_TRUE(c.read(stream, value)) << "file: " << stream.ErrorMessage().CStr();
				EXPECT_EQ(w.value, value) << "file";
			}
		}
	}
}

// The writer keeps the number form for the segment flag, as files hold it.
TEST(RecordFlags, CurveWritesItsSegmentFlagsAsNumbers)
{
	QE_MemoryStream in;
	// The segment flag goes in as the word "false", so the "0" found below shows the writer's own
	// choice of form and not a copy of the input.
	OpenMemoryOver(in, Curve("true", "false"));
	M_Curve curve;
	ASSERT_TRUE(curve.Read(in, 0));
	QE_MemoryStream out;
	ASSERT_EQ(QE_OK, out.Open(0));
	curve.Write(out);
	// Back to the start, so that the text taken next begins with the curve's first line.
	out.Rewind();
	std::string text = RestOf(out);
	// Position 0 means the text begins with these lines. The closed flag is written as the word
	// "true" while the segment flag beside it is a number. The second entry is searched for
	// anywhere, since the first entry's channel comes before it.
	EXPECT_EQ(0u, text.find("2 true\n\t0 0\n")) << text;
	EXPECT_NE(std::string::npos, text.find("\t1 1\n")) << text;
}

}	// namespace

}  // namespace record_flags_test
