// bench/png_frames_bench.cpp: what a PNG frame costs beside a Targa frame, on
// real 1920 x 1080 frames: the generated documents of 1,000 and 10,000 shapes
// and the examples/ documents with their size set to 1920 x 1080. Each frame
// goes through the render job as "vanu -r" renders it (one worker) and is
// written to a file in $TMPDIR; the processor time of the whole process
// (render, encode, write, and the encoder's own threads) is counted per frame,
// the best of --runs runs with the two formats taking turns, and the encoders
// are also timed alone on the last frame. The table gives the PNG/Targa ratio
// of both and the mean file sizes.
//
//     build/bench/png_frames_bench [--runs 3] [--frames 8]
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_document.h"
#include "bench/bench_setup.h"

#include "core/qe_imagecodec.h"
#include "core/qe_memorystream.h"
#include "core/qe_path.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanudoc.h"
#include "render/renderjob.h"

namespace {

// Encoder-only timings repeat the write this often per run.
const int kEncodeRepeats = 4;

struct FrameSource {
	std::string fName;
	std::string fText;	// the document
};

double
ProcessSeconds()
{
	timespec now;
	clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
	return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

std::string
TempFolder()
{
	const char* folder = getenv("TMPDIR");
	return folder != nullptr && *folder != 0 ? folder : "/tmp";
}

long long
FileBytes(const std::string& path)
{
	struct stat info;
	return stat(path.c_str(), &info) == 0 ? (long long)info.st_size : -1;
}

// The example's text with its size changed to full HD; the drawing scales
// with the frame's height.
bool
ReadExample(const char* name, FrameSource& source)
{
	std::ifstream in(std::string(VANU_EXAMPLES_DIR) + "/" + name);
	if (!in)
		return false;
	std::stringstream text;
	text << in.rdbuf();
	std::string body = text.str();
	size_t at = body.find("\ndimensions ");
	if (at == std::string::npos)
		return false;
	size_t end = body.find('\n', at + 1);
	body.replace(at + 1, end - at - 1, "dimensions " + std::to_string(kBenchWidth) + " "
		+ std::to_string(kBenchHeight));
	source.fName = name;
	source.fText = body;
	return true;
}

bool
ReadDocument(const std::string& text, VanuDoc& doc)
{
	QE_MemoryStream stream;
	if (stream.Open(int64_t(text.size()) + 16) != QE_OK)
		return false;
	stream.WriteBytes(text.data(), int32_t(text.size()));
	stream.Rewind();
	return doc.Read(stream);
}

struct Timing {
	double fFrameSeconds = 0;	// render, encode and write, per frame
	double fEncodeSeconds = 0;	// the writer alone, per frame
	double fMeanBytes = 0;
	bool fValid = false;
};

// One format's renders of a document's first frames through the job. The
// two formats take turns run by run, so that a machine whose speed drifts
// (a shared or throttled one) slows both alike; the fastest run counts.
class FormatTimer {
public:
	FormatTimer(int format, const char* extension) : fFormat(format), fExtension(extension) {}

	bool Prepare(const FrameSource& source, int frames)
	{
		if (!ReadDocument(source.fText, fDoc))
			return false;
		int first = fDoc.StartFrame();
		int last = fDoc.EndFrame() < first + frames - 1 ? fDoc.EndFrame() : first + frames - 1;
		fCount = last - first + 1;
		if (fCount < 1 || fOutput.Allocate(kBenchWidth, kBenchHeight, 32) != QE_OK)
			return false;
		fStem = TempFolder() + "/png_frames_bench.";
		InitRenderSettings(fSettings);
		fSettings.fDocument = &fDoc;
		fSettings.fOutput = &fOutput;
		fSettings.fFormat = fFormat;
		fSettings.fStartFrame = first;
		fSettings.fEndFrame = last;
		fSettings.fPath.Set((fStem + fExtension).c_str());
		return true;
	}

	// Render, encode and write of every frame; false when the job failed.
	bool RenderOnce()
	{
		RenderJob job;
		double start = ProcessSeconds();
		job.SetSettings(&fSettings);
		while (job.Step()) {
		}
		double seconds = (ProcessSeconds() - start) / fCount;
		if (job.CountWriteFailures() > 0 || job.Failed())
			return false;
		if (fRenders++ == 0 || seconds < fTiming.fFrameSeconds)
			fTiming.fFrameSeconds = seconds;
		return true;
	}

	// The writer alone on the last frame as the job left it (straight alpha
	// for PNG).
	bool EncodeOnce()
	{
		QE_Path path((fStem + "encode." + fExtension).c_str());
		double start = ProcessSeconds();
		for (int i = 0; i < kEncodeRepeats; i++) {
			if (SaveImage(path, &fOutput, fFormat, 95) != QE_OK)
				return false;
		}
		double seconds = (ProcessSeconds() - start) / kEncodeRepeats;
		remove(path.CStr());
		if (fEncodes++ == 0 || seconds < fTiming.fEncodeSeconds)
			fTiming.fEncodeSeconds = seconds;
		return true;
	}

	// The timing, with the mean size of the frames written, which go.
	Timing Finish()
	{
		long long bytes = 0;
		for (int frame = fSettings.fStartFrame; frame <= fSettings.fEndFrame; frame++) {
			QE_Path path = RenderJob::NumberedPath(fSettings, frame);
			bytes += FileBytes(path.CStr());
			remove(path.CStr());
		}
		fTiming.fMeanBytes = double(bytes) / fCount;
		fTiming.fValid = fRenders > 0 && fEncodes > 0;
		return fTiming;
	}

private:
	int fFormat;
	const char* fExtension;
	VanuDoc fDoc;
	QE_PixelBuffer fOutput;
	RenderSettings fSettings;
	std::string fStem;
	int fCount = 0;
	int fRenders = 0;
	int fEncodes = 0;
	Timing fTiming;
};

// PNG and Targa of one source, runs times each, in turns.
bool
TimeFormats(const FrameSource& source, int frames, int runs, Timing* png, Timing* tga)
{
	FormatTimer pngTimer(gPngFormat, "png");
	FormatTimer tgaTimer(gTargaFormat, "tga");
	if (!pngTimer.Prepare(source, frames) || !tgaTimer.Prepare(source, frames))
		return false;
	for (int run = 0; run < runs; run++) {
		if (!pngTimer.RenderOnce() || !tgaTimer.RenderOnce())
			return false;
	}
	for (int run = 0; run < runs; run++) {
		if (!pngTimer.EncodeOnce() || !tgaTimer.EncodeOnce())
			return false;
	}
	*png = pngTimer.Finish();
	*tga = tgaTimer.Finish();
	return png->fValid && tga->fValid;
}

std::vector<FrameSource>
Sources()
{
	std::vector<FrameSource> sources;
	for (int shapes : {1000, 10000})
		sources.push_back({std::to_string(shapes) + " shapes", BenchDocumentText(shapes)});
	for (const char* name : {"arm.vanu", "ball_path.vanu", "swing.vanu"}) {
		FrameSource example;
		if (ReadExample(name, example))
			sources.push_back(example);
		else
			printf("%s: not read, left out\n", name);
	}
	return sources;
}

int
OptionValue(int argc, char** argv, const char* name, int fallback)
{
	for (int i = 1; i + 1 < argc; i++) {
		if (strcmp(argv[i], name) == 0)
			return atoi(argv[i + 1]);
	}
	return fallback;
}

}	// namespace

int
main(int argc, char** argv)
{
	int runs = OptionValue(argc, argv, "--runs", 3);
	int frames = OptionValue(argc, argv, "--frames", 8);
	SetUpDocumentRendering();
	printf("processor time per 1920 x 1080 frame (ms), best of %d runs\n", runs);
	printf("%-16s %8s %8s %7s %8s %8s %7s %9s %9s\n", "frames", "png", "tga", "ratio",
		"png enc", "tga enc", "ratio", "png KB", "tga KB");
	int failed = 0;
	for (const FrameSource& source : Sources()) {
		Timing png;
		Timing tga;
		if (!TimeFormats(source, frames, runs, &png, &tga)) {
			printf("%-16s could not be rendered or written\n", source.fName.c_str());
			failed++;
			continue;
		}
		printf("%-16s %8.1f %8.1f %7.2f %8.1f %8.1f %7.2f %9.1f %9.1f\n", source.fName.c_str(),
			png.fFrameSeconds * 1e3, tga.fFrameSeconds * 1e3,
			png.fFrameSeconds / tga.fFrameSeconds, png.fEncodeSeconds * 1e3,
			tga.fEncodeSeconds * 1e3, png.fEncodeSeconds / tga.fEncodeSeconds,
			png.fMeanBytes / 1024.0, tga.fMeanBytes / 1024.0);
		fflush(stdout);
	}
	return failed == 0 ? 0 : 1;
}
