// tests/platform/host_childquestion_test.cpp
#include "platform/host_childquestion.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>

namespace host_childquestion_test {

namespace {

bool
Yes(void*)
{
	return true;
}

bool
No(void*)
{
	return false;
}

bool
NeverReturns(void*)
{
	for (;;)
		pause();
}

bool
Dies(void*)
{
	raise(SIGKILL);
	return true;
}

struct AnswerCase {
	const char* name;
	bool (*question)(void*);
	host_child_answer answer;
};

class AskInChild : public ::testing::TestWithParam<AnswerCase> {};

// A question that hangs or kills its process costs the caller the time limit
// at most and answers nothing.
TEST_P(AskInChild, GivesTheChildsAnswerOrNone)
{
	const AnswerCase& c = GetParam();
	EXPECT_EQ(c.answer, HostAskInChild(c.question, nullptr, 300)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Questions, AskInChild, ::testing::Values(
	AnswerCase{"yes", Yes, HOST_CHILD_YES}, AnswerCase{"no", No, HOST_CHILD_NO},
	AnswerCase{"hangs", NeverReturns, HOST_CHILD_SILENT},
	AnswerCase{"dies", Dies, HOST_CHILD_SILENT},
	AnswerCase{"no question", nullptr, HOST_CHILD_NOT_ASKED}));

}	// namespace

}  // namespace host_childquestion_test
