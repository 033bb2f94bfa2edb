// tests/app/vanuapp_test.cpp
#include "app/vanuapp.h"

#include <gtest/gtest.h>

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

namespace {

class VanuAppRun : public ::testing::Test {
protected:
	void TearDown() override { ResetPreferences(); }

	// The whole program with these arguments, its standard output captured.
	int RunProgram(std::vector<const char*> arguments)
	{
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

TEST_F(VanuAppRun, RenderModeWithoutInputStoresEveryPreferenceAndTheScheme)
{
	EXPECT_EQ(2, RunProgram({"-r"}));
	EXPECT_EQ("No input file specified.\n", fOutput);

	std::string written = TempHome::ReadFile(UserFile());
	for (const char* key : kPreferenceKeys)
		EXPECT_NE(std::string::npos, written.find("\"" + std::string(key) + "\"\t")) << key;
	EXPECT_NE(std::string::npos, written.find("\"QualityFlags\"\t\"94\""));
	EXPECT_NE(std::string::npos, written.find("\"InsertTextText\"\t\"Text\""));
	EXPECT_NE(std::string::npos, written.find("\"CurrentDirectory\"\t\""));
	EXPECT_NE(std::string::npos, written.find("\"BackCol\"\t\"216 216 216 255\""));
	EXPECT_NE(std::string::npos, written.find("\"SliderGradient2\"\t\"104 155 184 255\""));

	std::string mime = TempHome::ReadFile(fHome.Data() + "/mime/packages/vanu.xml");
	EXPECT_NE(std::string::npos, mime.find("type=\"application/x-vnd.qe_vanudoc\""));
	EXPECT_NE(std::string::npos, mime.find("<glob pattern=\"*.vanu\"/>"));
	std::string desktop = TempHome::ReadFile(fHome.Data() + "/applications/vanu.desktop");
	EXPECT_NE(std::string::npos, desktop.find("Exec=\"" + fHome.Program() + "/vanu\" %f\n"));
}

TEST_F(VanuAppRun, StoredPreferencesGoThroughTheirRulesAndBackOut)
{
	TempHome::WriteFile(UserFile(),
		"\"QualityFlags\"\t\"1023\"\n\"GapFilling\"\t\"TRUE\"\n\"Keep\"\t\"me\"\n");
	EXPECT_EQ(2, RunProgram({"-r"}));
	std::string written = TempHome::ReadFile(UserFile());
	EXPECT_NE(std::string::npos, written.find("\"QualityFlags\"\t\"254\""));
	EXPECT_NE(std::string::npos, written.find("\"GapFilling\"\t\"FALSE\""));
	EXPECT_NE(std::string::npos, written.find("\"Keep\"\t\"me\""));
}

struct ModeCase { std::vector<const char*> arguments; const char* output; int status; };

class VanuAppModes : public VanuAppRun, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(VanuAppModes, FirstTokenChoosesTheRendererOnlyWhenExactlyDashR)
{
	EXPECT_EQ(GetParam().status, RunProgram(GetParam().arguments));
	EXPECT_EQ(0u, fOutput.find(GetParam().output)) << fOutput;
	EXPECT_TRUE(std::filesystem::exists(UserFile()));
}

INSTANTIATE_TEST_SUITE_P(Arguments, VanuAppModes, ::testing::Values(
	ModeCase{{"-r"}, "No input file specified.", 2},
	ModeCase{{"-r", "-v", "-f", "png"}, "No input file specified.", 2},
	ModeCase{{"-r", "picture.png"}, "Unrecognized argument: picture.png", 2},
	ModeCase{{"-r", "-f", "QT"}, "No input file specified.", 2}));	// the movie service is built in

// Without "-r" the main window opens; a quit request waiting in the queue
// ends the loop at once, and the window's placement is stored on the way out.
class VanuAppInteractive : public VanuAppRun,
	public ::testing::WithParamInterface<std::vector<const char*>> {};

TEST_P(VanuAppInteractive, OpensTheMainWindowAndStoresItsPlacementAtExit)
{
	setenv("SDL_VIDEODRIVER", "offscreen", 1);
	if (!HostStartVideo())
		GTEST_SKIP() << "no offscreen video driver";
	HostPostQuit();
	EXPECT_EQ(0, RunProgram(GetParam()));
	EXPECT_EQ("", fOutput);
	std::string written = TempHome::ReadFile(UserFile());
	EXPECT_NE(std::string::npos, written.find("\"VanuWnd_location\"")) << written;
}

INSTANTIATE_TEST_SUITE_P(Arguments, VanuAppInteractive, ::testing::Values(
	std::vector<const char*>{"-R"}, std::vector<const char*>{}));

// A script host that hands out a marker object instead of a Lua state.
class FakeScriptHost : public VanuScriptHost {
public:
	ScriptManager* CreateScriptManager() override
	{
		fCreated++;
		return reinterpret_cast<ScriptManager*>(&fMarker);
	}

	void DeleteScriptManager(ScriptManager* manager) override
	{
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
		ASSERT_NE(nullptr, app.ToolCursor(which));
		EXPECT_TRUE(app.ToolCursor(which)->IsValid());
		EXPECT_EQ(7, app.ToolCursor(which)->HotX());
	}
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
		EXPECT_STREQ("Opacity", app.GetString(4712, "other").CStr());

		BackCol = rgb_color{10, 20, 30, 255};
		rgb_color back = AppSchemeColor("BackCol", fallback);
		EXPECT_EQ(10, back.r);
		EXPECT_EQ(30, back.b);
		EXPECT_EQ(1, AppSchemeColor("NoSuchKey", fallback).r);
	}
	BackCol = savedBack;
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
	EXPECT_EQ(nullptr, UserSettings());
	EXPECT_TRUE(AppFolder().IsEmpty());
}

}	// namespace
