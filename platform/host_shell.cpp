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
	if (path == nullptr || path[0] == '\0')
		return false;
	std::string absolute = AbsolutePath(path);
	if (absolute.empty())
		return false;
	char program[] = "xdg-open";
	char* arguments[] = {program, &absolute[0], nullptr};
	if (sOpenHook != nullptr)
		return sOpenHook(arguments);
	pid_t child = 0;
	if (posix_spawnp(&child, program, nullptr, nullptr, arguments, environ) != 0)
		return false;
	// Reaped on a thread of its own, so the opener leaves no zombie behind
	// and the caller does not wait for the desktop.
	std::thread([child]() {
		int status = 0;
		waitpid(child, &status, 0);
	}).detach();
	return true;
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
