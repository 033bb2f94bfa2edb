// gui/qe_region.h: QE_Region, a set of pixels kept as non-overlapping
// rectangles with inclusive edges: the clip of a screen port.
#pragma once

#include <cstddef>
#include <vector>

#include "core/qe_rect.h"

class QE_Region {
public:
	QE_Region() = default;

	void Set(const QE_Rect& rect);		// exactly that rectangle
	void MakeEmpty();
	void Exclude(const QE_Rect& rect);	// subtracts the rectangle
	void IntersectWith(const QE_Rect& rect);
	bool IsEmpty() const { return fRects.empty(); }
	bool Contains(int x, int y) const;
	int CountRects() const { return int(fRects.size()); }
	const QE_Rect& RectAt(int index) const { return fRects[std::size_t(index)]; }
	long Area() const;	// pixels covered

private:
	std::vector<QE_Rect> fRects;	// disjoint, none empty
};
