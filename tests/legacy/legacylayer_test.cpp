// tests/legacy/legacylayer_test.cpp: the generic layer keywords of old files
// and the current generic lines they become, with the conversions of
// translation and depth, scale, perspective, shear and alphas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/legacy_text.h"

namespace legacylayer_test {

// The generic lines of a layer with nothing but its name.
static const std::vector<std::string> kGenericLines = {
	"\tname \"odd\"",
	"\torigin 0 0",
	"\tparent_bone -1",
	"\tvisible true",
	"\trender_only false",
	"\tscale_compensation true",
	"\trotate_to_follow false",
	"\tface_camera false",
	"\tmasking 0",
	"\tcamera_immune false",
	"\tdof_immune false",
	"\thsv_image \"\"",
	"\ttranslation [ keys 1 0 1 -1 -1 0 0 0 ]",
	"\tscale [ keys 1 0 1 -1 -1 1 1 1 ]",
	"\trotation_x [ keys 1 0 1 -1 -1 0 ]",
	"\trotation_y [ keys 1 0 1 -1 -1 0 ]",
	"\trotation_z [ keys 1 0 1 -1 -1 0 ]",
	"\tflip_h [ keys 1 0 1 -1 -1 false ]",
	"\tflip_v [ keys 1 0 1 -1 -1 false ]",
	"\tshear [ keys 1 0 1 -1 -1 0 0 0 ]",
	"\tvisibility [ keys 1 0 1 -1 -1 true ]",
	"\tblur [ keys 1 0 1 -1 -1 0 ]",
	"\talpha [ keys 1 0 1 -1 -1 1 ]",
	"\tlayer_shadow_on [ keys 1 0 1 -1 -1 false ]",
	"\tlayer_shadow_angle [ keys 1 0 1 -1 -1 5.497787 ]",
	"\tlayer_shadow_offset [ keys 1 0 1 -1 -1 0.033333 ]",
	"\tlayer_shadow_blur [ keys 1 0 1 -1 -1 0.016667 ]",
	"\tlayer_shadow_expansion [ keys 1 0 1 -1 -1 0 ]",
	"\tlayer_shadow_color [ keys 1 0 1 -1 -1 0 0 0 0.501961 ]",
	"\tlayer_shading_on [ keys 1 0 1 -1 -1 false ]",
	"\tlayer_shading_angle [ keys 1 0 1 -1 -1 5.497787 ]",
	"\tlayer_shading_offset [ keys 1 0 1 -1 -1 0.033333 ]",
	"\tlayer_shading_blur [ keys 1 0 1 -1 -1 0.066667 ]",
	"\tlayer_shading_contraction [ keys 1 0 1 -1 -1 0 ]",
	"\tlayer_shading_color [ keys 1 0 1 -1 -1 0 0 0 0.501961 ]",
	"\tmotion_blur_on [ keys 1 0 1 -1 -1 false ]",
	"\tmotion_blur_frames [ keys 1 0 1 -1 -1 2 ]",
	"\tmotion_blur_skip [ keys 1 0 1 -1 -1 1 ]",
	"\tmotion_blur_alpha_start [ keys 1 0 1 -1 -1 0.501961 ]",
	"\tmotion_blur_alpha_end [ keys 1 0 1 -1 -1 0.301961 ]",
	"\tmotion_blur_radius [ keys 1 0 1 -1 -1 0.016667 ]",
};

// What follows the "mesh" line when there are no elements. The empty strings are blank lines of
// the format and count in exact comparisons.
static const std::vector<std::string> kEmptyMesh = {
	"[", "", "points 0", "", "curves 0", "", "shapes 0", "", "groups 0", "", "]",
};

// A layer of a type the old model does not know is written as a vector
// layer without shapes, keeping its name and generic values.
TEST(LegacyLayerBlock, UnknownTypeBecomesAnEmptyVectorLayer)
{
	std::string text;
	// The "cMesh" line does not open a mesh block in this layer type; it is skipped with its line
	// like an unknown keyword, so the layer goes on to its normal end.
	ASSERT_TRUE(ConvertLegacyText("layer 7\nname \"odd\"\ncMesh ignored\nend_layer\n", text));
	std::vector<std::string> expected = {"layer_type 1", "{"};
	expected.insert(expected.end(), kGenericLines.begin(), kGenericLines.end());
	// Noise settings and the mesh belong to vector layers and follow the generic lines, so the
	// expected text is put together in writing order.
	for (const char* line : {"\tnoisy_shapes false", "\tnoisy_lines false",
			"\tanimated_noise false", "\tnoise_amp 0.033333", "\tnoise_scale 0.133333",
			"\textra_lines 0", "\tmesh"})
		expected.push_back(line);
	expected.insert(expected.end(), kEmptyMesh.begin(), kEmptyMesh.end());
	expected.push_back("}");
	// Asks for more lines than there are, which takes everything to the end and so also proves
	// that nothing follows the closing brace.
	EXPECT_EQ(expected, LinesFrom(text, "layer_type", 1000));
}

struct LineCase {
	const char* name;
	// The same words can mean different things by version: the sign of depth changes after 8, and
	// the shadow record gains a channel in 10.
	int version;
	const char* body;		// of a vector layer
	const char* line;		// the written line that starts like it
};

class LegacyGenericLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(LegacyGenericLine, IsConverted)
{
	const LineCase& c = GetParam();
	std::string text;
	ASSERT_TRUE(ConvertLegacyText(std::string("layer 1\n") + c.body + "\nend_layer\n", text,
		c.version));
	std::string line = c.line;
	// The search prefix runs through the first space and includes it. Without that space, a search
	// for "scale" would stop at the "scale_compensation" line, which is written earlier.
	EXPECT_EQ(line, LineFrom(text, line.substr(0, line.find(' ') + 1)));
}

// Alphas and colours go from 0..255 to 0..1, so 255 becomes 1. A missing depth scale is the mean
// of the other two, (2 + 4) / 2 = 3, but a mean of 0, as from 1 and -1, becomes 1. Perspective
// swaps its values: the first goes to the y rotation. In TranslationWithDepth the added key at 12
// takes the halfway position 12 24, and at 24 the last depth, 0.5, is held. A version 9 shadow has
// no expansion, so it gets zeros at its blur frames, 0 and 10.
INSTANTIATE_TEST_SUITE_P(Keywords, LegacyGenericLine, ::testing::Values(
	LineCase{"Alpha", 10, "alpha 2 0 0 1 255 10 0 0", "\talpha [ keys 2 0 1 -1 -1 1 10 0 -1 -1 0 ]"},
	LineCase{"MotionBlurAlphas", 10,
		"motion_blur 1 0 0 1 true 1 0 0 1 3 1 0 0 1 1 1 0 0 1 255 1 0 0 1 0 1 0 0 1 0.5",
		"\tmotion_blur_alpha_start [ keys 1 0 1 -1 -1 1 ]"},
	LineCase{"ScaleDepthIsTheMean", 10, "scale 1 0 0 1 2 4", "\tscale [ keys 1 0 1 -1 -1 2 4 3 ]"},
	LineCase{"ScaleWithoutMeanIsOne", 10, "scale 1 0 0 2 1 -1",
		"\tscale [ keys 1 0 2 -1 -1 1 -1 1 ]"},
	LineCase{"PerspectiveX", 10, "perspective 1 0 0 1 0.5 0.25",
		"\trotation_x [ keys 1 0 1 -1 -1 0.25 ]"},
	LineCase{"PerspectiveY", 10, "perspective 1 0 0 1 0.5 0.25",
		"\trotation_y [ keys 1 0 1 -1 -1 0.5 ]"},
	LineCase{"Shear", 10, "shear 1 0 0 3 0.5 -1", "\tshear [ keys 1 0 3 -1 -1 0.5 -1 0 ]"},
	LineCase{"RotationKeepsItsCycle", 10, "rotation 2 10 0 0 0 20 0 2",
		"\trotation_z [ keys 4 0 0 -1 1 0 10 1 -1 1 1 11 5 -1 1 0.019 20 0 -1 1 2 ]"},
	// Depth keys at 0 and 12 join translation keys at 0 and 24.
	LineCase{"TranslationWithDepth", 10,
		"translation 2 0 0 0 0 0 24 0 24 48\ndepth 2 0 0 1 0 12 1 0.5",
		"\ttranslation [ keys 3 0 0 -1 -1 0 0 0 12 1 -1 -1 12 24 0.5 24 0 -1 -1 24 48 0.5 ]"},
	LineCase{"Version8DepthIsNegated", 8, "depth 1 0 0 1 0.5",
		"\ttranslation [ keys 1 0 1 -1 -1 0 0 -0.5 ]"},
	LineCase{"Version9DepthKeepsItsSign", 9, "depth 1 0 0 1 0.5",
		"\ttranslation [ keys 1 0 1 -1 -1 0 0 0.5 ]"},
	LineCase{"Version9ShadowGetsExpansionKeys", 9,
		"layer_shadow 1 0 0 1 true 1 0 0 1 1 1 0 0 1 0.1 2 0 0 1 0.1 10 1 0.2 "
		"1 0 0 1 0 0 0 255",
		"\tlayer_shadow_expansion [ keys 2 0 1 -1 -1 0 10 1 -1 -1 0 ]"},
	LineCase{"Version10ShadowReadsExpansion", 10,
		"layer_shadow 1 0 0 1 true 1 0 0 1 1 1 0 0 1 0.1 1 0 0 1 0.1 1 0 0 1 0.3 "
		"1 0 0 1 0 0 0 255",
		"\tlayer_shadow_expansion [ keys 1 0 1 -1 -1 0.3 ]"},
	LineCase{"Version9ShadingColour", 9,
		"layer_shading 1 0 0 1 true 1 0 0 1 1 1 0 0 1 0.1 1 0 0 1 0.1 1 0 0 1 255 0 0 255",
		"\tlayer_shading_color [ keys 1 0 1 -1 -1 1 0 0 1 ]"},
	LineCase{"NotMaskable", 10, "maskable false", "\tmasking 1"},
	LineCase{"Flags", 10, "render_only true\nface_camera true", "\tface_camera true"},
	LineCase{"OriginAndBone", 10, "origin 0.5 -0.25\nparent_bone 3", "\torigin 0.5 -0.25"},
	LineCase{"Name", 10, "name \"Arm left\"", "\tname \"Arm left\""},
	// An unknown keyword costs its line, values and all.
	LineCase{"UnknownKeywordLine", 10, "frobnicate name \"lost\"\nvisible false",
		"\tname \"\""},
	LineCase{"UnknownKeywordThenNextLine", 10, "frobnicate 1 2\nrender_only true",
		"\trender_only true"},
	LineCase{"CommentLine", 10, "# visible false\nrender_only true", "\tvisible true"}),
	[](const ::testing::TestParamInfo<LineCase>& info) { return info.param.name; });

struct RangeCase {
	const char* name;
	// Lines for the inside of a type 2 layer; the test adds the opening and closing lines.
	const char* body;
	const char* range;
};

class LegacyLayerDuration : public ::testing::TestWithParam<RangeCase> {};

// The layer is the only source of keys in the document, so the second number of the range shows
// directly whether its channel was counted.
TEST_P(LegacyLayerDuration, SetsTheFrameRange)
{
	std::string text;
	ASSERT_TRUE(ConvertLegacyText(std::string("layer 2\n") + GetParam().body + "\nend_layer\n",
		text));
	EXPECT_EQ(GetParam().range, LineFrom(text, "frame_range"));
}

// Not every channel lengthens the document. Rotation and depth do, but flip keys at 50 and shadow
// expansion keys at 70 leave the range at its default of 1 0. In the shadow record, the expansion
// is the fifth channel, between blur and colour.
INSTANTIATE_TEST_SUITE_P(Channels, LegacyLayerDuration, ::testing::Values(
	RangeCase{"Rotation", "rotation 2 0 0 1 0 30 1 1", "frame_range 1 30"},
	RangeCase{"Depth", "depth 2 0 0 1 0 44 1 1", "frame_range 1 44"},
	RangeCase{"FlipsDoNotCount", "flip_h 2 0 0 3 false 50 3 true", "frame_range 1 0"},
	RangeCase{"ExpansionDoesNotCount",
		"layer_shadow 1 0 0 1 true 1 0 0 1 1 1 0 0 1 0.1 1 0 0 1 0.1 2 0 0 1 0 70 1 1 "
		"1 0 0 1 0 0 0 255", "frame_range 1 0"}),
	[](const ::testing::TestParamInfo<RangeCase>& info) { return info.param.name; });

TEST(LegacyLayerBlock, BadValuesFailTheConversion)
{
	std::string text;
	// Each body is a known keyword with a value that is too long, of the wrong kind or cut short.
	// Unlike an unknown keyword, which is skipped, these must stop the conversion. With "origin 1"
	// the reader finds "end_layer" where the second number should be.
	for (const std::string& body : {"name \"" + std::string(256, 'n') + "\"",
			std::string("visible perhaps"), std::string("origin 1"),
			std::string("alpha 1 0 0 1"), std::string("parent_bone x")}) {
		EXPECT_FALSE(ConvertLegacyText("layer 1\n" + body + "\nend_layer\n", text)) << body;
	}
}

// A body, or a group's sub-layer, that the file ends inside is a cut file.
TEST(LegacyLayerBlock, EndOfInputBeforeTheEndFailsTheConversion)
{
	std::string text;
	EXPECT_FALSE(ConvertLegacyText("layer 2\nname \"last\"", text));
	// The only "end_layer" closes the inner layer, so the group itself is still open at the end of
	// the input.
	EXPECT_FALSE(ConvertLegacyText("layer 3\nname \"g\"\nlayer 1\nname \"a\"\nend_layer\n", text));
	EXPECT_FALSE(ConvertLegacyText("layer 3\nlayer 1\nname \"a\"\n", text));
	// The closing word counts even without a line end after it, so a complete file that lacks its
	// last newline is still accepted.
	ASSERT_TRUE(ConvertLegacyText("layer 2\nname \"last\"\nend_layer", text));
	EXPECT_EQ("\tname \"last\"", LineFrom(text, "\tname"));
}

}  // namespace legacylayer_test
