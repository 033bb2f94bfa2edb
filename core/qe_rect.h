// core/qe_rect.h: QE_Rect, an integer rectangle whose four edges are inclusive:
// (0, 0, 9, 9) covers 10 x 10 pixels and the default (0, 0, 0, 0) one pixel.
#pragma once

#include <cstdint>

#include "core/qe_point.h"

class QE_Rect {
public:
	QE_Rect() = default;
	QE_Rect(int32_t l, int32_t t, int32_t r, int32_t b) : left(l), top(t), right(r), bottom(b) {}

	void Set(int32_t l, int32_t t, int32_t r, int32_t b);
	void Normalize();	// swaps reversed edges so that left <= right and top <= bottom

	int32_t Width() const { return right - left + 1; }
	int32_t Height() const { return bottom - top + 1; }
	QE_Point TopLeft() const { return QE_Point(left, top); }
	QE_Point TopRight() const { return QE_Point(right, top); }
	QE_Point BottomLeft() const { return QE_Point(left, bottom); }
	QE_Point BottomRight() const { return QE_Point(right, bottom); }

	bool Contains(const QE_Point& point) const;	// edges included
	bool Intersects(const QE_Rect& other) const;	// neither rectangle changes

	void Inset(int32_t dx, int32_t dy);
	void Offset(int32_t dx, int32_t dy);
	void MoveTo(int32_t x, int32_t y);	// top-left corner to (x, y), size kept
	void Union(const QE_Rect& other);

	// Normalizes other and clips it to this rectangle. False when they do not
	// overlap; other is then only normalized.
	bool ClipRect(QE_Rect& other) const;

	// One pass over the edges left, right, top, bottom moves outside ends onto
	// each edge. False when the segment lies wholly beyond one edge; the ends may
	// have moved even then, and a segment passing a corner may keep an end
	// outside, so callers draw into clipped targets.
	bool ClipLine(QE_Point& p1, QE_Point& p2) const;
	bool ClipLine(float& x1, float& y1, float& x2, float& y2) const;	// not rounded

	int32_t left = 0;
	int32_t top = 0;
	int32_t right = 0;
	int32_t bottom = 0;
};
