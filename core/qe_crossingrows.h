// core/qe_crossingrows.h: QE_CrossingRows, the per-row lists of edge crossings
// that the drawing context's aliased scan converter fills and paints from.
#pragma once

#include <cstdint>

// One list per target row. Each crossing keeps three x values: the centre x,
// by which the list is sorted ascending, and the left and right x that the
// smoothed fill opens and closes its spans at. The arrays are kept from shape
// to shape and only grow.
class QE_CrossingRows {
public:
	QE_CrossingRows() = default;
	QE_CrossingRows(const QE_CrossingRows&) = delete;
	QE_CrossingRows& operator=(const QE_CrossingRows&) = delete;
	~QE_CrossingRows();

	// Makes sure there is a list for each of rows rows, each with room for 8
	// crossings; false without memory, leaving no lists at all.
	bool Reserve(int rows);
	int CountRows() const { return fRowCount; }
	// Every list empty, arrays kept; only the rows that took a crossing since the
	// last Empty are visited.
	void Empty();

	// Inserts after every crossing whose centre x is smaller, so a crossing
	// equal to an older one goes before it. False (nothing stored) without memory.
	bool Insert(int row, int centreX, int leftX, int rightX);
	// Counts a crossing without keeping it, for a shape whose spans are not
	// painted from the lists; only Count then tells about the row.
	void Tally(int row);

	int Count(int row) const { return fRows[row].count; }
	const int32_t* Centre(int row) const { return fRows[row].centre; }
	const int32_t* Left(int row) const { return fRows[row].left; }
	const int32_t* Right(int row) const { return fRows[row].right; }

private:
	struct Row {
		int count = 0;
		int capacity = 0;
		int32_t* centre = nullptr;	// owned, as are left and right
		int32_t* left = nullptr;
		int32_t* right = nullptr;
	};

	void Free();
	void NoteUsed(int row);
	static bool Grow(Row& row, int capacity);

	Row* fRows = nullptr;	// fRowCount rows, owned
	int fRowCount = 0;
	int fUsedFirst = 0;		// rows that may hold crossings: fUsedFirst to fUsedLast
	int fUsedLast = -1;
};
