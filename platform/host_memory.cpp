#include "platform/host_memory.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// The large page of x86-64 Linux. Blocks below it gain nothing from one.
static const size_t kLargePage = size_t(2) << 20;

uint8_t*
HostAllocatePixels(size_t bytes)
{
	return HostAllocateBlock(bytes);
}

void
HostFreePixels(uint8_t* block)
{
	HostFreeBlock(block);
}

uint8_t*
HostAllocateBlock(size_t bytes)
{
	if (bytes < kLargePage)
		return static_cast<uint8_t*>(malloc(bytes > 0 ? bytes : 1));
	size_t rounded = (bytes + kLargePage - 1) & ~(kLargePage - 1);
	if (rounded < bytes)
		return nullptr;	// the size wrapped
	void* block = nullptr;
	if (posix_memalign(&block, kLargePage, rounded) != 0)
		return nullptr;
#if defined(MADV_HUGEPAGE)
	madvise(block, rounded, MADV_HUGEPAGE);	// only advice: a refusal changes nothing
#endif
	return static_cast<uint8_t*>(block);
}

void
HostFreeBlock(uint8_t* block)
{
	free(block);
}

// Freed heap kept for reuse; a 10,000-shape document's model is about 30 MiB.
static const int kKeptFreeHeap = 64 << 20;
// The allocator's largest threshold for taking blocks from the heap.
static const int kKeptBlock = 32 << 20;

void
HostKeepFreedHeap()
{
	mallopt(M_TRIM_THRESHOLD, kKeptFreeHeap);
	// Blocks as large as a large document's pools come from the heap too, so
	// that the next document reuses their pages (large pages stay so, the
	// advice is kept with the address range) instead of faulting fresh ones.
	mallopt(M_MMAP_THRESHOLD, kKeptBlock);
}

// The first number of a file (a control group's limit or usage); false for
// "max" or anything else that is not a number.
static bool
ReadNumberFile(const std::string& path, uint64_t* value)
{
	FILE* file = fopen(path.c_str(), "r");
	if (file == nullptr)
		return false;
	unsigned long long number = 0;
	bool read = fscanf(file, "%llu", &number) == 1;
	fclose(file);
	*value = number;
	return read;
}

// The lines of a text file, without their line ends; empty when it does not
// open.
static std::vector<std::string>
ReadLines(const std::string& path)
{
	std::vector<std::string> lines;
	FILE* file = fopen(path.c_str(), "r");
	if (file == nullptr)
		return lines;
	std::string line;
	int c;
	while ((c = fgetc(file)) != EOF) {
		if (c == '\n') {
			lines.push_back(line);
			line.clear();
		} else {
			line += char(c);
		}
	}
	if (!line.empty())
		lines.push_back(line);
	fclose(file);
	return lines;
}

// The words of a line between the separator, empty words kept.
static std::vector<std::string>
SplitWords(const std::string& line, char separator)
{
	std::vector<std::string> words;
	size_t start = 0;
	for (;;) {
		size_t end = line.find(separator, start);
		words.push_back(line.substr(start, end == std::string::npos ? end : end - start));
		if (end == std::string::npos)
			return words;
		start = end + 1;
	}
}

static bool
HasWord(const std::string& list, const char* word)
{
	for (const std::string& item : SplitWords(list, ','))
		if (item == word)
			return true;
	return false;
}

// The kernel's estimate of what can be had without swapping; 0 when unknown.
static uint64_t
MemInfoAvailable(const std::string& root)
{
	unsigned long long kilobytes = 0;
	for (const std::string& line : ReadLines(root + "/proc/meminfo")) {
		if (sscanf(line.c_str(), "MemAvailable: %llu kB", &kilobytes) == 1)
			break;
	}
	return uint64_t(kilobytes) * 1024;
}

// The two layouts of memory control groups: the unified hierarchy, and the
// memory controller's own of the older layout.
enum GroupLayout {
	GROUPS_UNIFIED,
	GROUPS_MEMORY_CONTROLLER
};

// A mount of a hierarchy: the group it shows (its root within the hierarchy)
// at a folder.
struct GroupMount {
	GroupLayout fLayout;
	std::string fGroup;
	std::string fFolder;
};

// A path of the mount table, whose spaces, tabs, newlines and backslashes
// are written as three octal digits after a backslash.
static std::string
UnescapeMountPath(const std::string& text)
{
	auto octal = [&](size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '7'; };
	std::string path;
	for (size_t i = 0; i < text.size(); i++) {
		if (text[i] == '\\' && octal(i + 1) && octal(i + 2) && octal(i + 3)) {
			path += char((text[i + 1] - '0') * 64 + (text[i + 2] - '0') * 8 + (text[i + 3] - '0'));
			i += 3;
		} else {
			path += text[i];
		}
	}
	return path;
}

// The mounts of memory control group hierarchies in the process's mount
// table. A line reads "id parent device root mount-point options [tags] -
// type source super-options".
static std::vector<GroupMount>
GroupMounts(const std::string& root)
{
	// The words of a line up to its separator.
	const size_t kRootWord = 3;
	const size_t kMountPointWord = 4;
	std::vector<GroupMount> mounts;
	for (const std::string& line : ReadLines(root + "/proc/self/mountinfo")) {
		std::vector<std::string> words = SplitWords(line, ' ');
		size_t separator = kMountPointWord + 1;
		while (separator < words.size() && words[separator] != "-")
			separator++;
		if (separator + 3 >= words.size())
			continue;
		const std::string& type = words[separator + 1];
		const std::string& options = words[separator + 3];
		GroupMount mount;
		if (type == "cgroup2")
			mount.fLayout = GROUPS_UNIFIED;
		else if (type == "cgroup" && HasWord(options, "memory"))
			mount.fLayout = GROUPS_MEMORY_CONTROLLER;
		else
			continue;
		mount.fGroup = UnescapeMountPath(words[kRootWord]);
		mount.fFolder = root + UnescapeMountPath(words[kMountPointWord]);
		mounts.push_back(mount);
	}
	return mounts;
}

// The sum of the named counters of a group's memory.stat.
static uint64_t
SumOfCounters(const std::string& folder, const std::vector<std::string>& names)
{
	uint64_t sum = 0;
	for (const std::string& line : ReadLines(folder + "/memory.stat")) {
		size_t space = line.find(' ');
		if (space == std::string::npos)
			continue;
		std::string name = line.substr(0, space);
		for (const std::string& wanted : names) {
			unsigned long long value = 0;
			if (name == wanted && sscanf(line.c_str() + space + 1, "%llu", &value) == 1)
				sum += value;
		}
	}
	return sum;
}

// What the group at folder still allows, lowered into *left: its limit less
// what it holds, the page cache not counted, since the kernel takes that back
// before it runs out. Groups without a limit leave it.
static void
LowerToGroup(const std::string& folder, GroupLayout layout, uint64_t* left)
{
	uint64_t limit = 0;
	uint64_t usage = 0;
	uint64_t cache = 0;
	if (layout == GROUPS_UNIFIED) {
		if (!ReadNumberFile(folder + "/memory.max", &limit)
				|| !ReadNumberFile(folder + "/memory.current", &usage))
			return;
		cache = SumOfCounters(folder, {"active_file", "inactive_file"});
	} else {
		if (!ReadNumberFile(folder + "/memory.limit_in_bytes", &limit)
				|| !ReadNumberFile(folder + "/memory.usage_in_bytes", &usage))
			return;
		// The usage counts the groups below too, and so do the "total_"
		// counters; the older controller also names the least limit over the
		// groups above, those the mount hides included.
		cache = SumOfCounters(folder, {"total_active_file", "total_inactive_file"});
		uint64_t above = SumOfCounters(folder, {"hierarchical_memory_limit"});
		if (above > 0 && above < limit)
			limit = above;
	}
	uint64_t held = usage > cache ? usage - cache : 0;
	uint64_t room = limit > held ? limit - held : 0;
	if (room < *left)
		*left = room;
}

// The group of the process in one hierarchy (a path from /proc/self/cgroup)
// and every group above it that the mount shows, each lowering *left.
static void
LowerToGroupAndAncestors(const GroupMount& mount, const std::string& group, uint64_t* left)
{
	std::string relative;
	if (mount.fGroup == "/")
		relative = group;
	else if (group == mount.fGroup)
		relative = "";
	else if (group.compare(0, mount.fGroup.size() + 1, mount.fGroup + "/") == 0)
		relative = group.substr(mount.fGroup.size());
	else
		return;	// the mount shows another part of the hierarchy
	while (!relative.empty() && relative.back() == '/')
		relative.pop_back();
	for (;;) {
		LowerToGroup(mount.fFolder + relative, mount.fLayout, left);
		if (relative.empty())
			return;
		relative.erase(relative.rfind('/'));
	}
}

// The process's groups from /proc/self/cgroup, "0::path" in the unified
// hierarchy and "N:controllers:path" in the older layout, found where the
// mount table puts their hierarchies.
static void
LowerToControlGroups(const std::string& root, uint64_t* left)
{
	std::vector<GroupMount> mounts = GroupMounts(root);
	for (const std::string& line : ReadLines(root + "/proc/self/cgroup")) {
		size_t first = line.find(':');
		size_t second = first == std::string::npos ? first : line.find(':', first + 1);
		if (second == std::string::npos)
			continue;
		std::string controllers = line.substr(first + 1, second - first - 1);
		std::string group = line.substr(second + 1);
		if (group.empty() || group[0] != '/')
			continue;
		bool unified = line.compare(0, first, "0") == 0 && controllers.empty();
		if (!unified && !HasWord(controllers, "memory"))
			continue;
		for (const GroupMount& mount : mounts) {
			if (mount.fLayout == (unified ? GROUPS_UNIFIED : GROUPS_MEMORY_CONTROLLER))
				LowerToGroupAndAncestors(mount, group, left);
		}
	}
}

static std::string sMemoryRoot;

void
HostSetMemoryRoot(const std::string& root)
{
	sMemoryRoot = root;
}

uint64_t
HostAvailableMemoryUnder(const std::string& root)
{
	uint64_t left = MemInfoAvailable(root);
	if (left == 0)
		return 0;
	LowerToControlGroups(root, &left);
	return left > 0 ? left : 1;	// a full group: known, and nothing left
}

uint64_t
HostAvailableMemory()
{
	return HostAvailableMemoryUnder(sMemoryRoot);
}
