// platform/host_childquestion.h: a yes-or-no question answered by a forked
// child process within a time limit, for library calls that may never return
// (an encoder that waits forever when it is closed without a frame). A hang
// then costs the caller the limit, never the program.
#pragma once

enum host_child_answer {
	HOST_CHILD_NO = 0,
	HOST_CHILD_YES = 1,
	HOST_CHILD_SILENT = 2,		// no answer within the limit, or the child died first
	HOST_CHILD_NOT_ASKED = 3	// no child could be started
};

// Calls question(context) in a forked child, whose standard output and error
// go to the null device, and waits at most milliseconds for its answer. A
// child that has not answered by then is killed. The child holds only the
// calling thread: the question must not wait for work of another thread.
host_child_answer HostAskInChild(bool (*question)(void* context), void* context,
	int milliseconds);
