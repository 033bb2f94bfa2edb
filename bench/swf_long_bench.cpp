// bench/swf_long_bench.cpp: a 2,000-frame SWF render of layers that are not
// flat, so that every frame writes new shapes: the milliseconds per frame and
// the process's resident and peak memory after each block of 200 frames, which
// should stay flat over the run, then the time to save and the file's size.
//     swf_long_bench [FRAMES]
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/qe_blendtables.h"
#include "core/qe_color.h"
#include "core/qe_memorystream.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanudoc.h"
#include "platform/swf/swf.h"
#include "render/layerrenderer.h"
#include "render/renderjob.h"

static const int kWidth = 320;
static const int kHeight = 240;
static const int kLayers = 4;
static const int kShapesPerLayer = 5;
static const int kBlock = 200;

// A mesh block of closed five-point curves with curvature, one filled and
// outlined shape each, in the text form the reader takes.
static std::string
MeshText(int shapes, float spread)
{
	std::string text = "[\npoints " + std::to_string(shapes * 5) + "\n";
	char line[128];
	for (int s = 0; s < shapes; s++) {
		for (int p = 0; p < 5; p++) {
			float angle = float(p) * 1.2566f + float(s);
			float radius = 0.08f + 0.03f * float(p % 2);
			float x = spread * float(s - shapes / 2) * 0.3f + radius * std::cos(angle);
			float y = 0.1f * float(s % 3) + radius * std::sin(angle);
			std::snprintf(line, sizeof(line), "[\nkeys 1\n0 1 0 0 %g %g\n]\n", x, y);
			text += line;
			text += "[\nkeys 1\n0 1 0 0 -1\n]\n-2\nfalse\n1\n\t";
			text += std::to_string(s) + " " + std::to_string(p) + "\n";
		}
	}
	text += "curves " + std::to_string(shapes) + "\n";
	for (int s = 0; s < shapes; s++) {
		text += "5 true\n";
		for (int p = 0; p < 5; p++)
			text += std::to_string(s * 5 + p) + " 1\n[\nkeys 1\n0 1 0 0 0.3\n]\n";
	}
	text += "shapes " + std::to_string(shapes) + "\n";
	for (int s = 0; s < shapes; s++) {
		text += "\"\" false true true true\n5\n";
		for (int p = 0; p < 5; p++)
			text += "\t" + std::to_string(s) + " " + std::to_string(p) + "\n";
		text += "\"\"\ntrue\n[\nkeys 1\n0 1 0 0 0.8 0.3 0.2 1\n]\ntrue 0.01\ntrue\n"
			"[\nkeys 1\n0 1 0 0 0 0 0.4 1\n]\n\"\"\nfalse\n6.283185\n0.25\ntrue\n-1\n-1\n-1\n"
			"\"\"\n\"\"\n\n";
	}
	text += "groups 0\n]\n";
	return text;
}

static long
StatusKilobytes(const char* key)
{
	FILE* file = std::fopen("/proc/self/status", "r");
	if (file == nullptr)
		return -1;
	char line[256];
	long value = -1;
	size_t length = std::strlen(key);
	while (std::fgets(line, sizeof(line), file) != nullptr) {
		if (std::strncmp(line, key, length) == 0) {
			value = std::strtol(line + length, nullptr, 10);
			break;
		}
	}
	std::fclose(file);
	return value;
}

int
main(int argc, char** argv)
{
	int frames = argc > 1 ? std::atoi(argv[1]) : 2000;
	if (frames < 1)
		frames = 1;
	BuildBlendTables();
	InstallLayerRenderer();
	VanuDoc doc;
	doc.SetShape(kWidth, kHeight);
	doc.SetAllow3D(false);
	doc.SetStartFrame(1);
	doc.SetEndFrame(frames);
	for (int l = 0; l < kLayers; l++) {
		MeshLayer* layer = new MeshLayer;
		QE_MemoryStream stream;
		std::string text = MeshText(kShapesPerLayer, 1.0f);
		if (stream.Open(int(text.size()) + 16) != QE_OK)
			return 1;
		stream.WriteBytes(text.data(), int32_t(text.size()));
		stream.Rewind();
		stream.SetVersion(14);
		if (!layer->Mesh().Read(stream)) {
			std::fprintf(stderr, "the bench mesh does not read: %s\n",
				stream.ErrorMessage().CStr());
			return 1;
		}
		// A tilt keeps the layer from being flat; the turn animates it.
		layer->fRotationX.SetValue(0, 0.3f + 0.1f * float(l));
		layer->fRotationZ.SetValue(1, 0.0f);
		layer->fRotationZ.SetValue(frames, 6.0f);
		layer->fTranslation.SetValue(0, QE_Vector3(0.3f * float(l) - 0.45f, 0.0f, 0.0f));
		doc.AddLayer(layer);
		layer->SetCurFrame(0);
	}

	SWFMovie movie = newSWFMovie();
	SWFMovie_setRate(movie, 24.0f);
	SWFMovie_setDimension(movie, float(kWidth), float(kHeight));
	SWFMovie_setNumberOfFrames(movie, frames);
	QE_PixelBuffer output;
	if (output.Allocate(kWidth, kHeight, 32) != QE_OK)
		return 1;
	RenderSettings settings;
	InitRenderSettings(settings);
	settings.fDocument = &doc;
	settings.fOutput = &output;
	settings.fStartFrame = 1;
	settings.fEndFrame = frames;
	settings.fSwfMovie = movie;
	RenderJob job;
	job.SetSettings(&settings);

	std::printf("SWF render of %d frames, %d layers that are not flat, %d shapes each\n",
		frames, kLayers, kShapesPerLayer);
	std::printf("frames\tms/frame\tVmRSS kB\tVmHWM kB\n");
	using Clock = std::chrono::steady_clock;
	Clock::time_point blockStart = Clock::now();
	int reported = 0;	// frames reported so far
	bool more = true;
	while (more) {
		more = job.Step();
		// The job moves on to the next frame once a frame is written.
		int completed = more ? job.CurrentFrame() - 1 : frames;
		if (completed - reported < kBlock && more)
			continue;
		if (completed == reported)
			continue;
		double ms = std::chrono::duration<double, std::milli>(Clock::now() - blockStart).count();
		std::printf("%d-%d\t%.3f\t%ld\t%ld\n", reported + 1, completed,
			ms / double(completed - reported), StatusKilobytes("VmRSS:"),
			StatusKilobytes("VmHWM:"));
		std::fflush(stdout);
		reported = completed;
		blockStart = Clock::now();
	}
	std::string path = std::string(std::getenv("TMPDIR") != nullptr ? std::getenv("TMPDIR")
		: "/tmp") + "/swf_long_bench.swf";
	Clock::time_point saveStart = Clock::now();
	int bytes = SWFMovie_save(movie, path.c_str(), 9);
	double saveMs = std::chrono::duration<double, std::milli>(Clock::now() - saveStart).count();
	std::printf("saved %s: %d bytes in %.1f ms; peak VmHWM %ld kB\n", path.c_str(), bytes,
		saveMs, StatusKilobytes("VmHWM:"));
	destroySWFMovie(movie);
	return bytes > 0 ? 0 : 1;
}
