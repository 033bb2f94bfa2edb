/*
 * Reserve sets up the rows, Insert or Tally fills them for one shape, and Empty resets the counts
 * before the next. Insert and Tally both report their row to NoteUsed, whose range tells Empty
 * which counts to zero. No call checks its row index, so a row must lie below the count last
 * reserved.
 */
#include "core/qe_crossingrows.h"

#include <cstring>
#include <new>

static const int kFirstCapacity = 8;

QE_CrossingRows::~QE_CrossingRows()
{
	Free();
}

void
QE_CrossingRows::Free()
{
	for (int i = 0; i < fRowCount; i++) {
		delete[] fRows[i].centre;
		delete[] fRows[i].left;
		delete[] fRows[i].right;
	}
	delete[] fRows;
	fRows = nullptr;
	fRowCount = 0;
	fUsedFirst = 0;
	fUsedLast = -1;
}

bool
QE_CrossingRows::Grow(Row& row, int capacity)
{
	int32_t* centre = new (std::nothrow) int32_t[capacity];
	int32_t* left = new (std::nothrow) int32_t[capacity];
	int32_t* right = new (std::nothrow) int32_t[capacity];
	// All three arrays are replaced together or not at all, so a failed Grow leaves the row's old
	// crossings intact.
	if (centre == nullptr || left == nullptr || right == nullptr) {
		delete[] centre;
		delete[] left;
		delete[] right;
		return false;
	}
	if (row.count > 0) {
		std::memcpy(centre, row.centre, sizeof(int32_t) * size_t(row.count));
		std::memcpy(left, row.left, sizeof(int32_t) * size_t(row.count));
		std::memcpy(right, row.right, sizeof(int32_t) * size_t(row.count));
	}
	delete[] row.centre;
	delete[] row.left;
	delete[] row.right;
	row.centre = centre;
	row.left = left;
	row.right = right;
	row.capacity = capacity;
	return true;
}

bool
QE_CrossingRows::Reserve(int rows)
{
	// Rows already present keep their counts here; only a larger request discards every stored
	// crossing.
	if (rows <= fRowCount && fRows != nullptr)
		return true;
	Free();
	fRows = new (std::nothrow) Row[rows];
	if (fRows == nullptr)
		return false;
	fRowCount = rows;
	for (int i = 0; i < rows; i++) {
		// Rows not yet reached hold null arrays, which Free can delete harmlessly.
		if (!Grow(fRows[i], kFirstCapacity)) {
			Free();
			return false;
		}
	}
	return true;
}

void
QE_CrossingRows::Empty()
{
	for (int i = fUsedFirst; i <= fUsedLast; i++)
		fRows[i].count = 0;
	fUsedFirst = 0;
	fUsedLast = -1;
}

bool
QE_CrossingRows::Insert(int row, int centreX, int leftX, int rightX)
{
	Row& list = fRows[row];
	int index = 0;
	// With centres 3, 7, 7, a new 7 stops at index 1.
	while (index < list.count && list.centre[index] < centreX)
		index++;
	// Doubled a little before it is strictly needed, while the insertion point
	// nears the end.
	if ((list.count >= list.capacity || index >= list.capacity - 2)
			&& !Grow(list, list.capacity * 2))
		return false;
	int tail = list.count - index;
	if (tail > 0) {
		size_t bytes = sizeof(int32_t) * size_t(tail);
		std::memmove(list.centre + index + 1, list.centre + index, bytes);
		std::memmove(list.left + index + 1, list.left + index, bytes);
		std::memmove(list.right + index + 1, list.right + index, bytes);
	}
	list.centre[index] = centreX;
	list.left[index] = leftX;
	list.right[index] = rightX;
	list.count++;
	NoteUsed(row);
	return true;
}

void
QE_CrossingRows::Tally(int row)
{
	// The count may pass the capacity, so Empty must come before any Insert into this row.
	fRows[row].count++;
	NoteUsed(row);
}

void
QE_CrossingRows::NoteUsed(int row)
{
	// First above last marks the empty range.
	if (fUsedFirst > fUsedLast) {
		fUsedFirst = row;
		fUsedLast = row;
	} else if (row < fUsedFirst) {
		fUsedFirst = row;
	} else if (row > fUsedLast) {
		fUsedLast = row;
	}
}
