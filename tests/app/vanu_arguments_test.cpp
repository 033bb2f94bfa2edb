// tests/app/vanu_arguments_test.cpp
#include "app/vanu_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanu_arguments_test {

namespace {

// Feeds command lines to TakeNextArgument, which returns the front token and leaves the remainder
// in the same string, so the calls on a line must run in order. A table pairs each line with its
// expected tokens, and a separate test looks at the remainder itself.
struct ArgumentCase {
	const char* line;
	std::vector<const char*> tokens;	// in order, then the empty token
};

class NextArgumentCases : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(NextArgumentCases, CutsTokensAtBlanksOutsideQuotes)
{
	QE_String line(GetParam().line);
	for (const char* expected : GetParam().tokens)
		EXPECT_STREQ(expected, TakeNextArgument(line).CStr());
	EXPECT_STREQ("", TakeNextArgument(line).CStr());
	// An empty result alone does not prove the end, because an empty quoted token also comes back
	// as "". The line itself must be used up too.
	EXPECT_STREQ("", line.CStr());
}

INSTANTIATE_TEST_SUITE_P(Lines, NextArgumentCases, ::testing::Values(
	ArgumentCase{"", {}},
	ArgumentCase{"-r", {"-r"}},
	ArgumentCase{"-r  -v\t-o out.png", {"-r", "-v", "-o", "out.png"}},
	ArgumentCase{"\"C:/My Files/a b.vanu\" -o x", {"C:/My Files/a b.vanu", "-o", "x"}},
	ArgumentCase{"-o \"/tmp/out dir/frame.png\"", {"-o", "/tmp/out dir/frame.png"}},
	ArgumentCase{"a\"b c\"d e", {"a\"b c\"d", "e"}},	// inner quotes stay
	ArgumentCase{"\" padded \" x", {"padded", "x"}},
	ArgumentCase{"\"\" next", {"", "next"}},	// an empty quoted token
	ArgumentCase{"\"unclosed path", {"unclosed path"}},
	ArgumentCase{"-R\f\v\r\n", {"-R"}}));

TEST(NextArgument, RestKeepsItsOwnQuotes)
{
	QE_String line("\"/docs/a b.vanu\" \"second one\"");
	EXPECT_STREQ("/docs/a b.vanu", TakeNextArgument(line).CStr());
	EXPECT_STREQ("\"second one\"", line.CStr());
}

}	// namespace

}  // namespace vanu_arguments_test
