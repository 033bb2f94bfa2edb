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

host_path_problem
HostProblemOf(int error)
{
	switch (error) {
		case 0: return HOST_PATH_OK;
		case ENOENT: return HOST_PATH_NOT_FOUND;
		case EACCES:
		case EPERM:
		case EROFS: return HOST_PATH_NO_PERMISSION;
		case ENOTDIR: return HOST_PATH_NOT_A_FOLDER;
		case EEXIST: return HOST_PATH_EXISTS;
		case ENOSPC:
		case EDQUOT:
		case EFBIG: return HOST_PATH_NO_SPACE;
		case ENAMETOOLONG: return HOST_PATH_NAME_TOO_LONG;
		case EISDIR: return HOST_PATH_NOT_REGULAR;
		default: return HOST_PATH_OTHER;
	}
}

static host_path_problem
ProblemOf(int error)
{
	return HostProblemOf(error);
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

// Whether the system would follow the link at path, whose own status is
// link: in a folder that is sticky and that anyone may write, only a link of
// the user following it or of the folder's owner, as the system's protection
// of such folders has it.
static bool
MayFollow(const std::string& path, const struct stat& link)
{
	std::string folder = FolderOf(path);
	struct stat status;
	if (stat(folder.empty() ? "." : folder.c_str(), &status) != 0)
		return false;
	const mode_t shared = S_ISVTX | S_IWOTH;
	if ((status.st_mode & shared) != shared)
		return true;
	return link.st_uid == geteuid() || link.st_uid == status.st_uid;
}

bool
HostFollowLinks(const char* path, std::string& target)
{
	if (path == nullptr || path[0] == '\0') {
		errno = ENOENT;
		return false;
	}
	std::string current(path);
	for (int links = 0; links <= kMaxLinks; links++) {
		struct stat status;
		if (lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
			target = current;	// not a link, or nothing there yet
			return true;
		}
		if (!MayFollow(current, status)) {
			errno = EACCES;
			return false;
		}
		char buffer[PATH_MAX];
		ssize_t length = readlink(current.c_str(), buffer, sizeof buffer);
		if (length <= 0 || size_t(length) >= sizeof buffer) {
			errno = length < 0 ? errno : ENAMETOOLONG;
			return false;
		}
		std::string next(buffer, size_t(length));
		current = next[0] == '/' ? next : JoinRelative(FolderOf(current), next);
	}
	errno = ELOOP;	// a loop, or a chain too long to be one the system follows
	return false;
}

// What stands between the target's name and the saving process's id in the
// name of a temporary.
static const char kSaveMark[] = ".save-";
static const size_t kRandomLength = 6;
// The most digits a process id has (INT_MAX), so that the part of a long
// name kept does not depend on which process saves.
static const size_t kLongestPid = 10;
// The longest name of one file the system takes, in bytes.
static const size_t kLongestName = NAME_MAX;

// The beginning of the names of leaf's temporaries: leaf itself when the
// mark, the longest id, a "-" and the random part fit after it, otherwise as
// much of it as leaves room for them, cut before a character (a byte that
// does not continue one in UTF-8).
static std::string
TemporaryStem(const std::string& leaf)
{
	const size_t room = kLongestName - (sizeof kSaveMark - 1) - kLongestPid - 1 - kRandomLength;
	if (leaf.size() <= room)
		return leaf;
	size_t cut = room;
	while (cut > 0 && (static_cast<unsigned char>(leaf[cut]) & 0xC0) == 0x80)
		cut--;
	return leaf.substr(0, cut);
}

// Six characters of the name of a temporary file, from the system's
// random source.
static bool
RandomSuffix(char* suffix)
{
	static const char kLetters[] =
		"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
	unsigned char bytes[kRandomLength];
	if (getrandom(bytes, sizeof bytes, 0) != ssize_t(sizeof bytes))
		return false;
	for (size_t i = 0; i < sizeof bytes; i++)
		suffix[i] = kLetters[bytes[i] % (sizeof kLetters - 1)];
	suffix[sizeof bytes] = '\0';
	return true;
}

// The id of the process that made the temporary called name, a temporary of
// the file called leaf; 0 when name is no such temporary.
static pid_t
SaverOf(const char* name, const std::string& leaf)
{
	std::string prefix = TemporaryStem(leaf) + kSaveMark;
	if (std::strncmp(name, prefix.c_str(), prefix.size()) != 0)
		return 0;
	const char* digits = name + prefix.size();
	char* end = nullptr;
	long pid = std::strtol(digits, &end, 10);
	if (end == digits || *end != '-' || std::strlen(end + 1) != kRandomLength || pid <= 0
			|| pid > INT_MAX)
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

// Gives the new file open at fd the owner and group of the file whose status
// is old where this process may, and its permission bits without the
// set-user and set-group ones: those were granted to the old content, not to
// whatever is written now. Only the bits must succeed.
static bool
TakeOwnerAndMode(int fd, const struct stat& old)
{
	// A user who may not give a file away keeps it, and still keeps the
	// group where a member of it may choose that.
	if (fchown(fd, old.st_uid, old.st_gid) != 0 && fchown(fd, uid_t(-1), old.st_gid) != 0)
		errno = 0;	// neither could be given: the file is this user's, in the user's group
	const mode_t kept = 07777 & ~mode_t(S_ISUID | S_ISGID);
	return fchmod(fd, old.st_mode & kept) == 0;
}

// How often a name is drawn before giving up on names that are all taken.
static const int kAttempts = 100;

int
HostCreateTemporaryBeside(const char* target, std::string& temporary)
{
	if (target == nullptr || target[0] == '\0') {
		errno = ENOENT;
		return -1;
	}
	RemoveLeftoverTemporaries(target);
	std::string path(target);
	size_t slash = path.rfind('/');
	std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
	std::string leaf = path.substr(folder.size());
	if (leaf.size() > kLongestName) {
		errno = ENAMETOOLONG;	// the target itself could never take the content
		return -1;
	}
	std::string stem = TemporaryStem(leaf);
	struct stat status;
	bool replacing = lstat(target, &status) == 0 && S_ISREG(status.st_mode);
	for (int attempt = 0; attempt < kAttempts; attempt++) {
		char suffix[kRandomLength + 1];
		if (!RandomSuffix(suffix))
			return -1;
		std::string name = folder + stem + kSaveMark + std::to_string(getpid()) + "-" + suffix;
		// O_EXCL never opens what is there, a link included. A new file gets
		// the mode the system gives (0666 less the umask); a replacement is
		// private until it has the old file's owner, group and bits.
		int fd = open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC,
			replacing ? S_IRUSR | S_IWUSR : 0666);
		if (fd < 0) {
			if (errno == EEXIST)
				continue;
			return -1;
		}
		if (replacing && !TakeOwnerAndMode(fd, status)) {
			int error = errno;
			close(fd);
			unlink(name.c_str());
			errno = error;
			return -1;
		}
		temporary = name;
		return fd;
	}
	errno = EEXIST;
	return -1;
}

// Makes the data of the folder at the path durable.
static void
SyncFolder(const char* path)
{
	int fd = open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	if (fd < 0)
		return;
	fsync(fd);
	close(fd);
}

bool
HostReplaceFile(int descriptor, const char* source, const char* target)
{
	if (descriptor < 0 || source == nullptr || target == nullptr) {
		errno = EINVAL;
		return false;
	}
	// The rename goes by name: the name must still be the file written.
	struct stat written;
	struct stat named;
	if (fstat(descriptor, &written) != 0 || lstat(source, &named) != 0)
		return false;
	if (written.st_dev != named.st_dev || written.st_ino != named.st_ino) {
		errno = EEXIST;
		return false;
	}
	if (fsync(descriptor) != 0 || std::rename(source, target) != 0)
		return false;

	// The rename itself lives in the folder; syncing it is best effort.
	const char* slash = strrchr(target, '/');
	std::string folder = slash == nullptr ? std::string(".") : std::string(target, slash);
	SyncFolder(folder.empty() ? "/" : folder.c_str());
	return true;
}

bool
HostReplaceFileWith(const char* path, const void* bytes, size_t size)
{
	std::string target;
	if (!HostFollowLinks(path, target))
		return false;
	struct stat status;
	if (lstat(target.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
		errno = EISDIR;
		return false;
	}
	std::string temporary;
	int fd = HostCreateTemporaryBeside(target.c_str(), temporary);
	if (fd < 0)
		return false;
	const char* next = static_cast<const char*>(bytes);
	size_t left = size;
	while (left > 0) {
		ssize_t count = write(fd, next, left);
		if (count < 0 && errno == EINTR)
			continue;
		if (count <= 0)
			break;
		next += count;
		left -= size_t(count);
	}
	bool replaced = left == 0 && HostReplaceFile(fd, temporary.c_str(), target.c_str());
	if (!replaced)
		unlink(temporary.c_str());
	close(fd);
	return replaced;
}
