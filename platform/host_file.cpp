#include "platform/host_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

int64_t
HostFileSize(const char* path)
{
	struct stat status;
	if (path == nullptr || stat(path, &status) != 0)
		return -1;
	return int64_t(status.st_size);
}

bool
HostIsRegularFile(const char* path)
{
	struct stat status;
	return path != nullptr && stat(path, &status) == 0 && S_ISREG(status.st_mode);
}

bool
HostIsFolder(const char* path)
{
	struct stat status;
	return path != nullptr && stat(path, &status) == 0 && S_ISDIR(status.st_mode);
}

bool
HostPathExists(const char* path)
{
	struct stat status;
	return path != nullptr && lstat(path, &status) == 0;
}

bool
HostSameFile(const char* a, const char* b)
{
	struct stat first;
	struct stat second;
	if (a == nullptr || b == nullptr || stat(a, &first) != 0 || stat(b, &second) != 0)
		return false;
	return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// Makes the data of the file or folder at the path durable.
static bool
SyncPath(const char* path, int flags)
{
	int fd = open(path, flags);
	if (fd < 0)
		return false;
	bool synced = fsync(fd) == 0;
	close(fd);
	return synced;
}

bool
HostReplaceFile(const char* source, const char* target)
{
	if (source == nullptr || target == nullptr)
		return false;
	if (!SyncPath(source, O_RDONLY) || std::rename(source, target) != 0)
		return false;

	// The rename itself lives in the folder; syncing it is best effort.
	const char* slash = strrchr(target, '/');
	std::string folder = slash == nullptr ? std::string(".") : std::string(target, slash);
	SyncPath(folder.empty() ? "/" : folder.c_str(), O_RDONLY | O_DIRECTORY);
	return true;
}
