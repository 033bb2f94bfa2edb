// bench/vanudoc_bench.cpp: reading and writing whole documents through memory
// streams and saving them to a file, for documents of N layers with 100 keys
// on a channel each; the times should grow linearly with N.
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "core/qe_memorystream.h"
#include "core/qe_vector3.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanudoc.h"

static const int kKeysPerLayer = 100;

static void
BuildDocument(VanuDoc& doc, int layers)
{
	for (int i = 0; i < layers; i++) {
		MeshLayer* layer = new MeshLayer;
		layer->SetName(("layer " + std::to_string(i)).c_str());
		for (int k = 0; k < kKeysPerLayer; k++)
			layer->fTranslation.SetValue(k * 2, QE_Vector3(k * 0.01f, i * 0.02f, 0.0f));
		doc.AddLayer(layer);
	}
}

static void
WriteLayersAndKeys(benchmark::State& state)
{
	VanuDoc doc;
	BuildDocument(doc, int(state.range(0)));
	int64_t bytes = 0;
	for (auto _ : state) {
		QE_MemoryStream stream;
		stream.Open(0);
		doc.Write(stream, nullptr);
		bytes = stream.Size();
	}
	state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(WriteLayersAndKeys)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

static void
ReadLayersAndKeys(benchmark::State& state)
{
	VanuDoc doc;
	BuildDocument(doc, int(state.range(0)));
	QE_MemoryStream stream;
	stream.Open(0);
	doc.Write(stream, nullptr);
	for (auto _ : state) {
		stream.Rewind();
		VanuDoc copy(&stream);
		benchmark::DoNotOptimize(copy.CountLayers());
	}
	state.SetBytesProcessed(state.iterations() * stream.Size());
}
BENCHMARK(ReadLayersAndKeys)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

static void
SaveLayersAndKeys(benchmark::State& state)
{
	VanuDoc doc;
	BuildDocument(doc, int(state.range(0)));
	char folder[] = "/tmp/vanudoc-bench-XXXXXX";
	if (mkdtemp(folder) == nullptr) {
		state.SkipWithError("no temporary folder");
		return;
	}
	std::string path = std::string(folder) + "/bench.vanu";
	doc.SetPath(path.c_str());
	for (auto _ : state)
		benchmark::DoNotOptimize(doc.Save(nullptr));
	unlink(path.c_str());
	rmdir(folder);
}
BENCHMARK(SaveLayersAndKeys)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
