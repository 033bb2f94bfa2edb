// bench/doc_read_bench.cpp: a document of one vector layer holding N filled and
// outlined triangles, each a closed curve of its own with its own style, built
// in memory and written to a file; then the file is read back into a new
// document, and the document written to a file again. Run at 1,000 and 10,000
// shapes, the times should grow linearly with N.
//
// Every size runs the same number of rounds. The first round after the
// document is built runs in memory the process has never touched, and every
// new page costs a fault; one round at 10,000 shapes carried all of that
// while many rounds at 1,000 shapes spread it thin, which read as a cycle
// growing 36 times for 10 times the shapes.
#include <cstdio>
#include <string>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include "bench/bench_document.h"

#include "core/qe_colorvector.h"
#include "core/qe_filestream.h"
#include "core/qe_status.h"
#include "core/qe_vector2.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanudoc.h"
#include "platform/host_memory.h"

static const int kRounds = 5;

static void
BuildTriangles(VanuDoc& doc, int shapes)
{
	MeshLayer* layer = new MeshLayer;
	layer->SetName("triangles");
	M_Mesh& mesh = layer->Mesh();
	mesh.fAutoCleanup = false;
	for (int i = 0; i < shapes; i++) {
		// Coordinates with decimals, so the numbers take their long form.
		float x = float(i % 100) * 0.0137f - 0.7f;
		float y = float(i / 100) * 0.0113f - 0.55f;
		QE_Vector2 start(x, y);
		mesh.AddPoint(start, -1, 0);
		mesh.AppendPoint(QE_Vector2(x + 0.0091f, y + 0.0017f), 0);
		mesh.AppendPoint(QE_Vector2(x + 0.0043f, y + 0.0089f), 0);
		int curveID = mesh.GetNumCurves() - 1;
		mesh.GetCurve(curveID)->fClosed = true;
		M_Shape* shape = new M_Shape(0);
		for (int segment = 0; segment < 3; segment++)
			shape->AddEdge(curveID, segment);
		shape->fHasOutline = true;
		shape->fMyStyle.fDefineFillCol = true;
		QE_ColorVector fill;
		fill.r = float(i % 7) / 7.0f;
		fill.g = 0.25f;
		fill.b = float(i % 11) / 11.0f;
		shape->fMyStyle.fFillCol.SetValue(0, fill);
		mesh.AddShape(shape);
	}
	doc.AddLayer(layer);
}

// A scratch file that goes when the benchmark ends.
class ScratchFile {
public:
	ScratchFile()
	{
		char folder[] = "/tmp/doc-read-bench-XXXXXX";
		if (mkdtemp(folder) != nullptr) {
			fFolder = folder;
			fPath = fFolder + "/doc.vanu";
		}
	}
	~ScratchFile()
	{
		if (fFolder.empty())
			return;
		unlink(fPath.c_str());
		rmdir(fFolder.c_str());
	}
	bool IsValid() const { return !fFolder.empty(); }
	const char* Path() const { return fPath.c_str(); }

private:
	std::string fFolder;
	std::string fPath;
};

static bool
WriteToFile(VanuDoc& doc, const char* path)
{
	QE_FileStream file;
	if (file.Open(path, false) != QE_OK)
		return false;
	return doc.Write(file, nullptr) == QE_OK;
}

static bool
ReadFromFile(const char* path, int expectedShapes)
{
	QE_FileStream file;
	if (file.Open(path, true) != QE_OK)
		return false;
	VanuDoc doc(&file);
	if (doc.LoadFailed() || doc.CountLayers() != 1)
		return false;
	MeshLayer* layer = static_cast<MeshLayer*>(doc.Layer(0));
	return layer->Mesh().GetNumShapes() == expectedShapes;
}

static void
WriteDocument(benchmark::State& state)
{
	HostKeepFreedHeap();	// as the program does
	int shapes = int(state.range(0));
	ScratchFile scratch;
	VanuDoc doc;
	BuildTriangles(doc, shapes);
	for (auto _ : state) {
		if (!scratch.IsValid() || !WriteToFile(doc, scratch.Path())) {
			state.SkipWithError("cannot write the document file");
			return;
		}
	}
	state.counters["shapes"] = shapes;
}
BENCHMARK(WriteDocument)->Arg(1000)->Arg(10000)->Iterations(kRounds)
	->Unit(benchmark::kMillisecond);

static void
ReadDocument(benchmark::State& state)
{
	HostKeepFreedHeap();	// as the program does
	int shapes = int(state.range(0));
	ScratchFile scratch;
	{
		VanuDoc doc;
		BuildTriangles(doc, shapes);
		if (!scratch.IsValid() || !WriteToFile(doc, scratch.Path())) {
			state.SkipWithError("cannot write the document file");
			return;
		}
	}
	for (auto _ : state) {
		if (!ReadFromFile(scratch.Path(), shapes)) {
			state.SkipWithError("the document did not read back");
			return;
		}
	}
	state.counters["shapes"] = shapes;
}
BENCHMARK(ReadDocument)->Arg(1000)->Arg(10000)->Iterations(kRounds)
	->Unit(benchmark::kMillisecond);

static long
MinorFaults()
{
	struct rusage usage;
	return getrusage(RUSAGE_SELF, &usage) == 0 ? usage.ru_minflt : 0;
}

// The seeded scene that bench/cli_vs_rsvg renders, read from a file as
// "vanu -r" reads it, with the page faults of each read: the first read of a
// process touches fresh memory, the later ones reuse the pages of the one
// before.
static void
ReadScene(benchmark::State& state)
{
	HostKeepFreedHeap();	// as the program does
	int shapes = int(state.range(0));
	ScratchFile scratch;
	std::string text = BenchDocumentText(shapes);
	FILE* file = scratch.IsValid() ? fopen(scratch.Path(), "wb") : nullptr;
	bool written = file != nullptr && fwrite(text.data(), 1, text.size(), file) == text.size();
	if (file != nullptr)
		written = fclose(file) == 0 && written;
	if (!written) {
		state.SkipWithError("cannot write the document file");
		return;
	}
	long firstFaults = -1;
	long faults = 0;
	for (auto _ : state) {
		long before = MinorFaults();
		if (!ReadFromFile(scratch.Path(), shapes)) {
			state.SkipWithError("the document did not read back");
			return;
		}
		long taken = MinorFaults() - before;
		if (firstFaults < 0)
			firstFaults = taken;
		faults += taken;
	}
	state.counters["shapes"] = shapes;
	state.counters["first_faults"] = double(firstFaults);
	state.counters["faults"] = benchmark::Counter(double(faults),
		benchmark::Counter::kAvgIterations);
}
BENCHMARK(ReadScene)->Arg(1000)->Arg(10000)->Iterations(kRounds)
	->Unit(benchmark::kMillisecond);

// The round after the document is built: write the file, read it into a new
// document and write that one.
static void
WriteReadWrite(benchmark::State& state)
{
	HostKeepFreedHeap();	// as the program does
	int shapes = int(state.range(0));
	ScratchFile scratch;
	VanuDoc doc;
	BuildTriangles(doc, shapes);
	for (auto _ : state) {
		QE_FileStream file;
		bool ok = scratch.IsValid() && WriteToFile(doc, scratch.Path())
			&& file.Open(scratch.Path(), true) == QE_OK;
		if (!ok) {
			state.SkipWithError("cannot write the document file");
			return;
		}
		VanuDoc copy(&file);
		file.Close();
		if (copy.LoadFailed() || !WriteToFile(copy, scratch.Path())) {
			state.SkipWithError("the document did not read back");
			return;
		}
	}
	state.counters["shapes"] = shapes;
}
BENCHMARK(WriteReadWrite)->Arg(1000)->Arg(10000)->Iterations(kRounds)
	->Unit(benchmark::kMillisecond);
