// tests/legacy/legacymesh_test.cpp: "cMesh" blocks of old vector layers and
// the current mesh records they become: shapes with their own style and
// effects, the clean-up of dangling elements, and the blocks that fail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/legacy_text.h"

namespace legacymesh_test {

// Three points on one open curve, a filled shape on its first two segments
// with a Soft Edge effect in its second slot, and a group of two points.
static const char* const kPoints =
	"num_points 3\n"
	"1 0 0 1 0 0  0.01 -1 1 0 0\n"
	"1 0 0 1 1 0  0.01 -1 1 0 1\n"
	"1 0 0 1 1 1  0.01 -1 1 0 2\n";
// A curve record is a position count and a closed flag, then for each position a point index and a
// key record. "0 1 0 0 1 0.33" is point 0 with one key at frame 0, interpolation 1 and value 0.33.
// The points name their curves in turn, so the two lists must agree.
static const char* const kCurves =
	"num_curves 1\n"
	"3 false 0 1 0 0 1 0.33 1 1 0 0 1 0.33 2 1 0 0 1 0.33\n";
// After the name come the edge count, the fill flag, the fill colour keys, the line width, the
// line colour keys, three effect slots and the edges. A slot holding -1 is empty, while "2 0.05"
// is an effect type with its one value. The closing "0 0 0 1" is two edges, each a curve and a
// segment: segments 0 and 1 of curve 0.
static const char* const kShapes =
	"num_shapes 1\n"
	"\"fill\" 2 true 1 0 0 1 255 0 0 255 0.02 1 0 0 1 0 0 0 255 -1 2 0.05 -1 0 0 0 1\n";
// The name, the number of members, then the point indices 0 and 2.
static const char* const kGroups =
	"num_groups 1\n"
	"\"g\" 2 0 2\n";

static std::string
MeshLayer(const std::string& blocks)
{
	return "layer 1\nname \"v\"\n" + blocks + "end_layer\n";
}

// Adds the closing word, so a test for an unfinished block has to write its text without this
// helper.
static std::string
Block(const std::string& inside)
{
	return "cMesh\n" + inside + "end_cMesh\n";
}

// Three points, one curve, one shape and one group. Tests that use it twice rely on these counts
// for the index shifts they expect.
static std::string
BaseBlock()
{
	return Block(std::string(kPoints) + kCurves + kShapes + kGroups);
}

static std::vector<std::string>
MeshLines(const std::string& text)
{
	std::vector<std::string> lines = LinesFrom(text, "\tmesh", 1000);
	// Drops the "mesh" line that the search began with. The check is needed because erasing the
	// first element of an empty vector is undefined.
	if (!lines.empty())
		lines.erase(lines.begin());
	return lines;
}

// Ends every line with a newline, so that a search can span two lines and tell a complete line
// from the beginning of a longer one.
static std::string
Joined(const std::vector<std::string>& lines)
{
	std::string text;
	for (const std::string& line : lines)
		text += line + "\n";
	return text;
}

// Compares everything up to the layer's closing brace. Colours arrive as 0..1, while the width,
// 0.02, and the curve values, 0.33, are unchanged. The outline flag has no counterpart in the old
// record and is true here because the width is above 0. The slots keep their places: the effect
// stays second, between two lines of -1.
TEST(LegacyMeshRecord, IsWrittenWithEachShapesOwnStyle)
{
	std::string text;
	ASSERT_TRUE(ConvertLegacyText(MeshLayer(BaseBlock()), text));
	const std::vector<std::string> expected = {
		"[",
		"",
		"points 3",
		"\t[ keys 1 0 1 -1 -1 0 0 ]", "\t\t0.01", "\t\t-1", "\t\tfalse", "\t\t1", "\t\t0 0",
		"\t[ keys 1 0 1 -1 -1 1 0 ]", "\t\t0.01", "\t\t-1", "\t\tfalse", "\t\t1", "\t\t0 1",
		"\t[ keys 1 0 1 -1 -1 1 1 ]", "\t\t0.01", "\t\t-1", "\t\tfalse", "\t\t1", "\t\t0 2",
		"",
		"curves 1",
		"\t3 false",
		"\t\t0 true [ keys 1 0 1 -1 -1 0.33 ]",
		"\t\t1 true [ keys 1 0 1 -1 -1 0.33 ]",
		"\t\t2 true [ keys 1 0 1 -1 -1 0.33 ]",
		"",
		"shapes 1",
		"\t\"fill\"",
		"\tfalse ",
		"\ttrue\ttrue",
		"2",
		"\t\t0 0",
		"\t\t0 1",
		"",
		"\"\"",
		"false [ keys 1 0 1 -1 -1 1 0 0 1 ]",
		"false 0.02",
		"false [ keys 1 0 1 -1 -1 0 0 0 1 ]",
		"\"\"",
		"false",
		"6.283185",
		"0.25",
		"true",
		"\t-1",
		"\t2",
		"\t\t0.05 ",
		"\t-1",
		"",
		"\"\"",
		"\"\"",
		"",
		"groups 1",
		"\t\"g\" 2 0 2 ",
		"",
		"]",
		"}",
	};
	EXPECT_EQ(expected, MeshLines(text));
}

struct CleanCase {
	const char* name;
	std::string blocks;
	std::vector<std::string> counts;	// the points, curves, shapes and groups lines
};

class LegacyMeshCleanUp : public ::testing::TestWithParam<CleanCase> {};

// Looks at the count lines alone, which shows how many elements survive but not which ones; other
// tests check the references.
TEST_P(LegacyMeshCleanUp, KeepsOnlyWhatIsDrawn)
{
	std::string text;
	ASSERT_TRUE(ConvertLegacyText(MeshLayer(GetParam().blocks), text));
	std::vector<std::string> counts;
	for (const std::string& line : MeshLines(text)) {
		// The count lines start without a tab, unlike the lines of the elements, so the prefix
		// test cannot match inside a record.
		for (const char* word : {"points ", "curves ", "shapes ", "groups "}) {
			if (line.compare(0, std::string(word).size(), word) == 0)
				counts.push_back(line);
		}
	}
	EXPECT_EQ(GetParam().counts, counts);
}

// Removal can set off further removal. In CurveOfOnePoint the extra curve takes its shape and then
// its point along, leaving 3, 1, 1, 1. An unfilled shape may have a single edge, but a filled one
// needs more. In EdgesNamingNothingGo, curve 4 does not exist and curve 0, with three points, has
// no segment 3, so the shape has no edge left and goes. A group with one bad member, like point 9
// of three, goes as a whole and is not trimmed.
INSTANTIATE_TEST_SUITE_P(Rules, LegacyMeshCleanUp, ::testing::Values(
	CleanCase{"Complete", BaseBlock(), {"points 3", "curves 1", "shapes 1", "groups 1"}},
	CleanCase{"NoMesh", "", {"points 0", "curves 0", "shapes 0", "groups 0"}},
	// A point on no curve goes, and the group that listed only it.
	CleanCase{"PointOnNoCurve", Block(std::string(kPoints) + "num_points 1\n1 0 0 1 5 5 0 -1 0\n"
		+ kCurves + kShapes + kGroups + "num_groups 1\n\"lone\" 1 3\n"),
		{"points 3", "curves 1", "shapes 1", "groups 1"}},
	// A curve of one point goes with the shape on it, then its point.
	CleanCase{"CurveOfOnePoint", Block(std::string(kPoints) + "num_points 1\n1 0 0 1 5 5 0 -1 1 1 0\n"
		+ kCurves + "num_curves 1\n1 false 3 1 0 0 1 0\n" + kShapes
		+ "num_shapes 1\n\"on one\" 1 false 1 0 0 1 0 0 0 255 0.01 1 0 0 1 0 0 0 255 -1 -1 -1 "
		"1 0\n" + kGroups), {"points 3", "curves 1", "shapes 1", "groups 1"}},
	CleanCase{"UnfilledShapeOfOneEdgeStays", Block(std::string(kPoints) + kCurves
		+ "num_shapes 1\n\"line\" 1 false 1 0 0 1 0 0 0 255 0.01 1 0 0 1 0 0 0 255 -1 -1 -1 0 0\n"),
		{"points 3", "curves 1", "shapes 1", "groups 0"}},
	CleanCase{"FilledShapeOfOneEdgeGoes", Block(std::string(kPoints) + kCurves
		+ "num_shapes 1\n\"blob\" 1 true 1 0 0 1 0 0 0 255 0.01 1 0 0 1 0 0 0 255 -1 -1 -1 0 0\n"),
		{"points 3", "curves 1", "shapes 0", "groups 0"}},
	CleanCase{"EdgesNamingNothingGo", Block(std::string(kPoints) + kCurves
		+ "num_shapes 1\n\"far\" 2 false 1 0 0 1 0 0 0 255 0.01 1 0 0 1 0 0 0 255 -1 -1 -1 "
		"4 0 0 3\n"), {"points 3", "curves 1", "shapes 0", "groups 0"}},
	CleanCase{"GroupNamingAMissingPointGoes", Block(std::string(kPoints) + kCurves
		+ "num_groups 2\n\"bad\" 2 0 9\n\"good\" 1 1\n"),
		{"points 3", "curves 1", "shapes 0", "groups 1"}},
	// Two blocks make one mesh; the second counts its indices from its own start.
	CleanCase{"TwoBlocks", BaseBlock() + BaseBlock(),
		{"points 6", "curves 2", "shapes 2", "groups 2"}},
	// A second "num_points" in one block adds to the first batch.
	CleanCase{"SecondCountInOneBlockAppends", Block(
		"num_points 2\n1 0 0 1 0 0 0.01 -1 1 0 0\n1 0 0 1 1 0 0.01 -1 1 0 1\n"
		"num_points 1\n1 0 0 1 1 1 0.01 -1 1 0 2\n" + std::string(kCurves)),
		{"points 3", "curves 1", "shapes 0", "groups 0"}}),
	[](const ::testing::TestParamInfo<CleanCase>& info) { return info.param.name; });

// The first block leaves 3 points and 1 curve, and the second block's indices are shifted by those
// amounts. Its point 2 becomes 5, its curve 0 becomes 1, and its group of 0 and 2 becomes 3 and 5.
// Any kind of reference left unshifted would point back into the first block.
TEST(LegacyMeshRecord, SecondBlockReferencesItsOwnElements)
{
	std::string text;
	ASSERT_TRUE(ConvertLegacyText(MeshLayer(BaseBlock() + BaseBlock()), text));
	std::string mesh = Joined(MeshLines(text));
	EXPECT_NE(std::string::npos, mesh.find("\t\t1\n\t\t1 2\n"));		// point 5 on curve 1
	EXPECT_NE(std::string::npos, mesh.find("\t\t5 true [ keys"));
	EXPECT_NE(std::string::npos, mesh.find("\t\t1 0\n\t\t1 1\n"));	// second shape's edges
	EXPECT_NE(std::string::npos, mesh.find("\t\"g\" 2 3 5 \n"));
}

// Curve positions naming no point and memberships naming no curve position
// are dropped, so the rest of the mesh survives.
TEST(LegacyMeshRecord, DanglingReferencesAreDropped)
{
	std::string text;
	// The first point claims two memberships, and the one on curve 7 goes because there is no such
	// curve. The curve lists points 0, 9 and 1; with 9 gone it has two positions, and point 1
	// moves up from the third to the second. That is why its membership is written as curve 0,
	// position 1.
	ASSERT_TRUE(ConvertLegacyText(MeshLayer(Block(
		"num_points 2\n1 0 0 1 0 0 0.01 -1 2 0 0 7 3\n1 0 0 1 1 0 0.01 -1 1 0 1\n"
		"num_curves 1\n3 false 0 1 0 0 1 0 9 1 0 0 1 0 1 1 0 0 1 0\n")), text));
	EXPECT_EQ((std::vector<std::string>{"points 2",
		"\t[ keys 1 0 1 -1 -1 0 0 ]", "\t\t0.01", "\t\t-1", "\t\tfalse", "\t\t1", "\t\t0 0",
		"\t[ keys 1 0 1 -1 -1 1 0 ]", "\t\t0.01", "\t\t-1", "\t\tfalse", "\t\t1", "\t\t0 1",
		"", "curves 1", "\t2 false", "\t\t0 true [ keys 1 0 1 -1 -1 0 ]",
		"\t\t1 true [ keys 1 0 1 -1 -1 0 ]"}), LinesFrom(text, "points ", 18));
}

TEST(LegacyMeshRecord, SelectionFlagsAreReadWhenTheBlockSaysSo)
{
	std::string text;
	// With "selection true", each point record has one more flag before its membership count and
	// each shape record one more before its fill flag. Reading either record without regard to
	// that word would shift all the values behind it.
	ASSERT_TRUE(ConvertLegacyText(MeshLayer(Block("selection true\n"
		"num_points 2\n1 0 0 1 0 0 0.01 -1 true 1 0 0\n1 0 0 1 1 0 0.01 -1 false 1 0 1\n"
		"num_curves 1\n2 false 0 1 0 0 1 0 1 1 0 0 1 0\n"
		"num_shapes 1\n\"s\" 1 true false 1 0 0 1 0 0 0 255 0 1 0 0 1 0 0 0 255 -1 -1 -1 0 0\n")),
		text));
	// Finds the first point only; it is the one marked as selected.
	EXPECT_EQ((std::vector<std::string>{"\t\ttrue"}), LinesFrom(text, "\t\ttrue", 1));
	// Selected, without fill and, with a line width of 0, without outline.
	EXPECT_EQ((std::vector<std::string>{"\ttrue ", "\tfalse\tfalse"}),
		LinesFrom(text, "\ttrue ", 2));
	// The width is written even though the outline is off.
	EXPECT_EQ("false 0", LineFrom(text, "false 0"));
}

struct EffectCase {
	const char* name;
	const char* effects;		// the three slots of the old shape
	std::vector<std::string> written;
};

class LegacyShapeEffects : public ::testing::TestWithParam<EffectCase> {};

TEST_P(LegacyShapeEffects, AreWrittenInTheirSlots)
{
	// The shape is unfilled on purpose: it has a single edge, and the clean-up would remove a
	// filled shape of that size together with the effects under test.
	std::string blocks = Block(std::string(kPoints) + kCurves + "num_shapes 1\n\"fx\" 1 false "
		"1 0 0 1 0 0 0 255 0.01 1 0 0 1 0 0 0 255 " + GetParam().effects + " 0 0\n");
	std::string text;
	ASSERT_TRUE(ConvertLegacyText(MeshLayer(blocks), text));
	// The line directly before the slots begins with "true" and serves as the anchor, which is
	// removed again below. The count is therefore one more than the lines expected.
	std::vector<std::string> lines = LinesFrom(text, "true", 1 + GetParam().written.size());
	ASSERT_FALSE(lines.empty());
	lines.erase(lines.begin());
	EXPECT_EQ(GetParam().written, lines);
}

// Each type takes its own number of values, so a wrong count would make the reader take the next
// slot from the middle of this one; the last row puts types 7 and 8 side by side to show it. Plain
// effect colours are clamped but stay in 0..255, as 300 -5 0 128 becomes 255 0 0 128, whereas the
// gradient's colour keys are scaled to 0..1. The image name keeps its backslash and gets no
// folder.
INSTANTIATE_TEST_SUITE_P(Kinds, LegacyShapeEffects, ::testing::Values(
	EffectCase{"Shaded", "0 1.5 0.1 0.2 300 -5 0 128 true -1 -1",
		{"\t0", "\t\t1.5 0.1 0.2 255 0 0 128 true ", "\t-1", "\t-1"}},
	EffectCase{"Splotchy", "-1 -1 1 3 0.5 false",
		{"\t-1", "\t-1", "\t1", "\t\t3 0.5 false "}},
	EffectCase{"Spots", "3 0.1 0.2 0.3 0.4 0.5 1 2 3 4 -1 -1",
		{"\t3", "\t\t0.1 0.2 0.3 0.4 0.5 1 2 3 4 ", "\t-1", "\t-1"}},
	EffectCase{"Halo", "4 0.1 0.2 9 8 7 6 false -1 -1",
		{"\t4", "\t\t0.1 0.2 9 8 7 6 false ", "\t-1", "\t-1"}},
	EffectCase{"Gradient", "5 1 0 0 1 0.5 1 0 0 1 0 0 0 255 1 0 0 1 255 255 255 0 true -1 -1",
		{"\t5", "\t\t[ keys 1 0 1 -1 -1 0.5 ]", "\t\t[ keys 1 0 1 -1 -1 0 0 0 1 ]",
			"\t\t[ keys 1 0 1 -1 -1 1 1 1 0 ]", "\t\ttrue ", "\t-1", "\t-1"}},
	EffectCase{"ImageTexture", "6 \"maps\\wood.png\" 1 -1 -1",
		{"\t6", "\t\t\"maps\\wood.png\" 1 ", "\t-1", "\t-1"}},
	EffectCase{"SketchyAndAngledPen", "7 0.02 8 0.03 1.5 -1",
		{"\t7", "\t\t0.02 ", "\t8", "\t\t0.03 1.5 ", "\t-1"}}),
	[](const ::testing::TestParamInfo<EffectCase>& info) { return info.param.name; });

// The only key after frame 0 is the one at 60 in the gradient's first channel, so the range must
// be gathered from effects inside shapes too.
TEST(LegacyMeshRecord, GradientKeysLengthenTheFrameRange)
{
	std::string blocks = Block(std::string(kPoints) + kCurves + "num_shapes 1\n\"fx\" 1 false "
		"1 0 0 1 0 0 0 255 0.01 1 0 0 1 0 0 0 255 "
		"5 2 0 0 1 0 60 1 1 1 0 0 1 0 0 0 255 1 0 0 1 255 255 255 0 false -1 -1 0 0\n");
	std::string text;
	ASSERT_TRUE(ConvertLegacyText(MeshLayer(blocks), text));
	EXPECT_EQ("frame_range 1 60", LineFrom(text, "frame_range"));
}

struct BadBlockCase {
	const char* name;
	std::string blocks;
};

class LegacyBadMesh : public ::testing::TestWithParam<BadBlockCase> {};

// One bad record refuses the whole document. This is stricter than the clean-up, which drops
// references that are well formed but lead nowhere.
TEST_P(LegacyBadMesh, FailsTheConversion)
{
	std::string text;
	EXPECT_FALSE(ConvertLegacyText(MeshLayer(GetParam().blocks), text));
}

// Inside a mesh block an unknown word is an error and is not skipped as in the layer around it.
// Counts are checked before they are used: negative ones fail, and so do those that promise more
// than the text holds, such as 5000 positions with one given. NoEnd closes the layer while the
// block is still open.
INSTANTIATE_TEST_SUITE_P(Blocks, LegacyBadMesh, ::testing::Values(
	BadBlockCase{"StrayWord", Block(std::string(kPoints) + "stray\n" + kCurves)},
	BadBlockCase{"EffectTypeNine", Block(std::string(kPoints) + kCurves + "num_shapes 1\n\"x\" 1 "
		"false 1 0 0 1 0 0 0 255 0.01 1 0 0 1 0 0 0 255 9 -1 -1 0 0\n")},
	BadBlockCase{"NoEnd", "cMesh\n" + std::string(kPoints) + "end_layer\n"},
	BadBlockCase{"NegativePointCount", Block("num_points -1\n")},
	BadBlockCase{"HugeCurveCount", Block("num_curves 100000000\n")},
	BadBlockCase{"NegativeMembershipCount", Block("num_points 1\n1 0 0 1 0 0 0.01 -1 -2\n")},
	BadBlockCase{"NegativeEdgeCount", Block(std::string(kPoints) + kCurves + "num_shapes 1\n"
		"\"x\" -3 false 1 0 0 1 0 0 0 255 0.01 1 0 0 1 0 0 0 255 -1 -1 -1\n")},
	BadBlockCase{"CurveCountBeyondTheFile", Block("num_curves 1\n5000 false 0 1 0 0 1 0\n")},
	BadBlockCase{"BrokenPointRecord", Block("num_points 1\n1 0 0 1 0 0 thin -1 0\n")},
	BadBlockCase{"LongShapeName", Block(std::string(kPoints) + kCurves + "num_shapes 1\n\""
		+ std::string(256, 's') + "\" 0 false 1 0 0 1 0 0 0 255 0 1 0 0 1 0 0 0 255 -1 -1 -1\n")}),
	[](const ::testing::TestParamInfo<BadBlockCase>& info) { return info.param.name; });

// The first number is the amplitude and the second the scale. The two flags that the body leaves
// out are written as false, and the "mesh" line follows even though the layer has no mesh block.
TEST(LegacyMeshRecord, NoiseValuesBecomeAmplitudeAndScale)
{
	std::string text;
	ASSERT_TRUE(ConvertLegacyText("layer 1\nnoise_values 0.05 0.2\nnoisy_lines true\n"
		"extra_lines 2\nend_layer\n", text));
	EXPECT_EQ((std::vector<std::string>{"\tnoisy_shapes false", "\tnoisy_lines true",
		"\tanimated_noise false", "\tnoise_amp 0.05", "\tnoise_scale 0.2", "\textra_lines 2",
		"\tmesh"}), LinesFrom(text, "\tnoisy_shapes", 7));
}

}  // namespace legacymesh_test
