// tests/app/vanuapp_test.cpp
#include "app/vanuapp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/vanu_app_seams.h"
#include "app/vanu_preferences.h"
#include "core/qe_message.h"
#include "core/qe_seams.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_startup.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanu_seams.h"
#include "platform/host_events.h"
#include "tests/support/temp_home.h"

namespace vanuapp_test {

namespace {

// Runs the whole program inside the test process against a temporary home folder, so a test can
// check the exit status, the captured output and the files left behind. Googletest builds a new
// fixture for each test, which gives each one its own fHome. Preferences such as BackCol are
// globals that outlive the fixture, hence the reset in TearDown.
class VanuAppRun : public ::testing::Test {
protected:
	void TearDown() override { ResetPreferences(); }

	// The whole program with these arguments, its standard output captured.
	int RunProgram(std::vector<const char*> arguments)
	{
		// The program name takes the argv[0] slot, so callers list only real arguments: {"-r"}
		// reaches ProgramMain with a count of 2. The vector is passed by value, so a test
		// parameter is not changed.
		arguments.insert(arguments.begin(), "vanu");
		testing::internal::CaptureStdout();
		int status = ProgramMain(int(arguments.size()), arguments.data(), AppMain);
		fOutput = testing::internal::GetCapturedStdout();
		return status;
	}

	std::string UserFile() const { return fHome.UserFolder() + "/Vanu.user.settings"; }

	TempHome fHome;
	std::string fOutput;
};

// The editor, quitting at once: a quit request waiting in the queue ends the
// loop before anything else happens. False without an offscreen video driver.
bool
StartOffscreenAndQueueQuit()
{
	// The 1 replaces a value already in the environment. SDL reads the variable when video starts,
	// so it has to be set first.
	setenv("SDL_VIDEODRIVER", "offscreen", 1);
	if (!HostStartVideo())
		return false;
	// Must be queued before RunProgram, which otherwise would sit in the event loop with nothing
	// to end it.
	HostPostQuit();
	return true;
}

TEST_F(VanuAppRun, EditorStoresEveryPreferenceAndTheSchemeAndRegistersTheType)
{
	// GTEST_SKIP returns from the test body, so the editor is never started without a quit request
	// waiting.
	if (!StartOffscreenAndQueueQuit())
		GTEST_SKIP() << "no offscreen video driver";
	EXPECT_EQ(0, RunProgram({}));

	// The home starts without a settings file, so the values found here are the defaults. An entry
	// is the quoted key, a tab, then the quoted value; the loop matches only up to the tab and so
	// accepts any value.
	std::string written = TempHome::ReadFile(UserFile());
	for (const char* key : kPreferenceKeys)
		EXPECT_NE(std::string::npos, written.find("\"" + std::string(key) + "\"\t")) << key;
	EXPECT_NE(std::string::npos, written.find("\"QualityFlags\"\t\"94\""));
	EXPECT_NE(std::string::npos, written.find("\"InsertTextText\"\t\"Text\""));
	// Matched only up to the opening quote of the value, because the folder depends on where the
	// tests are started.
	EXPECT_NE(std::string::npos, written.find("\"CurrentDirectory\"\t\""));
	EXPECT_NE(std::string::npos, written.find("\"BackCol\"\t\"216 216 216 255\""));
	EXPECT_NE(std::string::npos, written.find("\"SliderGradient2\"\t\"104 155 184 255\""));

	std::string mime = TempHome::ReadFile(fHome.Data() + "/mime/packages/vanu.xml");
	EXPECT_NE(std::string::npos, mime.find("type=\"application/x-vnd.qe_vanudoc\""));
	EXPECT_NE(std::string::npos, mime.find("<glob pattern=\"*.vanu\"/>"));
	std::string desktop = TempHome::ReadFile(fHome.Data() + "/applications/vanu.desktop");
	// The quotes around the program path keep a folder name with spaces in one piece, and %f is
	// where the desktop puts the file to open.
	EXPECT_NE(std::string::npos, desktop.find("Exec=\"" + fHome.Program() + "/vanu\" %f\n"));
}

TEST_F(VanuAppRun, StoredPreferencesGoThroughTheirRulesAndBackOut)
{
	if (!StartOffscreenAndQueueQuit())
		GTEST_SKIP() << "no offscreen video driver";
	TempHome::WriteFile(UserFile(),
		"\"QualityFlags\"\t\"1023\"\n\"GapFilling\"\t\"TRUE\"\n\"Keep\"\t\"me\"\n");
	EXPECT_EQ(0, RunProgram({}));
	std::string written = TempHome::ReadFile(UserFile());
	// 1023 comes back as 254, which is the same number with bit 0 and the bits from 8 up cleared.
	// GapFilling is likewise forced from TRUE to FALSE, while the Keep entry must survive the
	// rewrite untouched.
	EXPECT_NE(std::string::npos, written.find("\"QualityFlags\"\t\"254\""));
	EXPECT_NE(std::string::npos, written.find("\"GapFilling\"\t\"FALSE\""));
	EXPECT_NE(std::string::npos, written.find("\"Keep\"\t\"me\""));
}

// The working folder the editor quits in is stored for the next start,
// however long its path: here over 254 bytes, in folders of 60.
TEST_F(VanuAppRun, EditorStoresALongWorkingFolder)
{
	if (!StartOffscreenAndQueueQuit())
		GTEST_SKIP() << "no offscreen video driver";
	std::filesystem::path folder = fHome.Root();
	// Five names of 60 characters plus their separators add 305 bytes, so the path passes 254
	// whatever the length of the root.
	for (int i = 0; i < 5; i++)
		folder /= std::string(60, char('a' + i));
	std::filesystem::create_directories(folder);
	ASSERT_GT(folder.string().size(), 254u);
	std::filesystem::path started = std::filesystem::current_path();
	std::filesystem::current_path(folder);
	int status = RunProgram({});
	// Asked of the system instead of taken from folder, since the reported path has symbolic links
	// resolved and may differ from the one built above.
	std::string stored = std::filesystem::current_path().string();
	// The working folder belongs to the process, so it is put back before the checks and later
	// tests do not start in this one.
	std::filesystem::current_path(started);
	EXPECT_EQ(0, status);
	std::string written = TempHome::ReadFile(UserFile());
	// Including the closing quote and line end makes a path cut short fail.
	EXPECT_NE(std::string::npos, written.find("\"CurrentDirectory\"\t\"" + stored + "\"\r\n"))
		<< written;
}

// Everything below the folder, as paths relative to it.
std::vector<std::string>
Tree(const std::string& folder)
{
	std::vector<std::string> found;
	for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
		found.push_back(std::filesystem::relative(entry.path(), folder).string());
	// Directory iteration has no defined order; sorting lets callers compare against a fixed list.
	std::sort(found.begin(), found.end());
	return found;
}

struct ModeCase { std::vector<const char*> arguments; const char* output; int status; };

// VanuAppRun already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class VanuAppModes : public VanuAppRun, public ::testing::WithParamInterface<ModeCase> {};

// A render reads the settings but writes nothing of its own: no settings
// file, no file association, not even their folders.
TEST_P(VanuAppModes, FirstTokenChoosesTheRendererOnlyWhenExactlyDashR)
{
	EXPECT_EQ(GetParam().status, RunProgram(GetParam().arguments));
	// Position 0 means the output must begin with the expected text; more may follow it.
	EXPECT_EQ(0u, fOutput.find(GetParam().output)) << fOutput;
	EXPECT_EQ(std::vector<std::string>{"program"}, Tree(fHome.Root()));
}

INSTANTIATE_TEST_SUITE_P(Arguments, VanuAppModes, ::testing::Values(
	ModeCase{{"-r"}, "No input file specified.", 2},
	ModeCase{{"-r", "-v", "-f", "png"}, "No input file specified.", 2},
	ModeCase{{"-r", "picture.png"}, "Unrecognized argument: picture.png", 2},
	ModeCase{{"-r", "-f", "QT"}, "No input file specified.", 2}));	// the movie service is built in

class VanuAppRender : public VanuAppRun {
protected:
	void SetUp() override
	{
		fWork = fHome.Root() + "/work";
		std::filesystem::create_directories(fWork);
		std::filesystem::copy_file(std::string(VANU_TEST_DATA_DIR) + "/render/square.vanu",
			fWork + "/square.vanu");
	}

	int Render()
	{
		// The document and output both lie under the home's root, so Tree lists them along with
		// anything written by mistake.
		std::string doc = fWork + "/square.vanu";
		std::string out = fWork + "/out.png";
		return RunProgram({"-r", doc.c_str(), "-f", "png", "-end", "1", "-o", out.c_str()});
	}

	std::string fWork;
};

TEST_F(VanuAppRender, WritesOnlyItsOutput)
{
	TempHome::WriteFile(UserFile(), "\"QualityFlags\"\t\"1023\"\n");
	std::filesystem::file_time_type before = std::filesystem::last_write_time(UserFile());
	ASSERT_EQ(0, Render()) << fOutput;
	// Listed in sorted order to match Tree, folders included. The output name out.png gains a
	// four-digit frame number, giving out0001.png.
	std::vector<std::string> expected = {"config", "config/Pale Cinder", "config/Pale Cinder/Vanu",
		"config/Pale Cinder/Vanu/Vanu.user.settings", "program", "work", "work/out0001.png",
		"work/square.vanu"};
	EXPECT_EQ(expected, Tree(fHome.Root()));
	// The editor would rewrite 1023 as 254, so finding it unchanged shows the render did not store
	// its preferences. The time check also catches a rewrite with identical bytes.
	EXPECT_EQ("\"QualityFlags\"\t\"1023\"\n", TempHome::ReadFile(UserFile()));
	EXPECT_EQ(before, std::filesystem::last_write_time(UserFile()));
}

// As for a service account whose home folder does not exist.
TEST_F(VanuAppRender, CreatesNoMissingHome)
{
	std::string missing = fHome.Root() + "/nonexistent";
	// With both XDG variables unset, the standard folders fall back to places below HOME, which
	// here does not exist.
	setenv("HOME", missing.c_str(), 1);
	unsetenv("XDG_CONFIG_HOME");
	unsetenv("XDG_DATA_HOME");
	ASSERT_EQ(0, Render()) << fOutput;
	EXPECT_FALSE(std::filesystem::exists(missing));
	EXPECT_TRUE(std::filesystem::exists(fWork + "/out0001.png"));
}

// Without "-r" the main window opens; a quit request waiting in the queue
// ends the loop at once, and the window's placement is stored on the way out.
class VanuAppInteractive : public VanuAppRun,
	public ::testing::WithParamInterface<std::vector<const char*>> {};

TEST_P(VanuAppInteractive, OpensTheMainWindowAndStoresItsPlacementAtExit)
{
	if (!StartOffscreenAndQueueQuit())
		GTEST_SKIP() << "no offscreen video driver";
	EXPECT_EQ(0, RunProgram(GetParam()));
	EXPECT_EQ("", fOutput);
	std::string written = TempHome::ReadFile(UserFile());
	EXPECT_NE(std::string::npos, written.find("\"VanuWnd_location\"")) << written;
}

// The capital "-R" must open the editor just as no argument does, so the switch is case-sensitive.
INSTANTIATE_TEST_SUITE_P(Arguments, VanuAppInteractive, ::testing::Values(
	std::vector<const char*>{"-R"}, std::vector<const char*>{}));

// A script host that hands out a marker object instead of a Lua state.
class FakeScriptHost : public VanuScriptHost {
public:
	ScriptManager* CreateScriptManager() override
	{
		fCreated++;
		// The address serves only as a non-null identity; the fake never reads through it.
		return reinterpret_cast<ScriptManager*>(&fMarker);
	}

	void DeleteScriptManager(ScriptManager* manager) override
	{
		// A foreign pointer adds 100, so one wrong deletion cannot pass for the single correct
		// one.
		fDeleted += manager == reinterpret_cast<ScriptManager*>(&fMarker) ? 1 : 100;
	}

	int fMarker = 0;
	int fCreated = 0;
	int fDeleted = 0;
};

TEST_F(VanuAppRun, ScriptManagerLivesFromConstructionToAboutToQuit)
{
	FakeScriptHost host;
	VanuScriptHost* previous = SetScriptHost(&host);
	{
		// The inner block destroys the app while the fake host is still installed; the previous
		// host returns only afterwards, before the local fake goes away.
		VanuApp app;
		EXPECT_EQ(&app, GetApp());
		EXPECT_EQ(1, host.fCreated);
		EXPECT_NE(nullptr, GetScriptManager());
		app.AboutToQuit();
		EXPECT_EQ(1, host.fDeleted);
		EXPECT_EQ(nullptr, GetScriptManager());
	}
	SetScriptHost(previous);
}

TEST_F(VanuAppRun, ToolCursorsAreBuiltAtConstruction)
{
	VanuApp app;
	for (int which = 0; which < TOOL_CURSOR_COUNT; which++) {
		// An assertion, because the next two lines dereference the pointer.
		ASSERT_NE(nullptr, app.ToolCursor(which));
		EXPECT_TRUE(app.ToolCursor(which)->IsValid());
		EXPECT_EQ(7, app.ToolCursor(which)->HotX());
	}
	// The count is the first index past the end and must give null. Construction alone opens no
	// main window.
	EXPECT_EQ(nullptr, app.ToolCursor(TOOL_CURSOR_COUNT));
	EXPECT_EQ(nullptr, app.MainWindow());
}

TEST_F(VanuAppRun, DocumentModelReadsTheStringTableAndSchemeWhileTheAppLives)
{
	const rgb_color fallback = {1, 2, 3, 255};
	rgb_color savedBack = BackCol;
	{
		VanuApp app;
		app.AddString(4711, "Kanal");
		EXPECT_STREQ("Kanal", AppString(4711, "Channel").CStr());
		// An id the table lacks is added with the default, as the table does.
		EXPECT_STREQ("Opacity", AppString(4712, "Opacity").CStr());
		// The lookup before this one stored "Opacity" under 4712, so the new default "other" is
		// ignored.
		EXPECT_STREQ("Opacity", app.GetString(4712, "other").CStr());

		// Changed after the app was built, so the lookup must read the current value and not a
		// copy from construction. Red 10 differs from the fallback's 1, which tells the two apart.
		BackCol = rgb_color{10, 20, 30, 255};
		rgb_color back = AppSchemeColor("BackCol", fallback);
		EXPECT_EQ(10, back.r);
		EXPECT_EQ(30, back.b);
		EXPECT_EQ(1, AppSchemeColor("NoSuchKey", fallback).r);
	}
	BackCol = savedBack;
	// With the app gone, the "Kanal" entry no longer counts and callers get their own defaults
	// back.
	EXPECT_STREQ("Channel", AppString(4711, "Channel").CStr());
	EXPECT_EQ(1, AppSchemeColor("BackCol", fallback).r);
}

TEST_F(VanuAppRun, MediaCodeSeesTheUserSettingsAndProgramFolderWhileTheAppLives)
{
	{
		VanuApp app;
		EXPECT_EQ(&app.UserSettings(), UserSettings());
		EXPECT_STREQ(fHome.Program().c_str(), AppFolder().CStr());
	}
	// Once the app is destroyed the accessors return null and an empty path, so no pointer to its
	// settings lingers.
	EXPECT_EQ(nullptr, UserSettings());
	EXPECT_TRUE(AppFolder().IsEmpty());
}

}	// namespace

}  // namespace vanuapp_test
