// tests/platform/host_threadcheck_test.cpp: the guard that keeps SDL on the
// window thread, and the clipboard picture's ways that need no display.
#include "platform/host_threadcheck.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/clipboard_picture.h"
#include "platform/host_events.h"
#include "platform/host_screen.h"
#include "platform/host_window.h"

namespace host_threadcheck_test {

namespace {

std::vector<std::string> sFaults;

void
NoteFault(const char* what)
{
	sFaults.push_back(what);
}

class ThreadCheck : public ::testing::Test {
protected:
	void SetUp() override
	{
		setenv("SDL_VIDEODRIVER", "offscreen", 1);
		ASSERT_TRUE(HostStartVideo());
		sFaults.clear();
		fPrevious = HostSetThreadFaultHandler(NoteFault);
	}
	void TearDown() override { HostSetThreadFaultHandler(fPrevious); }

	host_thread_fault_handler fPrevious = nullptr;
};

#ifndef NDEBUG
// Each wrapper a worker could reach names itself when it runs on another
// thread; on the window thread the same calls pass.
TEST_F(ThreadCheck, WrappersReachedFromAWorkerAreCaught)
{
	HostWindow* window = HostCreateWindow("check", 0, 0, 40, 30, HOST_WINDOW_NORMAL, false,
		true, nullptr);
	ASSERT_NE(nullptr, window);
	uint32_t pixel = 0xFF102030u;
	struct Case {
		const char* name;
		std::function<void()> call;
	} cases[] = {
		{"HostBlitToWindow",
			[&] { HostBlitToWindow(window, reinterpret_cast<uint8_t*>(&pixel), 1, 1, 4, 0, 0,
				nullptr, 0); }},
		{"HostInvalidateWindow", [&] { HostInvalidateWindow(window); }},
		{"HostSetWindowTitle", [&] { HostSetWindowTitle(window, "worker"); }},
		{"HostStartTimer", [&] { HostStartTimer(window, 7, 1000); }},
		{"HostStopTimer", [&] { HostStopTimer(window, 7); }},
		{"HostPostWake", [] { HostPostWake(); }},
		{"HostSetClipboardText", [] { HostSetClipboardText("worker"); }},
		{"HostScreenUsableBounds", [] {
			int l = 0, t = 0, w = 0, h = 0;
			HostScreenUsableBounds(&l, &t, &w, &h);
		}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		sFaults.clear();
		c.call();
		EXPECT_TRUE(sFaults.empty());
		// SDL keeps a thread's error text until that thread cleans up, which
		// a thread SDL did not start must do itself.
		std::thread worker([&c] {
			c.call();
			SDL_TLSCleanup();
		});
		worker.join();
		ASSERT_FALSE(sFaults.empty());
		EXPECT_EQ(c.name, sFaults[0]);	// the first wrapper reached; it may call others
	}
	sFaults.clear();
	HostDestroyWindow(window);
	EXPECT_TRUE(sFaults.empty()) << "the window thread was caught";
}

// Without a handler the check ends the program with the wrapper's name.
TEST_F(ThreadCheck, UncaughtCallAborts)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	HostSetThreadFaultHandler(nullptr);
	EXPECT_DEATH(
		{
			std::thread worker([] { HostPostWake(); });
			worker.join();
		},
		"HostPostWake called SDL on a thread other than the window thread");
}
#endif

// Before the queue starts no thread is the window thread; stopping it
// forgets the one recorded.
TEST(ThreadCheckRecord, WindowThreadIsTheOneThatStartedTheQueue)
{
	ASSERT_TRUE(HostStartEvents());
	EXPECT_TRUE(HostOnWindowThread());
	bool elsewhere = true;
	std::thread([&] { elsewhere = HostOnWindowThread(); }).join();
	EXPECT_FALSE(elsewhere);
	HostForgetWindowThread();
	std::thread([&] { elsewhere = HostOnWindowThread(); }).join();
	EXPECT_TRUE(elsewhere);
	HostNoteWindowThread();
}

// The helper programs are looked up on PATH: only regular executable files
// count.
TEST(ClipboardPictureProgram, FoundOnlyAsAnExecutableOnThePath)
{
	std::string folder = std::string(VANU_TEST_TMP_DIR) + "/find-program";
	std::filesystem::remove_all(folder);
	std::filesystem::create_directories(folder + "/sub/xclip");
	std::ofstream(folder + "/plain") << "#!/bin/sh\n";
	std::ofstream(folder + "/runs") << "#!/bin/sh\n";
	std::filesystem::permissions(folder + "/runs", std::filesystem::perms::owner_all);
	const char* saved = getenv("PATH");
	std::string previous = saved != nullptr ? saved : "";
	setenv("PATH", ("/nonexistent:" + folder + "/sub:" + folder).c_str(), 1);
	EXPECT_EQ(folder + "/runs", HostFindProgram("runs"));
	EXPECT_EQ("", HostFindProgram("plain"));	// not executable
	EXPECT_EQ("", HostFindProgram("xclip"));	// a folder
	EXPECT_EQ("", HostFindProgram("absent"));
	EXPECT_EQ("", HostFindProgram(""));
	setenv("PATH", previous.c_str(), 1);
	std::filesystem::remove_all(folder);
}

// Under the offscreen driver there is no clipboard for pictures unless a sink
// takes them; an empty picture is never published.
TEST_F(ThreadCheck, OffscreenDriverHasNoWayButASink)
{
	EXPECT_EQ(CLIPBOARD_PICTURE_NONE, HostClipboardPictureWay());
	EXPECT_EQ(CLIPBOARD_PICTURE_NONE, HostPublishClipboardPicture("png", "bmp"));
	static int sCalls = 0;
	sCalls = 0;
	HostSetClipboardPictureSink([](const std::string& png, const std::string&) {
		sCalls += png == "png" ? 1 : 100;
	});
	EXPECT_TRUE(HostCanCopyPicture());
	EXPECT_EQ(CLIPBOARD_PICTURE_SINK, HostPublishClipboardPicture("png", "bmp"));
	EXPECT_EQ(CLIPBOARD_PICTURE_NONE, HostPublishClipboardPicture("", ""));
	EXPECT_EQ(1, sCalls);
	HostSetClipboardPictureSink(nullptr);
	EXPECT_FALSE(HostCanCopyPicture());
}

}	// namespace

}	// namespace host_threadcheck_test
