#include "core/qe_blockpool.h"

#include <cassert>

#include "platform/host_memory.h"

// The host's large page on x86-64 Linux; blocks grow up to it, and larger
// ones are whole numbers of it.
static const size_t kLargePage = size_t(2) << 20;
// The first block: a mesh of a few points should not take a large page.
static const size_t kFirstBlockBytes = 4096;

struct QE_BlockPool::Block {
	Block* fNext;
	size_t fBytes;
};

// The block header is padded so that the slots after it keep the alignment.
static const size_t kHeaderBytes = (sizeof(void*) * 2 + alignof(std::max_align_t) - 1)
	& ~(alignof(std::max_align_t) - 1);

static size_t
RoundSlot(size_t bytes)
{
	const size_t align = alignof(std::max_align_t);
	if (bytes < sizeof(void*))
		bytes = sizeof(void*);	// a freed slot holds the next one
	return (bytes + align - 1) & ~(align - 1);
}

QE_BlockPool::QE_BlockPool(size_t slotBytes)
	:
	fSlotBytes(RoundSlot(slotBytes)),
	fNextBlockSlots((kFirstBlockBytes - kHeaderBytes) / fSlotBytes > 0
		? (kFirstBlockBytes - kHeaderBytes) / fSlotBytes : 1)
{
}

QE_BlockPool::~QE_BlockPool()
{
	assert(fSlots == 0);	// an object outliving its pool would be left in freed memory
	while (fBlocks != nullptr) {
		Block* next = fBlocks->fNext;
		HostFreeBlock(reinterpret_cast<uint8_t*>(fBlocks));
		fBlocks = next;
	}
}

size_t
QE_BlockPool::FreeSlots() const
{
	return size_t(fFreeCount) + TailSlots();
}

// Measured as a difference: before the first block the tail is null, and
// null plus an offset is undefined.
size_t
QE_BlockPool::TailSlots() const
{
	return size_t(fTailEnd - fTail) / fSlotBytes;
}

// A block of at least the given slots; a large one is rounded up to whole
// large pages, every byte of which becomes slots.
bool
QE_BlockPool::AddBlock(size_t slots)
{
	if (slots > (SIZE_MAX - kHeaderBytes) / fSlotBytes)
		return false;
	size_t bytes = kHeaderBytes + slots * fSlotBytes;
	if (bytes > kLargePage)
		bytes = (bytes + kLargePage - 1) & ~(kLargePage - 1);
	uint8_t* memory = HostAllocateBlock(bytes);
	if (memory == nullptr)
		return false;
	Block* block = reinterpret_cast<Block*>(memory);
	block->fNext = fBlocks;
	block->fBytes = bytes;
	fBlocks = block;
	fBlockCount++;
	// The old tail's slots are not lost: they go on the free list.
	for (; TailSlots() > 0; fTail += fSlotBytes)
		PushFree(fTail);
	fTail = memory + kHeaderBytes;
	fTailEnd = fTail + (bytes - kHeaderBytes) / fSlotBytes * fSlotBytes;
	size_t perLargePage = (kLargePage - kHeaderBytes) / fSlotBytes;
	if (fNextBlockSlots < perLargePage)
		fNextBlockSlots = fNextBlockSlots * 2 < perLargePage ? fNextBlockSlots * 2 : perLargePage;
	return true;
}

void*
QE_BlockPool::Allocate()
{
	void* slot = fFreeList;
	if (slot != nullptr) {
		fFreeList = *static_cast<void**>(slot);
		fFreeCount--;
	} else {
		if (TailSlots() == 0 && !AddBlock(fNextBlockSlots))
			return nullptr;
		slot = fTail;
		fTail += fSlotBytes;
	}
	fSlots++;
	return slot;
}

void
QE_BlockPool::PushFree(void* slot)
{
	*static_cast<void**>(slot) = fFreeList;
	fFreeList = slot;
	fFreeCount++;
}

void
QE_BlockPool::Free(void* slot)
{
	if (slot == nullptr)
		return;
	PushFree(slot);
	fSlots--;
}

void
QE_BlockPool::Reserve(int count)
{
	if (count <= 0 || size_t(count) <= FreeSlots())
		return;
	size_t wanted = size_t(count) - FreeSlots();
	AddBlock(wanted > fNextBlockSlots ? wanted : fNextBlockSlots);
}
