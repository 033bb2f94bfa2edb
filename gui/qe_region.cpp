#include "gui/qe_region.h"

#include <algorithm>

static bool
IsEmptyRect(const QE_Rect& rect)
{
	return rect.right < rect.left || rect.bottom < rect.top;
}

// A rectangle with reversed edges covers nothing, as an empty client area does.
void
QE_Region::Set(const QE_Rect& rect)
{
	fRects.clear();
	if (!IsEmptyRect(rect))
		fRects.push_back(rect);
}

void
QE_Region::MakeEmpty()
{
	fRects.clear();
}

// Each piece the rectangle overlaps splits into at most four: the full-width
// bands above and below it, and the parts left and right of it between them.
void
QE_Region::Exclude(const QE_Rect& rect)
{
	if (IsEmptyRect(rect))
		return;
	std::vector<QE_Rect> kept;
	kept.reserve(fRects.size() + 4);
	for (const QE_Rect& piece : fRects) {
		if (rect.left > piece.right || rect.right < piece.left || rect.top > piece.bottom
			|| rect.bottom < piece.top) {
			kept.push_back(piece);
			continue;
		}
		int32_t top = std::max(piece.top, rect.top);
		int32_t bottom = std::min(piece.bottom, rect.bottom);
		if (rect.top > piece.top)
			kept.emplace_back(piece.left, piece.top, piece.right, rect.top - 1);
		if (rect.bottom < piece.bottom)
			kept.emplace_back(piece.left, rect.bottom + 1, piece.right, piece.bottom);
		if (rect.left > piece.left)
			kept.emplace_back(piece.left, top, rect.left - 1, bottom);
		if (rect.right < piece.right)
			kept.emplace_back(rect.right + 1, top, piece.right, bottom);
	}
	fRects.swap(kept);
}

void
QE_Region::IntersectWith(const QE_Rect& rect)
{
	if (IsEmptyRect(rect)) {
		fRects.clear();
		return;
	}
	std::vector<QE_Rect> kept;
	kept.reserve(fRects.size());
	for (const QE_Rect& piece : fRects) {
		QE_Rect common(std::max(piece.left, rect.left), std::max(piece.top, rect.top),
			std::min(piece.right, rect.right), std::min(piece.bottom, rect.bottom));
		if (!IsEmptyRect(common))
			kept.push_back(common);
	}
	fRects.swap(kept);
}

bool
QE_Region::Contains(int x, int y) const
{
	for (const QE_Rect& piece : fRects) {
		if (piece.left <= x && x <= piece.right && piece.top <= y && y <= piece.bottom)
			return true;
	}
	return false;
}

long
QE_Region::Area() const
{
	long area = 0;
	for (const QE_Rect& piece : fRects)
		area += (long(piece.right) - piece.left + 1) * (long(piece.bottom) - piece.top + 1);
	return area;
}
