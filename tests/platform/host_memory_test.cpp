// tests/platform/host_memory_test.cpp
#include "platform/host_memory.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

namespace vanu_host_memory_test {
namespace {

// Sizes below, at and around the large page, the odd ones rounded up inside.
TEST(HostPixels, BlocksOfEverySizeHoldTheirBytes)
{
	const size_t kLargePage = size_t(2) << 20;
	for (size_t bytes : {size_t(0), size_t(1), size_t(4096), kLargePage - 1, kLargePage,
			kLargePage + 1, size_t(8294400 + 17)}) {
		uint8_t* block = HostAllocatePixels(bytes);
		ASSERT_NE(nullptr, block) << bytes;
		if (bytes >= kLargePage) {
			EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(block) % kLargePage) << bytes;
		}
		if (bytes > 0) {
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
	HostKeepFreedHeap();
	std::vector<void*> blocks(40000);
	for (void*& block : blocks)
		block = std::malloc(256);
	size_t grown = mallinfo2().arena;
	for (void* block : blocks)
		std::free(block);	// in order, so the last one joins them all to the top
	EXPECT_GT(mallinfo2().arena + (size_t(1) << 20), grown);
#endif
}

// In bytes, not the kilobytes the kernel counts in: more than a megabyte
// (the test process alone holds that), never more than the machine has.
TEST(HostAvailable, IsBytesWithinThePhysicalMemory)
{
	uint64_t physical = uint64_t(sysconf(_SC_PHYS_PAGES)) * uint64_t(sysconf(_SC_PAGESIZE));
	uint64_t available = HostAvailableMemory();
	EXPECT_GT(available, uint64_t(1) << 20);
	EXPECT_LE(available, physical);
}

}	// namespace
}	// namespace vanu_host_memory_test
