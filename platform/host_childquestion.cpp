/*
 * Ask is the way in: it starts a helper on demand, sends one line down a socket pair and waits for
 * a one-byte reply. Start waits for the ready byte before any question is sent, and End closes the
 * socket and reaps the process. Between calls fChild and fSocket are either both set or both -1,
 * so a negative fChild tells Ask to start afresh. A helper that stayed silent is ended with its
 * socket, so a late reply is never read as the answer to a later question.
 */
#include "platform/host_childquestion.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

extern char** environ;

static const char kNullDevice[] = "/dev/null";
static const int kFirstOtherDescriptor = 3;	// after standard input, output and error
static const char kReady = 'r';

static int64_t
NowMilliseconds()
{
	// Monotonic, so setting the system clock neither shortens nor stretches a wait.
	struct timespec now;
	clock_gettime(CLOCK_MONOTONIC, &now);
	return int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// The child's next byte, or 0 when it closed its end or the limit passed first.
static char
ReadByte(int socket, int milliseconds)
{
	// A fixed deadline makes a retry use up the limit instead of restarting it: with 5000 ms and a
	// signal after 2000, the next poll waits 3000.
	int64_t deadline = NowMilliseconds() + milliseconds;
	for (;;) {
		int64_t left = deadline - NowMilliseconds();
		if (left <= 0)
			return 0;
		struct pollfd wait = {socket, POLLIN, 0};
		int ready = poll(&wait, 1, int(left));
		if (ready < 0 && errno == EINTR)
			continue;
		if (ready <= 0)
			return 0;
		char byte = 0;
		ssize_t got = read(socket, &byte, 1);
		if (got < 0 && errno == EINTR)
			continue;
		return got == 1 ? byte : 0;
	}
}

// Starts the child with the socket as its standard input and output; -1 when
// it could not be started. The child gets default signal handling and no
// blocked signals, whatever this thread has.
static pid_t
Spawn(char* const* arguments, int childEnd)
{
	posix_spawn_file_actions_t actions;
	posix_spawnattr_t attributes;
	if (posix_spawn_file_actions_init(&actions) != 0)
		return -1;
	if (posix_spawnattr_init(&attributes) != 0) {
		posix_spawn_file_actions_destroy(&actions);
		return -1;
	}
	sigset_t none;
	sigset_t all;
	sigemptyset(&none);
	sigfillset(&all);
	// The actions run in this order: the socket must be on 0 and 1 before everything from 3 up is
	// closed, its original included.
	bool ready = posix_spawn_file_actions_adddup2(&actions, childEnd, STDIN_FILENO) == 0
		&& posix_spawn_file_actions_adddup2(&actions, childEnd, STDOUT_FILENO) == 0
		&& posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, kNullDevice,
			O_WRONLY, 0) == 0
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
		&& posix_spawn_file_actions_addclosefrom_np(&actions, kFirstOtherDescriptor) == 0
#endif
		&& posix_spawnattr_setsigmask(&attributes, &none) == 0
		&& posix_spawnattr_setsigdefault(&attributes, &all) == 0
		&& posix_spawnattr_setflags(&attributes,
			POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF) == 0;
	pid_t child = -1;
	if (ready && posix_spawn(&child, arguments[0], &actions, &attributes, arguments,
			environ) != 0)
		child = -1;
	posix_spawnattr_destroy(&attributes);
	posix_spawn_file_actions_destroy(&actions);
	return child;
}

HostChildQuestions::HostChildQuestions(const std::vector<std::string>& arguments,
	int startMilliseconds)
	:
	fArguments(arguments),
	fStartMilliseconds(startMilliseconds)
{
}

HostChildQuestions::~HostChildQuestions()
{
	End();
}

bool
HostChildQuestions::Start()
{
	if (fArguments.empty())
		return false;
	int ends[2];
	if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
		return false;
	std::vector<char*> arguments;
	for (std::string& argument : fArguments)
		arguments.push_back(&argument[0]);
	arguments.push_back(nullptr);
	fChild = Spawn(arguments.data(), ends[1]);
	// While this copy stayed open, the helper's exit would not show as end of file and ReadByte
	// would wait out its whole limit.
	close(ends[1]);
	fSocket = ends[0];
	if (fChild < 0 || ReadByte(fSocket, fStartMilliseconds) != kReady) {
		End();
		return false;
	}
	return true;
}

void
HostChildQuestions::End()
{
	if (fSocket >= 0)
		close(fSocket);
	fSocket = -1;
	// After a failed spawn there is only the socket to close.
	if (fChild < 0)
		return;
	// One that has not answered never will: ended here, reaping it cannot wait.
	kill(fChild, SIGKILL);
	while (waitpid(fChild, nullptr, 0) < 0 && errno == EINTR) {
	}
	fChild = -1;
}

host_child_answer
HostChildQuestions::Ask(const std::string& question, int milliseconds)
{
	if (fChild < 0 && !Start())
		return HOST_CHILD_NOT_ASKED;
	std::string line = question + "\n";
	// Without MSG_NOSIGNAL, writing to a helper that has exited would raise SIGPIPE, which by
	// default ends this process. A partial send counts as failure too.
	if (send(fSocket, line.data(), line.size(), MSG_NOSIGNAL) != ssize_t(line.size())) {
		End();	// it ended since its last answer: the next question starts another
		return HOST_CHILD_NOT_ASKED;
	}
	char answer = ReadByte(fSocket, milliseconds);
	if (answer == 'y')
		return HOST_CHILD_YES;
	if (answer == 'n')
		return HOST_CHILD_NO;
	// Any byte other than the two answers lands here as well, not just the 0 for silence.
	End();
	return HOST_CHILD_SILENT;
}

bool
HostProgramBeside(const char* name, char* buffer, int size)
{
	if (name == nullptr || buffer == nullptr || size <= 0)
		return false;
	char self[PATH_MAX];
	ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
	if (length <= 0)
		return false;
	// readlink adds no terminator; the size passed to it kept one byte free.
	self[length] = '\0';
	char* slash = strrchr(self, '/');
	if (slash == nullptr)
		return false;
	size_t folder = size_t(slash - self) + 1;
	size_t nameLength = strlen(name);
	// folder counts the slash, and the equal case is refused to leave room for the terminator:
	// "/opt/a/" and "tool" make 7 + 4 = 11 and need a size of 12.
	if (folder + nameLength >= size_t(size))
		return false;
	memcpy(buffer, self, folder);
	memcpy(buffer + folder, name, nameLength + 1);
	return true;
}
