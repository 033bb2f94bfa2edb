// platform/host_shell.h: opening a file or address with the program the
// desktop associates with it, and running a program with its standard output
// going into a file.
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

// Starts the program (looked up on PATH) with the argument vector (arguments[0]
// the program's name, null-terminated; never a shell command line), its
// standard output appended to the file at outputPath (created when missing),
// and waits for it. The program's exit status, or -1 when it could not be
// started or did not exit normally.
int HostRunWithOutputFile(const char* const arguments[], const char* outputPath);
