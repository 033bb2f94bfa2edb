// bench/doc_layers_bench.cpp: documents of N top-level vector layers, each a
// small square, built with AddLayer, written into memory, read back, and one
// layer's change undone and redone. Run at 1,000, 4,000 and 16,000 layers,
// every time should grow linearly with N: no step may sort or search all
// layers once per layer.
#include <string>

#include <benchmark/benchmark.h>

#include "core/qe_memorystream.h"
#include "core/qe_status.h"
#include "core/qe_vector2.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanudoc.h"
#include "platform/host_memory.h"

static const int kRounds = 3;

static MeshLayer*
NewSquareLayer(int index)
{
	MeshLayer* layer = new MeshLayer;
	layer->SetName(("square " + std::to_string(index)).c_str());
	M_Mesh& mesh = layer->Mesh();
	float x = float(index % 100) * 0.013f - 0.65f;
	float y = float(index / 100 % 100) * 0.011f - 0.55f;
	QE_Vector2 start(x, y);
	mesh.AddPoint(start, -1, 0);
	mesh.AppendPoint(QE_Vector2(x + 0.01f, y), 0);
	mesh.AppendPoint(QE_Vector2(x + 0.01f, y + 0.01f), 0);
	mesh.AppendPoint(QE_Vector2(x, y + 0.01f), 0);
	int curveID = mesh.GetNumCurves() - 1;
	mesh.GetCurve(curveID)->fClosed = true;
	M_Shape* shape = new M_Shape(0);
	for (int segment = 0; segment < 4; segment++)
		shape->AddEdge(curveID, segment);
	mesh.AddShape(shape);
	return layer;
}

static void
BuildLayers(VanuDoc& doc, int layers)
{
	for (int i = 0; i < layers; i++)
		doc.AddLayer(NewSquareLayer(i));
}

static void
AddLayers(benchmark::State& state)
{
	HostKeepFreedHeap();	// as the program does
	int layers = int(state.range(0));
	for (auto _ : state) {
		VanuDoc doc;
		BuildLayers(doc, layers);
		benchmark::DoNotOptimize(doc.CountLayers());
	}
	state.counters["layers"] = layers;
}
BENCHMARK(AddLayers)->Arg(1000)->Arg(4000)->Arg(16000)->Iterations(kRounds)
	->Unit(benchmark::kMillisecond);

static void
WriteLayers(benchmark::State& state)
{
	HostKeepFreedHeap();
	int layers = int(state.range(0));
	VanuDoc doc;
	BuildLayers(doc, layers);
	for (auto _ : state) {
		QE_MemoryStream stream;
		if (stream.Open(0) != QE_OK) {
			state.SkipWithError("no memory stream");
			return;
		}
		doc.Write(stream, nullptr);
		benchmark::DoNotOptimize(stream.Size());
	}
	state.counters["layers"] = layers;
}
BENCHMARK(WriteLayers)->Arg(1000)->Arg(4000)->Arg(16000)->Iterations(kRounds)
	->Unit(benchmark::kMillisecond);

static void
ReadLayers(benchmark::State& state)
{
	HostKeepFreedHeap();
	int layers = int(state.range(0));
	QE_MemoryStream stream;
	{
		VanuDoc doc;
		BuildLayers(doc, layers);
		if (stream.Open(0) != QE_OK) {
			state.SkipWithError("no memory stream");
			return;
		}
		doc.Write(stream, nullptr);
	}
	for (auto _ : state) {
		stream.Rewind();
		VanuDoc copy(&stream);
		if (copy.LoadFailed() || copy.CountLayers() != layers) {
			state.SkipWithError("the document did not read back");
			return;
		}
	}
	state.counters["layers"] = layers;
}
BENCHMARK(ReadLayers)->Arg(1000)->Arg(4000)->Arg(16000)->Iterations(kRounds)
	->Unit(benchmark::kMillisecond);

// One layer in the middle is recorded, changed, undone and redone, as an
// edit of the current layer is.
static void
UndoRedoLayer(benchmark::State& state)
{
	HostKeepFreedHeap();
	int layers = int(state.range(0));
	VanuDoc doc;
	BuildLayers(doc, layers);
	VanuLayer* layer = doc.Layer(layers / 2);
	for (auto _ : state) {
		doc.PrepUndo(layer);
		layer->SetName("changed");
		doc.Undo();
		doc.Redo();
	}
	state.counters["layers"] = layers;
}
BENCHMARK(UndoRedoLayer)->Arg(1000)->Arg(4000)->Arg(16000)->Iterations(kRounds * 10)
	->Unit(benchmark::kMillisecond);
