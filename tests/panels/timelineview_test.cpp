#include "panels/timelineview.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/onionskins.h"
#include "app/vanu_messages.h"
#include "core/qe_message.h"
#include "gui/qe_app.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_layer.h"
#include "gui/qe_menu.h"
#include "gui/widgets/qe_scrollbar.h"
#include "gui/widgets/qe_widgetmetrics.h"
#include "lib_vanu/animchannel.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "tests/support/message_log.h"
#include "tests/support/sound_files.h"

namespace vanu_timelineview_test {
namespace {

// Rows of a layer of the base kind (a note layer), by index.
enum {
	kTranslationRow = 0,
	kZRotationRow = 2,
	kVisibilityRow = 8,
	kShadowRow = 11
};

const int kWidth = 640;
const int kHeight = 260;

uint32_t
Rgb(const rgb_color& c)
{
	return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
}

// A timeline over a note layer, under a root view that logs what it sends.
class TimelineTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		CreateToolkitFonts();
		ResetColorScheme();
		fApp.reset(new QE_App("TimelineTest", "1.0", false));
		TimelineView::sChannelShownLoaded = false;
		TimelineView::sOnionRelative = false;
		for (int& slot : OnionSkins().fFrames)
			slot = ONIONSKIN_FREE;
		fDoc.reset(new VanuDoc);
		fLayer = VanuLayer::CreateLayer(LT_NOTE);
		fDoc->AddLayer(fLayer);
		fDoc->SetCurrentLayer(fLayer);
		fHost.reset(new QE_Layer(15));
		fLog = AddLoggedRoot(fHost.get(), kWidth, kHeight);
		fView = new TimelineView(QE_Rect(0, 0, kWidth - 1, kHeight - 1));
		fLog->AddChild(fView);
	}

	void TearDown() override
	{
		fHost.reset();
		fDoc.reset();
		fApp.reset();
		DeleteToolkitFonts();
	}

	void Attach()
	{
		fView->SetDocument(fDoc.get());
		fLog->fReceived.clear();
	}

	// The x of a frame with the view scrolled to its start.
	int X(int frame) const { return TIMELINE_AREA_LEFT + (frame + 1) * fView->FrameWidth(); }
	// The middle line of the n-th row slot.
	int SlotY(int slot) const
	{
		return fView->NamesRect().top + slot * TIMELINE_ROW_HEIGHT + 8;
	}
	uint32_t Pixel(int x, int y) const { return BufferPixel(fHost.get(), x, y) & 0xFFFFFF; }

	void Press(int x, int y, int button = 1, int modifiers = 0)
	{
		QE_Message message(0);
		fHost->MouseDown(x, y, button, modifiers, message);
	}
	void Move(int x, int y, int modifiers = 0)
	{
		QE_Message message(0);
		fHost->MouseMoved(x, y, modifiers, message);
	}
	void Release(int x, int y, int button = 1, int modifiers = 0)
	{
		QE_Message message(0);
		fHost->MouseUp(x, y, button, modifiers, message);
	}

	bool Selected(int row, int frame) { return (fView->KeyFlags(row, frame) & KEY_SELECTED) != 0; }

	std::unique_ptr<QE_App> fApp;
	std::unique_ptr<VanuDoc> fDoc;
	VanuLayer* fLayer = nullptr;	// owned by the document
	std::unique_ptr<QE_Layer> fHost;
	MessageLog* fLog = nullptr;		// owned by the layer
	TimelineView* fView = nullptr;	// owned by the log view
};

// The interpolation byte merges the sub-channels of a row.
struct InterpCase {
	int frame;
	int angleKind;		// -1: no key on the shadow angle
	int offsetKind;		// -1: no key on the shadow offset
	int expected;
};

class TimelineInterp : public TimelineTest, public ::testing::WithParamInterface<InterpCase> {};

TEST_P(TimelineInterp, MergesSubChannelKinds)
{
	const InterpCase& c = GetParam();
	if (c.angleKind >= 0) {
		fLayer->fShadowAngle.SetValue(c.frame, 1.0f);
		fLayer->fShadowAngle.SetKeyInterp(c.frame, c.angleKind, 0.0f, 0.0f);
	}
	if (c.offsetKind >= 0) {
		fLayer->fShadowOffset.SetValue(c.frame, 2.0f);
		fLayer->fShadowOffset.SetKeyInterp(c.frame, c.offsetKind, 0.0f, 0.0f);
	}
	Attach();
	EXPECT_EQ(c.expected, fView->InterpKind(kShadowRow, c.frame));
	EXPECT_EQ(c.expected != TIMELINE_NO_INTERP,
		(fView->KeyFlags(kShadowRow, c.frame) & KEY_PRESENT) != 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, TimelineInterp, ::testing::Values(
	InterpCase{10, INTERP_LINEAR, INTERP_STEP, INTERP_SMOOTH},
	InterpCase{10, INTERP_STEP, INTERP_STEP, INTERP_STEP},
	InterpCase{10, INTERP_EASE_OUT, -1, INTERP_EASE_OUT},
	InterpCase{10, -1, -1, TIMELINE_NO_INTERP}));

// Cycle keys store their target, action references their end.
struct SpanCase {
	int frame;
	float p1;
	float p2;
	int32_t expected;
};

class TimelineCycleSpan : public TimelineTest, public ::testing::WithParamInterface<SpanCase> {};

TEST_P(TimelineCycleSpan, StoresTargetOrFrame)
{
	const SpanCase& c = GetParam();
	fLayer->fRotationZ.SetValue(c.frame, 0.5f);
	fLayer->fRotationZ.SetKeyInterp(c.frame, INTERP_CYCLE, c.p1, c.p2);
	Attach();
	EXPECT_EQ(KEY_PRESENT | KEY_CYCLE, fView->KeyFlags(kZRotationRow, c.frame));
	EXPECT_EQ(c.expected, fView->SpanEnd(kZRotationRow, c.frame));
}

INSTANTIATE_TEST_SUITE_P(Keys, TimelineCycleSpan, ::testing::Values(
	SpanCase{30, -1.0f, 12.0f, -10012},	// absolute target 12
	SpanCase{20, 5.0f, -1.0f, 15},		// five frames back
	SpanCase{40, 2.5f, -1.0f, 37},		// halves away from zero
	SpanCase{50, -1.0f, 7.5f, -10008},
	SpanCase{60, -1.0f, 3.0e12f, -1000010000}));	// held, so that drags cannot overflow

TEST_F(TimelineTest, ActionReferenceSpansItsAction)
{
	AnimChannel& channel = fLayer->fRotationZ;
	channel.ActivateAction("walk");
	fLayer->fRotationZ.SetValue(1, 0.0f);
	fLayer->fRotationZ.SetValue(8, 1.0f);
	channel.ActivateAction("");
	channel.InsertActionReference("walk", 30);
	fLayer->fRotationZ.SetValue(60, 0.2f);
	fLayer->fRotationZ.SetKeyInterp(60, INTERP_POSE, 7.0f, -1.0f);	// no action 7
	Attach();
	EXPECT_EQ(KEY_PRESENT | KEY_ACTION, fView->KeyFlags(kZRotationRow, 30));
	EXPECT_EQ(30 + 8 - 1, fView->SpanEnd(kZRotationRow, 30));
	EXPECT_EQ(KEY_PRESENT | KEY_ACTION, fView->KeyFlags(kZRotationRow, 60));
	EXPECT_EQ(60, fView->SpanEnd(kZRotationRow, 60));
}

TEST_F(TimelineTest, NegativeAndHugeKeyFramesStayOutOfTheArrays)
{
	fLayer->fRotationZ.SetValue(-5, 1.0f);
	fLayer->fRotationZ.SetValue(TIMELINE_MAX_FRAMES, 1.0f);
	fLayer->fRotationZ.SetValue(TIMELINE_MAX_FRAMES + 10, 1.0f);
	fLayer->fRotationZ.SetValue(INT32_MAX, 1.0f);
	Attach();
	EXPECT_EQ(TIMELINE_MAX_FRAMES + 1, fView->FrameCount());
	EXPECT_EQ(KEY_PRESENT, fView->KeyFlags(kZRotationRow, TIMELINE_MAX_FRAMES));
	EXPECT_FALSE(fView->EnsureFrame(TIMELINE_MAX_FRAMES + 1));
	EXPECT_FALSE(fView->EnsureFrame(-1));
	EXPECT_FALSE(fView->EnsureFrame(int64_t(INT32_MAX) + 48));
	EXPECT_TRUE(fView->GrowFrameArrays(INT64_MAX));
	EXPECT_EQ(TIMELINE_MAX_FRAMES + 1, fView->FrameCount());
}

TEST_F(TimelineTest, ArraysGrowBeyondTheLastKey)
{
	fLayer->fRotationZ.SetValue(3000, 1.0f);
	Attach();
	EXPECT_EQ(3000 + TIMELINE_GROWTH, fView->FrameCount());
	EXPECT_EQ(KEY_PRESENT, fView->KeyFlags(kZRotationRow, 3000));
	EXPECT_EQ(TIMELINE_NO_INTERP, fView->InterpKind(kZRotationRow, 3001));
}

// FrameAtX: x = 28 + (f - first + 1) x width is frame f.
struct FrameAtXCase {
	int width;
	int first;
	int x;
	int expected;
};

class TimelineFrameAtX : public TimelineTest,
	public ::testing::WithParamInterface<FrameAtXCase> {};

TEST_P(TimelineFrameAtX, RoundsAndNeverGoesBelowZero)
{
	const FrameAtXCase& c = GetParam();
	Attach();
	fView->SetFrameWidth(c.width);
	fView->UpdateScrollBars();
	fView->HorizontalScrollBar()->SetValue(c.first);
	EXPECT_EQ(c.expected, fView->FrameAtX(c.x, 100));
}

INSTANTIATE_TEST_SUITE_P(Edges, TimelineFrameAtX, ::testing::Values(
	FrameAtXCase{8, 0, 5, 0},		// in the icon column
	FrameAtXCase{8, 0, 28, 0},
	FrameAtXCase{8, 0, 40, 0},
	FrameAtXCase{8, 0, 41, 1},		// exactly half way rounds up
	FrameAtXCase{8, 0, 44, 1},
	FrameAtXCase{8, 10, 28, 9},
	FrameAtXCase{8, 10, 52, 12},
	FrameAtXCase{1, 0, 31, 1},
	FrameAtXCase{1, 100, 28, 98}));

// RowAtY over the base rows with the default visibility: rows 0, 1, 2 shown,
// 3 to 7 hidden (7 keeps its gap), 8 shown, 9 to 13 hidden (13 keeps its gap),
// 14 and 15 shown, 16 and 17 hidden.
struct RowAtYCase {
	int slot;
	int expected;
};

class TimelineRowAtY : public TimelineTest, public ::testing::WithParamInterface<RowAtYCase> {};

TEST_P(TimelineRowAtY, SkipsHiddenRowsAndGaps)
{
	const RowAtYCase& c = GetParam();
	Attach();
	ASSERT_EQ(VanuLayer::kBaseRows, fView->RowCount());
	EXPECT_EQ(c.expected, fView->RowAtY(40, SlotY(c.slot)));
	EXPECT_EQ(c.expected, fView->RowAtY(40, SlotY(c.slot) - 8));	// the slot's first line
}

INSTANTIATE_TEST_SUITE_P(Slots, TimelineRowAtY, ::testing::Values(
	RowAtYCase{0, 0}, RowAtYCase{2, 2},
	RowAtYCase{3, -1},		// the gap of the hidden row 7
	RowAtYCase{4, 8},		// the next shown row after the hidden ones
	RowAtYCase{5, -1},
	RowAtYCase{6, 14}, RowAtYCase{7, 15},
	RowAtYCase{8, 18}));	// below the last row: the caller checks the count

TEST_F(TimelineTest, RowAtYAboveTheColumnIsNoRow)
{
	Attach();
	EXPECT_EQ(-1, fView->RowAtY(40, fView->NamesRect().top - 1));
	EXPECT_EQ(-1, fView->RowAtY(40, 0));
}

TEST_F(TimelineTest, EveryRowHiddenStillCountsInTheVerticalRange)
{
	for (bool& shown : TimelineView::sChannelShown)
		shown = false;
	Attach();
	// (18 + 2 + 1) rows of 17 pixels plus the fixed areas, less the view's height.
	int fixed = ScrollBarWidth() + WidgetLineHeight() + 2 + fView->RulerRect().Height() + 16
		+ fView->BandHeight();
	EXPECT_EQ((18 + 2 + 1) * 17 + fixed - kHeight, fView->VerticalScrollBar()->Maximum());
	// Only the gaps of rows 7 and 13 keep their slots.
	EXPECT_EQ(-1, fView->RowAtY(40, SlotY(0)));
	EXPECT_EQ(-1, fView->RowAtY(40, SlotY(1)));
	EXPECT_EQ(VanuLayer::kBaseRows, fView->RowAtY(40, SlotY(2)));
	uint32_t background = Rgb(TabBackground);
	for (int y = fView->NamesRect().top; y <= fView->NamesRect().bottom; y += 3)
		EXPECT_EQ(background, Pixel(10, y)) << y;
}

// The visibility flags: read once from the settings, written back by every view.
TEST_F(TimelineTest, ChannelFlagsComeFromTheSettingsOnce)
{
	fHost.reset();
	QE_Message& settings = fApp->UserSettings();
	settings.SetBool("channel_on_0", false);	// on by default
	settings.SetBool("channel_on_3", true);		// off by default
	TimelineView::sChannelShownLoaded = false;
	std::unique_ptr<TimelineView> first(new TimelineView(QE_Rect(0, 0, 399, 199)));
	EXPECT_FALSE(TimelineView::sChannelShown[0]);
	EXPECT_TRUE(TimelineView::sChannelShown[3]);
	EXPECT_TRUE(TimelineView::sChannelShown[1]);	// missing: the default
	EXPECT_FALSE(TimelineView::sChannelShown[62]);

	settings.SetBool("channel_on_1", false);
	std::unique_ptr<TimelineView> second(new TimelineView(QE_Rect(0, 0, 399, 199)));
	EXPECT_TRUE(TimelineView::sChannelShown[1]);	// the shared flags, not read again

	second.reset();
	for (int n = 0; n < TIMELINE_MAX_ROWS; n++) {
		char key[32];
		std::snprintf(key, sizeof(key), "channel_on_%d", n);
		bool value = !TimelineView::sChannelShown[n];
		ASSERT_TRUE(settings.GetBool(key, value)) << key;
		EXPECT_EQ(TimelineView::sChannelShown[n], value) << key;
	}
}

TEST_F(TimelineTest, ChannelDefaultsHideTheListedIds)
{
	std::vector<int> off;
	for (int id = 10003; id <= 10007; id++)
		off.push_back(id);
	for (int id = 10009; id <= 10013; id++)
		off.push_back(id);
	for (int id = 10022; id <= 10029; id++)
		off.push_back(id);
	for (int id = 10034; id <= 10039; id++)
		off.push_back(id);
	off.push_back(10062);
	off.push_back(10063);
	for (int n = 0; n < TIMELINE_MAX_ROWS; n++) {
		bool listed = std::find(off.begin(), off.end(), 10000 + n) != off.end();
		EXPECT_EQ(!listed, TimelineView::IsChannelShownByDefault(n)) << 10000 + n;
	}
}

TEST_F(TimelineTest, GraphColoursAnswerTheTable)
{
	rgb_color color;
	EXPECT_TRUE(fView->GraphColor(10001, color));
	EXPECT_EQ(0x60C060u, Rgb(color));
	EXPECT_FALSE(fView->GraphColor(10060, color));
	EXPECT_EQ(0xFF6000u, Rgb(color));
	EXPECT_FALSE(fView->GraphColor(10015, color));	// no entry
	EXPECT_EQ(0u, Rgb(color));
	EXPECT_EQ(255, color.a);
}

// Sound levels: the RMS of each frame's samples over 1.1 x the loudest.
class TimelineSound : public TimelineTest {
protected:
	// 24 frames per second at 2400 Hz: 100 samples a frame, frames 0 to 4
	// at amplitude 0.2 and 5 to 9 at 0.4 (alternating signs).
	std::string WriteSteps(float low, float high)
	{
		std::vector<float> samples;
		for (int i = 0; i < 1000; i++) {
			float amplitude = i < 500 ? low : high;
			samples.push_back(i % 2 == 0 ? amplitude : -amplitude);
		}
		std::string path = std::string(VANU_TEST_TMP_DIR) + "/timeline_levels.wav";
		WriteFloatWav(path, 2400, 1, samples);
		return path;
	}
};

TEST_F(TimelineSound, LevelsFollowTheSoundFromTheStartFrame)
{
	fDoc->SetSoundtrack(WriteSteps(0.2f, 0.4f).c_str());
	fDoc->SetStartFrame(3);
	Attach();
	ASSERT_TRUE(fView->IsSoundValid());
	EXPECT_EQ(0.0f, fView->SoundLevel(2));
	EXPECT_NEAR(0.2f / 0.44f, fView->SoundLevel(3), 0.002f);
	EXPECT_NEAR(0.4f / 0.44f, fView->SoundLevel(3 + 6), 0.002f);
}

TEST_F(TimelineSound, SilenceIsAFlatCurve)
{
	fDoc->SetSoundtrack(WriteSteps(0.0f, 0.0f).c_str());
	Attach();
	ASSERT_TRUE(fView->IsSoundValid());
	for (int f = 0; f < 20; f++)
		EXPECT_EQ(0.0f, fView->SoundLevel(f)) << f;
}

TEST_F(TimelineSound, NoCurveWithoutFramesOrFile)
{
	fDoc->SetSoundtrack(WriteSteps(0.2f, 0.4f).c_str());
	fDoc->SetFps(0.0f);
	Attach();
	EXPECT_FALSE(fView->IsSoundValid());
	fDoc->SetFps(24.0f);
	fDoc->SetSoundtrack((std::string(VANU_TEST_TMP_DIR) + "/no_such_sound.wav").c_str());
	Attach();
	EXPECT_FALSE(fView->IsSoundValid());
}

// Ruler labels: every (8 / width) x 6 frames a long tick.
struct LabelCase {
	int width;
	int step;
};

class TimelineLabels : public TimelineTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(TimelineLabels, LongTicksAtTheLabelStep)
{
	const LabelCase& c = GetParam();
	fDoc->SetCurFrame(0);
	Attach();
	fView->SetFrameWidth(c.width);
	fView->Draw();
	int y = fView->RulerRect().bottom - 3;
	uint32_t outline = Rgb(WidgetOutline);
	for (int f : {c.step, 2 * c.step})
		EXPECT_EQ(outline, Pixel(X(f), y)) << f;
	for (int f : {c.step - 1, c.step + 1})
		EXPECT_NE(outline, Pixel(X(f), y)) << f;
	EXPECT_EQ(outline, Pixel(X(c.step + 1), y + 2));	// every frame has a short tick
}

INSTANTIATE_TEST_SUITE_P(Zooms, TimelineLabels, ::testing::Values(
	LabelCase{8, 6}, LabelCase{4, 12}, LabelCase{2, 24}, LabelCase{1, 48}));

// The one-second grid: a shadow line at the second's frame, a highlight right of it.
struct GridCase {
	float fps;
	int width;
	std::vector<int> seconds;
	std::vector<int> others;
};

class TimelineGrid : public TimelineTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(TimelineGrid, LinesFallOnRoundedSeconds)
{
	const GridCase& c = GetParam();
	fDoc->SetFps(c.fps);
	fDoc->SetCurFrame(300);
	Attach();
	fView->SetFrameWidth(c.width);
	fView->HorizontalScrollBar()->SetValue(0);
	fView->DrawBody(false);
	int y = fView->RowsRect().top;
	for (int f : c.seconds) {
		EXPECT_EQ(Rgb(WidgetShadow), Pixel(X(f), y)) << f;
		EXPECT_EQ(Rgb(WidgetHighlight), Pixel(X(f) + 1, y)) << f;
	}
	for (int f : c.others)
		EXPECT_EQ(Rgb(DialogBackground), Pixel(X(f), y)) << f;
}

INSTANTIATE_TEST_SUITE_P(Rates, TimelineGrid, ::testing::Values(
	GridCase{24.0f, 8, {0, 24, 48}, {23, 25, 47}},
	GridCase{29.97f, 4, {0, 30, 60, 90}, {29, 31, 59, 89, 91}},
	GridCase{12.5f, 4, {0, 13, 25, 38, 50}, {12, 37, 51}}));

TEST_F(TimelineTest, HiddenLayerFramesAreShadedInEveryRow)
{
	fLayer->fVisibility.SetValue(10, false);
	fLayer->fVisibility.SetValue(21, true);
	fDoc->SetCurFrame(40);
	Attach();
	int y = fView->RowsRect().bottom - 1;
	const uint32_t kShaded = 0xF9C6BF;	// four parts background, one part red
	for (int f : {10, 15, 20})
		EXPECT_EQ(kShaded, Pixel(X(f), y)) << f;
	EXPECT_EQ(kShaded, Pixel(X(15) - 3, y));
	EXPECT_EQ(kShaded, Pixel(X(15) + 4, y));
	for (int f : {9, 21})
		EXPECT_EQ(Rgb(DialogBackground), Pixel(X(f), y)) << f;
}

// The key at (x, y): the glyph's middle at 8 pixels a frame, an ellipse below.
struct GlyphCase {
	int width;
	int kind;
	bool selected;
	uint32_t expected;
};

class TimelineGlyphs : public TimelineTest, public ::testing::WithParamInterface<GlyphCase> {};

TEST_P(TimelineGlyphs, SelectionChangesTheTone)
{
	const GlyphCase& c = GetParam();
	fLayer->fTranslation.SetValue(10, QE_Vector3(1.0f, 0.0f, 0.0f));
	fLayer->fTranslation.SetKeyInterp(10, c.kind, -1.0f, 5.0f);
	Attach();
	if (c.selected)
		fView->KeyFlags(kTranslationRow, 10) |= KEY_SELECTED;
	fView->SetFrameWidth(c.width);
	fView->Draw();
	int dx = c.width == 8 ? 0 : 1;
	EXPECT_EQ(c.expected, Pixel(X(10) + dx, SlotY(0) + 1));
}

INSTANTIATE_TEST_SUITE_P(Kinds, TimelineGlyphs, ::testing::Values(
	GlyphCase{8, INTERP_SMOOTH, false, 0xDEE6F0}, GlyphCase{8, INTERP_SMOOTH, true, 0x7A92B6},
	GlyphCase{8, INTERP_LINEAR, false, 0xDEE6F0}, GlyphCase{8, INTERP_EASE_OUT, true, 0x7A92B6},
	GlyphCase{8, INTERP_CYCLE, false, 0xEC7878}, GlyphCase{8, INTERP_CYCLE, true, 0xAA2828},
	GlyphCase{4, INTERP_SMOOTH, false, 0x9AAFC2}, GlyphCase{4, INTERP_LINEAR, true, 0xFF0000},
	GlyphCase{4, INTERP_STEP, true, 0xFF0000}));

TEST_F(TimelineTest, EveryKindHasItsOwnPair)
{
	const int kinds[] = {INTERP_SMOOTH, INTERP_LINEAR, INTERP_EASE, INTERP_STEP, INTERP_NOISY,
		INTERP_EASE_IN, INTERP_EASE_OUT, INTERP_CYCLE, INTERP_POSE};
	std::vector<std::vector<uint8_t>> seen;
	for (int kind : kinds) {
		for (bool selected : {false, true}) {
			const QE_BitmapInfo& glyph = TimelineView::KeyGlyph(kind, selected);
			ASSERT_EQ(8, glyph.fWidth);
			ASSERT_EQ(kind == INTERP_CYCLE || kind == INTERP_POSE ? 10 : 8, glyph.fHeight);
			std::vector<uint8_t> bytes;
			for (int y = 0; y < glyph.fHeight; y++)
				bytes.insert(bytes.end(), glyph.fData + y * glyph.fRowBytes,
					glyph.fData + y * glyph.fRowBytes + 32);
			EXPECT_EQ(seen.end(), std::find(seen.begin(), seen.end(), bytes)) << kind;
			seen.push_back(bytes);
		}
	}
	// Any other kind (and no kind at all) takes the smooth one.
	EXPECT_EQ(TimelineView::KeyGlyph(INTERP_SMOOTH, true).fData,
		TimelineView::KeyGlyph(TIMELINE_NO_INTERP, true).fData);
}

// Cycle brackets: red toward an earlier target, faded toward a later one.
TEST_F(TimelineTest, CycleBracketFadesTowardALaterTarget)
{
	fLayer->fTranslation.SetValue(20, QE_Vector3(1.0f, 0.0f, 0.0f));
	fLayer->fTranslation.SetKeyInterp(20, INTERP_CYCLE, -1.0f, 30.0f);
	fLayer->fRotationZ.SetValue(20, 1.0f);
	fLayer->fRotationZ.SetKeyInterp(20, INTERP_CYCLE, 5.0f, -1.0f);
	Attach();
	EXPECT_EQ(0xF9B9B3u, Pixel(X(25), SlotY(0) - 5));	// three parts background, one red
	EXPECT_EQ(0xFF0000u, Pixel(X(17), SlotY(2) - 6));
}
}  // namespace
}  // namespace vanu_timelineview_test
