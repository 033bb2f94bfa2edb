// platform/host_file.h: the program's calls on files and their folders: what
// a path names, opening files to read without blocking, following links the
// way the system would, and replacing a file safely (with HostTemporaryFile).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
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
	HOST_PATH_NOT_REGULAR,	// a file was wanted, and a folder, device or pipe is there
	HOST_PATH_FOLDER_CHANGED	// the folder's name led elsewhere once the file was written
};

// The problem an error number of the system stands for (ESTALE: the folder
// or file written in is no longer where its path leads).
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

// The whole of a small file at once, the way QE_FileReplacement writes one
// (links followed as there, nothing but a regular file replaced, a temporary
// beside it renamed over it when whole): for the platform's own files, which
// cannot use that class. False, with the path as it was, when it fails.
bool HostReplaceFileWith(const char* path, const void* bytes, size_t size);

// The descriptor of the regular file at the path (links followed), open for
// reading, or -1. It is opened without blocking, so that a pipe nobody
// writes to or a device is refused at once (HOST_PATH_NOT_REGULAR, as a
// folder is) instead of blocking the reader. The problem, when wanted, says
// why there is none. The caller closes it (HostCloseFile).
int HostOpenRegularFile(const char* path, host_path_problem* problem);
// The size in bytes of the regular file open at descriptor, or -1 when it is
// none.
int64_t HostRegularFileSize(int descriptor);
// The modification time (nanoseconds) and size of the regular file at the
// path; false, with both -1, when it is missing or no regular file.
bool HostRegularFileStamp(const char* path, int64_t* time, int64_t* size);
// Up to size bytes from the file open at descriptor: how many were read, 0
// at its end, -1 with errno set on a failure (never for an interruption).
int64_t HostReadFile(int descriptor, void* buffer, size_t size);
void HostCloseFile(int descriptor);	// a negative descriptor is none
// A new stream over a copy of descriptor, for reading and writing from the
// file's start, or null; the caller closes it.
FILE* HostOpenStreamOver(int descriptor);
