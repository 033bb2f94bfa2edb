// core/qe_blockpool.h: QE_BlockPool, slots of one size for the many small
// objects of one owner (the points of a mesh), carved from blocks that grow
// with use and go back to the system only with the pool. Large blocks take
// the host's large pages, so that filling a large drawing costs a few page
// faults instead of one for every 4 KiB of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

class QE_BlockPool {
public:
	explicit QE_BlockPool(size_t slotBytes);	// rounded up for any object's alignment
	~QE_BlockPool();	// frees the blocks: every slot must have been freed
	QE_BlockPool(const QE_BlockPool&) = delete;
	QE_BlockPool& operator=(const QE_BlockPool&) = delete;

	void* Allocate();		// a slot, its bytes undefined; null when out of memory
	void Free(void* slot);	// a slot of this pool; null is ignored
	// Room for count more slots without a new block after this call, in one
	// block when a new one is needed: a reader that knows its count asks once.
	void Reserve(int count);

	size_t SlotBytes() const { return fSlotBytes; }
	int CountSlots() const { return fSlots; }	// allocated and not yet freed
	int CountBlocks() const { return fBlockCount; }

	// An object of T in a slot (T must fit), or null when out of memory.
	template <class T, class... Args>
	T* New(Args&&... args)
	{
		static_assert(alignof(T) <= alignof(std::max_align_t), "slots are max_align_t aligned");
		if (sizeof(T) > fSlotBytes)
			return nullptr;
		void* slot = Allocate();
		return slot != nullptr ? new (slot) T(std::forward<Args>(args)...) : nullptr;
	}

	// Destroys an object made by New and frees its slot; null is ignored.
	template <class T>
	void Delete(T* object)
	{
		if (object == nullptr)
			return;
		object->~T();
		Free(object);
	}

private:
	struct Block;

	bool AddBlock(size_t slots);	// false when out of memory
	size_t FreeSlots() const;		// on the free list and in the newest block's tail
	size_t TailSlots() const;		// in the newest block's tail
	void PushFree(void* slot);

	size_t fSlotBytes;
	Block* fBlocks = nullptr;		// owned, newest first
	void* fFreeList = nullptr;		// freed slots, each holding the next
	uint8_t* fTail = nullptr;		// the newest block's slots never handed out
	uint8_t* fTailEnd = nullptr;
	size_t fNextBlockSlots;			// grows with every block, up to a large page
	int fSlots = 0;
	int fBlockCount = 0;
	int fFreeCount = 0;				// slots on fFreeList
};
