#include "platform/host_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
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

static host_path_problem
ProblemOf(int error)
{
	switch (error) {
		case 0: return HOST_PATH_OK;
		case ENOENT: return HOST_PATH_NOT_FOUND;
		case EACCES:
		case EPERM:
		case EROFS: return HOST_PATH_NO_PERMISSION;
		case ENOTDIR: return HOST_PATH_NOT_A_FOLDER;
		case EEXIST: return HOST_PATH_EXISTS;
		default: return HOST_PATH_OTHER;
	}
}

// What stat and access say of the path: kind is S_IFREG or S_IFDIR, mode
// the access wanted.
static host_path_problem
AccessProblem(const char* path, mode_t kind, int mode)
{
	struct stat status;
	if (path == nullptr || path[0] == '\0')
		return HOST_PATH_NOT_FOUND;
	if (stat(path, &status) != 0)
		return ProblemOf(errno);
	if (kind == S_IFDIR && !S_ISDIR(status.st_mode))
		return HOST_PATH_NOT_A_FOLDER;
	if (kind == S_IFREG && !S_ISREG(status.st_mode))
		return HOST_PATH_OTHER;	// a folder, a pipe or a device: reading one may never end
	return access(path, mode) == 0 ? HOST_PATH_OK : ProblemOf(errno);
}

host_path_problem
HostReadProblem(const char* path)
{
	return AccessProblem(path, S_IFREG, R_OK);
}

host_path_problem
HostListProblem(const char* path)
{
	return AccessProblem(path, S_IFDIR, R_OK | X_OK);
}

host_path_problem
HostWriteProblem(const char* folder)
{
	return AccessProblem(folder, S_IFDIR, W_OK | X_OK);
}

host_path_problem
HostMakeFolder(const char* path)
{
	if (path == nullptr || path[0] == '\0')
		return HOST_PATH_NOT_FOUND;
	return mkdir(path, 0777) == 0 ? HOST_PATH_OK : ProblemOf(errno);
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

// The most links one path may pass through, as the system counts them.
static const int kMaxLinks = 40;

// The folder part of a path, separator included ("" for a bare name).
static std::string
FolderOf(const std::string& path)
{
	size_t slash = path.rfind('/');
	return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A link's relative target appended to the link's folder. A leading ".."
// goes up one folder in the text only where the folder is a real one: after
// a linked folder, ".." leads to the parent of the folder linked to, as the
// system walks it, so it stays in the text.
static std::string
JoinRelative(std::string folder, std::string relative)
{
	for (;;) {
		if (relative.compare(0, 2, "./") == 0) {
			relative.erase(0, 2);
			continue;
		}
		if (relative.compare(0, 3, "../") != 0 || folder.size() < 2)
			break;
		std::string bare = folder.substr(0, folder.size() - 1);	// without its "/"
		std::string parent = FolderOf(bare);
		std::string leaf = bare.substr(parent.size());
		struct stat status;
		if (leaf.empty() || leaf == "." || leaf == ".." || lstat(bare.c_str(), &status) != 0
			|| !S_ISDIR(status.st_mode))
			break;
		folder = parent;
		relative.erase(0, 3);
	}
	return folder + relative;
}

bool
HostFollowLinks(const char* path, std::string& target)
{
	if (path == nullptr || path[0] == '\0')
		return false;
	std::string current(path);
	for (int links = 0; links <= kMaxLinks; links++) {
		struct stat status;
		if (lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
			target = current;	// not a link, or nothing there yet
			return true;
		}
		char buffer[PATH_MAX];
		ssize_t length = readlink(current.c_str(), buffer, sizeof buffer);
		if (length <= 0 || size_t(length) >= sizeof buffer)
			return false;
		std::string next(buffer, size_t(length));
		current = next[0] == '/' ? next : JoinRelative(FolderOf(current), next);
	}
	return false;	// a loop, or a chain too long to be one the system follows
}

// Six characters of the name of a temporary file, from the system's
// random source.
static bool
RandomSuffix(char* suffix)
{
	static const char kLetters[] =
		"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
	unsigned char bytes[6];
	if (getrandom(bytes, sizeof bytes, 0) != ssize_t(sizeof bytes))
		return false;
	for (int i = 0; i < 6; i++)
		suffix[i] = kLetters[bytes[i] % (sizeof kLetters - 1)];
	suffix[6] = '\0';
	return true;
}

// What stands between the target's name and the saving process's id in the
// name of a temporary.
static const char kSaveMark[] = ".save-";

// The id of the process that made the temporary called name, a temporary of
// the file called leaf; 0 when name is no such temporary.
static pid_t
SaverOf(const char* name, const std::string& leaf)
{
	std::string prefix = leaf + kSaveMark;
	if (std::strncmp(name, prefix.c_str(), prefix.size()) != 0)
		return 0;
	const char* digits = name + prefix.size();
	char* end = nullptr;
	long pid = std::strtol(digits, &end, 10);
	if (end == digits || *end != '-' || std::strlen(end + 1) != 6 || pid <= 0 || pid > INT_MAX)
		return 0;
	return pid_t(pid);
}

// Removes the temporaries of target that a save which never finished left
// behind: those whose process has ended. A temporary of a save still running
// (this process's or another's) is left alone, and so is anything that is
// not a plain file.
static void
RemoveLeftoverTemporaries(const std::string& target)
{
	size_t slash = target.rfind('/');
	std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
	std::string leaf = slash == std::string::npos ? target : target.substr(slash + 1);
	DIR* dir = opendir(folder.c_str());
	if (dir == nullptr)
		return;
	while (struct dirent* entry = readdir(dir)) {
		pid_t saver = SaverOf(entry->d_name, leaf);
		if (saver == 0 || saver == getpid() || kill(saver, 0) == 0 || errno != ESRCH)
			continue;
		std::string path = (slash == std::string::npos ? "" : folder) + entry->d_name;
		struct stat status;
		if (lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode))
			unlink(path.c_str());
	}
	closedir(dir);
}

bool
HostCreateTemporaryBeside(const char* target, std::string& temporary)
{
	if (target == nullptr || target[0] == '\0')
		return false;
	RemoveLeftoverTemporaries(target);
	struct stat status;
	bool replacing = stat(target, &status) == 0;
	for (int attempt = 0; attempt < 100; attempt++) {
		char suffix[7];
		if (!RandomSuffix(suffix))
			return false;
		std::string name = std::string(target) + kSaveMark + std::to_string(getpid()) + "-"
			+ suffix;
		// O_EXCL never opens what is there, a link included; the mode a new
		// file gets (0666 less the umask) is the system's to apply.
		int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
		if (fd < 0) {
			if (errno == EEXIST)
				continue;
			return false;
		}
		bool ok = !replacing || fchmod(fd, status.st_mode & 07777) == 0;
		ok = close(fd) == 0 && ok;
		if (!ok) {
			unlink(name.c_str());
			return false;
		}
		temporary = name;
		return true;
	}
	return false;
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
