// bench/mesh_delete_bench.cpp: deleting the selected points of a drawing of
// closed four-point blobs, each with a filled shape, in one pass
// (M_Mesh::DeleteSelectedPoints) at 10,000 and 50,000 points, and one by one
// from the last point down (M_Mesh::DeletePoint, what Delete did before) at
// 2,000 and 10,000: half the blobs, every other point, all points but one.
// Each run reports the points, curves and shapes looked up per point.
#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "core/qe_memorystream.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_point.h"

namespace {

// Generates a mesh as text, parses it into a fresh mesh for each iteration, flags a pattern of
// points as selected and measures their removal. The text passes through a rewound memory stream,
// so the mesh is built by its own reader. Both ways of deleting share this setup and differ only
// in the timed call. Building, selecting and destroying the mesh happen while the timer is paused,
// and the lookup counts are differences taken around the deletion.
constexpr int kCorners = 4;
constexpr int kFileVersion = 14;

void
AppendChannel(std::string& text, const char* value)
{
	text += "[\nkeys 1\n0 1 0 0 ";
	text += value;
	text += "\n]\n";
}

// The mesh block of that many points in blobs a hundred to a row.
std::string
BlobText(int points)
{
	// The division rounds down, while BM_Delete indexes the full requested number of points, so
	// sizes must be multiples of kCorners.
	int blobs = points / kCorners;
	std::string text = "[\npoints " + std::to_string(blobs * kCorners) + "\n";
	char value[64];
	for (int b = 0; b < blobs; b++) {
		for (int k = 0; k < kCorners; k++) {
			// Blobs sit one unit apart in rows of 100: blob 205, corner 3 lands at x 5 + 1 = 6, y
			// 2 + 1 = 3.
			snprintf(value, sizeof(value), "%d %d", b % 100 + k % 2, b / 100 + k / 2);
			AppendChannel(text, value);
			AppendChannel(text, "-1");
			text += "-2\nfalse\n1\n\t" + std::to_string(b) + " " + std::to_string(k) + "\n";
		}
	}
	text += "curves " + std::to_string(blobs) + "\n";
	for (int b = 0; b < blobs; b++) {
		text += std::to_string(kCorners) + " true\n";
		for (int k = 0; k < kCorners; k++) {
			// Curves refer to points by their index in the whole mesh: blob 2, corner 1 is point
			// 9. Shapes use the pair of curve and position instead.
			text += std::to_string(b * kCorners + k) + " 1\n";
			AppendChannel(text, "0.3");
		}
	}
	text += "shapes " + std::to_string(blobs) + "\n";
	for (int b = 0; b < blobs; b++) {
		text += "\"\" false true false true\n" + std::to_string(kCorners) + "\n";
		for (int k = 0; k < kCorners; k++)
			text += "\t" + std::to_string(b) + " " + std::to_string(k) + "\n";
		text += "\"\"\nfalse\n";
		AppendChannel(text, "1 1 1 1");
		text += "false 0.004167\nfalse\n";
		AppendChannel(text, "0 0 0 1");
		text += "\"\"\nfalse\n6.283185\n0.25\ntrue\n-1\n-1\n-1\n\"\"\n\"\"\n\n";
	}
	return text + "groups 0\n]\n";
}

bool
ReadBlobs(M_Mesh& mesh, const std::string& text)
{
	QE_MemoryStream stream;
	if (stream.Open(0) != 0 || stream.WriteBytes(text.data(), int32_t(text.size()))
			!= int32_t(text.size()))
		return false;
	// The version must be set before Read, and the rewind is needed because writing left the
	// position at the end.
	stream.SetVersion(kFileVersion);
	stream.Rewind();
	return mesh.Read(stream);
}

enum Selection { kHalfTheBlobs, kEveryOtherPoint, kAllButOne };

bool
Selected(int selection, int point, int points)
{
	switch (selection) {
		case kHalfTheBlobs:
			// Points 0 to 3 are selected, 4 to 7 are not, and so on, so whole blobs go.
			return point / kCorners % 2 == 0;
		case kEveryOtherPoint:
			return point % 2 == 0;
		default:
			return point != points / 2;
	}
}

void
DeleteOneByOne(M_Mesh& mesh)
{
	// One deletion may remove several points, so the index is clamped to the new count: from i = 9
	// with 6 points left, the next is 5.
	for (int i = mesh.GetNumPoints() - 1; i >= 0; i = std::min(i, mesh.GetNumPoints()) - 1) {
		if (mesh.PointAt(i)->fSelected)
			mesh.DeletePoint(i);
	}
}

template <bool kOnePass>
void
BM_Delete(benchmark::State& state)
{
	int points = int(state.range(0));
	int selection = int(state.range(1));
	std::string text = BlobText(points);
	double lookups[3] = {0, 0, 0};
	for (auto _ : state) {
		state.PauseTiming();
		std::unique_ptr<M_Mesh> mesh(new M_Mesh);
		if (!ReadBlobs(*mesh, text)) {
			state.SkipWithError("the blobs could not be read");
			return;
		}
		for (int p = 0; p < points; p++)
			mesh->PointAt(p)->fSelected = Selected(selection, p, points);
		uint64_t before[3] = {mesh->CountPointLookups(), mesh->CountCurveLookups(),
			mesh->CountShapeLookups()};
		state.ResumeTiming();
		if (kOnePass)
			mesh->DeleteSelectedPoints();
		else
			DeleteOneByOne(*mesh);
		benchmark::DoNotOptimize(mesh->GetNumPoints());
		state.PauseTiming();
		// Divided by the starting number of points, not the number deleted; each iteration
		// overwrites the last.
		lookups[0] = double(mesh->CountPointLookups() - before[0]) / points;
		lookups[1] = double(mesh->CountCurveLookups() - before[1]) / points;
		lookups[2] = double(mesh->CountShapeLookups() - before[2]) / points;
		mesh.reset();
		state.ResumeTiming();
	}
	state.counters["points_per_point"] = lookups[0];
	state.counters["curves_per_point"] = lookups[1];
	state.counters["shapes_per_point"] = lookups[2];
}

void
Sizes(benchmark::internal::Benchmark* bench, std::initializer_list<int> sizes)
{
	// The names follow the order of Args, which BM_Delete reads back as range(0) and range(1).
	bench->ArgNames({"points", "selection"})->Unit(benchmark::kMillisecond);
	for (int points : sizes) {
		for (int selection : {kHalfTheBlobs, kEveryOtherPoint, kAllButOne})
			bench->Args({points, selection});
	}
}

}	// namespace

BENCHMARK_TEMPLATE(BM_Delete, true)->Name("DeleteSelectedPoints")
	->Apply([](benchmark::internal::Benchmark* bench) { Sizes(bench, {10000, 50000}); });
BENCHMARK_TEMPLATE(BM_Delete, false)->Name("DeletePointOneByOne")
	->Apply([](benchmark::internal::Benchmark* bench) { Sizes(bench, {2000, 10000}); });
