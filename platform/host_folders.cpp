/*
 * Finds the program's folders from the environment and the system, and creates or removes folders
 * and files. Text built here for a caller's buffer goes through CopyOut, which writes all of it or
 * nothing. Relative paths depend on the process's working folder, so HostSetWorkingFolder changes
 * what later calls with them mean. The program file override is the one value kept between calls.
 */
#include "platform/host_folders.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

static std::string sProgramFileOverride;	// empty: the real program file

static bool
CopyOut(const std::string& text, char* buffer, int size)
{
	// The ending zero needs a byte too: 4 characters fit a size of 5, not 4.
	if (buffer == nullptr || size <= 0 || text.size() >= size_t(size))
		return false;
	memcpy(buffer, text.c_str(), text.size() + 1);
	return true;
}

// An environment folder counts only when absolute, as the base directory
// rules ask; a relative value is ignored.
static bool
BaseFolder(const char* variable, const char* homeSuffix, char* buffer, int size)
{
	const char* value = getenv(variable);
	// An absolute value too long for the buffer fails the call; HOME is not tried after it.
	if (value != nullptr && value[0] == '/')
		return CopyOut(value, buffer, size);
	const char* home = getenv("HOME");
	if (home == nullptr || home[0] != '/')
		return false;
	std::string folder(home);
	if (folder.back() != '/')
		folder += '/';
	folder += homeSuffix;
	return CopyOut(folder, buffer, size);
}

bool
HostProgramFile(char* buffer, int size)
{
	if (!sProgramFileOverride.empty())
		return CopyOut(sProgramFileOverride, buffer, size);
	char path[PATH_MAX];
	// readlink adds no ending zero, so one byte is held back for it.
	ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
	if (length <= 0)
		return false;
	path[length] = '\0';
	return CopyOut(path, buffer, size);
}

void
HostSetProgramFile(const char* path)
{
	sProgramFileOverride = path != nullptr ? path : "";
}

bool
HostUserConfigFolder(char* buffer, int size)
{
	return BaseFolder("XDG_CONFIG_HOME", ".config", buffer, size);
}

bool
HostUserDataFolder(char* buffer, int size)
{
	return BaseFolder("XDG_DATA_HOME", ".local/share", buffer, size);
}

bool
HostCreateFolder(const char* path)
{
	return path != nullptr && mkdir(path, 0755) == 0;
}

bool
HostCreateFolders(const char* path)
{
	if (path == nullptr || path[0] == '\0')
		return false;
	std::string partial;
	const char* cursor = path;
	while (*cursor != '\0') {
		// Searching after the cursor steps over a leading slash: "/a/b" creates "/a", then "/a/b".
		const char* slash = strchr(cursor + 1, '/');
		size_t end = slash != nullptr ? size_t(slash - path) : strlen(path);
		partial.assign(path, end);
		if (mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST)
			return false;
		if (slash == nullptr)
			break;
		cursor = slash;
	}
	// EEXIST is also the answer for a plain file of that name, so the finished path is checked;
	// stat accepts a link to a folder.
	struct stat info;
	return stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

bool
HostAbsolutePath(const char* path, char* buffer, int size)
{
	if (path == nullptr || path[0] == '\0')
		return false;
	char* resolved = realpath(path, nullptr);
	if (resolved == nullptr)
		return false;
	bool fits = CopyOut(resolved, buffer, size);
	// realpath allocated this text, so it is released whether or not it fitted.
	free(resolved);
	return fits;
}

bool
HostAbsoluteName(const char* path, std::string& absolute)
{
	if (path == nullptr || path[0] == '\0')
		return false;
	if (path[0] == '/') {
		absolute = path;
		return true;
	}
	char* folder = getcwd(nullptr, 0);	// of any length
	if (folder == nullptr)
		return false;
	absolute = folder;
	free(folder);
	if (absolute.back() != '/')
		absolute += '/';
	// Repeated "./" and the slashes after it go: ".//./a" in "/home" becomes "/home/a". A ".."
	// stays as written.
	while (path[0] == '.' && path[1] == '/') {
		path += 2;
		while (path[0] == '/')
			path++;
	}
	absolute += path;
	return true;
}

bool
HostWorkingFolder(char* buffer, int size)
{
	return buffer != nullptr && size > 0 && getcwd(buffer, size_t(size)) != nullptr;
}

bool
HostSetWorkingFolder(const char* path)
{
	return path != nullptr && chdir(path) == 0;
}

bool
HostMakePrivateFolder(const char* path)
{
	if (path == nullptr || path[0] == '\0')
		return false;
	if (mkdir(path, 0700) != 0 && errno != EEXIST)
		return false;
	struct stat status;
	// lstat examines the name itself, where stat would report the target of a link.
	return lstat(path, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid();
}

int
HostCreatePrivateFile(char* path, int suffixLength)
{
	if (path == nullptr || suffixLength < 0)
		return -1;
	size_t length = strlen(path);
	// The length test comes first to keep the comparison inside the text: "aXXXXXX.tmp" with
	// suffix 4 has 11 characters and compares from index 1.
	if (length < size_t(suffixLength) + 6
			|| strncmp(path + length - suffixLength - 6, "XXXXXX", 6) != 0)
		return -1;
	return mkostemps(path, suffixLength, O_CLOEXEC);	// O_CREAT | O_EXCL, mode 0600
}

bool
HostRemoveFile(const char* path)
{
	return path != nullptr && unlink(path) == 0;
}
