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

static const int kWidth = 1920;
static const int kHeight = 1080;
static const uint32_t kSeed = 2026;	// the raw fill benchmark's, for the same shapes

static void
AppendPoint(std::string& text, const QE_Vector2& p)
{
	char line[256];
	snprintf(line, sizeof(line), "\t\t\t[\n\t\t\t\tkeys 1\n\t\t\t\t\t0 1 0 0 %.6f %.6f\n\t\t\t]\n"
		"\t\t\t[\n\t\t\t\tkeys 1\n\t\t\t\t\t0 1 0 0 -1\n\t\t\t]\n\t\t\t-1\n\t\t\tfalse\n\t\t\t0\n",
		double(p.x), double(p.y));
	text.append(line);
}

static double
Unit(uint8_t channel)
{
	return double(channel) / 255.0;
}

// The document text: the benchmark shapes as shapes of one vector layer, each
// a closed curve through its corners with straight segments (curvature 0)
// and a style of its own with the shape's fill, outline and line width.
static std::string
DocumentText(int count)
{
	std::vector<BenchShape> shapes = MakeBenchShapes(count, kSeed,
		float(kWidth) / float(kHeight));
	std::string points;
	std::string curves;
	std::string styles;
	int pointCount = 0;
	char text[1024];
	for (size_t i = 0; i < shapes.size(); i++) {
		const BenchShape& shape = shapes[i];
		int corners = int(shape.fCorners.size());
		snprintf(text, sizeof(text), "\t\t\t%d true\n", corners);
		curves.append(text);
		for (int k = 0; k < corners; k++) {
			AppendPoint(points, shape.fCorners[size_t(k)]);
			snprintf(text, sizeof(text), "\t\t\t\t%d 1\n\t\t\t\t[\n\t\t\t\t\tkeys 1\n"
				"\t\t\t\t\t\t0 1 0 0 0\n\t\t\t\t]\n", pointCount + k);
			curves.append(text);
		}
		pointCount += corners;
		snprintf(text, sizeof(text), "\t\t\t\"s%d\" false true true true\n\t\t\t\t%d\n",
			int(i), corners);
		styles.append(text);
		for (int k = 0; k < corners; k++) {
			snprintf(text, sizeof(text), "\t\t\t\t\t%d %d\n", int(i), k);
			styles.append(text);
		}
		snprintf(text, sizeof(text),
			"\t\t\t\t\"\"\n\t\t\t\t\ttrue\n\t\t\t\t\t[\n"
			"\t\t\t\t\t\tkeys 1\n\t\t\t\t\t\t\t0 1 0 0 %.4f %.4f %.4f 1\n\t\t\t\t\t]\n"
			"\t\t\t\t\ttrue %.6f\n\t\t\t\t\ttrue\n\t\t\t\t\t[\n\t\t\t\t\t\tkeys 1\n"
			"\t\t\t\t\t\t\t0 1 0 0 %.4f %.4f %.4f 1\n\t\t\t\t\t]\n\t\t\t\t\t\"\"\n\t\t\t\t\tfalse\n"
			"\t\t\t\t\t6.283185\n\t\t\t\t\t0.25\n\t\t\t\t\ttrue\n\t\t\t\t\t-1\n\t\t\t\t\t-1\n"
			"\t\t\t\t\t-1\n\t\t\t\t\"\"\n\t\t\t\t\"\"\n",
			Unit(shape.fFill.r), Unit(shape.fFill.g), Unit(shape.fFill.b), double(shape.fLineWidth),
			Unit(shape.fLine.r), Unit(shape.fLine.g), Unit(shape.fLine.b));
		styles.append(text);
	}
	return "application/x-vnd.qe_vanudoc\nversion 14\n\ndimensions "
		+ std::to_string(kWidth) + " " + std::to_string(kHeight)
		+ "\nframe_range 1 1\nback_color 255 255 255 255\n\ncamera_track\n[\n\tkeys 1\n"
		"\t\t0 1 0.1 0.5 0 0 1.7321\n]\n\nlayer_type 1\n{\n\tname \"Blobs\"\n\tmesh\n\t[\n"
		"\t\tpoints " + std::to_string(pointCount) + "\n" + points
		+ "\t\tcurves " + std::to_string(count) + "\n" + curves
		+ "\t\tshapes " + std::to_string(count) + "\n" + styles
		+ "\t\tgroups 0\n\t]\n}\n";
}

static bool
ReadDocument(VanuDoc& doc, int shapes)
{
	std::string text = DocumentText(shapes);
	QE_MemoryStream stream;
	if (stream.Open(int(text.size()) + 16) != 0)
		return false;
	stream.WriteBytes(text.data(), int32_t(text.size()));
	stream.Rewind();
	return doc.Read(stream) && doc.CountLayers() == 1;
}

static void
Setup()
{
	static bool done = false;
	if (done)
		return;
	done = true;
	BuildBlendTables();
	InitImageCodecs();
	InstallDocumentSeams();
}

static void
ReportMemory(benchmark::State& state)
{
	struct rusage usage;
	getrusage(RUSAGE_SELF, &usage);
	state.counters["peak_rss_mb"] = double(usage.ru_maxrss) / 1024.0;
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
	if (!ReadDocument(doc, int(state.range(0)))) {
		state.SkipWithError("the generated document does not read");
		return;
	}
	bool png = state.range(1) == 0;
	QE_PixelBuffer output;
	output.Allocate(kWidth, kHeight, 32);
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
	ReportMemory(state);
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
	if (!ReadDocument(doc, 1000)) {
		state.SkipWithError("the generated document does not read");
		return;
	}
	bool png = state.range(0) == 0;
	QE_PixelBuffer output;
	output.Allocate(kWidth, kHeight, 32);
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
