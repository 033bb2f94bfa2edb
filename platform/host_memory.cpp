#include "platform/host_memory.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdio>
#include <cstdlib>
#include <string>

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

// The kernel's estimate of what can be had without swapping; 0 when unknown.
static uint64_t
MemInfoAvailable()
{
	FILE* file = fopen("/proc/meminfo", "r");
	if (file == nullptr)
		return 0;
	char line[256];
	unsigned long long kilobytes = 0;
	while (fgets(line, sizeof line, file) != nullptr) {
		if (sscanf(line, "MemAvailable: %llu kB", &kilobytes) == 1)
			break;
	}
	fclose(file);
	return uint64_t(kilobytes) * 1024;
}

// What the memory control group at folder still allows (limit less usage),
// lowered into *left; groups without a limit leave it.
static void
LowerToGroupLimit(const std::string& folder, const char* limitName, const char* usageName,
	uint64_t* left)
{
	uint64_t limit = 0;
	uint64_t usage = 0;
	if (!ReadNumberFile(folder + "/" + limitName, &limit)
			|| !ReadNumberFile(folder + "/" + usageName, &usage))
		return;
	uint64_t room = limit > usage ? limit - usage : 0;
	if (room < *left)
		*left = room;
}

// The process's control groups from /proc/self/cgroup: the unified one ("0::")
// and the memory controller's of the older layout ("N:memory:").
static void
LowerToControlGroups(uint64_t* left)
{
	FILE* file = fopen("/proc/self/cgroup", "r");
	if (file == nullptr)
		return;
	char line[4096];
	while (fgets(line, sizeof line, file) != nullptr) {
		std::string entry(line);
		while (!entry.empty() && entry.back() == '\n')
			entry.pop_back();
		size_t first = entry.find(':');
		size_t second = first == std::string::npos ? first : entry.find(':', first + 1);
		if (second == std::string::npos)
			continue;
		std::string controllers = entry.substr(first + 1, second - first - 1);
		std::string group = entry.substr(second + 1);
		if (controllers.empty())
			LowerToGroupLimit("/sys/fs/cgroup" + group, "memory.max", "memory.current", left);
		else if (controllers == "memory")
			LowerToGroupLimit("/sys/fs/cgroup/memory" + group, "memory.limit_in_bytes",
				"memory.usage_in_bytes", left);
	}
	fclose(file);
}

uint64_t
HostAvailableMemory()
{
	uint64_t left = MemInfoAvailable();
	if (left == 0)
		return 0;
	LowerToControlGroups(&left);
	return left;
}
