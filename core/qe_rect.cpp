#include "core/qe_rect.h"

#include <algorithm>
#include <utility>

#include "core/qe_round.h"

void
QE_Rect::Set(int32_t l, int32_t t, int32_t r, int32_t b)
{
	left = l;
	top = t;
	right = r;
	bottom = b;
}

void
QE_Rect::Normalize()
{
	if (left > right)
		std::swap(left, right);
	if (top > bottom)
		std::swap(top, bottom);
}

bool
QE_Rect::Contains(const QE_Point& point) const
{
	return left <= point.x && point.x <= right && top <= point.y && point.y <= bottom;
}

bool
QE_Rect::Intersects(const QE_Rect& other) const
{
	QE_Rect clipped = other;
	return ClipRect(clipped);
}

void
QE_Rect::Inset(int32_t dx, int32_t dy)
{
	left += dx;
	top += dy;
	right -= dx;
	bottom -= dy;
}

void
QE_Rect::Offset(int32_t dx, int32_t dy)
{
	left += dx;
	top += dy;
	right += dx;
	bottom += dy;
}

void
QE_Rect::MoveTo(int32_t x, int32_t y)
{
	Offset(x - left, y - top);
}

void
QE_Rect::Union(const QE_Rect& other)
{
	left = std::min(left, other.left);
	top = std::min(top, other.top);
	right = std::max(right, other.right);
	bottom = std::max(bottom, other.bottom);
}

bool
QE_Rect::ClipRect(QE_Rect& other) const
{
	other.Normalize();
	if (other.left > right || other.top > bottom || other.right < left || other.bottom < top)
		return false;
	other.left = std::max(other.left, left);
	other.top = std::clamp(other.top, top, bottom);
	other.right = std::clamp(other.right, left, right);
	other.bottom = std::clamp(other.bottom, top, bottom);
	return true;
}

// Where the line through (a1, b1) and (a2, b2) crosses a = edge, as b. The
// callers ensure a1 != a2. Worked in double so that integer ends far apart
// neither overflow nor lose precision.
static double
CrossingAt(double a1, double b1, double a2, double b2, double edge)
{
	return b1 + (b2 - b1) * (edge - a1) / (a2 - a1);
}

// Integer ends are rounded half away from zero, float ends kept as they fall.
static int32_t
ToCoordinate(double value, int32_t)
{
	return RoundToInt(value);
}

static float
ToCoordinate(double value, float)
{
	return float(value);
}

// Moves whichever end lies before a left or top edge onto it, when the other
// end is on or beyond the edge; a is the coordinate across the edge.
template <typename T>
static void
ClipToLowEdge(T& a1, T& b1, T& a2, T& b2, T edge)
{
	if (a1 < edge && edge <= a2) {
		b1 = ToCoordinate(CrossingAt(a1, b1, a2, b2, edge), T());
		a1 = edge;
	} else if (a2 < edge && edge <= a1) {
		b2 = ToCoordinate(CrossingAt(a2, b2, a1, b1, edge), T());
		a2 = edge;
	}
}

// The same for a right or bottom edge.
template <typename T>
static void
ClipToHighEdge(T& a1, T& b1, T& a2, T& b2, T edge)
{
	if (a1 > edge && edge >= a2) {
		b1 = ToCoordinate(CrossingAt(a1, b1, a2, b2, edge), T());
		a1 = edge;
	} else if (a2 > edge && edge >= a1) {
		b2 = ToCoordinate(CrossingAt(a2, b2, a1, b1, edge), T());
		a2 = edge;
	}
}

template <typename T>
static bool
ClipSegment(const QE_Rect& rect, T& x1, T& y1, T& x2, T& y2)
{
	T left = T(rect.left), top = T(rect.top), right = T(rect.right), bottom = T(rect.bottom);
	ClipToLowEdge(x1, y1, x2, y2, left);
	ClipToHighEdge(x1, y1, x2, y2, right);
	ClipToLowEdge(y1, x1, y2, x2, top);
	ClipToHighEdge(y1, x1, y2, x2, bottom);
	if ((x1 < left && x2 < left) || (y1 < top && y2 < top))
		return false;
	if ((x1 > right && x2 > right) || (y1 > bottom && y2 > bottom))
		return false;
	return true;
}

bool
QE_Rect::ClipLine(QE_Point& p1, QE_Point& p2) const
{
	return ClipSegment(*this, p1.x, p1.y, p2.x, p2.y);
}

bool
QE_Rect::ClipLine(float& x1, float& y1, float& x2, float& y2) const
{
	return ClipSegment(*this, x1, y1, x2, y2);
}
