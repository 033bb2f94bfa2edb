#include "platform/host_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/host_temporaryfile.h"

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
		case ESTALE: return HOST_PATH_FOLDER_CHANGED;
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

// Writes all size bytes to the file open at fd; false with errno set when
// the system takes fewer.
static bool
WriteAll(int fd, const void* bytes, size_t size)
{
	const char* next = static_cast<const char*>(bytes);
	size_t left = size;
	while (left > 0) {
		ssize_t count = write(fd, next, left);
		if (count < 0 && errno == EINTR)
			continue;
		if (count <= 0) {
			errno = count < 0 ? errno : ENOSPC;
			return false;
		}
		next += count;
		left -= size_t(count);
	}
	return true;
}

bool
HostReplaceFileWith(const char* path, const void* bytes, size_t size)
{
	std::string target;
	if (!HostFollowLinks(path, target))
		return false;
	HostTemporaryFile file;
	return file.Create(target.c_str()) && WriteAll(file.Descriptor(), bytes, size)
		&& file.Replace();	// a temporary left goes with file
}

int
HostOpenRegularFile(const char* path, host_path_problem* problem)
{
	host_path_problem ignored;
	host_path_problem& found = problem != nullptr ? *problem : ignored;
	if (path == nullptr || path[0] == '\0') {
		found = HOST_PATH_NOT_FOUND;
		return -1;
	}
	// Without blocking, opening a pipe that nobody writes to returns at once;
	// what the path names is then told from the open file itself, so that it
	// cannot be swapped between a check and the open.
	int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
	if (fd < 0) {
		found = ProblemOf(errno);
		return -1;
	}
	struct stat status;
	if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
		close(fd);
		found = HOST_PATH_NOT_REGULAR;
		return -1;
	}
	// A regular file's reads never block; its readers get a plain descriptor.
	int flags = fcntl(fd, F_GETFL);
	if (flags >= 0)
		fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
	found = HOST_PATH_OK;
	return fd;
}

int64_t
HostRegularFileSize(int descriptor)
{
	struct stat status;
	if (descriptor < 0 || fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
		return -1;
	return int64_t(status.st_size);
}

bool
HostRegularFileStamp(const char* path, int64_t* time, int64_t* size)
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

int64_t
HostReadFile(int descriptor, void* buffer, size_t size)
{
	for (;;) {
		ssize_t count = read(descriptor, buffer, size);
		if (count >= 0 || errno != EINTR)
			return int64_t(count);
	}
}

void
HostCloseFile(int descriptor)
{
	if (descriptor >= 0)
		close(descriptor);
}

FILE*
HostOpenStreamOver(int descriptor)
{
	if (descriptor < 0)
		return nullptr;
	// The copy shares the file position: the start, for the stream.
	int copy = fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
	if (copy < 0)
		return nullptr;
	FILE* stream = lseek(copy, 0, SEEK_SET) == 0 ? fdopen(copy, "w+b") : nullptr;
	if (stream == nullptr)
		close(copy);
	return stream;
}
