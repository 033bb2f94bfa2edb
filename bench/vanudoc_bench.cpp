// bench/vanudoc_bench.cpp: reading and writing whole documents through memory
// streams and saving them to a file, for documents of N layers with 100 keys
// on a channel each, and for one vector layer of N triangle shapes; the times
// should grow linearly with N.
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "core/qe_memorystream.h"
#include "core/qe_vector2.h"
#include "core/qe_vector3.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_shape.h"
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

using BuildFunction = void (*)(VanuDoc& doc, int count);

// Writes the built document to a memory stream, once per iteration.
static void
RunWrite(benchmark::State& state, BuildFunction build)
{
	VanuDoc doc;
	build(doc, int(state.range(0)));
	int64_t bytes = 0;
	for (auto _ : state) {
		QE_MemoryStream stream;
		stream.Open(0);
		doc.Write(stream, nullptr);
		bytes = stream.Size();
	}
	state.SetBytesProcessed(state.iterations() * bytes);
}

// Reads the built document back from a memory stream, once per iteration.
static void
RunRead(benchmark::State& state, BuildFunction build)
{
	VanuDoc doc;
	build(doc, int(state.range(0)));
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

static void
WriteLayersAndKeys(benchmark::State& state)
{
	RunWrite(state, BuildDocument);
}
BENCHMARK(WriteLayersAndKeys)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

static void
ReadLayersAndKeys(benchmark::State& state)
{
	RunRead(state, BuildDocument);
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

// One vector layer holding `shapes` filled triangles, each a curve of its own.
static void
BuildShapes(VanuDoc& doc, int shapes)
{
	MeshLayer* layer = new MeshLayer;
	M_Mesh& mesh = layer->Mesh();
	mesh.fAutoCleanup = false;
	for (int i = 0; i < shapes; i++) {
		float x = (i % 100) * 0.01f;
		float y = (i / 100) * 0.01f;
		QE_Vector2 start(x, y);
		mesh.AddPoint(start, -1, 0);
		mesh.AppendPoint(QE_Vector2(x, y + 0.008f), 0);
		int curveID = mesh.GetNumCurves() - 1;
		M_Shape* shape = new M_Shape(0);
		for (int segment = 0; segment < 2; segment++)
			shape->AddEdge(curveID, segment);
		mesh.AddShape(shape);
	}
	doc.AddLayer(layer);
}

static void
WriteShapes(benchmark::State& state)
{
	RunWrite(state, BuildShapes);
}
BENCHMARK(WriteShapes)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

static void
ReadShapes(benchmark::State& state)
{
	RunRead(state, BuildShapes);
}
BENCHMARK(ReadShapes)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
