// bench/bench_shapes.h: the shapes of the drawing benchmarks: seeded blobs
// spread over a 16:9 frame, each a closed polygon of straight cubic segments
// with an opaque fill, an opaque outline and a line width. The raw fill
// benchmark draws them straight with XGraphics; the render-job benchmark turns
// the same shapes into vector-layer shapes, so both measure the same work.
#pragma once

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "core/qe_color.h"
#include "core/qe_vector2.h"

struct BenchShape {
	// Corners in centred, y-up units (one unit is half the frame height);
	// segment i runs from corner i to corner i + 1, the last one back to 0.
	std::vector<QE_Vector2> fCorners;
	rgb_color fFill;
	rgb_color fLine;
	float fLineWidth;	// fraction of the frame height
};

// count shapes, the same for the same seed, inside a frame of the aspect
// (width / height).
inline std::vector<BenchShape>
MakeBenchShapes(int count, uint32_t seed, float aspect = 16.0f / 9.0f)
{
	std::mt19937 random(seed);
	std::uniform_real_distribution<float> unit(0.0f, 1.0f);
	std::vector<BenchShape> shapes;
	shapes.reserve(size_t(count));
	for (int i = 0; i < count; i++) {
		BenchShape shape;
		float cx = (unit(random) * 2.0f - 1.0f) * aspect * 0.9f;
		float cy = (unit(random) * 2.0f - 1.0f) * 0.9f;
		float radius = 0.02f + 0.13f * unit(random);
		int corners = 5 + int(unit(random) * 4.0f);	// 5 to 8
		float turn = unit(random) * 6.2831853f;
		for (int k = 0; k < corners; k++) {
			float angle = turn + 6.2831853f * float(k) / float(corners);
			float reach = radius * (0.6f + 0.4f * unit(random));
			shape.fCorners.push_back(QE_Vector2(cx + reach * std::cos(angle),
				cy + reach * std::sin(angle)));
		}
		auto channel = [&]() { return uint8_t(unit(random) * 255.0f); };
		shape.fFill = MakeColor(channel(), channel(), channel(), 255);
		shape.fLine = MakeColor(channel(), channel(), channel(), 255);
		shape.fLineWidth = (1.0f + 3.0f * unit(random)) / 1080.0f;	// 1 to 4 pixels at 1080
		shapes.push_back(shape);
	}
	return shapes;
}

// The four control points of segment i: a straight cubic between two corners.
inline void
BenchSegment(const BenchShape& shape, size_t i, QE_Vector2 points[4])
{
	const QE_Vector2& a = shape.fCorners[i];
	const QE_Vector2& b = shape.fCorners[(i + 1) % shape.fCorners.size()];
	for (int k = 0; k < 4; k++) {
		float t = float(k) / 3.0f;
		points[k] = QE_Vector2(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
	}
}
