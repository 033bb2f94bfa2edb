// tests/platform/host_shell_test.cpp: the desktop opener's argument vector.
#include "platform/host_shell.h"

#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "tests/support/shell_open_recorder.h"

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

}	// namespace
}	// namespace host_shell_test
