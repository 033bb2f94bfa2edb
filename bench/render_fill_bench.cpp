// The raw fill: N filled and outlined anti-aliased shapes drawn straight into a
// full-HD 32-bit frame with XGraphics, as the render job's direct drawing does
// for opaque shapes. The render-job benchmark measures the same shapes
// (bench/bench_shapes.h) through the job; the ratio of the two is the job's
// overhead.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/bench_shapes.h"
#include "core/qe_blendtables.h"
#include "core/qe_pixelbuffer.h"
#include "render/xgraphics.h"

static const int kWidth = 1920;
static const int kHeight = 1080;
static const uint32_t kSeed = 2026;

static void
DrawShapes(XGraphics& g, const std::vector<BenchShape>& shapes)
{
	for (const BenchShape& shape : shapes) {
		g.SetRGBColor(shape.fFill);
		g.BeginShape();
		QE_Vector2 points[4];
		for (size_t i = 0; i < shape.fCorners.size(); i++) {
			BenchSegment(shape, i, points);
			g.AddCurve(points);
		}
		g.EndShape();
		g.SetRGBColor(shape.fLine);
		float width = shape.fLineWidth * float(kHeight);
		for (size_t i = 0; i < shape.fCorners.size(); i++) {
			BenchSegment(shape, i, points);
			g.StrokeThickCurve(points, width, width);
		}
	}
}

static void
BM_RawFill(benchmark::State& state)
{
	BuildBlendTables();
	int count = int(state.range(0));
	std::vector<BenchShape> shapes = MakeBenchShapes(count, kSeed);
	QE_PixelBuffer frame;
	if (frame.Allocate(kWidth, kHeight, 32) != 0) {
		state.SkipWithError("no memory for the frame");
		return;
	}
	// Set up as the render job sets up its target over the output.
	XGraphics g;
	g.SetBuffer(frame.Bitmap());
	g.SetCurveStep(2.0f);
	g.SetAntialiasedFill(true);
	g.SetViewMode(2);
	g.BeginDraw();
	for (auto _ : state) {
		g.Clear(255, 255, 255, 255);
		DrawShapes(g, shapes);
		benchmark::ClobberMemory();
	}
	state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_RawFill)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
