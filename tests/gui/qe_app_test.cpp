// tests/gui/qe_app_test.cpp
#include "gui/qe_app.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/qe_filereplacement.h"
#include "gui/qe_startup.h"
#include "platform/host_events.h"
#include "tests/support/full_disk.h"
#include "tests/support/shared_folder_moves.h"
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

// What keeps the settings file from being written at the end of the run.
enum SettingsRefusal { REFUSAL_FOLDER_IN_THE_WAY, REFUSAL_FULL_DISK, REFUSAL_PLANTED_LINK };

struct RefusedStoreCase {
	const char* name;
	SettingsRefusal refusal;
	const char* cause;
};

class QE_AppRefusedStores : public QE_AppRun,
	public ::testing::WithParamInterface<RefusedStoreCase> {};

// The user is told, once, that the settings of this run could not be kept,
// and why, in the save alert's words: a folder in the way of the file cannot
// be replaced by it, a full disk takes no file, and another user's link in a
// shared folder is not followed. What was there stays.
TEST_P(QE_AppRefusedStores, AreSaidOnceOnStandardErrorWithTheCause)
{
	const RefusedStoreCase& c = GetParam();
	std::string path = fHome.UserFolder() + "/Vanu.user.settings";
	std::string victim = fHome.Root() + "/victim.settings";
	if (c.refusal == REFUSAL_FOLDER_IN_THE_WAY)
		std::filesystem::create_directories(path);
	if (c.refusal == REFUSAL_FULL_DISK)
		QE_FileReplacement::SetCreationHook(FillTheDisk);
	if (c.refusal == REFUSAL_PLANTED_LINK) {
		TempHome::WriteFile(victim, "root's own");
		std::filesystem::create_directories(fHome.UserFolder());
		if (geteuid() != 0 || !PlantAnotherUsersLink(fHome.UserFolder(), "Vanu.user.settings",
				victim))
			GTEST_SKIP() << "needs root, to give the link to user nobody";
	}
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
	QE_FileReplacement::SetCreationHook(nullptr);
	EXPECT_EQ("Could not write the settings file " + path + ": " + c.cause + "\n", said);
	if (c.refusal == REFUSAL_FOLDER_IN_THE_WAY) {
		EXPECT_TRUE(std::filesystem::is_directory(path));
	}
	if (c.refusal == REFUSAL_PLANTED_LINK) {
		EXPECT_EQ("root's own", TempHome::ReadFile(victim));
		EXPECT_TRUE(std::filesystem::is_symlink(path));
	}
}

INSTANTIATE_TEST_SUITE_P(Refusals, QE_AppRefusedStores, ::testing::Values(
	RefusedStoreCase{"FolderInTheWay", REFUSAL_FOLDER_IN_THE_WAY, "Not a regular file."},
	RefusedStoreCase{"FullDisk", REFUSAL_FULL_DISK, "The disk is full."},
	RefusedStoreCase{"PlantedLink", REFUSAL_PLANTED_LINK, "Permission denied."}),
	[](const auto& info) { return std::string(info.param.name); });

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
