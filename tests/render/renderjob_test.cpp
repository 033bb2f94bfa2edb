// tests/render/renderjob_test.cpp
#include "render/renderjob.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/moviewriter.h"
#include "core/qe_bitmapops.h"
#include "core/qe_blendmodes.h"
#include "core/qe_depthrasterizer.h"
#include "core/qe_graphics.h"
#include "core/qe_imagecodec.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_random.h"
#include "core/qe_rect.h"
#include "core/qe_status.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/layerbuffers.h"
#include "lib_vanu/particlelayer.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "tests/support/image_files.h"
#include "tests/support/layer_script_recorder.h"
#include "tests/support/psd_report.h"

namespace renderjob_test {

namespace {

// Paints its colour over one part of the frame (the left half, the right half
// or all of it) in every render pass, and remembers what the job asked of it.
class PaintLayer : public VanuLayer {
public:
	enum Part { kLeft, kRight, kAll };

	PaintLayer(rgb_color color, Part part) : fColor(color), fPart(part) {}

	// Zero makes the job pass the layer over altogether: it gets no BeginRender and takes up no
	// step of the range.
	int CountRenderItems() override { return fItems; }

	// Returning true tells the job that the passes go into the off-screen buffer, which EndRender
	// then finishes; false has them drawn straight into the target, with no EndRender call. The
	// buffer takes the size of aux so that it lines up with the job's own buffers, and it starts
	// fully transparent so that unpainted parts leave the layers below as they are.
	bool BeginRender(VanuDoc*, QE_Graphics*, QE_BitmapInfo*, QE_BitmapInfo* aux,
		QE_PixelBuffer* offscreen, RenderSettings*) override
	{
		fBegins++;
		if (!fWantsOffscreen || offscreen->Allocate(aux->fWidth, aux->fHeight, 32) != QE_OK)
			return false;
		FillBitmap(offscreen->Bitmap(), rgb_color{0, 0, 0, 0});
		return true;
	}

	void EndRender(VanuDoc*, QE_Graphics*, QE_BitmapInfo*, QE_PixelBuffer*, QE_BitmapInfo*,
		RenderSettings*) override
	{
		fEnds++;
	}

	void RenderItem(VanuDoc* doc, QE_Graphics*, QE_BitmapInfo* target, QE_BitmapInfo*, int item,
		RenderSettings* settings) override
	{
		fItemsDrawn++;
		// Made once and then shared: later passes find the pointer set and leave it alone. The
		// layer does not delete it, since the job has to do that when the range ends.
		if (fMakesDepth && settings->fDepthRasterizer == nullptr)
			settings->fDepthRasterizer = new QE_DepthRasterizer;	// as a 3D layer does
		// Pass 0 alone records the frame, so a layer with three passes still lists each frame
		// once. A stereo frame runs pass 0 once per eye and would be listed twice.
		if (item == 0)
			fFramesDrawn.push_back(doc->CurFrame());
		fCameraX.push_back(doc->fCameraTrack.value.x);
		int width = settings->fOutput->Width();
		int height = settings->fOutput->Height();
		// The target is larger than the output by the same margin on every side, so the margin is
		// half the difference in width: a target 136 wide for an output 8 wide gives 64.
		int margin = (target->fWidth - width) / 2;
		int left = fPart == kRight ? width / 2 : 0;
		int right = fPart == kLeft ? width / 2 - 1 : width - 1;
		// The right and bottom edges are inclusive. With an 8 by 4 output and a margin of 64, the
		// left half is columns 64 to 67 and the right half 68 to 71, both in rows 64 to 67.
		QE_Rect rect(left + margin, margin, right + margin, height - 1 + margin);
		QE_BitmapInfo part;
		if (GetSubBitmap(target, &rect, &part) == QE_OK)
			FillBitmap(&part, PaintColor(doc));
	}

	// The path a draft without effects takes in place of the render passes. It clears the whole
	// surface whatever fPart says, and keeps the mode and quality flags so that a test can see
	// what the job passed in.
	void Draw(VanuDoc* doc, QE_Graphics* g, int& mode, VanuLayer*, RenderSettings* settings) override
	{
		fDrawModes.push_back(mode);
		fDrawQuality.push_back(settings->fQualityFlags);
		rgb_color c = PaintColor(doc);
		g->Clear(c.r, c.g, c.b, c.a);
	}

	void SetCurFrame(int frame) override
	{
		VanuLayer::SetCurFrame(frame);
		fFramesVisited.push_back(frame);
	}

	// With fEyeColors, the colour tells the eyes apart: red for a camera
	// left of the centre, cyan for one right of it.
	rgb_color PaintColor(VanuDoc* doc) const
	{
		if (!fEyeColors)
			return fColor;
		float x = doc->fCameraTrack.value.x;
		// A camera at exactly zero counts as right of the centre and gives cyan, so a test of the
		// eyes needs a separation that moves the left one below zero.
		return x < 0.0f ? rgb_color{255, 0, 0, 255} : rgb_color{0, 255, 255, 255};
	}

	rgb_color fColor;
	Part fPart;
	int fItems = 1;
	bool fWantsOffscreen = false;
	bool fEyeColors = false;
	bool fMakesDepth = false;
	// The counters and lists below only grow; nothing resets them between ranges, so a test that
	// runs the job twice sees the sum of both runs.
	int fBegins = 0;
	int fEnds = 0;
	int fItemsDrawn = 0;
	std::vector<int> fFramesDrawn;
	std::vector<int> fFramesVisited;
	std::vector<float> fCameraX;
	std::vector<int> fDrawModes;
	std::vector<int> fDrawQuality;
};

class RenderJobTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		InitImageCodecs();
		fDoc.SetShape(8, 4);
		fDoc.SetBackColor(rgb_color{10, 20, 30, 255});
		fOutput.Allocate(8, 4, 32);
		InitRenderSettings(fSettings);
		fSettings.fDocument = &fDoc;
		fSettings.fOutput = &fOutput;
		fSettings.fFormat = gJpegFormat;
		fSettings.fStartFrame = 1;
		fSettings.fEndFrame = 1;
		// The process id keeps test programs running side by side apart, and the test name keeps
		// the tests of one program apart. A parameterised test's name holds a slash before its
		// case, so the path can be more than one folder deep, which create_directories copes with.
		fFolder = std::string(VANU_TEST_TMP_DIR) + "/renderjob-" + std::to_string(getpid()) + "-"
			+ ::testing::UnitTest::GetInstance()->current_test_info()->name();
		std::filesystem::create_directories(fFolder);
	}

	void TearDown() override
	{
		std::error_code ignored;
		// The overload with an error code does not throw, so a folder that cannot be removed does
		// not fail the test.
		std::filesystem::remove_all(fFolder, ignored);
		FreeImageCodecs();
	}

	PaintLayer* AddPaintLayer(rgb_color color, PaintLayer::Part part)
	{
		// The layer is handed to the document and not deleted by the fixture; the pointer returned
		// is for setting the layer up and reading its records afterwards.
		PaintLayer* layer = new PaintLayer(color, part);
		fDoc.AddLayer(layer);
		return layer;
	}

	// Steps until the job is done; answers the number of steps.
	int RunToEnd()
	{
		// Setting the record again starts a new range, so a test can change fSettings and call
		// this more than once. The count starts at 1 to include the last step, the one that
		// answers false, and the cap of 10000 turns a job that does not finish into a failing test
		// and not a hanging one.
		fJob.SetSettings(&fSettings);
		int steps = 1;
		while (fJob.Step() && steps < 10000)
			steps++;
		return steps;
	}

	std::string File(const char* name) const { return fFolder + "/" + name; }

	// The order of these members matters: they are destroyed from the last to the first, so the
	// job goes while the settings it clears up, and the output and document those point to, still
	// exist.
	VanuDoc fDoc;
	QE_PixelBuffer fOutput;
	RenderSettings fSettings;
	RenderJob fJob;
	std::string fFolder;
};

struct NumberCase {
	const char* path;
	int start;
	int frame;
	bool half;
	const char* expected;
};

class NumberedPathTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberedPathTest, NumberGoesBeforeTheLeafExtension)
{
	const NumberCase& c = GetParam();
	RenderSettings settings;
	InitRenderSettings(settings);
	settings.fPath.Set(c.path);
	settings.fStartFrame = c.start;
	settings.fHalfFrameRate = c.half;
	// At half rate the number is the start plus half the distance from it: frame 9 from 1 gives 1
	// + 8 / 2 = 5, and frame 10 from 4 gives 4 + 6 / 2 = 7. At full rate it is the frame itself.
	EXPECT_STREQ(c.expected, RenderJob::NumberedPath(settings, c.frame).CStr());
}

// A dot in a folder name is not an extension, and only the last one in the leaf counts. Four
// digits are a minimum, so 12345 stays whole. The last case has a distance of 4294967295, more
// than an int holds; half of it, 2147483647, added to INT_MIN gives -1, printed in four places as
// -001.
INSTANTIATE_TEST_SUITE_P(Paths, NumberedPathTest, ::testing::Values(
	NumberCase{"out/walk.png", 1, 7, false, "out/walk0007.png"},
	NumberCase{"out", 1, 1, false, "out0001"},
	NumberCase{"out.d/walk", 1, 1, false, "out.d/walk0001"},
	NumberCase{"a.b/c.tar.psd", 0, 0, false, "a.b/c.tar0000.psd"},
	NumberCase{"x.png", 1, 12345, false, "x12345.png"},
	NumberCase{"x.png", 1, 9, true, "x0005.png"},
	NumberCase{"x.png", 4, 10, true, "x0007.png"},
	NumberCase{"x.png", INT_MIN, INT_MAX, true, "x-001.png"}));

TEST_F(RenderJobTest, StepAnswersFalseWithoutSettings)
{
	// A fresh job and one given a null record both answer false at once, so a loop that steps
	// until false ends without drawing.
	EXPECT_FALSE(fJob.Step());
	fJob.SetSettings(nullptr);
	EXPECT_FALSE(fJob.Step());
}

struct RangeCase {
	int start;
	int end;
	bool half;
	std::vector<int> drawn;		// frames rendered
	std::vector<int> numbers;	// file numbers written
	// The frame the document is left at. At half rate it can fall short of the end: 1 to 10 stops
	// at 9, because the next frame would be 11.
	int lastVisited;
	bool simulates = false;		// a particle layer in the document
	bool scripted = false;		// a layer with a script, which may count its frames
};

// GoogleTest finds this by the namespace of its argument and uses it to describe a failing case,
// so it has to stay in the same namespace as RangeCase.
void
PrintTo(const RangeCase& c, std::ostream* out)
{
	*out << c.start << ".." << c.end << (c.half ? " half" : "");
}

class RenderJobRange : public RenderJobTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(RenderJobRange, RendersAndNumbersTheFramesOfTheRange)
{
	const RangeCase& c = GetParam();
	PaintLayer* layer = AddPaintLayer(rgb_color{200, 100, 50, 255}, PaintLayer::kAll);
	if (c.simulates)
		fDoc.AddLayer(new ParticleLayer);
	LayerScriptRecorder runner;
	if (c.scripted) {
		MeshLayer* scripted = new MeshLayer;
		scripted->SetLayerScript("count.lua");
		fDoc.AddLayer(scripted);
	}
	fSettings.fStartFrame = c.start;
	fSettings.fEndFrame = c.end;
	fSettings.fHalfFrameRate = c.half;
	fSettings.fFormat = gBmpFormat;
	fSettings.fPath.Set(File("f.bmp").c_str());
	RunToEnd();

	// These are the frames that reached a render pass; frames visited only to advance a simulation
	// or a script must not show up here.
	EXPECT_EQ(c.drawn, layer->fFramesDrawn);
	for (int n : c.numbers) {
		char name[32];
		snprintf(name, sizeof(name), "f%04d.bmp", n);
		EXPECT_TRUE(std::filesystem::exists(File(name))) << name;
	}
	// Together with the loop above, which finds every expected file, an equal count shows that no
	// other file was written.
	EXPECT_EQ(c.numbers.size(), size_t(std::distance(std::filesystem::directory_iterator(fFolder),
		std::filesystem::directory_iterator())));
	EXPECT_EQ(c.lastVisited, fDoc.CurFrame());
	// With a simulation or a script every frame on the way was visited, in
	// order, none twice; without one only the frames rendered.
	std::vector<int> visited(layer->fFramesVisited.begin() + 1, layer->fFramesVisited.end());
	std::vector<int> expected = c.drawn;
	if (c.simulates || c.scripted) {
		expected.clear();
		// The way starts at frame 1 and not at the start of the range: for 2 to 4 with particles
		// the visits are 1, 2, 3, 4, and for 1 to 10 at half rate they are 1 to 9, though only the
		// odd frames are drawn.
		for (int f = 1; f <= c.lastVisited; f++)
			expected.push_back(f);
	}
	EXPECT_EQ(expected, visited);
	EXPECT_EQ(0, fJob.CountWriteFailures());
}

// An end before the start still renders the start frame, as 3 to 2 shows. The half-rate cases draw
// every second frame but number the files without gaps, so frame 9 becomes file 5.
INSTANTIATE_TEST_SUITE_P(Ranges, RenderJobRange, ::testing::Values(
	RangeCase{1, 1, false, {1}, {1}, 1},
	RangeCase{3, 2, false, {3}, {3}, 3},
	RangeCase{2, 4, false, {2, 3, 4}, {2, 3, 4}, 4},
	RangeCase{1, 10, true, {1, 3, 5, 7, 9}, {1, 2, 3, 4, 5}, 9},
	RangeCase{1, 10, true, {1, 3, 5, 7, 9}, {1, 2, 3, 4, 5}, 9, true},
	RangeCase{2, 4, false, {2, 3, 4}, {2, 3, 4}, 4, true},
	RangeCase{1, 10, true, {1, 3, 5, 7, 9}, {1, 2, 3, 4, 5}, 9, false, true},
	RangeCase{3, 5, false, {3, 4, 5}, {3, 4, 5}, 5, false, true}));

struct IntLimitCase {
	const char* name;
	int start;
	bool half;
	std::vector<int> drawn;
	std::vector<std::string> files;
};

class RenderJobIntLimit : public RenderJobTest,
	public ::testing::WithParamInterface<IntLimitCase> {};

// A range that ends at the largest int ends at the last frame a document can
// have, where the job holds it.
TEST_P(RenderJobIntLimit, RangeEndingAtTheLargestIntEnds)
{
	const IntLimitCase& c = GetParam();
	PaintLayer* layer = AddPaintLayer(rgb_color{200, 100, 50, 255}, PaintLayer::kAll);
	// The document is put one frame before the range, so the first frame is one move forward and
	// not a million.
	fDoc.SetCurFrame(c.start - 1);
	fSettings.fStartFrame = c.start;
	fSettings.fEndFrame = INT_MAX;
	fSettings.fHalfFrameRate = c.half;
	fSettings.fFormat = gBmpFormat;
	fSettings.fPath.Set(File("f.bmp").c_str());
	// At most two frames of one layer are due, so a hundred steps is ample. A frame counter that
	// ran past the last frame or wrapped round would go on to the cap in RunToEnd and fail here.
	EXPECT_LT(RunToEnd(), 100);

	EXPECT_EQ(c.drawn, layer->fFramesDrawn);
	EXPECT_EQ(c.drawn.back(), fDoc.CurFrame());
	std::vector<std::string> files;
	for (const auto& entry : std::filesystem::directory_iterator(fFolder))
		files.push_back(entry.path().filename().string());
	// A directory is listed in no particular order. Sorted as text, f1000000.bmp comes before
	// f999999.bmp, and the expected lists are written in that order.
	std::sort(files.begin(), files.end());
	EXPECT_EQ(c.files, files);
}

// From one frame before the last, a half-rate step of two would overshoot, so one frame is drawn.
// From two before it, the step lands on the last frame, whose file number is 999998 + 2 / 2 =
// 999999.
INSTANTIATE_TEST_SUITE_P(Ranges, RenderJobIntLimit, ::testing::Values(
	IntLimitCase{"EveryFrame", DOC_MAX_FRAME - 1, false, {DOC_MAX_FRAME - 1, DOC_MAX_FRAME},
		{"f1000000.bmp", "f999999.bmp"}},
	IntLimitCase{"HalfRateStopsShort", DOC_MAX_FRAME - 1, true, {DOC_MAX_FRAME - 1},
		{"f999999.bmp"}},
	IntLimitCase{"HalfRateReachesTheEnd", DOC_MAX_FRAME - 2, true,
		{DOC_MAX_FRAME - 2, DOC_MAX_FRAME}, {"f999998.bmp", "f999999.bmp"}}),
	[](const ::testing::TestParamInfo<IntLimitCase>& info) { return std::string(info.param.name); });

TEST_F(RenderJobTest, EachStepDrawsOnePassOfOneLayer)
{
	PaintLayer* first = AddPaintLayer(rgb_color{200, 100, 50, 255}, PaintLayer::kLeft);
	first->fItems = 3;
	PaintLayer* hidden = AddPaintLayer(rgb_color{1, 2, 3, 255}, PaintLayer::kAll);
	hidden->SetVisible(false);
	PaintLayer* empty = AddPaintLayer(rgb_color{1, 2, 3, 255}, PaintLayer::kAll);
	empty->fItems = 0;
	PaintLayer* last = AddPaintLayer(rgb_color{0, 0, 255, 255}, PaintLayer::kRight);
	fSettings.fEndFrame = 2;

	// The job is stepped by hand because this count leaves out the last step, the one that answers
	// false. The three passes of the first layer and the one of the last make four a frame; the
	// hidden layer and the one without items add none.
	fJob.SetSettings(&fSettings);
	int steps = 0;
	while (fJob.Step())
		steps++;
	// Per frame four passes that answer true; the finish of frame 1 too.
	EXPECT_EQ(2 * 4 + 1, steps);
	EXPECT_EQ(6, first->fItemsDrawn);
	EXPECT_EQ(0, hidden->fItemsDrawn + hidden->fBegins);
	EXPECT_EQ(0, empty->fItemsDrawn + empty->fBegins);
	EXPECT_EQ(2, last->fItemsDrawn);
	EXPECT_EQ(2, first->fBegins);
	EXPECT_EQ(0, first->fEnds);	// on-screen layers are not finished off-screen
	EXPECT_EQ((Rgba{200, 100, 50, 255}), PixelAt(fOutput, 0, 0));
	EXPECT_EQ((Rgba{0, 0, 255, 255}), PixelAt(fOutput, 7, 3));
}

TEST_F(RenderJobTest, BackgroundIsTheDocumentColourWithoutAlpha)
{
	AddPaintLayer(rgb_color{200, 100, 50, 255}, PaintLayer::kLeft);
	RunToEnd();
	// The right half is left unpainted, so this pixel is the bare background: the document's
	// colour with alpha 0, although the document gives it 255.
	EXPECT_EQ((Rgba{10, 20, 30, 0}), PixelAt(fOutput, 7, 0));
	EXPECT_EQ((Rgba{200, 100, 50, 255}), PixelAt(fOutput, 0, 0));
}

TEST_F(RenderJobTest, PngIsTransparentAndStraightEvenWhenNotAskedFor)
{
	PaintLayer* layer = AddPaintLayer(rgb_color{200, 100, 50, 128}, PaintLayer::kLeft);
	layer->fWantsOffscreen = true;
	fSettings.fFormat = gPngFormat;
	fSettings.fPath.Set(File("p.png").c_str());
	RunToEnd();

	EXPECT_EQ(1, layer->fEnds);
	// The job sets this in the caller's own record; the test has not asked for it.
	EXPECT_EQ(1, fSettings.fNoPremultiply);
	QE_PixelBuffer back;
	ASSERT_EQ(QE_OK, LoadImage(QE_Path(File("p0001.png").c_str()), &back, 0));
	EXPECT_EQ((Rgba{0, 0, 0, 0}), PixelAt(back, 7, 0));
	// The margin of 2 is for rounding in 8 bits. Multiplied by alpha, 200 at 128 becomes 100, and
	// dividing again gives 199. The alpha itself must come back exactly, as the next check
	// demands.
	EXPECT_TRUE(NearColor(Rgba{200, 100, 50, 128}, PixelAt(back, 0, 0), 2));
	EXPECT_EQ(128, PixelAt(back, 0, 0).a);
}

TEST_F(RenderJobTest, OffscreenLayersCompositeByTheirBlendMode)
{
	AddPaintLayer(rgb_color{200, 100, 50, 255}, PaintLayer::kAll);
	PaintLayer* multiply = AddPaintLayer(rgb_color{128, 255, 0, 255}, PaintLayer::kLeft);
	multiply->fWantsOffscreen = true;
	multiply->SetBlendingMode(BM_MULTIPLY);
	RunToEnd();
	// Multiply gives 200 * 128 / 255 = 100, 100 * 255 / 255 = 100 and 50 * 0 = 0, each within 1
	// for rounding. The right half of the off-screen buffer is transparent, so the colour below
	// stays as it was there.
	EXPECT_TRUE(NearColor(Rgba{100, 100, 0, 255}, PixelAt(fOutput, 0, 0), 1));
	EXPECT_EQ((Rgba{200, 100, 50, 255}), PixelAt(fOutput, 7, 0));
}

struct NtscCase {
	Rgba in;
	Rgba out;
};

class RenderJobNtsc : public RenderJobTest, public ::testing::WithParamInterface<NtscCase> {};

TEST_P(RenderJobNtsc, ChannelsMapInto16To235AlphaKept)
{
	const NtscCase& c = GetParam();
	// No step is taken here: the record alone tells the job which output to map, so MakeNTSCSafe
	// works on just the pixel set below.
	fJob.SetSettings(&fSettings);
	SetPixel(&fOutput, 3, 2, c.in);
	fJob.MakeNTSCSafe();
	EXPECT_EQ(c.out, PixelAt(fOutput, 3, 2));
}

// The results follow 16 + v * 219 / 255, rounded to the nearest: 128 gives 125.93 and so 126, 1
// gives 16.86 and so 17, 254 gives 234.14 and so 234. A pixel with alpha 0 is mapped like any
// other.
INSTANTIATE_TEST_SUITE_P(Values, RenderJobNtsc, ::testing::Values(
	NtscCase{{255, 255, 255, 255}, {235, 235, 235, 255}},
	NtscCase{{0, 0, 0, 7}, {16, 16, 16, 7}},
	NtscCase{{128, 1, 254, 0}, {126, 17, 234, 0}}));

TEST_F(RenderJobTest, NtscSafeOptionMapsTheFinishedFrame)
{
	AddPaintLayer(rgb_color{255, 0, 255, 255}, PaintLayer::kAll);
	fSettings.fNTSCSafe = 1;
	RunToEnd();
	EXPECT_EQ((Rgba{235, 16, 235, 255}), PixelAt(fOutput, 5, 1));
}

TEST_F(RenderJobTest, NoiseGrainZeroLeavesTheFrameAndGrainRepeatsPerFrame)
{
	AddPaintLayer(rgb_color{100, 100, 100, 255}, PaintLayer::kAll);
	RunToEnd();
	for (int x = 0; x < 8; x++)
		EXPECT_EQ((Rgba{100, 100, 100, 255}), PixelAt(fOutput, x, 1));

	fDoc.SetNoiseGrain(9);
	std::vector<std::vector<Rgba>> frames;
	for (int frame : {1, 1, 2}) {
		// The seeds are 0, 77 and 154, so the two runs of frame 1 start from different random
		// states. Their rows can match only if the grain depends on the frame and not on what drew
		// random numbers before it.
		SeedRandom(uint32_t(frames.size()) * 77u);	// whatever came before
		fSettings.fStartFrame = frame;
		fSettings.fEndFrame = frame;
		RunToEnd();
		std::vector<Rgba> row;
		for (int x = 0; x < 8; x++) {
			Rgba p = PixelAt(fOutput, x, 1);
			EXPECT_EQ(p.r, p.g);	// one value for all three channels
			EXPECT_EQ(p.r, p.b);
			EXPECT_LE(std::abs(p.r - 100), 4);
			EXPECT_EQ(255, p.a);
			row.push_back(p);
		}
		frames.push_back(row);
	}
	EXPECT_EQ(frames[0], frames[1]);
	EXPECT_NE(frames[0], frames[2]);
	// Without this, a job that added no grain at all would pass the checks for equal rows and for
	// the limit of 4.
	EXPECT_NE(std::vector<Rgba>(8, Rgba{100, 100, 100, 255}), frames[0]);
}

TEST_F(RenderJobTest, StereoRendersBothEyesIntoAnAnaglyph)
{
	PaintLayer* layer = AddPaintLayer(rgb_color{0, 0, 0, 255}, PaintLayer::kAll);
	// The colours show which eye goes into which channel. Red from the left and cyan from the
	// right add up to white; with the eyes swapped every channel would be taken from a zero, and
	// the pixel would be black.
	layer->fEyeColors = true;
	fDoc.SetAllow3D(true);
	fDoc.SetStereoSeparation(0.2f);
	fDoc.fCameraTrack.SetValue(0, QE_Vector3(0.0f, 0.0f, 2.0f));
	RunToEnd();
	ASSERT_EQ(2u, layer->fCameraX.size());
	// The separation of 0.2 is split evenly about the camera's x of 0, left eye first.
	EXPECT_NEAR(-0.1f, layer->fCameraX[0], 1e-5f);
	EXPECT_NEAR(0.1f, layer->fCameraX[1], 1e-5f);
	// Red from the left eye, green and blue from the right one, opaque.
	EXPECT_EQ((Rgba{255, 255, 255, 255}), PixelAt(fOutput, 2, 2));
	// Frame 1 had no key of its own: none remains.
	EXPECT_FALSE(fDoc.fCameraTrack.HasKey(1));
	EXPECT_NEAR(0.0f, fDoc.fCameraTrack.GetValue(1).x, 1e-6f);
}

TEST_F(RenderJobTest, StereoKeepsAnExistingCameraKey)
{
	AddPaintLayer(rgb_color{0, 0, 0, 255}, PaintLayer::kAll);
	fDoc.SetStereoSeparation(0.5f);
	// Here the frame has a key of its own. Moving the camera for the eyes must neither remove it
	// nor leave it at an eye's position, so it has to read 0.3 again afterwards.
	fDoc.fCameraTrack.SetValue(1, QE_Vector3(0.3f, 0.0f, 2.0f));
	RunToEnd();
	EXPECT_TRUE(fDoc.fCameraTrack.HasKey(1));
	EXPECT_NEAR(0.3f, fDoc.fCameraTrack.GetValue(1).x, 1e-6f);
}

struct MonoCase {
	// Used as the name of the test case, so it has to be unique in the table and made of letters,
	// digits and underscores.
	const char* name;
	float separation;
	bool allow3D;
	bool psd;
};

class RenderJobMono : public RenderJobTest, public ::testing::WithParamInterface<MonoCase> {};

TEST_P(RenderJobMono, RendersOneEye)
{
	const MonoCase& c = GetParam();
	PaintLayer* layer = AddPaintLayer(rgb_color{0, 0, 0, 255}, PaintLayer::kAll);
	fDoc.SetStereoSeparation(c.separation);
	fDoc.SetAllow3D(c.allow3D);
	if (c.psd) {
		fSettings.fFormat = kPsdFormatId;
		fSettings.fPath.Set(File("m.psd").c_str());
	}
	RunToEnd();
	// A PSD frame draws a plain layer's item into the frame and once more into
	// the layer's own pixels; either way one eye only.
	EXPECT_EQ(c.psd ? 2 : 1, layer->fItemsDrawn);
}

// Each case has one reason to stay with a single eye: a separation of zero, a negative one, 3D not
// allowed in the document, or PSD output, which stays mono even with a valid separation and 3D
// allowed.
INSTANTIATE_TEST_SUITE_P(Cases, RenderJobMono, ::testing::Values(
	MonoCase{"zero", 0.0f, true, false}, MonoCase{"negative", -1.0f, true, false},
	MonoCase{"no3d", 0.5f, false, false}, MonoCase{"psd", 0.5f, true, true}),
	[](const ::testing::TestParamInfo<MonoCase>& info) { return std::string(info.param.name); });

TEST_F(RenderJobTest, DraftWithoutEffectsDrawsStraightIntoTheOutput)
{
	PaintLayer* layer = AddPaintLayer(rgb_color{9, 8, 7, 255}, PaintLayer::kAll);
	fSettings.fDraft = 1;
	fSettings.fShapeEffects = 0;
	fSettings.fLayerEffects = 0;
	// An arbitrary value that should survive: this path uses no work buffer and so has no margin
	// to set.
	fSettings.fMargin = 7;
	RunToEnd();
	EXPECT_FALSE(fJob.WorkBuffer().IsValid());
	EXPECT_EQ(7, fSettings.fMargin);
	EXPECT_EQ(std::vector<int>{4}, layer->fDrawModes);
	// The flags hold this value only while the layer draws; the check below finds them back at 0
	// in the record once the range is done.
	EXPECT_EQ(std::vector<int>{492}, layer->fDrawQuality);
	EXPECT_EQ(0, fSettings.fQualityFlags);
	EXPECT_EQ(0, layer->fItemsDrawn);
	EXPECT_EQ((Rgba{9, 8, 7, 255}), PixelAt(fOutput, 4, 2));
}

TEST_F(RenderJobTest, DraftWithEffectsEndsUpInTheOutputToo)
{
	AddPaintLayer(rgb_color{9, 8, 7, 255}, PaintLayer::kAll);
	fSettings.fDraft = 1;
	RunToEnd();
	EXPECT_EQ(64, fSettings.fMargin);
	EXPECT_EQ(8 + 128, fJob.WorkBuffer().Width());
	// Opposite corners of the output are checked because the work buffer is 64 pixels larger on
	// each side; a copy that missed the margin would bring in the wrong area.
	EXPECT_EQ((Rgba{9, 8, 7, 255}), PixelAt(fOutput, 0, 0));
	EXPECT_EQ((Rgba{9, 8, 7, 255}), PixelAt(fOutput, 7, 3));
}

struct MarginCase {
	bool shapeFx;
	bool layerFx;
	bool extraSmooth;
	int margin;
};

class RenderJobMargin : public RenderJobTest, public ::testing::WithParamInterface<MarginCase> {};

TEST_P(RenderJobMargin, WorkBuffersGrowByTheMargin)
{
	const MarginCase& c = GetParam();
	AddPaintLayer(rgb_color{9, 8, 7, 255}, PaintLayer::kAll);
	fSettings.fShapeEffects = c.shapeFx;
	fSettings.fLayerEffects = c.layerFx;
	fSettings.fExtraSmooth = c.extraSmooth;
	RunToEnd();
	EXPECT_EQ(c.margin, fSettings.fMargin);
	EXPECT_EQ(8 + 2 * c.margin, fJob.WorkBuffer().Width());
	EXPECT_EQ(4 + 2 * c.margin, fJob.WorkBuffer().Height());
	EXPECT_EQ(nullptr, fSettings.fGraphics);	// deleted when the range is done
}

// The margin is added on both sides, so 256 makes the 8 by 4 frame 520 by 516. Extra smoothing
// alone leaves the smallest margin as it is, and shape effects alone raise it to 64.
INSTANTIATE_TEST_SUITE_P(Options, RenderJobMargin, ::testing::Values(
	MarginCase{false, false, false, 2}, MarginCase{false, false, true, 2},
	MarginCase{true, false, false, 64}, MarginCase{false, true, true, 256}));

TEST_F(RenderJobTest, PsdGetsEveryDrawnLayerWithItsPixelsWithoutLayerEffects)
{
	PaintLayer* left = AddPaintLayer(rgb_color{255, 0, 0, 255}, PaintLayer::kLeft);
	left->SetName("Left");
	PaintLayer* right = AddPaintLayer(rgb_color{0, 0, 255, 255}, PaintLayer::kRight);
	right->SetName("Right");
	right->SetBlendingMode(BM_SCREEN);
	right->fAlpha.SetValue(0, 0.5f);
	// The key and the current value are both set, so the opacity is one half whichever of the two
	// is read. It is stored in the file as 128, which is 127.5 rounded up.
	right->fAlpha.value = 0.5f;
	PaintLayer* hidden = AddPaintLayer(rgb_color{0, 255, 0, 255}, PaintLayer::kAll);
	// An edit-only layer is not drawn, so the file must hold two layers and not three.
	hidden->SetEditOnly(true);
	fSettings.fLayerEffects = 0;
	fSettings.fFormat = kPsdFormatId;
	fSettings.fPath.Set(File("layers.psd").c_str());
	fSettings.fEndFrame = 2;
	RunToEnd();

	EXPECT_EQ(nullptr, fSettings.fPsdWriter);
	EXPECT_TRUE(std::filesystem::exists(File("layers0002.psd")));
	std::string error;
	PsdReport report = ReadPsdReport(File("layers0001.psd"), &error);
	ASSERT_FALSE(report.empty()) << error;
	PsdReport layers = PsdLinesOf(report, "layer");
	ASSERT_EQ(2u, layers.size());
	EXPECT_EQ("Left", layers[0][2]);
	EXPECT_EQ("norm", layers[0][3]);
	EXPECT_EQ("255", layers[0][4]);
	EXPECT_EQ("Right", layers[1][2]);
	EXPECT_EQ("scrn", layers[1][3]);
	EXPECT_EQ("128", layers[1][4]);
	PsdReport pixels = PsdLinesOf(report, "pixels");
	ASSERT_EQ(2u, pixels.size());
	// One row of eight pixels, alpha first: four painted and four empty. Four such rows make the 8
	// by 4 frame, so the layer's pixels are stored without the work margin.
	std::string red = "FFFF0000 FFFF0000 FFFF0000 FFFF0000 00000000 00000000 00000000 00000000";
	std::string blue = "00000000 00000000 00000000 00000000 FF0000FF FF0000FF FF0000FF FF0000FF";
	std::string leftRows = red + " " + red + " " + red + " " + red;
	std::string rightRows = blue + " " + blue + " " + blue + " " + blue;
	EXPECT_EQ(leftRows, pixels[0][2]);
	EXPECT_EQ(rightRows, pixels[1][2]);
}

TEST_F(RenderJobTest, FailedWritesAreCountedWithTheirFile)
{
	AddPaintLayer(rgb_color{9, 8, 7, 255}, PaintLayer::kAll);
	fSettings.fFormat = gPngFormat;
	// The folder is not created, so each write fails. The job still goes on to frame 2, and the
	// path it keeps is that of the latest failure.
	fSettings.fPath.Set(File("missing/x.png").c_str());
	fSettings.fEndFrame = 2;
	RunToEnd();
	EXPECT_EQ(2, fJob.CountWriteFailures());
	EXPECT_EQ(File("missing/x0002.png"), fJob.FailedPath().CStr());

	fSettings.fFormat = kPsdFormatId;
	fSettings.fPath.Set(File("missing/x.psd").c_str());
	RunToEnd();
	EXPECT_EQ(2, fJob.CountWriteFailures());	// counted afresh for the new range
	EXPECT_EQ(File("missing/x0002.psd"), fJob.FailedPath().CStr());
}

TEST_F(RenderJobTest, MovieWriterGetsEveryFrame)
{
	AddPaintLayer(rgb_color{9, 8, 7, 255}, PaintLayer::kAll);
	std::string path = File("clip.avi");
	MovieWriter movie;
	ASSERT_EQ(0, movie.Open(path.c_str(), 12.0f, 3, &fOutput, 0, nullptr, true));
	// With a movie writer in the record the frames go to it, and no numbered files are made from
	// fPath, which names the movie itself here.
	fSettings.fMovieWriter = &movie;
	fSettings.fPath.Set(path.c_str());
	fSettings.fEndFrame = 3;
	RunToEnd();
	EXPECT_EQ(QE_OK, movie.Close());
	EXPECT_EQ(0, fJob.CountWriteFailures());
	// Nothing else was written beside the movie.
	EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(fFolder),
		std::filesystem::directory_iterator()));
}

// However a range ends, what was made for it goes with it: the drawing target
// over the output, the depth buffer of the 3D layers and the PSD writer of an
// unfinished frame. A caller that stops stepping (a cancelled preview) must
// not leave them behind.
enum RangeEnd { kRunToEnd, kJobDeleted, kOtherRecord };

struct RangeEndCase {
	const char* name;
	RangeEnd end;
	bool psd;
};

class RenderJobRangeEnd : public RenderJobTest,
	public ::testing::WithParamInterface<RangeEndCase> {};

TEST_P(RenderJobRangeEnd, LeavesNothingInTheRecord)
{
	const RangeEndCase& c = GetParam();
	PaintLayer* layer = AddPaintLayer(rgb_color{200, 100, 50, 255}, PaintLayer::kAll);
	// With three passes to a frame, one step leaves frame 1 unfinished, the state in which
	// everything made for the range is still in use.
	layer->fItems = 3;
	layer->fMakesDepth = true;
	fSettings.fEndFrame = 2;
	if (c.psd) {
		fSettings.fFormat = kPsdFormatId;
		fSettings.fPath.Set(File("left.psd").c_str());
	}
	// Held by pointer so that the job can be deleted in the middle of a range while the record
	// lives on to be checked.
	std::unique_ptr<RenderJob> job(new RenderJob);
	job->SetSettings(&fSettings);
	ASSERT_TRUE(job->Step());	// frame 1 started, its first pass drawn
	if (!c.psd) {
		ASSERT_NE(nullptr, fSettings.fGraphics);
	}
	ASSERT_NE(nullptr, fSettings.fDepthRasterizer);
	ASSERT_EQ(c.psd, fSettings.fPsdWriter != nullptr);

	RenderSettings other;
	InitRenderSettings(other);
	switch (c.end) {
		case kRunToEnd:
			while (job->Step()) {}
			break;
		case kJobDeleted:
			job.reset();
			break;
		case kOtherRecord:
			// Taking on another record ends the range of the first one, which must be cleared
			// before the job lets go of it.
			job->SetSettings(&other);
			break;
	}
	EXPECT_EQ(nullptr, fSettings.fGraphics);
	EXPECT_EQ(nullptr, fSettings.fDepthRasterizer);
	EXPECT_EQ(nullptr, fSettings.fPsdWriter);
	EXPECT_EQ(nullptr, fSettings.fLayerBuffers);
}

INSTANTIATE_TEST_SUITE_P(Ends, RenderJobRangeEnd, ::testing::Values(
	RangeEndCase{"RunToEnd", kRunToEnd, false},
	RangeEndCase{"JobDeleted", kJobDeleted, false},
	RangeEndCase{"JobDeletedInAPsdFrame", kJobDeleted, true},
	RangeEndCase{"OtherRecord", kOtherRecord, false}),
	[](const ::testing::TestParamInfo<RangeEndCase>& info) { return std::string(info.param.name); });

// Nested layers against the memory budget: a document of groups inside
// groups, each compositing by a blend mode, needs one off-screen buffer per
// depth while the innermost layer draws.
class RenderJobNesting : public RenderJobTest {
protected:
	// count groups nested in one another at the top of the document, each
	// blending onto its parent by mode, the innermost holding one painted layer.
	PaintLayer* Nest(int count, int mode = BM_MULTIPLY)
	{
		// Built from the outside in: the first group goes into the document, each later one into
		// the group before it, and the leaf into the last. The count must be at least 1, or there
		// is no group to take the leaf.
		GroupLayer* parent = nullptr;
		for (int i = 0; i < count; i++) {
			GroupLayer* group = new GroupLayer;
			group->SetBlendingMode(mode);
			if (parent == nullptr)
				fDoc.AddLayer(group);
			else
				parent->AddLayer(group);
			parent = group;
		}
		PaintLayer* leaf = new PaintLayer(rgb_color{200, 40, 20, 255}, PaintLayer::kAll);
		parent->AddLayer(leaf);
		return leaf;
	}

	void UseFrame(int width, int height)
	{
		// The document and the output must have the same size, so both change together.
		fDoc.SetShape(width, height);
		ASSERT_EQ(QE_OK, fOutput.Allocate(width, height, 32));
		fSettings.fFormat = gPngFormat;
		fSettings.fPath.Set(File("nested.png").c_str());
	}

	// The bytes of one 32-bit work buffer of the frame with the effects margin.
	size_t WorkBytes() const
	{
		// The 128 is a margin of 64 on each side, and 4 is the bytes of a pixel. A 4000 by 4000
		// frame gives 4128 * 4128 * 4 = 68161536 bytes, about 65 MB; an 8 by 4 frame gives 136 *
		// 132 * 4 = 71808.
		return size_t(fOutput.Width() + 128) * size_t(fOutput.Height() + 128) * 4;
	}
};

TEST_F(RenderJobNesting, DeepNestingAtALargeFrameIsRefusedWithinTheBudget)
{
	UseFrame(4000, 4000);
	Nest(255);
	// Buffers already alive, such as the output, are measured first and taken off the peak, so the
	// limits below count just what the job allocates.
	size_t before = QE_PixelBuffer::LiveBytes();
	QE_PixelBuffer::ResetPeakBytes();
	RunToEnd();
	ASSERT_TRUE(fJob.Failed());
	// The 520 MB is eight work buffers of 65 MB. A buffer for each of the 255 depths would need
	// more than 16 GB.
	EXPECT_EQ(QE_String("Frame 1 could not be rendered: its layers nest too deep for the 520 MB"
		" that this frame size allows their off-screen buffers"), fJob.FailureMessage());
	EXPECT_FALSE(std::filesystem::exists(File("nested0001.png")));
	EXPECT_EQ(kLayerBufferBudgetFrames * WorkBytes(), fJob.NestedLayerBuffers().Budget());
	// The work, pass and top-level layer buffers, and the nested layers
	// within their budget: not a buffer per depth.
	EXPECT_LE(QE_PixelBuffer::PeakBytes() - before,
		3 * WorkBytes() + fJob.NestedLayerBuffers().Budget());
	EXPECT_EQ(0u, fJob.NestedLayerBuffers().HeldBytes());	// given back at the failure
	EXPECT_FALSE(fJob.Step());
}

TEST_F(RenderJobNesting, DeepNestingAtASmallFrameRendersWithOneBufferPerDepth)
{
	UseFrame(8, 4);
	// Screen is used because it keeps a colour laid over nothing: 255 - (255 - 200) * 255 / 255 =
	// 200. The leaf's colour can thus be checked after 255 composites.
	PaintLayer* leaf = Nest(255, BM_SCREEN);
	size_t before = QE_PixelBuffer::LiveBytes();
	QE_PixelBuffer::ResetPeakBytes();
	RunToEnd();
	EXPECT_FALSE(fJob.Failed()) << fJob.FailureMessage().CStr();
	EXPECT_EQ(1, leaf->fItemsDrawn);
	// At this size a buffer for every depth comes to 255 * 71808 = 18311040 bytes, about 17 MB, so
	// the same nesting that is refused for the large frame can be rendered.
	EXPECT_LE(QE_PixelBuffer::PeakBytes() - before, (3 + 255) * WorkBytes());
	EXPECT_LE(QE_PixelBuffer::PeakBytes() - before,
		3 * WorkBytes() + fJob.NestedLayerBuffers().Budget());
	// Screened onto nothing through every depth: the layer's own colour.
	EXPECT_TRUE(NearColor(Rgba{200, 40, 20, 255}, PixelAt(fOutput, 3, 2), 1));
	EXPECT_TRUE(std::filesystem::exists(File("nested0001.png")));
}

TEST_F(RenderJobNesting, ABufferBeyondTheBudgetFailsTheFrameAndNothingIsWritten)
{
	UseFrame(8, 4);
	// Two groups are the fewest that reach the budget: the outer one uses the top-level layer
	// buffer, and the inner one needs a nested buffer.
	PaintLayer* leaf = Nest(2);
	fSettings.fEndFrame = 3;
	// Sixteen bytes hold four pixels, less than any buffer this frame needs, so the first nested
	// request is refused.
	fJob.SetLayerBufferBudget(16);
	RunToEnd();
	ASSERT_TRUE(fJob.Failed());
	EXPECT_EQ(QE_String("Frame 1 could not be rendered: its layers nest too deep for the 16 bytes"
		" that this frame size allows their off-screen buffers"), fJob.FailureMessage());
	EXPECT_EQ(0, leaf->fItemsDrawn);	// not drawn into the wrong buffer
	// The failure ends the whole range: frames 2 and 3 are not written either.
	EXPECT_TRUE(std::filesystem::is_empty(fFolder));
	EXPECT_EQ(nullptr, fSettings.fGraphics);
	EXPECT_EQ(nullptr, fSettings.fLayerBuffers);

	// The job starts over with a budget that has room.
	fJob.SetLayerBufferBudget(0);
	// Zero does not mean a budget of no bytes, as this run has to succeed. Setting the record
	// again also clears the earlier failure.
	RunToEnd();
	EXPECT_FALSE(fJob.Failed());
	// One draw for each of the three frames; the failed run before added none.
	EXPECT_EQ(3, leaf->fItemsDrawn);
	EXPECT_TRUE(std::filesystem::exists(File("nested0003.png")));
}

}	// namespace

}  // namespace renderjob_test
