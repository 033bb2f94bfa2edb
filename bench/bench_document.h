// bench/bench_document.h: the document of the drawing benchmarks: the shapes
// of bench/bench_shapes.h as the shapes of one vector layer in a 1920 x 1080
// document, read through the document reader.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_shapes.h"
#include "core/qe_memorystream.h"
#include "lib_vanu/vanudoc.h"

constexpr int kBenchWidth = 1920;
constexpr int kBenchHeight = 1080;
constexpr uint32_t kBenchSeed = 2026;	// the raw fill benchmark's, for the same shapes

inline void
AppendBenchPoint(std::string& text, const QE_Vector2& p)
{
	char line[256];
	snprintf(line, sizeof(line), "\t\t\t[\n\t\t\t\tkeys 1\n\t\t\t\t\t0 1 0 0 %.6f %.6f\n\t\t\t]\n"
		"\t\t\t[\n\t\t\t\tkeys 1\n\t\t\t\t\t0 1 0 0 -1\n\t\t\t]\n\t\t\t-1\n\t\t\tfalse\n\t\t\t0\n",
		double(p.x), double(p.y));
	text.append(line);
}

inline double
BenchUnit(uint8_t channel)
{
	return double(channel) / 255.0;
}

// The document text: the benchmark shapes as shapes of one vector layer, each
// a closed curve through its corners with straight segments (curvature 0)
// and a style of its own with the shape's fill, outline and line width.
inline std::string
BenchDocumentText(int count)
{
	std::vector<BenchShape> shapes = MakeBenchShapes(count, kBenchSeed,
		float(kBenchWidth) / float(kBenchHeight));
	std::string points;
	std::string curves;
	std::string styles;
	int pointCount = 0;
	char text[1024];
	for (size_t i = 0; i < shapes.size(); i++) {
		const BenchShape& shape = shapes[i];
		int corners = int(shape.fCorners.size());
		snprintf(text, sizeof(text), "\t\t\t%d true\n", corners);
		curves.append(text);
		for (int k = 0; k < corners; k++) {
			AppendBenchPoint(points, shape.fCorners[size_t(k)]);
			snprintf(text, sizeof(text), "\t\t\t\t%d 1\n\t\t\t\t[\n\t\t\t\t\tkeys 1\n"
				"\t\t\t\t\t\t0 1 0 0 0\n\t\t\t\t]\n", pointCount + k);
			curves.append(text);
		}
		pointCount += corners;
		snprintf(text, sizeof(text), "\t\t\t\"s%d\" false true true true\n\t\t\t\t%d\n",
			int(i), corners);
		styles.append(text);
		for (int k = 0; k < corners; k++) {
			snprintf(text, sizeof(text), "\t\t\t\t\t%d %d\n", int(i), k);
			styles.append(text);
		}
		snprintf(text, sizeof(text),
			"\t\t\t\t\"\"\n\t\t\t\t\ttrue\n\t\t\t\t\t[\n"
			"\t\t\t\t\t\tkeys 1\n\t\t\t\t\t\t\t0 1 0 0 %.4f %.4f %.4f 1\n\t\t\t\t\t]\n"
			"\t\t\t\t\ttrue %.6f\n\t\t\t\t\ttrue\n\t\t\t\t\t[\n\t\t\t\t\t\tkeys 1\n"
			"\t\t\t\t\t\t\t0 1 0 0 %.4f %.4f %.4f 1\n\t\t\t\t\t]\n\t\t\t\t\t\"\"\n\t\t\t\t\tfalse\n"
			"\t\t\t\t\t6.283185\n\t\t\t\t\t0.25\n\t\t\t\t\ttrue\n\t\t\t\t\t-1\n\t\t\t\t\t-1\n"
			"\t\t\t\t\t-1\n\t\t\t\t\"\"\n\t\t\t\t\"\"\n",
			BenchUnit(shape.fFill.r), BenchUnit(shape.fFill.g), BenchUnit(shape.fFill.b), double(shape.fLineWidth),
			BenchUnit(shape.fLine.r), BenchUnit(shape.fLine.g), BenchUnit(shape.fLine.b));
		styles.append(text);
	}
	return "application/x-vnd.qe_vanudoc\nversion 14\n\ndimensions "
		+ std::to_string(kBenchWidth) + " " + std::to_string(kBenchHeight)
		+ "\nframe_range 1 1\nback_color 255 255 255 255\n\ncamera_track\n[\n\tkeys 1\n"
		"\t\t0 1 0.1 0.5 0 0 1.7321\n]\n\nlayer_type 1\n{\n\tname \"Blobs\"\n\tmesh\n\t[\n"
		"\t\tpoints " + std::to_string(pointCount) + "\n" + points
		+ "\t\tcurves " + std::to_string(count) + "\n" + curves
		+ "\t\tshapes " + std::to_string(count) + "\n" + styles
		+ "\t\tgroups 0\n\t]\n}\n";
}

inline bool
ReadBenchDocument(VanuDoc& doc, int shapes)
{
	std::string text = BenchDocumentText(shapes);
	QE_MemoryStream stream;
	if (stream.Open(int(text.size()) + 16) != 0)
		return false;
	stream.WriteBytes(text.data(), int32_t(text.size()));
	stream.Rewind();
	return doc.Read(stream) && doc.CountLayers() == 1;
}
