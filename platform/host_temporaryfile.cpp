#include "platform/host_temporaryfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>

// What stands between the target's name and the writer's place mark in the
// name of a temporary.
static const char kSaveMark[] = ".save-";
static const size_t kMarkLength = sizeof kSaveMark - 1;
// The hexadecimal digits of the place mark: 48 bits of a hash, so that two
// machines of a farm meet in one mark only by a chance of about 1 in 10^14.
static const size_t kPlaceLength = 12;
static const size_t kRandomLength = 6;
static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
static const char kHexDigits[] = "0123456789abcdef";
// The most digits a process id has (INT_MAX), so that the part of a long
// name kept does not depend on which process saves.
static const size_t kLongestPid = 10;
// The longest name of one file the system takes, in bytes.
static const size_t kLongestName = NAME_MAX;
// How often a name is drawn before giving up on names that are all taken.
static const int kAttempts = 100;
// FNV-1a, 64 bits: the place mark needs a spread, not a secret.
static const uint64_t kHashStart = 14695981039346656037ull;
static const uint64_t kHashPrime = 1099511628211ull;

static HostLeftoverOwnerHook sOwnerHook = nullptr;

// The beginning of the names of leaf's temporaries: leaf itself when the
// mark, the place, the longest id, the "-" between them and the random part
// fit after it, otherwise as much of it as leaves room for them, cut before a
// character (a byte that does not continue one in UTF-8).
static std::string
TemporaryStem(const std::string& leaf)
{
	const size_t room = kLongestName - kMarkLength - kPlaceLength - 1 - kLongestPid - 1
		- kRandomLength;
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
	unsigned char bytes[kRandomLength];
	if (getrandom(bytes, sizeof bytes, 0) != ssize_t(sizeof bytes))
		return false;
	for (size_t i = 0; i < sizeof bytes; i++)
		suffix[i] = kLetters[bytes[i] % (sizeof kLetters - 1)];
	suffix[sizeof bytes] = '\0';
	return true;
}

static uint64_t
HashBytes(uint64_t hash, const void* bytes, size_t size)
{
	const unsigned char* byte = static_cast<const unsigned char*>(bytes);
	for (size_t i = 0; i < size; i++)
		hash = (hash ^ byte[i]) * kHashPrime;
	return hash;
}

// The place mark of this process (see HostTemporaryPlace), asked anew each
// time: a process forked after its parent entered another PID namespace
// lives in that one. False when the host name or the namespace cannot be
// read; the mark then stands for no place whose writers' ends can be told.
static bool
FindPlace(std::string& mark)
{
	char host[HOST_NAME_MAX + 1] = {};
	bool hostKnown = gethostname(host, sizeof host - 1) == 0;
	struct stat space = {};
	bool spaceKnown = stat("/proc/self/ns/pid", &space) == 0;
	uint64_t hash = HashBytes(kHashStart, host, strlen(host) + 1);
	hash = HashBytes(hash, &space.st_dev, sizeof space.st_dev);
	hash = HashBytes(hash, &space.st_ino, sizeof space.st_ino);
	mark.assign(kPlaceLength, '0');
	for (size_t i = 0; i < kPlaceLength; i++)
		mark[kPlaceLength - 1 - i] = kHexDigits[(hash >> (4 * i)) & 0xF];
	return hostKnown && spaceKnown;
}

std::string
HostTemporaryPlace()
{
	std::string mark;
	FindPlace(mark);
	return mark;
}

void
HostSetLeftoverOwnerHook(HostLeftoverOwnerHook hook)
{
	sOwnerHook = hook;
}

// The id of the process that made the temporary called name, of whichever
// file (a name, the mark, the place, "-", the id, "-" and the random part),
// when it was made at place; 0 when name is no such temporary: another
// place's, one named without a place, or none at all.
static pid_t
SaverOf(const char* name, const std::string& place)
{
	size_t length = std::strlen(name);
	if (length < 1 + kMarkLength + kPlaceLength + 1 + 1 + 1 + kRandomLength)
		return 0;
	const char* random = name + length - kRandomLength;
	if (random[-1] != '-' || std::strspn(random, kLetters) != kRandomLength)
		return 0;
	const char* end = random - 1;
	const char* digits = end;
	while (digits > name && digits[-1] >= '0' && digits[-1] <= '9')
		digits--;
	if (digits == end || size_t(end - digits) > kLongestPid
			|| size_t(digits - name) < 1 + kMarkLength + kPlaceLength + 1 || digits[-1] != '-')
		return 0;
	const char* mark = digits - 1 - kPlaceLength;
	if (std::strncmp(mark, place.c_str(), kPlaceLength) != 0
			|| std::strncmp(mark - kMarkLength, kSaveMark, kMarkLength) != 0)
		return 0;
	long pid = std::strtol(digits, nullptr, 10);
	return pid > 0 && pid <= INT_MAX ? pid_t(pid) : 0;
}

static std::mutex sSweptLock;
static std::set<std::string> sSwept;	// guarded by sSweptLock: keys of the folders swept
static std::atomic<int64_t> sSweeps{0};

// Appends the bytes of value to key.
template<typename T>
static void
AppendBytes(std::string& key, const T& value)
{
	key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The folder open at folder as the system knows it, whatever path leads to
// it: its device and inode, and what tells a folder made later in the inode
// of a removed one apart, where the file system keeps it: its birth and the
// system's own handle of it (which carries the inode's generation).
static bool
FolderKeyOf(int folder, std::string& key)
{
	struct statx status;
	if (statx(folder, "", AT_EMPTY_PATH, STATX_INO | STATX_BTIME, &status) != 0)
		return false;
	AppendBytes(key, status.stx_dev_major);
	AppendBytes(key, status.stx_dev_minor);
	AppendBytes(key, status.stx_ino);
	if ((status.stx_mask & STATX_BTIME) != 0) {
		AppendBytes(key, status.stx_btime.tv_sec);
		AppendBytes(key, status.stx_btime.tv_nsec);
	}
	union {
		struct file_handle fHandle;
		char fRoom[sizeof(struct file_handle) + MAX_HANDLE_SZ];
	} handle;
	handle.fHandle.handle_bytes = MAX_HANDLE_SZ;
	int mount = 0;
	if (name_to_handle_at(folder, "", &handle.fHandle, &mount, AT_EMPTY_PATH) == 0) {
		AppendBytes(key, handle.fHandle.handle_type);
		key.append(reinterpret_cast<const char*>(handle.fHandle.f_handle),
			handle.fHandle.handle_bytes);
	}
	return true;
}

// True the first time the folder open at folder is asked about in this run.
static bool
FirstTimeIn(int folder)
{
	std::string key;
	if (!FolderKeyOf(folder, key))
		return false;	// nothing could be listed in it either
	std::lock_guard<std::mutex> guard(sSweptLock);
	return sSwept.insert(key).second;
}

// Removes from the folder open at folder the temporaries that saves which
// never finished left behind: plain files of this process's user made at
// place (this machine and PID namespace) whose process has ended. Another
// user's file named so is none of its saves; a temporary of a save still
// running (this process's or another's) is left alone, and so is one made
// elsewhere, whose process id means nothing here.
static void
RemoveLeftovers(int folder, const std::string& place)
{
	int listed = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	if (listed < 0)
		return;
	DIR* dir = fdopendir(listed);
	if (dir == nullptr) {
		close(listed);
		return;
	}
	sSweeps++;
	const uid_t user = geteuid();
	const pid_t self = getpid();
	while (struct dirent* entry = readdir(dir)) {
		pid_t saver = SaverOf(entry->d_name, place);
		if (saver == 0 || saver == self || kill(saver, 0) == 0 || errno != ESRCH)
			continue;
		struct stat status;
		if (fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0
				|| !S_ISREG(status.st_mode))
			continue;
		uid_t owner = sOwnerHook != nullptr ? sOwnerHook(entry->d_name, status.st_uid)
			: status.st_uid;
		if (owner == user)
			unlinkat(folder, entry->d_name, 0);
	}
	closedir(dir);
}

int64_t
HostCountLeftoverSweeps()
{
	return sSweeps;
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

// Creates the temporary, named after stem and place, in the folder open at
// folder, with the owner and mode of the file whose status is old (none when
// null); its descriptor, with its name in name, or -1 with errno set.
static int
CreateIn(int folder, const std::string& stem, const std::string& place, const struct stat* old,
	std::string& name)
{
	for (int attempt = 0; attempt < kAttempts; attempt++) {
		char suffix[kRandomLength + 1];
		if (!RandomSuffix(suffix))
			return -1;
		std::string drawn = stem + kSaveMark + place + "-" + std::to_string(getpid()) + "-"
			+ suffix;
		// O_EXCL never opens what is there, a link included. A new file gets
		// the mode the system gives (0666 less the umask); a replacement is
		// private until it has the old file's owner, group and bits.
		int fd = openat(folder, drawn.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC,
			old != nullptr ? S_IRUSR | S_IWUSR : 0666);
		if (fd < 0) {
			if (errno == EEXIST)
				continue;
			return -1;
		}
		if (old != nullptr && !TakeOwnerAndMode(fd, *old)) {
			int error = errno;
			close(fd);
			unlinkat(folder, drawn.c_str(), 0);
			errno = error;
			return -1;
		}
		name = drawn;
		return fd;
	}
	errno = EEXIST;
	return -1;
}

HostTemporaryFile::~HostTemporaryFile()
{
	Remove();
}

bool
HostTemporaryFile::Create(const char* target)
{
	Remove();
	if (target == nullptr || target[0] == '\0') {
		errno = ENOENT;
		return false;
	}
	std::string path(target);
	size_t slash = path.rfind('/');
	std::string folderPath = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
	std::string leaf = path.substr(folderPath.size());
	if (leaf.empty() || leaf.size() > kLongestName) {
		errno = leaf.empty() ? EISDIR : ENAMETOOLONG;	// no file could take the content
		return false;
	}
	// Only searching the folder is needed to create, rename and remove in it.
	int folder = open(folderPath.empty() ? "." : folderPath.c_str(),
		O_PATH | O_DIRECTORY | O_CLOEXEC);
	if (folder < 0)
		return false;
	// Renaming over a device or a pipe would replace it with a plain file,
	// and over a folder fails only once the content is written.
	struct stat old;
	bool there = fstatat(folder, leaf.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
	if (there && !S_ISREG(old.st_mode) && !S_ISLNK(old.st_mode)) {
		close(folder);
		errno = EISDIR;
		return false;
	}
	std::string place;
	bool placeKnown = FindPlace(place);
	// Without its own place known no leftover can be told from a live
	// writer's temporary; the folder is then not counted as swept either.
	if (placeKnown && FirstTimeIn(folder))
		RemoveLeftovers(folder, place);
	std::string name;
	int fd = CreateIn(folder, TemporaryStem(leaf), place,
		there && S_ISREG(old.st_mode) ? &old : nullptr, name);
	if (fd < 0) {
		int error = errno;
		close(folder);
		errno = error;
		return false;
	}
	fFolderPath = folderPath;
	fName = name;
	fTargetName = leaf;
	fPath = folderPath + name;
	fFolder = folder;
	fFile = fd;
	return true;
}

int64_t
HostTemporaryFile::Size() const
{
	struct stat status;
	if (fFile < 0 || fstat(fFile, &status) != 0) {
		errno = fFile < 0 ? EBADF : errno;
		return -1;
	}
	return int64_t(status.st_size);
}

bool
HostTemporaryFile::NameHoldsFile() const
{
	struct stat written;
	struct stat named;
	return fstat(fFile, &written) == 0
		&& fstatat(fFolder, fName.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0
		&& written.st_dev == named.st_dev && written.st_ino == named.st_ino;
}

// True when path (a folder's, "" for ".") still leads to the folder open at
// folder.
static bool
LeadsTo(const std::string& path, int folder)
{
	struct stat named;
	struct stat held;
	return stat(path.empty() ? "." : path.c_str(), &named) == 0 && fstat(folder, &held) == 0
		&& named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}

// Makes the data of the folder open at folder durable; best effort, since
// syncing needs the folder open for reading.
static void
SyncFolder(int folder)
{
	int fd = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	if (fd < 0)
		return;
	fsync(fd);
	close(fd);
}

bool
HostTemporaryFile::Replace()
{
	if (fFile < 0) {
		errno = EBADF;
		return false;
	}
	if (fsync(fFile) != 0)
		return false;
	// The file would land in the folder it was made in, which is no longer
	// where the target's path leads.
	if (!LeadsTo(fFolderPath, fFolder)) {
		errno = ESTALE;
		return false;
	}
	if (!NameHoldsFile()) {
		errno = EEXIST;
		return false;
	}
	if (renameat(fFolder, fName.c_str(), fFolder, fTargetName.c_str()) != 0)
		return false;
	SyncFolder(fFolder);
	close(fFile);
	close(fFolder);
	Forget();
	return true;
}

void
HostTemporaryFile::Remove()
{
	int error = errno;
	if (fFile >= 0) {
		if (NameHoldsFile())
			unlinkat(fFolder, fName.c_str(), 0);
		close(fFile);
	}
	if (fFolder >= 0)
		close(fFolder);
	Forget();
	errno = error;
}

void
HostTemporaryFile::Forget()
{
	fFolderPath.clear();
	fName.clear();
	fTargetName.clear();
	fPath.clear();
	fFolder = -1;
	fFile = -1;
}
