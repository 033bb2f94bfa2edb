// tests/render/framecrew_test.cpp
#include "render/framecrew.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/qe_pixelbuffer.h"
#include "core/qe_pngcodec.h"
#include "core/qe_thread.h"
#include "lib_vanu/filereport.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/mesh3dlayer.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanudoc.h"
#include "render/renderjob.h"
#include "tests/support/core_scope.h"

namespace framecrew_test {

struct SplitCase {
	int workers;
	int threads;	// each worker's encoder, on four cores
};

class EncoderThreads : public ::testing::TestWithParam<SplitCase> {};

// The workers' encoders together take about the cores the process may use:
// one worker gets them all, more share them, and each keeps one at least.
TEST_P(EncoderThreads, ShareTheCoresAmongTheWorkers)
{
	if (AvailableCores() < 4)
		GTEST_SKIP() << "fewer than four cores";
	CoreScope four(4);
	const SplitCase& c = GetParam();
	EXPECT_EQ(c.threads, EncoderThreadsFor(c.workers));
	int perFrame = PngWriteThreads(1920, 1080, EncoderThreadsFor(c.workers));
	EXPECT_LE(perFrame * c.workers, c.workers > 4 ? c.workers : 4);
}

INSTANTIATE_TEST_SUITE_P(Workers, EncoderThreads, ::testing::Values(
	SplitCase{0, 4}, SplitCase{1, 4}, SplitCase{2, 2}, SplitCase{3, 1}, SplitCase{4, 1},
	SplitCase{8, 1}));

constexpr uint64_t kGiB = uint64_t(1) << 30;

struct MemoryCase {
	int workers;
	int width;
	int height;
	uint64_t available;
	int bounded;
};

class WorkersWithinMemory : public ::testing::TestWithParam<MemoryCase> {};

// A worker holds three 32-bit pictures of its frame, 3 GiB at 16384 x 16384,
// beside the 1 GiB frame they all hand on: so many fit, and one always runs.
TEST_P(WorkersWithinMemory, FitTheFramesIntoWhatIsAvailable)
{
	const MemoryCase& c = GetParam();
	EXPECT_EQ(c.bounded, RenderWorkersWithin(c.workers, c.width, c.height, c.available));
}

INSTANTIATE_TEST_SUITE_P(Frames, WorkersWithinMemory, ::testing::Values(
	MemoryCase{8, 16384, 16384, 64 * kGiB, 8}, MemoryCase{16, 16384, 16384, 32 * kGiB, 10},
	MemoryCase{8, 16384, 16384, 8 * kGiB, 2}, MemoryCase{8, 16384, 16384, 4 * kGiB, 1},
	MemoryCase{8, 16384, 16384, 2 * kGiB, 1}, MemoryCase{8, 16384, 16384, 0, 1},
	MemoryCase{16, 1920, 1080, 4 * kGiB, 16}, MemoryCase{1, 64, 48, 64 * kGiB, 1},
	MemoryCase{8, 0, 48, 64 * kGiB, 1}));

const char kTriangle[] = "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";

// A 3D layer, at the top or inside a group, with its model in the document or
// in a file of the test's own.
class ModelDocument : public ::testing::Test {
protected:
	void SetUp() override
	{
		fModel = std::string(VANU_TEST_TMP_DIR) + "/framecrew-" + std::to_string(getpid())
			+ ".obj";
		FILE* file = fopen(fModel.c_str(), "w");
		ASSERT_NE(nullptr, file);
		fputs(kTriangle, file);
		fclose(file);
		fDoc.SetShape(8, 4);
		fOutput.Allocate(8, 4, 32);
		InitRenderSettings(fSettings);
		fSettings.fDocument = &fDoc;
		fSettings.fOutput = &fOutput;
		fSettings.fStartFrame = 1;
		fSettings.fEndFrame = 4;
	}

	void TearDown() override { std::remove(fModel.c_str()); }

	void AddModelLayer(bool fromFile, bool inGroup)
	{
		Mesh3DLayer* layer = new Mesh3DLayer;
		if (fromFile)
			layer->SetSourceMesh(fModel.c_str());
		if (!inGroup) {
			fDoc.AddLayer(layer);
			return;
		}
		GroupLayer* group = new GroupLayer;
		fDoc.AddLayer(group);
		group->AddLayer(layer);
	}

	std::string fModel;
	VanuDoc fDoc;
	QE_PixelBuffer fOutput;
	RenderSettings fSettings;
};

struct ModelCase {
	const char* name;
	bool fromFile;
	bool inGroup;
	int workers;	// on four cores
};

class ModelWorkers : public ModelDocument, public ::testing::WithParamInterface<ModelCase> {};

// Every worker's copy of the document would read a model file again, so
// such a document renders on one worker; a model kept in the document does not.
TEST_P(ModelWorkers, OneWorkerForAModelFromAFile)
{
	if (AvailableCores() < 4)
		GTEST_SKIP() << "fewer than four cores";
	CoreScope four(4);
	const ModelCase& c = GetParam();
	AddModelLayer(c.fromFile, c.inGroup);
	EXPECT_EQ(c.workers, RenderWorkersFor(fSettings, 64 * kGiB)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Layers, ModelWorkers, ::testing::Values(
	ModelCase{"in the document", false, false, 4}, ModelCase{"from a file", true, false, 1},
	ModelCase{"from a file in a group", true, true, 1}));

// Hears, from any thread, of the model loads that failed.
class ModelReports : public FileReportSink {
public:
	ModelReports() { fPrevious = SetFileReportSink(this); }
	~ModelReports() override { SetFileReportSink(fPrevious); }
	void ReportUnusableFile(NamedFileKind kind, const char*) override
	{
		if (kind == FILE_MODEL)
			fCount++;
	}
	int Count() const { return fCount.load(); }

private:
	std::atomic<int> fCount{0};
	FileReportSink* fPrevious = nullptr;
};

// The model is read once, by the document the render was given: with its
// file gone afterwards, a four-frame render on four cores renders every frame
// and tries no other read.
TEST_F(ModelDocument, AModelFromAFileIsReadOnceForARender)
{
	if (AvailableCores() < 4)
		GTEST_SKIP() << "fewer than four cores";
	CoreScope four(4);
	AddModelLayer(true, false);
	std::remove(fModel.c_str());
	ModelReports reports;
	RenderJob job;
	job.SetSettings(&fSettings);
	job.SetWorkers(RenderWorkersFor(fSettings));
	for (int steps = 0; job.Step() && steps < 10000; steps++) {
	}
	EXPECT_EQ(4, job.FramesFinished());
	EXPECT_EQ(0, reports.Count());
}

}  // namespace framecrew_test
