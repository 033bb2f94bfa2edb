#include "core/qe_ptrarray.h"

#include <cstdint>
#include <cstring>
#include <new>

static const int kInitialCapacity = 4;

QE_PtrArray::QE_PtrArray()
{
	fItems = new (std::nothrow) void*[kInitialCapacity];
	if (fItems != nullptr)
		fCapacity = kInitialCapacity;
}

QE_PtrArray::~QE_PtrArray()
{
	delete[] fItems;
}

int
QE_PtrArray::Add(void* item)
{
	if (!MakeRoom())
		return fCount;	// out of memory: the item is not added
	fItems[fCount++] = item;
	return fCount;
}

void
QE_PtrArray::Insert(void* item, int index)
{
	if (index < 0 || index >= fCount) {
		Add(item);
		return;
	}
	if (!MakeRoom())
		return;
	memmove(fItems + index + 1, fItems + index, sizeof(void*) * size_t(fCount - index));
	fItems[index] = item;
	fCount++;
}

void*
QE_PtrArray::RemoveAt(int index)
{
	void* item = fItems[index];
	memmove(fItems + index, fItems + index + 1, sizeof(void*) * size_t(fCount - index - 1));
	fCount--;
	return item;
}

void
QE_PtrArray::Remove(void* item)
{
	int index = IndexOf(item);
	if (index >= 0)
		RemoveAt(index);
}

bool
QE_PtrArray::Contains(void* item) const
{
	return IndexOf(item) >= 0;
}

int
QE_PtrArray::IndexOf(void* item) const
{
	for (int i = 0; i < fCount; i++) {
		if (fItems[i] == item)
			return i;
	}
	return -1;
}

void
QE_PtrArray::Clear()
{
	fCount = 0;
}

void
QE_PtrArray::Grow(int capacity)
{
	// A block smaller than the count would drop items, so such a request is refused.
	if (capacity < fCount)
		return;
	void** items = new (std::nothrow) void*[size_t(capacity)];
	if (items == nullptr)
		return;
	if (fCount > 0)
		memcpy(items, fItems, sizeof(void*) * size_t(fCount));
	delete[] fItems;
	fItems = items;
	fCapacity = capacity;
}

bool
QE_PtrArray::MakeRoom()
{
	if (fCount < fCapacity)
		return true;
	if (fCapacity > INT32_MAX / 2)
		return false;
	// Grow(0) on an empty array, or a failed first block, leaves no slots to double.
	Grow(fCapacity > 0 ? fCapacity * 2 : kInitialCapacity);
	return fCount < fCapacity;
}
