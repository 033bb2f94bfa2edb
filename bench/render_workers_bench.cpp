// bench/render_workers_bench.cpp: a two-frame render of a 16384 x 16384
// document (the 1,000 shapes of bench/bench_shapes.h) through the render job
// on every core the process may use, each frame written as a Targa file in
// $TMPDIR as "vanu -r" writes it. The counters: the workers the render got
// (bounded by the memory each worker's frame needs against the memory
// available), the process's peak resident memory (peak_rss_mb) and the
// memory available before the render (available_mb). One iteration, alone in
// its process (--benchmark_filter), since the peak is the process's so far.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/bench_document.h"
#include "bench/bench_setup.h"

#include "core/qe_imagecodec.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "core/qe_thread.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanudoc.h"
#include "platform/host_memory.h"
#include "render/framecrew.h"
#include "render/renderjob.h"

static const int kHugeSide = 16384;

static QE_String
FramePath()
{
	const char* folder = getenv("TMPDIR");
	std::string path = std::string(folder != nullptr && *folder != 0 ? folder : "/tmp")
		+ "/render_workers_bench.tga";
	return QE_String(path.c_str());
}

static void
RemoveFrames(const RenderSettings& settings)
{
	for (int frame = settings.fStartFrame; frame <= settings.fEndFrame; frame++)
		std::remove(RenderJob::NumberedPath(settings, frame).CStr());
}

static void
RenderHugeFrames(benchmark::State& state)
{
	SetUpDocumentRendering();
	VanuDoc doc;
	if (!ReadBenchDocument(doc, 1000)) {
		state.SkipWithError("the generated document does not read");
		return;
	}
	doc.SetShape(kHugeSide, kHugeSide);
	QE_PixelBuffer output;
	if (output.Allocate(kHugeSide, kHugeSide, 32) != QE_OK) {
		state.SkipWithError("no memory for the frame");
		return;
	}
	RenderSettings settings;
	InitRenderSettings(settings);
	settings.fDocument = &doc;
	settings.fOutput = &output;
	settings.fStartFrame = 1;
	settings.fEndFrame = 2;
	settings.fFormat = gTargaFormat;
	settings.fPath = FramePath();
	double available = double(HostAvailableMemory()) / double(1 << 20);
	int workers = RenderWorkersFor(settings);
	RenderJob job;
	for (auto _ : state) {
		job.SetSettings(&settings);
		job.SetWorkers(workers);
		while (job.Step()) {
		}
	}
	if (job.Failed() || job.CountWriteFailures() > 0)
		state.SkipWithError("the frames could not be rendered or written");
	RemoveFrames(settings);
	state.counters["workers"] = workers;
	state.counters["cores"] = AvailableCores();
	state.counters["available_mb"] = available;
	ReportPeakMemory(state);
}
BENCHMARK(RenderHugeFrames)->Iterations(1)->Unit(benchmark::kSecond);
