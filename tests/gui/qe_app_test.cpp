// tests/gui/qe_app_test.cpp
#include "gui/qe_app.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "gui/qe_startup.h"
#include "platform/host_events.h"
#include "tests/support/temp_home.h"

namespace qe_app_test {

namespace {

// Records the hooks in order; can quit from ReadyToRun or set a value there.
class RecordingApp : public QE_App {
public:
	RecordingApp() : QE_App("Vanu", "5.4", true) {}

	void ReadyToRun(const QE_String& path) override
	{
		fCalls.push_back("ReadyToRun:" + std::string(path.CStr()));
		if (fQuitAtStart)
			Quit();
	}

	void AboutToQuit() override { fCalls.push_back("AboutToQuit"); }

	std::vector<std::string> fCalls;
	bool fQuitAtStart = true;
};

struct StoreCase {
	const char* name;
	const char* programFile;	// program-folder user settings; null: none
	const char* userFile;		// per-user settings; null: none
	bool withConfigFolder;		// the system has a per-user folder
	const char* key;
	const char* expected;		// null: the key is gone
};

class QE_AppStores : public ::testing::TestWithParam<StoreCase> {
protected:
	TempHome fHome;
};

TEST_P(QE_AppStores, PerUserFileReplacesProgramFolderFile)
{
	const StoreCase& c = GetParam();
	if (!c.withConfigFolder) {
		unsetenv("XDG_CONFIG_HOME");
		unsetenv("HOME");
	}
	std::string programPath = fHome.Program() + "/Vanu.user.settings";
	std::string userPath = fHome.UserFolder() + "/Vanu.user.settings";
	if (c.programFile != nullptr)
		TempHome::WriteFile(programPath, c.programFile);
	if (c.userFile != nullptr)
		TempHome::WriteFile(userPath, c.userFile);

	RecordingApp app;
	EXPECT_EQ(0, app.Run());

	const char* value = nullptr;
	bool found = app.UserSettings().GetString(c.key, value);
	ASSERT_EQ(c.expected != nullptr, found);
	if (found) {
		EXPECT_STREQ(c.expected, value);
	}

	// Only the store is written back, to the per-user file when there is one.
	std::string written = TempHome::ReadFile(c.withConfigFolder ? userPath : programPath);
	EXPECT_EQ(c.expected != nullptr, written.find(std::string("\"") + c.key + "\"")
		!= std::string::npos) << written;
	EXPECT_NE(std::string::npos, written.find("\"BackCol\"\t\"216 216 216 255\""));
}

INSTANTIATE_TEST_SUITE_P(Cases, QE_AppStores, ::testing::Values(
	StoreCase{"UserValueWins", "\"A\"\t\"1\"\n", "\"A\"\t\"9\"\n", true, "A", "9"},
	StoreCase{"ProgramOnlyValueLost", "\"A\"\t\"1\"\n\"B\"\t\"2\"\n", "\"A\"\t\"9\"\n",
		true, "B", nullptr},
	StoreCase{"NoUserFileKeepsProgramValues", "\"B\"\t\"2\"\n", nullptr, true, "B", "2"},
	StoreCase{"NoConfigFolderUsesProgramFolder", "\"B\"\t\"2\"\n", nullptr, false, "B", "2"}),
	[](const auto& info) { return std::string(info.param.name); });

class QE_AppRun : public ::testing::Test {
protected:
	TempHome fHome;
};

TEST_F(QE_AppRun, QuitFromReadyToRunSkipsTheLoopButStoresEverything)
{
	TempHome::WriteFile(fHome.UserFolder() + "/Vanu.user.settings", "\"A\"\t\"1\"\n");
	RecordingApp app;
	EXPECT_EQ(0, app.Run());
	std::vector<std::string> expected = {"ReadyToRun:", "AboutToQuit"};
	EXPECT_EQ(expected, app.fCalls);
	std::string written = TempHome::ReadFile(fHome.UserFolder() + "/Vanu.user.settings");
	EXPECT_NE(std::string::npos, written.find("\"SliderGradient2\"\t\"104 155 184 255\""));
}

// The user is told, once, that the settings of this run could not be kept;
// a folder in the way of the file cannot be replaced by it.
TEST_F(QE_AppRun, AStoreThatCannotBeWrittenIsSaidOnceOnStandardError)
{
	std::string path = fHome.UserFolder() + "/Vanu.user.settings";
	std::filesystem::create_directories(path);
	class StoringApp : public RecordingApp {
		void ReadyToRun(const QE_String&) override
		{
			UserSettings().SetString("A", "1");
			Quit();
		}
	} app;
	::testing::internal::CaptureStderr();
	app.Run();
	std::string said = ::testing::internal::GetCapturedStderr();
	EXPECT_EQ("Could not write the settings file " + path + "\n", said);
	EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(QE_AppRun, EmptyStoreWritesNoFile)
{
	RecordingApp app;
	app.Run();
	EXPECT_EQ(0, app.UserSettings().CountEntries());
	EXPECT_FALSE(std::filesystem::exists(fHome.UserFolder() + "/Vanu.user.settings"));
	EXPECT_TRUE(std::filesystem::is_directory(fHome.UserFolder()));
	EXPECT_EQ(fHome.UserFolder() + "/Vanu.user.settings", app.UserSettingsPath().CStr());
}

TEST_F(QE_AppRun, FoldersFollowTheSettingsAndTheEnvironment)
{
	RecordingApp app;
	EXPECT_EQ(fHome.Program(), QE_App::AppFolder().CStr());
	EXPECT_EQ(fHome.UserFolder(), app.UserFolder().CStr());
	EXPECT_STREQ("/usr/share/fonts", app.FontFolder().CStr());
	app.UserSettings().SetString("FontDir", "/opt/fonts");
	EXPECT_STREQ("/opt/fonts", app.FontFolder().CStr());
	unsetenv("XDG_CONFIG_HOME");
	unsetenv("HOME");
	EXPECT_EQ(fHome.Program(), app.UserFolder().CStr());
}

TEST(QE_AppEventLoop, QuitRequestEndsNestedLoopAndEveryLoopAroundIt)
{
	RecordingApp app;
	ASSERT_TRUE(HostStartEvents());
	HostPostQuit();
	bool done = false;
	EXPECT_EQ(LOOP_QUIT, app.RunEventLoop(&done));
	EXPECT_TRUE(app.IsQuitRequested());
	// The quit was consumed inside; the outer loop must end on the flag
	// instead of waiting for an event that never comes.
	EXPECT_EQ(LOOP_QUIT, app.RunEventLoop(nullptr));
	HostStopEvents();
}

TEST(QE_AppEventLoop, DoneFlagEndsANestedLoop)
{
	RecordingApp app;
	ASSERT_TRUE(HostStartEvents());
	bool done = true;
	EXPECT_EQ(LOOP_DONE, app.RunEventLoop(&done));
	EXPECT_FALSE(app.IsQuitRequested());
	HostPostWake();
	done = false;
	app.Quit();	// posts the quit request: the wake event is taken first
	EXPECT_EQ(LOOP_QUIT, app.RunEventLoop(&done));
	HostStopEvents();
}

TEST(QE_AppLock, IsRecursiveForItsThread)
{
	RecordingApp app;
	ASSERT_TRUE(app.Lock(-1));
	EXPECT_TRUE(app.Lock(0));
	app.Unlock();
	app.Unlock();
}

}	// namespace

}  // namespace qe_app_test
