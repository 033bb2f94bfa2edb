// tests/support/shared_folder_moves.h: what another user of a shared folder
// may do around a write: leave files named after a process that has ended,
// leave the temporary of a write that was killed, and swap the output folder
// for a link between the temporary's creation and its rename (a creation hook
// of the file replacement).
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/host_temporaryfile.h"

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

// The temporary that a writer of leaf killed half way leaves in folder, named
// as that writer named it: a process of its own makes it, writes into it and
// ends without removing it. It is made in a folder of its own, where its
// sweep meets nothing, and then moved into folder. Its path, or "" when none
// could be made.
inline std::string
LeftoverOfEndedWriter(const std::string& folder, const std::string& leaf)
{
	std::string own = folder + "/.writer-" + std::to_string(getpid());
	if (mkdir(own.c_str(), 0700) != 0)
		return "";
	pid_t child = fork();
	if (child == 0) {
		HostTemporaryFile* file = new HostTemporaryFile;	// never removed: the writer dies
		bool made = file->Create((own + "/" + leaf).c_str())
			&& write(file->Descriptor(), "half", 4) == 4;
		_exit(made ? 0 : 1);
	}
	int status = 1;
	waitpid(child, &status, 0);
	std::string left;
	if (DIR* dir = opendir(own.c_str())) {
		while (struct dirent* entry = readdir(dir)) {
			std::string name = entry->d_name;
			if (name != "." && name != ".." && rename((own + "/" + name).c_str(),
					(folder + "/" + name).c_str()) == 0)
				left = folder + "/" + name;
		}
		closedir(dir);
	}
	rmdir(own.c_str());
	return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? left : "";
}

// Makes folder a shared folder of mode 1777 (as /tmp is) and plants there, at
// name, another user's (nobody's) link to target: a link the system follows
// for nobody else. Needs root, to give the link away; false without.
inline bool
PlantAnotherUsersLink(const std::string& folder, const std::string& name,
	const std::string& target)
{
	const uid_t nobody = 65534;
	std::string link = folder + "/" + name;
	return (mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST)
		&& chmod(folder.c_str(), 01777) == 0 && symlink(target.c_str(), link.c_str()) == 0
		&& lchown(link.c_str(), nobody, nobody) == 0;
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
