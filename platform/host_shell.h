// platform/host_shell.h: opening a file or address with the program the
// desktop associates with it, with or without watching how the opening ends,
// and running a program for its standard output.
#pragma once

#include <sys/types.h>

#include <string>

// Starts "xdg-open" with the path as its one argument (an argument vector,
// never a shell command line) and does not wait for it. A relative path is
// made absolute against the current folder first, so the opener never takes
// it for an option or finds it from another folder. False when the program
// cannot be started.
bool HostOpenWithDesktop(const char* path);

// What became of one start of the opener.
enum host_opener_state {
	HOST_OPENER_IDLE,		// nothing started yet
	HOST_OPENER_RUNNING,	// started and not yet ended
	HOST_OPENER_SUCCEEDED,	// ended with status 0
	HOST_OPENER_FAILED		// not started, or ended with an error or by a signal
};

// One start of "xdg-open" on a path, as HostOpenWithDesktop starts it, whose
// end can be asked for without waiting. The opener may run as long as the
// player it starts, while one that finds no player ends at once with an
// error, so the caller looks now and then instead of waiting.
class HostOpener {
public:
	HostOpener() = default;
	// An opener still running is left to a thread that waits for its end, so
	// that it leaves no zombie behind.
	~HostOpener();
	HostOpener(const HostOpener&) = delete;
	HostOpener& operator=(const HostOpener&) = delete;

	// False when the opener could not be started (StartError says why); once
	// per object.
	bool Start(const char* path);
	// Looks without waiting whether the opener has ended, and answers the state.
	host_opener_state Poll();
	host_opener_state State() const { return fState; }
	// The opener's exit status once it has ended, -1 when a signal ended it.
	int ExitStatus() const { return fExitStatus; }
	// The errno of a start that failed (ENOENT: no opener on PATH); 0 otherwise.
	int StartError() const { return fStartError; }
	// The absolute path given to the opener; empty before Start.
	const std::string& Path() const { return fPath; }

private:
	pid_t fChild = 0;		// 0 once reaped or when none runs
	host_opener_state fState = HOST_OPENER_IDLE;
	int fExitStatus = 0;
	int fStartError = 0;
	std::string fPath;
};

// The argument vector that would be started: the program's name, then the
// absolute path, then null.
typedef bool (*host_open_hook)(const char* const* arguments);

// Replaces the start of the program, so tests see the argument vector instead
// of a program being started; nullptr restores the desktop. An opener the
// hook accepts has ended at once with status 0; one it refuses could not be
// started (ENOENT).
void HostSetOpenHook(host_open_hook hook);

// Starts the program (looked up on PATH) with the argument vector (arguments[0]
// the program's name, null-terminated; never a shell command line), gathers
// what it writes to its standard output into output (replaced) and waits for
// it. The program's exit status, or -1 when it could not be started, did not
// exit normally or its output could not be read. The caller writes the output
// where it belongs, through the program's one way of writing files.
int HostRunCapturingOutput(const char* const arguments[], std::string* output);
