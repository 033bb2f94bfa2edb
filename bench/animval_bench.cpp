// bench/animval_bench.cpp: evaluating a 1,000-key smooth float channel at every
// frame of a 10,000-frame range. Each evaluation finds its segment by
// bisection, so the cost grows with the logarithm of the key count.
#include <benchmark/benchmark.h>

#include "lib_vanu/animval.h"

static void
BuildChannel(AnimVal& channel, int keys, int spacing)
{
	for (int i = 1; i < keys; i++)
		channel.SetValue(i * spacing, float((i * 37) % 101));
}

static void
BM_SmoothChannelEveryFrame(benchmark::State& state)
{
	AnimVal channel;
	BuildChannel(channel, 1000, 10);	// keys every 10 frames over 10,000 frames
	for (auto _ : state) {
		float sum = 0.0f;
		for (int frame = 0; frame < 10000; frame++)
			sum += channel.GetValue(frame);
		benchmark::DoNotOptimize(sum);
	}
	state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_SmoothChannelEveryFrame);

// One frame in channels of growing key counts: near-constant time per call.
static void
BM_SmoothChannelOneFrame(benchmark::State& state)
{
	AnimVal channel;
	int keys = int(state.range(0));
	BuildChannel(channel, keys, 10);
	int frame = keys * 5 + 3;
	for (auto _ : state)
		benchmark::DoNotOptimize(channel.GetValue(frame));
}
BENCHMARK(BM_SmoothChannelOneFrame)->RangeMultiplier(10)->Range(10, 100000);
