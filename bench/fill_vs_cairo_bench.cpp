// bench/fill_vs_cairo_bench.cpp: fills and strokes one seeded set of 1,000
// random closed cubic paths (even-odd, anti-aliased, 1920 x 1080, 32-bit) with
// QE_Graphics and with Cairo, checks that both cover about the same pixels,
// and prints the time ratios ours / Cairo. The outlines are 1 to 4 pixels
// wide on both sides: ours is the band that vector layers stroke their
// outlines with (StrokeThickCurve), Cairo's its own stroke of that width.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>
#include <cairo.h>

#include "core/qe_blendtables.h"
#include "core/qe_graphics.h"
#include "core/qe_pixelbuffer.h"

static const int kWidth = 1920;
static const int kHeight = 1080;
static const int kPaths = 1000;
// Neighbouring curves share an end point, so curve i uses points i * 3 to i * 3 + 3; four curves
// need 4 * 3 + 1 = 13 points.
static const int kCurvesPerPath = 4;

struct RandomPath {
	QE_Vector2 points[kCurvesPerPath * 3 + 1];	// closed: the last equals the first
	uint8_t r, g, b, a;
	float width;	// of the outline, pixels
};

static std::vector<RandomPath>
MakePaths()
{
	// The fixed seed gives the same paths on each run, so times from different runs compare the
	// same work.
	std::mt19937 random(20240611u);
	std::uniform_real_distribution<float> unit(0.0f, 1.0f);
	std::vector<RandomPath> paths(kPaths);
	for (RandomPath& path : paths) {
		float size = 20.0f + 280.0f * unit(random);
		// Leaving room for the size keeps all control points inside the frame, and a cubic stays
		// within the hull of its control points. A path of size 300 starts at most at x = 1620, so
		// its fill needs no clipping.
		float left = unit(random) * (kWidth - size);
		float top = unit(random) * (kHeight - size);
		for (int i = 0; i < kCurvesPerPath * 3; i++)
			path.points[i].Set(left + size * unit(random), top + size * unit(random));
		path.points[kCurvesPerPath * 3] = path.points[0];
		path.r = uint8_t(random());
		path.g = uint8_t(random());
		path.b = uint8_t(random());
		// Alpha runs from 128 to 255, so the fills have to be blended but none is fainter than
		// about half.
		path.a = uint8_t(128 + random() % 128);
		path.width = 1.0f + 3.0f * unit(random);
	}
	return paths;
}

class OurRenderer {
public:
	OurRenderer()
	{
		BuildBlendTables();
		fBuffer.Allocate(kWidth, kHeight, 32);
		fGraphics.SetBitmap(fBuffer.Bitmap());
		fGraphics.SetAntialiasedFill(true);
	}

	// Each path is filled and then outlined before the next one starts, so later paths cover
	// earlier outlines. CairoRenderer::Draw keeps the same order; otherwise the two would not do
	// comparable work.
	void Draw(const std::vector<RandomPath>& paths, bool opaqueWhite, bool stroke)
	{
		fGraphics.ClearToColor(rgb_color{0, 0, 0, 255});
		fGraphics.BeginDraw();
		for (const RandomPath& path : paths) {
			if (opaqueWhite)
				fGraphics.SetColor(255, 255, 255, 255);
			else
				fGraphics.SetColor(path.r, path.g, path.b, path.a);
			fGraphics.BeginShape();
			for (int i = 0; i < kCurvesPerPath; i++)
				fGraphics.AddCurve(&path.points[i * 3]);
			fGraphics.EndShape();
			if (!stroke)
				continue;
			// Smoothing is on for the outline only and goes off again below, so that each fill
			// starts from the same state as the first.
			fGraphics.SetSmoothing(true);
			fGraphics.SetColor(0, 0, 0, 255);
			// The outline is four separate bands, one per curve, where Cairo strokes the whole
			// closed path in one call.
			for (int i = 0; i < kCurvesPerPath; i++)
				fGraphics.StrokeThickCurve(&path.points[i * 3], path.width, path.width);
			fGraphics.SetSmoothing(false);
		}
		fGraphics.EndDraw();
	}

	// Red channel of pixel (x, y).
	int Red(int x, int y) const { return fBuffer.PixelAddress(x, y)[2]; }

private:
	// Declared before fGraphics, which draws into its bitmap, so that it is destroyed after it.
	QE_PixelBuffer fBuffer;
	QE_Graphics fGraphics;
};

class CairoRenderer {
public:
	CairoRenderer()
	{
		fSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
		fContext = cairo_create(fSurface);
		// The random paths cross themselves, so the fill rule decides which inner areas are
		// covered; it has to match ours for the coverage check to hold.
		cairo_set_fill_rule(fContext, CAIRO_FILL_RULE_EVEN_ODD);
		cairo_set_antialias(fContext, CAIRO_ANTIALIAS_DEFAULT);
		cairo_set_line_width(fContext, 1.0);
	}

	~CairoRenderer()
	{
		cairo_destroy(fContext);
		cairo_surface_destroy(fSurface);
	}

	void Draw(const std::vector<RandomPath>& paths, bool opaqueWhite, bool stroke)
	{
		// Opaque black replaces the previous frame and leaves alpha at 255, so the premultiplied
		// colours that Red reads equal the plain ones.
		cairo_set_source_rgba(fContext, 0, 0, 0, 1);
		cairo_paint(fContext);
		for (const RandomPath& path : paths) {
			const QE_Vector2* p = path.points;
			cairo_new_path(fContext);
			cairo_move_to(fContext, p[0].x, p[0].y);
			for (int i = 0; i < kCurvesPerPath; i++) {
				const QE_Vector2* c = &p[i * 3];
				cairo_curve_to(fContext, c[1].x, c[1].y, c[2].x, c[2].y, c[3].x, c[3].y);
			}
			// The last point already equals the first; closing makes the stroke join there instead
			// of ending in two caps.
			cairo_close_path(fContext);
			if (opaqueWhite)
				cairo_set_source_rgba(fContext, 1, 1, 1, 1);
			else
				cairo_set_source_rgba(fContext, path.r / 255.0, path.g / 255.0, path.b / 255.0,
					path.a / 255.0);
			if (!stroke) {
				cairo_fill(fContext);
				continue;
			}
			// cairo_fill would clear the path, and the stroke below still needs it.
			cairo_fill_preserve(fContext);
			cairo_set_source_rgba(fContext, 0, 0, 0, 1);
			cairo_set_line_width(fContext, path.width);
			cairo_stroke(fContext);
		}
		// Pending drawing must be finished before Red reads the surface's memory directly.
		cairo_surface_flush(fSurface);
	}

	int Red(int x, int y) const
	{
		const uint8_t* data = cairo_image_surface_get_data(fSurface);
		int stride = cairo_image_surface_get_stride(fSurface);
		// ARGB32 pixels are native 32-bit words, so red is byte 2 on a little-endian machine. Rows
		// are stride bytes apart, which may be more than the width times 4.
		return data[size_t(y) * stride + size_t(x) * 4 + 2];
	}

private:
	cairo_surface_t* fSurface = nullptr;
	cairo_t* fContext = nullptr;
};

static const std::vector<RandomPath>&
Paths()
{
	// Built on the first call, which main makes through CheckSameCoverage, so making the paths is
	// in none of the timings.
	static const std::vector<RandomPath> sPaths = MakePaths();
	return sPaths;
}

static void
BM_OursFillAndStroke(benchmark::State& state)
{
	OurRenderer ours;
	for (auto _ : state)
		ours.Draw(Paths(), false, true);
}
BENCHMARK(BM_OursFillAndStroke)->Unit(benchmark::kMillisecond);

static void
BM_CairoFillAndStroke(benchmark::State& state)
{
	CairoRenderer cairo;
	for (auto _ : state)
		cairo.Draw(Paths(), false, true);
}
BENCHMARK(BM_CairoFillAndStroke)->Unit(benchmark::kMillisecond);

static void
BM_OursFill(benchmark::State& state)
{
	OurRenderer ours;
	for (auto _ : state)
		ours.Draw(Paths(), false, false);
}
BENCHMARK(BM_OursFill)->Unit(benchmark::kMillisecond);

static void
BM_CairoFill(benchmark::State& state)
{
	CairoRenderer cairo;
	for (auto _ : state)
		cairo.Draw(Paths(), false, false);
}
BENCHMARK(BM_CairoFill)->Unit(benchmark::kMillisecond);

// Both fill the paths in opaque white on black; a pixel counts as covered when
// its red channel reaches half. Edge pixels may differ (our coverage goes
// through a darker gamma), the insides may not.
static bool
CheckSameCoverage()
{
	OurRenderer ours;
	CairoRenderer cairo;
	ours.Draw(Paths(), true, false);
	cairo.Draw(Paths(), true, false);
	long both = 0;
	long either = 0;
	for (int y = 0; y < kHeight; y++) {
		for (int x = 0; x < kWidth; x++) {
			bool a = ours.Red(x, y) >= 128;
			bool b = cairo.Red(x, y) >= 128;
			both += a && b;
			either += a || b;
		}
	}
	// The shared area over the combined area: 990 of 1,000 pixels gives 0.99 and passes, 970 gives
	// 0.97 and fails. Two empty frames count as 0, a failure, rather than dividing by zero.
	double agreement = either == 0 ? 0.0 : double(both) / double(either);
	std::printf("coverage: %ld pixels covered by both, %ld by either: %.2f%% agree\n", both,
		either, 100.0 * agreement);
	return agreement > 0.98;
}

template <typename Renderer>
static double
SecondsPerFrame(int frames, bool stroke)
{
	Renderer renderer;
	// One untimed frame first, so that first-use costs such as touching new memory stay out of the
	// average. The number of frames must be above zero.
	renderer.Draw(Paths(), false, stroke);
	auto start = std::chrono::steady_clock::now();
	for (int i = 0; i < frames; i++)
		renderer.Draw(Paths(), false, stroke);
	std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
	return elapsed.count() / frames;
}

int
main(int argc, char** argv)
{
	bool same = CheckSameCoverage();
	if (!same)
		std::printf("coverage check FAILED\n");
	for (bool stroke : {false, true}) {
		double ours = SecondsPerFrame<OurRenderer>(5, stroke);
		double theirs = SecondsPerFrame<CairoRenderer>(5, stroke);
		std::printf("%s of %d paths: ours %.1f ms, Cairo %.1f ms, ratio ours/Cairo %.2f\n",
			stroke ? "fill and 1-4 px outline" : "fill", kPaths, ours * 1e3, theirs * 1e3,
			ours / theirs);
	}
	// The comparison above runs whatever benchmark flags are given; they affect only the
	// registered benchmarks.
	benchmark::Initialize(&argc, argv);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	// The exit status reflects the coverage check alone; a slow ratio does not fail the run.
	return same ? 0 : 1;
}
