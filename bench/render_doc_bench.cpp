// bench/render_doc_bench.cpp: a generated 1920 x 1080 document of N filled and
// outlined anti-aliased shapes (one vector layer holding the shapes of
// bench/bench_shapes.h, each with a style of its own) rendered through the
// render job, one frame per iteration. render_fill_bench draws the same paths
// straight into a frame; the ratio of the two times is the job's overhead
// (layer passes, work buffers, composites, the vector layer's drawing). The
// counter peak_rss_mb is the process's peak so far: run one N at a time
// (--benchmark_filter=/1000/0$) to read the peak of that N alone. Each N runs
// through the PNG path and the Targa path, the frame written to a file in
// $TMPDIR as "vanu -r" writes it; EncodeFrame times the two writers alone.
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/bench_document.h"
#include "bench/bench_setup.h"
#include "bench/bench_shapes.h"

#include "core/qe_blendtables.h"
#include "core/qe_imagecodec.h"
#include "core/qe_memorystream.h"
#include "core/qe_path.h"
#include "core/qe_status.h"
#include "core/qe_pixelbuffer.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanudoc.h"
#include "render/documentseams.h"
#include "render/renderjob.h"

static void
Setup()
{
	SetUpDocumentRendering();
}

// The frame's file in the temporary folder, numbered by the job.
static QE_String
FramePath(const char* extension)
{
	const char* folder = getenv("TMPDIR");
	std::string path = std::string(folder != nullptr && *folder != 0 ? folder : "/tmp")
		+ "/render_doc_bench." + extension;
	return QE_String(path.c_str());
}

// One frame through the render job per iteration, written as the command
// line writes it: range(1) 0 is PNG (straight alpha, un-premultiplied at the
// end), 1 is Targa (premultiplied onto the background colour).
static void
RenderThroughJob(benchmark::State& state)
{
	Setup();
	VanuDoc doc;
	if (!ReadBenchDocument(doc, int(state.range(0)))) {
		state.SkipWithError("the generated document does not read");
		return;
	}
	bool png = state.range(1) == 0;
	QE_PixelBuffer output;
	output.Allocate(kBenchWidth, kBenchHeight, 32);
	RenderSettings settings;
	InitRenderSettings(settings);
	settings.fDocument = &doc;
	settings.fOutput = &output;
	settings.fStartFrame = 1;
	settings.fEndFrame = 1;
	settings.fFormat = png ? gPngFormat : gTargaFormat;
	settings.fPath = FramePath(png ? "png" : "tga");
	RenderJob job;
	for (auto _ : state) {
		job.SetSettings(&settings);
		while (job.Step()) {
		}
	}
	if (job.CountWriteFailures() > 0)
		state.SkipWithError("the frame could not be written");
	state.SetLabel(png ? "png" : "tga");
	ReportPeakMemory(state);
}
BENCHMARK(RenderThroughJob)->ArgsProduct({{100, 1000, 10000}, {0, 1}})
	->Unit(benchmark::kMillisecond);

// The writers alone, on a frame of 1,000 rendered shapes: how much of a
// render the PNG encoder takes beside the Targa one.
static void
EncodeFrame(benchmark::State& state)
{
	Setup();
	VanuDoc doc;
	if (!ReadBenchDocument(doc, 1000)) {
		state.SkipWithError("the generated document does not read");
		return;
	}
	bool png = state.range(0) == 0;
	QE_PixelBuffer output;
	output.Allocate(kBenchWidth, kBenchHeight, 32);
	RenderSettings settings;
	InitRenderSettings(settings);
	settings.fDocument = &doc;
	settings.fOutput = &output;
	settings.fStartFrame = 1;
	settings.fEndFrame = 1;
	settings.fFormat = png ? gPngFormat : gTargaFormat;
	RenderJob job;
	job.SetSettings(&settings);
	while (job.Step()) {
	}
	QE_Path path(FramePath(png ? "encode.png" : "encode.tga").CStr());
	for (auto _ : state) {
		if (SaveImage(path, &output, settings.fFormat, 95) != QE_OK) {
			state.SkipWithError("the frame could not be written");
			return;
		}
	}
	state.SetLabel(png ? "png" : "tga");
}
BENCHMARK(EncodeFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
