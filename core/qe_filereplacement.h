// core/qe_filereplacement.h: QE_FileReplacement, the one way every output
// file of the program is written: documents, settings, movies, SWF, PSD and
// numbered pictures. The new content goes to a temporary file beside the real
// file, and only a complete temporary takes the file's place, in one step;
// until then, and after any failure, the previous file stays as it was. A
// path that is a symbolic link (or a chain of them) is followed first, so the
// link stays a link and its target receives the content. A target that is
// there but is no regular file (a device, a pipe, a folder) is refused before
// anything is created.
#pragma once

#include <cstdint>

#include "core/qe_string.h"

class QE_FileReplacement {
public:
	// Follows the path's links and creates the empty temporary file beside
	// the file they lead to, with that file's permissions.
	explicit QE_FileReplacement(const char* path);
	~QE_FileReplacement();	// removes the temporary file unless Commit moved it
	QE_FileReplacement(const QE_FileReplacement&) = delete;
	QE_FileReplacement& operator=(const QE_FileReplacement&) = delete;

	// QE_OK when the temporary file is there to be written; QE_BAD_ARGUMENT
	// for a null or empty path; QE_OPEN_FAILED when a link cannot be followed,
	// the target is no regular file, or the temporary cannot be created (a
	// missing or read-only folder).
	int InitCheck() const { return fStatus; }
	const char* TemporaryPath() const { return fTemporary.CStr(); }
	const char* TargetPath() const { return fTarget.CStr(); }	// links followed

	// Once the temporary is written and closed: checks that it holds
	// expectedSize bytes (any size when negative), flushes it to the disk and
	// renames it onto the target. QE_OK, QE_DISK_FULL when it holds fewer
	// bytes, or QE_WRITE_FAILED (after a failure the temporary is removed and
	// the target left as it was).
	int Commit(int64_t expectedSize);
	// Removes the temporary file now, leaving the target as it was; Commit
	// then fails. The destructor does the same.
	void Abandon();

private:
	QE_String fTarget;		// the file the content is for
	QE_String fTemporary;	// empty when none exists (any more)
	int fStatus;
};
