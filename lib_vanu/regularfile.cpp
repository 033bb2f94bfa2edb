/*
 * Reads a path's stat record to accept only regular files, and ties a remembered load failure to
 * the file's time and size, so changing either ends it.
 */
#include "lib_vanu/regularfile.h"

#include <sys/stat.h>

bool
IsRegularFile(const char* path)
{
	if (path == nullptr || path[0] == '\0')
		return false;
	struct stat status;
	return stat(path, &status) == 0 && S_ISREG(status.st_mode);
}

bool
RegularFileStamp(const char* path, int64_t* time, int64_t* size)
{
	*time = -1;
	*size = -1;
	struct stat status;
	if (path == nullptr || stat(path, &status) != 0 || !S_ISREG(status.st_mode))
		return false;
	*time = int64_t(status.st_mtim.tv_sec) * 1000000000 + int64_t(status.st_mtim.tv_nsec);
	*size = int64_t(status.st_size);
	return true;
}

bool
FailedFile::IsKnownFailure(const char* path) const
{
	if (!fRemembered || path == nullptr || fPath != path)
		return false;
	int64_t time;
	int64_t size;
	// The result can be ignored: failure leaves both values at -1, which match the stamp Remember
	// stored for a missing file, so it stays a known failure while missing.
	RegularFileStamp(path, &time, &size);
	return time == fTime && size == fSize;
}

void
FailedFile::Remember(const char* path)
{
	fPath.Set(path != nullptr ? path : "");
	RegularFileStamp(path, &fTime, &fSize);
	fRemembered = true;
}

void
FailedFile::Forget()
{
	fRemembered = false;
	fPath.Set("");
}
