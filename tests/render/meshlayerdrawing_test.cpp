// tests/render/meshlayerdrawing_test.cpp
#include "render/meshlayerdrawing.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_blendtables.h"
#include "core/qe_imagecodec.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_random.h"
#include "core/qe_rect.h"
#include "core/qe_status.h"
#include "lib_vanu/bonelayer.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/m_bone.h"
#include "lib_vanu/m_brush.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/shapeeffect.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"
#include "render/angledpeneffect.h"
#include "render/haloeffect.h"
#include "render/layerrenderer.h"
#include "render/sketchyeffect.h"
#include "render/softedgeeffect.h"
#include "render/xgraphics.h"
#include "tests/support/bitmap32.h"
#include "tests/support/mesh_text.h"

namespace meshlayerdrawing_test {

namespace {

const uint32_t kBlack = 0xFF000000;
const uint32_t kRed = 0xFFFF0000;
const uint32_t kBlue = 0xFF0000FF;
const float kPeaked = 0.001f;	// straight segments between the points

// A shape effect that only records what it is handed.
class RecordingEffect : public ShapeEffect {
public:
	explicit RecordingEffect(int type) : fType(type) {}

	int EffectType() const override { return fType; }
	void Render(const QE_BitmapInfo* dst, const QE_Rect* bounds, const QE_BitmapInfo* work,
		VanuDoc*, float scale) override
	{
		fCalls++;
		fRegion = *dst;
		fBounds = *bounds;
		fWork = *work;
		fScale = scale;
		// The colour at the middle of the shape.
		int x = (bounds->left + bounds->right) / 2;
		int y = (bounds->top + bounds->bottom) / 2;
		std::memcpy(&fMiddle, dst->fData + y * dst->fRowBytes + x * 4, 4);
	}

	int fType;
	int fCalls = 0;
	QE_BitmapInfo fRegion;
	QE_Rect fBounds;
	QE_BitmapInfo fWork;
	float fScale = 0.0f;
	uint32_t fMiddle = 0;
};

// A drawing target over a bitmap: view mode 2 (one unit is half the height),
// anti-aliased, the zoom making one document unit as many pixels as in a
// target margin pixels smaller on every side.
void
AttachTarget(XGraphics& g, Bitmap32& bitmap, int margin)
{
	ASSERT_EQ(QE_OK, g.SetBuffer(bitmap.Info()));
	g.SetViewMode(2);
	int height = bitmap.fInfo.fHeight;
	g.SetZoom(float(height - 2 * margin) / float(height));
	g.SetAntialiasedFill(true);
	g.BeginDraw();
}

class MeshLayerDrawingTest : public ::testing::Test {
protected:
	static constexpr int kSize = 64;

	void SetUp() override
	{
		BuildBlendTables();
		InstallLayerRenderer();
		fSavedPrefs = VanuPreferences();
		fDoc.SetShape(kSize, kSize);
		fDoc.SetAllow3D(false);
		InitRenderSettings(fSettings);
		fSettings.fQualityFlags = 0x3FE;
	}

	void TearDown() override { VanuPreferences() = fSavedPrefs; }

	// Points, curves and shapes, their corners, each point list closed into one curve.
	void ReadMesh(const std::vector<std::pair<float, float>>& points,
		const std::vector<CurveText>& curves, const std::vector<ShapeText>& shapes)
	{
		ASSERT_TRUE(ReadMeshText(fLayer.Mesh(), MeshText(points, curves, shapes)));
		fLayer.SetCurFrame(0);
	}

	// A square of half side h about the centre, one closed curve.
	void ReadSquare(float h, bool fill, bool outline)
	{
		ReadMesh({{-h, -h}, {h, -h}, {h, h}, {-h, h}},
			{CurveText{{0, 1, 2, 3}, true, {kPeaked, kPeaked, kPeaked, kPeaked}}},
			{ShapeText{{{0, 0}, {0, 1}, {0, 2}, {0, 3}}, fill, outline}});
	}

	M_Shape* Shape(int i) { return fLayer.Mesh().GetShape(i); }

	void SetLook(int i, rgb_color fill, rgb_color line, float lineWidth)
	{
		M_Style& style = Shape(i)->fMyStyle;
		style.fFillCol.SetValue(0, fill);
		style.fLineCol.SetValue(0, line);
		style.fLineWidth = lineWidth;
		fLayer.SetCurFrame(fLayer.CurFrame());
	}

	// The output and the job's targets: the work buffer margin pixels larger
	// on every side, the output target for straight drawing.
	void MakeTargets(int margin, uint32_t background, int size = kSize)
	{
		fMargin = margin;
		fOutput = std::make_unique<Bitmap32>(size, size, background);
		fWorkBuffer = std::make_unique<Bitmap32>(size + 2 * margin, size + 2 * margin);
		fPassBuffer = std::make_unique<Bitmap32>(size + 2 * margin, size + 2 * margin);
		AttachTarget(fWork, *fWorkBuffer, margin);
		AttachTarget(fDirect, *fOutput, 0);
		fSettings.fMargin = margin;
		fSettings.fGraphics = &fDirect;
	}

	void RenderAll()
	{
		for (int i = 0; i < fLayer.CountRenderItems(); i++)
			fLayer.RenderItem(&fDoc, &fWork, &fOutput->fInfo, &fPassBuffer->fInfo, i, &fSettings);
	}

	uint32_t Out(int x, int y) { return fOutput->At(x, y); }

	// Red at alpha 128 composited onto transparent black, which the
	// composite mixes like any other colour.
	static void ExpectHalfRed(uint32_t pixel)
	{
		EXPECT_EQ(0x80u, pixel >> 24);
		EXPECT_NEAR(0x80, int(pixel >> 16 & 0xFF), 1);
		EXPECT_EQ(0u, pixel & 0xFFFF);
	}

	VanuPrefs fSavedPrefs;
	VanuDoc fDoc;
	MeshLayer fLayer;
	RenderSettings fSettings;
	int fMargin = 0;
	std::unique_ptr<Bitmap32> fOutput;
	std::unique_ptr<Bitmap32> fWorkBuffer;
	std::unique_ptr<Bitmap32> fPassBuffer;
	XGraphics fWork;
	XGraphics fDirect;
};

TEST_F(MeshLayerDrawingTest, InstalledRendererMakesDocumentTargets)
{
	std::unique_ptr<QE_Graphics> g(NewLayerGraphics());
	EXPECT_NE(nullptr, dynamic_cast<XGraphics*>(g.get()));
}

// Straight into the output, or through the work buffer with its margin: the
// square lands on the same pixels.
TEST_F(MeshLayerDrawingTest, FilledAndOutlinedSquareLandsItsPixels)
{
	for (bool straight : {true, false}) {
		SCOPED_TRACE(straight ? "straight" : "work buffer");
		fLayer.Mesh().Empty();
		ReadSquare(0.5f, true, true);	// pixels 16 to 48
		SetLook(0, MakeColor(255, 0, 0, 255), MakeColor(0, 0, 255, 255), 4.0f / kSize);
		MakeTargets(8, kBlack);
		if (!straight)
			fSettings.fGraphics = nullptr;
		RenderAll();
		EXPECT_EQ(kRed, Out(32, 32));
		EXPECT_EQ(kRed, Out(24, 40));
		EXPECT_EQ(kBlue, Out(16, 32));	// on the outline, 4 pixels wide
		EXPECT_EQ(kBlue, Out(32, 47));
		EXPECT_EQ(kBlack, Out(10, 32));
		EXPECT_EQ(kBlack, Out(5, 5));
		EXPECT_EQ(kBlack, Out(54, 32));
	}
}

struct PassCase {
	bool fill;
	bool outline;
	float lineWidth;
	int fillCalls;	// calls of the fill effect
	int lineCalls;	// calls of the line effect
};

class MeshLayerPasses : public MeshLayerDrawingTest,
	public ::testing::WithParamInterface<PassCase> {
};

// The effects tell the passes: one per fill, one per outline.
TEST_P(MeshLayerPasses, FillAndOutlineEachGetAPass)
{
	const PassCase& c = GetParam();
	ReadSquare(0.25f, c.fill, c.outline);
	SetLook(0, MakeColor(255, 0, 0, 255), MakeColor(0, 0, 255, 255), c.lineWidth);
	auto* fillEffect = new RecordingEffect(SHAPE_EFFECT_SPLOTCHY);
	auto* lineEffect = new RecordingEffect(SHAPE_EFFECT_SKETCHY);
	Shape(0)->fMyStyle.SetEffect(0, fillEffect);
	Shape(0)->fMyStyle.SetEffect(2, lineEffect);
	MakeTargets(16, kBlack);
	RenderAll();
	EXPECT_EQ(c.fillCalls, fillEffect->fCalls);
	EXPECT_EQ(c.lineCalls, lineEffect->fCalls);
	if (fillEffect->fCalls > 0) {
		EXPECT_EQ(kRed, fillEffect->fMiddle);	// the fill pass's region is coloured
	}
	if (lineEffect->fCalls > 0) {
		EXPECT_EQ(0xFFu, lineEffect->fMiddle & 0xFF);	// the outline's colour...
		EXPECT_EQ(0u, lineEffect->fMiddle & 0xFFFF00);
		EXPECT_EQ(0u, lineEffect->fMiddle >> 24);	// ...and inside the outline nothing
		EXPECT_NEAR(1.0f, lineEffect->fScale, 1e-4f);
	}
}

INSTANTIATE_TEST_SUITE_P(Shapes, MeshLayerPasses, ::testing::Values(
	PassCase{true, false, 4.0f / 64, 1, 0},
	PassCase{true, true, 0.0f, 1, 0},
	PassCase{true, true, 4.0f / 64, 1, 1},
	PassCase{false, true, 4.0f / 64, 0, 1}));

// Two squares meeting half-way through pixel column 32: the lower one strokes
// the edge they share before it is filled, so no background shows there.
TEST_F(MeshLayerDrawingTest, SharedEdgeShowsNoSeam)
{
	const float e = 1.0f / 64.0f;	// x = 32.5 pixels
	std::vector<float> straight3{kPeaked, kPeaked, kPeaked, kPeaked};
	ReadMesh({{-0.5f, -0.5f}, {e, -0.5f}, {e, 0.5f}, {-0.5f, 0.5f}, {0.5f, -0.5f},
			{0.5f, 0.5f}},
		{CurveText{{1, 2}, false, {kPeaked, kPeaked}},
			CurveText{{2, 3, 0, 1}, false, straight3},
			CurveText{{1, 4, 5, 2}, false, straight3}},
		{ShapeText{{{1, 0}, {1, 1}, {1, 2}, {0, 0}}, true, false},
			ShapeText{{{2, 0}, {2, 1}, {2, 2}, {0, 0}}, true, false}});
	SetLook(0, MakeColor(255, 0, 0, 255), MakeColor(0, 0, 0, 255), 0.0f);
	SetLook(1, MakeColor(255, 0, 0, 255), MakeColor(0, 0, 0, 255), 0.0f);
	MakeTargets(8, kBlue);
	RenderAll();
	EXPECT_EQ(kRed, Out(20, 32));
	EXPECT_EQ(kRed, Out(44, 32));
	for (int y = 20; y < 44; y++)
		EXPECT_LE(int(Out(32, y) & 0xFF), 2) << y;	// no blue between them
}

TEST_F(MeshLayerDrawingTest, HalfTransparentFillEndsWithItsAlpha)
{
	ReadSquare(0.5f, true, false);
	SetLook(0, MakeColor(255, 0, 0, 128), MakeColor(0, 0, 0, 255), 0.0f);
	MakeTargets(8, 0);
	RenderAll();
	ExpectHalfRed(Out(32, 32));
	EXPECT_EQ(0u, Out(5, 5));
}

struct NoiseCase {
	bool animated;
	int frame;
	std::vector<int> seeds;
};

class MeshLayerNoisyLines : public MeshLayerDrawingTest,
	public ::testing::WithParamInterface<NoiseCase> {
};

// The copies are checked against the same outline stroked by hand with the
// seeds given.
TEST_P(MeshLayerNoisyLines, ExtraLinesAreCopiesWithTheirOwnSeeds)
{
	const NoiseCase& c = GetParam();
	ReadSquare(0.5f, false, true);
	fLayer.SetScaleCompensation(false);
	fLayer.fNoisyLines = true;
	fLayer.fExtraLines = 2;
	fLayer.fAnimatedNoise = c.animated;
	fLayer.SetCurFrame(c.frame);
	SetLook(0, MakeColor(0, 0, 0, 255), MakeColor(255, 255, 255, 255), 3.0f / kSize);
	MakeTargets(8, kBlack);
	RenderAll();

	Bitmap32 expected(kSize, kSize, kBlack);
	XGraphics reference;
	AttachTarget(reference, expected, 0);
	reference.SetColor(255, 255, 255, 255);
	reference.SetPenWidth(3);
	M_Curve* curve = fLayer.Mesh().GetCurve(0);
	for (int seed : c.seeds) {
		// Amplitude 64 / 30 and scale 64 x 2 / 15 pixels, rounded.
		reference.SetLineNoise(2, 9, seed);
		for (int s = 0; s < 4; s++) {
			QE_Vector2 p[4];
			curve->GetControlPoints(s, &p[0], &p[1], &p[2], &p[3]);
			reference.StrokeThickCurve(p, 3.0f, 3.0f);
		}
	}
	int differing = 0;
	for (int y = 0; y < kSize; y++) {
		for (int x = 0; x < kSize; x++)
			differing += expected.At(x, y) != Out(x, y);
	}
	EXPECT_EQ(0, differing);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MeshLayerNoisyLines, ::testing::Values(
	NoiseCase{false, 0, {0, 7, 14}},
	NoiseCase{false, 5, {0, 7, 14}},
	NoiseCase{true, 5, {5, 12, 19}}));

class MeshLayerBrush : public MeshLayerDrawingTest {
protected:
	void SetUp() override
	{
		MeshLayerDrawingTest::SetUp();
		fBrush = new M_Brush;
		fBrush->fName.Set("test-stamp.png");
		for (QE_PixelBuffer* image : {&fBrush->fBrushMask, &fBrush->fBrushWork}) {
			ASSERT_EQ(QE_OK, image->Allocate(8, 8, 32));
			FillBitmapWhite(*image);
		}
		BrushList().Add(fBrush);
	}

	void TearDown() override
	{
		BrushList().Remove(fBrush);
		delete fBrush;
		MeshLayerDrawingTest::TearDown();
	}

	static void FillBitmapWhite(QE_PixelBuffer& image)
	{
		for (int y = 0; y < image.Height(); y++) {
			for (int x = 0; x < image.Width(); x++)
				std::memcpy(image.PixelAddress(x, y), &kWhite, 4);
		}
	}

	std::vector<uint32_t> RenderOnce()
	{
		MakeTargets(8, kBlack);
		RenderAll();
		return fOutput->fWords;
	}

	static constexpr uint32_t kWhite = 0xFFFFFFFF;
	M_Brush* fBrush = nullptr;
};

// Between two renders of the same frame the shared generator moves on, as
// other frames and layers draw on it.
TEST_F(MeshLayerBrush, MinimizedRandomnessRepeatsTheStamps)
{
	for (bool minimize : {true, false}) {
		SCOPED_TRACE(minimize ? "minimized" : "random");
		fLayer.Mesh().Empty();
		ReadSquare(0.5f, false, true);
		SetLook(0, MakeColor(0, 0, 0, 255), MakeColor(255, 255, 255, 255), 6.0f / kSize);
		M_Style& style = Shape(0)->fMyStyle;
		style.fBrushName.Set("test-stamp.png");
		style.fBrushMask = nullptr;
		style.fBrushWork = nullptr;
		style.fBrushSpacing = 1.5f;
		style.fBrushMinimizeRandomness = minimize;
		SeedRandom(99);
		std::vector<uint32_t> first = RenderOnce();
		for (int i = 0; i < 17; i++)
			NextRandom();
		std::vector<uint32_t> second = RenderOnce();
		int lit = 0;
		for (uint32_t word : first)
			lit += word != kBlack;
		EXPECT_GT(lit, 100);
		EXPECT_EQ(minimize, first == second);
	}
}

TEST_F(MeshLayerBrush, BrushIsDrawnOnlyWithShapeEffects)
{
	ReadSquare(0.5f, false, true);
	SetLook(0, MakeColor(0, 0, 0, 255), MakeColor(255, 255, 255, 255), 6.0f / kSize);
	M_Style& style = Shape(0)->fMyStyle;
	style.fBrushName.Set("test-stamp.png");
	style.fBrushSpacing = 1.5f;
	style.fBrushJitter = 0.0f;
	fSettings.fShapeEffects = 0;
	std::vector<uint32_t> plain = RenderOnce();
	fSettings.fShapeEffects = 1;
	std::vector<uint32_t> brushed = RenderOnce();
	EXPECT_NE(plain, brushed);
	// Without effects the outline is a band: the pixels between two stamps
	// are covered too.
	EXPECT_EQ(kWhite, plain[size_t(16 * kSize + 32)]);
}

struct MarginCase {
	int type;
	int margin;		// of the settings
	int expected;	// of the region around the shape
};

class MeshLayerEffectMargin : public MeshLayerDrawingTest,
	public ::testing::WithParamInterface<MarginCase> {
};

TEST_P(MeshLayerEffectMargin, BlurringEffectsWidenTheRegion)
{
	const MarginCase& c = GetParam();
	const int size = 600;
	fDoc.SetShape(size, size);
	ReadSquare(0.05f, true, false);	// 30 pixels across in the middle
	SetLook(0, MakeColor(255, 0, 0, 255), MakeColor(0, 0, 0, 255), 0.0f);
	auto* effect = new RecordingEffect(c.type);
	Shape(0)->fMyStyle.SetEffect(0, effect);
	MakeTargets(64, kBlack, size);
	fSettings.fMargin = c.margin;
	RenderAll();
	ASSERT_EQ(1, effect->fCalls);
	// The effect's bounds are the shape's, one pixel wider, in the region.
	int shapeWidth = effect->fBounds.right - effect->fBounds.left - 2;
	EXPECT_NEAR(30, shapeWidth, 2);
	EXPECT_NEAR(c.expected - 1, effect->fBounds.left, 1);
	EXPECT_NEAR(c.expected - 1, effect->fBounds.top, 1);
	EXPECT_NEAR(shapeWidth + 2 * c.expected, effect->fRegion.fWidth, 2);
	EXPECT_EQ(effect->fRegion.fWidth, effect->fWork.fWidth);
	EXPECT_EQ(effect->fRegion.fHeight, effect->fWork.fHeight);
	EXPECT_EQ(fPassBuffer->fInfo.fData, effect->fWork.fData);
}

INSTANTIATE_TEST_SUITE_P(Types, MeshLayerEffectMargin, ::testing::Values(
	MarginCase{SHAPE_EFFECT_SOFT_EDGE, 64, 256},
	MarginCase{SHAPE_EFFECT_SHADED, 64, 256},
	MarginCase{SHAPE_EFFECT_SPLOTCHY, 64, 64},
	MarginCase{SHAPE_EFFECT_GRADIENT, 2, 4},
	MarginCase{SHAPE_EFFECT_SOFT_EDGE, 300, 300}));

// A real effect that also records the region it is handed.
template <class Effect>
class RecordingRegion : public Effect {
public:
	void Render(const QE_BitmapInfo* dst, const QE_Rect* bounds, const QE_BitmapInfo* work,
		VanuDoc* doc, float scale) override
	{
		fRegion = *dst;
		fBounds = *bounds;
		Effect::Render(dst, bounds, work, doc, scale);
	}

	QE_BitmapInfo fRegion;
	QE_Rect fBounds;
};

struct ReachCase {
	const char* name;
	int margin;		// of the settings
	int expected;	// of the region around the shape
};

void
PrintTo(const ReachCase& c, std::ostream* out)
{
	*out << c.name;
}

class MeshLayerEffectReach : public MeshLayerDrawingTest,
	public ::testing::WithParamInterface<ReachCase> {
protected:
	// One pixel of the 600-pixel document is 1/600, two pixels of the output.
	ShapeEffect* MakeEffect(const std::string& name)
	{
		if (name == "pen") {
			auto* pen = new RecordingRegion<AngledPenEffect>;
			pen->fRadius = 10.0f / 600.0f;
			fRegion = &pen->fRegion;
			fBounds = &pen->fBounds;
			return pen;
		}
		if (name == "sketchy") {
			auto* sketchy = new RecordingRegion<SketchyEffect>;
			sketchy->fRadius = 20.0f / 600.0f;
			fRegion = &sketchy->fRegion;
			fBounds = &sketchy->fBounds;
			return sketchy;
		}
		if (name == "soft") {
			auto* soft = new RecordingRegion<SoftEdgeEffect>;
			soft->fRadius = 200.0f / 600.0f;
			fRegion = &soft->fRegion;
			fBounds = &soft->fBounds;
			return soft;
		}
		auto* halo = new RecordingRegion<HaloEffect>;
		halo->fInsetRadius = 40.0f / 600.0f;
		fRegion = &halo->fRegion;
		fBounds = &halo->fBounds;
		return halo;
	}

	QE_BitmapInfo* fRegion = nullptr;
	QE_Rect* fBounds = nullptr;
};

// The region reaches as far as the effect's spread needs at the render's
// scale (here 2), beyond the settings' margin and the 256 of the blurring
// effects.
TEST_P(MeshLayerEffectReach, RegionCoversTheEffectsSpread)
{
	const ReachCase& c = GetParam();
	const int size = 1200;
	fDoc.SetShape(600, 600);
	ReadSquare(0.05f, true, false);	// 60 pixels across in the middle
	SetLook(0, MakeColor(255, 0, 0, 255), MakeColor(0, 0, 0, 255), 0.0f);
	Shape(0)->fMyStyle.SetEffect(0, MakeEffect(c.name));
	MakeTargets(64, kBlack, size);
	fDoc.SetShape(600, 600);
	fSettings.fMargin = c.margin;
	RenderAll();
	ASSERT_NE(nullptr, fRegion->fData);
	EXPECT_NEAR(c.expected - 1, fBounds->left, 1);
	EXPECT_NEAR(c.expected - 1, fBounds->top, 1);
}

INSTANTIATE_TEST_SUITE_P(Effects, MeshLayerEffectReach, ::testing::Values(
	ReachCase{"pen", 4, 40},		// 20 pixels, twice
	ReachCase{"sketchy", 4, 20},	// the two passes of a box of 21
	ReachCase{"soft", 64, 400},
	ReachCase{"halo", 4, 4}),
	[](const ::testing::TestParamInfo<ReachCase>& info) { return std::string(info.param.name); });

class MeshLayerTexture : public MeshLayerDrawingTest {
protected:
	std::string ScratchName(const char* leaf)
	{
		return std::string(VANU_TEST_TMP_DIR) + "/meshlayerdrawing-" + std::to_string(getpid())
			+ "-" + leaf;
	}

	void TearDown() override
	{
		for (const std::string& path : fFiles)
			unlink(path.c_str());
		MeshLayerDrawingTest::TearDown();
	}

	std::vector<std::string> fFiles;
};

struct TextureCase {
	const char* kind;	// "image", "missing", "fifo" or "folder"
	bool loaded;		// and the fill at half its alpha
};

class MeshLayerTextureFiles : public MeshLayerTexture,
	public ::testing::WithParamInterface<TextureCase> {
};

// The fill texture's red channel scales the fill's alpha; a path that is not a
// readable regular file leaves the shape untextured and is tried again later.
TEST_P(MeshLayerTextureFiles, FillTextureScalesTheAlpha)
{
	const TextureCase& c = GetParam();
	InitImageCodecs();
	std::string path = ScratchName(std::string(c.kind).append(".png").c_str());
	std::string kind = c.kind;
	if (kind == "image") {
		QE_PixelBuffer image;
		ASSERT_EQ(QE_OK, image.Allocate(8, 8, 32));
		for (int y = 0; y < 8; y++) {
			for (int x = 0; x < 8; x++) {
				uint32_t grey = 0xFF808080;
				std::memcpy(image.PixelAddress(x, y), &grey, 4);
			}
		}
		ASSERT_EQ(QE_OK, SaveImage(QE_Path(path.c_str()), &image, gPngFormat, 95));
		fFiles.push_back(path);
	} else if (kind == "fifo") {
		ASSERT_EQ(0, mkfifo(path.c_str(), 0600));
		fFiles.push_back(path);
	} else if (kind == "folder") {
		ASSERT_EQ(0, mkdir(path.c_str(), 0700));
	}
	ReadSquare(0.5f, true, false);
	SetLook(0, MakeColor(255, 0, 0, 255), MakeColor(0, 0, 0, 255), 0.0f);
	fLayer.fFillTexturePath.Set(path.c_str());
	MakeTargets(8, 0);
	RenderAll();
	if (kind == "folder")
		rmdir(path.c_str());
	if (c.loaded)
		ExpectHalfRed(Out(32, 32));
	else
		EXPECT_EQ(kRed, Out(32, 32));
	EXPECT_EQ(c.loaded, fLayer.fFillTexture.IsValid());
}

INSTANTIATE_TEST_SUITE_P(Files, MeshLayerTextureFiles, ::testing::Values(
	TextureCase{"image", true},
	TextureCase{"missing", false},
	TextureCase{"fifo", false},
	TextureCase{"folder", false}));

// The editor drawing, into one target.
class MeshLayerEditorDrawing : public MeshLayerDrawingTest {
protected:
	void SetUp() override
	{
		MeshLayerDrawingTest::SetUp();
		fBitmap = std::make_unique<Bitmap32>(kSize, kSize, kBlack);
		AttachTarget(fTarget, *fBitmap, 0);
	}

	void Draw(int mode, VanuLayer* current)
	{
		fLayer.Draw(&fDoc, &fTarget, mode, current, &fSettings);
	}

	int Count(uint32_t color) const
	{
		int count = 0;
		for (uint32_t word : fBitmap->fWords)
			count += word == color;
		return count;
	}

	std::unique_ptr<Bitmap32> fBitmap;
	XGraphics fTarget;
};

TEST_F(MeshLayerEditorDrawing, OverlayDrawsCurvesPointsAndOriginButNoShapes)
{
	ReadSquare(0.5f, true, true);
	SetLook(0, MakeColor(0, 255, 0, 255), MakeColor(0, 255, 0, 255), 2.0f / kSize);
	fLayer.Mesh().GetPoint(0)->fSelected = true;
	fLayer.ShowConstructionCurves(true);
	fSettings.fQualityFlags = 0x2FE;	// no anti-aliasing: exact colours
	const VanuPrefs& prefs = VanuPreferences();
	auto word = [](rgb_color c) {
		return uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
	};

	Draw(2, &fLayer);
	EXPECT_EQ(0, Count(0xFF00FF00));
	EXPECT_GT(Count(word(prefs.fColObj)), 50);	// curves and unselected points
	EXPECT_GT(Count(word(prefs.fColSel)), 10);	// the selected point
	int nearOrigin = 0;
	for (int y = 29; y <= 35; y++) {
		for (int x = 29; x <= 35; x++)
			nearOrigin += fBitmap->At(x, y) != kBlack;
	}
	EXPECT_GT(nearOrigin, 4);

	// The shapes themselves belong to the other modes.
	Draw(0, nullptr);
	EXPECT_GT(Count(0xFF00FF00), 500);
}

TEST_F(MeshLayerEditorDrawing, SelectedShapeIsHatchedAndHighlighted)
{
	ReadSquare(0.5f, true, false);
	SetLook(0, MakeColor(255, 255, 255, 255), MakeColor(0, 0, 0, 255), 0.0f);
	Shape(0)->fSelected = true;
	Draw(1, nullptr);
	int white = 0;
	int black = 0;
	for (int y = 20; y < 44; y++) {
		for (int x = 20; x < 44; x++) {
			white += fBitmap->At(x, y) == 0xFFFFFFFF;
			black += fBitmap->At(x, y) == kBlack;
		}
	}
	EXPECT_GT(white, 200);
	EXPECT_GT(black, 200);

	fBitmap->fWords.assign(fBitmap->fWords.size(), kBlack);
	MeshLayerDrawing drawing(fLayer, &fDoc, &fTarget, &fSettings);
	drawing.DrawShape(0, 1, true);
	uint32_t middle = fBitmap->At(32, 32);
	EXPECT_NEAR(64, int(middle >> 16 & 0xFF), 1);
	EXPECT_NEAR(64, int(middle & 0xFF), 1);
}

struct QualityCase {
	int settingsFlags;
	int preferenceFlags;
	bool filled;
};

class MeshLayerQualityFlags : public MeshLayerEditorDrawing,
	public ::testing::WithParamInterface<QualityCase> {
};

// The render's own flags when it has any, else the preference.
TEST_P(MeshLayerQualityFlags, FillsFollowTheDisplayFlags)
{
	const QualityCase& c = GetParam();
	ReadSquare(0.5f, true, false);
	SetLook(0, MakeColor(255, 0, 0, 255), MakeColor(0, 0, 0, 255), 0.0f);
	fSettings.fQualityFlags = c.settingsFlags;
	VanuPreferences().fQualityFlags = c.preferenceFlags;
	Draw(4, nullptr);
	EXPECT_EQ(c.filled, fBitmap->At(32, 32) == kRed);
	EXPECT_EQ(c.preferenceFlags, VanuPreferences().fQualityFlags);
}

INSTANTIATE_TEST_SUITE_P(Flags, MeshLayerQualityFlags, ::testing::Values(
	QualityCase{0x3FE, 0, true},
	QualityCase{0x3FA, 0x3FE, false},	// the render's flags without fills
	QualityCase{0, 0x3FE, true},
	QualityCase{0, 0x3FA, false}));

struct MaskingCase {
	int maskingMode;
	int qualityFlags;
	int fillMode;	// kept in the layer
	bool painted;
};

class MeshLayerMasking : public MeshLayerEditorDrawing,
	public ::testing::WithParamInterface<MaskingCase> {
};

// Drawn over a mask plane that is clear everywhere.
TEST_P(MeshLayerMasking, MaskingModeChoosesTheFillMode)
{
	const MaskingCase& c = GetParam();
	ReadSquare(0.5f, true, false);
	SetLook(0, MakeColor(255, 0, 0, 255), MakeColor(0, 0, 0, 255), 0.0f);
	fLayer.SetMaskingMode(c.maskingMode);
	fSettings.fQualityFlags = c.qualityFlags;
	fTarget.PushMask(false);
	Draw(4, nullptr);
	EXPECT_EQ(c.fillMode, fLayer.fFillMode);
	EXPECT_EQ(c.painted, fBitmap->At(32, 32) == kRed);
}

INSTANTIATE_TEST_SUITE_P(Modes, MeshLayerMasking, ::testing::Values(
	MaskingCase{0, 0x3FE, 4, false},
	MaskingCase{0, 0x3BE, 1, true},	// masking off
	MaskingCase{1, 0x3FE, 1, true},
	MaskingCase{2, 0x3FE, 12, true},
	MaskingCase{3, 0x3FE, 20, false},
	MaskingCase{4, 0x3FE, 8, false},
	MaskingCase{5, 0x3FE, 16, false},
	MaskingCase{6, 0x3FE, 12, true}));

// A group without a group mask passes its own masking mode on; one with a
// group mask leaves the layer its own.
TEST_F(MeshLayerEditorDrawing, GroupWithoutMaskGivesItsMaskingMode)
{
	ReadSquare(0.5f, true, false);
	SetLook(0, MakeColor(255, 0, 0, 255), MakeColor(0, 0, 0, 255), 0.0f);
	fLayer.SetMaskingMode(MM_NOTMASKED);
	GroupLayer group;
	group.SetMaskingMode(MM_ADD_MASK_INVIS);
	fLayer.SetParent(&group);
	struct Case { int groupMask; int fillMode; };
	for (const Case& c : {Case{GROUP_MASK_NONE, 8}, Case{GROUP_MASK_SHOW_ALL, 1}}) {
		group.SetGroupMask(c.groupMask);
		fTarget.PushMask(false);
		Draw(4, nullptr);
		fTarget.PopMask();
		EXPECT_EQ(c.fillMode, fLayer.fFillMode) << c.groupMask;
	}
	fLayer.SetParent(nullptr);
}

TEST_F(MeshLayerEditorDrawing, OnionSkinOfTheCurrentLayerSkipsOthers)
{
	ReadSquare(0.5f, true, false);
	SetLook(0, MakeColor(255, 0, 0, 255), MakeColor(0, 0, 0, 255), 0.0f);
	MeshLayer other;
	Draw(9, &other);
	EXPECT_EQ(0, Count(kRed));
	Draw(9, &fLayer);
	EXPECT_GT(Count(kRed), 500);
}

struct BoneToolCase {
	const char* tool;
	bool follows;	// the points follow their bone at frame 0
};

class MeshLayerBonePreview : public MeshLayerEditorDrawing,
	public ::testing::WithParamInterface<BoneToolCase> {
};

// The bone moves its points a quarter unit (8 pixels) to the right.
TEST_P(MeshLayerBonePreview, BoneToolsMovePointsForOneDrawing)
{
	const BoneToolCase& c = GetParam();
	BoneLayer bones;
	M_Bone* bone = bones.Skeleton()->AddBone(0);
	ASSERT_NE(nullptr, bone);
	bone->fPtMatrix.Identity();
	bone->fPtMatrix.Translate(0.25f, 0.0f, 0.0f);
	ReadSquare(0.5f, true, false);
	SetLook(0, MakeColor(255, 0, 0, 255), MakeColor(0, 0, 0, 255), 0.0f);
	fLayer.SetParent(&bones);
	fLayer.SetLayerParentBone(-1);
	for (int i = 0; i < fLayer.Mesh().GetNumPoints(); i++)
		fLayer.Mesh().GetPoint(i)->fParent = 0;
	fDoc.fToolName.Set(c.tool);
	Draw(4, nullptr);
	fLayer.SetParent(nullptr);
	EXPECT_EQ(c.follows, fBitmap->At(52, 32) == kRed);
	EXPECT_EQ(!c.follows, fBitmap->At(20, 32) == kRed);
	EXPECT_FLOAT_EQ(-0.5f, fLayer.Mesh().GetPoint(0)->fPos.x);	// put back afterwards
}

INSTANTIATE_TEST_SUITE_P(Tools, MeshLayerBonePreview, ::testing::Values(
	BoneToolCase{"QE_ManipulateBones", true},
	BoneToolCase{"QE_OffsetBone", true},
	BoneToolCase{"QE_TranslatePoints", false}));

}	// namespace

}  // namespace meshlayerdrawing_test
