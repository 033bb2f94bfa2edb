#include "platform/host_folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

bool
HostUserDataFolder(char* buffer, size_t size)
{
	if (buffer == nullptr || size == 0)
		return false;
	const char* config = getenv("XDG_CONFIG_HOME");
	int length;
	if (config != nullptr && config[0] == '/') {
		length = snprintf(buffer, size, "%s", config);
	} else {
		const char* home = getenv("HOME");
		if (home == nullptr || home[0] != '/')
			return false;
		length = snprintf(buffer, size, "%s/.config", home);
	}
	return length > 0 && size_t(length) < size;
}

bool
HostMakePrivateFolder(const char* path)
{
	if (path == nullptr || path[0] == '\0')
		return false;
	if (mkdir(path, 0700) != 0 && errno != EEXIST)
		return false;
	struct stat status;
	return lstat(path, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid();
}

bool
HostCreatePrivateFile(char* path, int suffixLength)
{
	if (path == nullptr || suffixLength < 0)
		return false;
	size_t length = strlen(path);
	if (length < size_t(suffixLength) + 6
			|| strncmp(path + length - suffixLength - 6, "XXXXXX", 6) != 0)
		return false;
	int fd = mkstemps(path, suffixLength);	// O_CREAT | O_EXCL, mode 0600
	if (fd < 0)
		return false;
	close(fd);
	return true;
}

bool
HostRemoveFile(const char* path)
{
	return path != nullptr && unlink(path) == 0;
}
