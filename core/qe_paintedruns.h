// core/qe_paintedruns.h: QE_PaintedRuns, the pixels of each row that the fills
// of a drawing painted, kept as a few runs a row so that the pass after it can
// visit those pixels alone instead of searching a whole box for them. The runs
// cover at least every painted pixel; where a row would need more runs than it
// keeps, the two nearest are joined and take the pixels between them along.
#pragma once

#include <vector>

class QE_PaintedRuns {
public:
	// Runs a row keeps before it joins neighbours.
	static const int kRunsPerRow = 4;

	struct Run {
		int fStart = 0;		// the first pixel
		int fEnd = 0;		// one past the last
	};

	// No runs on rows 0 to height - 1, and complete again.
	void Reset(int height);
	// Pixels start to end - 1 of row y were painted; rows outside the height
	// and empty runs are left out.
	void Add(int y, int start, int end);
	// Something painted that the runs do not tell: they no longer hold every
	// painted pixel until the next Reset.
	void MarkIncomplete() { fComplete = false; }
	bool IsComplete() const { return fComplete; }

	// The rows that have runs lie between these, both included; the first is
	// above the last when none has.
	int FirstRow() const { return fFirstRow; }
	int LastRow() const { return fLastRow; }
	// Row y's runs, left to right, neither touching nor overlapping; count
	// takes how many.
	const Run* RowRuns(int y, int* count) const;

private:
	struct Row {
		int fCount = 0;
		Run fRuns[kRunsPerRow];
	};

	std::vector<Row> fRows;
	int fFirstRow = 0;
	int fLastRow = -1;
	bool fComplete = true;
};
