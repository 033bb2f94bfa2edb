#include "platform/host_memory.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>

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
