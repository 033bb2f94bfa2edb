// tests/legacy/legacyskeleton_test.cpp: "cSkeleton" blocks of old bone layers
// by version, the current skeleton record they become, and the links between
// bones that conversion cuts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/legacy_text.h"

namespace legacyskeleton_test {

// One bone record: name and links, then the rest of a version 9 or 10 record.
static std::string
Bone(const char* name, int parent, int angleParent = -1, int posParent = -1,
	int scaleParent = -1, bool version9 = true)
{
	// The links go in as parent, angle parent, a 1, position parent, then 1 1. Bone("c", 1, -1, 0)
	// starts "c" 1 -1 1 0 1 1.
	std::string text = std::string("\"") + name + "\" " + std::to_string(parent) + " "
		+ std::to_string(angleParent) + " 1 " + std::to_string(posParent) + " 1 1 ";
	// Version 8 records lack the scale parent and its 0.5, so scaleParent is ignored when version9
	// is false.
	if (version9)
		text += std::to_string(scaleParent) + " 0.5 ";
	// The channel values 0.1 0.2, 1.5 and, in version 9, 2 all differ, so channels written in the
	// wrong order show up in the expected lines.
	text += "0.5 false -1 1 1 0 0 1 0.1 0.2 1 0 0 1 1.5 ";
	if (version9)
		text += "1 0 0 1 2 ";
	return text + "1 0 0 3 false 1 0 0 1 0 0 1 0 0 1 0\n";
}

static std::string
BoneLayer(const std::string& blocks)
{
	// The blocks go in as given, which lets a case leave out end_cSkeleton while the layer itself
	// is still closed.
	return "layer 4\nname \"rig\"\n" + blocks + "end_layer\n";
}

static std::vector<std::string>
SkeletonLines(const std::string& text)
{
	std::vector<std::string> lines = LinesFrom(text, "\tskeleton ", 1000);
	std::vector<std::string> record;
	// Starts at 1 to skip the "skeleton" line itself, and tests the line before the current one so
	// that the closing "]" is kept in the record. Without a skeleton line the result is empty.
	for (size_t i = 1; i < lines.size() && lines[i - 1] != "]"; i++)
		record.push_back(lines[i]);
	return record;
}

TEST(LegacySkeletonRecord, Version9BoneIsWrittenWholly)
{
	std::string text;
	ASSERT_TRUE(ConvertLegacyText(BoneLayer("cSkeleton\nnum_bones 1\n" + Bone("b0", -1)
		+ "end_cSkeleton\n"), text, 9));
	// Each channel becomes a keys list: the old "1 0 0 1 1.5" is written as "[ keys 1 0 1 -1 -1
	// 1.5 ]".
	EXPECT_EQ((std::vector<std::string>{
		"[", "", "bones 1",
		"\t\"b0\" -1 -1 1 -1 1 1 -1 0.5 false 0.5 1",
		"0 0",
		"\tfalse -1 1",
		"\tfalse 1 1 1 \t\t[ keys 1 0 1 -1 -1 0.1 0.2 ]",
		"\t\t[ keys 1 0 1 -1 -1 1.5 ]",
		"\t\t[ keys 1 0 1 -1 -1 2 ]",
		"\t\t[ keys 1 0 3 -1 -1 false ]",
		"\t\t[ keys 1 0 1 -1 -1 0 0 ]",
		"\t\t[ keys 1 0 1 -1 -1 0 ]",
		"", "]"}), SkeletonLines(text));
}

TEST(LegacySkeletonRecord, Version8BoneGetsTheScaleDefaults)
{
	std::string text;
	ASSERT_TRUE(ConvertLegacyText(BoneLayer("cSkeleton\nnum_bones 1\n"
		+ Bone("b0", -1, -1, -1, -1, false) + "end_cSkeleton\n"), text, 8));
	std::vector<std::string> lines = SkeletonLines(text);
	ASSERT_EQ(14u, lines.size());
	// Where version 9 gives a scale parent and 0.5, version 8 gets -1 and 1; the scale channel it
	// lacks becomes a single key of value 1.
	EXPECT_EQ("\t\"b0\" -1 -1 1 -1 1 1 -1 1 false 0.5 1", lines[3]);
	EXPECT_EQ("\t\t[ keys 1 0 1 -1 -1 1 ]", lines[8]);
}

TEST(LegacySkeletonRecord, SelectionFlagsAndEmptyBlocks)
{
	std::string text;
	ASSERT_TRUE(ConvertLegacyText(BoneLayer("cSkeleton\nend_cSkeleton\n"), text));
	// A block without bones still yields a complete record with a count of 0.
	EXPECT_EQ((std::vector<std::string>{"[", "", "bones 0", "", "]"}), SkeletonLines(text));

	// With "selection true" each bone record carries one more flag, here the true between the two
	// 0.5 values. It replaces the false that records without the flag are given.
	ASSERT_TRUE(ConvertLegacyText(BoneLayer("cSkeleton\n# the bones\nselection true\n"
		"num_bones 1\n\"s\" -1 -1 1 -1 1 1 -1 0.5 true 0.5 false -1 1 1 0 0 1 0.1 0.2 "
		"1 0 0 1 1.5 1 0 0 1 2 1 0 0 3 false 1 0 0 1 0 0 1 0 0 1 0\nend_cSkeleton\n"), text));
	EXPECT_EQ("\t\"s\" -1 -1 1 -1 1 1 -1 0.5 true 0.5 1", SkeletonLines(text)[3]);
}

// The parent and control links of every bone, as written.
static std::vector<std::string>
Links(const std::string& text)
{
	std::vector<std::string> links;
	for (const std::string& line : SkeletonLines(text)) {
		// Only the line that opens a bone starts with a tab and a quote; the bone's other lines
		// are passed over.
		if (line.compare(0, 2, "\t\"") != 0)
			continue;
		// The name is taken to end at the first space, so bone names in the link cases must not
		// contain one.
		size_t space = line.find(' ');
		std::string rest = line.substr(space + 1);
		// parent, angle control parent, its scale, position control parent
		std::vector<std::string> words;
		size_t start = 0;
		// A bone line has more than four words after its name, so a space is found each time. On a
		// shorter line, end + 1 would wrap to 0 and the words would repeat from the start.
		while (words.size() < 4) {
			size_t end = rest.find(' ', start);
			words.push_back(rest.substr(start, end - start));
			start = end + 1;
		}
		// words[2] is the angle control's scale and is left out: "b" 0 0 1 -1 gives "0 0 -1".
		links.push_back(words[0] + " " + words[1] + " " + words[3]);
	}
	return links;
}

struct LinkCase {
	const char* name;
	std::string blocks;
	std::vector<std::string> links;		// parent, angle and position control parents
};

class LegacyBoneLinks : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LegacyBoneLinks, NameExistingBonesWithoutLoops)
{
	std::string text;
	ASSERT_TRUE(ConvertLegacyText(BoneLayer(GetParam().blocks), text));
	EXPECT_EQ(GetParam().links, Links(text));
}

// In SelfAndMissing, bone 0 names itself as parent and a bone 5 that does not exist, and bone 1
// names bone 7 and twice itself, so every link becomes -1. In ControlLoop the two angle controls
// name each other; bone 0 comes first and loses its link, and bone 1 keeps its own.
INSTANTIATE_TEST_SUITE_P(Links, LegacyBoneLinks, ::testing::Values(
	LinkCase{"Chain", "cSkeleton\nnum_bones 3\n" + Bone("a", -1) + Bone("b", 0, 0)
		+ Bone("c", 1, -1, 0) + "end_cSkeleton\n", {"-1 -1 -1", "0 0 -1", "1 -1 0"}},
	LinkCase{"SelfAndMissing", "cSkeleton\nnum_bones 2\n" + Bone("a", 0, 5) + Bone("b", 7, 1, 1)
		+ "end_cSkeleton\n", {"-1 -1 -1", "-1 -1 -1"}},
	// The link that closes the loop, found in bone order, is cut.
	LinkCase{"Loop", "cSkeleton\nnum_bones 3\n" + Bone("a", 2) + Bone("b", 0) + Bone("c", 1)
		+ "end_cSkeleton\n", {"-1 -1 -1", "0 -1 -1", "1 -1 -1"}},
	LinkCase{"ControlLoop", "cSkeleton\nnum_bones 2\n" + Bone("a", -1, 1) + Bone("b", -1, 0)
		+ "end_cSkeleton\n", {"-1 -1 -1", "-1 0 -1"}},
	// A second block counts its links from its own first bone, controls too.
	LinkCase{"SecondBlockShifts", "cSkeleton\nnum_bones 1\n" + Bone("a", -1)
		+ "end_cSkeleton\ncSkeleton\nnum_bones 2\n" + Bone("b", -1) + Bone("c", 0, 0, 0)
		+ "end_cSkeleton\n", {"-1 -1 -1", "-1 -1 -1", "1 1 1"}},
	// A second count in one block adds bones rather than replacing them.
	LinkCase{"SecondCountAppends", "cSkeleton\nnum_bones 1\n" + Bone("a", -1)
		+ "num_bones 1\n" + Bone("b", 0) + "end_cSkeleton\n", {"-1 -1 -1", "0 -1 -1"}}),
	[](const ::testing::TestParamInfo<LinkCase>& info) { return info.param.name; });

TEST(LegacySkeletonRecord, BoneKeysSetTheFrameRange)
{
	std::string bone = Bone("a", -1);
	// Gives the 1.5 channel a second key: a count of 2, then 1.5 at frame 0 and 2 at frame 75. The
	// 11 is the length of the text replaced, which occurs once in the record.
	bone.replace(bone.find("1 0 0 1 1.5"), 11, "2 0 0 1 1.5 75 1 2");
	std::string text;
	ASSERT_TRUE(ConvertLegacyText(BoneLayer("cSkeleton\nnum_bones 1\n" + bone
		+ "end_cSkeleton\n"), text));
	// The range ends at 75 because of the key on that frame, which no layer or document channel
	// shares.
	EXPECT_EQ("frame_range 1 75", LineFrom(text, "frame_range"));
}

struct BadCase {
	const char* name;
	std::string blocks;
};

class LegacyBadSkeleton : public ::testing::TestWithParam<BadCase> {};

TEST_P(LegacyBadSkeleton, FailsTheConversion)
{
	std::string text;
	EXPECT_FALSE(ConvertLegacyText(BoneLayer(GetParam().blocks), text));
}

// CountBeyondTheFile promises 40 bones and gives one, so end_cSkeleton turns up where a second
// bone's name should be. NoEnd meets end_layer while the block is still open, and BrokenRecord has
// a word in place of the number after the angle parent.
INSTANTIATE_TEST_SUITE_P(Blocks, LegacyBadSkeleton, ::testing::Values(
	BadCase{"StrayWord", "cSkeleton\nbones 0\nend_cSkeleton\n"},
	BadCase{"NegativeCount", "cSkeleton\nnum_bones -1\nend_cSkeleton\n"},
	BadCase{"CountBeyondTheFile", "cSkeleton\nnum_bones 40\n" + Bone("a", -1)
		+ "end_cSkeleton\n"},
	BadCase{"NoEnd", "cSkeleton\nnum_bones 1\n" + Bone("a", -1)},
	BadCase{"BrokenRecord", "cSkeleton\nnum_bones 1\n\"a\" -1 -1 one\nend_cSkeleton\n"}),
	[](const ::testing::TestParamInfo<BadCase>& info) { return info.param.name; });

}  // namespace legacyskeleton_test
