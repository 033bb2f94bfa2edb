// bench/effects_1080p_bench.cpp: the shape effects at 1920 x 1080.
// EffectOnLargeShape times one effect's Render, with the record kEffects gives
// it (the defaults, but for the gradient's kind and the texture's image and
// mode), on a frame raster holding one large anti-aliased shape (ms per call;
// the raster is restored outside the timing). RenderEffectsDocument renders a generated
// document of N shapes of bench/bench_shapes.h, each carrying effects, through
// the render job (ms per frame); peak_rss_mb is the process's peak so far, so
// run one N at a time (--benchmark_filter=Document/200$) to read its own.
// Each effect is one line of kEffects and one BENCHMARK_CAPTURE line naming
// that line's index.
#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/bench_setup.h"
#include "bench/bench_shapes.h"

#include "core/qe_blendtables.h"
#include "core/qe_graphics.h"
#include "core/qe_imagecodec.h"
#include "core/qe_memorystream.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_rect.h"
#include "core/qe_status.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/shapeeffect.h"
#include "lib_vanu/vanudoc.h"
#include "render/documentseams.h"
#include "render/renderjob.h"
#include "render/shapeeffectfactory.h"

static const int kWidth = 1920;
static const int kHeight = 1080;
static const uint32_t kSeed = 2026;

// The texture, by absolute path: the generated document has no folder.
#define TEXTURE_FILE "\"" VANU_TEST_DATA_DIR "/render/checker.png\""

// An animated value or colour keyed once at frame 0, as records hold them.
#define KEYED(values) "[\nkeys 1\n0 1 0 0 " values "\n]\n"

// The effects the document gives its shapes in turn: the type, the slot (0
// fill, 2 line) and the record as a file holds it.
struct EffectEntry {
	int type;
	int slot;
	const char* record;
};

static const EffectEntry kEffects[] = {
	{SHAPE_EFFECT_SHADED, 0, "2.356194 0.033333 0.033333 0 0 0 128 false"},
	{SHAPE_EFFECT_SOFT_EDGE, 0, "0.016667"},
	{SHAPE_EFFECT_HALO, 0, "0.016667 0.033333 255 255 0 255 false"},
	{SHAPE_EFFECT_SKETCHY, 2, "0.004167"},
	{SHAPE_EFFECT_ANGLED_PEN, 2, "0.016667 0.785398"},
	{SHAPE_EFFECT_SPLOTCHY, 0, "24 0.133333 true"},
	{SHAPE_EFFECT_SPOTS, 0, "0.066667 0.016667 0.133333 0.033333 0.785398 255 0 0 255"},
	{SHAPE_EFFECT_GRADIENT, 0, KEYED("4.712389") KEYED("1 1 1 1") KEYED("0 0 0 1") "false"},
	{SHAPE_EFFECT_GRADIENT, 0, KEYED("4.712389") KEYED("1 1 1 1") KEYED("0 0 0 1") "true"},
	{SHAPE_EFFECT_TEXTURE, 0, TEXTURE_FILE " 0"},
	{SHAPE_EFFECT_TEXTURE, 0, TEXTURE_FILE " 1"},
};

static void
Setup()
{
	static bool done = false;
	if (done)
		return;
	done = true;
	SetUpDocumentRendering();
	InstallShapeEffects();
}

// A frame holding one large anti-aliased blob, orange with coverage alpha,
// as the layer drawing hands a fill to the effects; bounds gets its extent.
static void
LargeShape(QE_PixelBuffer& frame, QE_Rect* bounds)
{
	frame.Allocate(kWidth, kHeight, 32);
	QE_Graphics g;
	g.SetBitmap(frame.Bitmap());
	g.SetAntialiasedFill(true);
	g.BeginDraw();
	g.ClearToColor(rgb_color{0, 0, 0, 255});
	g.SetColor(255, 255, 255, 255);
	g.SetTrackBounds(true);
	g.ResetBounds();
	const int corners = 11;
	QE_Vector2 points[corners];
	for (int k = 0; k < corners; k++) {
		float angle = 6.2831853f * float(k) / float(corners);
		float reach = (k % 2 == 0 ? 460.0f : 380.0f);
		points[k] = QE_Vector2(960.0f + 1.6f * reach * std::cos(angle),
			540.0f + reach * std::sin(angle));
	}
	g.BeginShape();
	for (int k = 0; k < corners; k++) {
		const QE_Vector2& a = points[k];
		const QE_Vector2& b = points[(k + 1) % corners];
		QE_Vector2 curve[4] = {a, a + (b - a) * (1.0f / 3.0f), a + (b - a) * (2.0f / 3.0f), b};
		g.AddCurve(curve);
	}
	g.EndShape();
	float minX, minY, maxX, maxY;
	g.GetBounds(minX, minY, maxX, maxY);
	g.EndDraw();
	bounds->Set(int(minX) - 1, int(minY) - 1, int(maxX) + 1, int(maxY) + 1);
	for (int y = 0; y < kHeight; y++) {
		uint32_t* row = reinterpret_cast<uint32_t*>(frame.PixelAddress(0, y));
		for (int x = 0; x < kWidth; x++)
			row[x] = (row[x] & 0x00FF0000u) << 8 | 0xE08020u;
	}
}

// The effect of kEffects[index] with its record read.
static std::unique_ptr<ShapeEffect>
EffectOf(size_t index)
{
	const EffectEntry& entry = kEffects[index];
	std::unique_ptr<ShapeEffect> effect(CreateShapeEffect(entry.type));
	if (effect == nullptr)
		return nullptr;
	std::string text = std::string(entry.record) + " \n";
	QE_MemoryStream stream;
	if (stream.Open(int(text.size()) + 16) != 0)
		return nullptr;
	stream.WriteBytes(text.data(), int32_t(text.size()));
	stream.Rewind();
	if (!effect->Read(stream))
		return nullptr;
	return effect;
}

static void
EffectOnLargeShape(benchmark::State& state, size_t index)
{
	Setup();
	std::unique_ptr<ShapeEffect> effect = EffectOf(index);
	if (effect == nullptr) {
		state.SkipWithError("the effect's record does not read");
		return;
	}
	VanuDoc doc;
	doc.SetShape(kWidth, kHeight);
	QE_PixelBuffer pristine;
	QE_Rect bounds;
	LargeShape(pristine, &bounds);
	QE_PixelBuffer frame;
	QE_PixelBuffer work;
	frame.Allocate(kWidth, kHeight, 32);
	work.Allocate(kWidth, kHeight, 32);
	size_t bytes = size_t(pristine.Bitmap()->fRowBytes) * kHeight;
	for (auto _ : state) {
		state.PauseTiming();
		std::memcpy(frame.Bitmap()->fData, pristine.Bitmap()->fData, bytes);
		state.ResumeTiming();
		effect->Render(frame.Bitmap(), &bounds, work.Bitmap(), &doc, 1.0f);
		benchmark::DoNotOptimize(frame.Bitmap()->fData);
	}
	ReportPeakMemory(state);
}
// The index is the effect's line in kEffects.
BENCHMARK_CAPTURE(EffectOnLargeShape, shaded, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EffectOnLargeShape, soft_edge, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EffectOnLargeShape, halo, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EffectOnLargeShape, sketchy, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EffectOnLargeShape, angled_pen, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EffectOnLargeShape, splotchy, 5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EffectOnLargeShape, spots, 6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EffectOnLargeShape, gradient_linear, 7)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EffectOnLargeShape, gradient_radial, 8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EffectOnLargeShape, texture_tile, 9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EffectOnLargeShape, texture_stretch, 10)->Unit(benchmark::kMillisecond);

static double
Unit(uint8_t channel)
{
	return double(channel) / 255.0;
}

// One style entry per slot: the type id and its record, or -1.
static std::string
EffectEntries(const EffectEntry& entry)
{
	std::string text;
	for (int slot = 0; slot < 3; slot++) {
		if (slot != entry.slot) {
			text += "\t\t\t\t\t-1\n";
			continue;
		}
		text += "\t\t\t\t\t" + std::to_string(entry.type) + "\n\t\t\t\t\t\t" + entry.record
			+ " \n";
	}
	return text;
}

// The shapes of the drawing benchmarks as shapes of one vector layer, each
// with a style of its own that carries the next effect of kEffects.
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
	const size_t effectCount = sizeof(kEffects) / sizeof(kEffects[0]);
	for (size_t i = 0; i < shapes.size(); i++) {
		const BenchShape& shape = shapes[i];
		int corners = int(shape.fCorners.size());
		snprintf(text, sizeof(text), "\t\t\t%d true\n", corners);
		curves.append(text);
		for (int k = 0; k < corners; k++) {
			snprintf(text, sizeof(text), "\t\t\t[\n\t\t\t\tkeys 1\n\t\t\t\t\t0 1 0 0 %.6f %.6f\n"
				"\t\t\t]\n\t\t\t[\n\t\t\t\tkeys 1\n\t\t\t\t\t0 1 0 0 -1\n\t\t\t]\n\t\t\t-1\n"
				"\t\t\tfalse\n\t\t\t0\n", double(shape.fCorners[size_t(k)].x),
				double(shape.fCorners[size_t(k)].y));
			points.append(text);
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
			"\t\t\t\t\t6.283185\n\t\t\t\t\t0.25\n\t\t\t\t\ttrue\n",
			Unit(shape.fFill.r), Unit(shape.fFill.g), Unit(shape.fFill.b),
			double(shape.fLineWidth) * 3.0, Unit(shape.fLine.r), Unit(shape.fLine.g),
			Unit(shape.fLine.b));
		styles.append(text);
		styles.append(EffectEntries(kEffects[i % effectCount]));
		styles.append("\t\t\t\t\"\"\n\t\t\t\t\"\"\n");
	}
	return "application/x-vnd.qe_vanudoc\nversion 14\n\ndimensions "
		+ std::to_string(kWidth) + " " + std::to_string(kHeight)
		+ "\nframe_range 1 1\nback_color 255 255 255 255\n\ncamera_track\n[\n\tkeys 1\n"
		"\t\t0 1 0.1 0.5 0 0 1.7321\n]\n\nlayer_type 1\n{\n\tname \"Effects\"\n\tmesh\n\t[\n"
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

// One frame through the render job per iteration, written nowhere.
static void
RenderEffectsDocument(benchmark::State& state)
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
	if (!settings.fFailure.IsEmpty())
		state.SkipWithError(settings.fFailure.CStr());
	ReportPeakMemory(state);
}
BENCHMARK(RenderEffectsDocument)->Name("Document")->Arg(20)->Arg(200)
	->Unit(benchmark::kMillisecond);
