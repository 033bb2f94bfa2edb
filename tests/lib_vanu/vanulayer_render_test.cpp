// tests/lib_vanu/vanulayer_render_test.cpp: the layer render hooks: when a layer
// asks for an off-screen buffer, which earlier frames the motion blur draws
// and how opaque and that it leaves the state it found, the shadow and shading
// offsets, the hsv image and the depth of field.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_blendmodes.h"
#include "core/qe_blendtables.h"
#include "core/qe_depthrasterizer.h"
#include "core/qe_filestream.h"
#include "core/qe_graphics.h"
#include "core/qe_imagecodec.h"
#include "core/qe_pixelaccess.h"
#include "core/qe_pixelbuffer.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/mesh3dlayer.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "tests/support/document_state.h"
#include "tests/support/layer_script_recorder.h"

namespace vanulayer_render_test {

namespace {

uint32_t
PixelAt(const QE_PixelBuffer& buffer, int x, int y)
{
	return LoadPixel32(buffer.PixelAddress(x, y));
}

int
AlphaAt(const QE_PixelBuffer& buffer, int x, int y)
{
	return int(PixelAt(buffer, x, y) >> 24);
}

void
SetPixel(QE_PixelBuffer& buffer, int x, int y, uint32_t word)
{
	StorePixel32(buffer.PixelAddress(x, y), word);
}

void
Clear(QE_PixelBuffer& buffer)
{
	for (int y = 0; y < buffer.Height(); y++) {
		for (int x = 0; x < buffer.Width(); x++)
			SetPixel(buffer, x, y, 0);
	}
}

// A frame of the given size with its drawing context, effects buffers and
// settings, as the render job hands them to a layer.
class RenderFrame : public ::testing::Test {
protected:
	void SetUp() override
	{
		BuildBlendTables();
		InitRenderSettings(fSettings);
		Size(40, 30);
	}

	void TearDown() override { fGraphics.EndDraw(); }

	void Size(int width, int height, float zoom = 1.0f)
	{
		ASSERT_EQ(QE_OK, fOutput.Allocate(width, height, 32));
		ASSERT_EQ(QE_OK, fAux.Allocate(width, height, 32));
		Clear(fOutput);
		Clear(fAux);
		ASSERT_EQ(QE_OK, fGraphics.SetBitmap(fOutput.Bitmap()));
		fGraphics.SetViewMode(2);
		fGraphics.SetZoom(zoom);
		fGraphics.BeginDraw();
	}

	bool Begin(VanuLayer& layer)
	{
		return layer.BeginRender(&fDoc, &fGraphics, fOutput.Bitmap(), fAux.Bitmap(),
			&fOffscreen, &fSettings);
	}

	void End(VanuLayer& layer)
	{
		layer.EndRender(&fDoc, &fGraphics, fOutput.Bitmap(), &fOffscreen, fAux.Bitmap(),
			&fSettings);
	}

	VanuDoc fDoc;
	QE_PixelBuffer fOutput;
	QE_PixelBuffer fAux;
	QE_PixelBuffer fOffscreen;
	QE_Graphics fGraphics;
	RenderSettings fSettings;
};

// Stands for the PSD writer of a render; the hooks only compare it with null.
char gPsdWriterStandIn;

PsdWriter*
SomePsdWriter()
{
	return reinterpret_cast<PsdWriter*>(&gPsdWriterStandIn);
}

struct DecisionCase {
	const char* name;
	void (*prepare)(VanuLayer& layer, RenderSettings& settings);
	bool threeD;
	bool offscreen;
};

class RenderDecision : public RenderFrame, public ::testing::WithParamInterface<DecisionCase> {};

TEST_P(RenderDecision, OffscreenOnlyWhenAnEffectNeedsIt)
{
	const DecisionCase& c = GetParam();
	std::unique_ptr<VanuLayer> layer(c.threeD ? static_cast<VanuLayer*>(new Mesh3DLayer)
		: new VanuLayer);
	c.prepare(*layer, fSettings);
	layer->SetCurFrame(0);
	EXPECT_EQ(c.offscreen, Begin(*layer));
	EXPECT_EQ(c.offscreen, fOffscreen.IsValid());
	if (c.offscreen) {
		EXPECT_EQ(40, fOffscreen.Width());
		EXPECT_EQ(30, fOffscreen.Height());
		EXPECT_EQ(32, fOffscreen.Depth());
		EXPECT_EQ(0u, PixelAt(fOffscreen, 39, 29));
	}
}

INSTANTIATE_TEST_SUITE_P(Table, RenderDecision, ::testing::Values(
	DecisionCase{"Defaults", [](VanuLayer&, RenderSettings&) {}, false, false},
	DecisionCase{"HalfOpacity",
		[](VanuLayer& l, RenderSettings&) { l.fAlpha.SetValue(0, 0.5f); }, false, true},
	DecisionCase{"Shadow",
		[](VanuLayer& l, RenderSettings&) { l.fLayerShadow.SetValue(0, true); }, false, true},
	DecisionCase{"Shading",
		[](VanuLayer& l, RenderSettings&) { l.fLayerShading.SetValue(0, true); }, false, true},
	DecisionCase{"Blur",
		[](VanuLayer& l, RenderSettings&) { l.fBlur.SetValue(0, 0.01f); }, false, true},
	DecisionCase{"BlurAtTheThreshold",
		[](VanuLayer& l, RenderSettings&) { l.fBlur.SetValue(0, 1e-6f); }, false, false},
	DecisionCase{"BlendMode",
		[](VanuLayer& l, RenderSettings&) { l.SetBlendingMode(BM_MULTIPLY); }, false, true},
	// For a PSD file too: the render job draws the copy that the file's layer
	// needs, while the frame is drawn as in any other format.
	DecisionCase{"PsdOutput",
		[](VanuLayer&, RenderSettings& s) { s.fPsdWriter = SomePsdWriter(); }, false, false},
	DecisionCase{"ThreeDLayer", [](VanuLayer&, RenderSettings&) {}, true, true},
	DecisionCase{"EffectsOffWithOpacity", [](VanuLayer& l, RenderSettings& s) {
		l.fAlpha.SetValue(0, 0.5f);
		l.fLayerShadow.SetValue(0, true);
		s.fLayerEffects = 0;
	}, false, false},
	DecisionCase{"EffectsOffThreeD",
		[](VanuLayer&, RenderSettings& s) { s.fLayerEffects = 0; }, true, false}),
	[](const ::testing::TestParamInfo<DecisionCase>& info) { return info.param.name; });

TEST_F(RenderFrame, AnAllocatedBufferIsKept)
{
	VanuLayer layer;
	layer.fAlpha.SetValue(0, 0.5f);
	layer.SetCurFrame(0);
	ASSERT_EQ(QE_OK, fOffscreen.Allocate(8, 8, 32));
	SetPixel(fOffscreen, 1, 1, 0xFF123456u);
	EXPECT_TRUE(Begin(layer));
	EXPECT_EQ(8, fOffscreen.Width());
	EXPECT_EQ(0xFF123456u, PixelAt(fOffscreen, 1, 1));
}

TEST_F(RenderFrame, AnHsvImageIsLoadedOnceAndAsksForABuffer)
{
	InitImageCodecs();
	VanuLayer layer;
	layer.SetHsvImage((std::string(VANU_TEST_DATA_DIR) + "/images/png_rgb8.png").c_str());
	fSettings.fLayerEffects = 0;
	EXPECT_FALSE(Begin(layer));	// loaded even without layer effects
	ASSERT_TRUE(layer.fHsvRaster.IsValid());
	fSettings.fLayerEffects = 1;
	EXPECT_TRUE(Begin(layer));
	layer.SetHsvImage("");
	EXPECT_FALSE(layer.fHsvRaster.IsValid());
}

// Motion blur.

// Paints column fFrame of its target opaque white, so that each frame drawn
// leaves its own mark, and notes the frames and drawing contexts it saw.
class ColumnLayer : public VanuLayer {
public:
	int CountRenderItems() override { return 1; }

	void RenderItem(VanuDoc*, QE_Graphics*, QE_BitmapInfo* target, QE_BitmapInfo*, int,
		RenderSettings* settings) override
	{
		fFrames.push_back(fFrame);
		fContexts.push_back(settings->fGraphics);
		if (fFrame < 0 || fFrame >= target->fWidth)
			return;
		for (int y = 0; y < target->fHeight; y++)
			StorePixel32(RowAddress(*target, y) + 4 * fFrame, 0xFFFFFFFFu);
	}

	std::vector<int> fFrames;
	std::vector<QE_Graphics*> fContexts;
};

struct BlurCase {
	const char* name;
	float frames;
	float skip;
	int frame;
	std::vector<int> drawn;		// the earlier frames, in drawing order
	std::vector<int> alphas;	// of their columns afterwards
};

class MotionBlur : public RenderFrame, public ::testing::WithParamInterface<BlurCase> {};

TEST_P(MotionBlur, DrawsTheEarlierFramesUnderTheCurrentOne)
{
	const BlurCase& c = GetParam();
	ColumnLayer* layer = new ColumnLayer;
	fDoc.AddLayer(layer);
	layer->fMotionBlur.SetValue(0, true);
	layer->fMotionBlurFrames.SetValue(0, c.frames);
	layer->fMotionBlurSkip.SetValue(0, c.skip);
	layer->fMotionBlurRadius.SetValue(0, 0.0f);
	fDoc.SetCurFrame(c.frame);
	QE_Graphics context;
	fSettings.fGraphics = &context;
	QE_DepthRasterizer* depth = reinterpret_cast<QE_DepthRasterizer*>(&gPsdWriterStandIn);
	fSettings.fDepthRasterizer = depth;

	EXPECT_FALSE(Begin(*layer));	// the layer itself needs no buffer
	EXPECT_EQ(c.drawn, layer->fFrames);
	for (size_t i = 0; i < c.drawn.size() && i < c.alphas.size(); i++)
		EXPECT_NEAR(c.alphas[i], AlphaAt(fOutput, c.drawn[i], 3), 1) << c.drawn[i];
	int marked = 0;
	for (int x = 0; x < fOutput.Width(); x++)
		marked += AlphaAt(fOutput, x, 3) != 0;
	EXPECT_EQ(int(c.drawn.size()), marked);
	for (QE_Graphics* seen : layer->fContexts)
		EXPECT_EQ(nullptr, seen);
	EXPECT_EQ(&context, fSettings.fGraphics);
	EXPECT_EQ(depth, fSettings.fDepthRasterizer);
	EXPECT_FALSE(fOffscreen.IsValid());
	EXPECT_FALSE(layer->fInMotionBlur);
	EXPECT_EQ(c.frame, fDoc.CurFrame());
	EXPECT_EQ(c.frame, layer->CurFrame());
}

INSTANTIATE_TEST_SUITE_P(Table, MotionBlur, ::testing::Values(
	BlurCase{"TwoFramesSkipOne", 2, 1, 10, {8, 9}, {77, 128}},
	BlurCase{"ThreeFramesSkipTwo", 3, 2, 10, {4, 6, 8}, {77, 102, 128}},
	BlurCase{"OneFrameTakesTheStartOpacity", 1, 1, 10, {9}, {128}},
	BlurCase{"RoundedCounts", 1.5f, 0.6f, 10, {8, 9}, {77, 128}},
	BlurCase{"AtFrameOneNothingEarlier", 2, 1, 1, {}, {}},
	BlurCase{"FramesZero", 0, 1, 10, {}, {}},
	BlurCase{"SkipZero", 2, 0, 10, {}, {}},
	BlurCase{"NegativeSkip", 2, -3, 10, {}, {}},
	BlurCase{"NegativeFrames", -5, 1, 10, {}, {}},
	// A count read from a file is held to 100 earlier frames.
	BlurCase{"ABillionFrames", 1e9f, 1, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {}},
	BlurCase{"HugeSkip", 2, 2e9f, 10, {}, {}}),
	[](const ::testing::TestParamInfo<BlurCase>& info) { return info.param.name; });

// The document a blur pass leaves: at each frame the state of the same
// document drawn without the blur, the bones' swing neither stepped again nor
// lost to the pose of their channels.
struct BlurStateCase {
	const char* name;
	const char* file;
};

class MotionBlurState : public RenderFrame, public ::testing::WithParamInterface<BlurStateCase> {
protected:
	std::unique_ptr<VanuDoc> Read()
	{
		std::unique_ptr<VanuDoc> doc(new VanuDoc);
		std::string path = std::string(VANU_TEST_DATA_DIR) + "/render/" + GetParam().file;
		QE_FileStream stream;
		if (stream.Open(path.c_str(), true) != QE_OK || !doc->Read(stream))
			return nullptr;
		return doc;
	}
};

// The first layer in file order, at any depth, whose motion blur is on.
VanuLayer*
BlurredLayer(VanuLayer* layer)
{
	if (layer->fMotionBlur.value)
		return layer;
	GroupLayer* group = layer->IsGroupType() ? static_cast<GroupLayer*>(layer) : nullptr;
	for (int i = 0; group != nullptr && i < group->CountLayers(); i++) {
		if (VanuLayer* found = BlurredLayer(group->Layer(i)))
			return found;
	}
	return nullptr;
}

const int kBlurStateFrames = 8;

TEST_P(MotionBlurState, LeavesTheStateAsItFoundIt)
{
	std::unique_ptr<VanuDoc> blurred = Read();
	std::unique_ptr<VanuDoc> plain = Read();
	ASSERT_NE(nullptr, blurred);
	ASSERT_NE(nullptr, plain);
	Size(blurred->Width(), blurred->Height());
	for (int frame = 1; frame <= kBlurStateFrames; frame++) {
		blurred->StepToFrame(frame, fSettings);
		plain->StepToFrame(frame, fSettings);
		VanuLayer* layer = BlurredLayer(blurred->Layer(0));
		ASSERT_NE(nullptr, layer);
		layer->BeginRender(blurred.get(), &fGraphics, fOutput.Bitmap(), fAux.Bitmap(),
			&fOffscreen, &fSettings);
		fOffscreen.Free();
		EXPECT_EQ(DocumentStateText(*plain), DocumentStateText(*blurred)) << "frame " << frame;
	}
}

INSTANTIATE_TEST_SUITE_P(Table, MotionBlurState, ::testing::Values(
	BlurStateCase{"OnTheLayerTheBonesMove", "arm_blur.vanu"},
	BlurStateCase{"OnTheBoneLayer", "arm_bones_blur.vanu"}),
	[](const ::testing::TestParamInfo<BlurStateCase>& info) { return info.param.name; });

// Layer scripts run at the earlier frames, then again at the current one: a
// script that counts its calls counts them.
TEST_F(RenderFrame, MotionBlurRunsLayerScriptsAtTheEarlierFrames)
{
	LayerScriptRecorder scripts;
	MeshLayer* scripted = new MeshLayer;
	scripted->SetLayerScript("count.lua");
	fDoc.AddLayer(scripted);
	ColumnLayer* layer = new ColumnLayer;
	fDoc.AddLayer(layer);
	layer->fMotionBlur.SetValue(0, true);
	layer->fMotionBlurFrames.SetValue(0, 2.0f);
	layer->fMotionBlurSkip.SetValue(0, 1.0f);
	fDoc.SetCurFrame(10);
	scripts.fFrames.clear();
	Begin(*layer);
	EXPECT_EQ(std::vector<int>({8, 9, 10}), scripts.fFrames);
}

// Makes a depth renderer while drawing, as a 3D layer's first render does.
class DepthMakingLayer : public VanuLayer {
public:
	int CountRenderItems() override { return 1; }

	void RenderItem(VanuDoc*, QE_Graphics*, QE_BitmapInfo*, QE_BitmapInfo*, int,
		RenderSettings* settings) override
	{
		if (settings->fDepthRasterizer == nullptr) {
			settings->fDepthRasterizer = new QE_DepthRasterizer;
			fMade++;
		}
	}

	int fMade = 0;
};

// The set-aside renderer comes back and the one made during the pass is
// deleted (the sanitizer build reports it otherwise).
TEST_F(RenderFrame, MotionBlurDeletesTheDepthRendererItMade)
{
	DepthMakingLayer* layer = new DepthMakingLayer;
	fDoc.AddLayer(layer);
	layer->fMotionBlur.SetValue(0, true);
	layer->fMotionBlurFrames.SetValue(0, 2.0f);
	layer->fMotionBlurSkip.SetValue(0, 1.0f);
	fDoc.SetCurFrame(10);
	QE_DepthRasterizer kept;
	fSettings.fDepthRasterizer = &kept;
	Begin(*layer);
	EXPECT_EQ(1, layer->fMade);	// the pass starts without one, then keeps its own
	EXPECT_EQ(&kept, fSettings.fDepthRasterizer);
}

TEST_F(RenderFrame, MotionBlurNeedsLayerEffects)
{
	ColumnLayer* layer = new ColumnLayer;
	fDoc.AddLayer(layer);
	layer->fMotionBlur.SetValue(0, true);
	fDoc.SetCurFrame(10);
	fSettings.fLayerEffects = 0;
	EXPECT_FALSE(Begin(*layer));
	EXPECT_TRUE(layer->fFrames.empty());
}

TEST_F(RenderFrame, MotionBlurOfALayerWithEffectsFinishesEachCopy)
{
	ColumnLayer* layer = new ColumnLayer;
	fDoc.AddLayer(layer);
	layer->fMotionBlur.SetValue(0, true);
	layer->fMotionBlurFrames.SetValue(0, 1.0f);
	layer->fMotionBlurRadius.SetValue(0, 0.0f);
	layer->fAlpha.SetValue(0, 0.5f);	// each copy goes through EndRender
	fDoc.SetCurFrame(10);
	fSettings.fPsdWriter = SomePsdWriter();
	EXPECT_TRUE(Begin(*layer));
	EXPECT_EQ(std::vector<int>{9}, layer->fFrames);
	// Half opacity from EndRender (the copy's PSD writer is null), then the
	// copy's start opacity 0.5: about 64.
	EXPECT_NEAR(64, AlphaAt(fOutput, 9, 0), 1);
	EXPECT_EQ(SomePsdWriter(), fSettings.fPsdWriter);
	ASSERT_TRUE(fOffscreen.IsValid());	// allocated anew for the layer itself
	EXPECT_EQ(0u, PixelAt(fOffscreen, 9, 0));
}

// Layer effects.

void
SetShadow(VanuLayer& layer, float blur)
{
	layer.fLayerShadow.SetValue(0, true);
	layer.fShadowBlur.SetValue(0, blur);
	layer.SetCurFrame(0);
}

TEST_F(RenderFrame, ShadowAtSevenQuartersPiFallsSixPixelsRightAndDown)
{
	fDoc.SetShape(40, 240);	// 1/30 of 240 pixels at 7π/4: (5.66, 5.66) rounds to (6, 6)
	Size(40, 240);
	VanuLayer layer;
	SetShadow(layer, 0.0f);
	ASSERT_EQ(QE_OK, fOffscreen.Allocate(40, 240, 32));
	Clear(fOffscreen);
	SetPixel(fOffscreen, 10, 10, 0xFFFFFFFFu);
	End(layer);
	EXPECT_EQ(0xFFFFFFFFu, PixelAt(fOffscreen, 10, 10));
	EXPECT_NEAR(128, AlphaAt(fOffscreen, 16, 16), 1);
	EXPECT_EQ(0u, PixelAt(fOffscreen, 16, 16) & 0x00FFFFFFu);	// black
	for (auto [x, y] : {std::pair{4, 4}, {16, 4}, {4, 16}, {15, 16}, {16, 15}, {17, 17}})
		EXPECT_EQ(0, AlphaAt(fOffscreen, x, y)) << x << "," << y;
}

TEST_F(RenderFrame, ShadowOffsetFollowsTheZoom)
{
	fDoc.SetShape(40, 240);
	Size(40, 240, 0.5f);	// k = 0.5: (2.83, 2.83) rounds to (3, 3)
	for (bool compensation : {true, false}) {
		VanuLayer layer;
		layer.SetScaleCompensation(compensation);
		SetShadow(layer, 0.0f);
		ASSERT_EQ(QE_OK, fOffscreen.Allocate(40, 240, 32));
		Clear(fOffscreen);
		SetPixel(fOffscreen, 10, 10, 0xFFFFFFFFu);
		End(layer);
		EXPECT_NEAR(128, AlphaAt(fOffscreen, 13, 13), 1) << compensation;
		EXPECT_EQ(0, AlphaAt(fOffscreen, 16, 16)) << compensation;
	}
}

TEST_F(RenderFrame, ShadingDarkensTheLayerAwayFromTheLightAndKeepsItsAlpha)
{
	fDoc.SetShape(40, 240);
	Size(40, 240);
	VanuLayer layer;
	layer.fLayerShading.SetValue(0, true);
	layer.fShadingBlur.SetValue(0, 0.0f);
	layer.SetCurFrame(0);
	ASSERT_EQ(QE_OK, fOffscreen.Allocate(40, 240, 32));
	Clear(fOffscreen);
	for (int y = 10; y < 20; y++) {
		for (int x = 10; x < 20; x++)
			SetPixel(fOffscreen, x, y, 0xFFFFFFFFu);
	}
	End(layer);
	// The copy moves 6 pixels up and left; where it does not cover the layer
	// the shading colour (black at half strength) lies over it.
	EXPECT_EQ(0xFFFFFFFFu, PixelAt(fOffscreen, 12, 12));
	uint32_t shaded = PixelAt(fOffscreen, 17, 17);
	EXPECT_EQ(255u, shaded >> 24);
	EXPECT_NEAR(127, int((shaded >> 16) & 0xFF), 2);
	EXPECT_EQ(0, AlphaAt(fOffscreen, 25, 25));
}

TEST_F(RenderFrame, NeutralHsvImageKeepsTheColours)
{
	VanuLayer layer;
	ASSERT_EQ(QE_OK, layer.fHsvRaster.Allocate(3, 2, 32));
	for (int y = 0; y < 2; y++) {
		for (int x = 0; x < 3; x++)
			SetPixel(layer.fHsvRaster, x, y, 0xFF808080u);
	}
	const uint32_t colours[] = {0xFFFF0000u, 0xFF20A040u, 0xFF3366CCu, 0xFF808080u,
		0xFFFFFFFFu, 0xFF000000u, 0xFFC08030u};
	ASSERT_EQ(QE_OK, fOffscreen.Allocate(7, 5, 32));
	for (int y = 0; y < 5; y++) {
		for (int x = 0; x < 7; x++)
			SetPixel(fOffscreen, x, y, colours[(x + y) % 7]);
	}
	End(layer);
	for (int y = 0; y < 5; y++) {
		for (int x = 0; x < 7; x++) {
			uint32_t before = colours[(x + y) % 7];
			uint32_t after = PixelAt(fOffscreen, x, y);
			for (int shift : {0, 8, 16})
				EXPECT_NEAR(int((before >> shift) & 0xFF), int((after >> shift) & 0xFF), 3)
					<< x << "," << y;
			EXPECT_EQ(before >> 24, after >> 24);
		}
	}
}

TEST_F(RenderFrame, HsvImageShiftsLightnessTiledFromTheCorner)
{
	VanuLayer layer;
	ASSERT_EQ(QE_OK, layer.fHsvRaster.Allocate(2, 1, 32));
	SetPixel(layer.fHsvRaster, 0, 0, 0xFF808080u);
	SetPixel(layer.fHsvRaster, 1, 0, 0xFF8080FFu);	// lightness + 127
	ASSERT_EQ(QE_OK, fOffscreen.Allocate(4, 1, 32));
	for (int x = 0; x < 4; x++)
		SetPixel(fOffscreen, x, 0, 0xFF404040u);
	End(layer);
	EXPECT_NEAR(0x40, int(PixelAt(fOffscreen, 0, 0) & 0xFF), 2);
	EXPECT_GT(int(PixelAt(fOffscreen, 1, 0) & 0xFF), 0xB0);
	EXPECT_NEAR(0x40, int(PixelAt(fOffscreen, 2, 0) & 0xFF), 2);
	EXPECT_GT(int(PixelAt(fOffscreen, 3, 0) & 0xFF), 0xB0);
}

TEST_F(RenderFrame, OpacityGoesToThePsdRecordOnlyForTopLevelLayers)
{
	VanuLayer top;
	top.fAlpha.SetValue(0, 0.5f);
	top.SetCurFrame(0);
	VanuLayer parent;
	VanuLayer sub;
	sub.SetParent(&parent);
	sub.fAlpha.SetValue(0, 0.5f);
	sub.SetCurFrame(0);
	struct Case { VanuLayer* layer; bool psd; int alpha; };
	for (const Case& c : {Case{&top, false, 128}, Case{&top, true, 255},
			Case{&sub, true, 128}}) {
		fSettings.fPsdWriter = c.psd ? SomePsdWriter() : nullptr;
		ASSERT_EQ(QE_OK, fOffscreen.Allocate(2, 2, 32));
		Clear(fOffscreen);
		SetPixel(fOffscreen, 0, 0, 0xFFFFFFFFu);
		End(*c.layer);
		EXPECT_NEAR(c.alpha, AlphaAt(fOffscreen, 0, 0), 1) << c.psd;
	}
}

// Without layer effects the end step makes the premultiplied drawing
// straight alpha and applies nothing of the effects, not even the opacity.
TEST_F(RenderFrame, WithoutLayerEffectsTheEndOnlyStraightensTheBuffer)
{
	VanuLayer parent;
	VanuLayer sub;
	sub.SetParent(&parent);
	sub.fAlpha.SetValue(0, 0.5f);
	sub.fBlur.SetValue(0, 0.2f);
	sub.SetCurFrame(0);
	struct Case { bool effects; uint32_t pixel; bool spread; };
	for (const Case& c : {Case{false, 0x80804020u, false}, Case{true, 0, true}}) {
		fSettings.fLayerEffects = c.effects;
		ASSERT_EQ(QE_OK, fOffscreen.Allocate(8, 8, 32));
		Clear(fOffscreen);
		SetPixel(fOffscreen, 4, 4, 0x80402010u);	// premultiplied, half transparent
		End(sub);
		if (!c.effects) {
			uint32_t pixel = PixelAt(fOffscreen, 4, 4);
			for (int shift = 0; shift < 32; shift += 8)
				EXPECT_NEAR(int((c.pixel >> shift) & 0xFF), int((pixel >> shift) & 0xFF), 1)
					<< std::hex << pixel;
		}
		EXPECT_EQ(c.spread, AlphaAt(fOffscreen, 5, 4) > 0) << c.effects;
	}
}

// Depth of field.

struct DofCase {
	const char* name;
	float distance;		// from the camera to the layer's origin
	float blur;			// expected, in maximum blurs
};

class DepthOfField : public ::testing::TestWithParam<DofCase> {};

TEST_P(DepthOfField, FocusTwoRangeOne)
{
	const DofCase& c = GetParam();
	VanuDoc doc;
	doc.SetDepthOfField(true, 2.0f, 1.0f, 0.05f);
	MeshLayer layer;
	layer.fTranslation.SetValue(0, QE_Vector3(0.0f, 0.0f, 1.7321f - c.distance));
	layer.SetCurFrame(0);
	EXPECT_NEAR(c.blur * 0.05f, layer.DepthOfFieldBlur(&doc), 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Table, DepthOfField, ::testing::Values(
	DofCase{"InFocus", 2.0f, 0.0f},
	DofCase{"NearEdge", 1.5f, 0.0f},
	DofCase{"FarEdge", 2.5f, 0.0f},
	DofCase{"DistanceOne", 1.0f, 1.0f - 1.0f / 1.5f},
	DofCase{"HalfWayToTheEye", 0.75f, 0.5f},
	DofCase{"HalfWayToFiveTimesFar", 7.5f, 0.5f},
	DofCase{"FiveTimesFar", 12.5f, 1.0f},
	DofCase{"Twenty", 20.0f, 1.0f},
	DofCase{"Beyond", 100.0f, 1.0f}),
	[](const ::testing::TestParamInfo<DofCase>& info) { return info.param.name; });

TEST(DepthOfFieldLayers, OnlyVectorImageAnd3DLayersThatAreNotImmune)
{
	VanuDoc doc;
	doc.SetDepthOfField(true, 2.0f, 1.0f, 0.05f);
	auto blurAtTwenty = [&doc](VanuLayer& layer) {
		layer.fTranslation.SetValue(0, QE_Vector3(0.0f, 0.0f, 1.7321f - 20.0f));
		layer.SetCurFrame(0);
		return layer.DepthOfFieldBlur(&doc);
	};
	for (int type : {LT_VECTOR, LT_IMAGE, LT_3D, LT_GROUP, LT_NOTE}) {
		std::unique_ptr<VanuLayer> layer(VanuLayer::CreateLayer(type));
		bool blurred = type == LT_VECTOR || type == LT_IMAGE || type == LT_3D;
		EXPECT_FLOAT_EQ(blurred ? 0.05f : 0.0f, blurAtTwenty(*layer)) << type;
	}
	MeshLayer immune;
	immune.SetImmuneToDof(true);
	EXPECT_EQ(0.0f, blurAtTwenty(immune));
	MeshLayer cameraImmune;
	cameraImmune.SetImmuneToCamera(true);
	EXPECT_EQ(0.0f, blurAtTwenty(cameraImmune));
	MeshLayer plain;
	EXPECT_EQ(0.0f, plain.DepthOfFieldBlur(nullptr));
	doc.SetDepthOfField(false, 2.0f, 1.0f, 0.05f);
	EXPECT_EQ(0.0f, blurAtTwenty(plain));
}

TEST_F(RenderFrame, DepthOfFieldBlurAsksForABuffer)
{
	fDoc.SetDepthOfField(true, 2.0f, 1.0f, 0.05f);
	MeshLayer layer;
	layer.fTranslation.SetValue(0, QE_Vector3(0.0f, 0.0f, 1.7321f - 2.0f));
	layer.SetCurFrame(0);
	EXPECT_FALSE(Begin(layer));
	layer.fTranslation.SetValue(0, QE_Vector3(0.0f, 0.0f, 1.7321f - 1.0f));
	layer.SetCurFrame(0);
	EXPECT_TRUE(Begin(layer));
}

}	// namespace

}  // namespace vanulayer_render_test
