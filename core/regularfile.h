// core/regularfile.h: reading the files that documents and model files name,
// once and safely. Only regular files are read, so a path naming a folder, a
// device or a pipe cannot block or flood a reader: such a file is opened
// without blocking and refused at once. And the memory of a file that failed
// to load, so that it is not read again and again while it stays as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/qe_string.h"

// True when the path names an existing regular file (links are followed).
bool IsRegularFile(const char* path);

enum file_read_result {
	FILE_READ_OK = 0,
	FILE_READ_CANNOT_OPEN,	// missing, or not permitted
	FILE_READ_NOT_REGULAR,	// a folder, a device, a pipe or a socket
	FILE_READ_TOO_LARGE,	// beyond the limit, also when it grew while read
	FILE_READ_FAILED		// the system failed while reading
};

// Takes the bytes of a file in pieces, in order.
class FileBytesSink {
public:
	virtual ~FileBytesSink() = default;
	virtual void Take(const char* bytes, size_t count) = 0;
};

// Reads the file at path (links are followed) to the sink when it is a
// regular file of at most limit bytes. Never blocks on a pipe or a device:
// those are refused before anything is read from them. On a failure the sink
// may have taken the first pieces.
file_read_result ReadRegularFile(const char* path, int64_t limit, FileBytesSink& sink);
// The same into bytes, which are empty unless the answer is FILE_READ_OK.
file_read_result ReadRegularFile(const char* path, int64_t limit, std::string& bytes);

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
