#include "core/qe_filereplacement.h"

#include <cstdio>
#include <string>

#include "core/qe_status.h"
#include "platform/host_file.h"

QE_FileReplacement::QE_FileReplacement(const char* path)
	:
	fStatus(QE_BAD_ARGUMENT)
{
	if (path == nullptr || path[0] == '\0')
		return;
	fStatus = QE_OPEN_FAILED;
	std::string target;
	std::string temporary;
	if (!HostFollowLinks(path, target))
		return;
	// Renaming over a device or a pipe would replace it with a plain file,
	// and over a folder fails only once the content is written.
	if (HostPathExists(target.c_str()) && !HostIsRegularFile(target.c_str()))
		return;
	if (!HostCreateTemporaryBeside(target.c_str(), temporary))
		return;
	fTarget.Set(target.c_str());
	fTemporary.Set(temporary.c_str());
	fStatus = QE_OK;
}

QE_FileReplacement::~QE_FileReplacement()
{
	Abandon();
}

void
QE_FileReplacement::Abandon()
{
	if (fTemporary.IsEmpty())
		return;
	std::remove(fTemporary.CStr());
	fTemporary.Set("");
}

int
QE_FileReplacement::Commit(int64_t expectedSize)
{
	if (fStatus != QE_OK || fTemporary.IsEmpty())
		return QE_WRITE_FAILED;
	// A temporary shorter than what went into it ran out of room on the disk
	// (or of the quota or file size it may have).
	bool complete = expectedSize < 0 || HostFileSize(fTemporary.CStr()) == expectedSize;
	if (!complete || !HostReplaceFile(fTemporary.CStr(), fTarget.CStr())) {
		std::remove(fTemporary.CStr());
		fTemporary.Set("");
		return complete ? QE_WRITE_FAILED : QE_DISK_FULL;
	}
	fTemporary.Set("");	// it is the target now
	return QE_OK;
}
