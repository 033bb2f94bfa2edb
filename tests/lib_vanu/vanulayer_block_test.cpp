// tests/lib_vanu/vanulayer_block_test.cpp: the layer text block: which effect
// groups a file leaves out and a memory stream keeps, the generic keywords read
// back, mode ranges, actions, the reader's errors and the nesting limit.
#include <string>

#include <gtest/gtest.h>

#include "core/qe_filestream.h"
#include "core/qe_memorystream.h"
#include "lib_vanu/vanulayer.h"
#include "tests/support/stream_helpers.h"

namespace vanulayer_block_test {

namespace {

// Gives the block as a memory stream receives it, effect groups at their defaults included.
// Writing leaves the stream at its end, so it has to be rewound before the rest is taken as text.
std::string
MemoryText(VanuLayer& layer)
{
	QE_MemoryStream stream;
	EXPECT_EQ(QE_OK, stream.Open(0));
	layer.Write(stream);
	stream.Rewind();
	return RestOf(stream);
}

// The block as a file stream writes it, CR LF turned back into LF.
std::string
FileText(VanuLayer& layer)
{
	std::string path = TestTempPath("layer.txt");
	{
		// The inner scope ends the stream's life before the file is read back, so what is compared
		// is the finished file and not a partly written one.
		QE_FileStream stream;
		EXPECT_EQ(QE_OK, stream.Open(path.c_str(), false));
		layer.Write(stream);
	}
	std::string text;
	for (char c : ReadRawFile(path)) {
		if (c != '\r')
			text += c;
	}
	return text;
}

// Matches whole lines, tabs included: "\tblur" is not found inside "\tmotion_blur_radius", and a
// keyword followed by a value on its line needs that value in the search string. The newline put
// before the text lets the very first line match; a last line without a newline at its end does
// not.
bool
HasLine(const std::string& text, const std::string& line)
{
	return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

// Reads the text into the layer from a memory stream; the stream's error into error.
bool
ReadBlock(VanuLayer& layer, const std::string& text, std::string* error = nullptr)
{
	// The message is copied out while the stream still exists, and on success as well as on
	// failure.
	QE_MemoryStream stream;
	OpenMemoryOver(stream, text);
	bool ok = layer.Read(stream);
	if (error != nullptr)
		*error = stream.ErrorMessage().CStr();
	return ok;
}

// Headings and sample keywords from the groups that a file drops at their defaults. The same list
// is checked both ways, absent from the file and present in memory, so a misspelt entry fails the
// memory half instead of passing unnoticed.
const char* const kEffectLines[] = {
	"\tvisibility", "\tblur", "\talpha", "\t### layer shadow", "\tlayer_shadow_on",
	"\tlayer_shadow_color", "\t### layer shading", "\tlayer_shading_contraction",
	"\t### motion blur", "\tmotion_blur_radius",
};

TEST(LayerBlock, FileLeavesOutDefaultEffectsMemoryKeepsThem)
{
	VanuLayer layer;
	std::string file = FileText(layer);
	std::string memory = MemoryText(layer);
	for (const char* line : kEffectLines) {
		EXPECT_FALSE(HasLine(file, line)) << line;
		EXPECT_TRUE(HasLine(memory, line)) << line;
	}
	// These lines are written to a file even at their default values; 1022 is the 0x3FE that an
	// untouched layer reports as its quality flags.
	for (const char* line : {"\t### layer effects", "\ttranslation", "\tshear",
			"\tdof_immune false", "\tname \"\"", "\tquality_flags 1022", "\tparent_bone -2"})
		EXPECT_TRUE(HasLine(file, line)) << line;
	EXPECT_FALSE(HasLine(file, "\t### actions"));
	EXPECT_EQ(0u, file.find("{\n\t### generic layer values\n"));
	EXPECT_NE(std::string::npos, file.find("\n}\n"));
}

// An opacity keyed at frame 0, and whether the file should then hold the alpha channel.
struct AlphaCase {
	float alpha;
	bool written;
};

class LayerBlockAlpha : public ::testing::TestWithParam<AlphaCase> {};

TEST_P(LayerBlockAlpha, WrittenToFileOnlyBelowOne)
{
	VanuLayer layer;
	layer.fAlpha.SetValue(0, GetParam().alpha);
	EXPECT_EQ(GetParam().written, HasLine(FileText(layer), "\talpha"));
}

// The comparison with 1 has a tolerance: 0.9999995 is a different float from 1 but still counts as
// fully opaque, while 0.99 is written.
INSTANTIATE_TEST_SUITE_P(Opacities, LayerBlockAlpha, ::testing::Values(
	AlphaCase{1.0f, false}, AlphaCase{0.9999995f, false}, AlphaCase{0.99f, true},
	AlphaCase{0.0f, true}));

// What a file leaves out is judged by the main timeline's keys, which are the
// ones written, not by the keys of the action the layer plays.
TEST(LayerBlock, FileKeepsAnimatedEffectsWhileAnActionPlays)
{
	VanuLayer layer;
	layer.fAlpha.SetValue(0, 1.0f);
	layer.fAlpha.SetValue(10, 0.5f);
	layer.fVisibility.SetValue(0, false);
	layer.fVisibility.SetValue(10, true);
	// Both visibility keys now hold true, so no value differs from the default; the second key
	// alone must get the channel written.
	layer.fVisibility.SetValue(0, true);
	layer.fLayerShadow.SetValue(5, true);
	layer.ActivatePose("walk", true);
	// The new action has a single alpha key, so a writer that looked at the playing keys would
	// take the channel for unanimated and drop it.
	ASSERT_EQ(1, layer.fAlpha.CountKeys());
	std::string file = FileText(layer);
	for (const char* line : {"	alpha", "	visibility", "	### layer shadow"})
		EXPECT_TRUE(HasLine(file, line)) << line;
	// The first number of a key line is its frame and the last its value: the main timeline's 0.5
	// at frame 10.
	EXPECT_NE(std::string::npos, file.find("			10 1 0.1 0.5 0.5\n")) << file;
}

TEST(LayerBlock, EffectGroupsWrittenWhenOnOrAnimated)
{
	VanuLayer layer;
	layer.fLayerShadow.SetValue(0, false);
	layer.fLayerShadow.SetValue(12, true);	// off at frame 0 but keyed on later
	layer.fMotionBlur.SetValue(0, true);
	// A single key is enough here because its value, hidden, is not the default.
	layer.fVisibility.SetValue(0, false);
	layer.fBlur.SetValue(6, 0.0f);			// a second key, though every value is 0
	std::string file = FileText(layer);
	// One channel that is on or animated brings in its whole group: only layer_shadow_on was
	// keyed, yet angle, offset, blur, expansion and color must follow.
	for (const char* line : {"\t### layer shadow", "\tlayer_shadow_on", "\tlayer_shadow_angle",
			"\tlayer_shadow_offset", "\tlayer_shadow_blur", "\tlayer_shadow_expansion",
			"\tlayer_shadow_color", "\t### motion blur", "\tmotion_blur_on", "\tmotion_blur_frames",
			"\tmotion_blur_skip", "\tmotion_blur_alpha_start", "\tmotion_blur_alpha_end",
			"\tmotion_blur_radius", "\tvisibility", "\tblur"})
		EXPECT_TRUE(HasLine(file, line)) << line;
	EXPECT_FALSE(HasLine(file, "\t### layer shading"));
	EXPECT_FALSE(HasLine(file, "\talpha"));
}

TEST(LayerBlock, GenericValuesReadBack)
{
	VanuLayer layer;
	// Keywords share lines and are set off by spaces here, unlike the writer's layout, so the
	// reader must go by words and not by lines or tabs.
	ASSERT_TRUE(ReadBlock(layer,
		"{\n name \"Arm\" quality_flags 94 origin 0.5 -0.25 parent_bone 3\n"
		" visible false render_only true edit_only true scale_compensation false\n"
		" rotate_to_follow true face_camera true masking 4 blend_mode 9\n"
		" camera_immune true dof_immune true hsv_image \"h.png\" layer_script \"s.lua\"\n"
		" alpha [ keys 1 0 1 0.1 0.5 0.25 ]\n"
		" action \"walk\" action \"walk\"\n}\n"));
	EXPECT_STREQ("Arm", layer.Name());
	EXPECT_EQ(94, layer.QualityFlags());
	EXPECT_FLOAT_EQ(0.5f, layer.Origin().x);
	EXPECT_FLOAT_EQ(-0.25f, layer.Origin().y);
	EXPECT_EQ(3, layer.LayerParentBone());
	EXPECT_FALSE(layer.IsVisible());
	EXPECT_TRUE(layer.IsRenderOnly());
	EXPECT_TRUE(layer.IsEditOnly());
	EXPECT_FALSE(layer.HasScaleCompensation());
	EXPECT_TRUE(layer.DoesRotateToFollow());
	EXPECT_TRUE(layer.DoesFaceCamera());
	EXPECT_EQ(4, layer.MaskingMode());
	EXPECT_EQ(9, layer.BlendingMode());
	EXPECT_TRUE(layer.IsImmuneToCamera());
	EXPECT_TRUE(layer.IsImmuneToDof());
	EXPECT_STREQ("h.png", layer.HsvImage().CStr());
	EXPECT_STREQ("s.lua", layer.LayerScript().CStr());
	EXPECT_FLOAT_EQ(0.25f, layer.fAlpha.GetValue(0));
	ASSERT_EQ(2, layer.fActions.Count());	// duplicates are kept
	EXPECT_STREQ("walk", static_cast<QE_String*>(layer.fActions.GetItem(1))->CStr());
}

TEST(LayerBlock, EmptyBlockKeepsDefaultsAndDropsOldActions)
{
	VanuLayer layer;
	layer.fActions.Add(new QE_String("old"));
	// Set directly, without ActivatePose, so that the layer claims to play an action. Reading has
	// to reset this name along with the list, or the layer would go on naming an action it no
	// longer has.
	layer.fCurrentAction.Set("old");
	ASSERT_TRUE(ReadBlock(layer, "{\n}\n"));
	EXPECT_EQ(0, layer.fActions.Count());
	EXPECT_STREQ("", layer.CurrentPose());
	EXPECT_EQ(0x3FE, layer.QualityFlags());
	EXPECT_EQ(-2, layer.LayerParentBone());
	EXPECT_TRUE(layer.IsVisible());
}

// A block's text and the two modes expected after reading it.
struct ModeCase {
	const char* text;
	int masking;
	int blend;
};

class LayerBlockModes : public ::testing::TestWithParam<ModeCase> {};

// Modes index the mask and blend tables, so values outside them read as 0.
TEST_P(LayerBlockModes, OutOfRangeReadsAsZero)
{
	VanuLayer layer;
	ASSERT_TRUE(ReadBlock(layer, GetParam().text));
	EXPECT_EQ(GetParam().masking, layer.MaskingMode());
	EXPECT_EQ(GetParam().blend, layer.BlendingMode());
}

// Masking accepts 0 to 6 and blend mode 0 to 9. The first case takes both upper ends, the next the
// first values past them, and the last the extremes of a 32-bit int. A bad mode does not fail the
// read.
INSTANTIATE_TEST_SUITE_P(Ranges, LayerBlockModes, ::testing::Values(
	ModeCase{"{ masking 6 blend_mode 9 }", 6, 9},
	ModeCase{"{ masking 7 blend_mode 10 }", 0, 0},
	ModeCase{"{ masking -1 blend_mode -1 }", 0, 0},
	ModeCase{"{ masking 2147483647 blend_mode -2147483648 }", 0, 0}));

struct BlockErrorCase {
	const char* text;
	const char* message;
};

class LayerBlockErrors : public ::testing::TestWithParam<BlockErrorCase> {};

TEST_P(LayerBlockErrors, StopsWithMessage)
{
	VanuLayer layer;
	std::string error;
	EXPECT_FALSE(ReadBlock(layer, GetParam().text, &error));
	EXPECT_EQ(GetParam().message, error);
}

INSTANTIATE_TEST_SUITE_P(Messages, LayerBlockErrors, ::testing::Values(
	BlockErrorCase{"{\n\tname \"a\"\n\tfrobnicate 3\n}\n", "Unknown keyword: frobnicate at line 3"},
	BlockErrorCase{"{\n\tvisible maybe\n}\n",
		"Read error at line 2. In code file qe_tree\\lib_vanu\\vanulayer, line 5."},
	BlockErrorCase{"{\n\tname \"a\"\n",
		"Read error at line 3. In code file qe_tree\\lib_vanu\\vanulayer, line 4."},
	BlockErrorCase{"",
		"Read error at line 1. In code file qe_tree\\lib_vanu\\vanulayer, line 2."}));

TEST(LayerBlock, ChannelFailureKeepsTheChannelsMessage)
{
	VanuLayer layer;
	std::string error;
	// The channel reports its own error first, and the layer must return false without putting its
	// general read error over it. Only part of the message is compared, which leaves the channel's
	// wording free.
	EXPECT_FALSE(ReadBlock(layer, "{\n\talpha\n\t[\n\t\tkeys x\n\t]\n}\n", &error));
	EXPECT_NE(std::string::npos, error.find("lib_vanu\\animval")) << error;
}

TEST(LayerBlock, MemoryRoundTripIsExact)
{
	VanuLayer layer;
	layer.SetName("Arm");
	layer.fTranslation.SetValue(0, QE_Vector3(0.0f, 0.0f, 0.0f));
	layer.fTranslation.SetValue(24, QE_Vector3(1.0f, 0.5f, 0.0f));
	layer.fShadingColor.SetValue(8, rgb_color{10, 20, 30, 40});
	layer.fActions.Add(new QE_String("wave"));
	// Comparing text with text covers every value the block holds without naming each one. A value
	// that the writer itself left out would not show up here.
	std::string first = MemoryText(layer);
	VanuLayer copy;
	ASSERT_TRUE(ReadBlock(copy, first));
	EXPECT_EQ(first, MemoryText(copy));
}

// A layer that holds one nested block under "child", as the group kinds do.
class NestingLayer : public VanuLayer {
protected:
	// Claiming the keyword makes the layer's reader pass it to ReadOwnValue instead of reporting
	// it as unknown.
	bool IsOwnKeyword(const char* keyword) const override
	{
		return std::string(keyword) == "child";
	}

	bool ReadOwnValue(QE_Stream& stream, const char*) override
	{
		// The child is dropped once read, since only the depth matters. Its result is returned
		// unchanged, so a failure at the innermost level stops every level above it.
		NestingLayer child;
		return ReadNestedBlock(stream, child);
	}
};

// Depth 2 gives "{", "child {", "}", "}" on lines of their own. The outermost block has no keyword
// because the test reads it directly, and block n opens on line n.
std::string
NestedText(int depth)
{
	std::string text;
	for (int i = 0; i < depth; i++)
		text += i == 0 ? "{\n" : "child {\n";
	for (int i = 0; i < depth; i++)
		text += "}\n";
	return text;
}

TEST(LayerBlock, NestsAtMost256Deep)
{
	// The outermost layer is read through ReadNestedBlock too, so it counts as the first of the
	// 256 levels.
	NestingLayer top;
	QE_MemoryStream stream;
	OpenMemoryOver(stream, NestedText(VanuLayer::kMaxNesting));
	EXPECT_TRUE(VanuLayer::ReadNestedBlock(stream, top)) << stream.ErrorMessage().CStr();

	NestingLayer deeper;
	QE_MemoryStream tooDeep;
	OpenMemoryOver(tooDeep, NestedText(VanuLayer::kMaxNesting + 1));
	EXPECT_FALSE(VanuLayer::ReadNestedBlock(tooDeep, deeper));
	EXPECT_EQ("The layers nest more than 256 deep at line 257.",
		std::string(tooDeep.ErrorMessage().CStr()));

	// The count is back at zero afterwards: a full-depth read works again.
	QE_MemoryStream again;
	OpenMemoryOver(again, NestedText(VanuLayer::kMaxNesting));
	EXPECT_TRUE(VanuLayer::ReadNestedBlock(again, top));
}

TEST(LayerBlock, ChannelKeywordsNameTheirChannels)
{
	VanuLayer layer;
	EXPECT_EQ(&layer.fTranslation, layer.ChannelByKeyword("translation"));
	EXPECT_EQ(&layer.fRotationZ, layer.ChannelByKeyword("rotation_z"));
	EXPECT_EQ(&layer.fShadingContraction, layer.ChannelByKeyword("layer_shading_contraction"));
	EXPECT_EQ(&layer.fMotionBlurRadius, layer.ChannelByKeyword("motion_blur_radius"));
	// A keyword that the block knows but that names no channel gives null, so callers have to
	// check the result before using it.
	EXPECT_EQ(nullptr, layer.ChannelByKeyword("name"));
}

}	// namespace

}  // namespace vanulayer_block_test
