// tests/lib_vanu/vanudoc_file_test.cpp: the ".vanu" document text: exact round
// trips through files and memory, the reader's messages, versions and the
// converter seam, the current layer after reading, validated static values,
// writing without leaving the current frame, safe saving, and every cut of the
// test documents.
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/qe_filestream.h"
#include "core/qe_memorystream.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/m_style.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/particlelayer.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "tests/support/link_layouts.h"
#include "tests/support/script_sink_capture.h"
#include "tests/support/stream_helpers.h"
#include "tests/support/texture_files.h"

namespace vanudoc_file_test {

namespace {

const char* const kHead = "application/x-vnd.qe_vanudoc\nversion 14\n";

std::string
Fixture(const char* leaf)
{
	return ReadRawFile(std::string(VANU_TEST_DATA_DIR) + "/vanudoc/" + leaf);
}

std::string
WithoutCR(const std::string& text)
{
	std::string out;
	for (char c : text) {
		if (c != '\r')
			out += c;
	}
	return out;
}

// Reads the text from a memory stream; the stream's error into error.
bool
ReadText(VanuDoc& doc, const std::string& text, std::string* error = nullptr)
{
	QE_MemoryStream stream;
	OpenMemoryOver(stream, text);
	bool ok = doc.Read(stream);
	if (error != nullptr)
		*error = stream.ErrorMessage().CStr();
	EXPECT_EQ(!ok, doc.LoadFailed());
	return ok;
}

bool
ReadFile(VanuDoc& doc, const std::string& path, std::string* error = nullptr)
{
	QE_FileStream stream;
	EXPECT_EQ(QE_OK, stream.Open(path.c_str(), true));
	bool ok = doc.Read(stream);
	if (error != nullptr)
		*error = stream.ErrorMessage().CStr();
	return ok;
}

std::string
MemoryText(VanuDoc& doc, const char* creator = nullptr)
{
	QE_MemoryStream stream;
	EXPECT_EQ(QE_OK, stream.Open(0));
	EXPECT_EQ(0, doc.Write(stream, creator));
	stream.Rewind();
	return RestOf(stream);
}

TEST(DocumentFile, FileRoundTripIsByteExact)
{
	for (const char* leaf : {"rich.vanu", "minimal.vanu"}) {
		std::string path = TestTempPath(leaf);
		std::string original = Fixture(leaf);
		WriteRawFile(path, original);
		VanuDoc doc;
		ASSERT_TRUE(ReadFile(doc, path)) << leaf;
		std::string out = TestTempPath("out.vanu");
		ASSERT_EQ(QE_OK, doc.WriteFile(out.c_str(), nullptr));
		EXPECT_EQ(original, ReadRawFile(out)) << leaf;
	}
}

TEST(DocumentFile, RichFixtureHoldsWhatItShows)
{
	std::string path = TestTempPath("rich.vanu");
	WriteRawFile(path, Fixture("rich.vanu"));
	VanuDoc doc;
	ASSERT_TRUE(ReadFile(doc, path));
	EXPECT_EQ(640, doc.Width());
	EXPECT_EQ(480, doc.Height());
	EXPECT_FLOAT_EQ(30.0f, doc.Fps());
	EXPECT_EQ(3, doc.NoiseGrain());
	ASSERT_EQ(2, doc.CountStyles());
	EXPECT_STREQ("Shadow", doc.Style(1)->fName.CStr());
	ASSERT_EQ(3, doc.CountLayers());
	EXPECT_EQ(LT_GROUP, doc.Layer(1)->LayerType());
	EXPECT_EQ(LT_BONE, doc.Layer(2)->LayerType());
	VanuLayer* body = doc.Layer(0);
	EXPECT_EQ(2, body->fActions.Count());
	EXPECT_EQ(3, body->fTranslation.CountKeys());
	EXPECT_NE(nullptr, body->fTranslation.Action(0));
	EXPECT_EQ(2, doc.fCameraTrack.CountKeys());
	M_Mesh& mesh = static_cast<MeshLayer*>(body)->Mesh();
	EXPECT_EQ(3, mesh.GetNumPoints());
	EXPECT_EQ(1, mesh.GetNumShapes());
	EXPECT_EQ(1, mesh.GetNumGroups());
	// Shapes name their document styles; reading links the names to the styles.
	EXPECT_STREQ("Skin", mesh.ShapeAt(0)->fFillStyleName.CStr());
	EXPECT_EQ(doc.Style(0), mesh.ShapeAt(0)->fFillStyle);
	EXPECT_EQ(nullptr, mesh.ShapeAt(0)->fLineStyle);
	// Paths inside the document's folder are read resolved against it.
	std::string folder = std::string(VANU_TEST_TMP_DIR) + "/";
	EXPECT_EQ(folder + "music/track.wav", std::string(doc.Soundtrack(false).CStr()));
	EXPECT_EQ(folder + "maps/body.png", std::string(body->HsvImage().CStr()));
}

TEST(DocumentFile, MemoryRoundTripIsExact)
{
	VanuDoc first;
	ASSERT_TRUE(ReadText(first, WithoutCR(Fixture("rich.vanu"))));
	std::string text = MemoryText(first);
	VanuDoc second;
	ASSERT_TRUE(ReadText(second, text));
	EXPECT_EQ(text, MemoryText(second));
	// A memory stream carries every effect channel that the file left out.
	EXPECT_NE(std::string::npos, text.find("\tlayer_shading_on\n"));
}

TEST(DocumentFile, CreatorAndDateComments)
{
	VanuDoc doc;
	std::string text = MemoryText(doc, "Vanu 1.0");
	EXPECT_EQ(0u, text.find(std::string(kHead) + "### Vanu 1.0\n### Created: "));
	size_t date = text.find("### Created: ") + 13;
	std::string line = text.substr(date, text.find('\n', date) - date);
	EXPECT_EQ(24u, line.size()) << line;	// "Mon Dec 14 17:27:19 2026"
	EXPECT_NE(std::string::npos, text.find("\n\n### static values\n"));
	VanuDoc back;
	ASSERT_TRUE(ReadText(back, text));
	EXPECT_EQ(MemoryText(doc), MemoryText(back));
}

TEST(DocumentFile, NewDocumentTopLevelText)
{
	VanuDoc doc;
	std::string text = MemoryText(doc);
	EXPECT_EQ(0u, text.find(std::string(kHead) + "\n### static values\n"
		"dimensions 320 240\nframe_range 1 72\nfps 24\nback_color 255 255 255 255\n"
		"noise_grain 0\nallow_3d true\ndepth_sort false\ndistance_sort false\n"
		"depth_of_field false 2 1 0.05\nstereo_separation -1\nextra_swf_frame false\n"
		"soundtrack \"\"\n\n### styles\n\n### animated values\ncamera_track\n[\n"));
	EXPECT_EQ(text.size() - 12, text.find("\n### layers\n"));
}

struct ReadErrorCase {
	const char* text;
	const char* message;
};

class DocumentReadErrors : public ::testing::TestWithParam<ReadErrorCase> {};

TEST_P(DocumentReadErrors, FailsWithMessage)
{
	VanuDoc doc;
	std::string error;
	EXPECT_FALSE(ReadText(doc, GetParam().text, &error));
	EXPECT_EQ(GetParam().message, error);
}

INSTANTIATE_TEST_SUITE_P(Messages, DocumentReadErrors, ::testing::Values(
	ReadErrorCase{"application/x-vnd.qe_vanudoc2\n", "Bad file header: application/x-vnd.qe_vanudoc2"},
	ReadErrorCase{"", "Read error at line 1. In code file qe_tree\\lib_vanu\\vanudoc, line 1."},
	ReadErrorCase{"application/x-vnd.qe_vanudoc\nversion 15\n",
		"This file is from a newer version of Vanu, and cannot be opened by this version."},
	ReadErrorCase{"application/x-vnd.qe_vanudoc\nversion 7\n",
		"This file is from an old version of Vanu, and must be updated with the updater application."},
	ReadErrorCase{"application/x-vnd.qe_vanudoc\nversion 99999999999999999999\n",
		"This file is from a newer version of Vanu, and cannot be opened by this version."},
	ReadErrorCase{"application/x-vnd.qe_vanudoc\nversion -99999999999\n",
		"This file is from an old version of Vanu, and must be updated with the updater application."},
	ReadErrorCase{"application/x-vnd.qe_vanudoc\nversion 14\n# note\nversion 14\n",
		"Unknown keyword: version at line 4"},
	ReadErrorCase{"application/x-vnd.qe_vanudoc\nversion 14\nwidth 3\n", "Unknown keyword: width at line 3"},
	ReadErrorCase{"application/x-vnd.qe_vanudoc\nversion x\n",
		"Read error at line 2. In code file qe_tree\\lib_vanu\\vanudoc, line 3."},
	ReadErrorCase{"application/x-vnd.qe_vanudoc\nversion 14\ndimensions 10 ten\n",
		"Read error at line 3. In code file qe_tree\\lib_vanu\\vanudoc, line 4."},
	ReadErrorCase{"application/x-vnd.qe_vanudoc\nversion 14\nlayer_type 1\n{\n\tcolour 3\n}\n",
		"Unknown keyword: colour at line 5"},
	ReadErrorCase{"application/x-vnd.qe_vanudoc\nversion 14\nselected_layer last\n",
		"Read error at line 3. In code file qe_tree\\lib_vanu\\vanudoc, line 7."},
	// What a message cannot show is named instead: a byte-order mark, a DOS
	// end-of-file mark and the other control characters, raw or in UTF-8.
	ReadErrorCase{"\xEF\xBB\xBF" "application/x-vnd.qe_vanudoc\nversion 14\n",
		"The file starts with a byte-order mark."},
	ReadErrorCase{"\x1A", "Line 1 holds the byte 0x1A."},
	ReadErrorCase{"application/x-vnd.qe_vanudoc\x7F\nversion 14\n", "Line 1 holds the byte 0x7F."},
	ReadErrorCase{"application/x-vnd.qe_vanudoc\nversion 14\n\x1A", "Line 3 holds the byte 0x1A."},
	ReadErrorCase{"application/x-vnd.qe_vanudoc\nversion 14\nwidth\x85 3\n",
		"Line 3 holds the byte 0x85."},
	ReadErrorCase{"application/x-vnd.qe_vanudoc\nversion 14\nwidth\xC2\x85 3\n",
		"Line 3 holds the character U+0085."},
	ReadErrorCase{"application/x-vnd.qe_vanudoc\nversion 14\nlayer_type 1\n{\n\tcol\x01our 3\n}\n",
		"Line 5 holds the byte 0x01."},
	ReadErrorCase{"application/x-vnd.qe_vanudoc\nversion 14\nw\xC3\xAF" "dth 3\n",
		"Unknown keyword: w\xC3\xAF" "dth at line 3"}));

// NUL bytes where the text goes on, as a write cut short or zero-filled leaves
// them: each is a read error at their line, from memory and from a file,
// between blocks and inside each kind of block, rather than the end of the
// document.
// A render copy reads its document again from the text of one read from its
// file, and with it the files that names: they are reported once, by the
// document's own read, each with its damage instead of the bare failure.
TEST(DocumentFile, DamagedNamedFilesAreReportedOnceForTheDocumentAndItsCopies)
{
	std::string folder = TestTempPath("named");
	std::string doc = folder + "/doc.vanu";
	std::filesystem::remove_all(folder);
	std::filesystem::create_directories(folder);
	WriteRawFile(folder + "/switch.txt", std::string("VanuSwitch1\n1 a\n2 b\0\n", 20));
	WriteRawFile(folder + "/model.obj", "mtllib lib.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
	WriteRawFile(folder + "/lib.mtl", std::string("newmtl red\nKd 1 0\0 0\n", 22));
	WriteRawFile(doc, std::string(kHead) + "layer_type 5\n{\n\tswitch_data \"switch.txt\"\n}\n"
		"layer_type 8\n{\n\texternal_model \"model.obj\"\n}\n");
	const std::vector<std::string> expected = {
		"Switch data file " + folder + "/switch.txt: Line 3 holds a NUL byte.",
		"Material file " + folder + "/lib.mtl: Line 2 holds a NUL byte."};
	ScriptSinkCapture reports;
	FileReportCapture unusable;
	QE_FileStream stream;
	ASSERT_EQ(0, stream.Open(doc.c_str(), true));
	VanuDoc original(&stream);
	ASSERT_FALSE(original.LoadFailed()) << stream.ErrorMessage().CStr();
	EXPECT_EQ(expected, reports.Messages());
	for (int copies = 0; copies < 2; copies++) {
		std::unique_ptr<VanuDoc> copy(original.NewRenderCopy());
		ASSERT_NE(nullptr, copy);
	}
	EXPECT_EQ(expected, reports.Messages());
	EXPECT_TRUE(unusable.fReports.empty());

	QE_FileStream again;	// the holds ended with the copies' reads
	ASSERT_EQ(0, again.Open(doc.c_str(), true));
	VanuDoc reread(&again);
	EXPECT_EQ(4, reports.Count());
}

TEST(DocumentFile, NulBytesAreReadErrorsAtTheirLine)
{
	struct DamageCase { const char* label; std::string text; const char* message; };
	const std::string nul(3, '\0');
	const std::string head = std::string(kHead) + "dimensions 8 8\n";
	const DamageCase cases[] = {
		{"between blocks", head + nul + "layer_type 1\n{\n}\n", "Line 4 holds a NUL byte."},
		{"a zero-filled tail", head + "layer_type 1\n{\n}\n" + std::string(600, '\0'),
			"Line 7 holds a NUL byte."},
		{"a zero-filled tail inside a layer", head + "layer_type 1\n{\n\tname \"a\"\n"
			+ std::string(100, '\0'), "Line 7 holds a NUL byte."},
		{"inside a channel", head + "camera_zoom\n[\n" + nul + "]\n", "Line 6 holds a NUL byte."},
		{"inside a mesh", head + "layer_type 1\n{\n\tmesh\n\t[\n" + nul + "\t]\n}\n",
			"Line 8 holds a NUL byte."},
		{"inside a skeleton", head + "layer_type 4\n{\n\tskeleton\n\t[\n" + nul + "\t]\n}\n",
			"Line 8 holds a NUL byte."},
	};
	std::string path = TestTempPath("damaged.vanu");
	for (const DamageCase& c : cases) {
		SCOPED_TRACE(c.label);
		VanuDoc fromMemory;
		std::string error;
		EXPECT_FALSE(ReadText(fromMemory, c.text, &error));
		EXPECT_EQ(c.message, error);
		WriteRawFile(path, c.text);
		VanuDoc fromFile;
		EXPECT_FALSE(ReadFile(fromFile, path, &error));
		EXPECT_TRUE(fromFile.LoadFailed());
		EXPECT_EQ(c.message, error);
	}
}

TEST(DocumentFile, FailedLayerIsDroppedEarlierOnesStay)
{
	VanuDoc doc;
	EXPECT_FALSE(ReadText(doc, std::string(kHead)
		+ "style \"S\" true [ keys 1 0 1 0.1 0.5 1 1 1 1 ] true 0.01 true"
		" [ keys 1 0 1 0.1 0.5 0 0 0 1 ] \"\" false 6.28 0.25 true -1 -1 -1\n"
		"layer_type 1 { name \"a\" }\nlayer_type 1 { name \"b\" bogus }\n"));
	EXPECT_EQ(1, doc.CountStyles());
	ASSERT_EQ(1, doc.CountLayers());
	EXPECT_STREQ("a", doc.Layer(0)->Name());
}

TEST(DocumentFile, VersionsReadFromMemory)
{
	VanuDoc nine;
	ASSERT_TRUE(ReadText(nine, "application/x-vnd.qe_vanudoc\nversion 9\nfps 12\n"));
	EXPECT_EQ(9, nine.Version());
	EXPECT_FLOAT_EQ(12.0f, nine.Fps());

	VanuDoc none;
	ASSERT_TRUE(ReadText(none, "application/x-vnd.qe_vanudoc\n# only a comment\nfps 12\n"));
	EXPECT_EQ(-1, none.Version());
}

// Converts by writing the given text, or fails; records the path it was given.
class FakeConverter : public LegacyConverter {
public:
	explicit FakeConverter(const char* text) : fText(text) { fPrevious = SetLegacyConverter(this); }
	~FakeConverter() override { SetLegacyConverter(fPrevious); }

	bool Convert(const char* path, QE_Stream& output) override
	{
		fPath = path;
		if (fText == nullptr)
			return false;
		output.WriteString(fText);
		return true;
	}

	const char* fText;
	std::string fPath;
	LegacyConverter* fPrevious = nullptr;	// not owned
};

const char* const kOlderMessage = "This appears to be an older Vanu file, but it couldn't be opened.";

TEST(DocumentFile, OlderFileGoesThroughTheConverter)
{
	std::string path = TestTempPath("old.vanu");
	WriteRawFile(path, "application/x-vnd.qe_vanudoc\r\nversion 9\r\nnot parsed here\r\n");
	FakeConverter converter("application/x-vnd.qe_vanudoc\nversion 11\nframe_range 1 30\n"
		"layer_type 1\n{\n\tname \"old\"\n}\n");
	VanuDoc doc;
	ASSERT_TRUE(ReadFile(doc, path));
	EXPECT_EQ(path, converter.fPath);
	EXPECT_EQ(11, doc.Version());
	EXPECT_EQ(30, doc.RawEndFrame());
	ASSERT_EQ(1, doc.CountLayers());
	EXPECT_STREQ("old", doc.Layer(0)->Name());
}

TEST(DocumentFile, OlderFileConverterFailures)
{
	std::string path = TestTempPath("old.vanu");
	WriteRawFile(path, "application/x-vnd.qe_vanudoc\r\nversion 10\r\n");
	{
		VanuDoc doc;	// no converter installed
		std::string error;
		EXPECT_FALSE(ReadFile(doc, path, &error));
		EXPECT_EQ(kOlderMessage, error);
		EXPECT_TRUE(doc.LoadFailed());
	}
	{
		FakeConverter converter(nullptr);
		VanuDoc doc;
		std::string error;
		EXPECT_FALSE(ReadFile(doc, path, &error));
		EXPECT_EQ(kOlderMessage, error);
	}
	{
		FakeConverter converter("application/x-vnd.qe_vanudoc\nversion 11\nbogus\n");
		VanuDoc doc;
		std::string error;
		EXPECT_FALSE(ReadFile(doc, path, &error));
		EXPECT_EQ("Unknown keyword: bogus at line 3", error);
		EXPECT_TRUE(doc.LoadFailed());
	}
}

struct SelectionCase {
	const char* visibility;	// of the three layers, 't' visible
	int selected;			// -2: no "selected_layer" line
	int expected;
};

class DocumentSelection : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(DocumentSelection, ChoosesCurrentLayer)
{
	const SelectionCase& c = GetParam();
	std::string text = kHead;
	for (int i = 0; i < 3; i++)
		text += std::string("layer_type 1 { visible ") + (c.visibility[i] == 't' ? "true" : "false")
			+ " }\n";
	if (c.selected != -2)
		text += "selected_layer " + std::to_string(c.selected) + "\n";
	VanuDoc doc;
	ASSERT_TRUE(ReadText(doc, text));
	ASSERT_EQ(doc.Layer(c.expected), doc.CurrentLayer());
	EXPECT_TRUE(doc.CurrentLayer()->IsVisible());
}

INSTANTIATE_TEST_SUITE_P(Cases, DocumentSelection, ::testing::Values(
	SelectionCase{"ttf", -2, 1}, SelectionCase{"fff", -2, 0}, SelectionCase{"tff", -2, 0},
	SelectionCase{"ftf", -2, 1}, SelectionCase{"ttt", -2, 2}, SelectionCase{"fff", 7, 2},
	SelectionCase{"ttt", 0, 0}, SelectionCase{"ftt", -1, 2}));

TEST(DocumentFile, NoLayersNoCurrentLayer)
{
	VanuDoc doc;
	ASSERT_TRUE(ReadText(doc, std::string(kHead) + "selected_layer 3\n"));
	EXPECT_EQ(nullptr, doc.CurrentLayer());
}

struct StaticCase {
	const char* line;
	int width;
	int height;
	float fps;
	int grain;
};

class DocumentStaticValues : public ::testing::TestWithParam<StaticCase> {};

TEST_P(DocumentStaticValues, AreValidated)
{
	const StaticCase& c = GetParam();
	VanuDoc doc;
	ASSERT_TRUE(ReadText(doc, std::string(kHead) + c.line + "\n"));
	EXPECT_EQ(c.width, doc.Width());
	EXPECT_EQ(c.height, doc.Height());
	EXPECT_FLOAT_EQ(c.fps, doc.Fps());
	EXPECT_EQ(c.grain, doc.NoiseGrain());
}

INSTANTIATE_TEST_SUITE_P(Ranges, DocumentStaticValues, ::testing::Values(
	StaticCase{"dimensions 1 16384", 1, 16384, 24.0f, 0},
	StaticCase{"dimensions 0 -5", 1, 1, 24.0f, 0},
	StaticCase{"dimensions 16385 2000000000", 16384, 16384, 24.0f, 0},
	StaticCase{"fps 0", 320, 240, 24.0f, 0},
	StaticCase{"fps -12.5", 320, 240, 24.0f, 0},
	StaticCase{"fps 0.5", 320, 240, 0.5f, 0},
	StaticCase{"noise_grain -3", 320, 240, 24.0f, 0},
	StaticCase{"noise_grain 7 dimensions 8 9 dimensions 10 11", 10, 11, 24.0f, 7}));

// Counts how often the document sets it to a frame.
class FrameCountingLayer : public MeshLayer {
public:
	void SetCurFrame(int frame) override
	{
		fCalls++;
		MeshLayer::SetCurFrame(frame);
	}

	int fCalls = 0;
};

// The range is held without a script report: whoever opens the document
// tells its user which range the file gave, until the range is set again.
TEST(DocumentFile, AFrameRangeBeyondTheLimitIsHeldThere)
{
	ScriptSinkCapture reports;
	VanuDoc doc;
	ASSERT_TRUE(ReadText(doc, std::string(kHead) + "frame_range -2147483648 2147483647\n"));
	EXPECT_EQ(-DOC_MAX_FRAME, doc.StartFrame());
	EXPECT_EQ(DOC_MAX_FRAME, doc.EndFrame());
	EXPECT_EQ(0, reports.Count());
	int fileStart = 0;
	int fileEnd = 0;
	ASSERT_TRUE(doc.HeldFrameRange(fileStart, fileEnd));
	EXPECT_EQ(INT32_MIN, fileStart);
	EXPECT_EQ(INT32_MAX, fileEnd);
	doc.SetEndFrame(10);
	doc.SetStartFrame(1);
	EXPECT_FALSE(doc.HeldFrameRange(fileStart, fileEnd));

	VanuDoc within;
	ASSERT_TRUE(ReadText(within, std::string(kHead) + "frame_range -1000000 1000000\n"));
	EXPECT_FALSE(within.HeldFrameRange(fileStart, fileEnd));
}

// A copy read back from text sees every layer script as read from a file;
// it takes over which of them the user gave a layer in this run.
TEST(DocumentFile, RenderCopiesKeepWhereEachLayerScriptCameFrom)
{
	VanuDoc doc;
	MeshLayer* fromFile = new MeshLayer;
	fromFile->SetLayerScript("from_file.lua");
	fromFile->fScriptFromFile = true;
	GroupLayer* group = new GroupLayer;
	MeshLayer* given = new MeshLayer;
	given->SetLayerScript("given.lua");
	doc.AddLayer(fromFile);
	doc.AddLayer(group);
	group->AddLayer(given);
	std::unique_ptr<VanuDoc> copy(doc.NewRenderCopy());
	ASSERT_NE(nullptr, copy);
	ASSERT_EQ(2, copy->CountLayers());
	EXPECT_TRUE(copy->Layer(0)->fScriptFromFile);
	ASSERT_EQ(1, copy->Layer(1)->CountSubLayers());
	EXPECT_STREQ("given.lua", copy->Layer(1)->SubLayerAt(0)->LayerScript().CStr());
	EXPECT_FALSE(copy->Layer(1)->SubLayerAt(0)->fScriptFromFile);
}

// A copy for a render holds each number as the document holds it, while the
// document's file keeps six decimals.
TEST(DocumentFile, RenderCopiesHoldEveryDigitThatFilesRound)
{
	VanuDoc doc;
	MeshLayer* layer = new MeshLayer;
	layer->fAlpha.SetValue(12, 0.4000003f);
	ParticleLayer* particles = new ParticleLayer;
	particles->SetDirection(1.5707964f, 0.0f);
	doc.AddLayer(layer);
	doc.AddLayer(particles);
	std::unique_ptr<VanuDoc> copy(doc.NewRenderCopy());
	ASSERT_NE(nullptr, copy);
	ASSERT_EQ(2, copy->CountLayers());
	EXPECT_EQ(0.4000003f, copy->Layer(0)->fAlpha.GetValue(12));
	float direction = 0.0f;
	float spread = 1.0f;
	static_cast<ParticleLayer*>(copy->Layer(1))->GetDirection(direction, spread);
	EXPECT_EQ(1.5707964f, direction);
	EXPECT_EQ(0.0f, spread);

	std::string text = MemoryText(doc);
	EXPECT_NE(std::string::npos, text.find("start_dir 1.570796\n"));
	EXPECT_EQ(std::string::npos, text.find("0.4000003"));
}

TEST(DocumentFile, WriteKeepsTheCurrentFrame)
{
	VanuDoc doc;
	FrameCountingLayer* layer = new FrameCountingLayer;
	layer->fAlpha.SetValue(0, 1.0f);
	layer->fAlpha.SetValue(30, 0.5f);
	doc.AddLayer(layer);
	doc.SetCurFrame(30);
	int calls = layer->fCalls;
	std::string text = MemoryText(doc);
	EXPECT_EQ(30, doc.CurFrame());
	EXPECT_EQ(calls, layer->fCalls);
	EXPECT_FLOAT_EQ(0.5f, layer->fAlpha.value);
	doc.SetCurFrame(0);
	EXPECT_EQ(text, MemoryText(doc));	// the same text at any frame
}

TEST(DocumentFile, SaveReplacesTheFileAndClearsDirty)
{
	std::string path = TestTempPath("saved.vanu");
	WriteRawFile(path, "old contents");
	VanuDoc doc;
	ASSERT_TRUE(ReadText(doc, "application/x-vnd.qe_vanudoc\nversion 12\n"));
	doc.SetPath(path.c_str());
	doc.SetDirty();
	ASSERT_EQ(QE_OK, doc.Save("Vanu test"));
	EXPECT_FALSE(doc.IsDirty());
	EXPECT_EQ(14, doc.Version());
	std::string saved = ReadRawFile(path);
	EXPECT_EQ(0u, saved.find("application/x-vnd.qe_vanudoc\r\nversion 14\r\n### Vanu test\r\n"));
	VanuDoc back;
	EXPECT_TRUE(ReadFile(back, path));
}

TEST(DocumentFile, SaveIntoMissingFolderFails)
{
	VanuDoc doc;
	std::string path = TestTempPath("no-such-folder/doc.vanu");
	doc.SetPath(path.c_str());
	doc.SetDirty();
	EXPECT_EQ(QE_WRITE_FAILED, doc.Save(nullptr));
	EXPECT_TRUE(doc.IsDirty());
}

// A file size limit makes the writes fail part way, as a full disk would.
TEST(DocumentFile, FailedWriteKeepsTheOldFile)
{
	std::string path = TestTempPath("kept.vanu");
	WriteRawFile(path, "the previous document");
	VanuDoc doc;
	doc.SetPath(path.c_str());
	doc.SetDirty();
	struct rlimit saved;
	ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &saved));
	struct rlimit small = saved;
	small.rlim_cur = 200;
	void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
	ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
	int status = doc.Save(nullptr);
	setrlimit(RLIMIT_FSIZE, &saved);
	std::signal(SIGXFSZ, oldHandler);
	EXPECT_EQ(QE_DISK_FULL, status);
	EXPECT_TRUE(doc.IsDirty());
	EXPECT_EQ("the previous document", ReadRawFile(path));
	// No temporary file is left beside it.
	EXPECT_EQ(0, system(("test -z \"$(ls " + path + ".* 2>/dev/null)\"").c_str()));
}

// A name of 244 bytes, whose temporary's name would pass the system's limit
// of 255 unless shortened, saves where it is.
TEST(DocumentFile, SaveUnderALongNameSucceeds)
{
	// Beside the test's own files, whose names begin with the test's name.
	std::string path = std::string(VANU_TEST_TMP_DIR) + "/" + std::string(239, 'd') + ".vanu";
	VanuDoc doc;
	doc.SetPath(path.c_str());
	doc.SetDirty();
	ASSERT_EQ(QE_OK, doc.Save("Vanu test"));
	EXPECT_NE(std::string::npos, ReadRawFile(path).find("### Vanu test\r\n"));
	std::remove(path.c_str());
}

// Another user's link at the document's name in a shared sticky folder is
// not followed, as the system would not: the save fails, the file the link
// leads to keeps its bytes, and nothing is made where a dangling one leads.
TEST(DocumentFile, SaveRefusesAnotherUsersLinkInASharedFolder)
{
	if (geteuid() != 0)
		GTEST_SKIP() << "needs root, to give the link to user nobody";
	std::string shared = TestTempPath("shared-sticky");
	std::string victim = TestTempPath("victim.vanu");
	std::string nowhere = TestTempPath("nowhere.vanu");
	mkdir(shared.c_str(), 0700);
	ASSERT_EQ(0, chmod(shared.c_str(), 01777));
	WriteRawFile(victim, "not yours");
	for (const std::string& to : {victim, nowhere}) {
		std::string link = shared + "/doc.vanu";
		unlink(link.c_str());
		ASSERT_EQ(0, symlink(to.c_str(), link.c_str()));
		ASSERT_EQ(0, lchown(link.c_str(), 65534, 65534));
		VanuDoc doc;
		doc.SetPath(link.c_str());
		doc.SetDirty();
		EXPECT_EQ(QE_WRITE_FAILED, doc.Save(nullptr)) << to;
		EXPECT_TRUE(doc.IsDirty());
		unlink(link.c_str());
		EXPECT_EQ(0, rmdir(shared.c_str())) << "something was left beside the link";
		mkdir(shared.c_str(), 0700);
		chmod(shared.c_str(), 01777);
	}
	EXPECT_EQ("not yours", ReadRawFile(victim));
	EXPECT_NE(0, access(nowhere.c_str(), F_OK));
	rmdir(shared.c_str());
}

// Saving through a symbolic link writes the file the link leads to and keeps
// the link; a layout where nothing can be written fails and stays dirty.
class DocumentSaveThroughLinks : public ::testing::TestWithParam<LinkLayout> {};

TEST_P(DocumentSaveThroughLinks, KeepsTheLinksAndFillsTheRealFile)
{
	LinkLayoutFolder folder(GetParam(), VANU_TEST_TMP_DIR);
	VanuDoc doc;
	doc.SetPath(folder.SavePath().c_str());
	doc.SetDirty();
	int status = doc.Save("Vanu test");
	bool saved = GetParam().real != nullptr
		&& ReadRawFile(folder.Path(GetParam().real)).find("### Vanu test\r\n") != std::string::npos;
	EXPECT_EQ(saved ? QE_OK : QE_WRITE_FAILED, status);
	EXPECT_EQ(!saved, doc.IsDirty());
	folder.CheckAfterSave(saved);
}

INSTANTIATE_TEST_SUITE_P(Layouts, DocumentSaveThroughLinks, ::testing::ValuesIn(LinkLayouts()),
	[](const ::testing::TestParamInfo<LinkLayout>& info) { return std::string(info.param.name); });

// Paths are written relative to the folder of the real file and read back
// from there, so a document reached through a link in another folder finds
// the files that lie beside it.
TEST(DocumentFile, PathsThroughALinkCountFromTheRealFolder)
{
	LinkLayoutFolder folder(LinkLayouts()[1], VANU_TEST_TMP_DIR);	// home/doc -> ../real/doc
	std::string sound = folder.Path("real/sound.wav");
	VanuDoc doc;
	doc.SetSoundtrack(sound.c_str());
	doc.SetPath(folder.SavePath().c_str());
	ASSERT_EQ(QE_OK, doc.Save(nullptr));
	EXPECT_NE(std::string::npos, ReadRawFile(folder.Path("real/doc")).find("\"sound.wav\""));

	VanuDoc back;
	ASSERT_TRUE(ReadFile(back, folder.SavePath()));
	EXPECT_EQ(sound, std::string(back.Soundtrack(false).CStr()));
}

// Every cut of every test document either reads or fails with a message, from
// a memory stream and from a file.
TEST(DocumentFile, EveryTruncationReadsOrFailsCleanly)
{
	for (const char* leaf : {"rich.vanu", "minimal.vanu"}) {
		std::string text = Fixture(leaf);
		std::string path = TestTempPath("cut.vanu");
		for (size_t cut = 0; cut <= text.size(); cut++) {
			std::string part = text.substr(0, cut);
			VanuDoc fromMemory;
			std::string error;
			if (!ReadText(fromMemory, part, &error)) {
				EXPECT_FALSE(error.empty()) << leaf << " cut at " << cut;
			}
			WriteRawFile(path, part);
			VanuDoc fromFile;
			if (!ReadFile(fromFile, path, &error)) {
				EXPECT_FALSE(error.empty()) << leaf << " cut at " << cut;
			}
		}
	}
}

// The crafted documents of tests/data/hostile, read from their files: each is
// refused with the message that names its fault, or reads with its values held
// to what the program works with.
TEST(DocumentFile, HostileFixturesReadAsTheUserIsTold)
{
	auto path = [](const char* leaf) {
		return std::string(VANU_TEST_DATA_DIR) + "/hostile/" + leaf;
	};
	struct Refused { const char* leaf; const char* message; };
	for (const Refused& c : {
			Refused{"huge_version.vanu", "This file is from a newer version of Vanu, and "
				"cannot be opened by this version."},
			Refused{"deep_nesting.vanu", "The layers nest more than 256 deep at line 515."},
			Refused{"nul_between_blocks.vanu", "Line 18 holds a NUL byte."},
			Refused{"zero_filled_tail.vanu", "Line 18 holds a NUL byte."},
			Refused{"nul_in_name.vanu", "Line 20 holds a NUL byte."}}) {
		VanuDoc doc;
		std::string error;
		EXPECT_FALSE(ReadFile(doc, path(c.leaf), &error)) << c.leaf;
		EXPECT_EQ(c.message, error) << c.leaf;
	}

	VanuDoc lines;
	ASSERT_TRUE(ReadFile(lines, path("extra_lines.vanu")));
	EXPECT_EQ(MeshLayer::kMaxExtraLines, static_cast<MeshLayer*>(lines.Layer(0))->fExtraLines);

	VanuDoc frame;
	ASSERT_TRUE(ReadFile(frame, path("huge_frame.vanu")));
	EXPECT_EQ(16384, frame.Width());
	EXPECT_EQ("The document's frame of 100000 x 100000 pixels is larger than 16384 x 16384; "
		"it is rendered at 16384 x 16384.", std::string(frame.FrameLimitMessage().CStr()));
	frame.SetShape(640, 480);
	EXPECT_TRUE(frame.FrameLimitMessage().IsEmpty());

	VanuDoc many;
	ASSERT_TRUE(ReadFile(many, path("many_layers.vanu")));
	ASSERT_EQ(2000, many.CountLayers());
	for (int i : {0, 999, 1999}) {
		EXPECT_EQ(std::to_string(i), many.Layer(i)->Name());
		EXPECT_EQ(many.Layer(i), many.LayerByDepth(i));
	}
}

}	// namespace

}  // namespace vanudoc_file_test
