// bench/legacy_convert_bench.cpp: an old document of version 9 with L vector
// layers, each a closed curve of 100 animated points under one filled shape,
// written to a file and converted into the current syntax in memory. Run at
// 25, 50 and 100 layers (2,500 to 10,000 points); the time should grow
// linearly with the size.
#include <cstdio>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "core/qe_memorystream.h"
#include "core/qe_status.h"
#include "legacy/legacyconverter.h"

static const int kPointsPerLayer = 100;

static std::string
OldDocument(int layers)
{
	std::string text = "application/x-vnd.qe_vanudoc\nversion 9\ndimensions 640 480\n";
	char number[128];
	for (int l = 0; l < layers; l++) {
		text += "layer 1\nname \"layer " + std::to_string(l) + "\"\n";
		text += "rotation 2 0 0 1 0 48 1 6.283185\ndepth 2 0 0 1 0 24 1 0.5\n";
		text += "cMesh\nnum_points " + std::to_string(kPointsPerLayer) + "\n";
		for (int p = 0; p < kPointsPerLayer; p++) {
			// Decimals, so the numbers take their long form.
			std::snprintf(number, sizeof(number), "2 0 0 1 %.4f %.4f 24 1 %.4f %.4f 0.0125 -1 1 0 %d\n",
				p * 0.0137 - 0.7, l * 0.0071 - 0.35, p * 0.0141 - 0.69, l * 0.0069 - 0.34, p);
			text += number;
		}
		text += "num_curves 1\n" + std::to_string(kPointsPerLayer) + " true";
		for (int p = 0; p < kPointsPerLayer; p++)
			text += " " + std::to_string(p) + " 1 0 0 1 0.33";
		text += "\nnum_shapes 1\n\"shape\" " + std::to_string(kPointsPerLayer)
			+ " true 1 0 0 1 200 100 50 255 0.01 1 0 0 1 0 0 0 255 2 0.02 -1 -1";
		for (int p = 0; p < kPointsPerLayer; p++)
			text += " 0 " + std::to_string(p);
		text += "\nend_cMesh\nend_layer\n";
	}
	return text;
}

static void
BM_ConvertOldDocument(benchmark::State& state)
{
	int layers = int(state.range(0));
	std::string path = std::string(P_tmpdir) + "/legacy_convert_bench_"
		+ std::to_string(getpid()) + ".vanu";
	std::string text = OldDocument(layers);
	FILE* file = std::fopen(path.c_str(), "wb");
	if (file == nullptr || std::fwrite(text.data(), 1, text.size(), file) != text.size()) {
		state.SkipWithError("cannot write the old document");
		return;
	}
	std::fclose(file);
	int64_t written = 0;
	for (auto _ : state) {
		QE_MemoryStream output;
		if (output.Open(0) != QE_OK || !ConvertLegacyDocument(path.c_str(), output)) {
			state.SkipWithError("the conversion failed");
			break;
		}
		written = output.Size();
		benchmark::DoNotOptimize(written);
	}
	std::remove(path.c_str());
	state.counters["points"] = double(layers * kPointsPerLayer);
	state.counters["old_bytes"] = double(text.size());
	state.counters["new_bytes"] = double(written);
	state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_ConvertOldDocument)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
