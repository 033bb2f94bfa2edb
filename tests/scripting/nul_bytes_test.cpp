// Every reader of the text that a user's files hold refuses a NUL byte, as a
// file cut short, zero-filled or damaged holds one: documents, switch data,
// the toolbox list, settings, the string table, the scripting reference dump,
// OBJ models and their MTL libraries. Each names the NUL's line in its own
// framing, takes nothing after it, and leaves the file as it was. EPS and
// Illustrator drawings carry binary bytes by design (previews, image data):
// their import reads a NUL as any other byte, one that starts or ends nothing.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_filestream.h"
#include "core/qe_message.h"
#include "gui/qe_app.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/mesh3dlayer.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/switchlayer.h"
#include "lib_vanu/vanudoc.h"
#include "scripting/scriptingreference.h"
#include "tests/support/nul_bytes.h"
#include "tests/support/script_manager_fixture.h"
#include "tests/support/script_sink_capture.h"
#include "tests/support/stream_helpers.h"
#include "tests/support/temp_home.h"

namespace vanu_nul_bytes_test {

using vanu_script_manager_fixture::ScriptManagerFixture;
namespace fs = std::filesystem;

// Places a NUL byte in the text of eight kinds of file and checks what each reader reports. A case
// keeps its text with a visible marker; WithNul turns that into the bytes to write, and NulReport
// works out the expected report from the same text. NulBytes::Read writes the file, picks the read
// method by the Reader value, strips any framing and checks that the file is unchanged. A new
// Reader value therefore needs an entry in LeafOf and in the switch of Read. EPS drawings have a
// test of their own, which compares imported points and shapes instead of a report.
enum Reader {
	DOCUMENT,
	SWITCH_DATA,
	TOOL_LIST,
	SETTINGS,
	STRING_TABLE,
	SCRIPTING_REFERENCE,
	OBJ_MODEL,
	MTL_LIBRARY
};

// The place in words is only for the trace of a failing case. Expected report and file bytes both
// come from the marked text, so they cannot drift apart.
struct NulCase {
	Reader reader;
	const char* where;
	std::string marked;		// the file's text, "<NUL>" where the byte stands
};

std::string
RichDocument()
{
	// The file is read raw because several search texts below span line ends and spell them as CR
	// LF.
	return ReadRawFile(std::string(VANU_TEST_DATA_DIR) + "/vanudoc/rich.vanu");
}

// The document, CR LF line ends and all, with one NUL placed in it.
NulCase
InDocument(const char* where, const std::string& find, const std::string& marked)
{
	return {DOCUMENT, where, MarkIn(RichDocument(), find, marked)};
}

std::vector<NulCase>
DocumentCases()
{
	std::string rich = RichDocument();
	// Cutting at the last brace also drops the line end behind it. The brace is then put back with
	// the marker, which makes the NUL the very last byte of the file.
	std::string lastLine = rich.substr(0, rich.rfind('}')) + "}<NUL>";
	return {
		InDocument("inside a layer's quoted name", "name \"Body\"", "name \"Bo<NUL>dy\""),
		InDocument("inside a keyword", "depth_sort true", "dep<NUL>th_sort true"),
		InDocument("after a keyword", "depth_sort true", "depth_sort<NUL> true"),
		InDocument("after a value word", "depth_sort true", "depth_sort true<NUL>"),
		InDocument("inside a number", "dimensions 640 480", "dimensions 64<NUL>0 480"),
		InDocument("inside a decimal", "stereo_separation 0.25", "stereo_separation 0.2<NUL>5"),
		InDocument("in a shape record", "\"face\" false true", "\"face\" false<NUL> true"),
		InDocument("after the brace of a layer", "layer_type 1\r\n{", "layer_type 1\r\n{<NUL>"),
		InDocument("inside an action's name", "\"walk\"\r\n\t\t\t[", "\"w<NUL>alk\"\r\n\t\t\t["),
		InDocument("inside a comment", "### static values", "### static<NUL> values"),
		InDocument("inside a path", "\"music/track.wav\"", "\"music/tr<NUL>ack.wav\""),
		{DOCUMENT, "in the last line, without a line end", lastLine},
	};
}

std::vector<NulCase>
OtherCases()
{
	const std::string sw = "VanuSwitch1\n1 rest\n";
	const std::string tools = "group Draw\ncolor 100 120 140 255\n";
	const std::string settings = "\"AutoLockKeys\"\t\"TRUE\"\r\n";
	const std::string table = "# texts\r\n1 \"Open\"\r\n";
	const std::string obj = "# model\nv 0 0 0\nv 1 0 0\n";
	const std::string dump = " Class{\n  name = 'A',\n  lname = 'A',\n";
	return {
		{SWITCH_DATA, "in the magic line", "Vanu<NUL>Switch1\n1 rest\n"},
		{SWITCH_DATA, "inside a layer name", sw + "12 op<NUL>en\n20 shut\n"},
		{SWITCH_DATA, "after a frame number", sw + "12<NUL> open\n"},
		{SWITCH_DATA, "inside a frame number", sw + "1<NUL>2 open\n"},
		{SWITCH_DATA, "on a line without a frame", sw + "x<NUL>y\n20 shut\n"},
		{SWITCH_DATA, "in the last line, without a line end", sw + "20 shut<NUL>"},
		{TOOL_LIST, "inside a command word", tools + "to<NUL>ol a k\n"},
		{TOOL_LIST, "after a command word", tools + "tool<NUL> a k\n"},
		{TOOL_LIST, "inside a tool's name", tools + "tool a<NUL>b k\n"},
		{TOOL_LIST, "inside a colour number", "color 10<NUL>0 120 140 255\ntool a k\n"},
		{TOOL_LIST, "in the last line, without a line end", tools + "tool a k<NUL>"},
		{SETTINGS, "inside a quoted name", "\"Auto<NUL>LockKeys\"\t\"TRUE\"\r\n"},
		{SETTINGS, "inside a number value", settings + "\"Width\"\t\"64<NUL>0\"\r\n"},
		{SETTINGS, "after a name", settings + "\"Width\"<NUL>\t\"640\"\r\n"},
		{SETTINGS, "in the last line, without a line end", settings + "\"Width\"\t\"640\"<NUL>"},
		{STRING_TABLE, "inside a quoted text", table + "22 \"Sa<NUL>ve As\"\r\n"},
		{STRING_TABLE, "inside a number", table + "2<NUL>2 \"Save As\"\r\n"},
		{STRING_TABLE, "inside a comment", "# te<NUL>xts\r\n1 \"Open\"\r\n"},
		{STRING_TABLE, "in the last line, without a line end", table + "22 \"Save As\"<NUL>"},
		{SCRIPTING_REFERENCE, "inside a block opener", " Cla<NUL>ss{\n  lname = 'A',\n"},
		{SCRIPTING_REFERENCE, "inside a quoted value", dump + "  btype = 'B<NUL>',\n },\n"},
		{SCRIPTING_REFERENCE, "in the last line, without a line end",
			dump + "  btype = '',\n }<NUL>"},
		{OBJ_MODEL, "inside a keyword", obj + "v<NUL>t 0 1\nv 0 1 0\nf 1 2 3\n"},
		{OBJ_MODEL, "inside a number", obj + "v 0 1.<NUL>5 0\nf 1 2 3\n"},
		{OBJ_MODEL, "in a face record", obj + "v 0 1 0\nf 1 2<NUL> 3\n"},
		{OBJ_MODEL, "inside a comment", "# mo<NUL>del\nv 0 0 0\n"},
		{OBJ_MODEL, "in the last line, without a line end", obj + "v 0 1 0\nf 1 2 3<NUL>"},
		{MTL_LIBRARY, "inside a material name", "newmtl r<NUL>ed\nKd 1 0 0\n"},
		{MTL_LIBRARY, "inside a number", "newmtl red\nKd 1 0<NUL>.5 0\n"},
		{MTL_LIBRARY, "in the last line, without a line end", "newmtl red\nKd 1 0 0<NUL>"},
	};
}

// Reads the file as the program does; each reader answers with what the user
// is told of the damage. The script sink is captured around the read.
class NulBytes : public ScriptManagerFixture {
protected:
	void SetUp() override
	{
		ScriptManagerFixture::SetUp();
		std::string pattern = std::string(VANU_TEST_TMP_DIR) + "/nul-bytes-XXXXXX";
		// mkdtemp writes the folder's final name over the X characters, so it needs the string's
		// own writable buffer.
		ASSERT_NE(nullptr, mkdtemp(pattern.data()));
		fRoot = pattern;
	}

	void TearDown() override
	{
		// With an error code given, a folder that cannot be removed does not throw out of the
		// teardown.
		std::error_code ignored;
		fs::remove_all(fRoot, ignored);
		ScriptManagerFixture::TearDown();
	}

	// The path of the case's file, in a folder of its own.
	std::string PathFor(const char* leaf)
	{
		// The running number gives each case a fresh folder, so files left by earlier cases are
		// not found next to this one. Only that folder is made here; a leaf with a folder in it
		// needs Read to create the rest.
		fs::path folder = fRoot / std::to_string(fCase++);
		fs::create_directories(folder);
		return (folder / leaf).string();
	}

	std::string Read(const NulCase& c, const std::string& bytes);

	std::string ReadDocument(const std::string& path)
	{
		QE_FileStream stream;
		EXPECT_EQ(0, stream.Open(path.c_str(), true));
		// The constructor does the loading, so the failure is asked for afterwards and its text is
		// taken from the stream, which has to outlive the document.
		VanuDoc doc(&stream);
		EXPECT_TRUE(doc.LoadFailed());
		return stream.ErrorMessage().CStr();
	}

	std::string ReadSwitchData(const std::string& path, ScriptSinkCapture& reports)
	{
		SwitchLayer layer;
		layer.SetSourceFile(path.c_str());
		// Without a report the answer is empty, which then fails the framing check in Unframed
		// instead of passing unnoticed.
		return reports.Count() > 0 ? reports.Messages().back() : std::string();
	}

	std::string ReadToolList(const std::string& path)
	{
		// The list lies at tool/_tool_list.txt below the case's folder, so the scripts folder is
		// two levels up from the file.
		fs::path scripts = fs::path(path).parent_path().parent_path();
		fManager->SetScriptsFolder(scripts.string().c_str());
		// The console keeps the lines of earlier cases in the same test. Without this count an old
		// line could pass for the report of this read.
		size_t before = ConsoleTexts().size();
		fManager->LoadToolScripts();
		std::vector<std::string> lines = ConsoleTexts();
		return lines.size() > before ? lines.back() : std::string();
	}

	std::string ReadSettings(const std::string& path)
	{
		QE_Message store;
		// If the reader never sets the error, this word stays and shows up in the failed
		// comparison.
		QE_String error("untouched");
		store.ReadFile(path.c_str(), &error);
		return error.CStr();
	}

	std::string ReadStringTable(TempHome& home, const std::string& bytes)
	{
		QE_App app{"Vanu", "5.4", true};
		// The file name is built from the name and version given to the application, and it goes
		// into the temporary home's program folder.
		WriteRawFile(home.Program() + "/Vanu.5.4.strings", bytes);
		QE_String error("untouched");
		app.LoadStringTable(&error);
		return error.CStr();
	}

	std::string ReadReference(const std::string& path)
	{
		GenerateScriptingReference(path.c_str());
		// The dumps describe a class A, so a page for it would mean that the damaged dump had been
		// used after all.
		EXPECT_FALSE(fs::exists(fs::path(path).parent_path() / "a.html"));
		for (const std::string& line : ConsoleTexts()) {
			// The line is found by its path, which is unique to the case, and not by its place
			// among the console lines.
			if (line.find(path) != std::string::npos)
				return line;
		}
		return std::string();
	}

	std::string ImportModel(const std::string& path, ScriptSinkCapture& reports)
	{
		Mesh3DLayer layer;
		QE_String error("untouched");
		layer.SetSourceMesh(path.c_str(), &error);
		// Most of these models hold good vertices before the NUL, such as the two in obj. Zero
		// points shows that the model is refused whole and not cut off at the damage.
		EXPECT_EQ(0, layer.Mesh().CountPoints());
		EXPECT_EQ(0, layer.Mesh().CountFaces());
		std::string report = "Model file " + path + ": " + error.CStr();
		// The same error has to arrive twice: in the out string and, with the file's path before
		// it, in the script sink.
		EXPECT_TRUE(reports.Contains(report.c_str())) << report;
		return error.CStr();
	}

	std::string ImportLibrary(const std::string& path, ScriptSinkCapture& reports)
	{
		std::string model = (fs::path(path).parent_path() / "model.obj").string();
		// A library is read only through a model that names it. The model must stand in the same
		// folder, and the library's leaf name must be the lib.mtl written here.
		WriteRawFile(model, "mtllib lib.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nusemtl red\nf 1 2 3\n");
		Mesh3DLayer layer;
		layer.SetSourceMesh(model.c_str());
		EXPECT_EQ(1, layer.Mesh().CountFaces());	// the model itself is whole
		EXPECT_EQ(0, layer.Mesh().CountMaterials());
		return reports.Count() > 0 ? reports.Messages().back() : std::string();
	}

	fs::path fRoot;
	int fCase = 0;
};

const char*
LeafOf(Reader reader)
{
	switch (reader) {
		case DOCUMENT: return "damaged.vanu";
		case SWITCH_DATA: return "switch.txt";
		case TOOL_LIST: return "tool/_tool_list.txt";
		case SETTINGS: return "Vanu.user.settings";
		case STRING_TABLE: return "Vanu.5.4.strings";
		case SCRIPTING_REFERENCE: return "structure.txt";
		case OBJ_MODEL: return "model.obj";
		case MTL_LIBRARY: return "lib.mtl";
	}
	// Reached only by a value outside the enumeration, as the switch covers every named one.
	return "file";
}

// The report without the reader's framing, which must be there.
std::string
Unframed(const std::string& report, const std::string& framing)
{
	bool framed = report.compare(0, framing.size(), framing) == 0;
	EXPECT_TRUE(framed) << "\"" << report << "\" does not begin with \"" << framing << "\"";
	// A report without its framing goes back whole, so the comparison that follows shows the full
	// text.
	return framed ? report.substr(framing.size()) : report;
}

// Writes the file, reads it as the reader does, and answers the report.
std::string
NulBytes::Read(const NulCase& c, const std::string& bytes)
{
	// The capture has to exist before the read, as some readers report while they load.
	ScriptSinkCapture reports;
	// The string table is looked up in the program folder and not by a path handed in, so it takes
	// a temporary home and returns before the common part.
	if (c.reader == STRING_TABLE) {
		TempHome home;
		std::string report = ReadStringTable(home, bytes);
		EXPECT_EQ(bytes, ReadRawFile(home.Program() + "/Vanu.5.4.strings"));
		return report;
	}
	std::string path = PathFor(LeafOf(c.reader));
	// Needed for the tool list, whose leaf name brings a folder of its own.
	fs::create_directories(fs::path(path).parent_path());
	WriteRawFile(path, bytes);
	std::string report;
	switch (c.reader) {
		case DOCUMENT: report = ReadDocument(path); break;
		case SWITCH_DATA:
			report = Unframed(ReadSwitchData(path, reports), "Switch data file " + path + ": ");
			break;
		case TOOL_LIST: report = Unframed(ReadToolList(path), "_tool_list.txt: "); break;
		case SETTINGS: report = ReadSettings(path); break;
		case SCRIPTING_REFERENCE: report = Unframed(ReadReference(path), path + ": "); break;
		case OBJ_MODEL: report = ImportModel(path, reports); break;
		case MTL_LIBRARY:
			report = Unframed(ImportLibrary(path, reports), "Material file " + path + ": ");
			break;
		// Handled above; the entry only keeps the switch complete.
		case STRING_TABLE: break;
	}
	EXPECT_EQ(bytes, ReadRawFile(path)) << "the file was written";
	return report;
}

TEST_F(NulBytes, EveryReaderNamesTheLineAndKeepsTheFile)
{
	std::vector<NulCase> cases = DocumentCases();
	for (const NulCase& c : OtherCases())
		cases.push_back(c);
	for (const NulCase& c : cases) {
		SCOPED_TRACE(std::string(LeafOf(c.reader)) + ", " + c.where);
		EXPECT_EQ(NulReport(c.marked), Read(c, WithNul(c.marked)));
	}
}

// Points and shapes are counted apart because points can be imported without any shape being made
// from them.
struct EpsNulCase {
	const char* where;
	std::string marked;
	int points;		// 0: nothing imported
	int shapes;
};

// Each imports what the import's rules make of the bytes: a NUL inside a
// comment, a string or a number ends none of them, and one after an operator
// makes a word no rule knows.
TEST_F(NulBytes, AnEpsDrawingReadsANulAsAnyOtherByte)
{
	const std::string eps = "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 100 100\n%%EndSetup\n";
	// Three points closed by the operator f give 3 points and 1 shape, the result for rows in
	// which the NUL changes nothing.
	const std::string path = "0 0 m\n100 0 l\n100 100 l\n";
	// The open bracket after the NUL in the comment row is the trap: if the NUL ended the comment,
	// the bracket would start a string and swallow the path. In "l<NUL>" the operator is lost and
	// its point with it, which leaves 2 points and no shape. In "f<NUL>" all 3 points are there
	// but nothing makes a shape of them. The last row has only two points to begin with, again too
	// few for a shape.
	const EpsNulCase cases[] = {
		{"inside a comment keyword", "%%Bounding<NUL>Box: 0 0 100 100\n" + path + "f\n", 3, 1},
		{"inside a comment", eps + "% a<NUL> note (\n" + path + "f\n", 3, 1},
		{"inside a string", eps + "(a<NUL>) Tx\n" + path + "f\n", 3, 1},
		{"inside a number", eps + "0 0 m\n10<NUL>0 0 l\n100 100 l\nf\n", 3, 1},
		{"after an operator", eps + "0 0 m\n100 0 l<NUL>\n100 100 l\nf\n", 2, 0},
		{"alone on a line", eps + "<NUL>\n" + path + "f\n", 3, 1},
		{"in the last line, without a line end", eps + path + "f<NUL>", 3, 0},
		{"before the operands", eps + "0 0 m\n<NUL>100 0 l\nf\n", 2, 0},
	};
	for (const EpsNulCase& c : cases) {
		SCOPED_TRACE(c.where);
		std::string bytes = WithNul(c.marked);
		std::string file = PathFor("drawing.eps");
		WriteRawFile(file, bytes);
		VanuDoc doc;
		// The count is taken before the import, so the test does not depend on how many layers a
		// new document starts with.
		int layers = doc.CountLayers();
		EXPECT_EQ(c.points > 0, doc.ImportEPS(file.c_str(), nullptr));
		// This has to stop the test on a mismatch: the cast below relies on the current layer
		// being the mesh layer that the import has just added.
		ASSERT_EQ(layers + (c.points > 0 ? 1 : 0), doc.CountLayers());
		if (c.points > 0) {
			M_Mesh& mesh = static_cast<MeshLayer*>(doc.CurrentLayer())->Mesh();
			EXPECT_EQ(c.points, mesh.GetNumPoints());
			EXPECT_EQ(c.shapes, mesh.GetNumShapes());
		}
		EXPECT_EQ(bytes, ReadRawFile(file)) << "the file was written";
	}
}

}	// namespace vanu_nul_bytes_test
