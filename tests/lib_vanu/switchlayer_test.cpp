// tests/lib_vanu/switchlayer_test.cpp: the switch layer: which sub-layer it
// shows by its keys and while one of them is edited, the blend of vector
// sub-layers, its channel row and section of the layer block, and the switch
// data files, including over-long lines and a last line without its line end.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_graphics.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/m_bone.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/switchlayer.h"
#include "lib_vanu/vanudoc.h"
#include "tests/support/bitmap32.h"
#include "tests/support/mesh_text.h"
#include "tests/support/layer_text.h"
#include "tests/support/script_sink_capture.h"
#include "tests/support/stream_helpers.h"
#include "tests/support/toolkit_fake.h"

namespace switchlayer_test {

namespace {

MeshLayer*
NamedVectorLayer(const char* name, const std::string& mesh)
{
	MeshLayer* layer = new MeshLayer;
	layer->SetName(name);
	EXPECT_TRUE(ReadMeshText(layer->fMesh, mesh));
	return layer;
}

std::string
TwoPoints(float x0, float y0, float x1, float y1)
{
	return MeshText({{x0, y0}, {x1, y1}}, {{{0, 1}}});
}

// A switch layer holding vector layers a, b and c in file order: a and b of
// two points each, c of three.
class SwitchLayerTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		fA = NamedVectorLayer("a", TwoPoints(0.9f, 0.0f, 0.0f, 0.9f));
		fB = NamedVectorLayer("b", TwoPoints(0.0f, 0.0f, 0.45f, 0.0f));
		fC = NamedVectorLayer("c", MeshText({{0, 0}, {1, 0}, {1, 1}}, {{{0, 1, 2}}}));
		fSwitch.AddLayer(fA);
		fSwitch.AddLayer(fB);
		fSwitch.AddLayer(fC);
	}

	const char* ShownName(int frame)
	{
		fSwitch.SetCurFrame(frame);
		VanuLayer* shown = fSwitch.ShownLayer(nullptr);
		return shown != nullptr ? shown->Name() : "(none)";
	}

	SwitchLayer fSwitch;
	MeshLayer* fA = nullptr;	// owned by fSwitch
	MeshLayer* fB = nullptr;
	MeshLayer* fC = nullptr;
};

TEST(SwitchLayer, Defaults)
{
	SwitchLayer layer;
	EXPECT_EQ(LT_SWITCH, layer.LayerType());
	EXPECT_TRUE(layer.IsBoneType());
	EXPECT_EQ(29, layer.CountChannels());
	EXPECT_EQ(1, layer.CountRenderItems());
	EXPECT_FALSE(layer.InterpMode());
	EXPECT_FALSE(layer.InterpolatesSubLayers());
	EXPECT_EQ(1, layer.fSwitchValues.CountKeys());
	EXPECT_STREQ("", layer.GetValue(0));
	EXPECT_EQ(nullptr, layer.ShownLayer(nullptr));	// nothing to show
}

TEST_F(SwitchLayerTest, EmptyValueShowsTheLastSubLayer)
{
	EXPECT_STREQ("c", ShownName(0));
}

TEST_F(SwitchLayerTest, KeysChooseTheSubLayerByExactName)
{
	fSwitch.SetValue(1, "b");
	fSwitch.SetValue(10, "a");
	fSwitch.SetValue(20, "A");	// names are compared case-sensitively
	const std::pair<int, const char*> expected[] = {
		{0, "c"}, {1, "b"}, {5, "b"}, {9, "b"}, {10, "a"}, {19, "a"}, {20, "c"}, {40, "c"},
	};
	for (const auto& e : expected)
		EXPECT_STREQ(e.second, ShownName(e.first)) << "frame " << e.first;
}

TEST_F(SwitchLayerTest, SetValueSetsTheLayerAgain)
{
	fSwitch.SetCurFrame(3);
	fSwitch.SetValue(2, "a");
	EXPECT_STREQ("a", fSwitch.fSwitchValues.value.CStr());
	EXPECT_EQ(fA, fSwitch.ShownLayer(nullptr));
}

TEST_F(SwitchLayerTest, RenamingASubLayerRenamesTheKeysNamingIt)
{
	fSwitch.SetValue(0, "b");
	fSwitch.SetValue(10, "a");
	fSwitch.SetValue(20, "b");
	fSwitch.fSwitchValues.ActivateAction("wave");
	fSwitch.fSwitchValues.SetValue(3, QE_String("b"));
	fSwitch.fSwitchValues.ActivateAction("");

	fB->SetName("bee");
	EXPECT_STREQ("bee", ShownName(0));
	EXPECT_STREQ("a", ShownName(10));
	EXPECT_STREQ("bee", ShownName(20));
	std::string written = WrittenLayer(fSwitch);
	EXPECT_EQ(std::string::npos, written.find("\"b\"")) << written;
	fSwitch.fSwitchValues.ActivateAction("wave");
	EXPECT_STREQ("bee", fSwitch.fSwitchValues.GetValue(3));
	fSwitch.fSwitchValues.ActivateAction("");

	// While another sub-layer still has the old name the keys go on choosing it.
	fC->SetName("a");
	fA->SetName("x");
	EXPECT_STREQ("a", ShownName(10));
	EXPECT_EQ(fC, fSwitch.ShownLayer(nullptr));
}

TEST(SwitchLayer, RenamingALayerOutsideASwitchChangesNoKeys)
{
	SwitchLayer outer;
	GroupLayer* group = new GroupLayer;
	group->SetName("g");
	outer.AddLayer(group);
	MeshLayer* inner = new MeshLayer;
	inner->SetName("g");
	group->AddLayer(inner);
	outer.SetValue(0, "g");
	inner->SetName("h");	// a sub-layer of the group, not of the switch
	EXPECT_STREQ("g", outer.GetValue(0));
}

TEST_F(SwitchLayerTest, EditedSubLayerIsShownInTheEditorOnly)
{
	GroupLayer* group = new GroupLayer;
	group->SetName("g");
	MeshLayer* inner = new MeshLayer;
	group->AddLayer(inner);
	fSwitch.AddLayer(group);
	fSwitch.SetValue(0, "b");
	EXPECT_EQ(fA, fSwitch.ShownLayer(fA));
	EXPECT_EQ(group, fSwitch.ShownLayer(inner));	// the sub-layer holding the edited one
	EXPECT_EQ(fB, fSwitch.ShownLayer(&fSwitch));
	EXPECT_EQ(fB, fSwitch.ShownLayer(nullptr));		// a render
}

// b is keyed at 1 and a at 10: at frame 5 b's points lie 4/9 of the way to a's.
TEST_F(SwitchLayerTest, InterpolationBlendsTowardTheNextKey)
{
	fSwitch.SetValue(1, "b");
	fSwitch.SetValue(10, "a");
	fSwitch.SetInterpMode(true);
	EXPECT_TRUE(fSwitch.InterpolatesSubLayers());
	fSwitch.SetCurFrame(5);
	EXPECT_NEAR(0.4f, fB->fMesh.PointAt(0)->fPos.x, 1e-6f);
	EXPECT_NEAR(0.0f, fB->fMesh.PointAt(0)->fPos.y, 1e-6f);
	EXPECT_NEAR(0.25f, fB->fMesh.PointAt(1)->fPos.x, 1e-6f);
	EXPECT_NEAR(0.4f, fB->fMesh.PointAt(1)->fPos.y, 1e-6f);
	EXPECT_FLOAT_EQ(0.9f, fA->fMesh.PointAt(0)->fPos.x);	// the target stays

	fSwitch.SetCurFrame(1);		// on b's key: b's own points
	EXPECT_FLOAT_EQ(0.45f, fB->fMesh.PointAt(1)->fPos.x);
	fSwitch.SetCurFrame(12);	// after the last key nothing moves
	EXPECT_FLOAT_EQ(0.9f, fA->fMesh.PointAt(0)->fPos.x);
	EXPECT_FLOAT_EQ(0.45f, fB->fMesh.PointAt(1)->fPos.x);
}

TEST_F(SwitchLayerTest, NoBlendWithoutInterpolationOrWithOtherPointCounts)
{
	fSwitch.SetValue(1, "b");
	fSwitch.SetValue(10, "a");
	fSwitch.SetCurFrame(5);
	EXPECT_FLOAT_EQ(0.45f, fB->fMesh.PointAt(1)->fPos.x);

	fSwitch.SetInterpMode(true);
	fSwitch.SetValue(10, "c");	// three points against two
	fSwitch.SetCurFrame(5);
	EXPECT_FLOAT_EQ(0.45f, fB->fMesh.PointAt(1)->fPos.x);
}

TEST_F(SwitchLayerTest, BlendUsesTheLastVectorLayerOfTheName)
{
	fSwitch.AddLayer(NamedVectorLayer("a", TwoPoints(0.0f, 0.9f, 0.45f, 0.9f)));
	GroupLayer* notVector = new GroupLayer;
	notVector->SetName("a");
	fSwitch.AddLayer(notVector);
	fSwitch.SetValue(1, "b");
	fSwitch.SetValue(10, "a");
	fSwitch.SetInterpMode(true);
	fSwitch.SetCurFrame(5);
	EXPECT_NEAR(0.0f, fB->fMesh.PointAt(0)->fPos.x, 1e-6f);
	EXPECT_NEAR(0.4f, fB->fMesh.PointAt(0)->fPos.y, 1e-6f);
	fSwitch.SetCurFrame(10);
	EXPECT_EQ(fA, fSwitch.ShownLayer(nullptr));	// showing goes by the first of the name
}

TEST(SwitchLayer, BonesArePosedBeforeTheSubLayers)
{
	SwitchLayer layer;
	M_Bone* bone = layer.fSkeleton.AddBone(0);
	bone->fAnimAngle.SetValue(3, 0.0f);
	MeshLayer* sub = NamedVectorLayer("s", TwoPoints(0.0f, 0.1f, 0.0f, 1.0f));
	sub->fMesh.PointAt(0)->fParent = 0;
	layer.AddLayer(sub);
	layer.SetCurFrame(3);	// a quarter turn right about the origin
	EXPECT_NEAR(0.1f, sub->fMesh.PointAt(0)->fPos.x, 1e-6f);
	EXPECT_NEAR(0.0f, sub->fMesh.PointAt(0)->fPos.y, 1e-6f);
}

// The channel rows.

TEST(SwitchLayer, SwitchRowComesFirst)
{
	ToolkitFake toolkit;
	SwitchLayer layer;
	layer.fSkeleton.AddBone(0);
	ChannelInfo info;
	layer.GetChannelInfo(0, info);
	EXPECT_EQ(10040, info.fID);
	EXPECT_STREQ("Switch Layer", info.fName.CStr());
	EXPECT_EQ(1, info.fSubChannels);
	EXPECT_FALSE(info.fGraphable);
	EXPECT_TRUE(info.fGapAfter);
	EXPECT_EQ(&layer.fSwitchValues, layer.Channel(0, 0, nullptr));

	info = ChannelInfo();
	layer.GetChannelInfo(1, info);
	EXPECT_EQ(10030, info.fID);
	EXPECT_EQ(&layer.fSkeleton.GetBone(0)->fAnimAngle, layer.Channel(1, 0, nullptr));
	info = ChannelInfo();
	layer.GetChannelInfo(11, info);
	EXPECT_EQ(10000, info.fID);
	EXPECT_EQ(&layer.fTranslation, layer.Channel(11, 0, nullptr));
	EXPECT_EQ(nullptr, layer.Channel(29, 0, nullptr));
}

// The block.

TEST(SwitchLayerBlock, SectionHasNoGroupMaskOrSorting)
{
	SwitchLayer layer;
	layer.SetInterpMode(true);
	layer.SetValue(4, "open");
	layer.fSkeleton.AddBone(0);
	layer.AddLayer(new MeshLayer);
	std::string text = WrittenLayer(layer);
	std::string section = "\n\t### switch layer values\n\texpanded false\n\tswitch_data \"\"\n"
		"\tswitch_interpolation true\n\tswitch_keys\n\t[\n\t\tkeys 2\n";
	size_t at = text.find(section);
	ASSERT_NE(std::string::npos, at) << text;
	size_t skeleton = text.find("\t]\n\tskeleton\n\t[\n\t\tbinding_mode 1\n\t\tbones 1\n", at);
	ASSERT_NE(std::string::npos, skeleton) << text;
	EXPECT_NE(std::string::npos, text.find("\t]\n\n\t### sub-layers\n\tlayer_type 1\n", skeleton));
	EXPECT_EQ(std::string::npos, text.find("group_mask"));
	EXPECT_EQ(std::string::npos, text.find("depth_sort"));
}

TEST(SwitchLayerBlock, ReadsBackWhatItWrote)
{
	SwitchLayer layer;
	layer.SetInterpMode(true);
	layer.SetValue(4, "b");
	layer.fSkeleton.AddBone(0);
	layer.AddLayer(NamedVectorLayer("b", TwoPoints(0, 0, 1, 1)));
	std::string text = WrittenLayer(layer);

	SwitchLayer read;
	read.fSkeleton.AddBone(0);
	read.AddLayer(new MeshLayer);
	ASSERT_TRUE(ReadLayerText(read, text));
	EXPECT_EQ(1, read.fSkeleton.GetNumBones());
	EXPECT_EQ(1, read.CountLayers());
	EXPECT_TRUE(read.InterpMode());
	EXPECT_STREQ("b", read.GetValue(6));
	EXPECT_EQ(text, WrittenLayer(read));
}

struct BadSwitchBlock {
	const char* label;
	const char* block;
	const char* message;
};

class SwitchLayerBadBlock : public ::testing::TestWithParam<BadSwitchBlock> {};

TEST_P(SwitchLayerBadBlock, FailsWithTheFirstMessage)
{
	const BadSwitchBlock& c = GetParam();
	SwitchLayer layer;
	std::string error;
	EXPECT_FALSE(ReadLayerText(layer, c.block, &error));
	EXPECT_NE(std::string::npos, error.find(c.message)) << error;
}

INSTANTIATE_TEST_SUITE_P(Cases, SwitchLayerBadBlock, ::testing::Values(
	BadSwitchBlock{"GroupMask", "{\nexpanded true\ngroup_mask 1\n}\n",
		"Unknown keyword: group_mask at line 3"},
	BadSwitchBlock{"DepthSort", "{\ndepth_sort true\n}\n", "Unknown keyword: depth_sort at line 2"},
	BadSwitchBlock{"DistanceSort", "{\ndistance_sort true\n}\n",
		"Unknown keyword: distance_sort at line 2"},
	BadSwitchBlock{"Interpolation", "{\nswitch_interpolation perhaps\n}\n",
		"In code file qe_tree\\lib_vanu\\switchlayer"},
	BadSwitchBlock{"Path", "{\nswitch_data\n}\n", "In code file qe_tree\\lib_vanu\\switchlayer"},
	BadSwitchBlock{"Skeleton", "{\nskeleton\n[\nbones x\n]\n}\n",
		"In code file qe_tree\\lib_vanu\\m_skeleton"}),
	[](const ::testing::TestParamInfo<BadSwitchBlock>& info) { return info.param.label; });

// Switch data files.

struct DataFileCase {
	const char* label;
	const char* bytes;
	// The keys after loading, frame 0 included, as "frame:name" joined by blanks.
	const char* keys;
};

class SwitchDataFile : public ::testing::TestWithParam<DataFileCase> {};

std::string
KeysOf(AnimString& channel)
{
	std::string keys;
	for (int i = 0; i < channel.CountKeys(); i++) {
		int frame = channel.GetKeyWhen(i);
		keys += (i > 0 ? " " : "") + std::to_string(frame) + ":" + channel.GetValue(frame);
	}
	return keys;
}

std::string
LongName(char c, size_t length)
{
	return std::string(length, c);
}

TEST_P(SwitchDataFile, LoadsTheKeys)
{
	const DataFileCase& c = GetParam();
	std::string path = TestTempPath("switch.txt");
	WriteRawFile(path, c.bytes);
	SwitchLayer layer;
	layer.SetValue(3, "kept only without a file");
	layer.SetSourceFile(path.c_str());
	EXPECT_EQ(c.keys, KeysOf(layer.fSwitchValues));
	EXPECT_STREQ(path.c_str(), layer.SourceFile().CStr());
}

INSTANTIATE_TEST_SUITE_P(Files, SwitchDataFile, ::testing::Values(
	DataFileCase{"Example", "VanuSwitch1\n1 rest\nx y\n12   open   \n20\n",
		"0: 1:rest 12:open"},
	DataFileCase{"CrLf", "VanuSwitch1\r\n1 rest\r\n12 open\r\n", "0: 1:rest 12:open"},
	DataFileCase{"TabsAndBlankLines", "VanuSwitch1\n\n\t4\tleft arm\t\n\n9 b\n",
		"0: 4:left arm 9:b"},
	DataFileCase{"LastLineWithoutLineEnd", "VanuSwitch1\n1 rest\n7 wave", "0: 1:rest 7:wave"},
	DataFileCase{"FrameZero", "VanuSwitch1\n0 start\n", "0:start"},
	DataFileCase{"LetterCase", "vanuswitch1\n1 rest\n", "0:"},
	DataFileCase{"TrailingBlank", "VanuSwitch1 \n1 rest\n", "0:"},
	DataFileCase{"Empty", "", "0:"},
	DataFileCase{"OnlyTheFirstLine", "VanuSwitch1", "0:"}),
	[](const ::testing::TestParamInfo<DataFileCase>& info) { return info.param.label; });

// A name longer than the 127 characters a line may hold is passed over and
// reading goes on; one of exactly 127 characters is kept.
TEST(SwitchDataFileLines, OverLongNameIsSkippedAndReadingGoesOn)
{
	std::string longest = LongName('n', 127);
	std::string path = TestTempPath("long.txt");
	WriteRawFile(path, "VanuSwitch1\n1 " + LongName('x', 128) + "\n2 " + longest + "\n3 "
		+ LongName('y', 400) + "\n5 open\n");
	SwitchLayer layer;
	layer.SetSourceFile(path.c_str());
	EXPECT_EQ("0: 2:" + longest + " 5:open", KeysOf(layer.fSwitchValues));
}

// A line longer than any switch data line, or a NUL byte as a write cut short
// or zero-filled leaves (wherever on its line it stands), stops the reading
// with a report naming the line; the keys read before it stay.
TEST(SwitchDataFileLines, DamagedLineStopsTheReading)
{
	struct BadLine {
		const char* label;
		std::string bytes;
		const char* keys;
		int line;
		const char* report;
	};
	const char* const kLong = " is longer than 65536 characters.";
	const char* const kNul = " holds a NUL byte.";
	const std::string huge = LongName('z', 400000);
	const std::string nul(3, '\0');
	for (const BadLine& c : {BadLine{"SingleLine", huge, "0:", 1, kLong},
			BadLine{"AfterAKey", "VanuSwitch1\n1 rest\n2 " + huge + "\n3 open\n", "0: 1:rest",
				3, kLong},
			BadLine{"NulBeforeAFrame", ReadRawFile(std::string(VANU_TEST_DATA_DIR)
				+ "/fuzz/nul_line.dat"), "0: 1:rest", 3, kNul},
			BadLine{"NulInAName", "VanuSwitch1\n1 rest\n12 op" + nul + "en\n20 shut\n",
				"0: 1:rest", 3, kNul},
			BadLine{"NulAfterAFrame", "VanuSwitch1\n1 rest\n12" + nul + " open\n", "0: 1:rest",
				3, kNul},
			BadLine{"ZeroFilledTail", "VanuSwitch1\n1 rest\n12 open\n"
				+ std::string(300, '\0'), "0: 1:rest 12:open", 4, kNul}}) {
		SCOPED_TRACE(c.label);
		std::string path = TestTempPath("damaged.txt");
		WriteRawFile(path, c.bytes);
		ScriptSinkCapture reports;
		SwitchLayer layer;
		layer.SetSourceFile(path.c_str());
		EXPECT_EQ(c.keys, KeysOf(layer.fSwitchValues));
		std::string expected = "Switch data file " + path + ": Line " + std::to_string(c.line)
			+ c.report;
		EXPECT_TRUE(reports.Contains(expected.c_str())) << expected;
	}
}

// A file saved with a byte-order mark has no switch data line first; the
// report says why.
TEST(SwitchDataFileLines, ByteOrderMarkIsNamed)
{
	std::string path = TestTempPath("marked.txt");
	WriteRawFile(path, "\xEF\xBB\xBFVanuSwitch1\n1 rest\n");
	ScriptSinkCapture reports;
	SwitchLayer layer;
	layer.SetSourceFile(path.c_str());
	EXPECT_EQ("0:", KeysOf(layer.fSwitchValues));
	std::string expected = "Switch data file " + path + ": The file starts with a byte-order mark.";
	EXPECT_TRUE(reports.Contains(expected.c_str())) << expected;
}

TEST(SwitchDataFileLines, FileThatCannotBeOpenedClearsTheKeys)
{
	SwitchLayer layer;
	layer.SetValue(3, "a");
	layer.SetSourceFile(TestTempPath("missing.txt").c_str());
	EXPECT_EQ("0:", KeysOf(layer.fSwitchValues));

	layer.SetValue(3, "a");
	layer.SetSourceFile("");	// no file named: the keys stay
	EXPECT_EQ("0: 3:a", KeysOf(layer.fSwitchValues));
}

TEST(SwitchDataFileLines, LoadingSetsTheFrameAgain)
{
	std::string path = TestTempPath("frame.txt");
	WriteRawFile(path, "VanuSwitch1\n2 b\n");
	SwitchLayer layer;
	layer.AddLayer(new MeshLayer);
	layer.AddLayer(NamedVectorLayer("b", TwoPoints(0, 0, 1, 1)));
	layer.AddLayer(new MeshLayer);
	layer.SetCurFrame(4);
	layer.SetSourceFile(path.c_str());
	EXPECT_STREQ("b", layer.fSwitchValues.value.CStr());
	EXPECT_STREQ("b", layer.ShownLayer(nullptr)->Name());
}

// "switch_data" loads the file at once; the "switch_keys" that follow it in a
// written block replace what the file gave.
TEST(SwitchDataFileLines, BlockLoadsTheFileBeforeItsKeys)
{
	std::string path = TestTempPath("block.txt");
	WriteRawFile(path, "VanuSwitch1\n2 fromfile\n");
	std::string keys = "switch_keys\n[\nkeys 2\n0 3 -1 -1 \"\"\n6 3 -1 -1 \"stored\"\n]\n";
	SwitchLayer fileOnly;
	ASSERT_TRUE(ReadLayerText(fileOnly, "{\nswitch_data \"" + path + "\"\n}\n"));
	EXPECT_EQ("0: 2:fromfile", KeysOf(fileOnly.fSwitchValues));

	SwitchLayer both;
	std::string error;
	ASSERT_TRUE(ReadLayerText(both, "{\nswitch_data \"" + path + "\"\n" + keys + "}\n", &error))
		<< error;
	EXPECT_EQ("0: 6:stored", KeysOf(both.fSwitchValues));
	EXPECT_STREQ(path.c_str(), both.SourceFile().CStr());
}

// Drawing and rendering.

// A sub-layer that records how it is drawn and rendered into a shared log.
class SwitchProbe : public VanuLayer {
public:
	SwitchProbe(const char* name, std::string* log) : fLog(log) { SetName(name); }

	void Draw(VanuDoc*, QE_Graphics*, int& mode, VanuLayer*, RenderSettings*) override
	{
		*fLog += std::string(Name()) + std::to_string(mode) + " ";
	}
	int CountRenderItems() override { return 1; }
	void RenderItem(VanuDoc*, QE_Graphics*, QE_BitmapInfo*, QE_BitmapInfo*, int,
		RenderSettings*) override
	{
		*fLog += std::string(Name()) + "r ";
	}

private:
	std::string* fLog;	// not owned
};

// A switch of probes a, b and c that shows b.
class SwitchLayerDrawing : public ::testing::Test {
protected:
	void SetUp() override
	{
		for (const char* name : {"a", "b", "c"}) {
			SwitchProbe* probe = new SwitchProbe(name, &fLog);
			fProbes.push_back(probe);
			fSwitch.AddLayer(probe);
		}
		fSwitch.SetValue(0, "b");
	}

	std::string Drawn(int mode, VanuLayer* current)
	{
		fLog.clear();
		int m = mode;
		fSwitch.Draw(nullptr, &fGraphics, m, current, nullptr);
		return fLog;
	}

	std::string fLog;
	QE_Graphics fGraphics;
	SwitchLayer fSwitch;
	std::vector<SwitchProbe*> fProbes;	// owned by fSwitch
};

TEST_F(SwitchLayerDrawing, DrawsOnlyTheShownSubLayer)
{
	EXPECT_EQ("b4 ", Drawn(4, nullptr));
	EXPECT_EQ("b0 ", Drawn(0, &fSwitch));
	EXPECT_EQ("a1 ", Drawn(0, fProbes[0]));	// the edited one, as the current layer
	EXPECT_EQ("", Drawn(2, nullptr));	// nothing edited: no overlay
	EXPECT_EQ("c2 ", Drawn(2, fProbes[2]));		// its overlay
}

TEST_F(SwitchLayerDrawing, OnionSkinsShowTheSwitchedSubLayer)
{
	EXPECT_EQ("b8 ", Drawn(8, fProbes[0]));
	EXPECT_EQ("b8 ", Drawn(9, &fSwitch));
}

TEST_F(SwitchLayerDrawing, HiddenSubLayersAreNotDrawn)
{
	fProbes[1]->fVisibility.SetValue(0, false);
	fProbes[1]->SetCurFrame(0);
	EXPECT_EQ("", Drawn(0, nullptr));
	fProbes[1]->SetEditOnly(true);
	fProbes[1]->fVisibility.SetValue(0, true);
	fProbes[1]->SetCurFrame(0);
	EXPECT_EQ("", Drawn(4, nullptr));
}

TEST_F(SwitchLayerDrawing, RenderShowsTheSwitchedSubLayerWhateverIsEdited)
{
	VanuDoc doc;
	RenderSettings settings;
	InitRenderSettings(settings);
	Bitmap32 target(8, 8);
	Bitmap32 aux(8, 8);
	fGraphics.SetBitmap(target.Info());
	fLog.clear();
	fSwitch.RenderItem(&doc, &fGraphics, &target.fInfo, &aux.fInfo, 0, &settings);
	EXPECT_EQ("br ", fLog);

	fLog.clear();
	fProbes[1]->fVisibility.SetValue(0, false);
	fProbes[1]->SetCurFrame(0);
	fSwitch.RenderItem(&doc, &fGraphics, &target.fInfo, &aux.fInfo, 0, &settings);
	EXPECT_EQ("", fLog);	// hidden, and nothing drawn in its place
}

}	// namespace

}  // namespace switchlayer_test
