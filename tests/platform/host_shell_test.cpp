// tests/platform/host_shell_test.cpp: the desktop opener's argument vector.
#include "platform/host_shell.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/shell_open_recorder.h"
#include "tests/support/standin_opener.h"

namespace host_shell_test {
namespace {

using shell_open_recorder::Arguments;
using shell_open_recorder::ShellOpenRecorder;

std::string
CurrentFolder()
{
	char folder[4096];
	return getcwd(folder, sizeof folder) != nullptr ? folder : "";
}

TEST(HostShellTest, OpensWithXdgOpenAndTheAbsolutePathAsItsOnlyArgument)
{
	const std::string here = CurrentFolder();
	ASSERT_FALSE(here.empty());
	const std::string base = here == "/" ? "/" : here + "/";
	struct Case {
		const char* path;
		std::string expected;
	} cases[] = {
		{"/tmp/movie one.mov", "/tmp/movie one.mov"},
		// A relative name is found from the current folder, and one that
		// starts with "-" cannot pass for an option of the opener.
		{"movie.mov", base + "movie.mov"},
		{"-movie.mov", base + "-movie.mov"},
		{"sub/$(x);'q'.mov", base + "sub/$(x);'q'.mov"},
	};
	for (const Case& c : cases) {
		ShellOpenRecorder recorder;
		EXPECT_TRUE(HostOpenWithDesktop(c.path)) << c.path;
		ASSERT_EQ(1u, recorder.Calls().size()) << c.path;
		EXPECT_EQ((Arguments{"xdg-open", c.expected}), recorder.Calls()[0]) << c.path;
	}
}

TEST(HostShellTest, NothingOrAnEmptyPathStartsNothing)
{
	ShellOpenRecorder recorder;
	EXPECT_FALSE(HostOpenWithDesktop(nullptr));
	EXPECT_FALSE(HostOpenWithDesktop(""));
	EXPECT_TRUE(recorder.Calls().empty());
}

// Polls until the opener has ended or a hang guard passes.
host_opener_state
EndOf(HostOpener& opener)
{
	auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
	while (opener.Poll() == HOST_OPENER_RUNNING && std::chrono::steady_clock::now() < limit)
		std::this_thread::sleep_for(std::chrono::milliseconds(5));
	return opener.State();
}

// How the opener ended, as the caller learns it without waiting: a start that
// fails tells why at once, an opener that runs tells its exit status later.
TEST(HostOpenerTest, TellsHowTheOpenerEnded)
{
	struct Case {
		int exitStatus;		// of the stand-in; kMissing: none on PATH
		bool started;
		host_opener_state end;
		int status;
		int startError;
	} cases[] = {
		{0, true, HOST_OPENER_SUCCEEDED, 0, 0},
		{1, true, HOST_OPENER_FAILED, 1, 0},
		{4, true, HOST_OPENER_FAILED, 4, 0},
		{StandInOpener::kMissing, false, HOST_OPENER_FAILED, 0, ENOENT},
	};
	for (const Case& c : cases) {
		StandInOpener standIn(c.exitStatus);
		HostOpener opener;
		EXPECT_EQ(HOST_OPENER_IDLE, opener.State());
		EXPECT_EQ(c.started, opener.Start("/tmp/movie one.mov")) << c.exitStatus;
		EXPECT_EQ(c.end, EndOf(opener)) << c.exitStatus;
		EXPECT_EQ(c.status, opener.ExitStatus()) << c.exitStatus;
		EXPECT_EQ(c.startError, opener.StartError()) << c.exitStatus;
		EXPECT_EQ("/tmp/movie one.mov", opener.Path());
		if (c.started) {
			EXPECT_EQ("/tmp/movie one.mov\n", standIn.Opened()) << c.exitStatus;
		}
		EXPECT_FALSE(opener.Start("/tmp/again.mov")) << "started twice";
	}
}

TEST(HostOpenerTest, TheHookStandsInForTheOpener)
{
	ShellOpenRecorder recorder;
	HostOpener opener;
	EXPECT_TRUE(opener.Start("/tmp/m.mov"));
	EXPECT_EQ(HOST_OPENER_SUCCEEDED, opener.State());
	EXPECT_EQ((Arguments{"xdg-open", "/tmp/m.mov"}), recorder.Calls().at(0));
	HostOpener empty;
	EXPECT_FALSE(empty.Start(""));
	EXPECT_EQ(HOST_OPENER_FAILED, empty.State());
	EXPECT_EQ(1u, recorder.Calls().size());
}

// The output comes back whole (more than a pipe holds at once), the exit
// status as the program gave it, and a program that cannot start is -1.
TEST(HostRunCapturingOutputTest, GathersTheOutputAndTheExitStatus)
{
	struct Case {
		std::vector<const char*> arguments;
		int status;
		std::string output;
	};
	const std::string big(200000, 'x');
	const Case cases[] = {
		{{"sh", "-c", "printf 'one\\ntwo'; exit 3"}, 3, "one\ntwo"},
		{{"sh", "-c", "head -c 200000 /dev/zero | tr '\\0' x"}, 0, big},
		{{"sh", "-c", "kill -9 $$"}, -1, ""},
		{{"no-such-program-here"}, -1, ""},
	};
	for (const Case& c : cases) {
		std::vector<const char*> arguments = c.arguments;
		arguments.push_back(nullptr);
		std::string output = "left from before";
		EXPECT_EQ(c.status, HostRunCapturingOutput(arguments.data(), &output)) << c.arguments[0];
		EXPECT_EQ(c.output, output) << c.arguments.back();
	}
}

}	// namespace
}	// namespace host_shell_test
