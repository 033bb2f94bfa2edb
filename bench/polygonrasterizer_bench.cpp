// Filling a full-HD 32-bit target through the polygon and depth rasterizers, in
// pixels per second: one quad over the whole target per kind, and many small
// seeded triangles, where the edge and span set-up weigh more than the pixels.
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/qe_depthrasterizer.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_polygonrasterizer.h"

static const int kWidth = 1920;
static const int kHeight = 1080;
static const int kTextureSize = 256;
static const int kTriangles = 10000;

struct Scene {
	Scene()
	{
		fTarget.Allocate(kWidth, kHeight, 32);
		fTexture.Allocate(kTextureSize, kTextureSize, 32);
		std::mt19937 random(7);
		for (int y = 0; y < kTextureSize; y++) {
			uint8_t* row = fTexture.PixelAddress(0, y);
			for (int x = 0; x < kTextureSize; x++) {
				uint32_t word = random() | 0x80000000u;	// partly and fully opaque texels
				std::memcpy(row + x * 4, &word, 4);
			}
		}
	}

	QE_PixelBuffer fTarget;
	QE_PixelBuffer fTexture;
};

// The whole target (x spans the aspect ratio), with colour, shade and texture
// coordinates varying across it; w 1 for the depth rasterizer.
static QE_RasterPolygon
FullQuad(int kind, float z)
{
	const float aspect = float(kWidth) / float(kHeight);
	const float corners[4][2] = {{-aspect, 1}, {aspect, 1}, {aspect, -1}, {-aspect, -1}};
	const float u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
	QE_RasterPolygon polygon;
	polygon.fKind = uint8_t(kind);
	polygon.fCount = 4;
	for (int i = 0; i < 4; i++) {
		float* vertex = polygon.fVertices[i];
		vertex[RV_X] = corners[i][0];
		vertex[RV_Y] = corners[i][1];
		vertex[RV_U] = u[i];
		vertex[RV_V] = v[i];
		vertex[RV_Z] = z;
		vertex[RV_W] = 1.0f;
		vertex[RV_SHADE] = 0.25f * float(i);
		vertex[RV_R] = u[i];
		vertex[RV_G] = v[i];
		vertex[RV_B] = 0.5f;
		vertex[RV_A] = 0.75f;
	}
	return polygon;
}

static void
Report(benchmark::State& state, int64_t pixelsPerIteration)
{
	state.SetItemsProcessed(int64_t(state.iterations()) * pixelsPerIteration);
}

static void
BM_PolygonFill(benchmark::State& state)
{
	Scene scene;
	QE_PolygonRasterizer rasterizer;
	rasterizer.SetTarget(*scene.fTarget.Bitmap(), nullptr);
	rasterizer.SetTexture(scene.fTexture.Bitmap());
	rasterizer.SetColor(200, 100, 50);
	int kind = int(state.range(0));
	for (auto _ : state) {
		QE_RasterPolygon polygon = FullQuad(kind, 0.0f);	// a draw converts it in place
		rasterizer.DrawPolygon(&polygon);
		benchmark::ClobberMemory();
	}
	Report(state, int64_t(kWidth) * kHeight);
}
BENCHMARK(BM_PolygonFill)->ArgName("kind")
	->Arg(RK_FLAT)->Arg(RK_FLAT_SHADED)->Arg(RK_GOURAUD)->Arg(RK_GOURAUD_ALPHA)
	->Arg(RK_TEXTURE)->Arg(RK_TEXTURE_AVERAGE)->Arg(RK_TEXTURE_BILINEAR)
	->Unit(benchmark::kMillisecond);

static void
BM_PolygonFillFloatPath(benchmark::State& state)
{
	Scene scene;
	QE_PolygonRasterizer rasterizer;
	rasterizer.SetTarget(*scene.fTarget.Bitmap(), nullptr);
	rasterizer.SetTexture(scene.fTexture.Bitmap());
	for (auto _ : state) {
		QE_RasterPolygon polygon = FullQuad(RK_TEXTURE_BILINEAR, 0.0f);
		rasterizer.DrawPolygonAlpha(&polygon);
		benchmark::ClobberMemory();
	}
	Report(state, int64_t(kWidth) * kHeight);
}
BENCHMARK(BM_PolygonFillFloatPath)->Unit(benchmark::kMillisecond);

// Gouraud triangles of about 20 pixels a side, seeded for repeatable runs.
static std::vector<QE_RasterPolygon>
SmallTriangles()
{
	std::mt19937 random(11);
	std::uniform_real_distribution<float> place(-1.7f, 1.7f), jitter(-0.02f, 0.02f),
		level(0.0f, 1.0f);
	std::vector<QE_RasterPolygon> triangles(kTriangles);
	for (QE_RasterPolygon& triangle : triangles) {
		triangle.fKind = RK_GOURAUD;
		triangle.fCount = 3;
		float x = place(random), y = place(random) * 0.55f;
		const float offsets[3][2] = {{0, 0.02f}, {0.02f, -0.02f}, {-0.02f, -0.02f}};
		for (int i = 0; i < 3; i++) {
			float* vertex = triangle.fVertices[i];
			vertex[RV_X] = x + offsets[i][0] + jitter(random);
			vertex[RV_Y] = y + offsets[i][1] + jitter(random);
			vertex[RV_W] = 1.0f;
			vertex[RV_Z] = level(random) * 2.0f - 1.0f;
			vertex[RV_R] = level(random);
			vertex[RV_G] = level(random);
			vertex[RV_B] = level(random);
		}
	}
	return triangles;
}

static void
Attach(QE_PolygonRasterizer* rasterizer, const QE_BitmapInfo& target)
{
	rasterizer->SetTarget(target, nullptr);
}

static void
Attach(QE_DepthRasterizer* rasterizer, const QE_BitmapInfo& target)
{
	rasterizer->SetTarget(target, true, nullptr);
}

// The depth rasterizer's triangles pass the same spans, depth-tested.
template <typename Rasterizer>
static void
BM_SmallTriangles(benchmark::State& state)
{
	Scene scene;
	Rasterizer rasterizer;
	Attach(&rasterizer, *scene.fTarget.Bitmap());
	const std::vector<QE_RasterPolygon> triangles = SmallTriangles();
	std::vector<QE_RasterPolygon> work = triangles;
	for (auto _ : state) {
		state.PauseTiming();
		work = triangles;	// a draw converts its polygon in place
		state.ResumeTiming();
		for (QE_RasterPolygon& triangle : work)
			rasterizer.DrawPolygon(&triangle);
		benchmark::ClobberMemory();
	}
	state.SetItemsProcessed(int64_t(state.iterations()) * kTriangles);	// triangles per second
}
BENCHMARK_TEMPLATE(BM_SmallTriangles, QE_PolygonRasterizer)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_SmallTriangles, QE_DepthRasterizer)->Unit(benchmark::kMillisecond);

// Depth-tested fills: each iteration clears the depth buffer and draws one quad,
// so every pixel passes the test and is written.
static void
BM_DepthFill(benchmark::State& state)
{
	Scene scene;
	QE_DepthRasterizer rasterizer;
	Attach(&rasterizer, *scene.fTarget.Bitmap());
	rasterizer.SetTexture(scene.fTexture.Bitmap());
	rasterizer.SetColor(200, 100, 50);
	int kind = int(state.range(0));
	for (auto _ : state) {
		rasterizer.ClearDepth();
		QE_RasterPolygon polygon = FullQuad(kind, 0.5f);
		rasterizer.DrawPolygon(&polygon);
		benchmark::ClobberMemory();
	}
	Report(state, int64_t(kWidth) * kHeight);
}
BENCHMARK(BM_DepthFill)->ArgName("kind")
	->Arg(RK_FLAT)->Arg(RK_GOURAUD)->Arg(RK_TEXTURE)->Arg(RK_TEXTURE_ALPHA_TESTED)
	->Arg(RK_TEXTURE_PERSPECTIVE)->Arg(RK_TEXTURE_PERSPECTIVE_BILINEAR)
	->Unit(benchmark::kMillisecond);
