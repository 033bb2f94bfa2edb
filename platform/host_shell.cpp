#include "platform/host_shell.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

static host_open_hook sOpenHook = nullptr;

void
HostSetOpenHook(host_open_hook hook)
{
	sOpenHook = hook;
}

// The path joined to the current folder when it is relative; empty when the
// current folder cannot be read.
static std::string
AbsolutePath(const char* path)
{
	if (path[0] == '/')
		return path;
	std::vector<char> folder(4096);
	while (getcwd(folder.data(), folder.size()) == nullptr) {
		if (errno != ERANGE || folder.size() > (1u << 20))
			return std::string();
		folder.resize(folder.size() * 2);
	}
	std::string absolute(folder.data());
	if (absolute.empty() || absolute.back() != '/')
		absolute += '/';
	return absolute + path;
}

bool
HostOpenWithDesktop(const char* path)
{
	HostOpener opener;
	return opener.Start(path);
}

HostOpener::~HostOpener()
{
	if (fChild == 0)
		return;
	// Reaped on a thread of its own, so the caller does not wait for the
	// desktop.
	pid_t child = fChild;
	std::thread([child]() {
		int status = 0;
		while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
		}
	}).detach();
}

bool
HostOpener::Start(const char* path)
{
	if (fState != HOST_OPENER_IDLE)
		return false;
	fState = HOST_OPENER_FAILED;
	fStartError = EINVAL;
	if (path == nullptr || path[0] == '\0')
		return false;
	fPath = AbsolutePath(path);
	if (fPath.empty())
		return false;
	std::string argument = fPath;
	char program[] = "xdg-open";
	char* arguments[] = {program, &argument[0], nullptr};
	if (sOpenHook != nullptr) {
		bool accepted = sOpenHook(arguments);
		fStartError = accepted ? 0 : ENOENT;
		fState = accepted ? HOST_OPENER_SUCCEEDED : HOST_OPENER_FAILED;
		return accepted;
	}
	pid_t child = 0;
	int error = posix_spawnp(&child, program, nullptr, nullptr, arguments, environ);
	if (error != 0) {
		fStartError = error;
		return false;
	}
	fChild = child;
	fStartError = 0;
	fState = HOST_OPENER_RUNNING;
	return true;
}

host_opener_state
HostOpener::Poll()
{
	if (fChild == 0)
		return fState;
	int status = 0;
	pid_t done = waitpid(fChild, &status, WNOHANG);
	if (done == 0 || (done < 0 && errno == EINTR))
		return fState;
	fChild = 0;
	// done < 0: reaped elsewhere, so how it ended cannot be known.
	fExitStatus = done > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
	fState = fExitStatus == 0 ? HOST_OPENER_SUCCEEDED : HOST_OPENER_FAILED;
	return fState;
}

// Reads the pipe until the writer closes it; false when a read fails.
static bool
ReadAll(int from, std::string* output)
{
	char buffer[1 << 16];
	for (;;) {
		ssize_t count = read(from, buffer, sizeof buffer);
		if (count < 0 && errno == EINTR)
			continue;
		if (count < 0)
			return false;
		if (count == 0)
			return true;
		output->append(buffer, size_t(count));
	}
}

// The exit status of the child once it has ended, or -1 for a signal.
static int
WaitForExit(pid_t child)
{
	int status = 0;
	pid_t done;
	do {
		done = waitpid(child, &status, 0);
	} while (done < 0 && errno == EINTR);
	return done == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int
HostRunCapturingOutput(const char* const arguments[], std::string* output)
{
	if (arguments == nullptr || arguments[0] == nullptr || output == nullptr)
		return -1;
	output->clear();
	int ends[2];
	if (pipe2(ends, O_CLOEXEC) != 0)
		return -1;
	posix_spawn_file_actions_t actions;
	if (posix_spawn_file_actions_init(&actions) != 0) {
		close(ends[0]);
		close(ends[1]);
		return -1;
	}
	// The copy on the child's standard output loses the close-on-exec flag;
	// both ends themselves close at its exec.
	pid_t child = 0;
	bool started = posix_spawn_file_actions_adddup2(&actions, ends[1], 1) == 0
		// posix_spawnp takes the vector as char* const[]; it does not change it.
		&& posix_spawnp(&child, arguments[0], &actions, nullptr,
			const_cast<char* const*>(arguments), environ) == 0;
	posix_spawn_file_actions_destroy(&actions);
	close(ends[1]);	// so that the read ends when the child's copy closes
	bool read = started && ReadAll(ends[0], output);
	close(ends[0]);
	int result = started ? WaitForExit(child) : -1;
	return read ? result : -1;
}
