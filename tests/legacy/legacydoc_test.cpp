// tests/legacy/legacydoc_test.cpp: the top level of converted documents: the
// written header lines, the old document keywords, the layer table and the
// failures that make the reader refuse an old file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/legacy_text.h"

namespace legacydoc_test {

// Feeds short old-format texts to the converter and compares the text it returns, or checks that
// it refuses the input. ConvertLegacyText gets a body and, where it matters, a version, and fills
// a string from which TextLines and LineFrom pick the lines to compare. The header lines below are
// the shared baseline: a test copies them and replaces entries by index, so their order must match
// the written header. Tables of cases drive the parameterised tests, one test per row. The refusal
// cases go through ConvertLegacyFile instead, because they need control of the whole file, header
// included.
static const std::vector<std::string> kDefaultHeader = {
	"application/x-vnd.qe_vanudoc",
	"version 11",
	"dimensions 320 240",
	"frame_range 1 0",
	"fps 24",
	"back_color 255 255 255 255",
	"noise_grain 0",
	"allow_3d true",
	"depth_sort false",
	"distance_sort false",
	"depth_of_field ",
	"false 2 1 0.05",
	"soundtrack \"\"",
	"camera_track [ keys 1 0 1 -1 -1 0 0 1.732051 ]",
	"camera_zoom [ keys 1 0 1 -1 -1 1 ]",
	"camera_roll [ keys 1 0 1 -1 -1 0 ]",
	"camera_pan_tilt [ keys 1 0 1 -1 -1 0 0 ]",
};

// Compares the complete line list, so an extra line after the camera channels fails here as well
// as a wrong default.
TEST(LegacyDocument, HeaderAndVersionOnlyWriteTheDefaults)
{
	std::string text;
	ASSERT_TRUE(ConvertLegacyText("", text));
	EXPECT_EQ(kDefaultHeader, TextLines(text));
}

// Each replaced entry belongs to one keyword in the body, while the untouched entries prove that
// the other defaults stay as they were.
TEST(LegacyDocument, StaticValuesAreWrittenAsRead)
{
	std::string text;
	ASSERT_TRUE(ConvertLegacyText("dimensions 640 480\nfps 29.97\nback_color 300 -4 7 128\n"
		"noise_grain 3\ndistance_sort true\ndepth_of_field true 4 0.5 0.125\n", text));
	std::vector<std::string> expected = kDefaultHeader;
	expected[2] = "dimensions 640 480";
	// The rate passes through single precision and is written with up to six decimals, so 29.97
	// comes back as 29.969999.
	expected[4] = "fps 29.969999";
	// Colour components are clamped to 0..255: 300 becomes 255 and -4 becomes 0.
	expected[5] = "back_color 255 0 7 128";
	expected[6] = "noise_grain 3";
	expected[9] = "distance_sort true";
	// The depth of field values are written on the line after their keyword, hence index 11 and
	// not 10.
	expected[11] = "true 4 0.5 0.125";
	EXPECT_EQ(expected, TextLines(text));
}

struct SwitchCase {
	// Becomes the suffix of the test name, so it must be unique in its table and should hold
	// letters and digits only.
	const char* name;
	int version;
	const char* body;
	const char* allow3D;
	const char* depthSort;
};

class LegacyVersionSwitches : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(LegacyVersionSwitches, ThreeDAndDepthSortFollowTheVersionAndLaterWords)
{
	const SwitchCase& c = GetParam();
	std::string text;
	ASSERT_TRUE(ConvertLegacyText(c.body, text, c.version));
	EXPECT_EQ(std::string("allow_3d ") + c.allow3D, LineFrom(text, "allow_3d"));
	EXPECT_EQ(std::string("depth_sort ") + c.depthSort, LineFrom(text, "depth_sort"));
}

// Version 8 turns both settings off at the point where the version is read, so order decides.
// Words after it can turn them on again, while a second "version 8" after "allow_3d true" turns
// them off. Version 9 leaves 3-D on without any keyword.
INSTANTIATE_TEST_SUITE_P(Versions, LegacyVersionSwitches, ::testing::Values(
	SwitchCase{"Version8", 8, "", "false", "false"},
	SwitchCase{"Version9", 9, "depth_sort true\n", "true", "true"},
	SwitchCase{"Version8ThenOn", 8, "allow_3d true\ndepth_sort true\n", "true", "true"},
	SwitchCase{"OnThenVersion8", 10, "allow_3d true\nversion 8\n", "false", "false"}),
	[](const ::testing::TestParamInfo<SwitchCase>& info) { return info.param.name; });

struct CameraCase {
	const char* name;
	int version;
	const char* body;
	const char* track;
};

class LegacyCameraTrack : public ::testing::TestWithParam<CameraCase> {};

TEST_P(LegacyCameraTrack, IsWrittenAsTheCurrentTrack)
{
	const CameraCase& c = GetParam();
	std::string text;
	ASSERT_TRUE(ConvertLegacyText(c.body, text, c.version));
	EXPECT_EQ(c.track, LineFrom(text, "camera_track"));
}

// An old key record is a key count, one more number, then frame, interpolation and values for each
// key; the written form puts -1 -1 before the values. Thus "1 0 5 0 7 8 9" is one key at frame 5
// with interpolation 0 and value 7 8 9. From version 9 on, a later record replaces the whole
// track, including the default key at frame 0, so LaterPositionReplaces ends with a single key at
// 5.
INSTANTIATE_TEST_SUITE_P(Forms, LegacyCameraTrack, ::testing::Values(
	// Version 8: 2-D keys at the camera distance, x and y negated.
	CameraCase{"Version8Translation", 8, "camera_translation 1 0 0 0 2 3\n",
		"camera_track [ keys 1 0 0 -1 -1 -2 -3 1.732051 ]"},
	// The default key at 0 stays when the old keys start later.
	CameraCase{"Version8KeepsDefaultKey", 8, "camera_translation 1 0 10 2 2 3\n",
		"camera_track [ keys 2 0 1 -1 -1 0 0 1.732051 10 2 -1 -1 -2 -3 1.732051 ]"},
	CameraCase{"Version9Translation", 9, "camera_translation 1 0 0 0 2 3 4\n",
		"camera_track [ keys 1 0 0 -1 -1 -2 -3 4 ]"},
	CameraCase{"PositionIsNotNegated", 10, "camera_position 1 0 0 0 2 3 4\n",
		"camera_track [ keys 1 0 0 -1 -1 2 3 4 ]"},
	CameraCase{"LaterPositionReplaces", 10,
		"camera_translation 1 0 0 0 2 3 4\ncamera_position 1 0 5 0 7 8 9\n",
		"camera_track [ keys 1 5 0 -1 -1 7 8 9 ]"},
	CameraCase{"LaterTranslationReplaces", 9,
		"camera_position 1 0 5 0 7 8 9\ncamera_translation 1 0 0 0 2 3 4\n",
		"camera_track [ keys 1 0 0 -1 -1 -2 -3 4 ]"},
	// Version 8 adds to the track and negates every key, earlier ones too.
	CameraCase{"Version8NegatesEarlierPosition", 8,
		"camera_position 1 0 5 0 7 8 9\ncamera_translation 1 0 0 0 2 3\n",
		"camera_track [ keys 2 0 0 -1 -1 -2 -3 1.732051 5 0 -1 -1 -7 -8 9 ]"}),
	[](const ::testing::TestParamInfo<CameraCase>& info) { return info.param.name; });

// The frame range ends at the latest key, here the zoom key at 48, and the old channel names map
// to new ones: scale to zoom, rotation to roll, pitch and yaw to pan and tilt.
TEST(LegacyDocument, CameraChannelsAndTheirKeysSetTheFrameRange)
{
	std::string text;
	ASSERT_TRUE(ConvertLegacyText("camera_scale 2 0 0 1 1 48 0 2\n"
		"camera_rotation 1 0 0 1 0.5\ncamera_pitch_yaw 1 0 0 1 0.25 0.75\n", text));
	EXPECT_EQ("frame_range 1 48", LineFrom(text, "frame_range"));
	EXPECT_EQ("camera_zoom [ keys 2 0 1 -1 -1 1 48 0 -1 -1 2 ]", LineFrom(text, "camera_zoom"));
	EXPECT_EQ("camera_roll [ keys 1 0 1 -1 -1 0.5 ]", LineFrom(text, "camera_roll"));
	EXPECT_EQ("camera_pan_tilt [ keys 1 0 1 -1 -1 0.25 0.75 ]",
		LineFrom(text, "camera_pan_tilt"));
}

// At the top level an unknown word costs only itself. Inside a layer it costs the rest of its
// line, so the two readers must not be merged without keeping that difference.
TEST(LegacyDocument, UnknownWordsAndCommentsAreSkipped)
{
	std::string text;
	// "mystery" goes alone, so its value "fps" is read as a keyword.
	ASSERT_TRUE(ConvertLegacyText("# a comment with dimensions 1 1\nmystery fps 12\n"
		"#comment\nnoise_grain 2\n", text));
	EXPECT_EQ("dimensions 320 240", LineFrom(text, "dimensions"));
	EXPECT_EQ("fps 12", LineFrom(text, "fps"));
	EXPECT_EQ("noise_grain 2", LineFrom(text, "noise_grain"));
}

static std::string
Layers(int count, const char* body = "")
{
	std::string text;
	for (int i = 0; i < count; i++)
		text += std::string("layer 2\nname \"L") + std::to_string(i) + "\"\n" + body + "end_layer\n";
	return text;
}

// One layer too many fails the whole conversion; the surplus layer is not silently dropped.
// Counting the type lines shows that all 127 were written.
TEST(LegacyDocument, HoldsAtMost127TopLevelLayers)
{
	std::string text;
	ASSERT_TRUE(ConvertLegacyText(Layers(127), text));
	size_t written = 0;
	for (const std::string& line : TextLines(text))
		written += line == "layer_type 2" ? 1 : 0;
	EXPECT_EQ(127u, written);
	EXPECT_FALSE(ConvertLegacyText(Layers(128), text));
}

struct SelectionCase {
	const char* name;
	// Placed before the layers in the body; empty when the file makes no choice.
	const char* selected;
	std::vector<bool> visible;		// as read
	std::vector<std::string> written;	// the "visible" line of each layer
};

class LegacySelection : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(LegacySelection, ShowsTheChosenLayer)
{
	const SelectionCase& c = GetParam();
	std::string body = c.selected;
	for (size_t i = 0; i < c.visible.size(); i++)
		body += std::string("layer 2\nvisible ") + (c.visible[i] ? "true" : "false")
			+ "\nend_layer\n";
	std::string text;
	ASSERT_TRUE(ConvertLegacyText(body, text));
	std::vector<std::string> written;
	for (const std::string& line : TextLines(text)) {
		// The nine characters include the tab and the trailing space, which keeps the "visibility"
		// channel line from matching.
		if (line.compare(0, 9, "\tvisible ") == 0)
			written.push_back(line.substr(9));
	}
	EXPECT_EQ(c.written, written);
}

// The choice counts from 0 and only ever shows a layer; it hides none, so in Chosen layer 1 is
// turned on and layer 2 stays on. An index past the end means the last layer: 50 with three layers
// shows layer 2. Without a choice, the first layer is shown if no layer is visible, and otherwise
// the flags stay as read.
INSTANTIATE_TEST_SUITE_P(Rules, LegacySelection, ::testing::Values(
	SelectionCase{"NoneVisible", "", {false, false, false}, {"true", "false", "false"}},
	SelectionCase{"LastVisible", "", {false, true, false}, {"false", "true", "false"}},
	SelectionCase{"BeyondTheLast", "selected_layer 50\n", {false, false, false},
		{"false", "false", "true"}},
	SelectionCase{"Negative", "selected_layer -1\n", {true, false, false},
		{"true", "false", "false"}},
	SelectionCase{"Chosen", "selected_layer 1\n", {false, false, true},
		{"false", "true", "true"}}),
	[](const ::testing::TestParamInfo<SelectionCase>& info) { return info.param.name; });

struct FailureCase {
	const char* name;
	// The complete file, header lines included, since some cases break the header itself.
	std::string text;
};

class LegacyRefusal : public ::testing::TestWithParam<FailureCase> {};

TEST_P(LegacyRefusal, FailsTheConversion)
{
	std::string converted;
	EXPECT_FALSE(ConvertLegacyFile(WriteLegacyFile("refused.vanu", GetParam().text), converted));
}

// A valid start, so that a case built on it can fail only through what follows. It is a plain
// pointer and has to be wrapped in std::string before a literal can be added.
static const char* const kHead = "application/x-vnd.qe_vanudoc\nversion 10\n";

// Version 11 is what the converter writes, but as input it is refused. BrokenCameraRecord
// announces two keys and gives one. CommentOnTheLastLine fails because the comment has no line
// end, although the value before it is complete.
INSTANTIATE_TEST_SUITE_P(Files, LegacyRefusal, ::testing::Values(
	FailureCase{"Empty", ""},
	FailureCase{"WrongHeader", "application/x-vnd.other\nversion 10\n"},
	FailureCase{"NewerVersion", "application/x-vnd.qe_vanudoc\nversion 11\n"},
	FailureCase{"BadNumber", std::string(kHead) + "dimensions 320 wide\n"},
	FailureCase{"BadBool", std::string(kHead) + "allow_3d maybe\n"},
	FailureCase{"UnclosedQuote", std::string(kHead) + "soundtrack \"music.wav\n"},
	FailureCase{"LongSoundtrack", std::string(kHead) + "soundtrack \"" + std::string(256, 'a')
		+ "\"\n"},
	FailureCase{"CommentOnTheLastLine", std::string(kHead) + "fps 12 # no line end"},
	FailureCase{"BrokenCameraRecord", std::string(kHead) + "camera_scale 2 0 0 1 1\n"},
	FailureCase{"BrokenLayer", std::string(kHead) + "layer 2\nshape 1 x\nend_layer\n"},
	FailureCase{"MissingLayerType", std::string(kHead) + "layer\n"}),
	[](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// The absent name must not be used by any test that writes into the same folder.
TEST(LegacyDocument, MissingFileAndEmptyPathFail)
{
	std::string converted;
	EXPECT_FALSE(ConvertLegacyFile(LegacyFolder() + "/absent.vanu", converted));
	EXPECT_FALSE(ConvertLegacyFile("", converted));
}

// A relative name is joined to the folder of the old file. The empty default stays empty and gets
// no folder.
TEST(LegacyDocument, SoundtrackNamesAFileBesideTheDocument)
{
	std::string text;
	ASSERT_TRUE(ConvertLegacyText("soundtrack \"music/track.wav\"\n", text));
	EXPECT_EQ("soundtrack \"" + LegacyFolder() + "/music/track.wav\"",
		LineFrom(text, "soundtrack"));
}

}  // namespace legacydoc_test
