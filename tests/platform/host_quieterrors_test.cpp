// tests/platform/host_quieterrors_test.cpp: what reaches the standard error
// inside and outside quiet scopes, nested ones included.
#include "platform/host_quieterrors.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace host_quieterrors_test {

namespace {

void
Say(const char* text)
{
	ssize_t written = write(STDERR_FILENO, text, strlen(text));	// as a C library prints
	(void)written;
	std::fputs("+", stderr);	// and through the buffered stream
}

TEST(HostQuietErrors, OnlyWhatIsPrintedOutsideTheScopesGetsThrough)
{
	std::string path = std::string(VANU_TEST_TMP_DIR) + "/quieterrors-"
		+ std::to_string(getpid()) + ".txt";
	std::fflush(stderr);
	int saved = dup(STDERR_FILENO);
	ASSERT_GE(saved, 0);
	int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
	ASSERT_GE(file, 0);
	dup2(file, STDERR_FILENO);
	close(file);

	Say("before");
	{
		HostQuietErrors quiet;
		Say("inside");
		{
			HostQuietErrors nested;
			Say("nested");
		}
		Say("after-nested");
	}
	Say("after");

	std::fflush(stderr);
	dup2(saved, STDERR_FILENO);
	close(saved);
	std::ifstream in(path);
	std::stringstream text;
	text << in.rdbuf();
	EXPECT_EQ("before+after+", text.str());
	unlink(path.c_str());
}

}	// namespace

}  // namespace host_quieterrors_test
