// platform/host_file.h: the file-system calls that make replacing a file safe.
#pragma once

#include <cstddef>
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
	HOST_PATH_OTHER,
	HOST_PATH_NO_SPACE,		// the disk, the quota or the file size allowed is full
	HOST_PATH_NAME_TOO_LONG,
	HOST_PATH_NOT_REGULAR	// a file was wanted, and a folder, device or pipe is there
};

// The problem an error number of the system stands for.
host_path_problem HostProblemOf(int error);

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
// file that a save creates. False, with errno set, when a link cannot be
// read, the chain does not end (a loop, or more links than the system
// follows: ELOOP), or a link is one the system itself would not follow
// (EACCES): in a sticky folder that anyone may write, only links of this
// process's user or of the folder's owner are followed, since anybody else
// may have planted them there.
bool HostFollowLinks(const char* path, std::string& target);

// Creates a new, empty file beside target under a name nobody can predict
// (target's name, ".save-", this process's id, "-" and six random
// characters; a name too long for that is shortened first, at a character
// boundary, so the temporary's name stays within the system's limit),
// exclusively and never through a link. Beside an existing file it takes
// that file's owner and group where this process may give them, and its
// permission bits less the set-user and set-group ones, which belong to the
// old content only; beside none, the bits a new file gets. Its path goes to
// temporary, and the answer is its descriptor, open for reading and writing
// (the caller closes it), or -1 with errno set. Temporaries of target left by
// processes that have ended (a save that was killed) are removed first.
int HostCreateTemporaryBeside(const char* target, std::string& temporary);

// The whole of a small file at once, the way QE_FileReplacement writes one
// (links followed as there, nothing but a regular file replaced, a temporary
// beside it renamed over it when whole): for the platform's own files, which
// cannot use that class. False, with the path as it was, when it fails.
bool HostReplaceFileWith(const char* path, const void* bytes, size_t size);

// Flushes the finished file open at descriptor to the disk and renames it,
// by its name source, onto target in one step, so target is either the old
// file or the whole new one, even after a crash. Both must be in the same
// folder. False, with errno set, when source no longer names the file open at
// descriptor (something else was put there) or either step fails.
bool HostReplaceFile(int descriptor, const char* source, const char* target);
