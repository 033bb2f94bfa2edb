// tests/platform/host_childquestion_test.cpp
#include "platform/host_childquestion.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace host_childquestion_test {

namespace {

const char kShell[] = "/bin/sh";
const int kLimit = 300;

// A helper in the shell: each line names what it does.
const char kHelper[] = "printf r; while read q; do case $q in "
	"yes) printf y;; no) printf n;; hang) exec sleep 3600;; die) kill -9 $$;; "
	"noise) echo noise >&2; printf y;; "
	"descriptor*) if [ -e /proc/self/fd/${q#descriptor } ]; then printf n; else printf y; fi;; "
	"*) printf x;; esac; done";

std::vector<std::string>
Shell(const char* script)
{
	return {kShell, "-c", script};
}

// One helper answers in turn; one that hangs, dies or says something else
// costs the limit at most, answers nothing, and the next question gets a
// new helper.
TEST(ChildQuestions, AnswerInTurnAndReplaceAHelperThatGaveNoAnswer)
{
	struct Step {
		const char* question;
		host_child_answer answer;
	} steps[] = {{"yes", HOST_CHILD_YES}, {"no", HOST_CHILD_NO}, {"yes", HOST_CHILD_YES},
		{"hang", HOST_CHILD_SILENT}, {"yes", HOST_CHILD_YES}, {"die", HOST_CHILD_SILENT},
		{"no", HOST_CHILD_NO}, {"what", HOST_CHILD_SILENT}, {"yes", HOST_CHILD_YES}};
	HostChildQuestions questions(Shell(kHelper), kLimit * 10);
	for (const Step& step : steps)
		EXPECT_EQ(step.answer, questions.Ask(step.question, kLimit)) << step.question;
}

TEST(ChildQuestions, AHelperThatIsNotReadyIsNotAsked)
{
	HostChildQuestions silent(Shell("exec sleep 3600"), kLimit);
	EXPECT_EQ(HOST_CHILD_NOT_ASKED, silent.Ask("yes", kLimit));
	HostChildQuestions unready(Shell("printf y; exec sleep 3600"), kLimit);
	EXPECT_EQ(HOST_CHILD_NOT_ASKED, unready.Ask("yes", kLimit));
	HostChildQuestions missing({"/nonexistent/helper"}, kLimit);
	EXPECT_EQ(HOST_CHILD_NOT_ASKED, missing.Ask("yes", kLimit));
	HostChildQuestions none({}, kLimit);
	EXPECT_EQ(HOST_CHILD_NOT_ASKED, none.Ask("yes", kLimit));
}

// What the helper prints on its standard error goes nowhere, and it holds
// none of this process's other descriptors open.
TEST(ChildQuestions, TheHelperGetsNeitherTheErrorStreamNorOtherDescriptors)
{
	std::string errors = std::string(VANU_TEST_TMP_DIR) + "/childquestion-errors.txt";
	int file = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
	ASSERT_GE(file, 0);
	int saved = dup(STDERR_FILENO);
	ASSERT_GE(saved, 0);
	ASSERT_EQ(STDERR_FILENO, dup2(file, STDERR_FILENO));
	// A descriptor without close-on-exec, as a library might leave one.
	int inherited = open("/dev/null", O_RDONLY);
	host_child_answer noise = HOST_CHILD_NOT_ASKED;
	host_child_answer descriptor = HOST_CHILD_NOT_ASKED;
	{
		HostChildQuestions questions(Shell(kHelper), kLimit * 10);
		noise = questions.Ask("noise", kLimit * 10);
		descriptor = questions.Ask("descriptor " + std::to_string(inherited), kLimit * 10);
	}
	dup2(saved, STDERR_FILENO);
	close(saved);
	close(inherited);
	close(file);
	ASSERT_GE(inherited, 0);
	EXPECT_EQ(HOST_CHILD_YES, noise);
	EXPECT_EQ(HOST_CHILD_YES, descriptor);
	struct stat info;
	ASSERT_EQ(0, stat(errors.c_str(), &info));
	EXPECT_EQ(0, info.st_size);
}

TEST(ProgramBeside, NamesAFileInTheRunningProgramsFolder)
{
	char self[PATH_MAX];
	ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
	ASSERT_GT(length, 0);
	self[length] = '\0';
	std::string folder(self, strrchr(self, '/') + 1);
	char path[PATH_MAX];
	ASSERT_TRUE(HostProgramBeside("helper", path, int(sizeof(path))));
	EXPECT_EQ(folder + "helper", path);
	EXPECT_FALSE(HostProgramBeside("helper", path, int(folder.size() + 6)));
	EXPECT_TRUE(HostProgramBeside("helper", path, int(folder.size() + 7)));
	EXPECT_FALSE(HostProgramBeside(nullptr, path, int(sizeof(path))));
}

}	// namespace

}  // namespace host_childquestion_test
