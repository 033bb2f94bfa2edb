#include "panels/timelineview.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/onionskins.h"
#include "app/vanu_messages.h"
#include "app/vanu_preferences.h"
#include "core/qe_message.h"
#include "gui/qe_app.h"
#include "core/qe_font.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_layer.h"
#include "gui/qe_menu.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_scrollbar.h"
#include "gui/widgets/qe_widgetmetrics.h"
#include "lib_vanu/animchannel.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "panels/timelinedialogs.h"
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
	int y = fView->RowsRect().top + fView->BandHeight();	// below the labels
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

// Labels placed inside 100..400: centred on their x, moved in from an edge they
// would cross, and left out when a moved one or a later one overlaps.
TEST(TimelineLabelPlacement, CentresMovesAndLeavesOut)
{
	const int kOut = TimelineView::kNoLabel;
	const struct {
		const char* name;
		std::vector<TimelineView::LabelSpot> spots;
		std::vector<int> lefts;
	} cases[] = {
		{"apart", {{150, 40}, {250, 40}, {350, 40}}, {130, 230, 330}},
		{"moved in, room enough", {{110, 40}, {250, 40}}, {100, 230}},
		{"moved in over its neighbour", {{101, 60}, {150, 60}, {250, 60}}, {kOut, 120, 220}},
		{"right edge", {{300, 60}, {395, 60}}, {270, 341}},
		{"right edge over its neighbour", {{340, 60}, {399, 60}}, {310, kOut}},
		{"too close", {{150, 40}, {170, 40}, {200, 40}}, {130, kOut, 180}},
		{"one alone", {{102, 60}}, {100}}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.name);
		EXPECT_EQ(c.lefts, TimelineView::PlaceLabels(c.spots, 100, 400));
	}
}

// The columns of the band where something other than the background shows, as
// runs [first, last] of x; runs closer than the letters of one label merge.
std::vector<std::pair<int, int>>
InkRuns(QE_Layer* host, const QE_Rect& band)
{
	std::vector<std::pair<int, int>> runs;
	uint32_t background = Rgb(DialogBackground);
	for (int x = band.left; x <= band.right; x++) {
		bool ink = false;
		for (int y = band.top; y <= band.bottom && !ink; y++)
			ink = (BufferPixel(host, x, y) & 0xFFFFFF) != background;
		if (!ink)
			continue;
		if (!runs.empty() && runs.back().second >= x - 4)
			runs.back().second = x;
		else
			runs.emplace_back(x, x);
	}
	return runs;
}

// With timecode on, every label is drawn whole and apart from the next: the
// band's ink is two-pixel second lines and runs as wide as one label, never
// two labels run together, and no other second's line crosses a label.
class TimelineTimecodeLabels : public TimelineTest, public ::testing::WithParamInterface<int> {};

TEST_P(TimelineTimecodeLabels, AreWholeAndApart)
{
	ShellPreferences().fSMPTE = true;
	fDoc->SetCurFrame(0);
	Attach();
	fView->SetFrameWidth(GetParam());
	fView->Draw();
	QE_Rect band = fView->RowsRect();
	band.bottom = band.top + fView->BandHeight() - 1;
	int width = gRegularFont->StringWidth("00:00:00:00");
	int labels = 0;
	for (const auto& run : InkRuns(fHost.get(), band)) {
		int extent = run.second - run.first + 1;
		if (extent <= 2)
			continue;	// a second line without a label
		labels++;
		EXPECT_GE(extent, width - 3) << run.first;
		EXPECT_LE(extent, width + 2) << run.first;
	}
	EXPECT_GE(labels, 2);
	ShellPreferences().fSMPTE = false;
}

INSTANTIATE_TEST_SUITE_P(Zooms, TimelineTimecodeLabels, ::testing::Values(8, 1));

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
// Playback steps forward redraw only a strip; what they leave must be exactly
// what a full paint draws.
class TimelineFastPath : public TimelineTest, public ::testing::WithParamInterface<int> {
protected:
	std::vector<uint32_t> Snapshot() const
	{
		std::vector<uint32_t> pixels;
		for (int y = 0; y < kHeight; y++) {
			for (int x = 0; x < kWidth; x++)
				pixels.push_back(BufferPixel(fHost.get(), x, y));
		}
		return pixels;
	}

	void Populate()
	{
		for (int f : {3, 9, 17, 30})
			fLayer->fTranslation.SetValue(f, QE_Vector3(float(f), 0.0f, 0.0f));
		fLayer->fRotationZ.SetValue(12, 1.0f);
		fLayer->fRotationZ.SetKeyInterp(12, INTERP_CYCLE, 6.0f, -1.0f);
		fLayer->fVisibility.SetValue(14, false);
		fLayer->fVisibility.SetValue(19, true);
		OnionSkins().fFrames[0] = 8;
		OnionSkins().fFrames[3] = 21;
		TimelineView::sPlayStart = 4;
		TimelineView::sPlayEnd = 26;
	}
};

TEST_P(TimelineFastPath, StepsMatchAFullPaint)
{
	Populate();
	Attach();
	fView->SetFrameWidth(GetParam());
	fView->Draw();
	int fastSteps = 0;
	for (int f = 1; f <= 160; f++) {	// past the right edge: pages too
		fView->SetFrame(f, true);
		QE_Rect blit = fView->LastBlitRect();
		if (blit.right >= blit.left) {
			fastSteps++;
			EXPECT_LE(blit.Width(), 2 * GetParam() + GetParam() + 8) << f;
		}
		std::vector<uint32_t> stepped = Snapshot();
		fView->Draw();
		ASSERT_EQ(stepped, Snapshot()) << "frame " << f;
	}
	EXPECT_GT(fastSteps, 100);
	if (GetParam() >= 4) {	// 160 frames are wider than the view
		EXPECT_GT(fView->HorizontalScrollBar()->Value(), 0);
	}
}

INSTANTIATE_TEST_SUITE_P(Widths, TimelineFastPath, ::testing::Values(8, 4, 2, 1));

TEST_F(TimelineFastPath, SteppingBackRedrawsTheWholeView)
{
	Populate();
	Attach();
	fView->SetFrame(10, true);
	fView->SetFrame(11, true);
	EXPECT_GE(fView->LastBlitRect().right, fView->LastBlitRect().left);
	fView->SetFrame(5, true);
	EXPECT_LT(fView->LastBlitRect().right, fView->LastBlitRect().left);
	std::vector<uint32_t> stepped = Snapshot();
	fView->Draw();
	EXPECT_EQ(stepped, Snapshot());
}

TEST_F(TimelineFastPath, ForcedFullRedrawsTakeNoStrip)
{
	Populate();
	Attach();
	fView->SetForceFullRedraw(true);
	fView->SetFrame(10, true);
	fView->SetFrame(11, true);
	EXPECT_LT(fView->LastBlitRect().right, fView->LastBlitRect().left);
}

TEST_F(TimelineTest, RelativeOnionSkinsFollowTheFrame)
{
	OnionSkins().fFrames[0] = 5;
	OnionSkins().fFrames[1] = 15;
	fDoc->SetCurFrame(10);
	Attach();
	TimelineView::sOnionRelative = true;
	fView->SetFrame(12, false);
	EXPECT_EQ(7, OnionSkins().fFrames[0]);
	EXPECT_EQ(17, OnionSkins().fFrames[1]);
	EXPECT_EQ(ONIONSKIN_FREE, OnionSkins().fFrames[2]);
}

// The mouse, with events pushed through the layer as the window routes them.
class TimelineMouse : public TimelineTest {
protected:
	void SetUp() override
	{
		TimelineTest::SetUp();
		for (int f : {10, 20})
			fLayer->fTranslation.SetValue(f, QE_Vector3(float(f), 0.0f, 0.0f));
		fLayer->fRotationZ.SetValue(12, 1.0f);
		Attach();
	}

	int KeyFrames(AnimChannel& channel, int index) { return channel.GetKeyWhen(index); }
	void Drag(int row, int from, int to, int modifiers = 0)
	{
		int y = SlotY(row);
		Press(X(from), y, 1, modifiers);
		for (int f = from; f != to; f += to > from ? 1 : -1)
			Move(X(f + (to > from ? 1 : -1)), y, modifiers);
		Release(X(to), y, 1, modifiers);
	}
};

TEST_F(TimelineMouse, KeyDragMovesTheChannelKeyWithOneUndoStep)
{
	Drag(0, 10, 13);
	EXPECT_EQ(13, fLayer->fTranslation.GetKeyWhen(1));	// key 0 is the layer's frame 0
	EXPECT_EQ(KEY_PRESENT | KEY_SELECTED, fView->KeyFlags(kTranslationRow, 13));
	EXPECT_EQ(0, fView->KeyFlags(kTranslationRow, 10));
	EXPECT_TRUE(fDoc->IsDirty());
	ASSERT_TRUE(fDoc->CanUndo());
	fDoc->Undo();
	EXPECT_EQ(10, fLayer->fTranslation.GetKeyWhen(1));
	EXPECT_FALSE(fDoc->CanUndo());
	EXPECT_GE(fLog->Count(MSG_DOCUMENT_CHANGED), 3);
	EXPECT_GE(fLog->Count(MSG_REFRESH_DOCVIEW), 2);
}

TEST_F(TimelineMouse, PressWithoutMoveRecordsNoUndo)
{
	Press(X(10), SlotY(0));
	Release(X(10), SlotY(0));
	EXPECT_TRUE(Selected(kTranslationRow, 10));
	EXPECT_FALSE(fDoc->CanUndo());
}

// Moves of the selection that are refused as a whole.
struct MoveCase {
	const char* what;
	std::vector<int> alsoSelected;	// translation keys selected besides the pressed one
	int pressed;
	int target;
	std::vector<int> expected;		// the translation keys afterwards, frame 0 the layer's own
};

class TimelineRefusedMove : public TimelineMouse, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(TimelineRefusedMove, KeepsEveryKey)
{
	const MoveCase& c = GetParam();
	fLayer->fTranslation.SetValue(2, QE_Vector3());
	fView->RebuildRows(false);
	for (int f : c.alsoSelected)
		fView->KeyFlags(kTranslationRow, f) |= KEY_SELECTED;
	fView->KeyFlags(kTranslationRow, c.pressed) |= KEY_SELECTED;
	Press(X(c.pressed), SlotY(0));
	Move(X(c.target), SlotY(0));
	Release(X(c.target), SlotY(0));
	std::vector<int> keys;
	for (int i = 0; i < fLayer->fTranslation.CountKeys(); i++)
		keys.push_back(fLayer->fTranslation.GetKeyWhen(i));
	EXPECT_EQ(c.expected, keys) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Rules, TimelineRefusedMove, ::testing::Values(
	MoveCase{"below frame 1 counts as 1", {}, 2, 0, {0, 1, 10, 20}},
	MoveCase{"a key would reach frame 0", {2}, 10, 6, {0, 2, 10, 20}},
	MoveCase{"over an unselected key", {}, 10, 22, {0, 2, 10, 20}},
	MoveCase{"onto an unselected key", {}, 10, 20, {0, 2, 10, 20}},
	MoveCase{"both move", {20}, 10, 15, {0, 2, 15, 25}},
	MoveCase{"up to the neighbour", {}, 10, 19, {0, 2, 19, 20}}));

TEST_F(TimelineMouse, OtherRowsDoNotBlockAMove)
{
	// Row 2 holds an unselected key at 12, in the path of the translation key.
	Drag(0, 10, 14);
	EXPECT_EQ(14, fLayer->fTranslation.GetKeyWhen(1));
	EXPECT_EQ(12, fLayer->fRotationZ.GetKeyWhen(fLayer->fRotationZ.CountKeys() - 1));
}

TEST_F(TimelineMouse, MoveBeyondTheArraysIsRefused)
{
	int last = fView->FrameCount() - 1;
	fView->KeyFlags(kTranslationRow, 20) |= KEY_SELECTED;
	fView->MoveSelectedKeys(20, last, 0.0f);
	EXPECT_EQ(20, fLayer->fTranslation.GetKeyWhen(2));
	fView->MoveSelectedKeys(20, last - 1, 0.0f);
	EXPECT_EQ(last - 1, fLayer->fTranslation.GetKeyWhen(2));
}

TEST_F(TimelineMouse, ClicksSelectAndShiftToggles)
{
	Press(X(10), SlotY(0), 1, MOD_SHIFT);
	Release(X(10), SlotY(0), 1, MOD_SHIFT);
	Press(X(20), SlotY(0), 1, MOD_SHIFT);
	Release(X(20), SlotY(0), 1, MOD_SHIFT);
	Press(X(12), SlotY(2), 1, MOD_SHIFT);
	Release(X(12), SlotY(2), 1, MOD_SHIFT);
	EXPECT_TRUE(Selected(kTranslationRow, 10));
	EXPECT_TRUE(Selected(kTranslationRow, 20));
	EXPECT_TRUE(Selected(kZRotationRow, 12));

	// A plain click on a selected key keeps the whole selection.
	Press(X(20), SlotY(0));
	Release(X(20), SlotY(0));
	EXPECT_TRUE(Selected(kTranslationRow, 10));
	EXPECT_TRUE(Selected(kZRotationRow, 12));

	// Shift on a selected key deselects only it.
	Press(X(10), SlotY(0), 1, MOD_SHIFT);
	Release(X(10), SlotY(0), 1, MOD_SHIFT);
	EXPECT_FALSE(Selected(kTranslationRow, 10));
	EXPECT_TRUE(Selected(kTranslationRow, 20));
	EXPECT_TRUE(Selected(kZRotationRow, 12));

	// A plain click on an unselected key selects only it.
	Press(X(10), SlotY(0));
	Release(X(10), SlotY(0));
	EXPECT_TRUE(Selected(kTranslationRow, 10));
	EXPECT_FALSE(Selected(kTranslationRow, 20));
	EXPECT_FALSE(Selected(kZRotationRow, 12));
}

TEST_F(TimelineMouse, BandInvertsTheSelection)
{
	fView->KeyFlags(kTranslationRow, 10) |= KEY_SELECTED;
	Press(X(5), SlotY(0), 1, MOD_SHIFT);
	Move(X(9), SlotY(1), MOD_SHIFT);
	Release(X(15), SlotY(2), 1, MOD_SHIFT);
	EXPECT_FALSE(Selected(kTranslationRow, 10));	// inverted
	EXPECT_TRUE(Selected(kTranslationRow, 5));		// frames without keys too
	EXPECT_TRUE(Selected(kZRotationRow, 12));
	EXPECT_TRUE(Selected(1, 15));
	EXPECT_FALSE(Selected(kTranslationRow, 16));
	EXPECT_FALSE(Selected(3, 12));

	// Without Shift a band clears the selection first.
	Press(X(30), SlotY(0));
	Release(X(30), SlotY(0));
	EXPECT_FALSE(Selected(kZRotationRow, 12));
	EXPECT_TRUE(Selected(kTranslationRow, 30));
}

TEST_F(TimelineMouse, IconColumnSelectsTheWholeRow)
{
	Press(10, SlotY(0));
	EXPECT_TRUE(Selected(kTranslationRow, 0));
	EXPECT_TRUE(Selected(kTranslationRow, fView->FrameCount() - 1));
	Press(10, SlotY(0));
	EXPECT_FALSE(Selected(kTranslationRow, 500));
}

struct WheelCase {
	int start;
	float distance;
	int expectedFrame;
	std::vector<int> expectedMessages;
};

class TimelineWheel : public TimelineMouse, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(TimelineWheel, StepsOneFrame)
{
	const WheelCase& c = GetParam();
	fDoc->SetCurFrame(c.start);
	QE_Message message(0);
	fHost->MouseWheel(c.distance, X(5), SlotY(0), 0, message);
	EXPECT_EQ(c.expectedFrame, fDoc->CurFrame());
	EXPECT_EQ(c.expectedMessages, fLog->fReceived);
}

INSTANTIATE_TEST_SUITE_P(Steps, TimelineWheel, ::testing::Values(
	WheelCase{0, 1.0f, 0, {MSG_STOP_PLAYBACK}},
	WheelCase{0, -1.0f, 1, {MSG_STOP_PLAYBACK, MSG_FRAME_CHANGED, MSG_REFRESH_DOCVIEW}},
	WheelCase{5, 1.0f, 4, {MSG_STOP_PLAYBACK, MSG_FRAME_CHANGED}},
	WheelCase{1, 2.0f, 0, {MSG_STOP_PLAYBACK, MSG_FRAME_CHANGED, MSG_REFRESH_DOCVIEW}},
	WheelCase{5, 0.0f, 5, {}}));

// Ctrl-presses on the ruler set and remove the playback markers.
struct MarkerCase {
	int start;
	int end;
	int frame;
	int button;
	int expectedStart;
	int expectedEnd;
};

class TimelineMarkers : public TimelineMouse, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(TimelineMarkers, CtrlPressesOnTheRuler)
{
	const MarkerCase& c = GetParam();
	TimelineView::sPlayStart = c.start;
	TimelineView::sPlayEnd = c.end;
	Press(X(c.frame), fView->RulerRect().top + 2, c.button, MOD_CTRL);
	EXPECT_EQ(c.expectedStart, TimelineView::sPlayStart);
	EXPECT_EQ(c.expectedEnd, TimelineView::sPlayEnd);
}

INSTANTIATE_TEST_SUITE_P(Presses, TimelineMarkers, ::testing::Values(
	MarkerCase{-1, -1, 8, 1, 8, -1},
	MarkerCase{-1, -1, 8, 2, -1, 8},
	MarkerCase{8, -1, 8, 1, -1, -1},	// on the start marker: removed
	MarkerCase{8, 20, 20, 1, 8, -1},	// on the end marker: removed
	MarkerCase{8, -1, 5, 2, -1, 5},		// an end before the start removes the start
	MarkerCase{8, 20, 30, 1, 30, -1},	// a start after the end removes the end
	MarkerCase{8, 20, 0, 1, 8, 20}));	// frame 0 does nothing

TEST_F(TimelineMouse, AltPressesSetTheDocumentRange)
{
	Press(X(5), fView->RulerRect().top + 2, 1, MOD_ALT);
	EXPECT_EQ(5, fDoc->StartFrame());
	Press(X(40), fView->RulerRect().top + 2, 2, MOD_ALT);
	EXPECT_EQ(40, fDoc->RawEndFrame());
	Press(X(50), fView->RulerRect().top + 2, 1, MOD_ALT);	// a start after the end ends there
	EXPECT_EQ(5, fDoc->StartFrame());
	EXPECT_EQ(50, fDoc->RawEndFrame());
	EXPECT_TRUE(fDoc->IsDirty());
	EXPECT_FALSE(fDoc->CanUndo());
}

TEST_F(TimelineMouse, RulerPressScrubs)
{
	Press(X(7), fView->RulerRect().top + 2);
	EXPECT_EQ(7, fDoc->CurFrame());
	Move(X(9), fView->RulerRect().top + 2);
	EXPECT_EQ(9, fDoc->CurFrame());
	Release(X(9), fView->RulerRect().top + 2);
	EXPECT_EQ((std::vector<int>{MSG_STOP_PLAYBACK, MSG_FRAME_CHANGED, MSG_FRAME_CHANGED,
		MSG_STOP_PLAYBACK, MSG_REFRESH_DOCVIEW}), fLog->fReceived);
}

TEST_F(TimelineMouse, StripPressesTakeAndFreeOnionSlots)
{
	int y = fView->StripRect().top + 4;
	Press(X(12), y);
	Release(X(12), y);
	EXPECT_EQ(12, OnionSkins().fFrames[0]);
	Press(X(15), y);
	Move(X(18), y);
	Release(X(18), y);
	EXPECT_EQ(18, OnionSkins().fFrames[1]);
	Press(X(12), y);	// frees the slot and drags it
	Move(X(3), y);
	Release(X(3), y);
	EXPECT_EQ(3, OnionSkins().fFrames[0]);
	EXPECT_EQ(3 + 2, fLog->Count(MSG_DOCUMENT_CHANGED));	// each press and move
}

// A relative skin the frame left before frame 0 is still used: a press takes
// another slot, Clear All stays enabled for it, and only turning Relative
// frames off frees it.
TEST_F(TimelineMouse, ASkinBeforeFrameZeroStaysUsedUntilRelativeFramesGoOff)
{
	TimelineView::sOnionRelative = true;
	OnionSkins().fFrames[0] = -3;
	int y = fView->StripRect().top + 4;
	Press(X(12), y);
	Release(X(12), y);
	EXPECT_EQ(-3, OnionSkins().fFrames[0]);
	EXPECT_EQ(12, OnionSkins().fFrames[1]);
	OnionSkins().fFrames[1] = ONIONSKIN_FREE;

	OnionskinDialog dialog(fView);
	dialog.CreateWidgets();
	dialog.TransferValues(false);
	EXPECT_TRUE(dialog.ClearButton()->IsEnabled());
	dialog.RelativeBox()->SetValue(false);
	dialog.MessageReceived(QE_Message(TIMELINE_ONION_RELATIVE));
	EXPECT_FALSE(TimelineView::sOnionRelative);
	EXPECT_EQ(ONIONSKIN_FREE, OnionSkins().fFrames[0]);
	EXPECT_FALSE(dialog.ClearButton()->IsEnabled());
}

// The Keyframes menu: which interpolation items a right press enables.
TEST_F(TimelineMouse, MenuOnAVisibilityKeyOffersStepAndCycle)
{
	fLayer->fVisibility.SetValue(10, false);
	fView->RebuildRows(false);
	Press(X(10), SlotY(4), 2);	// row 8, the fourth slot
	QE_Menu* menu = fView->KeyMenu();
	EXPECT_TRUE(menu->IsEnabled(TIMELINE_ADD_KEY));
	EXPECT_TRUE(menu->IsEnabled(TIMELINE_STEP));
	EXPECT_TRUE(menu->IsEnabled(TIMELINE_CYCLE));
	for (int item : {TIMELINE_SMOOTH, TIMELINE_LINEAR, TIMELINE_EASE, TIMELINE_EASE_IN,
			TIMELINE_EASE_OUT, TIMELINE_NOISY})
		EXPECT_FALSE(menu->IsEnabled(item)) << item;
	EXPECT_EQ(kVisibilityRow, fView->MenuRow());
	EXPECT_EQ(10, fView->MenuFrame());
}

TEST_F(TimelineMouse, MenuOnANumberKeyTicksTheSelectionsKind)
{
	fLayer->fTranslation.SetKeyInterp(10, INTERP_EASE_IN, 0.0f, 0.0f);
	Press(X(10), SlotY(0), 2);
	QE_Menu* menu = fView->KeyMenu();
	for (int item = TIMELINE_SMOOTH; item <= TIMELINE_EASE_OUT; item++)
		EXPECT_TRUE(menu->IsEnabled(item)) << item;
	EXPECT_TRUE(menu->IsChecked(TIMELINE_EASE_IN));
	EXPECT_FALSE(menu->IsChecked(TIMELINE_SMOOTH));

	// Two selected keys of different kinds tick none; no key enables only "Add Keyframe".
	fView->KeyFlags(kTranslationRow, 20) |= KEY_SELECTED;
	Press(X(10), SlotY(0), 2);
	EXPECT_FALSE(menu->IsChecked(TIMELINE_EASE_IN));
	EXPECT_FALSE(menu->IsChecked(TIMELINE_SMOOTH));
	Press(X(30), SlotY(0), 2);
	EXPECT_TRUE(menu->IsEnabled(TIMELINE_ADD_KEY));
	EXPECT_FALSE(menu->IsEnabled(TIMELINE_SMOOTH));
	EXPECT_EQ(30, fView->MenuFrame());
}

TEST_F(TimelineMouse, ClickOnTheVisibilityRowTogglesIt)
{
	Press(X(30), SlotY(4));
	EXPECT_FALSE(fLayer->fVisibility.GetValue(30));
	EXPECT_TRUE(fLayer->fVisibility.GetValue(29));
	EXPECT_EQ(KEY_PRESENT, fView->KeyFlags(kVisibilityRow, 30) & KEY_PRESENT);
	EXPECT_TRUE(fDoc->CanUndo());
	EXPECT_EQ((std::vector<int>{MSG_DOCUMENT_CHANGED, MSG_REFRESH_DOCVIEW}), fLog->fReceived);
}

TEST_F(TimelineMouse, CtrlDragMovesCycleTargets)
{
	fLayer->fRotationZ.SetKeyInterp(12, INTERP_CYCLE, 4.0f, -1.0f);
	fView->RebuildRows(false);
	ASSERT_EQ(8, fView->SpanEnd(kZRotationRow, 12));
	Press(X(12), SlotY(2), 1, MOD_CTRL);
	Move(X(10), SlotY(2), MOD_CTRL);	// two frames back: two frames more to go back
	Release(X(10), SlotY(2), 1, MOD_CTRL);
	AnimInterp record;
	fLayer->fRotationZ.GetKeyInterp(12, record);
	EXPECT_EQ(6.0f, record.fVal1);
	EXPECT_EQ(6, fView->SpanEnd(kZRotationRow, 12));
	EXPECT_EQ(12, fLayer->fRotationZ.GetKeyWhen(fLayer->fRotationZ.CountKeys() - 1));
	EXPECT_TRUE(fDoc->CanUndo());
}

TEST_F(TimelineTest, NewKeyframeMarksTheRowAtTheCurrentFrame)
{
	fDoc->SetCurFrame(33);
	Attach();
	fView->KeyFlags(kTranslationRow, 5) |= KEY_SELECTED;
	fView->NewKeyframe(10002);
	EXPECT_EQ(KEY_PRESENT, fView->KeyFlags(kZRotationRow, 33));
	EXPECT_FALSE(Selected(kTranslationRow, 5));
	EXPECT_EQ(0, fView->KeyFlags(kTranslationRow, 33));
}
// A vector layer of one curve of two points: rows 0 (every point's motion)
// and 1 (the selected points' motion, rescanned when the selection changes).
class TimelineVectorLayer : public TimelineTest {
protected:
	void SetUp() override
	{
		TimelineTest::SetUp();
		fMesh = static_cast<MeshLayer*>(VanuLayer::CreateLayer(LT_VECTOR));
		fDoc->AddLayer(fMesh);
		fDoc->SetCurrentLayer(fMesh);
		QE_Vector2 position(0.1f, 0.1f);
		fMesh->Mesh().AddPoint(position, -1, 0);
		ASSERT_EQ(2, fMesh->Mesh().GetNumPoints());
		fMesh->Mesh().PointAt(1)->fAnimPos.SetValue(15, QE_Vector2(0.5f, 0.5f));
		Select(1);
		Attach();
	}

	void Select(int point)
	{
		for (int i = 0; i < fMesh->Mesh().GetNumPoints(); i++)
			fMesh->Mesh().PointAt(i)->fSelected = i == point;
	}

	MeshLayer* fMesh = nullptr;	// owned by the document
};

TEST_F(TimelineVectorLayer, SelectionRowsFollowTheSelection)
{
	ASSERT_EQ(10021, fView->Row(1).fID);
	EXPECT_EQ(KEY_PRESENT, fView->KeyFlags(1, 15));
	fView->KeyFlags(0, 15) |= KEY_SELECTED;
	fView->KeyFlags(1, 15) |= KEY_SELECTED;
	Select(0);
	fView->RescanSelectionRows();
	EXPECT_EQ(0, fView->KeyFlags(1, 15));		// selection included
	EXPECT_EQ(TIMELINE_NO_INTERP, fView->InterpKind(1, 15));
	EXPECT_EQ(KEY_PRESENT | KEY_SELECTED, fView->KeyFlags(0, 15));	// not selection-based
}

TEST_F(TimelineVectorLayer, NewKeyframeMarksTheSelectedTwin)
{
	fDoc->SetCurFrame(30);
	fView->NewKeyframe(10020);
	EXPECT_EQ(KEY_PRESENT, fView->KeyFlags(0, 30));
	EXPECT_EQ(KEY_PRESENT, fView->KeyFlags(1, 30));
	fDoc->SetCurFrame(40);
	fView->NewKeyframe(10021);
	EXPECT_EQ(0, fView->KeyFlags(0, 40));
	EXPECT_EQ(KEY_PRESENT, fView->KeyFlags(1, 40));
}

TEST_F(TimelineVectorLayer, SelectionRowsTrackInTheirOwnColour)
{
	// Row 0 in the plain track colour, row 1 in the selection rows' red.
	EXPECT_EQ(Rgb(WidgetShadow), Pixel(X(40), SlotY(0)));
	EXPECT_EQ(0xDF9999u, Pixel(X(40), SlotY(1)));
	EXPECT_EQ(Rgb(DialogBackground), Pixel(X(40), SlotY(1) - 1));
}
TEST_F(TimelineVectorLayer, DragMovesTheKeyOfEveryPointInTheRow)
{
	fMesh->Mesh().PointAt(0)->fAnimPos.SetValue(15, QE_Vector2(0.2f, 0.2f));
	fView->RebuildRows(false);
	Press(X(15), SlotY(0));
	Move(X(16), SlotY(0));
	Move(X(18), SlotY(0));
	Release(X(18), SlotY(0));
	for (int point = 0; point < 2; point++) {
		AnimVec2& motion = fMesh->Mesh().PointAt(point)->fAnimPos;
		ASSERT_EQ(2, motion.CountKeys()) << point;
		EXPECT_EQ(18, motion.GetKeyWhen(1)) << point;
	}
	EXPECT_EQ(KEY_PRESENT | KEY_SELECTED, fView->KeyFlags(0, 18));
	EXPECT_EQ(KEY_PRESENT, fView->KeyFlags(1, 18));	// the selected point's row, rebuilt
}

// Point 0 has a key at frame 0 only, so the selected point's row shows what
// the row of every point shows. A command on that row shows in its twin too.
enum TwinCommand { kTwinPaste, kTwinCycleDrag };

struct TwinCase {
	const char* name;
	TwinCommand command;
};

class TimelineTwinRows : public TimelineVectorLayer,
	public ::testing::WithParamInterface<TwinCase> {
protected:
	void Run(TwinCommand command)
	{
		if (command == kTwinPaste) {
			fView->KeyFlags(0, 15) |= KEY_SELECTED;
			fView->CopySelectedKeys();
			fDoc->SetCurFrame(30);
			fView->PasteKeys();
		} else {
			Press(X(15), SlotY(0), 1, MOD_CTRL);
			Move(X(13), SlotY(0), MOD_CTRL);
			Release(X(13), SlotY(0), 1, MOD_CTRL);
		}
	}
};

TEST_P(TimelineTwinRows, TheSelectedPointsRowShowsTheChange)
{
	fMesh->Mesh().PointAt(1)->fAnimPos.SetKeyInterp(15, INTERP_CYCLE, 4.0f, -1.0f);
	fView->RebuildRows(false);
	int before = fView->SpanEnd(0, 15);
	Run(GetParam().command);
	const uint8_t kShown = KEY_PRESENT | KEY_CYCLE | KEY_ACTION;
	for (int f = 0; f < fView->FrameCount(); f++) {
		SCOPED_TRACE(f);
		ASSERT_EQ(fView->KeyFlags(0, f) & kShown, fView->KeyFlags(1, f) & kShown);
		if (fView->KeyFlags(0, f) & KEY_CYCLE) {
			ASSERT_EQ(fView->SpanEnd(0, f), fView->SpanEnd(1, f));
		}
	}
	EXPECT_TRUE(fView->KeyFlags(1, 30) & KEY_PRESENT || fView->SpanEnd(1, 15) != before)
		<< "the command changed nothing";
}

INSTANTIATE_TEST_SUITE_P(Commands, TimelineTwinRows, ::testing::Values(
	TwinCase{"Paste", kTwinPaste}, TwinCase{"CycleTargetDrag", kTwinCycleDrag}),
	[](const ::testing::TestParamInfo<TwinCase>& info) { return info.param.name; });
}  // namespace
}  // namespace vanu_timelineview_test
