// lib_vanu/regularfile.h: the check that paths taken from documents and model
// files pass before they are opened: only regular files are read, so a path
// naming a folder, a device or a pipe cannot block or flood a reader. And the
// memory of a file that failed to load, so that it is not read again and
// again while it stays as it was.
#pragma once

#include <cstdint>

#include "core/qe_string.h"

// True when the path names an existing regular file (links are followed).
bool IsRegularFile(const char* path);
// The modification time (nanoseconds) and size of the regular file at the
// path; false, with both -1, when it is missing or no regular file. Loaders
// that keep what they read compare it to tell when the file has changed.
bool RegularFileStamp(const char* path, int64_t* time, int64_t* size);

// Remembers the one file that last failed to load with its modification time
// and size (or that it was no regular file), so that a loader called for every
// frame tries it again only once it has changed.
class FailedFile {
public:
	// True when the path is the remembered one and has not changed since.
	bool IsKnownFailure(const char* path) const;
	void Remember(const char* path);
	void Forget();

private:
	QE_String fPath;
	int64_t fTime = -1;		// nanoseconds; -1 when it was no regular file
	int64_t fSize = -1;
	bool fRemembered = false;
};
