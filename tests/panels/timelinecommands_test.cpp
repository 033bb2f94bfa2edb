/*
 * Drives the timeline's editing commands and its dialogs against a real document and compares the
 * channel data with what the view shows. The fixture builds a note layer, a document and a view
 * under a root that records messages; a test first puts keys on the channels and then calls
 * Attach(), because attaching is when the view scans keys into its per-row frame arrays. After
 * that, commands arrive as direct calls, as messages or as mouse events sent through the host
 * layer. Checks read both sides, the channel and the row flags, since a command has to keep the
 * two in step. Preferences, onion skin slots and some view flags are shared by the whole process,
 * so the fixture resets them before each test.
 */
#include "panels/timelineview.h"

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "app/onionskins.h"
#include "app/vanu_messages.h"
#include "app/vanu_preferences.h"
#include "core/qe_message.h"
#include "gui/qe_alert.h"
#include "gui/qe_app.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_keys.h"
#include "gui/qe_layer.h"
#include "gui/qe_menu.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_popupdialog.h"
#include "gui/widgets/qe_popupmenu.h"
#include "gui/widgets/qe_radiobutton.h"
#include "gui/widgets/qe_statictext.h"
#include "gui/widgets/qe_textcontrol.h"
#include "lib_vanu/animbool.h"
#include "lib_vanu/animval.h"
#include "lib_vanu/animvec2.h"
#include "lib_vanu/animvec3.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "panels/timelinedialogs.h"
#include "tests/support/blob_layer.h"
#include "tests/support/message_log.h"

namespace vanu_timelinecommands_test {
namespace {

// Rows of a note layer, by index.
enum {
	// These are row indices, as KeyFlags() and InterpKind() take them. ShowCurve() and
	// SetGraphChannel() want the channel id instead, which is read with Row(index).fID.
	kTranslationRow = 0,
	kZRotationRow = 2,
	kVisibilityRow = 8,
	kFirstCameraRow = 14,
	kPanTiltRow = 17
};

const float kPi = 3.14159265f;

// A timeline over a note layer with a current layer, under a logging root.
class TimelineCommands : public ::testing::Test {
protected:
	// Leaves the view without a document on purpose: a test adds its keys first and calls Attach()
	// itself, so that the scan finds them.
	void SetUp() override
	{
		CreateToolkitFonts();
		ResetColorScheme();
		ResetPreferences();
		fApp.reset(new QE_App("TimelineCommands", "1.0", false));
		// Static flags outlive a view. Clearing the loaded flag makes the next view read the row
		// visibility again instead of inheriting what an earlier test left.
		TimelineView::sChannelShownLoaded = false;
		TimelineView::sOnionRelative = false;
		// The slots are global too, and a frame left in one would be moved along by the tests of
		// relative skins.
		for (int& slot : OnionSkins().fFrames)
			slot = ONIONSKIN_FREE;
		fDoc.reset(new VanuDoc);
		fLayer = VanuLayer::CreateLayer(LT_NOTE);
		fDoc->AddLayer(fLayer);
		fDoc->SetCurrentLayer(fLayer);
		fHost.reset(new QE_Layer(15));
		fLog = AddLoggedRoot(fHost.get(), 640, 300);
		fView = new TimelineView(QE_Rect(0, 0, 639, 299));
		fLog->AddChild(fView);
	}

	// The host goes first and takes the view with it: a view writes its row visibility into the
	// application's settings when it is destroyed, so the application has to outlive it. The fonts
	// are deleted last, after their users.
	void TearDown() override
	{
		fHost.reset();
		fDoc.reset();
		fApp.reset();
		ResetPreferences();
		DeleteToolkitFonts();
	}

	void Attach() { fView->SetDocument(fDoc.get()); }
	// Sets the flag straight in the view's array, so no mouse event, message or undo step is
	// involved. It works on a frame without a key as well.
	void Select(int row, int frame) { fView->KeyFlags(row, frame) |= KEY_SELECTED; }
	bool Selected(int row, int frame) { return (fView->KeyFlags(row, frame) & KEY_SELECTED) != 0; }
	bool Keyed(int row, int frame) { return (fView->KeyFlags(row, frame) & KEY_PRESENT) != 0; }
	AnimVal& Rotation() { return fLayer->fRotationZ; }

	// The event enters at the host layer, so it is routed down to the view as a real press would
	// be, and the coordinates are those of the root.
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
	void Release(int x, int y, int modifiers = 0)
	{
		QE_Message message(0);
		fHost->MouseUp(x, y, 1, modifiers, message);
	}
	// Holds only while the view is scrolled to its start. Frame 0 lies one frame width right of
	// the area's left edge: with that edge at 28 and 8 pixels a frame, frame 10 is at 28 + 11 * 8
	// = 116.
	int X(int frame) const { return TIMELINE_AREA_LEFT + (frame + 1) * fView->FrameWidth(); }

	// Graph mode with the row as graph row and the value axis at -scale/2 ..
	// scale/2 around 0.
	void GraphOn(int row, float scale = 200.0f)
	{
		// Leaves the selection and the keys alone. With the default scale of 200 the axis runs
		// from -100 to 100, which is why the drag tests use values such as 50 and 80.
		fView->SetGraphMode(true);
		fView->SetGraphChannel(fView->Row(row).fID);
		fView->ShowCurve(fView->Row(row).fID, true);
		fView->SetGraphScale(scale);
		fView->SetGraphCenter(0.0f);
	}

	std::unique_ptr<QE_App> fApp;
	std::unique_ptr<VanuDoc> fDoc;
	VanuLayer* fLayer = nullptr;	// owned by the document
	std::unique_ptr<QE_Layer> fHost;
	MessageLog* fLog = nullptr;		// owned by the layer
	TimelineView* fView = nullptr;	// owned by the log view
};

// Copy and paste.

struct PasteCase {
	const char* name;
	int current;			// the frame pasted at
	int keyAt[3];			// frames that must hold the pasted values, in order
	float value[3];			// the value each must hold
};

class TimelinePaste : public TimelineCommands,
	public ::testing::WithParamInterface<PasteCase> {};

// Keys 10 and 11 are copied and key 12 is not. The earliest copied key lands on the current frame
// and the other keeps its distance: pasted at 30, they become 30 and 31.
TEST_P(TimelinePaste, CopiesEveryMarkedKeyByItsOffset)
{
	const PasteCase& c = GetParam();
	Rotation().SetValue(10, 1.0f);
	Rotation().SetValue(11, 2.0f);
	Rotation().SetValue(12, 3.0f);
	// Only key 11 gets the step kind, so finding it on the second target shows that the kind came
	// from the matching source key.
	Rotation().SetKeyInterp(11, INTERP_STEP, -1.0f, -1.0f);
	Attach();
	for (int f : {10, 11})
		Select(kZRotationRow, f);
	fView->CopySelectedKeys();
	// Copying only marks frames in the row's flags; the unselected key at 12 must stay unmarked,
	// or it would be pasted too.
	EXPECT_TRUE(fView->KeyFlags(kZRotationRow, 10) & KEY_COPIED);
	EXPECT_FALSE(fView->KeyFlags(kZRotationRow, 12) & KEY_COPIED);
	fDoc->SetCurFrame(c.current);
	fView->PasteKeys();
	for (int i = 0; i < 2; i++) {
		SCOPED_TRACE(c.keyAt[i]);
		EXPECT_TRUE(Rotation().HasKey(c.keyAt[i]));
		EXPECT_FLOAT_EQ(c.value[i], Rotation().GetValue(c.keyAt[i]));
		// In the overlapping case frame 11 was selected as a source and is then a target, so
		// pasting has to clear that selection as well.
		EXPECT_FALSE(Selected(kZRotationRow, c.keyAt[i]));
	}
	// The interpolation travels with the key.
	EXPECT_EQ(INTERP_STEP, Rotation().GetKeyInterpType(c.keyAt[1]));
	EXPECT_TRUE(fDoc->CanUndo());
	// The copy stays marked for another paste.
	EXPECT_TRUE(fView->KeyFlags(kZRotationRow, 10) & KEY_COPIED);
}

// With the paste at 11, key 11 has to reach 12 before key 10 is written to 11. In the other order
// 11 would already hold 1.0 when it was read, and 12 would get 1.0 instead of 2.0.
INSTANTIATE_TEST_SUITE_P(Cases, TimelinePaste, ::testing::Values(
	// Inside the copied range: handled from the last target back.
	PasteCase{"Overlapping", 11, {11, 12}, {1.0f, 2.0f}},
	// Onto keys that exist already: their values and kinds are replaced.
	PasteCase{"OntoKeys", 12, {12, 13}, {1.0f, 2.0f}},
	PasteCase{"Later", 30, {30, 31}, {1.0f, 2.0f}},
	PasteCase{"Earlier", 3, {3, 4}, {1.0f, 2.0f}}),
	[](const ::testing::TestParamInfo<PasteCase>& info) { return info.param.name; });

// A paste that finds no marked key must not leave an empty undo step behind either.
TEST_F(TimelineCommands, PasteWithoutCopiedKeysChangesNothing)
{
	Rotation().SetValue(10, 1.0f);
	Attach();
	fDoc->SetCurFrame(20);
	fView->PasteKeys();
	EXPECT_FALSE(Rotation().HasKey(20));
	EXPECT_FALSE(fDoc->CanUndo());
}

// Delete and select all.

TEST_F(TimelineCommands, DeleteKeepsFrameZeroAndSingleKeys)
{
	Rotation().SetValue(0, 0.5f);
	Rotation().SetValue(10, 1.0f);
	fLayer->fAlpha.SetValue(5, 0.5f);	// the opacity's keys: 0 and 5
	// Leaves the channel with a single key away from frame 0, so its survival can only come from
	// the rule that a channel's last key stays, not from the rule for frame 0.
	fLayer->fAlpha.DeleteKey(0);		// now only 5
	Attach();
	ASSERT_EQ(1, fLayer->fAlpha.CountKeys());
	// Selects in each row, also at frames without a key, so the command has to skip those by
	// itself.
	for (int r = 0; r < fView->RowCount(); r++) {
		for (int f : {0, 5, 10})
			Select(r, f);
	}
	fView->DeleteSelectedKeys();
	EXPECT_TRUE(Rotation().HasKey(0));
	EXPECT_FALSE(Rotation().HasKey(10));
	EXPECT_TRUE(fLayer->fAlpha.HasKey(5));
	EXPECT_FALSE(Keyed(kZRotationRow, 10));	// the rows were scanned again
	EXPECT_TRUE(fDoc->CanUndo());
}

// The expected result is worked out from the channel id, not from the row index: ids 10060 to
// 10063 are the camera's.
TEST_F(TimelineCommands, SelectAllLeavesTheCameraRows)
{
	Attach();
	fView->MessageReceived(QE_Message(TIMELINE_SELECT_ALL));
	for (int r = 0; r < fView->RowCount(); r++) {
		SCOPED_TRACE(fView->Row(r).fID);
		bool camera = fView->Row(r).fID >= 10060 && fView->Row(r).fID <= 10063;
		EXPECT_EQ(!camera, Selected(r, 0));
		// Frame 33 has no key here. Select all marks frames, not just keys.
		EXPECT_EQ(!camera, Selected(r, 33));
	}
}

// Once a graph row is set, the selection is confined to it, so a later command cannot touch rows
// whose curves are not being edited.
TEST_F(TimelineCommands, SelectAllInGraphModeTakesOnlyTheGraphRow)
{
	Attach();
	GraphOn(kZRotationRow);
	fView->SelectAllKeys();
	EXPECT_TRUE(Selected(kZRotationRow, 3));
	EXPECT_FALSE(Selected(kTranslationRow, 3));
}

// Add Keyframe and the interpolation kinds.

TEST_F(TimelineCommands, AddKeyframeKeysTheValueThere)
{
	Rotation().SetValue(0, 0.0f);
	Rotation().SetValue(10, 1.0f);
	Rotation().SetKeyInterp(0, INTERP_LINEAR, -1.0f, -1.0f);
	Attach();
	// Linear from 0 at frame 0 to 1 at frame 10 gives 0.5 at frame 5. The new key has to take that
	// value, so adding it leaves the curve where it was at that frame.
	fView->AddKeyframe(kZRotationRow, 5);
	EXPECT_TRUE(Rotation().HasKey(5));
	EXPECT_NEAR(0.5f, Rotation().GetValue(5), 1e-5f);
	EXPECT_TRUE(Keyed(kZRotationRow, 5));
}

TEST_F(TimelineCommands, InterpolationMessagesSetTheSelectedKeysKind)
{
	const struct {
		int message;
		int kind;
	} cases[] = {{TIMELINE_SMOOTH, INTERP_SMOOTH}, {TIMELINE_EASE, INTERP_EASE},
		{TIMELINE_LINEAR, INTERP_LINEAR}, {TIMELINE_STEP, INTERP_STEP},
		{TIMELINE_EASE_IN, INTERP_EASE_IN}, {TIMELINE_EASE_OUT, INTERP_EASE_OUT}};
	Rotation().SetValue(10, 1.0f);
	Rotation().SetValue(20, 2.0f);
	// A witness: it is never selected and has a kind outside the table, so a command that reached
	// too far would show here.
	Rotation().SetKeyInterp(20, INTERP_NOISY, 0.1f, 0.5f);
	Attach();
	for (const auto& c : cases) {
		SCOPED_TRACE(c.message);
		// Selected again in each pass, so that no case depends on what the previous command did to
		// the selection.
		Select(kZRotationRow, 10);
		fView->MessageReceived(QE_Message(c.message));
		EXPECT_EQ(c.kind, Rotation().GetKeyInterpType(10));
		// The channel and the view's own copy of the kind are checked separately, because the rows
		// are drawn from the copy.
		EXPECT_EQ(c.kind, fView->InterpKind(kZRotationRow, 10));
		EXPECT_EQ(INTERP_NOISY, Rotation().GetKeyInterpType(20));	// not selected
	}
}

struct NoisyCase {
	const char* name;
	float amplitudes[2];
	float frequencies[2];
	float amplitude;
	float scale;
};

class TimelineNoisyDefaults : public TimelineCommands,
	public ::testing::WithParamInterface<NoisyCase> {};

TEST_P(TimelineNoisyDefaults, MeanAmplitudeAndScaleOfTheSelection)
{
	const NoisyCase& c = GetParam();
	for (int i = 0; i < 2; i++) {
		int f = 10 + 10 * i;
		Rotation().SetValue(f, 1.0f);
		Rotation().SetKeyInterp(f, INTERP_NOISY, c.amplitudes[i], c.frequencies[i]);
	}
	Attach();
	Select(kZRotationRow, 10);
	Select(kZRotationRow, 20);
	float amplitude = 0.0f;
	float scale = 0.0f;
	fView->NoisyDefaults(amplitude, scale);
	EXPECT_FLOAT_EQ(c.amplitude, amplitude);
	EXPECT_FLOAT_EQ(c.scale, scale);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimelineNoisyDefaults, ::testing::Values(
	NoisyCase{"Mean", {0.2f, 0.4f}, {0.5f, 0.5f}, 0.3f, 2.0f},
	NoisyCase{"Unequal", {0.1f, 0.1f}, {0.25f, 0.75f}, 0.1f, 2.0f},
	// Frequencies summing to 0 give the default scale, not a division by 0.
	NoisyCase{"ZeroSum", {0.2f, 0.2f}, {0.0f, 0.0f}, 0.2f, 2.0f}),
	[](const ::testing::TestParamInfo<NoisyCase>& info) { return info.param.name; });

// A selected key of another kind contributes nothing, so the defaults 0.1 and 2 come back rather
// than the zeros passed in.
TEST_F(TimelineCommands, NoisyDefaultsWithoutNoisyKeys)
{
	Rotation().SetValue(10, 1.0f);
	Attach();
	Select(kZRotationRow, 10);
	float amplitude = 0.0f;
	float scale = 0.0f;
	fView->NoisyDefaults(amplitude, scale);
	EXPECT_FLOAT_EQ(0.1f, amplitude);
	EXPECT_FLOAT_EQ(2.0f, scale);
}

// The interpolation dialogs.

TEST_F(TimelineCommands, NoisyDialogValidatesTheScale)
{
	// A refused entry is replaced by the nearest limit: 0 becomes 0.001 and 2000 becomes 1000. The
	// upper limit itself is accepted.
	const struct {
		const char* typed;
		bool accepted;
		float shown;
	} cases[] = {{"0", false, 0.001f}, {"2000", false, 1000.0f}, {"0.5", true, 0.5f},
		{"1000", true, 1000.0f}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.typed);
		NoisyInterpDialog dialog(0.3f, 2.0f, nullptr);
		dialog.CreateWidgets();
		// Passing false fills the widgets from the dialog's values and passing true reads them
		// back. The widgets have to exist before either.
		dialog.TransferValues(false);
		EXPECT_FLOAT_EQ(0.3f, dialog.AmplitudeField()->FloatValue());
		EXPECT_FLOAT_EQ(2.0f, dialog.ScaleField()->FloatValue());
		dialog.ScaleField()->SetValue(c.typed);
		EXPECT_EQ(c.accepted, dialog.OnValidate());
		EXPECT_FLOAT_EQ(c.shown, dialog.ScaleField()->FloatValue());
	}
}

// The user types a scale but the key stores a frequency, its inverse: a scale of 4 is stored as 1
// / 4 = 0.25.
TEST_F(TimelineCommands, NoisyDialogStoresAmplitudeAndFrequency)
{
	NoisyInterpDialog dialog(0.1f, 2.0f, nullptr);
	float amplitude = 0.0f;
	float frequency = 0.0f;
	dialog.SetResultTarget(&amplitude, &frequency);
	dialog.CreateWidgets();
	dialog.TransferValues(false);
	dialog.AmplitudeField()->SetValue("0.25");
	dialog.ScaleField()->SetValue("4");
	ASSERT_TRUE(dialog.OnValidate());
	dialog.TransferValues(true);
	EXPECT_FLOAT_EQ(0.25f, amplitude);
	EXPECT_FLOAT_EQ(0.25f, frequency);
}

// A relative target goes back a number of frames and is stored in the first value, an absolute one
// is a frame stored in the second, and -1 marks the value that does not apply. Zero is refused
// only when relative, where the field is corrected to 1; as an absolute target it means frame 0.
TEST_F(TimelineCommands, CycleDialogValuesAndRefusals)
{
	const struct {
		bool relative;
		const char* typed;
		bool accepted;
		long shown;
		float p1;
		float p2;
	} cases[] = {{true, "0", false, 1, 0.0f, 0.0f}, {false, "0", true, 0, -1.0f, 0.0f},
		{true, "5", true, 5, 5.0f, -1.0f}, {false, "12", true, 12, -1.0f, 12.0f}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.typed);
		CycleInterpDialog dialog(nullptr);
		// No case expects 99, so a result that the dialog failed to write cannot pass.
		float p1 = 99.0f;
		float p2 = 99.0f;
		dialog.SetResultTarget(&p1, &p2);
		dialog.CreateWidgets();
		dialog.TransferValues(false);
		EXPECT_TRUE(dialog.AbsoluteButton()->Value());
		EXPECT_EQ(1, dialog.ValueField()->IntValue());
		dialog.AbsoluteButton()->SetValue(!c.relative);
		dialog.RelativeButton()->SetValue(c.relative);
		dialog.ValueField()->SetValue(c.typed);
		EXPECT_EQ(c.accepted, dialog.OnValidate());
		EXPECT_EQ(c.shown, dialog.ValueField()->IntValue());
		// After a refusal nothing is transferred, so p1 and p2 of that row are not compared.
		if (!c.accepted)
			continue;
		dialog.TransferValues(true);
		EXPECT_FLOAT_EQ(c.p1, p1);
		EXPECT_FLOAT_EQ(c.p2, p2);
	}
}

// Typed times, the time code and the zoom.

TEST(TimelineTypedTime, ReadsTimeCodesAndFrames)
{
	// The parts count from the right: frames, seconds, minutes, hours. At 24 frames a second "2:3"
	// is 2 * 24 + 3 = 51 and "1:00:00" is 60 * 24 = 1440. At 29.97 one second reads as 30 frames,
	// and results past 100000 are held there instead of being refused.
	const struct {
		const char* text;
		bool smpte;
		float fps;
		bool read;
		int frame;
	} cases[] = {
		{"1:00:00", true, 24.0f, true, 1440},	// minutes, seconds, frames
		{"5", true, 24.0f, true, 5},
		{"2:3", true, 24.0f, true, 51},		// seconds, frames
		{"1:00:00:00", true, 24.0f, true, 86400},
		{"abc", true, 24.0f, false, 0},
		{"1:-2", true, 24.0f, false, 0},		// a negative frames part
		{"99:00:00:00", true, 24.0f, true, 100000},
		{"0:0:1:0", true, 29.97f, true, 30},
		{"250", false, 24.0f, true, 250},
		{"200000", false, 24.0f, true, 100000}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.text);
		int frame = -7;
		EXPECT_EQ(c.read, TimelineView::ParseTypedTime(c.text, c.smpte, c.fps, frame));
		// The frame only has a defined meaning when the text could be read.
		if (c.read) {
			EXPECT_EQ(c.frame, frame);
		}
	}
}

// The rate is rounded to whole frames for the display: at 29.97 frame 29 still belongs to second 0
// and frame 30 starts second 1. For 86423 at 24, one hour takes 3600 * 24 = 86400 and 23 frames
// remain.
TEST(TimelineTimeCode, ShowsHoursMinutesSecondsFrames)
{
	const struct {
		int frame;
		float fps;
		const char* text;
	} cases[] = {{30, 29.97f, "00:00:01:00"}, {29, 29.97f, "00:00:00:29"},
		{0, 24.0f, "00:00:00:00"}, {1440, 24.0f, "00:01:00:00"}, {86423, 24.0f, "01:00:00:23"},
		{12, 24.0f, "00:00:00:12"}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.frame);
		EXPECT_STREQ(c.text, TimelineView::FormatTimeCode(c.frame, c.fps).CStr());
	}
}

TEST_F(TimelineCommands, TypedTimeMovesTheCurrentFrame)
{
	Attach();
	// The cases build on each other: the unreadable "zz" must leave the 1440 of the case before it
	// and send no message. A time beyond the limit is held at 100000 and still counts as a change.
	const struct {
		bool smpte;
		const char* text;
		int frame;
		int messages;
	} cases[] = {{false, "40", 40, 1}, {true, "1:00:00", 1440, 1}, {true, "zz", 1440, 0},
		{false, "300000", 100000, 1}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.text);
		ShellPreferences().fSMPTE = c.smpte;
		fLog->fReceived.clear();
		fView->TimeField()->SetValue(c.text);
		fView->MessageReceived(QE_Message(TIMELINE_TIME_FIELD));
		EXPECT_EQ(c.frame, fDoc->CurFrame());
		EXPECT_EQ(c.messages, fLog->Count(MSG_FRAME_CHANGED));
	}
}

TEST_F(TimelineCommands, ZoomButtonsStopAtOneAndEight)
{
	Attach();
	// Each width follows from the step before. Zooming halves or doubles it, and a step past 1 or
	// 8 leaves it as it is.
	const struct {
		int message;
		int width;
	} steps[] = {{TIMELINE_ZOOM_IN, 8}, {TIMELINE_ZOOM_OUT, 4}, {TIMELINE_ZOOM_OUT, 2},
		{TIMELINE_ZOOM_OUT, 1}, {TIMELINE_ZOOM_OUT, 1}, {TIMELINE_ZOOM_IN, 2}};
	ASSERT_EQ(8, fView->FrameWidth());
	for (const auto& step : steps) {
		fView->MessageReceived(QE_Message(step.message));
		EXPECT_EQ(step.width, fView->FrameWidth());
	}
}

// Showing a frame.

TEST_F(TimelineCommands, RelativeOnionSkinsMoveWithTheFrameAndKeepTheirOffsetBeforeZero)
{
	// The two skins sit 5 frames before and after frame 10. Showing 12 moves both by 2, to 7 and
	// 17; showing 2 moves them by -10, to -3 and 7. Holding the first at 0 instead would lose its
	// distance, and the way back to 12 would end at 10 rather than 7.
	OnionSkins().fFrames[0] = 5;
	OnionSkins().fFrames[1] = 15;
	fDoc->SetCurFrame(10);
	Attach();
	TimelineView::sOnionRelative = true;
	fView->SetFrame(12, false);
	EXPECT_EQ(7, OnionSkins().fFrames[0]);
	EXPECT_EQ(17, OnionSkins().fFrames[1]);
	fView->SetFrame(2, false);
	EXPECT_EQ(-3, OnionSkins().fFrames[0]);	// still used, not a free slot
	EXPECT_EQ(7, OnionSkins().fFrames[1]);
	// A free slot must not be shifted with the others, or it would no longer compare equal to the
	// marker for a free one.
	EXPECT_EQ(ONIONSKIN_FREE, OnionSkins().fFrames[2]);
	fView->SetFrame(12, false);
	EXPECT_EQ(7, OnionSkins().fFrames[0]);
	EXPECT_EQ(17, OnionSkins().fFrames[1]);
}

TEST_F(TimelineCommands, ShowingTheFrameAtTheArraysEndGrowsThem)
{
	Attach();
	int length = fView->FrameCount();
	// Valid indices end at length - 1, so this is the first frame that the arrays do not hold yet.
	fView->SetFrame(length, false);
	EXPECT_GT(fView->FrameCount(), length);
	EXPECT_EQ(length, fView->ShownFrame());
}

TEST_F(TimelineCommands, TheTimeFieldShowsTheFrame)
{
	Attach();
	fView->SetFrame(45, false);
	EXPECT_STREQ("45", fView->TimeField()->Value());
}

// The time field and its label take the form of the timecode preference when
// the preferences are applied, the rest of the toolbar moving with the field,
// and a time code typed then reaches its frame.
TEST_F(TimelineCommands, TheTimeFieldFollowsTheTimecodePreference)
{
	Attach();
	fView->SetFrame(24, false);
	// Each case starts from the frame typed in the one before: "00:00:02:12" is 2 * 24 + 12 = 60,
	// which the second case shows as "60", and its 30 is shown by the third as one second and 6
	// frames.
	const struct {
		bool smpte;
		int kind;
		int width;
		const char* label;
		const char* shown;
		const char* typed;
		int frame;
	} cases[] = {{true, FIELD_TEXT, 84, "Time", "00:00:01:00", "00:00:02:12", 60},
		{false, FIELD_UINT, 48, "Frame", "60", "30", 30},
		{true, FIELD_TEXT, 84, "Time", "00:00:01:06", "00:00:01:00", 24}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.label);
		ShellPreferences().fSMPTE = c.smpte;
		fView->MessageReceived(QE_Message(MSG_REFRESH_PANELS));
		QE_TextControl* field = fView->TimeField();
		EXPECT_EQ(c.kind, field->Kind());
		EXPECT_EQ(c.width, field->Frame().Width());
		EXPECT_STREQ(c.label, fView->TimeLabel()->Value());
		EXPECT_STREQ(c.shown, field->Value());
		// The right edge of a rectangle is its last pixel, so + 1 is the first free pixel and + 4
		// the gap between the widgets.
		EXPECT_EQ(fView->TimeLabel()->Frame().right + 1 + 4, field->Frame().left);
		EXPECT_EQ(field->Frame().right + 1 + 4, fView->OnionButton()->Frame().left);
		EXPECT_EQ(fView->OnionButton()->Frame().right + 1 + 4,
			fView->GraphButton()->Frame().left);
		field->SetValue(c.typed);
		fView->MessageReceived(QE_Message(TIMELINE_TIME_FIELD));
		EXPECT_EQ(c.frame, fDoc->CurFrame());
		// The typed time changed the document's frame; the view is told here, so that the next
		// case finds that frame in the field.
		fView->SetFrame(fDoc->CurFrame(), false);
	}
	ShellPreferences().fSMPTE = false;
}

// Graph mode.

TEST_F(TimelineCommands, DegreesAreShownHitAndDraggedAsDegrees)
{
	ShellPreferences().fDegreesInTimeline = true;
	Rotation().SetValue(10, kPi / 2.0f);
	Rotation().SetValue(20, 0.0f);
	Attach();
	GraphOn(kZRotationRow);
	float values[3];
	ASSERT_EQ(1, fView->GraphValues(kZRotationRow, 10, values));
	EXPECT_NEAR(90.0f, values[0], 1e-3f);
	int y = fView->GraphY(90.0f);
	// Three pixels off the key's point, so the press has to be caught by the hit tolerance and not
	// by an exact match.
	Press(X(10), y + 3);
	EXPECT_TRUE(Selected(kZRotationRow, 10));
	Move(X(10), fView->GraphY(45.0f), MOD_ALT);
	Release(X(10), fView->GraphY(45.0f), MOD_ALT);
	// The channel stays in radians while the axis is in degrees: dropping the key at 45 has to
	// store pi / 4, about 0.785. The tolerance of 0.02, a little over one degree, leaves room for
	// rounding to pixels.
	EXPECT_NEAR(kPi / 4.0f, Rotation().GetValue(10), 0.02f);
	EXPECT_TRUE(Rotation().HasKey(10));
}

TEST_F(TimelineCommands, OneAxisDrags)
{
	// Alt holds the frame and Ctrl holds the value; without either both follow the pointer. The
	// pointer goes to frame 14 and value 80 in each case, so with Alt the key must still be at 10,
	// and with Ctrl its value must still be 50.
	const struct {
		int modifiers;
		int toFrame;
		bool valueChanges;
		int keyAt;
	} cases[] = {{MOD_ALT, 14, true, 10}, {MOD_CTRL, 14, false, 14}, {0, 14, true, 14}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.modifiers);
		// The previous case moved the key, so the channel is built again and attached again for
		// the view to rescan it.
		Rotation().Clear();
		Rotation().SetValue(0, 0.0f);
		Rotation().SetValue(10, 50.0f);
		Attach();
		GraphOn(kZRotationRow);
		Press(X(10), fView->GraphY(50.0f));
		Move(X(12), fView->GraphY(70.0f), c.modifiers);
		Move(X(c.toFrame), fView->GraphY(80.0f), c.modifiers);
		Release(X(c.toFrame), fView->GraphY(80.0f), c.modifiers);
		ASSERT_TRUE(Rotation().HasKey(c.keyAt));
		float value = Rotation().GetValue(c.keyAt);
		if (c.valueChanges)
			EXPECT_NEAR(80.0f, value, 1.0f);
		else
			EXPECT_FLOAT_EQ(50.0f, value);
	}
}

TEST_F(TimelineCommands, CloseVectorComponentsDragTheLaterOne)
{
	// On an axis of 200 units the two components are only half a unit apart, so one press is near
	// both. The later one, y, has to win, even though the pointer is exactly on x.
	fDoc->fCameraPanTilt.SetValue(10, QE_Vector2(10.0f, 10.5f));
	Attach();
	GraphOn(kPanTiltRow);
	Press(X(10), fView->GraphY(10.0f));
	EXPECT_FALSE(fView->IsDragX());
	Move(X(10), fView->GraphY(30.0f), MOD_ALT);
	Release(X(10), fView->GraphY(30.0f), MOD_ALT);
	QE_Vector2 v = fDoc->fCameraPanTilt.GetValue(10);
	EXPECT_FLOAT_EQ(10.0f, v.x);
	EXPECT_NEAR(30.0f, v.y, 1.0f);
}

TEST_F(TimelineCommands, TruthKeysFollowThePointerPastHalfAUnit)
{
	fLayer->fVisibility.SetValue(10, false);
	Attach();
	// A truth value is drawn at 0 or 1, so the axis is narrowed to -2 .. 2 to keep the pointer
	// positions of the steps apart.
	GraphOn(kVisibilityRow, 4.0f);
	Press(X(10), fView->GraphY(0.0f));
	// The value flips at half a unit in both directions and follows the pointer during the drag,
	// not just at the release: 0.7 turns it on, 0.6 keeps it on and 0.3 turns it off again.
	const struct {
		float pointer;
		bool value;
	} steps[] = {{0.4f, false}, {0.7f, true}, {0.6f, true}, {0.3f, false}, {0.8f, true},
		{-0.5f, false}};
	for (const auto& step : steps) {
		SCOPED_TRACE(step.pointer);
		Move(X(10), fView->GraphY(step.pointer), MOD_ALT);
		EXPECT_EQ(step.value, fLayer->fVisibility.GetValue(10));
	}
	Release(X(10), fView->GraphY(-0.5f), MOD_ALT);
}

TEST_F(TimelineCommands, IconPressesShowCurvesAndADoubleClickPicksTheGraphRow)
{
	Attach();
	fView->SetGraphMode(true);
	int id = fView->Row(kZRotationRow).fID;
	int y = fView->NamesRect().top + kZRotationRow * TIMELINE_ROW_HEIGHT + 8;
	ASSERT_TRUE(fView->IsCurveShown(id));
	Press(10, y);
	Release(10, y);
	EXPECT_FALSE(fView->IsCurveShown(id));
	Select(kTranslationRow, 4);
	// The double click travels as a flag in the message, which Press() leaves empty, so the event
	// is sent by hand.
	QE_Message twice(0);
	twice.SetBool("doubleclick", true);
	fHost->MouseDown(10, y, 1, 0, twice);
	Release(10, y);
	EXPECT_TRUE(fView->IsCurveShown(id));
	EXPECT_EQ(id, fView->GraphChannel());
	// Choosing a graph row drops the selection of the others, which could no longer be seen or
	// edited in the graph.
	EXPECT_FALSE(Selected(kTranslationRow, 4));
	Press(10, y);	// hiding the graph row's curve leaves no graph row
	EXPECT_FALSE(fView->IsCurveShown(id));
	EXPECT_EQ(-1, fView->GraphChannel());
}

TEST_F(TimelineCommands, PressWithoutAGraphRowDoesNothing)
{
	Rotation().SetValue(10, 0.0f);
	Attach();
	fView->SetGraphMode(true);
	Select(kZRotationRow, 10);
	// The pointer is right on the key's value, so it is the absence of a graph row that makes the
	// press do nothing, not a miss.
	int y = fView->GraphY(0.0f);
	Press(X(10), y);
	Release(X(10), y);
	EXPECT_TRUE(Selected(kZRotationRow, 10));
	EXPECT_FALSE(fDoc->CanUndo());
}

TEST_F(TimelineCommands, AutoZoomWidensAroundTheKeys)
{
	// The centre is stored with its sign reversed. Keys at -2 and 10 span 12 around 4, which gives
	// scale 12 and centre -4; the single key at 5 gives -3 .. 5, so 8 and -1. Two equal values
	// span nothing, and the scale stops at its lower limit of 0.001.
	const struct {
		float values[2];
		int keys;
		float center;
		float scale;
	} cases[] = {{{5.0f, 0.0f}, 1, -1.0f, 8.0f},	// one key: -3 .. 3 widened to 5
		{{-2.0f, 10.0f}, 2, -4.0f, 12.0f},
		{{1.0f, 1.0f}, 2, -1.0f, 0.001f}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.keys);
		Rotation().Clear();
		Rotation().SetValue(0, c.values[0]);
		if (c.keys == 2)
			Rotation().SetValue(10, c.values[1]);
		Attach();
		GraphOn(kZRotationRow);
		fView->MessageReceived(QE_Message(TIMELINE_GRAPH_AUTO_ZOOM));
		EXPECT_FLOAT_EQ(c.center, fView->GraphCenter());
		EXPECT_FLOAT_EQ(c.scale, fView->GraphScale());
	}
}

TEST_F(TimelineCommands, PanAndZoomOnlyInGraphMode)
{
	Attach();
	fView->MessageReceived(QE_Message(TIMELINE_GRAPH_ZOOM_IN));
	EXPECT_FLOAT_EQ(6.0f, fView->GraphScale());
	fView->SetGraphMode(true);
	// Zooming out multiplies the scale by 1.5 and zooming in undoes it but for float rounding,
	// hence 6.0000003. A pan step is an eighth of the scale: 9 / 8 = 1.125.
	const struct {
		int message;
		float scale;
		float center;
	} steps[] = {{TIMELINE_GRAPH_ZOOM_OUT, 9.0f, 0.0f}, {TIMELINE_GRAPH_PAN_UP, 9.0f, 1.125f},
		{TIMELINE_GRAPH_PAN_DOWN, 9.0f, 0.0f}, {TIMELINE_GRAPH_ZOOM_IN, 6.0000003f, 0.0f}};
	for (const auto& step : steps) {
		fView->MessageReceived(QE_Message(step.message));
		EXPECT_FLOAT_EQ(step.scale, fView->GraphScale());
		EXPECT_FLOAT_EQ(step.center, fView->GraphCenter());
	}
	// One step out from here would be 13500, so the upper limit of 10000 has to hold it.
	fView->SetGraphScale(9000.0f);
	fView->MessageReceived(QE_Message(TIMELINE_GRAPH_ZOOM_OUT));
	EXPECT_FLOAT_EQ(10000.0f, fView->GraphScale());
}

TEST_F(TimelineCommands, GraphModePopupHoldsTheScale)
{
	Attach();
	GraphModeDialog* dialog = static_cast<GraphModeDialog*>(fView->GraphButton()->Dialog());
	dialog->CreateWidgets();
	dialog->TransferValues(false);
	EXPECT_FALSE(dialog->ScaleField()->IsEnabled());
	dialog->EnableBox()->SetValue(true);
	dialog->MessageReceived(QE_Message(TIMELINE_GRAPH_ENABLE));
	EXPECT_TRUE(fView->IsGraphMode());
	EXPECT_TRUE(dialog->ScaleField()->IsEnabled());
	// The limits apply as soon as the field reports a change, and the held value is written back,
	// so that the field and the view agree.
	const struct {
		const char* typed;
		float scale;
	} cases[] = {{"0", 0.001f}, {"20000", 10000.0f}, {"3.5", 3.5f}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.typed);
		dialog->ScaleField()->SetValue(c.typed);
		dialog->MessageReceived(QE_Message(TIMELINE_GRAPH_SCALE));
		EXPECT_FLOAT_EQ(c.scale, fView->GraphScale());
		EXPECT_FLOAT_EQ(c.scale, dialog->ScaleField()->FloatValue());
	}
	dialog->CenterField()->SetValue("2");
	dialog->MessageReceived(QE_Message(TIMELINE_GRAPH_CENTER));
	// The field shows the value in the middle of the axis, while the view stores its negative.
	EXPECT_FLOAT_EQ(-2.0f, fView->GraphCenter());
}

TEST_F(TimelineCommands, BandSelectsGraphKeysByValue)
{
	Rotation().SetValue(10, 20.0f);
	Rotation().SetValue(12, 60.0f);
	Attach();
	GraphOn(kZRotationRow);
	// The axis now runs from -90 to 110. Both keys lie within the band's frames 8 to 14, but only
	// the value 20 lies between 15 and 25, so the frames alone must not decide.
	fView->SetGraphCenter(-10.0f);	// shown values centred on 10
	Press(X(8), fView->GraphY(25.0f));
	Move(X(14), fView->GraphY(15.0f));
	Release(X(14), fView->GraphY(15.0f));
	EXPECT_TRUE(Selected(kZRotationRow, 10));
	EXPECT_FALSE(Selected(kZRotationRow, 12));
}

// Timeline Settings.

TEST_F(TimelineCommands, SettingsStoreTheDefaultInterpolation)
{
	// The stored kinds and the menu items do not run in the same order, so each pair is listed.
	// Kind 6 has no item of its own: it ticks the item of kind 1, and storing the dialog then
	// writes 1.
	const struct {
		int stored;
		int ticked;
	} cases[] = {{0, 6904}, {2, 6906}, {3, 6905}, {4, 6907}, {7, 6908}, {8, 6909}, {1, 6903},
		{6, 6903}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.stored);
		VanuPreferences().fDefaultInterp = c.stored;
		TimelineSettingsDialog dialog(fDoc.get(), nullptr);
		dialog.CreateWidgets();
		dialog.TransferValues(false);
		EXPECT_EQ(c.ticked, dialog.InterpButton()->Menu()->FirstCheckedMsg());
		dialog.TransferValues(true);
		EXPECT_EQ(c.stored == 6 ? 1 : c.stored, VanuPreferences().fDefaultInterp);
	}
}

TEST_F(TimelineCommands, SettingsNoneHidesTheLayersRows)
{
	Attach();
	TimelineSettingsDialog dialog(fDoc.get(), nullptr);
	dialog.CreateWidgets();
	dialog.TransferValues(false);
	ASSERT_EQ(fLayer->CountChannels(), dialog.CountBoxes());
	dialog.MessageReceived(QE_Message(6902));
	dialog.TransferValues(true);
	// The dialog only changes the shared flags; the view drops its rows when it is told to
	// rebuild.
	fView->MessageReceived(QE_Message(TIMELINE_REBUILD));
	for (int r = 0; r < fView->RowCount(); r++)
		EXPECT_FALSE(fView->IsRowShown(r));
	dialog.MessageReceived(QE_Message(6901));
	dialog.TransferValues(true);
	EXPECT_TRUE(TimelineView::sChannelShown[2]);
}

// Copy Current Frame.

int sAnswer = 0;
int sAsked = 0;
QE_Wnd* sAskedOwner = nullptr;	// not owned

// Takes the place of the alert box, so that no window waits for a click. It returns the index of
// the button to simulate, 0 for "Yes" and 1 for "No", and notes the owner and the number of
// questions.
int
Answer(QE_Wnd* owner, int, const char*, const char*, const char*, const char*, const char*,
	const char*)
{
	sAsked++;
	sAskedOwner = owner;
	return sAnswer;
}

class CopyFrame : public TimelineCommands {
protected:
	void SetUp() override
	{
		TimelineCommands::SetUp();
		fPrevious = SetAlertAnswerer(Answer);
		sAsked = 0;
		sAskedOwner = nullptr;
		Rotation().SetValue(0, 0.0f);
		Rotation().SetValue(10, 1.0f);
		fDoc->fCameraZoom.SetValue(0, 2.0f);
		fDoc->SetCurFrame(10);
		// Puts a step into the undo history beforehand; without it, finding the history empty
		// after a whole-document copy would prove nothing.
		fDoc->PrepUndo(fLayer);
		ASSERT_TRUE(fDoc->CanUndo());
		// Built only now, once the keys and the current frame 10 are in place: that frame is the
		// source of the copy.
		fDialog.reset(new CopyFrameDialog(fDoc.get(), nullptr));
		fDialog->CreateWidgets();
		fDialog->TransferValues(false);
	}
	void TearDown() override
	{
		// The dialog refers to the document, so it has to go before the base class deletes that.
		// The answerer is shared by the process and is put back for the tests that follow.
		fDialog.reset();
		SetAlertAnswerer(fPrevious);
		TimelineCommands::TearDown();
	}

	QE_AlertAnswerer fPrevious = nullptr;
	std::unique_ptr<CopyFrameDialog> fDialog;
};

TEST_F(CopyFrame, FrameLimits)
{
	EXPECT_EQ(0, fDialog->FrameField()->IntValue());
	// One past the limit is refused and corrected to the limit, so a second try passes without
	// further typing.
	fDialog->FrameField()->SetValue("1000001");
	EXPECT_FALSE(fDialog->OnValidate());
	EXPECT_EQ(1000000, fDialog->FrameField()->IntValue());
	EXPECT_TRUE(fDialog->OnValidate());
	EXPECT_EQ(0, sAsked);
}

TEST_F(CopyFrame, ChosenChannelsOfTheCurrentLayer)
{
	fDialog->ChannelBox(kZRotationRow)->SetValue(true);
	fDialog->FrameField()->SetValue("30");
	ASSERT_TRUE(fDialog->OnValidate());
	fDialog->TransferValues(true);
	EXPECT_TRUE(Rotation().HasKey(30));
	// The value 1.0 is the rotation at frame 10, the current frame. The opacity and the camera
	// have no ticked box and must not gain a key.
	EXPECT_FLOAT_EQ(1.0f, Rotation().GetValue(30));
	EXPECT_FALSE(fLayer->fAlpha.HasKey(30));
	EXPECT_FALSE(fDoc->fCameraZoom.HasKey(30));
	EXPECT_TRUE(fDoc->CanUndo());
}

TEST_F(CopyFrame, WholeDocumentAsksAndEmptiesTheUndoHistory)
{
	fDialog->WholeDocumentBox()->SetValue(true);
	fDialog->MessageReceived(QE_Message(6701));
	// With the whole document chosen, the choice of single channels no longer applies, so their
	// boxes are disabled.
	EXPECT_FALSE(fDialog->ChannelBox(kZRotationRow)->IsEnabled());
	fDialog->FrameField()->SetValue("30");
	sAnswer = 1;	// "No"
	// Answering "No" makes the validation fail, so the dialog stays open and no key has been
	// written yet.
	EXPECT_FALSE(fDialog->OnValidate());
	EXPECT_EQ(1, sAsked);
	EXPECT_FALSE(Rotation().HasKey(30));
	sAnswer = 0;	// "Yes"
	ASSERT_TRUE(fDialog->OnValidate());
	fDialog->TransferValues(true);
	EXPECT_TRUE(Rotation().HasKey(30));
	EXPECT_TRUE(fLayer->fAlpha.HasKey(30));
	EXPECT_TRUE(fDoc->fCameraZoom.HasKey(30));
	EXPECT_FLOAT_EQ(2.0f, fDoc->fCameraZoom.GetValue(30));
	EXPECT_FALSE(fDoc->CanUndo());
}

// The question belongs to the dialog's own window, not to the window under
// it: only so does the dialog stay on top once the question is answered.
TEST_F(CopyFrame, TheQuestionBelongsToTheDialogsWindow)
{
	QE_Wnd* host = new QE_Wnd("Copy host", QE_Rect(0, 0, 99, 99), false, WND_DIALOG, nullptr);
	host->AddLayer(fDialog.get());
	fDialog->WholeDocumentBox()->SetValue(true);
	sAnswer = 1;	// "No"
	EXPECT_FALSE(fDialog->OnValidate());
	EXPECT_EQ(host, sAskedOwner);
	// fDialog still owns the dialog, so it is taken off the window before that is destroyed.
	host->RemoveLayer(fDialog.get());
	host->Destroy();
}

// The rows that number their sub-channels through the points: ticked (a
// selected-points row only counts when the row before it is not), or all of
// them for the whole document, where the curvature row is still walked.
struct CopyWalkCase {
	const char* what;
	bool wholeDocument;
	// Row indices of the mesh layer. Row 1 counts here because row 0 before it stays unticked.
	std::vector<int> ticked;
};

TEST_F(CopyFrame, CopyingARowGrowsLinearlyWithThePoints)
{
	const CopyWalkCase cases[] = {
		{"the selected points' motion and width and the curvature", false, {1, 2, 9}},
		{"the whole document", true, {}},
	};
	for (const CopyWalkCase& c : cases) {
		ExpectLinearInThePoints(c.what, [&](int points) {
			// The document takes over the layer, so release() gives it up here and the raw pointer
			// stays usable for the measurement.
			MeshLayer* layer = NewBlobLayer(points).release();
			EXPECT_TRUE(fDoc->AddLayer(layer));
			fDoc->SetCurrentLayer(layer);
			CopyFrameDialog dialog(fDoc.get(), nullptr);
			dialog.CreateWidgets();
			dialog.TransferValues(false);
			for (int row : c.ticked)
				dialog.ChannelBox(row)->SetValue(true);
			return LookupsPerPoint(*layer, [&]() {
				// Called directly, without OnValidate(), so no question is asked and only the
				// copying itself is measured.
				dialog.CopyLayerChannels(layer, 30, c.wholeDocument, false);
			});
		});
	}
}

}	// namespace
}	// namespace vanu_timelinecommands_test
