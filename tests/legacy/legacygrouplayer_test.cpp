// tests/legacy/legacygrouplayer_test.cpp: old group, bone, switch and particle
// layers: sub-layers read inline, the mask flags as one number, switch data
// files, particle settings and the frame range their keys set.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/legacy_text.h"
#include "tests/support/nul_bytes.h"
#include "tests/support/script_sink_capture.h"

namespace legacygrouplayer_test {

// Converts old layers that contain other layers and checks the written blocks: types 3 and 4 with
// mask flags, type 5 with switch keys, type 6 with particle settings. The helper below makes a
// small type 2 layer, and tests place such layers between a parent's "layer" and "end_layer"
// lines, which is how old files nest them. Switch tests also write a data file into the shared
// folder, so its presence is state that each test has to set up before converting. The last table
// follows key frames from sub-layers and parent records up to the document's frame range.
static std::string
SubLayer(const char* name, const char* body = "")
{
	return std::string("layer 2\nname \"") + name + "\"\n" + body + "end_layer\n";
}

struct MaskCase {
	const char* name;
	const char* flags;
	// The group's own number: 0 without a mask, 1 for a reversed mask, 2 otherwise.
	const char* groupMask;
	// The masking mode expected on the first sub-layer, which carries the mask for the others.
	const char* firstMasking;
};

class LegacyGroupMask : public ::testing::TestWithParam<MaskCase> {};

// Both sub-layers are marked not maskable, which on its own gives masking 1. Any other number on
// the first one therefore comes from the group's flags and not from the layer's own keyword.
TEST_P(LegacyGroupMask, BecomesTheGroupNumberAndTheFirstLayersMode)
{
	const MaskCase& c = GetParam();
	// Both layer types share the mask keywords and must give identical results; the type is
	// printed when the comparison fails.
	for (int type : {3, 4}) {
		std::string text;
		ASSERT_TRUE(ConvertLegacyText("layer " + std::to_string(type) + "\n" + c.flags
			+ SubLayer("first", "maskable false\n") + SubLayer("second", "maskable false\n")
			+ "end_layer\n", text));
		EXPECT_EQ(std::string("\tgroup_mask ") + c.groupMask, LineFrom(text, "\tgroup_mask"));
		std::vector<std::string> masking;
		for (const std::string& line : TextLines(text)) {
			if (line.compare(0, 9, "\tmasking ") == 0)
				masking.push_back(line.substr(9));
		}
		// The group itself, its first layer, its second (not masked).
		EXPECT_EQ((std::vector<std::string>{"0", c.firstMasking, "1"}), masking) << type;
	}
}

// Without "mask true" the other two flags have no effect. With it, the first layer gets 2, or 3
// when reversed, and the invisible flag adds 2 to that: 3 becomes 5. The group number ignores the
// invisible flag, so the difference survives only in the first layer's mode.
INSTANTIATE_TEST_SUITE_P(Flags, LegacyGroupMask, ::testing::Values(
	MaskCase{"NoMask", "reversed_mask true\ninvisible_mask true\n", "0", "1"},
	MaskCase{"Additive", "mask true\n", "2", "2"},
	MaskCase{"AdditiveInvisible", "mask true\ninvisible_mask true\n", "2", "4"},
	MaskCase{"Subtractive", "mask true\nreversed_mask true\n", "1", "3"},
	MaskCase{"SubtractiveInvisible", "mask true\nreversed_mask true\ninvisible_mask true\n",
		"1", "5"}),
	[](const ::testing::TestParamInfo<MaskCase>& info) { return info.param.name; });

// The group has no sub-layers, so its closing brace directly follows the sort lines. Asking for
// five lines pins their order and shows that nothing comes between them.
TEST(LegacyGroupBlock, IsWrittenWithItsSubLayers)
{
	std::string text;
	ASSERT_TRUE(ConvertLegacyText("layer 3\nname \"grp\"\nexpanded true\nmask true\n"
		"distance_sort true\nend_layer\n", text));
	EXPECT_EQ((std::vector<std::string>{"\texpanded true", "\tgroup_mask 2",
		"\tdepth_sort false", "\tdistance_sort true", "}"}), LinesFrom(text, "\texpanded", 5));
	EXPECT_EQ("layer_type 3", LineFrom(text, "layer_type"));
	EXPECT_EQ("{", LineFrom(text, "{"));
}

// Keeps only the type, name and closing lines, enough to show the tree. Each "end_layer" must
// close the innermost open layer: "after" belongs to "outer" because "inner" has already ended,
// and "top" lies outside both.
TEST(LegacyGroupBlock, NestedGroupsAreReadDepthFirst)
{
	std::string text;
	ASSERT_TRUE(ConvertLegacyText("layer 3\nname \"outer\"\n"
		"layer 3\nname \"inner\"\n" + SubLayer("deep") + "end_layer\n"
		+ SubLayer("after") + "end_layer\n" + SubLayer("top"), text));
	std::vector<std::string> order;
	for (const std::string& line : TextLines(text)) {
		if (line.compare(0, 11, "layer_type ") == 0 || line.compare(0, 6, "\tname ") == 0
			|| line == "}")
			order.push_back(line);
	}
	EXPECT_EQ((std::vector<std::string>{"layer_type 3", "\tname \"outer\"", "layer_type 3",
		"\tname \"inner\"", "layer_type 2", "\tname \"deep\"", "}", "}", "layer_type 2",
		"\tname \"after\"", "}", "}", "layer_type 2", "\tname \"top\"", "}"}), order);
}

// The limit applies to each parent, as it does to the document's top level, and the 128th
// sub-layer fails the conversion. Type 5 is tried too, so the check must cover more than plain
// groups.
TEST(LegacyGroupBlock, HoldsAtMost127SubLayers)
{
	std::string many;
	for (int i = 0; i < 127; i++)
		many += SubLayer("s");
	std::string text;
	EXPECT_TRUE(ConvertLegacyText("layer 3\n" + many + "end_layer\n", text));
	EXPECT_FALSE(ConvertLegacyText("layer 3\n" + many + SubLayer("one more") + "end_layer\n",
		text));
	EXPECT_FALSE(ConvertLegacyText("layer 5\n" + many + SubLayer("one more") + "end_layer\n",
		text));
}

// Every layer is properly closed, so depth alone is the reason for the refusal. A limit on nesting
// also keeps a recursive reader from exhausting the stack.
TEST(LegacyGroupBlock, DeepNestingFails)
{
	std::string open;
	std::string close;
	for (int i = 0; i < 300; i++) {
		open += "layer 3\n";
		close += "end_layer\n";
	}
	std::string text;
	EXPECT_FALSE(ConvertLegacyText(open + close, text));
}

struct SwitchCase {
	const char* name;
	const char* data;		// the switch data file; null for none
	const char* body;		// "switch" names the data file "sw.dat"
	const char* keys;		// the written switch_keys line
};

class LegacySwitchKeys : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(LegacySwitchKeys, ComeFromTheDataFileOrTheRecord)
{
	const SwitchCase& c = GetParam();
	std::string dataPath = LegacyFolder() + "/sw.dat";
	// The cases share one file name, so a file left by an earlier case must go first. Otherwise
	// MissingFile would read old keys and NoData would not start clean.
	std::remove(dataPath.c_str());
	if (c.data != nullptr)
		WriteLegacyFile("sw.dat", c.data);
	std::string text;
	ASSERT_TRUE(ConvertLegacyText(std::string("layer 5\n") + c.body + "end_layer\n", text));
	EXPECT_EQ(c.keys, LineFrom(text, "\tswitch_keys"));
	// The full path is written even when the file is missing or has no valid header; only the keys
	// depend on its content.
	if (std::string(c.body).find("switch \"") != std::string::npos) {
		EXPECT_EQ("\tswitch_data \"" + dataPath + "\"", LineFrom(text, "\tswitch_data"));
	}
}

// A data line gives a key only if it has a frame number, a name and a line end. In DataFile, "5"
// has no name, "foo bar" no frame and "12 last" no line end, which leaves frames 0 and 10, with
// the spaces around "c d" trimmed. Reading a data file first drops all earlier keys except the one
// at frame 0, even if the file then proves unusable: x at 0 stays and y at 4 goes. A later record
// replaces everything, and of two keys on one frame the last wins.
INSTANTIATE_TEST_SUITE_P(Sources, LegacySwitchKeys, ::testing::Values(
	SwitchCase{"NoData", nullptr, "", "\tswitch_keys [ keys 1 0 1 -1 -1 \"\" ]"},
	SwitchCase{"DataFile", "VanuSwitch1\n0 a\n5   \nfoo bar\n10  c d \n12 last",
		"switch \"sw.dat\"\n",
		"\tswitch_keys [ keys 2 0 1 -1 -1 \"a\" 10 1 -1 -1 \"c d\" ]"},
	SwitchCase{"WithoutHeader", "0 a\n5 b\n",
		"switch_keys 2 0 0 3 \"x\" 4 3 \"y\"\nswitch \"sw.dat\"\n",
		"\tswitch_keys [ keys 1 0 3 -1 -1 \"x\" ]"},
	SwitchCase{"MissingFile", nullptr, "switch_keys 2 0 0 3 \"x\" 4 3 \"y\"\nswitch \"sw.dat\"\n",
		"\tswitch_keys [ keys 1 0 3 -1 -1 \"x\" ]"},
	SwitchCase{"FileThenRecord", "VanuSwitch1\n3 a\n",
		"switch \"sw.dat\"\nswitch_keys 1 0 7 3 \"r\"\n",
		"\tswitch_keys [ keys 1 7 3 -1 -1 \"r\" ]"},
	SwitchCase{"RecordThenFileKeepsFrameZero", "VanuSwitch1\n3 a\n",
		"switch_keys 2 0 0 3 \"x\" 4 3 \"y\"\nswitch \"sw.dat\"\n",
		"\tswitch_keys [ keys 2 0 3 -1 -1 \"x\" 3 1 -1 -1 \"a\" ]"},
	SwitchCase{"TwoFrameZeroKeys", nullptr, "switch_keys 3 0 0 3 \"x\" 0 3 \"y\" 4 3 \"z\"\n",
		"\tswitch_keys [ keys 2 0 3 -1 -1 \"y\" 4 3 -1 -1 \"z\" ]"},
	// The group's mask keywords are not a switch layer's: skipped with their line.
	SwitchCase{"MaskWordsCostTheirLine", nullptr,
		"mask true switch_keys 1 0 0 3 \"lost\"\n",
		"\tswitch_keys [ keys 1 0 1 -1 -1 \"\" ]"}),
	[](const ::testing::TestParamInfo<SwitchCase>& info) { return info.param.name; });

// A NUL byte in the data file ends its keys there, with a report of the line.
TEST(LegacySwitchData, NulByteEndsTheKeysWithItsLine)
{
	std::string dataPath = LegacyFolder() + "/sw.dat";
	// The byte stands after a name, right after a frame number, and in a line that would give no
	// key anyway. In each case the marked line adds nothing and the valid "10 d" after it is not
	// read, so only the key at 0 remains.
	for (const char* marked : {"VanuSwitch1\n0 a\n5 b<NUL>c\n10 d\n",
			"VanuSwitch1\n0 a\n5<NUL>\n10 d\n", "VanuSwitch1\n0 a\nno fr<NUL>ame\n10 d\n"}) {
		SCOPED_TRACE(marked);
		WriteLegacyFile("sw.dat", WithNul(marked));
		// Has to exist before the conversion starts, or the report would be made with nothing
		// there to record it.
		ScriptSinkCapture reports;
		std::string text;
		ASSERT_TRUE(ConvertLegacyText("layer 5\nswitch \"sw.dat\"\nend_layer\n", text));
		EXPECT_EQ("\tswitch_keys [ keys 1 0 1 -1 -1 \"a\" ]", LineFrom(text, "\tswitch_keys"));
		std::string report = "Switch data file " + dataPath + ": " + NulReport(marked);
		EXPECT_TRUE(reports.Contains(report.c_str())) << report;
	}
}

TEST(LegacySwitchBlock, IsWrittenWithoutMaskOrSortLines)
{
	std::string text;
	ASSERT_TRUE(ConvertLegacyText("layer 5\nswitch_interpolation true\n" + SubLayer("a")
		+ "end_layer\n", text));
	EXPECT_EQ("\t{", LineFrom(text, "\t{"));
	EXPECT_EQ((std::vector<std::string>{"\texpanded false", "\tswitch_data \"\"",
		"\tswitch_interpolation true", "\tswitch_keys [ keys 1 0 1 -1 -1 \"\" ]",
		"layer_type 2"}), LinesFrom(text, "\texpanded", 5));
	// LineFrom returns this text when no line matches, so the check proves that the line is
	// absent.
	EXPECT_EQ("(none)", LineFrom(text, "\tgroup_mask"));
	// The braces of a switch layer are indented by a tab, unlike those of a group.
	EXPECT_EQ("\t}", TextLines(text).back());
}

// The preview count is capped by the particle count, so 50 becomes 10. The single source width
// joins two defaults on one "source_shape" line. Settings that the body leaves out still appear
// with their defaults, and the sub-layer follows directly after the activation keys.
TEST(LegacyParticleBlock, IsWrittenWithItsSettings)
{
	std::string text;
	ASSERT_TRUE(ConvertLegacyText("layer 6\nnum_particles 10\npreview_particles 50\n"
		"source_w 0.5\nvelocity 3\nstart_full false\nparticle_activation 1 0 0 3 false\n"
		+ SubLayer("p") + "end_layer\n", text));
	EXPECT_EQ((std::vector<std::string>{"\texpanded false", "\tnum_particles 10",
		"\tpreview_particles 10", "\tparticle_lifetime 24", "\tseed 0",
		"\torient_particles true", "\tfree_floating true", "\tevenly_spaced false",
		"\trandom_start_time false", "\tsource_shape 0.5 0.1 0", "\tstart_dir 1.570796",
		"\tstart_spread 0.174533", "\tvelocity 3", "\tvelocity_spread 0.5",
		"\taccel_angle 4.712389", "\taccel_rate 4", "\tstart_full false",
		"\tparticle_activation [ keys 1 0 3 -1 -1 false ]", "layer_type 2"}),
		LinesFrom(text, "\texpanded", 19));
	EXPECT_EQ("\t}", TextLines(text).back());
}

// Converting the same input twice must give identical text, so a missing seed becomes 0 and not a
// random number.
TEST(LegacyParticleBlock, SeedIsKeptOrZero)
{
	std::string first;
	std::string second;
	ASSERT_TRUE(ConvertLegacyText("layer 6\nend_layer\n", first));
	ASSERT_TRUE(ConvertLegacyText("layer 6\nend_layer\n", second));
	EXPECT_EQ(first, second);
	EXPECT_EQ("\tseed 0", LineFrom(first, "\tseed"));
	ASSERT_TRUE(ConvertLegacyText("layer 6\nseed 77\nend_layer\n", first));
	EXPECT_EQ("\tseed 77", LineFrom(first, "\tseed"));
}

struct RangeCase {
	const char* name;
	std::string body;
	const char* range;
};

class LegacyGroupDuration : public ::testing::TestWithParam<RangeCase> {};

TEST_P(LegacyGroupDuration, SetsTheFrameRange)
{
	std::string text;
	ASSERT_TRUE(ConvertLegacyText(GetParam().body, text));
	EXPECT_EQ(GetParam().range, LineFrom(text, "frame_range"));
}

// The last rotation key lies at 200, far beyond anything in the parents, so a range ending at 200
// can come only from this sub-layer.
static const char* const kLongSubLayer = "layer 2\nrotation 2 0 0 1 0 200 1 1\nend_layer\n";

// The range starts at 1 and ends at the latest key found. The last two rows have no sub-layers, so
// their ends, 90 and 33, come from the parent's own switch and activation keys.
INSTANTIATE_TEST_SUITE_P(Kinds, LegacyGroupDuration, ::testing::Values(
	RangeCase{"Group", std::string("layer 3\n") + kLongSubLayer + "end_layer\n",
		"frame_range 1 200"},
	// The sub-layers of switch and particle layers count too.
	RangeCase{"Switch", std::string("layer 5\n") + kLongSubLayer + "end_layer\n",
		"frame_range 1 200"},
	RangeCase{"Particle", std::string("layer 6\n") + kLongSubLayer + "end_layer\n",
		"frame_range 1 200"},
	RangeCase{"SwitchKeys", "layer 5\nswitch_keys 2 0 0 3 \"a\" 90 3 \"b\"\nend_layer\n",
		"frame_range 1 90"},
	RangeCase{"Activation", "layer 6\nparticle_activation 2 0 0 3 true 33 3 false\nend_layer\n",
		"frame_range 1 33"}),
	[](const ::testing::TestParamInfo<RangeCase>& info) { return info.param.name; });

}  // namespace legacygrouplayer_test
