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

int
HostRunWithOutputFile(const char* const arguments[], const char* outputPath)
{
	if (arguments == nullptr || arguments[0] == nullptr || outputPath == nullptr)
		return -1;
	posix_spawn_file_actions_t actions;
	if (posix_spawn_file_actions_init(&actions) != 0)
		return -1;
	int result = -1;
	if (posix_spawn_file_actions_addopen(&actions, 1, outputPath,
			O_WRONLY | O_CREAT | O_APPEND, 0644) == 0) {
		pid_t child = 0;
		// posix_spawnp takes the vector as char* const[]; it does not change it.
		if (posix_spawnp(&child, arguments[0], &actions, nullptr,
				const_cast<char* const*>(arguments), environ) == 0) {
			int status = 0;
			pid_t done;
			do {
				done = waitpid(child, &status, 0);
			} while (done < 0 && errno == EINTR);
			if (done == child && WIFEXITED(status))
				result = WEXITSTATUS(status);
		}
	}
	posix_spawn_file_actions_destroy(&actions);
	return result;
}
