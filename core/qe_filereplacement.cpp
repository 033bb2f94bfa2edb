#include "core/qe_filereplacement.h"

#include <cerrno>
#include <string>

#include "core/qe_status.h"

static QE_FileReplacement::CreationHook sCreationHook = nullptr;

void
QE_FileReplacement::SetCreationHook(CreationHook hook)
{
	sCreationHook = hook;
}

QE_FileReplacement::QE_FileReplacement(const char* path, int how)
	:
	fStatus(QE_BAD_ARGUMENT)
{
	if (path == nullptr || path[0] == '\0')
		return;
	fStatus = QE_OPEN_FAILED;
	std::string target(path);
	if (how != kReplaceLinks && !HostFollowLinks(path, target)) {
		fProblem = HostProblemOf(errno);
		return;
	}
	// Followed, the target is no link; a link that is itself replaced may
	// stand. Anything else but a regular file is refused before anything is
	// created.
	if (!fTemporary.Create(target.c_str())) {
		fProblem = HostProblemOf(errno);
		return;
	}
	fTarget.Set(target.c_str());
	fStatus = QE_OK;
	if (sCreationHook != nullptr)
		sCreationHook(fTemporary.Path(), fTemporary.Descriptor());
}

QE_FileReplacement::~QE_FileReplacement()
{
	Abandon();
}

FILE*
QE_FileReplacement::OpenStream()
{
	return HostOpenStreamOver(fTemporary.Descriptor());
}

bool
QE_FileReplacement::CloseStream(FILE* stream)
{
	if (stream == nullptr)
		return false;
	// A write that failed before left its error number, unless a writer
	// that saw the failure noted it already.
	bool written = ferror(stream) == 0;
	int error = written ? 0 : errno;
	if (written) {
		errno = 0;
		written = fflush(stream) == 0;
		error = errno;
	}
	if (fclose(stream) != 0 && written) {
		written = false;
		error = errno;
	}
	if (!written)
		NoteError(error != 0 ? error : EIO);
	return written;
}

void
QE_FileReplacement::NoteError(int error)
{
	if (fProblem == HOST_PATH_OK && error != 0)
		fProblem = HostProblemOf(error);
}

void
QE_FileReplacement::Fail(int error)
{
	NoteError(error);
	Abandon();
}

void
QE_FileReplacement::Abandon()
{
	fTemporary.Remove();
}

int
QE_FileReplacement::Commit(int64_t expectedSize)
{
	if (fStatus != QE_OK || !fTemporary.IsCreated())
		return QE_WRITE_FAILED;
	// A temporary shorter than what went into it ran out of room on the disk
	// (or of the quota or file size it may have).
	int64_t size = fTemporary.Size();
	if (size < 0) {
		Fail(errno);
		return QE_WRITE_FAILED;
	}
	if (expectedSize >= 0 && size != expectedSize) {
		Fail(ENOSPC);
		return QE_DISK_FULL;
	}
	if (!fTemporary.Replace()) {
		Fail(errno);
		return QE_WRITE_FAILED;
	}
	return QE_OK;
}
