#include "core/qe_filereplacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
	// Renaming over a device or a pipe would replace it with a plain file,
	// and over a folder fails only once the content is written. (Followed,
	// the target is no link; a link that is itself replaced may stand.)
	struct stat status;
	if (lstat(target.c_str(), &status) == 0 && !S_ISREG(status.st_mode)
			&& !S_ISLNK(status.st_mode)) {
		fProblem = HOST_PATH_NOT_REGULAR;
		return;
	}
	std::string temporary;
	fDescriptor = HostCreateTemporaryBeside(target.c_str(), temporary);
	if (fDescriptor < 0) {
		fProblem = HostProblemOf(errno);
		return;
	}
	fTarget.Set(target.c_str());
	fTemporary.Set(temporary.c_str());
	fStatus = QE_OK;
	if (sCreationHook != nullptr)
		sCreationHook(fTemporary.CStr(), fDescriptor);
}

QE_FileReplacement::~QE_FileReplacement()
{
	Abandon();
}

FILE*
QE_FileReplacement::OpenStream()
{
	if (fDescriptor < 0)
		return nullptr;
	// The copy shares the file position: the start, for the stream.
	int copy = fcntl(fDescriptor, F_DUPFD_CLOEXEC, 0);
	if (copy < 0)
		return nullptr;
	FILE* stream = lseek(copy, 0, SEEK_SET) == 0 ? fdopen(copy, "w+b") : nullptr;
	if (stream == nullptr)
		close(copy);
	return stream;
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
	if (fDescriptor >= 0) {
		// Only our own file goes, never what may have been put at its name.
		struct stat written;
		struct stat named;
		if (!fTemporary.IsEmpty() && fstat(fDescriptor, &written) == 0
				&& lstat(fTemporary.CStr(), &named) == 0 && written.st_dev == named.st_dev
				&& written.st_ino == named.st_ino)
			unlink(fTemporary.CStr());
		close(fDescriptor);
		fDescriptor = -1;
	}
	fTemporary.Set("");
}

int
QE_FileReplacement::Commit(int64_t expectedSize)
{
	if (fStatus != QE_OK || fDescriptor < 0)
		return QE_WRITE_FAILED;
	// A temporary shorter than what went into it ran out of room on the disk
	// (or of the quota or file size it may have).
	struct stat status;
	if (fstat(fDescriptor, &status) != 0) {
		Fail(errno);
		return QE_WRITE_FAILED;
	}
	if (expectedSize >= 0 && int64_t(status.st_size) != expectedSize) {
		Fail(ENOSPC);
		return QE_DISK_FULL;
	}
	if (!HostReplaceFile(fDescriptor, fTemporary.CStr(), fTarget.CStr())) {
		Fail(errno);
		return QE_WRITE_FAILED;
	}
	fTemporary.Set("");	// it is the target now
	close(fDescriptor);
	fDescriptor = -1;
	return QE_OK;
}
