// platform/host_childquestion.h: HostChildQuestions, yes-or-no questions
// answered in turn by a helper program in a process of its own, each within
// a time limit, for library calls that may never return (an encoder that
// waits forever when it is closed without a frame). A hang then costs the
// caller the limit, never the program.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

enum host_child_answer {
	HOST_CHILD_NO = 0,
	HOST_CHILD_YES = 1,
	HOST_CHILD_SILENT = 2,		// no answer within the limit, or the child died first
	HOST_CHILD_NOT_ASKED = 3	// no child could be started
};

// The helper reads one question a line on its standard input and writes one
// byte for each on its standard output, 'y' or 'n'; before the first, once
// it is ready, it writes 'r'. It is started with posix_spawn, never forked
// from this process: a forked copy of a process with threads holds every lock
// those threads held at that moment (the libraries' own among them) with
// nobody left to release it. Its standard error is the null device, and it
// gets no other descriptor of this process. One helper answers until a
// question goes unanswered; it is then ended, and the next question starts a
// new one. Not for several threads at once: the owner holds a lock around Ask.
class HostChildQuestions {
public:
	// arguments[0] is the program's path; the texts are copied. A helper not
	// ready within startMilliseconds of its start is ended unasked.
	HostChildQuestions(const std::vector<std::string>& arguments, int startMilliseconds);
	~HostChildQuestions();	// ends the helper
	HostChildQuestions(const HostChildQuestions&) = delete;
	HostChildQuestions& operator=(const HostChildQuestions&) = delete;

	// question is one line without its line end.
	host_child_answer Ask(const std::string& question, int milliseconds);

private:
	bool Start();
	void End();

	std::vector<std::string> fArguments;
	int fStartMilliseconds;
	pid_t fChild = -1;		// -1 when none runs
	int fSocket = -1;		// this end of the helper's input and output, owned; -1 when none
};

// The path of the program file named name in the folder of the running
// program file, as the system names it (/proc/self/exe): helper programs are
// installed beside the program that runs them. False when it does not fit.
bool HostProgramBeside(const char* name, char* buffer, int size);
