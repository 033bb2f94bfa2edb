// bench/textshapes_bench.cpp: converting a text to shapes in DejaVu Sans, for
// 250, 500 and 1,000 characters of mixed letters and spaces, one fill per
// letter, centred. The counters give the points made, to see that time and
// points grow in step with the length.
#include <benchmark/benchmark.h>

#include <string>

#include "core/qe_fontlibrary.h"
#include "lib_vanu/m_mesh.h"
#include "scripting/textshapebuilder.h"

namespace {

void
TextToShapes(benchmark::State& state)
{
	StartFontLibrary();
	const std::string sample = "The quick brown fox jumps over the lazy dog 0123456789. ";
	std::string text;
	while (text.size() < size_t(state.range(0)))
		text += sample;
	text.resize(size_t(state.range(0)));
	int points = 0;
	for (auto _ : state) {
		M_Mesh mesh;
		TextShapeBuilder builder(&mesh, 0);
		builder.AddText("DejaVu Sans Book", text.c_str(), 480.0f, false, true, 0, nullptr);
		points = mesh.GetNumPoints();
		benchmark::DoNotOptimize(points);
	}
	state.counters["points"] = points;
	state.SetComplexityN(state.range(0));
}
BENCHMARK(TextToShapes)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)
	->Complexity(benchmark::oN);

}  // namespace
