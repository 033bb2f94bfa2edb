// tests/support/shared_folder_moves.h: what another user of a shared folder
// may do around a write: leave files named after a process that has ended,
// and swap the output folder for a link between the temporary's creation and
// its rename (a creation hook of the file replacement).
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

// The id of a process that has ended.
inline pid_t
EndedProcess()
{
	pid_t child = fork();
	if (child == 0)
		_exit(0);
	int status = 0;
	waitpid(child, &status, 0);
	return child;
}

// Makes a link at linkPlace to linked, and swaps it with folder in one step,
// as renameat2 exchanges two names: folder's name then leads to linked.
inline bool
SwapForLink(const std::string& folder, const std::string& linkPlace, const std::string& linked)
{
	return symlink(linked.c_str(), linkPlace.c_str()) == 0
		&& renameat2(AT_FDCWD, folder.c_str(), AT_FDCWD, linkPlace.c_str(), RENAME_EXCHANGE) == 0;
}

// The swap SwapFolderForLink does once it is installed as the creation hook:
// set the paths first; done is set once it has swapped.
struct FolderSwap {
	std::string fFolder;
	std::string fLinkPlace;
	std::string fLinked;
	bool fDone = false;
};

inline FolderSwap&
PlannedFolderSwap()
{
	static FolderSwap sSwap;
	return sSwap;
}

// A creation hook: at the first temporary made, the planned swap (for writes
// of one thread).
inline void
SwapFolderForLink(const char*, int)
{
	FolderSwap& swap = PlannedFolderSwap();
	if (!swap.fDone)
		swap.fDone = SwapForLink(swap.fFolder, swap.fLinkPlace, swap.fLinked);
}
