// bench/render_doc_bench.cpp: a generated 1920 x 1080 document of N filled and
// outlined anti-aliased shapes (one vector layer, each shape a closed curve
// of four points with its own style) rendered through the render job, one
// frame per iteration, beside the raw fill and stroke of the same Bezier
// paths straight into a drawing target. The ratio of the two is the job's
// overhead: layer passes, the work buffers and the composites. The counter
// peak_rss_mb is the process's peak so far; run one N at a time
// (--benchmark_filter=/1000$) to read the peak of that N alone.
#include <sys/resource.h>

#include <string>

#include <benchmark/benchmark.h>

#include "core/qe_bitmapops.h"
#include "core/qe_blendtables.h"
#include "core/qe_imagecodec.h"
#include "core/qe_memorystream.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_random.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanudoc.h"
#include "render/layerrenderer.h"
#include "render/renderjob.h"
#include "render/shapeeffectfactory.h"
#include "render/xgraphics.h"

static const int kWidth = 1920;
static const int kHeight = 1080;
static const float kLineWidth = 0.004f;	// document heights: about 4 pixels

static float
RandomUnit()
{
	return float(NextRandom()) / float(QE_RANDOM_MAX);
}

static void
AppendPoint(std::string& text, float x, float y)
{
	char line[256];
	snprintf(line, sizeof(line), "\t\t\t[\n\t\t\t\tkeys 1\n\t\t\t\t\t0 1 0 0 %.5f %.5f\n\t\t\t]\n"
		"\t\t\t[\n\t\t\t\tkeys 1\n\t\t\t\t\t0 1 0 0 -1\n\t\t\t]\n\t\t\t-1\n\t\t\tfalse\n\t\t\t0\n",
		double(x), double(y));
	text.append(line);
}

// The document text: N round blobs of random size, place and colour, with
// a seeded generator so that every run draws the same picture.
static std::string
DocumentText(int shapes)
{
	SeedRandom(4711);
	float aspect = float(kWidth) / float(kHeight);
	std::string points;
	std::string curves;
	std::string styles;
	for (int i = 0; i < shapes; i++) {
		float cx = (RandomUnit() * 2.0f - 1.0f) * aspect;
		float cy = RandomUnit() * 2.0f - 1.0f;
		float r = 0.02f + RandomUnit() * 0.08f;
		AppendPoint(points, cx + r, cy);
		AppendPoint(points, cx, cy + r);
		AppendPoint(points, cx - r, cy);
		AppendPoint(points, cx, cy - r);
		char text[1024];
		snprintf(text, sizeof(text), "\t\t\t4 true\n");
		curves.append(text);
		for (int k = 0; k < 4; k++) {
			snprintf(text, sizeof(text), "\t\t\t\t%d 1\n\t\t\t\t[\n\t\t\t\t\tkeys 1\n"
				"\t\t\t\t\t\t0 1 0 0 0.391379\n\t\t\t\t]\n", i * 4 + k);
			curves.append(text);
		}
		snprintf(text, sizeof(text),
			"\t\t\t\"s%d\" false true true true\n\t\t\t\t4\n\t\t\t\t\t%d 0\n\t\t\t\t\t%d 1\n"
			"\t\t\t\t\t%d 2\n\t\t\t\t\t%d 3\n\t\t\t\t\"\"\n\t\t\t\t\ttrue\n\t\t\t\t\t[\n"
			"\t\t\t\t\t\tkeys 1\n\t\t\t\t\t\t\t0 1 0 0 %.3f %.3f %.3f 1\n\t\t\t\t\t]\n"
			"\t\t\t\t\ttrue %.4f\n\t\t\t\t\ttrue\n\t\t\t\t\t[\n\t\t\t\t\t\tkeys 1\n"
			"\t\t\t\t\t\t\t0 1 0 0 0 0 0 1\n\t\t\t\t\t]\n\t\t\t\t\t\"\"\n\t\t\t\t\tfalse\n"
			"\t\t\t\t\t6.283185\n\t\t\t\t\t0.25\n\t\t\t\t\ttrue\n\t\t\t\t\t-1\n\t\t\t\t\t-1\n"
			"\t\t\t\t\t-1\n\t\t\t\t\"\"\n\t\t\t\t\"\"\n",
			i, i, i, i, i, double(RandomUnit()), double(RandomUnit()), double(RandomUnit()),
			double(kLineWidth));
		styles.append(text);
	}
	std::string doc = "application/x-vnd.qe_vanudoc\nversion 14\n\ndimensions "
		+ std::to_string(kWidth) + " " + std::to_string(kHeight)
		+ "\nframe_range 1 1\nback_color 255 255 255 255\n\ncamera_track\n[\n\tkeys 1\n"
		"\t\t0 1 0.1 0.5 0 0 1.7321\n]\n\nlayer_type 1\n{\n\tname \"Blobs\"\n\tmesh\n\t[\n"
		"\t\tpoints " + std::to_string(shapes * 4) + "\n" + points
		+ "\t\tcurves " + std::to_string(shapes) + "\n" + curves
		+ "\t\tshapes " + std::to_string(shapes) + "\n" + styles
		+ "\t\tgroups 0\n\t]\n}\n";
	return doc;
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
	InstallShapeEffects();
	InstallLayerRenderer();
}

static void
ReportMemory(benchmark::State& state)
{
	struct rusage usage;
	getrusage(RUSAGE_SELF, &usage);
	state.counters["peak_rss_mb"] = double(usage.ru_maxrss) / 1024.0;
}

// One frame through the render job per iteration.
static void
RenderThroughJob(benchmark::State& state)
{
	Setup();
	VanuDoc doc;
	if (!ReadDocument(doc, int(state.range(0)))) {
		state.SkipWithError("the generated document does not read");
		return;
	}
	QE_PixelBuffer output;
	output.Allocate(kWidth, kHeight, 32);
	RenderSettings settings;
	InitRenderSettings(settings);
	settings.fDocument = &doc;
	settings.fOutput = &output;
	settings.fStartFrame = 1;
	settings.fEndFrame = 1;
	RenderJob job;
	for (auto _ : state) {
		job.SetSettings(&settings);
		while (job.Step()) {
		}
	}
	ReportMemory(state);
}
BENCHMARK(RenderThroughJob)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same Bezier paths filled and outlined straight into one anti-aliased
// drawing target over a frame of the same size.
static void
RawFillAndStroke(benchmark::State& state)
{
	Setup();
	VanuDoc doc;
	if (!ReadDocument(doc, int(state.range(0)))) {
		state.SkipWithError("the generated document does not read");
		return;
	}
	doc.SetCurFrame(1);
	M_Mesh& mesh = static_cast<MeshLayer*>(doc.Layer(0))->Mesh();
	QE_PixelBuffer output;
	output.Allocate(kWidth, kHeight, 32);
	XGraphics g;
	g.SetBuffer(output.Bitmap());
	g.SetViewMode(2);
	g.SetSmoothing(true);
	g.SetAntialiasedFill(true);
	g.SetCurveStep(2.0f);
	float lineWidth = kLineWidth * float(kHeight);
	for (auto _ : state) {
		FillBitmap(output.Bitmap(), rgb_color{255, 255, 255, 0});
		g.BeginDraw();
		for (int s = 0; s < mesh.GetNumShapes(); s++) {
			M_Curve* curve = mesh.GetCurve(s);
			QE_Vector2 p[4][4];
			for (int seg = 0; seg < 4; seg++)
				curve->GetControlPoints(seg, &p[seg][0], &p[seg][1], &p[seg][2], &p[seg][3]);
			g.SetColor(200, 120, 40, 255);
			g.BeginShape();
			for (int seg = 0; seg < 4; seg++)
				g.AddCurve(p[seg]);
			g.EndShape();
			g.SetColor(0, 0, 0, 255);
			for (int seg = 0; seg < 4; seg++)
				g.StrokeThickCurve(p[seg], lineWidth, lineWidth);
		}
		g.EndDraw();
	}
	ReportMemory(state);
}
BENCHMARK(RawFillAndStroke)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
