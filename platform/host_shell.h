// platform/host_shell.h: opening a file or address with the program the
// desktop associates with it.
#pragma once

// Starts "xdg-open" with the path as its one argument (an argument vector,
// never a shell command line) and does not wait for it. A relative path is
// made absolute against the current folder first, so the opener never takes
// it for an option or finds it from another folder. False when the program
// cannot be started.
bool HostOpenWithDesktop(const char* path);

// The argument vector that would be started: the program's name, then the
// absolute path, then null.
typedef bool (*host_open_hook)(const char* const* arguments);

// Replaces the start of the program, so tests see the argument vector instead
// of a program being started; nullptr restores the desktop.
void HostSetOpenHook(host_open_hook hook);
