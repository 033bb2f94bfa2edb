// platform/host_file.h: the file-system calls that make replacing a file safe.
#pragma once

#include <cstdint>

// The size in bytes of the file at the path, or -1 when it cannot be read.
int64_t HostFileSize(const char* path);

// True when the path names a regular file (after following links): no
// folder, device, pipe or socket.
bool HostIsRegularFile(const char* path);

// True when the path names a folder (after following links).
bool HostIsFolder(const char* path);

// True when something exists at the path (a dangling link counts).
bool HostPathExists(const char* path);

// True when both paths name one existing file, whatever their spelling.
bool HostSameFile(const char* a, const char* b);

// Flushes the finished file at source to the disk and renames it onto target
// in one step, so target is either the old file or the whole new one, even
// after a crash. Both must be in the same folder. False when either step fails.
bool HostReplaceFile(const char* source, const char* target);
