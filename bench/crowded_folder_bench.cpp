// bench/crowded_folder_bench.cpp: what a render costs in a folder crowded
// with other files, as a farm's long render into one folder is.
//
// RenderIntoFolder/<files>: 48 PNG frames of a small square (the 64 x 48 test
// document) through the render job, on the workers "vanu -r" gives it, into a
// folder of $TMPDIR that holds <files> other files (none, or 100,000). Each
// iteration is a run of its own, in a process forked for it as each "vanu -r"
// is one, since a folder is listed for leftover temporaries only at the first
// write into it in a run. The time is the run's processor time (its workers
// included); the counters: listings, the folders the run listed for
// leftovers, and wall_ms.
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/bench_setup.h"

#include "core/qe_imagecodec.h"
#include "core/qe_memorystream.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanudoc.h"
#include "platform/host_temporaryfile.h"
#include "render/framecrew.h"
#include "render/renderjob.h"

static const int kFrames = 48;
static const int kCrowd = 100000;
static const int kFailedRun = 255;	// the exit status of a run that failed

static std::string
BenchFolder()
{
	const char* folder = getenv("TMPDIR");
	return std::string(folder != nullptr && *folder != 0 ? folder : "/tmp")
		+ "/crowded_folder_bench-" + std::to_string(getpid());
}

// The folder of the render, with that many other files in it (made once).
static std::string
OutputFolder(int files)
{
	std::string folder = BenchFolder() + "/" + std::to_string(files);
	if (std::filesystem::exists(folder))
		return folder;
	std::filesystem::create_directories(folder);
	for (int i = 0; i < files; i++) {
		char name[32];
		snprintf(name, sizeof name, "/other%06d.dat", i);
		std::ofstream(folder + name);
	}
	return folder;
}

static bool
ReadSquare(VanuDoc& doc)
{
	std::ifstream in(std::string(VANU_TEST_DATA_DIR) + "/render/square.vanu");
	std::stringstream text;
	text << in.rdbuf();
	std::string body = text.str();
	QE_MemoryStream stream;
	if (body.empty() || stream.Open(int64_t(body.size()) + 16) != QE_OK)
		return false;
	stream.WriteBytes(body.data(), int32_t(body.size()));
	stream.Rewind();
	return doc.Read(stream);
}

// The render of one run, in the forked process: its exit status is the
// number of folders it listed, or kFailedRun.
static int
RenderRun(VanuDoc& doc, const std::string& folder)
{
	QE_PixelBuffer output;
	if (output.Allocate(doc.Width(), doc.Height(), 32) != QE_OK)
		return kFailedRun;
	RenderSettings settings;
	InitRenderSettings(settings);
	settings.fDocument = &doc;
	settings.fOutput = &output;
	settings.fFormat = gPngFormat;
	settings.fStartFrame = 1;
	settings.fEndFrame = kFrames;
	settings.fPath.Set((folder + "/g.png").c_str());
	int64_t listed = HostCountLeftoverSweeps();
	RenderJob job;
	job.SetWorkers(RenderWorkersFor(settings));
	job.SetSettings(&settings);
	while (job.Step()) {
	}
	if (job.Failed() || job.CountWriteFailures() > 0)
		return kFailedRun;
	return int(HostCountLeftoverSweeps() - listed);
}

static double
Seconds(const struct timeval& time)
{
	return double(time.tv_sec) + double(time.tv_usec) * 1e-6;
}

static void
RenderIntoFolder(benchmark::State& state)
{
	SetUpDocumentRendering();
	VanuDoc doc;
	if (!ReadSquare(doc)) {
		state.SkipWithError("the test document does not read");
		return;
	}
	std::string folder = OutputFolder(int(state.range(0)));
	double listings = 0;
	double wall = 0;
	for (auto _ : state) {
		auto start = std::chrono::steady_clock::now();
		pid_t run = fork();
		if (run == 0)
			_exit(RenderRun(doc, folder));
		int status = 0;
		struct rusage usage;
		if (run < 0 || wait4(run, &status, 0, &usage) != run || !WIFEXITED(status)
				|| WEXITSTATUS(status) == kFailedRun) {
			state.SkipWithError("the render failed");
			return;
		}
		wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
		listings += WEXITSTATUS(status);
		state.SetIterationTime(Seconds(usage.ru_utime) + Seconds(usage.ru_stime));
	}
	state.counters["listings"] = benchmark::Counter(listings, benchmark::Counter::kAvgIterations);
	state.counters["wall_ms"] = benchmark::Counter(wall * 1e3,
		benchmark::Counter::kAvgIterations);
}
BENCHMARK(RenderIntoFolder)->Arg(0)->Arg(kCrowd)->UseManualTime()
	->Unit(benchmark::kMillisecond);

int
main(int argc, char** argv)
{
	benchmark::Initialize(&argc, argv);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	std::error_code ignored;
	std::filesystem::remove_all(BenchFolder(), ignored);
	return 0;
}
