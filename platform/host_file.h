// platform/host_file.h: the file-system calls that make replacing a file safe.
#pragma once

#include <cstdint>
#include <string>

// The size in bytes of the file at the path, or -1 when it cannot be read.
int64_t HostFileSize(const char* path);

// True when the path names a regular file (after following links): no
// folder, device, pipe or socket.
bool HostIsRegularFile(const char* path);

// True when the path names a folder (after following links).
bool HostIsFolder(const char* path);

// True when something exists at the path (a dangling link counts).
bool HostPathExists(const char* path);

// Why a path cannot be used, as the system tells it.
enum host_path_problem {
	HOST_PATH_OK = 0,
	HOST_PATH_NOT_FOUND,
	HOST_PATH_NO_PERMISSION,
	HOST_PATH_NOT_A_FOLDER,	// a folder was wanted, or a part of the path is a file
	HOST_PATH_EXISTS,		// something is there already
	HOST_PATH_OTHER
};

// What keeps the file at the path from being opened for reading.
host_path_problem HostReadProblem(const char* path);
// What keeps the folder at the path from being listed.
host_path_problem HostListProblem(const char* path);
// What keeps a new file from being made in the folder at the path.
host_path_problem HostWriteProblem(const char* folder);
// Makes a new folder at the path (the mode a new folder gets).
host_path_problem HostMakeFolder(const char* path);

// True when both paths name one existing file, whatever their spelling.
bool HostSameFile(const char* a, const char* b);

// The path that writing to path reaches: while the path names a symbolic
// link, the link's target replaces it (a relative target counts from the
// link's own folder). The result need not exist: a dangling link names the
// file that a save creates. False when a link cannot be read or the chain
// does not end (a loop, or more links than the system follows).
bool HostFollowLinks(const char* path, std::string& target);

// Creates a new, empty file beside target under a name nobody can predict
// (target, ".save-", this process's id, "-" and six random characters),
// exclusively and never through a link, with the permission bits of the file
// at target or, when there is none, those a new file gets. Its path goes to
// temporary. Temporaries of target left by processes that have ended (a save
// that was killed) are removed first. False when it cannot be created.
bool HostCreateTemporaryBeside(const char* target, std::string& temporary);

// Flushes the finished file at source to the disk and renames it onto target
// in one step, so target is either the old file or the whole new one, even
// after a crash. Both must be in the same folder. False when either step fails.
bool HostReplaceFile(const char* source, const char* target);
