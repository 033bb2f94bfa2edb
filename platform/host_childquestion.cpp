#include "platform/host_childquestion.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>

static int64_t
NowMilliseconds()
{
	struct timespec now;
	clock_gettime(CLOCK_MONOTONIC, &now);
	return int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// In the child: answers through the pipe and ends without the parent's exit
// handlers or its buffered output.
[[noreturn]] static void
AnswerAndExit(int pipeOut, bool (*question)(void*), void* context)
{
	int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
	if (null >= 0) {
		dup2(null, STDOUT_FILENO);
		dup2(null, STDERR_FILENO);
	}
	char answer = question(context) ? 'y' : 'n';
	ssize_t written = write(pipeOut, &answer, 1);
	_exit(written == 1 ? 0 : 1);
}

// The child's byte, or 0 when it closed the pipe or the limit passed first.
static char
ReadAnswer(int pipeIn, int milliseconds)
{
	int64_t deadline = NowMilliseconds() + milliseconds;
	for (;;) {
		int64_t left = deadline - NowMilliseconds();
		if (left <= 0)
			return 0;
		struct pollfd wait = {pipeIn, POLLIN, 0};
		int ready = poll(&wait, 1, int(left));
		if (ready < 0 && errno == EINTR)
			continue;
		if (ready <= 0)
			return 0;
		char answer = 0;
		ssize_t got = read(pipeIn, &answer, 1);
		if (got < 0 && errno == EINTR)
			continue;
		return got == 1 ? answer : 0;
	}
}

host_child_answer
HostAskInChild(bool (*question)(void* context), void* context, int milliseconds)
{
	if (question == nullptr)
		return HOST_CHILD_NOT_ASKED;
	int ends[2];
	if (pipe2(ends, O_CLOEXEC) != 0)
		return HOST_CHILD_NOT_ASKED;
	pid_t child = fork();
	if (child == 0) {
		close(ends[0]);
		AnswerAndExit(ends[1], question, context);
	}
	close(ends[1]);
	if (child < 0) {
		close(ends[0]);
		return HOST_CHILD_NOT_ASKED;
	}
	char answer = ReadAnswer(ends[0], milliseconds);
	close(ends[0]);
	// An answered child is on its way out already; one that is not never will be.
	if (answer == 0)
		kill(child, SIGKILL);
	while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
	}
	if (answer == 'y')
		return HOST_CHILD_YES;
	return answer == 'n' ? HOST_CHILD_NO : HOST_CHILD_SILENT;
}
