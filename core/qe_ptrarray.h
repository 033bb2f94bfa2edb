// core/qe_ptrarray.h: QE_PtrArray, the one list type: an ordered array of
// untyped pointers. It never owns its items; the owner of the list deletes them.
#pragma once

#include <cstdint>

class QE_PtrArray {
public:
	QE_PtrArray();	// 4 slots
	QE_PtrArray(const QE_PtrArray&) = delete;
	QE_PtrArray& operator=(const QE_PtrArray&) = delete;
	virtual ~QE_PtrArray();	// frees the slots, never the items

	int Count() const { return fCount; }
	int Capacity() const { return fCapacity; }
	void* GetItem(int index) const { return fItems[index]; }		// 0..count-1, not tested
	void SetItem(int index, void* item) { fItems[index] = item; }	// 0..count-1, not tested
	int Add(void* item);					// returns the new count
	void Insert(void* item, int index);		// an index outside 0..count-1 appends
	void* RemoveAt(int index);				// 0..count-1, not tested; returns the item
	void Remove(void* item);				// first occurrence only
	bool Contains(void* item) const;
	int IndexOf(void* item) const;			// first occurrence, -1 when absent
	void Clear();							// keeps the slots
	void Grow(int capacity);				// exactly that many slots; never below the count

private:
	bool MakeRoom();	// doubles the slots when full; false when that fails

	int32_t fCount = 0;
	int32_t fCapacity = 0;
	void** fItems = nullptr;	// owned slot block; the items it points to are not
};
