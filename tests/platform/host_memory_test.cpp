// tests/platform/host_memory_test.cpp
#include "platform/host_memory.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/memory_groups.h"

namespace vanu_host_memory_test {
namespace {

// Sizes below, at and around the large page, the odd ones rounded up inside.
TEST(HostPixels, BlocksOfEverySizeHoldTheirBytes)
{
	const size_t kLargePage = size_t(2) << 20;
	// A size of zero must still give a block, since null means failure to the check below.
	for (size_t bytes : {size_t(0), size_t(1), size_t(4096), kLargePage - 1, kLargePage,
			kLargePage + 1, size_t(8294400 + 17)}) {
		uint8_t* block = HostAllocatePixels(bytes);
		ASSERT_NE(nullptr, block) << bytes;
		// Only blocks of at least one large page have to start on its boundary.
		if (bytes >= kLargePage) {
			EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(block) % kLargePage) << bytes;
		}
		if (bytes > 0) {
			// Writes the whole length, so that a block shorter than asked can show up as a fault
			// or in a sanitizer.
			std::memset(block, 0x5A, bytes);
			EXPECT_EQ(0x5A, block[0]);
			EXPECT_EQ(0x5A, block[bytes - 1]);
		}
		HostFreePixels(block);
	}
	HostFreePixels(nullptr);
}

TEST(HostPixels, ASizeThatWouldWrapIsRefused)
{
	// Rounding this size up to a multiple of 2 MiB would pass SIZE_MAX and wrap to a tiny number;
	// the caller would then get a block far smaller than it asked for.
	EXPECT_EQ(nullptr, HostAllocatePixels(SIZE_MAX - 5));
}

// About 10 MiB of small blocks (too large for the allocator's fast bins, so
// each free merges with its neighbours) freed together: without the setting
// the heap would shrink back as they merge into its top.
TEST(HostHeap, FreedSmallBlocksStayForReuse)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
	GTEST_SKIP() << "the sanitizers keep a heap of their own";
#else
	// Has to come before the frees below, as it is on freeing that the heap is trimmed.
	HostKeepFreedHeap();
	std::vector<void*> blocks(40000);
	for (void*& block : blocks)
		block = std::malloc(256);
	// The arena field counts the bytes malloc holds from the system outside separately mapped
	// blocks, which is where blocks of 256 bytes come from.
	size_t grown = mallinfo2().arena;
	for (void* block : blocks)
		std::free(block);	// in order, so the last one joins them all to the top
	// Allows the heap to shrink by less than 1 MiB; giving back the roughly 10 MiB of blocks would
	// fail.
	EXPECT_GT(mallinfo2().arena + (size_t(1) << 20), grown);
#endif
}

// In bytes, not the kilobytes the kernel counts in: more than a megabyte
// (the test process alone holds that), never more than the machine has.
TEST(HostAvailable, IsBytesWithinThePhysicalMemory)
{
	// Both factors are widened first, so the product can't overflow where long has 32 bits.
	uint64_t physical = uint64_t(sysconf(_SC_PHYS_PAGES)) * uint64_t(sysconf(_SC_PAGESIZE));
	uint64_t available = HostAvailableMemory();
	EXPECT_GT(available, uint64_t(1) << 20);
	EXPECT_LE(available, physical);
}


constexpr uint64_t kMiB = uint64_t(1) << 20;
constexpr uint64_t kGiB = uint64_t(1) << 30;

// The mount table lines of the hierarchies as systems mount them.
const char kUnifiedMount[] = "30 23 0:26 / /sys/fs/cgroup rw,nosuid,nodev,noexec,relatime"
	" shared:4 - cgroup2 cgroup2 rw,nsdelegate,memory_recursiveprot\n";
// Here the memory controller has a mount of its own in the older layout, and the cgroup2 hierarchy
// sits beside it under "unified". A group's files must be sought below the mount that matches its
// line in the cgroup file.
const char kHybridMounts[] = "31 22 0:28 / /sys/fs/cgroup ro,nosuid - tmpfs tmpfs ro,mode=755\n"
	"35 31 0:32 / /sys/fs/cgroup/memory rw,relatime shared:16 - cgroup cgroup rw,memory\n"
	"36 31 0:33 / /sys/fs/cgroup/cpu,cpuacct rw,relatime - cgroup cgroup rw,cpu,cpuacct\n"
	"41 31 0:38 / /sys/fs/cgroup/unified rw,relatime shared:9 - cgroup2 cgroup2 rw\n";

// Named from the top of the hierarchy, without the mount point.
const char kAppGroup[] = "/user.slice/user-1000.slice/app.scope";

struct GroupFile {
	std::string path;
	std::string text;
};

struct GroupTreeCase {
	const char* name;
	// A line starting with "0::" names the group in the unified hierarchy; one such as
	// "4:memory:/service/job" names it for an older controller.
	std::string cgroup;		// /proc/self/cgroup
	// The fourth field is the part of the hierarchy that is mounted, the fifth the mount point.
	// That part is taken off the group's path: /system.slice/box.scope mounted at /sys/fs/cgroup
	// has its limit in /sys/fs/cgroup/memory.max itself. A space in the mount point is written as
	// \040.
	std::string mountinfo;	// /proc/self/mountinfo
	// Files not listed don't exist in the tree: a group without a limit file sets no limit, and
	// without memory.stat nothing is taken off its usage.
	std::vector<GroupFile> files;
	// A group filled past its limit gives 1 and not 0, because 0 is the answer when nothing can be
	// told.
	uint64_t available;		// what HostAvailableMemoryUnder answers
};

std::string
Bytes(uint64_t value)
{
	// The newline is there because the kernel ends these files with one.
	return std::to_string(value) + "\n";
}

// GoogleTest finds this by argument lookup and prints the case's name; without it a failure would
// show the raw bytes of the struct.
void
PrintTo(const GroupTreeCase& c, std::ostream* out)
{
	*out << c.name;
}

class MemoryGroups : public ::testing::TestWithParam<GroupTreeCase> {};

// The kernel has 16 GiB for anyone; the groups that hold the process allow
// less, each its limit less what it holds beyond its page cache.
TEST_P(MemoryGroups, LeaveTheLeastRoomOverTheGroupAndItsAncestors)
{
	const GroupTreeCase& c = GetParam();
	MemoryGroupTree tree;
	ASSERT_FALSE(tree.Root().empty());
	tree.WriteMemAvailable(16 * kGiB);
	tree.Write("/proc/self/cgroup", c.cgroup);
	tree.Write("/proc/self/mountinfo", c.mountinfo);
	for (const GroupFile& file : c.files)
		tree.Write(file.path, file.text);
	EXPECT_EQ(c.available, HostAvailableMemoryUnder(tree.Root())) << c.name;
}

// In the page cache case this group holds 1792 MiB, of which 768 active and 512 inactive are file
// cache. That leaves 512 MiB held, and 2048 - 512 = 1536 MiB of room.
const std::string kUnifiedApp = "/sys/fs/cgroup/user.slice/user-1000.slice/app.scope";
// The parent of the group above. In the case with a limit on a parent only, its room is 2048 -
// 1536 = 512 MiB, and that decides since the group itself has "max".
const std::string kUnifiedUser = "/sys/fs/cgroup/user.slice/user-1000.slice";
// The limit of this group is so large that it never decides; its parent's does. There the total_
// counters give 192 + 64 = 256 MiB of cache, so 768 - 256 = 512 MiB are held and 1024 - 512 = 512
// MiB are left.
const std::string kMemoryJob = "/sys/fs/cgroup/memory/service/job";

// In the case above what the mount shows, the visible group has no useful limit of its own, but
// hierarchical_memory_limit in memory.stat carries the ancestors' 1 GiB: 1024 - 256 = 768 MiB.
// With no limit anywhere the answer is the kernel's 16 GiB.
INSTANTIATE_TEST_SUITE_P(Trees, MemoryGroups, ::testing::Values(
	GroupTreeCase{"a limit on the process's own group",
		std::string("0::") + kAppGroup + "\n", kUnifiedMount,
		{{(kUnifiedApp + "/memory.max"), Bytes(2 * kGiB)},
			{(kUnifiedApp + "/memory.current"), Bytes(512 * kMiB)}},
		1536 * kMiB},
	GroupTreeCase{"a limit on a parent only",
		std::string("0::") + kAppGroup + "\n", kUnifiedMount,
		{{(kUnifiedApp + "/memory.max"), "max\n"},
			{(kUnifiedApp + "/memory.current"), Bytes(100 * kMiB)},
			{(kUnifiedUser + "/memory.max"), Bytes(2 * kGiB)},
			{(kUnifiedUser + "/memory.current"), Bytes(1536 * kMiB)},
			{"/sys/fs/cgroup/user.slice/memory.max", "max\n"},
			{"/sys/fs/cgroup/user.slice/memory.current", Bytes(3 * kGiB)}},
		512 * kMiB},
	GroupTreeCase{"the page cache is not counted as held",
		std::string("0::") + kAppGroup + "\n", kUnifiedMount,
		{{(kUnifiedApp + "/memory.max"), Bytes(2 * kGiB)},
			{(kUnifiedApp + "/memory.current"), Bytes(1792 * kMiB)},
			{(kUnifiedApp + "/memory.stat"), "anon 268435456\nfile 1342177280\n"
				"active_file 805306368\ninactive_file 536870912\nshmem 0\n"}},
		1536 * kMiB},
	GroupTreeCase{"a full group leaves nothing",
		std::string("0::") + kAppGroup + "\n", kUnifiedMount,
		{{(kUnifiedApp + "/memory.max"), Bytes(kGiB)},
			{(kUnifiedApp + "/memory.current"), Bytes(kGiB + 4096)}},
		1},
	GroupTreeCase{"the unified hierarchy mounted beside the older controllers",
		std::string("1:cpu,cpuacct:/\n0::") + kAppGroup + "\n", kHybridMounts,
		{{"/sys/fs/cgroup/unified/user.slice/user-1000.slice/app.scope/memory.max", Bytes(kGiB)},
			{"/sys/fs/cgroup/unified/user.slice/user-1000.slice/app.scope/memory.current",
				Bytes(0)}},
		kGiB},
	GroupTreeCase{"a container's mount shows its own group at the top",
		"0::/system.slice/box.scope\n",
		"700 690 0:26 /system.slice/box.scope /sys/fs/cgroup ro,nosuid - cgroup2 cgroup2 rw\n",
		{{"/sys/fs/cgroup/memory.max", Bytes(3 * kGiB)},
			{"/sys/fs/cgroup/memory.current", Bytes(kGiB)}},
		2 * kGiB},
	GroupTreeCase{"the older controller's limit on a parent, its cache not counted",
		"4:memory:/service/job\n1:cpu,cpuacct:/service/job\n0::/\n", kHybridMounts,
		{{(kMemoryJob + "/memory.limit_in_bytes"), "9223372036854771712\n"},
			{(kMemoryJob + "/memory.usage_in_bytes"), Bytes(100 * kMiB)},
			{"/sys/fs/cgroup/memory/service/memory.limit_in_bytes", Bytes(kGiB)},
			{"/sys/fs/cgroup/memory/service/memory.usage_in_bytes", Bytes(768 * kMiB)},
			{"/sys/fs/cgroup/memory/service/memory.stat",
				"cache 268435456\ninactive_file 0\ntotal_inactive_file 201326592\n"
				"total_active_file 67108864\n"}},
		512 * kMiB},
	GroupTreeCase{"the older controller's limit above what the mount shows",
		"4:memory:/lxc/box\n",
		"35 31 0:32 /lxc/box /sys/fs/cgroup/memory rw - cgroup cgroup rw,memory\n",
		{{"/sys/fs/cgroup/memory/memory.limit_in_bytes", "9223372036854771712\n"},
			{"/sys/fs/cgroup/memory/memory.usage_in_bytes", Bytes(256 * kMiB)},
			{"/sys/fs/cgroup/memory/memory.stat", "hierarchical_memory_limit 1073741824\n"}},
		768 * kMiB},
	GroupTreeCase{"a mount point with a space in its name",
		"0::/render\n",
		"30 23 0:26 / /run/my\\040groups rw - cgroup2 cgroup2 rw\n",
		{{"/run/my groups/render/memory.max", Bytes(kGiB)},
			{"/run/my groups/render/memory.current", Bytes(0)}},
		kGiB},
	GroupTreeCase{"no group with a limit",
		std::string("0::") + kAppGroup + "\n", kUnifiedMount,
		{{(kUnifiedApp + "/memory.max"), "max\n"},
			{(kUnifiedApp + "/memory.current"), Bytes(kGiB)}},
		16 * kGiB}));

// Without the kernel's estimate nothing can be told, whatever the groups say.
TEST(MemoryGroupsWithoutMemInfo, TellNothing)
{
	MemoryGroupTree tree;
	tree.Write("/proc/self/cgroup", "0::/render\n");
	tree.Write("/proc/self/mountinfo", kUnifiedMount);
	// By itself this group would leave 1 GiB, yet the answer must be 0, as WriteMemAvailable was
	// not called for this tree.
	tree.Write("/sys/fs/cgroup/render/memory.max", Bytes(kGiB));
	tree.Write("/sys/fs/cgroup/render/memory.current", Bytes(0));
	EXPECT_EQ(0u, HostAvailableMemoryUnder(tree.Root()));
}

}	// namespace
}	// namespace vanu_host_memory_test
