// platform/host_shell.h: opening a file or address with the program the
// desktop associates with it.
#pragma once

// Starts "xdg-open" with the path as its one argument (an argument vector,
// never a shell command line) and does not wait for it. False when the
// program cannot be started.
bool HostOpenWithDesktop(const char* path);

typedef bool (*host_open_hook)(const char* path);

// Replaces what HostOpenWithDesktop does, so tests see the path instead of a
// program being started; nullptr restores the desktop.
void HostSetOpenHook(host_open_hook hook);
