// Compositing a full-HD 32-bit layer onto another, in pixels per second, beside
// a plain memory copy of the same bytes. Compare the bytes_per_second counters
// of BM_Memcpy and the composites for the ratio; the *Table variants run the
// table rows that define the bytes, for the gain of the vector loops.
#include <cstdint>
#include <cstring>
#include <random>

#include <benchmark/benchmark.h>

#include "core/qe_blendtables.h"
#include "core/qe_color.h"
#include "core/qe_composite.h"
#include "core/qe_compositerows.h"
#include "core/qe_pixelbuffer.h"

static const int kWidth = 1920;
static const int kHeight = 1080;

// A layer as the renderer leaves it: a third transparent, a third opaque and a
// third partly covered (anti-aliased edges, soft effects), seeded for repeatable runs.
static void
FillLayer(QE_PixelBuffer* buffer, uint32_t seed)
{
	std::mt19937 random(seed);
	for (int y = 0; y < kHeight; y++) {
		uint8_t* row = buffer->PixelAddress(0, y);
		for (int x = 0; x < kWidth; x++) {
			uint32_t word = random();
			uint32_t kind = (word >> 24) % 3;
			uint32_t alpha = kind == 0 ? 0 : (kind == 1 ? 255 : 1 + (word >> 24) % 254);
			word = alpha << 24 | (word & 0x00FFFFFFu);
			std::memcpy(row + x * 4, &word, 4);
		}
	}
}

struct Layers {
	Layers()
	{
		BuildBlendTables();
		fSource.Allocate(kWidth, kHeight, 32);
		fDestination.Allocate(kWidth, kHeight, 32);
		FillLayer(&fSource, 1);
		FillLayer(&fDestination, 2);
	}

	QE_PixelBuffer fSource;
	QE_PixelBuffer fDestination;
};

static void
Report(benchmark::State& state)
{
	int64_t pixels = int64_t(state.iterations()) * kWidth * kHeight;
	state.SetItemsProcessed(pixels);	// shown as items_per_second: pixels per second
	state.SetBytesProcessed(pixels * 4);
}

static void
BM_Memcpy(benchmark::State& state)
{
	Layers layers;
	size_t bytes = size_t(layers.fSource.RowBytes()) * kHeight;
	for (auto _ : state) {
		std::memcpy(layers.fDestination.PixelAddress(0, 0), layers.fSource.PixelAddress(0, 0),
			bytes);
		benchmark::ClobberMemory();
	}
	Report(state);
}
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);

static void
BM_CompositeNormal(benchmark::State& state)
{
	Layers layers;
	for (auto _ : state) {
		CompositeBitmap(layers.fSource.Bitmap(), layers.fDestination.Bitmap(), 0, 0, true);
		benchmark::ClobberMemory();
	}
	Report(state);
}
BENCHMARK(BM_CompositeNormal)->Unit(benchmark::kMillisecond);

static void
BM_CompositeMultiply(benchmark::State& state)
{
	Layers layers;
	for (auto _ : state) {
		BlendMultiply(layers.fSource.Bitmap(), layers.fDestination.Bitmap(), 0, 0, true);
		benchmark::ClobberMemory();
	}
	Report(state);
}
BENCHMARK(BM_CompositeMultiply)->Unit(benchmark::kMillisecond);

static void
TableComposite(Layers& layers, bool multiply)
{
	for (int y = 0; y < kHeight; y++)
		CompositeRowTable(layers.fSource.PixelAddress(0, y), layers.fDestination.PixelAddress(0, y),
			kWidth, multiply, true);
}

static void
BM_CompositeNormalTable(benchmark::State& state)
{
	Layers layers;
	for (auto _ : state) {
		TableComposite(layers, false);
		benchmark::ClobberMemory();
	}
	Report(state);
}
BENCHMARK(BM_CompositeNormalTable)->Unit(benchmark::kMillisecond);

static void
BM_CompositeMultiplyTable(benchmark::State& state)
{
	Layers layers;
	for (auto _ : state) {
		TableComposite(layers, true);
		benchmark::ClobberMemory();
	}
	Report(state);
}
BENCHMARK(BM_CompositeMultiplyTable)->Unit(benchmark::kMillisecond);
