// tests/scripting/layerscript_trust_test.cpp: the layer scripts of a document
// read from a file, run through a real Lua state: held back until the user
// answers, in the editor and in command-line renders.
#include "app/layerscript_trust.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/vanu_preferences.h"
#include "app/vanuapp.h"
#include "core/qe_filestream.h"
#include "core/qe_imagecodec.h"
#include "core/qe_memorystream.h"
#include "core/qe_path.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "gui/qe_alert.h"
#include "gui/qe_alerticons.h"
#include "gui/qe_startup.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "scripting/luahost.h"
#include "scripting/scriptinterface.h"
#include "tests/scripting/lua_fixture.h"
#include "tests/support/stream_helpers.h"

namespace vanu_layerscript_trust_test {
namespace {

const std::string kFixture = std::string(VANU_TEST_DATA_DIR) + "/scripting/layerscript_marker.vanu";
const std::string kScript = std::string(VANU_TEST_DATA_DIR) + "/scripting/layerscript_marker.lua";

// Layer scripts run in the fixture's Lua state, each call with a
// ScriptInterface of its own, as the program's runner does.
class LuaLayerRunner : public LayerScriptRunner {
public:
	explicit LuaLayerRunner(LuaHost& host) : fHost(host), fPrevious(SetLayerScriptRunner(this)) {}
	~LuaLayerRunner() override { SetLayerScriptRunner(fPrevious); }

	int RunFile(const char* path, bool fromFile) override
	{
		return fHost.RunLayerScript(path, fromFile) == 0 ? 0 : QE_READ_FAILED;
	}

	int CopyGlobal(const char* name, const char* newName) override
	{
		return fHost.CopyGlobal(name, newName);
	}

	int CallLayerFunction(const char* function, VanuDoc* doc, VanuLayer* layer) override
	{
		if (fHost.BeginFunctionCall(function) != 0)
			return QE_BAD_ARGUMENT;
		std::unique_ptr<ScriptInterface> si(new ScriptInterface(doc, nullptr));
		si->fLayer = layer;
		fHost.PushObject(si.get(), "ScriptInterface");
		fHost.Call();
		return QE_OK;
	}

	void ClearGlobal(const char* name) override
	{
		lua_pushnil(fHost.State());
		lua_setglobal(fHost.State(), name);
	}

	void Lock() override { LockLuaState(); }
	void Unlock() override { UnlockLuaState(); }

private:
	LuaHost& fHost;
	LayerScriptRunner* fPrevious;	// not owned
};

struct Question {
	int answer = TRUST_KEEP_OFF;
	int shown = 0;
	int kind = -1;
	std::vector<std::string> texts;
	std::function<void()> onShow;	// what happens while the question is shown
};
Question sQuestion;

int
AnswerQuestion(QE_Wnd*, int kind, const char* line1, const char* line2, const char* line3,
	const char* button1, const char* button2, const char* button3)
{
	sQuestion.shown++;
	sQuestion.kind = kind;
	sQuestion.texts.clear();
	for (const char* text : {line1, line2, line3, button1, button2, button3})
		sQuestion.texts.push_back(text != nullptr ? text : "");
	if (sQuestion.onShow)
		sQuestion.onShow();
	return sQuestion.answer;
}

size_t
Count(const std::string& text, const std::string& part)
{
	size_t count = 0;
	for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
		count++;
	return count;
}

std::string
ReadText(const std::string& path)
{
	std::ifstream in(path);
	std::stringstream text;
	text << in.rdbuf();
	return text.str();
}

class LayerScriptTrust : public LuaFixture {
protected:
	void SetUp() override
	{
		LuaFixture::SetUp();
		ResetPreferences();
		fRunner.reset(new LuaLayerRunner(*fHost));
		fPreviousGate = InstallLayerScriptGate();	// as the program starts
		fPreviousAnswerer = SetAlertAnswerer(AnswerQuestion);
		sQuestion = Question();
		fMarker = std::string(VANU_TEST_TMP_DIR) + "/layerscript_marker_" +
			::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
		std::replace(fMarker.begin() + std::string(VANU_TEST_TMP_DIR).size(), fMarker.end(),
			'/', '_');
		std::filesystem::remove(fMarker);
		ASSERT_EQ(0, Run(("marker_path = [[" + fMarker + "]]").c_str()));
	}

	void TearDown() override
	{
		fDoc.reset();
		SetAlertAnswerer(fPreviousAnswerer);
		SetLayerScriptGate(fPreviousGate);
		fRunner.reset();
		std::filesystem::remove(fMarker);
		ResetPreferences();
		LuaFixture::TearDown();
	}

	// Opens the document as the program does; the caller decides after.
	VanuDoc* Open(const std::string& path)
	{
		QE_FileStream stream;
		EXPECT_EQ(QE_OK, stream.Open(path.c_str(), true));
		fDoc.reset(new VanuDoc(&stream));
		EXPECT_FALSE(fDoc->LoadFailed());
		fDoc->SetCurFrame(2);
		return fDoc.get();
	}

	std::string Marker() const { return ReadText(fMarker); }

	std::unique_ptr<LuaLayerRunner> fRunner;
	std::unique_ptr<VanuDoc> fDoc;
	QE_AlertAnswerer fPreviousAnswerer = nullptr;
	LayerScriptGate* fPreviousGate = nullptr;	// not owned
	std::string fMarker;
};

class LayerScriptAnswers : public LayerScriptTrust, public ::testing::WithParamInterface<int> {};

TEST_P(LayerScriptAnswers, NothingRunsBeforeTheAnswerAndOnlyTheRunAnswerRunsIt)
{
	VanuDoc* doc = Open(kFixture);
	EXPECT_TRUE(doc->LayerScriptsHeld());
	EXPECT_EQ(kScript, HeldLayerScriptList(doc).CStr());
	EXPECT_EQ("", Marker());	// opened and set to a frame: nothing of the file ran

	sQuestion.answer = GetParam();
	bool ran = ConfirmLayerScripts(doc, nullptr);
	ASSERT_EQ(1, sQuestion.shown);
	EXPECT_EQ(ALERT_QUESTION, sQuestion.kind);
	EXPECT_NE(std::string::npos, sQuestion.texts[0].find("can run programs on this computer"));
	EXPECT_NE(std::string::npos, sQuestion.texts[1].find(kScript));
	EXPECT_NE(std::string::npos, sQuestion.texts[2].find("(dofile, require, loadfile) is not"));
	EXPECT_EQ("Keep Scripts Off", sQuestion.texts[3]);
	EXPECT_EQ("Run Scripts", sQuestion.texts[4]);
	EXPECT_EQ("Cancel", sQuestion.texts[5]);	// Escape's button keeps them off too

	doc->SetCurFrame(3);
	if (GetParam() == TRUST_RUN) {
		EXPECT_TRUE(ran);
		EXPECT_FALSE(doc->LayerScriptsHeld());
		EXPECT_EQ("loaded\nframe 2\nframe 3\n", Marker());
	} else {
		EXPECT_FALSE(ran);
		EXPECT_TRUE(doc->LayerScriptsHeld());
		EXPECT_EQ("", Marker());
		doc->Layer(0)->RunLayerScript();	// what drawing the layer does
		EXPECT_EQ("", Marker());
	}
}

INSTANTIATE_TEST_SUITE_P(Answers, LayerScriptAnswers,
	::testing::Values(int(TRUST_KEEP_OFF), int(TRUST_RUN), int(TRUST_CANCEL)),
	[](const ::testing::TestParamInfo<int>& info) {
		return std::string(info.param == TRUST_RUN ? "Run"
			: info.param == TRUST_CANCEL ? "Cancel" : "KeepOff");
	});

TEST_F(LayerScriptTrust, TheSettingRunsThemWithoutAsking)
{
	ShellPreferences().fAutoRunLayerScripts = true;
	VanuDoc* doc = Open(kFixture);
	EXPECT_EQ("", Marker());
	EXPECT_TRUE(ConfirmLayerScripts(doc, nullptr));
	EXPECT_EQ(0, sQuestion.shown);
	EXPECT_EQ("loaded\nframe 2\n", Marker());
}

TEST_F(LayerScriptTrust, ADocumentWithoutScriptsAsksNothing)
{
	VanuDoc* doc = Open(std::string(VANU_TEST_DATA_DIR) + "/render/square.vanu");
	EXPECT_EQ("", HeldLayerScriptList(doc));
	EXPECT_TRUE(ConfirmLayerScripts(doc, nullptr));
	EXPECT_EQ(0, sQuestion.shown);
	EXPECT_FALSE(doc->LayerScriptsHeld());
}

TEST_F(LayerScriptTrust, KeptOffTheyAreStillSavedAndAScriptTheUserPicksRuns)
{
	VanuDoc* doc = Open(kFixture);
	EXPECT_FALSE(ConfirmLayerScripts(doc, nullptr));
	QE_MemoryStream saved;
	ASSERT_EQ(QE_OK, saved.Open(0));
	doc->Write(saved, "test");
	saved.Rewind();
	EXPECT_NE(std::string::npos, RestOf(saved).find("layer_script \"" + kScript + "\""));

	doc->Layer(0)->SetLayerScript(kScript.c_str());	// chosen in this run
	doc->SetCurFrame(4);
	EXPECT_EQ("loaded\nframe 4\n", Marker());
}

TEST_F(LayerScriptTrust, ASubLayerOfAGroupWaitsWhileTheFileIsRead)
{
	std::string path = std::string(VANU_TEST_TMP_DIR) + "/layerscript_nested.vanu";
	{
		VanuDoc made;
		GroupLayer* group = new GroupLayer;
		made.AddLayer(group);
		MeshLayer* inner = new MeshLayer;
		group->AddLayer(inner);
		inner->SetLayerScript(kScript.c_str());
		ASSERT_EQ(QE_OK, made.WriteFile(path.c_str(), "test"));
	}
	std::filesystem::remove(fMarker);	// the made document ran it, as it should
	VanuDoc* doc = Open(path);
	EXPECT_EQ("", Marker());
	EXPECT_EQ(kScript, HeldLayerScriptList(doc).CStr());
	RunLayerScripts(doc);
	EXPECT_EQ("loaded\nframe 2\n", Marker());
	std::filesystem::remove(path);
}

TEST_F(LayerScriptTrust, ScriptsOfADocumentMadeInThisRunRun)
{
	fDoc.reset(new VanuDoc);
	MeshLayer* layer = new MeshLayer;
	fDoc->AddLayer(layer);
	layer->SetLayerScript(kScript.c_str());
	fDoc->SetCurFrame(1);
	EXPECT_EQ("loaded\nframe 1\n", Marker());
}

TEST_F(LayerScriptTrust, RenderCopiesKeepTheDocumentsChoice)
{
	VanuDoc* doc = Open(kFixture);
	std::unique_ptr<VanuDoc> heldCopy(doc->NewRenderCopy());
	ASSERT_NE(nullptr, heldCopy);
	heldCopy->SetCurFrame(5);
	EXPECT_TRUE(heldCopy->LayerScriptsHeld());
	EXPECT_EQ("", Marker());

	sQuestion.answer = TRUST_RUN;
	ASSERT_TRUE(ConfirmLayerScripts(doc, nullptr));
	std::filesystem::remove(fMarker);
	std::unique_ptr<VanuDoc> runCopy(doc->NewRenderCopy());
	ASSERT_NE(nullptr, runCopy);
	EXPECT_EQ(0, runCopy->CurFrame());	// where the file read afresh stands, not the document
	EXPECT_STREQ(doc->Path(), runCopy->Path());
	runCopy->SetCurFrame(6);
	EXPECT_NE(std::string::npos, Marker().find("frame 6"));
}

// A yes holds for the document file and its script files as they were read:
// a document replaced at the same path by one naming another script, or the
// script itself changed (to a text of the same length), is asked about again.
class LayerScriptReplaced : public LayerScriptTrust,
	public ::testing::WithParamInterface<bool> {
protected:
	void SetUp() override
	{
		LayerScriptTrust::SetUp();
		fFolder = std::string(VANU_TEST_TMP_DIR) + "/layerscript_replaced_"
			+ (GetParam() ? "document" : "script");
		std::filesystem::remove_all(fFolder);
		std::filesystem::create_directories(fFolder);
		fDocPath = fFolder + "/scripted.vanu";
		std::filesystem::copy_file(kFixture, fDocPath);
		std::filesystem::copy_file(kScript, fFolder + "/layerscript_marker.lua");
	}

	void TearDown() override
	{
		std::filesystem::remove_all(fFolder);
		LayerScriptTrust::TearDown();
	}

	VanuDoc* OpenAtPath()
	{
		VanuDoc* doc = Open(fDocPath);
		doc->SetPath(fDocPath.c_str());
		return doc;
	}

	void Replace()
	{
		std::string script = ReadText(kScript);
		if (GetParam()) {
			std::string text = ReadText(kFixture);
			size_t at = text.find("layerscript_marker.lua");
			ASSERT_NE(std::string::npos, at);
			text.replace(at, std::string("layerscript_marker.lua").size(), "other.lua");
			std::ofstream(fFolder + "/other.lua") << script;
			std::ofstream(fDocPath, std::ios::trunc) << text;
		} else {
			size_t at = script.find("mark(\"loaded\")");
			ASSERT_NE(std::string::npos, at);
			script.replace(at, 14, "mark(\"LOADED\")");
			std::ofstream(fFolder + "/layerscript_marker.lua", std::ios::trunc) << script;
		}
	}

	std::string fFolder;
	std::string fDocPath;
};

TEST_P(LayerScriptReplaced, AllowedOnceAskedAgainWhenTheFilesChanged)
{
	sQuestion.answer = TRUST_RUN;
	ASSERT_TRUE(ConfirmLayerScripts(OpenAtPath(), nullptr));
	EXPECT_EQ(1, sQuestion.shown);
	EXPECT_TRUE(LayerScriptsTrusted(fDocPath.c_str()));
	// The same files once more: the answer stands.
	EXPECT_TRUE(ConfirmLayerScripts(OpenAtPath(), nullptr));
	EXPECT_EQ(1, sQuestion.shown);

	Replace();
	EXPECT_FALSE(LayerScriptsTrusted(fDocPath.c_str()));
	sQuestion.answer = TRUST_KEEP_OFF;
	VanuDoc* doc = OpenAtPath();
	EXPECT_FALSE(ConfirmLayerScripts(doc, nullptr));
	EXPECT_EQ(2, sQuestion.shown);
	EXPECT_TRUE(doc->LayerScriptsHeld());
}

INSTANTIATE_TEST_SUITE_P(Replaced, LayerScriptReplaced, ::testing::Bool(),
	[](const ::testing::TestParamInfo<bool>& info) {
		return std::string(info.param ? "Document" : "Script");
	});

// "vanu -r" in this process, with the fixture's runner installed.
class LayerScriptRender : public LayerScriptTrust {
protected:
	void SetUp() override
	{
		LayerScriptTrust::SetUp();
		fFolder = std::string(VANU_TEST_TMP_DIR) + "/layerscript_render";
		std::filesystem::remove_all(fFolder);
		std::filesystem::create_directories(fFolder);
		fDocPath = fFolder + "/scripted.vanu";
		std::filesystem::copy_file(kFixture, fDocPath);
		std::filesystem::copy_file(kScript, fFolder + "/layerscript_marker.lua");
	}

	void TearDown() override
	{
		std::filesystem::remove_all(fFolder);
		LayerScriptTrust::TearDown();
	}

	int Render(std::vector<std::string> extra)
	{
		std::vector<std::string> arguments = {"vanu", "-r", fDocPath, "-f", "png", "-o",
			fFolder + "/frame.png", "-start", "1", "-end", "1"};
		arguments.insert(arguments.end(), extra.begin(), extra.end());
		std::vector<const char*> argv;
		for (const std::string& argument : arguments)
			argv.push_back(argument.c_str());
		testing::internal::CaptureStdout();
		testing::internal::CaptureStderr();
		int status = ProgramMain(int(argv.size()), argv.data(), AppMain);
		fOutput = testing::internal::GetCapturedStdout();
		fErrors = testing::internal::GetCapturedStderr();
		return status;
	}

	// Pixels of the rendered frame that are not the background.
	int DrawnPixels()
	{
		std::string picture;
		for (const auto& entry : std::filesystem::directory_iterator(fFolder)) {
			if (entry.path().extension() == ".png")
				picture = entry.path().string();
		}
		EXPECT_FALSE(picture.empty()) << fOutput;
		QE_PixelBuffer buffer;
		InitImageCodecs();
		bool loaded = LoadImage(QE_Path(picture.c_str()), &buffer, 0) == QE_OK;
		FreeImageCodecs();
		EXPECT_TRUE(loaded);
		if (!loaded)
			return -1;
		// The outline runs inside the frame; the corner is background.
		const uint8_t* background = buffer.PixelAddress(0, 0);
		int bytes = buffer.RowBytes() / buffer.Width();
		int drawn = 0;
		for (int y = 0; y < buffer.Height(); y++) {
			for (int x = 0; x < buffer.Width(); x++) {
				const uint8_t* pixel = buffer.PixelAddress(x, y);
				drawn += std::equal(pixel, pixel + bytes, background) ? 0 : 1;
			}
		}
		return drawn;
	}

	std::string fFolder;
	std::string fDocPath;
	std::string fOutput;
	std::string fErrors;
};

TEST_F(LayerScriptRender, WithoutTheOptionTheScriptsAreSkippedAndNamed)
{
	for (std::vector<std::string> extra : {std::vector<std::string>{},
			std::vector<std::string>{"-layerscripts", "no"}}) {
		ASSERT_EQ(0, Render(extra)) << fOutput;
		EXPECT_EQ("Layer scripts not run (add -layerscripts yes to run them): " + fFolder
			+ "/layerscript_marker.lua\n", fErrors);
		EXPECT_EQ(0, DrawnPixels());
		EXPECT_EQ("", Marker());
	}
}

TEST_F(LayerScriptRender, WithTheOptionTheScriptedFramesAreRendered)
{
	ASSERT_EQ(0, Render({"-layerscripts", "yes"})) << fOutput;
	EXPECT_EQ("", fErrors);
	EXPECT_GT(DrawnPixels(), 20);	// the outline the script made
	EXPECT_NE(std::string::npos, Marker().find("frame 1"));
}

// A script may keep state from frame to frame, so a document whose scripts run
// renders on one worker: the script file is loaded once and called once per
// frame, in order, as the frames are rendered.
TEST_F(LayerScriptRender, ARangeWithRunningScriptsRendersOnOneWorker)
{
	ASSERT_EQ(0, Render({"-layerscripts", "yes", "-end", "4"})) << fOutput;
	std::string marks = Marker();
	EXPECT_EQ(1u, Count(marks, "loaded\n")) << marks;
	for (const char* frame : {"frame 2\n", "frame 3\n", "frame 4\n"})
		EXPECT_EQ(1u, Count(marks, frame)) << marks;
	EXPECT_LT(marks.find("frame 2\n"), marks.find("frame 3\n"));
	EXPECT_LT(marks.find("frame 3\n"), marks.find("frame 4\n"));
}

// A layer script named through a link: the link pointed at another file after
// the user allowed it. Render copies, which load the scripts anew, hold the
// new file back until the user allows it in turn.
class LayerScriptSwapped : public LayerScriptTrust {
protected:
	void SetUp() override
	{
		LayerScriptTrust::SetUp();
		fFolder = std::string(VANU_TEST_TMP_DIR) + "/layerscript_swapped";
		std::filesystem::remove_all(fFolder);
		std::filesystem::create_directories(fFolder);
		for (const char* name : {"a", "b"}) {
			std::ofstream(fFolder + "/" + name + ".lua")
				<< "local file = io.open(marker_path, 'a') file:write('" << name
				<< " ran\\n') file:close()\nfunction LayerScript(si) end\n";
		}
		fLink = fFolder + "/link.lua";
		std::filesystem::create_symlink(fFolder + "/a.lua", fLink);
		std::string text = ReadText(kFixture);
		size_t at = text.find("layerscript_marker.lua");
		ASSERT_NE(std::string::npos, at);
		text.replace(at, std::string("layerscript_marker.lua").size(), "link.lua");
		fDocPath = fFolder + "/swapped.vanu";
		std::ofstream(fDocPath) << text;
	}

	void TearDown() override
	{
		std::filesystem::remove_all(fFolder);
		LayerScriptTrust::TearDown();
	}

	void PointLinkAt(const char* name)
	{
		std::filesystem::remove(fLink);
		std::filesystem::create_symlink(fFolder + "/" + name, fLink);
	}

	// A render copy of the document set to a frame, which loads its scripts.
	void RenderCopy()
	{
		std::unique_ptr<VanuDoc> copy(fDoc->NewRenderCopy());
		ASSERT_NE(nullptr, copy);
		copy->SetCurFrame(3);
	}

	bool ConsoleHas(const std::string& part)
	{
		for (const ShownLine& line : ConsoleLines()) {
			if (line.text.find(part) != std::string::npos)
				return true;
		}
		return false;
	}

	std::string fFolder;
	std::string fLink;
	std::string fDocPath;
};

TEST_F(LayerScriptSwapped, ANewTargetIsHeldBackUntilAllowedAgain)
{
	sQuestion.answer = TRUST_RUN;
	Open(fDocPath)->SetPath(fDocPath.c_str());
	ASSERT_TRUE(ConfirmLayerScripts(fDoc.get(), nullptr));
	EXPECT_NE(std::string::npos, sQuestion.texts[1].find(fLink + " (a link to " + fFolder
		+ "/a.lua)"));
	EXPECT_EQ("a ran\n", Marker());
	RenderCopy();
	EXPECT_EQ("a ran\na ran\n", Marker());	// unchanged: the copy runs it without a question

	PointLinkAt("b.lua");
	RenderCopy();
	EXPECT_EQ("a ran\na ran\n", Marker());
	EXPECT_TRUE(ConsoleHas("Layer script not run, as it changed since it was allowed to run: "
		+ fLink + " (a link to " + fFolder + "/b.lua)"));

	sQuestion.answer = TRUST_KEEP_OFF;
	ConfirmChangedLayerScripts(fDoc.get(), nullptr);
	ASSERT_EQ(2, sQuestion.shown);
	EXPECT_NE(std::string::npos, sQuestion.texts[1].find(fLink + " (a link to " + fFolder
		+ "/b.lua)"));
	RenderCopy();
	EXPECT_EQ("a ran\na ran\n", Marker());

	sQuestion.answer = TRUST_RUN;
	ConfirmChangedLayerScripts(fDoc.get(), nullptr);
	EXPECT_EQ(3, sQuestion.shown);
	RenderCopy();
	EXPECT_EQ("a ran\na ran\nb ran\n", Marker());
	ConfirmChangedLayerScripts(fDoc.get(), nullptr);
	EXPECT_EQ(3, sQuestion.shown);	// allowed as it is now: nothing to ask
}

TEST_F(LayerScriptSwapped, AScriptTheUserGaveALayerRunsInCopiesAfterEdits)
{
	fDoc.reset(new VanuDoc);
	MeshLayer* layer = new MeshLayer;
	fDoc->AddLayer(layer);
	layer->SetLayerScript((fFolder + "/a.lua").c_str());
	fDoc->SetCurFrame(1);
	EXPECT_EQ("a ran\n", Marker());
	std::ofstream(fFolder + "/a.lua", std::ios::app) << "-- edited by its author\n";
	RenderCopy();
	EXPECT_EQ("a ran\na ran\n", Marker());
	ConfirmChangedLayerScripts(fDoc.get(), nullptr);
	EXPECT_EQ(0, sQuestion.shown);
}

// Script files that are no regular file: a link to /dev/zero, a named pipe
// nobody writes to, a folder. Each is refused at once, in the question, after
// Run Scripts and in "vanu -r -layerscripts yes", where reading it would
// never end.
struct NotAFileCase {
	const char* name;
	void (*make)(const std::string& path);
	const char* link;	// what the question adds to a link's name
};

void
PrintTo(const NotAFileCase& c, std::ostream* out)
{
	*out << c.name;
}

class LayerScriptNotAFile : public LayerScriptRender,
	public ::testing::WithParamInterface<NotAFileCase> {
protected:
	void SetUp() override
	{
		LayerScriptRender::SetUp();
		fScriptPath = fFolder + "/layerscript_marker.lua";
		std::filesystem::remove(fScriptPath);
		GetParam().make(fScriptPath);
	}

	std::string fScriptPath;
};

const std::string kNotRegular = "Layer script not run, as it is not a regular file: ";

TEST_P(LayerScriptNotAFile, RefusedAtOnceAfterRunScripts)
{
	sQuestion.answer = TRUST_RUN;
	VanuDoc* doc = Open(fDocPath);
	doc->SetPath(fDocPath.c_str());
	EXPECT_TRUE(ConfirmLayerScripts(doc, nullptr));
	ASSERT_EQ(1, sQuestion.shown);
	EXPECT_NE(std::string::npos, sQuestion.texts[1].find(fScriptPath + GetParam().link
		+ " (not run: it is not a regular file)")) << sQuestion.texts[1];
	doc->SetCurFrame(3);
	std::vector<std::string> refused;
	for (const ShownLine& line : ConsoleLines()) {
		if (line.text == kNotRegular + fScriptPath)
			refused.push_back(line.text);
	}
	EXPECT_EQ(1u, refused.size());	// not read again at the next frame
	EXPECT_EQ("", Marker());
	ConfirmChangedLayerScripts(doc, nullptr);
	EXPECT_EQ(1, sQuestion.shown);	// nothing it could run to ask about
}

TEST_P(LayerScriptNotAFile, RefusedAtOnceInACommandLineRender)
{
	ASSERT_EQ(0, Render({"-layerscripts", "yes"})) << fOutput;
	EXPECT_NE(std::string::npos, fErrors.find(kNotRegular + fScriptPath + "\n")) << fErrors;
	EXPECT_EQ(0, DrawnPixels());
}

INSTANTIATE_TEST_SUITE_P(Kinds, LayerScriptNotAFile, ::testing::Values(
	NotAFileCase{"DevZero", [](const std::string& path) {
		std::filesystem::create_symlink("/dev/zero", path);
	}, " (a link to /dev/zero)"},
	NotAFileCase{"Pipe", [](const std::string& path) {
		ASSERT_EQ(0, mkfifo(path.c_str(), 0600));
	}, ""},
	NotAFileCase{"Folder", [](const std::string& path) {
		std::filesystem::create_directory(path);
	}, ""}),
	[](const ::testing::TestParamInfo<NotAFileCase>& info) {
		return std::string(info.param.name);
	});

// The bytes a load checks are the bytes it runs: a file rewritten after the
// gate's check, or while the question about it is shown, does not run as it
// now is.
class LayerScriptRewritten : public LayerScriptSwapped {
protected:
	void Rewrite(const char* name, const char* text)
	{
		std::ofstream(fFolder + "/" + name, std::ios::trunc)
			<< "local file = io.open(marker_path, 'a') file:write('" << text
			<< "\\n') file:close()\nfunction LayerScript(si) end\n";
	}
};

// Allows everything, but rewrites the file inside its check.
class RewritingGate : public LayerScriptGate {
public:
	explicit RewritingGate(std::function<void()> rewrite) : fRewrite(rewrite) {}

	bool MayRun(const char*, bool, const char* bytes, size_t count) override
	{
		fChecked.assign(bytes, count);
		fRewrite();
		return true;
	}

	std::string fChecked;

private:
	std::function<void()> fRewrite;
};

TEST_F(LayerScriptRewritten, AfterTheGatesCheckTheCheckedBytesRun)
{
	std::string checkedText = ReadText(fFolder + "/a.lua");
	RewritingGate gate([this] { Rewrite("a.lua", "rewritten ran"); });
	LayerScriptGate* previous = SetLayerScriptGate(&gate);
	fDoc.reset(new VanuDoc);
	MeshLayer* layer = new MeshLayer;
	fDoc->AddLayer(layer);
	layer->SetLayerScript((fFolder + "/a.lua").c_str());
	fDoc->SetCurFrame(1);
	SetLayerScriptGate(previous);
	EXPECT_EQ(checkedText, gate.fChecked);
	EXPECT_EQ("a ran\n", Marker());
}

TEST_F(LayerScriptRewritten, WhileTheQuestionIsShownTheNewBytesDoNotRun)
{
	sQuestion.answer = TRUST_RUN;
	sQuestion.onShow = [this] { Rewrite("a.lua", "rewritten ran"); };
	Open(fDocPath)->SetPath(fDocPath.c_str());
	EXPECT_TRUE(ConfirmLayerScripts(fDoc.get(), nullptr));
	EXPECT_EQ(1, sQuestion.shown);
	EXPECT_EQ("", Marker());
	EXPECT_TRUE(ConsoleHas("Layer script not run, as it changed since it was allowed to run: "
		+ fLink + " (a link to " + fFolder + "/a.lua)"));
	EXPECT_FALSE(LayerScriptsTrusted(fDocPath.c_str()));

	// The same for a file asked about again before a copy loads it.
	sQuestion.onShow = [this] { Rewrite("b.lua", "rewritten b ran"); };
	PointLinkAt("b.lua");
	ConfirmChangedLayerScripts(fDoc.get(), nullptr);
	EXPECT_EQ(2, sQuestion.shown);
	RenderCopy();
	EXPECT_EQ("", Marker());
}

// Run from the bytes read, a layer script reads as a file does: a first "#!"
// line is left out, and messages name the file and count its lines.
TEST_F(LayerScriptRewritten, AFirstHashLineIsLeftOutAndLinesCountAsInTheFile)
{
	std::ofstream(fFolder + "/hash.lua")
		<< "#!/usr/bin/env lua\nfunction LayerScript(si) end\nerror('line three')\n";
	fDoc.reset(new VanuDoc);
	MeshLayer* layer = new MeshLayer;
	fDoc->AddLayer(layer);
	layer->SetLayerScript((fFolder + "/hash.lua").c_str());
	fDoc->SetCurFrame(1);
	EXPECT_TRUE(ConsoleHas("hash.lua:3: line three"));
}

}	// namespace
}	// namespace vanu_layerscript_trust_test
