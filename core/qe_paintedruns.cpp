/*
 * Keeps a short sorted list of painted spans for each row. Add merges a new span into its row and
 * widens the range of touched rows, which Reset uses to clear only those when the height is
 * unchanged. Reset must come first: before it there are no rows and Add drops everything.
 */
#include "core/qe_paintedruns.h"

#include <algorithm>

void
QE_PaintedRuns::Reset(int height)
{
	if (height < 0)
		height = 0;
	if (size_t(height) != fRows.size()) {
		fRows.assign(size_t(height), Row());
	} else {
		// Only the rows the last drawing reached hold runs.
		for (int y = fFirstRow; y <= fLastRow; y++)
			fRows[size_t(y)].fCount = 0;
	}
	fFirstRow = 0;
	fLastRow = -1;
	fComplete = true;
}

void
QE_PaintedRuns::Add(int y, int start, int end)
{
	if (y < 0 || size_t(y) >= fRows.size() || start >= end)
		return;
	Row& row = fRows[size_t(y)];
	// The row's runs with the new one laid in, joined to every run it
	// overlaps or touches; one more than a row keeps at most.
	Run merged{start, end};
	Run runs[kRunsPerRow + 1];
	int count = 0;
	bool placed = false;
	for (int i = 0; i < row.fCount; i++) {
		const Run& run = row.fRuns[i];
		// Strict comparisons here and below let touching runs join: 3-5 and 5-8, ends exclusive,
		// become 3-8.
		if (run.fEnd < merged.fStart) {
			runs[count++] = run;
		} else if (run.fStart > merged.fEnd) {
			if (!placed) {
				runs[count++] = merged;
				placed = true;
			}
			runs[count++] = run;
		} else {
			merged.fStart = std::min(merged.fStart, run.fStart);
			merged.fEnd = std::max(merged.fEnd, run.fEnd);
		}
	}
	if (!placed)
		runs[count++] = merged;
	if (count > kRunsPerRow) {
		// The leftmost of equally small gaps closes: 0-2, 4-6, 10-12, 20-22, 30-32 become 0-6,
		// 10-12, 20-22, 30-32.
		int nearest = 0;
		for (int i = 1; i + 1 < count; i++) {
			if (runs[i + 1].fStart - runs[i].fEnd < runs[nearest + 1].fStart - runs[nearest].fEnd)
				nearest = i;
		}
		runs[nearest].fEnd = runs[nearest + 1].fEnd;
		std::copy(runs + nearest + 2, runs + count, runs + nearest + 1);
		count--;
	}
	std::copy(runs, runs + count, row.fRuns);
	row.fCount = count;
	if (fFirstRow > fLastRow) {
		fFirstRow = y;
		fLastRow = y;
	} else {
		fFirstRow = std::min(fFirstRow, y);
		fLastRow = std::max(fLastRow, y);
	}
}

const QE_PaintedRuns::Run*
QE_PaintedRuns::RowRuns(int y, int* count) const
{
	if (y < 0 || size_t(y) >= fRows.size()) {
		*count = 0;
		return nullptr;
	}
	const Row& row = fRows[size_t(y)];
	*count = row.fCount;
	return row.fRuns;
}
