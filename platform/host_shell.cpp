#include "platform/host_shell.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

static host_open_hook sOpenHook = nullptr;

void
HostSetOpenHook(host_open_hook hook)
{
	sOpenHook = hook;
}

bool
HostOpenWithDesktop(const char* path)
{
	if (path == nullptr || path[0] == '\0')
		return false;
	if (sOpenHook != nullptr)
		return sOpenHook(path);
	char program[] = "xdg-open";
	char* arguments[] = {program, const_cast<char*>(path), nullptr};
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
