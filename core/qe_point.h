// core/qe_point.h: QE_Point, an integer point of pixel space (y grows downwards).
#pragma once

#include <cstdint>

class QE_Point {
public:
	QE_Point() = default;
	QE_Point(int32_t px, int32_t py) : x(px), y(py) {}

	void Set(int32_t px, int32_t py) { x = px; y = py; }
	void Set(const QE_Point& other) { x = other.x; y = other.y; }
	void Offset(int32_t dx, int32_t dy) { x += dx; y += dy; }

	// Compound operators change the point and return a copy of the result.
	QE_Point operator+=(const QE_Point& other) { x += other.x; y += other.y; return *this; }
	QE_Point operator-=(const QE_Point& other) { x -= other.x; y -= other.y; return *this; }

	int32_t x = 0;
	int32_t y = 0;
};
