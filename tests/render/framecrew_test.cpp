// tests/render/framecrew_test.cpp
#include "render/framecrew.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/qe_imagecodec.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_pngcodec.h"
#include "core/qe_status.h"
#include "core/qe_thread.h"
#include "lib_vanu/filereport.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/imagelayer.h"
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
	uint64_t alone;		// the job's buffers on the caller's thread
	uint64_t inCrew;	// those and what a crew's worker holds besides
	uint64_t available;
	int bounded;
};

class WorkersWithinMemory : public ::testing::TestWithParam<MemoryCase> {};

// So many crew workers fit into what is available; fewer than two render on
// the caller's thread, which needs only the job's buffers; where not even
// those fit there is no worker at all, and the render fails its first frame.
TEST_P(WorkersWithinMemory, FitTheFramesIntoWhatIsAvailable)
{
	const MemoryCase& c = GetParam();
	WorkerShare share;
	share.fAlone = c.alone;
	share.fInCrew = c.inCrew;
	EXPECT_EQ(c.bounded, RenderWorkersWithin(c.workers, share, c.available));
}

INSTANTIATE_TEST_SUITE_P(Frames, WorkersWithinMemory, ::testing::Values(
	MemoryCase{8, 3 * kGiB, 4 * kGiB, 64 * kGiB, 8}, MemoryCase{16, 3 * kGiB, 4 * kGiB, 32 * kGiB, 8},
	MemoryCase{8, 3 * kGiB, 4 * kGiB, 8 * kGiB, 2}, MemoryCase{8, 3 * kGiB, 4 * kGiB, 7 * kGiB, 1},
	MemoryCase{8, 3 * kGiB, 4 * kGiB, 3 * kGiB, 1}, MemoryCase{8, 3 * kGiB, 4 * kGiB, 3 * kGiB - 1, 0},
	MemoryCase{1, 3 * kGiB, 4 * kGiB, 2 * kGiB, 0}, MemoryCase{1, 1, 2, 64 * kGiB, 1},
	MemoryCase{8, 0, 0, 64 * kGiB, 1}));

// The frame and the job's work buffer of a 1000 x 500 document, with the
// margin the effects draw in (64 on every side; 256 with extra smoothing) or
// the plain one (2).
constexpr uint64_t kFrame = 1000 * 500 * 4;
constexpr uint64_t kWork = 1128 * 628 * 4;
constexpr uint64_t kExtraSmoothWork = 1512 * 1012 * 4;
constexpr uint64_t kPlainWork = 1004 * 504 * 4;
constexpr uint64_t kPicture = 320 * 240 * 4;

enum ShareLayers { SHARE_SHAPES, SHARE_PICTURE, SHARE_NESTED_GROUPS };
enum ShareFile { NO_FILE, PNG_FILES, PSD_FILES };

struct ShareCase {
	const char* name;
	ShareLayers layers;
	bool antialias;
	bool extraSmooth;
	bool effects;
	bool draft;
	ShareFile file;
	uint64_t alone;
	uint64_t inCrew;
};

class WorkerShares : public ::testing::TestWithParam<ShareCase> {};

// What a worker holds grows with what its document draws: a picture drawn
// with anti-aliasing is drawn into a buffer of four times the work buffer
// (sixteen with extra smoothing), each level of groups nested in groups has
// a buffer of its own, every crew worker's copy holds the pictures again, and
// a frame written to a file is encoded in memory first (a PSD file's frame
// is flattened as well).
TEST_P(WorkerShares, CountWhatTheDocumentMakesTheWorkerHold)
{
	const ShareCase& c = GetParam();
	VanuDoc doc;
	doc.SetShape(1000, 500);
	if (c.layers == SHARE_PICTURE) {
		ImageLayer* picture = new ImageLayer;
		ASSERT_EQ(QE_OK, picture->Raster().Allocate(320, 240, 32));
		doc.AddLayer(picture);
	} else if (c.layers == SHARE_NESTED_GROUPS) {
		GroupLayer* outer = new GroupLayer;
		GroupLayer* middle = new GroupLayer;
		GroupLayer* inner = new GroupLayer;
		doc.AddLayer(outer);
		outer->AddLayer(middle);
		middle->AddLayer(inner);
		inner->AddLayer(new ImageLayer);
		doc.AddLayer(new GroupLayer);
	}
	QE_PixelBuffer output;
	ASSERT_EQ(QE_OK, output.Allocate(1000, 500, 32));
	RenderSettings settings;
	InitRenderSettings(settings);
	settings.fDocument = &doc;
	settings.fOutput = &output;
	settings.fAntialias = c.antialias ? 1 : 0;
	settings.fExtraSmooth = c.extraSmooth ? 1 : 0;
	settings.fShapeEffects = c.effects ? 1 : 0;
	settings.fLayerEffects = c.effects ? 1 : 0;
	settings.fDraft = c.draft ? 1 : 0;
	if (c.file != NO_FILE) {
		settings.fFormat = c.file == PNG_FILES ? gPngFormat : gPsdFormat;
		settings.fPath.Set("frame");
	}
	WorkerShare share = WorkerShareFor(settings);
	EXPECT_EQ(c.alone, share.fAlone) << c.name;
	EXPECT_EQ(c.inCrew, share.fInCrew) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Documents, WorkerShares, ::testing::Values(
	ShareCase{"shapes", SHARE_SHAPES, true, false, true, false, NO_FILE, 3 * kWork, 3 * kWork + kFrame},
	ShareCase{"shapes without effects", SHARE_SHAPES, true, false, false, false, NO_FILE, 3 * kPlainWork,
		3 * kPlainWork + kFrame},
	ShareCase{"shapes in draft", SHARE_SHAPES, true, false, false, true, NO_FILE, 0, kFrame},
	ShareCase{"a picture", SHARE_PICTURE, true, false, true, false, NO_FILE, 7 * kWork,
		7 * kWork + kFrame + kPicture},
	ShareCase{"a picture, extra smooth", SHARE_PICTURE, true, true, true, false, NO_FILE,
		19 * kExtraSmoothWork, 19 * kExtraSmoothWork + kFrame + kPicture},
	ShareCase{"a picture without anti-aliasing", SHARE_PICTURE, false, false, true, false, NO_FILE,
		3 * kWork, 3 * kWork + kFrame + kPicture},
	ShareCase{"groups three deep", SHARE_NESTED_GROUPS, false, false, true, false, NO_FILE,
		3 * kWork + 3 * 5 * (kWork / 4), 3 * kWork + 3 * 5 * (kWork / 4) + kFrame},
	ShareCase{"shapes to PNG files", SHARE_SHAPES, true, false, true, false, PNG_FILES,
		3 * kWork + kFrame, 3 * kWork + 2 * kFrame},
	ShareCase{"shapes to PSD files", SHARE_SHAPES, true, false, true, false, PSD_FILES,
		3 * kWork + 2 * kFrame, 3 * kWork + 3 * kFrame}));

class FrameWithoutRoom : public ::testing::Test {
protected:
	void SetUp() override
	{
		fFolder = std::string(VANU_TEST_TMP_DIR) + "/framecrew-room-" + std::to_string(getpid());
		std::filesystem::create_directories(fFolder);
		fDoc.SetShape(400, 300);
		fOutput.Allocate(400, 300, 32);
		InitRenderSettings(fSettings);
		fSettings.fDocument = &fDoc;
		fSettings.fOutput = &fOutput;
		fSettings.fStartFrame = 3;
		fSettings.fEndFrame = 6;
		fSettings.fFormat = gPngFormat;
		fSettings.fPath.Set((fFolder + "/frame.png").c_str());
	}
	void TearDown() override { std::filesystem::remove_all(fFolder); }

	std::string fFolder;
	VanuDoc fDoc;
	QE_PixelBuffer fOutput;
	RenderSettings fSettings;
};

// Room for less than the job's buffers of one frame: no worker, and the
// render stops at its first frame with the message, before anything is
// written; room for exactly those renders the range on the caller's thread.
TEST_F(FrameWithoutRoom, FailsTheFirstFrameBeforeAnythingIsWritten)
{
	uint64_t needed = WorkerShareFor(fSettings).fAlone;
	ASSERT_GT(needed, 0u);
	EXPECT_EQ(0, RenderWorkersFor(fSettings, needed - 1));
	RenderJob job;
	job.SetSettings(&fSettings);
	job.SetWorkers(RenderWorkersFor(fSettings, needed - 1));
	EXPECT_FALSE(job.Step());
	EXPECT_TRUE(job.Failed());
	EXPECT_EQ(QE_String("Frame 3 could not be rendered: out of memory"), job.FailureMessage());
	EXPECT_EQ(0, job.FramesFinished());
	EXPECT_TRUE(std::filesystem::is_empty(fFolder));

	EXPECT_EQ(1, RenderWorkersFor(fSettings, needed));
	job.SetSettings(&fSettings);
	job.SetWorkers(RenderWorkersFor(fSettings, needed));
	for (int steps = 0; job.Step() && steps < 10000; steps++) {
	}
	EXPECT_FALSE(job.Failed());
	EXPECT_EQ(4, job.FramesFinished());
}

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
