// bench/render_workers_bench.cpp: what the workers of a render hold.
//
// RenderHugeFrames: a two-frame render of a 16384 x 16384 document (the 1,000
// shapes of bench/bench_shapes.h) through the render job on every core the
// process may use, each frame written as a Targa file in $TMPDIR as "vanu -r"
// writes it. The counters: the workers the render got (bounded by the memory
// each worker's frame needs against the memory available), the process's peak
// resident memory (peak_rss_mb) and the memory available before the render
// (available_mb). One iteration, alone in its process (--benchmark_filter),
// since the peak is the process's so far.
//
// WorkerShare/<document>: the examples and test documents with pictures,
// groups and effects at 4096 x 4096, rendered to PNG on the caller's thread
// alone and then on two workers. The counters: the peak resident memory each
// render added to what the process held before it (alone_mb, and per worker
// of the two, worker_mb) beside the share the worker bound counts for it
// (alone_counted_mb, worker_counted_mb). The peak is reset before each render
// (/proc/self/clear_refs), so the documents may run in one process.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/bench_document.h"
#include "bench/bench_setup.h"

#include "core/qe_bitmapops.h"
#include "core/qe_filestream.h"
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
static const int kShareSide = 4096;
static const int kShareWorkers = 2;
static const double kMiB = double(1 << 20);

static QE_String
FramePath(const char* name)
{
	const char* folder = getenv("TMPDIR");
	std::string path = std::string(folder != nullptr && *folder != 0 ? folder : "/tmp")
		+ "/" + name;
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
	settings.fPath = FramePath("render_workers_bench.tga");
	double available = double(HostAvailableMemory()) / kMiB;
	int workers = RenderWorkersFor(settings);
	if (workers == 0) {
		state.SkipWithError("not even one worker's frame fits into the memory available");
		return;
	}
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

// A figure of /proc/self/status in bytes ("VmRSS", "VmHWM"); 0 when unknown.
static double
StatusBytes(const char* name)
{
	FILE* file = fopen("/proc/self/status", "r");
	if (file == nullptr)
		return 0;
	char line[256];
	double bytes = 0;
	std::string wanted = std::string(name) + ": %lf kB";
	while (fgets(line, sizeof line, file) != nullptr) {
		if (sscanf(line, wanted.c_str(), &bytes) == 1)
			break;
	}
	fclose(file);
	return bytes * 1024;
}

// Starts the peak resident memory over at what the process holds now.
static bool
ResetPeak()
{
	FILE* file = fopen("/proc/self/clear_refs", "w");
	if (file == nullptr)
		return false;
	bool reset = fputs("5", file) >= 0;
	return fclose(file) == 0 && reset;
}

// The bytes a render of frames 1 .. frames on workers (1: the caller's thread
// alone) added at its peak to what the process held before it; negative when
// the render failed.
static double
RenderedPeak(RenderSettings& settings, int workers, int frames)
{
	settings.fStartFrame = 1;
	settings.fEndFrame = frames;
	double before = StatusBytes("VmRSS");
	if (!ResetPeak())
		return -1;
	RenderJob job;
	job.SetSettings(&settings);
	job.SetWorkers(workers);
	while (job.Step()) {
	}
	double peak = StatusBytes("VmHWM");
	RemoveFrames(settings);
	if (job.Failed() || job.CountWriteFailures() > 0)
		return -1;
	return peak - before;
}

static void
MeasureWorkerShare(benchmark::State& state, const std::string& path, bool extraSmooth)
{
	SetUpDocumentRendering();
	QE_FileStream file;
	if (file.Open(path.c_str(), true) != QE_OK) {
		state.SkipWithError("the document does not open");
		return;
	}
	VanuDoc doc(&file);
	if (doc.LoadFailed()) {
		state.SkipWithError("the document does not read");
		return;
	}
	doc.SetShape(kShareSide, kShareSide);
	QE_PixelBuffer output;
	QE_PixelBuffer spare;
	if (output.Allocate(kShareSide, kShareSide, 32) != QE_OK) {
		state.SkipWithError("no memory for the frame");
		return;
	}
	rgb_color background;
	doc.GetBackColor(background);
	FillBitmap(output.Bitmap(), background);
	RenderSettings settings;
	InitRenderSettings(settings);
	settings.fDocument = &doc;
	settings.fOutput = &output;
	settings.fSpareBuffer = &spare;
	settings.fExtraSmooth = extraSmooth ? 1 : 0;
	settings.fFormat = gPngFormat;
	settings.fPath = FramePath("render_workers_share.png");
	settings.fEndFrame = 1;
	WorkerShare share = WorkerShareFor(settings);
	double alone = 0;
	double crew = 0;
	for (auto _ : state) {
		alone = RenderedPeak(settings, 1, 1);
		spare.Free();
		crew = RenderedPeak(settings, kShareWorkers, kShareWorkers);
	}
	if (alone < 0 || crew < 0) {
		state.SkipWithError("the frames could not be rendered, or the peak not reset");
		return;
	}
	state.counters["alone_mb"] = alone / kMiB;
	state.counters["alone_counted_mb"] = double(share.fAlone) / kMiB;
	state.counters["worker_mb"] = crew / kShareWorkers / kMiB;
	state.counters["worker_counted_mb"] = double(share.fInCrew) / kMiB;
}

struct ShareDocument {
	const char* fName;
	std::string fPath;
	bool fExtraSmooth;
};

static int
RegisterWorkerShares()
{
	const std::string examples = VANU_EXAMPLES_DIR;
	const std::string data = std::string(VANU_TEST_DATA_DIR) + "/render/";
	const ShareDocument documents[] = {
		{"arm", examples + "/arm.vanu", false},
		{"ball_path", examples + "/ball_path.vanu", false},
		{"swing", examples + "/swing.vanu", false},
		{"image_still", data + "image_still.vanu", false},
		{"image_still_extrasmooth", data + "image_still.vanu", true},
		{"blend_modes", data + "blend_modes.vanu", false},
		{"fx_halo", data + "fx_halo.vanu", false},
		{"fx_textures", data + "fx_textures.vanu", false},
		{"grain", data + "grain.vanu", false},
	};
	for (const ShareDocument& document : documents) {
		std::string path = document.fPath;
		bool extraSmooth = document.fExtraSmooth;
		benchmark::RegisterBenchmark((std::string("WorkerShare/") + document.fName).c_str(),
			[path, extraSmooth](benchmark::State& state) {
				MeasureWorkerShare(state, path, extraSmooth);
			})->Iterations(1)->Unit(benchmark::kSecond);
	}
	return 0;
}
static const int kWorkerSharesRegistered = RegisterWorkerShares();
