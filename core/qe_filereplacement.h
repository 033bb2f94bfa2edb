// core/qe_filereplacement.h: QE_FileReplacement, the one way every output
// file of the program is written: documents, settings, movies, SWF, PSD and
// numbered pictures. The new content goes to a temporary file beside the real
// file, and only a complete temporary takes the file's place, in one step;
// until then, and after any failure, the previous file stays as it was. A
// path that is a symbolic link (or a chain of them) is followed first, so the
// link stays a link and its target receives the content, except where the
// system itself would not follow it (another user's link in a shared sticky
// folder), which is refused. A target that is there but is no regular file
// (a device, a pipe, a folder) is refused before anything is created.
//
// Writers write through the descriptor the temporary was created with
// (Descriptor, or a stream over it from OpenStream), never by its name,
// which someone could meanwhile have replaced with a link.
#pragma once

#include <cstdint>
#include <cstdio>

#include "core/qe_string.h"
#include "platform/host_file.h"
#include "platform/host_temporaryfile.h"

class QE_FileReplacement {
public:
	// How the path is taken: its links followed, or (kReplaceLinks, for a
	// file of the program's own in a shared folder) the name itself replaced,
	// whatever stands there.
	enum { kFollowLinks = 0, kReplaceLinks = 1 };

	// Follows the path's links and creates the empty temporary file beside
	// the file they lead to, with that file's owner and permissions.
	explicit QE_FileReplacement(const char* path, int how = kFollowLinks);
	~QE_FileReplacement();	// removes the temporary file unless Commit moved it
	QE_FileReplacement(const QE_FileReplacement&) = delete;
	QE_FileReplacement& operator=(const QE_FileReplacement&) = delete;

	// QE_OK when the temporary file is there to be written; QE_BAD_ARGUMENT
	// for a null or empty path; QE_OPEN_FAILED when a link cannot or may not
	// be followed, the target is no regular file, or the temporary cannot be
	// created (a missing or read-only folder, a name too long).
	int InitCheck() const { return fStatus; }
	// Why the file could not be created or written, as far as known.
	host_path_problem Problem() const { return fProblem; }
	const char* TemporaryPath() const { return fTemporary.Path(); }	// empty when none
	const char* TargetPath() const { return fTarget.CStr(); }	// links followed

	// The temporary's descriptor, open for reading and writing; owned by the
	// replacement (-1 when there is none). Writers that take one use a copy
	// (dup) of their own.
	int Descriptor() const { return fTemporary.Descriptor(); }
	// A new stream of its own over the temporary, positioned at its start,
	// for writers of FILE*; the caller closes it, with CloseStream to keep
	// the cause of a failed close. Null when there is no temporary.
	FILE* OpenStream();
	// Closes a stream from OpenStream: true when every byte went out.
	bool CloseStream(FILE* stream);
	// Keeps the system's error number of a failed write as the problem
	// (the first one noted counts).
	void NoteError(int error);

	// Once the temporary is written and closed: checks that it holds
	// expectedSize bytes (any size when negative), flushes it to the disk and
	// renames it onto the target. QE_OK, QE_DISK_FULL when it holds fewer
	// bytes, or QE_WRITE_FAILED (after a failure the temporary is removed and
	// the target left as it was; HOST_PATH_FOLDER_CHANGED when the target's
	// folder was moved or replaced meanwhile, since the file would land
	// elsewhere than the path leads).
	int Commit(int64_t expectedSize);
	// Removes the temporary file now, leaving the target as it was; Commit
	// then fails. The destructor does the same.
	void Abandon();

	// For tests: called with the temporary's path and descriptor as soon as
	// one is created, to change the file system or the descriptor there as
	// another process or a full disk would. Null (the default) for none.
	typedef void (*CreationHook)(const char* temporary, int descriptor);
	static void SetCreationHook(CreationHook hook);

private:
	void Fail(int error);

	QE_String fTarget;				// the file the content is for
	HostTemporaryFile fTemporary;	// none once committed or abandoned
	int fStatus;
	host_path_problem fProblem = HOST_PATH_OK;
};
