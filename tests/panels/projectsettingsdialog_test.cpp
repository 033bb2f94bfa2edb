/*
 * Drives the project settings dialog against a real document and checks validation, storing, the
 * default settings and the question about the undo history. Open loads the document into the
 * fields, a test edits fields and dispatches the messages that update dependent widgets, and
 * PressOK validates before it stores. Documents are compared through the bytes they write, which
 * catches changes that no single getter would show. The history tests replace the alert with a
 * function that records each question and gives a preset answer, kept in file-level variables that
 * have to be set before OK is pressed.
 */
#include "panels/dialogs/projectsettingsdialog.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/vanu_preferences.h"
#include "core/qe_memorystream.h"
#include "core/qe_status.h"
#include "gui/qe_alert.h"
#include "gui/qe_fonts.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_colorswatch.h"
#include "gui/widgets/qe_textcontrol.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "tests/support/stream_helpers.h"

namespace vanu_projectsettingsdialog_test {
namespace {

class ProjectSettingsTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		CreateToolkitFonts();
		ResetPreferences();
	}

	void TearDown() override
	{
		// The dialog is destroyed before the fonts its widgets were created with.
		fDialog.reset();
		ResetPreferences();
		DeleteToolkitFonts();
	}

	ProjectSettingsDialog* Open()
	{
		// The dialog works on fDoc through a pointer. Opening again destroys the previous dialog
		// along with any edits that were not stored.
		fDialog.reset(new ProjectSettingsDialog(&fDoc, nullptr));
		fDialog->CreateWidgets();
		fDialog->TransferValues(false);
		return fDialog.get();
	}

	// What the modal host does with OK: validate, then store when it passes.
	bool PressOK()
	{
		// The question about the undo history is asked in here too, so false means either that
		// fields were corrected or that the user answered No. Nothing is stored in both cases.
		if (!fDialog->OnValidate())
			return false;
		fDialog->TransferValues(true);
		return true;
	}

	// As a member it exists before SetUp and is destroyed after TearDown, so it outlives the
	// dialog that points to it.
	VanuDoc fDoc;
	std::unique_ptr<ProjectSettingsDialog> fDialog;
};

TEST_F(ProjectSettingsTest, OpensWithTheDocumentsValues)
{
	fDoc.SetShape(640, 480);
	fDoc.SetFps(30.0f);
	fDoc.SetStartFrame(5);
	fDoc.SetEndFrame(0);
	fDoc.SetDepthOfField(false, 3.0f, 1.5f, 0.05f);
	fDoc.SetBackColor(rgb_color{10, 20, 30, 255});
	ProjectSettingsDialog* d = Open();
	EXPECT_EQ(640, d->WidthField()->IntValue());
	EXPECT_EQ(480, d->HeightField()->IntValue());
	EXPECT_FLOAT_EQ(30.0f, d->FpsField()->FloatValue());
	EXPECT_EQ(5, d->StartField()->IntValue());
	EXPECT_STREQ("0", d->EndField()->Value());	// the stored end, not the animation's
	EXPECT_EQ(24, d->BlurField()->IntValue());	// 480 x 0.05
	EXPECT_FALSE(d->BlurField()->IsEnabled());
	EXPECT_FALSE(d->FocusDistanceField()->IsEnabled());
	EXPECT_EQ(10, d->BackgroundSwatch()->Value().r);
	EXPECT_FALSE(d->DistanceSortBox()->IsEnabled());	// depth sort is off
	d->DepthSortBox()->SetValue(true);
	// Setting a box from code is followed by its message here, because the handler of the message
	// is what enables the dependent box.
	d->Dispatch(PROJECT_MSG_DEPTH_SORT);
	EXPECT_TRUE(d->DistanceSortBox()->IsEnabled());
}

TEST_F(ProjectSettingsTest, TheRangeRules)
{
	// An end of 0 is exempt from the order rule. Any other end below the start is raised to the
	// start and the validation fails once: 10 to 5 becomes 10 to 10, and 1000000 to 50 becomes
	// 1000000 to 1000000.
	const struct {
		const char* name;
		int start, end;
		bool valid;
		int start2, end2;	// the fields afterwards
	} cases[] = {
		{"end 0 follows the animation", 10, 0, true, 10, 0},
		{"end before start", 10, 5, false, 10, 10},
		{"start at the cap", 1000000, 0, true, 1000000, 0},
		{"end raised to a capped start", 1000000, 50, false, 1000000, 1000000},
		{"start 0 is allowed", 0, 72, true, 0, 72},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.name);
		ProjectSettingsDialog* d = Open();
		d->StartField()->SetValue(c.start);
		d->EndField()->SetValue(c.end);
		EXPECT_EQ(c.valid, d->OnValidate());
		EXPECT_EQ(c.start2, d->StartField()->IntValue());
		EXPECT_EQ(c.end2, d->EndField()->IntValue());
		if (!c.valid) {
			// A failed validation leaves acceptable values behind, so pressing OK again goes
			// through.
			EXPECT_TRUE(d->OnValidate()) << "the corrected fields pass";
		}
	}
}

TEST_F(ProjectSettingsTest, EveryFieldIsCheckedAndClampedAtOnce)
{
	ProjectSettingsDialog* d = Open();
	d->WidthField()->SetValue(5);
	d->HeightField()->SetValue(9999);
	d->FpsField()->SetValue(200.0f);
	d->BlurField()->SetValue(0);
	d->NoiseField()->SetValue(300);
	// One call has to correct all five fields rather than stop at the first bad one. The results
	// show the limits: width 5 rises to 8, height 9999 drops to 9000, the rate 200 to 120, blur 0
	// rises to 1 and noise 300 drops to 128.
	EXPECT_FALSE(d->OnValidate());
	EXPECT_EQ(8, d->WidthField()->IntValue());
	EXPECT_EQ(9000, d->HeightField()->IntValue());
	EXPECT_FLOAT_EQ(120.0f, d->FpsField()->FloatValue());
	EXPECT_EQ(1, d->BlurField()->IntValue());
	EXPECT_EQ(128, d->NoiseField()->IntValue());
	EXPECT_TRUE(d->OnValidate());
}

TEST_F(ProjectSettingsTest, OkStoresTheFieldsWithTheBlurAsAFractionOfTheHeight)
{
	ProjectSettingsDialog* d = Open();
	// The size presets use consecutive message numbers that start at PROJECT_MSG_NTSC, so their
	// order matters here.
	d->Dispatch(PROJECT_MSG_NTSC + 2);	// PAL
	EXPECT_EQ(768, d->WidthField()->IntValue());
	EXPECT_EQ(576, d->HeightField()->IntValue());
	EXPECT_FLOAT_EQ(24.0f, d->FpsField()->FloatValue());	// a preset sets the size alone
	d->WidthField()->SetValue(640);
	d->HeightField()->SetValue(480);
	d->FpsField()->SetValue(30.0f);
	d->DofBox()->SetValue(true);
	d->Dispatch(PROJECT_MSG_DEPTH_OF_FIELD);
	EXPECT_TRUE(d->BlurField()->IsEnabled());
	d->BlurField()->SetValue(24);
	d->NoiseField()->SetValue(7);
	d->ExtraSwfFrameBox()->SetValue(true);
	ASSERT_TRUE(PressOK());
	EXPECT_EQ(640, fDoc.Width());
	EXPECT_EQ(480, fDoc.Height());
	EXPECT_FLOAT_EQ(30.0f, fDoc.Fps());
	float distance = 0.0f;
	float range = 0.0f;
	float blur = 0.0f;
	EXPECT_TRUE(fDoc.GetDepthOfField(distance, range, blur));
	// The field holds pixels and the document a fraction of the height: 24 / 480 = 0.05.
	EXPECT_FLOAT_EQ(0.05f, blur);
	EXPECT_EQ(7, fDoc.NoiseGrain());
	EXPECT_TRUE(fDoc.HasExtraSwfFrame());
	EXPECT_TRUE(fDoc.IsDirty());
	// A separation of -1 is how the document says that stereo is off.
	EXPECT_FLOAT_EQ(-1.0f, fDoc.StereoSeparation());
}

// The document as its file holds it.
std::string
Written(VanuDoc& doc)
{
	QE_MemoryStream stream;
	EXPECT_EQ(QE_OK, stream.Open(0));
	doc.Write(stream, nullptr);
	// Writing leaves the position at the end, so without the rewind there would be nothing to read
	// back.
	stream.Rewind();
	return RestOf(stream);
}

// OK with nothing changed leaves the document as its file holds it and not
// marked as changed, also where the fields show values rounded; a field
// changed is stored, and the ones left alone still keep their values.
TEST_F(ProjectSettingsTest, FieldsLeftAsShownKeepTheDocumentsValues)
{
	fDoc.SetShape(320, 200);
	fDoc.SetFps(29.97003f);
	// The blur cannot survive a trip through its whole-pixel field: 200 x 0.033333 is about 6.67,
	// and neither 6 / 200 = 0.03 nor 7 / 200 = 0.035 gives the old value back. It is only kept if
	// an unchanged field is not stored.
	fDoc.SetDepthOfField(true, 2.123456f, 1.000001f, 0.033333f);
	fDoc.SetAllow3D(true);
	fDoc.SetStereoSeparation(0.123456f);
	std::string before = Written(fDoc);
	Open();
	ASSERT_TRUE(PressOK());
	EXPECT_EQ(before, Written(fDoc));
	EXPECT_FALSE(fDoc.IsDirty());

	Open()->NoiseField()->SetValue(3);
	ASSERT_TRUE(PressOK());
	EXPECT_TRUE(fDoc.IsDirty());
	EXPECT_EQ(3, fDoc.NoiseGrain());
	// Exact comparison is intended here. EXPECT_FLOAT_EQ would accept a value that had moved
	// slightly on its way through the text of the field.
	EXPECT_EQ(29.97003f, fDoc.Fps());
	float distance = 0.0f;
	float range = 0.0f;
	float blur = 0.0f;
	EXPECT_TRUE(fDoc.GetDepthOfField(distance, range, blur));
	EXPECT_EQ(2.123456f, distance);
	EXPECT_EQ(0.033333f, blur);
	EXPECT_EQ(0.123456f, fDoc.StereoSeparation());
}

TEST_F(ProjectSettingsTest, StereoFollowsTheCameraAndItsBox)
{
	fDoc.SetStereoSeparation(0.1f);
	ProjectSettingsDialog* d = Open();
	EXPECT_TRUE(d->StereoBox()->Value());
	EXPECT_FLOAT_EQ(0.1f, d->SeparationField()->FloatValue());

	d->Allow3DBox()->SetValue(false);
	// Switching the camera off also clears the stereo box, disables it and empties the separation,
	// so the OK below stores -1 instead of the old 0.1.
	d->Dispatch(PROJECT_MSG_3D_CAMERA);
	EXPECT_FALSE(d->StereoBox()->Value());
	EXPECT_FALSE(d->StereoBox()->IsEnabled());
	EXPECT_FALSE(d->SeparationField()->IsEnabled());
	EXPECT_STREQ("", d->SeparationField()->Value());
	ASSERT_TRUE(PressOK());
	EXPECT_FLOAT_EQ(-1.0f, fDoc.StereoSeparation());
	EXPECT_FALSE(fDoc.Is3DAllowed());

	d = Open();
	EXPECT_FALSE(d->StereoBox()->IsEnabled());	// no 3-D camera, no stereo
	d->Allow3DBox()->SetValue(true);
	d->Dispatch(PROJECT_MSG_3D_CAMERA);
	EXPECT_TRUE(d->StereoBox()->IsEnabled());
	d->StereoBox()->SetValue(true);
	d->Dispatch(PROJECT_MSG_STEREO);
	// Ticking the box fills the empty separation field with the dialog's default.
	EXPECT_FLOAT_EQ(ProjectSettingsDialog::kStereoSeparation,
		d->SeparationField()->FloatValue());
	// A typed 0 is stored as 0 and not turned into -1, yet the dialog treats both as off when it
	// opens again.
	d->SeparationField()->SetValue("0");
	ASSERT_TRUE(PressOK());
	EXPECT_FLOAT_EQ(0.0f, fDoc.StereoSeparation());

	d = Open();	// a separation of 0 shows as off
	EXPECT_FALSE(d->StereoBox()->Value());
	EXPECT_FALSE(d->SeparationField()->IsEnabled());
}

TEST_F(ProjectSettingsTest, SaveAsDefaultsClampsFirstAndStoresWhatTheFieldsShow)
{
	ProjectSettingsDialog* d = Open();
	d->WidthField()->SetValue(5);
	d->HeightField()->SetValue(480);
	d->BlurField()->SetValue(24);
	d->FpsField()->SetValue(30.0f);
	d->EndField()->SetValue(0);
	d->DepthSortBox()->SetValue(true);
	// Unlike OK, this corrects the fields and stores them in the same step: the width of 5 becomes
	// 8 and is saved without a second press.
	d->Dispatch(PROJECT_MSG_SAVE_DEFAULTS);
	EXPECT_EQ(8, d->WidthField()->IntValue());
	const VanuShellPrefs& prefs = ShellPreferences();
	EXPECT_EQ(8, prefs.fProjWidth);
	EXPECT_EQ(480, prefs.fProjHeight);
	EXPECT_FLOAT_EQ(30.0f, prefs.fProjFPS);
	EXPECT_EQ(0, prefs.fProjEnd);
	EXPECT_FLOAT_EQ(0.05f, prefs.fProjDofBlur);
	EXPECT_TRUE(prefs.fProjDepthSort);
	EXPECT_EQ(320, fDoc.Width()) << "the document waits for OK";
}

TEST_F(ProjectSettingsTest, RestoreDefaultsPutsTheBuiltInDefaultsEverywhereButStereo)
{
	VanuShellPrefs& prefs = ShellPreferences();
	// The saved defaults are moved away from the built-in ones first, so the test can tell which
	// of the two sets the fields receive.
	prefs.fProjWidth = 1000;
	prefs.fProjDofBlur = 0.5f;
	prefs.fProjDepthSort = true;
	fDoc.SetStereoSeparation(0.2f);
	ProjectSettingsDialog* d = Open();
	d->WidthField()->SetValue(999);
	d->DofBox()->SetValue(true);
	d->Dispatch(PROJECT_MSG_DEPTH_OF_FIELD);
	d->DepthSortBox()->SetValue(true);
	d->Dispatch(PROJECT_MSG_DEPTH_SORT);
	d->Dispatch(PROJECT_MSG_RESTORE_DEFAULTS);
	// The preferences change at once, without waiting for OK.
	EXPECT_EQ(320, prefs.fProjWidth);
	EXPECT_FLOAT_EQ(0.05f, prefs.fProjDofBlur);
	EXPECT_FALSE(prefs.fProjDepthSort);
	EXPECT_EQ(320, d->WidthField()->IntValue());
	// 12 pixels are 0.05 of the built-in height of 240.
	EXPECT_EQ(12, d->BlurField()->IntValue());
	EXPECT_FALSE(d->BlurField()->IsEnabled());
	EXPECT_FALSE(d->DistanceSortBox()->IsEnabled());
	EXPECT_EQ(234, d->BackgroundSwatch()->Value().r);
	EXPECT_TRUE(d->StereoBox()->Value());	// untouched
}

// --- The undo history ---

std::vector<std::string> sQuestions;
// The index of the button to press: 0 is the first one, Yes, and 1 is No.
int sAnswer = 0;

int
RecordingAnswerer(QE_Wnd*, int, const char* line1, const char* line2, const char*,
	const char* button1, const char* button2, const char* button3)
{
	// Joins the texts into one string so that a test can compare the whole question at once. A
	// third button only adds a mark, which is enough to break the match with a two-button
	// question. The other texts used here must not be null.
	sQuestions.push_back(std::string(line1) + " | " + line2 + " | " + button1 + " | "
		+ button2 + (button3 != nullptr ? " | more" : ""));
	return sAnswer;
}

const char* const kClearsHistory = "Changing the project settings clears the undo history."
	" | This action cannot be undone. | Yes | No";

// One edit made in the open dialog, and whether OK must see it as a change. The name becomes part
// of the test's name, so it has to be unique and made of letters, digits or underscores.
struct SettingsEditCase {
	const char* name;
	std::function<void(ProjectSettingsDialog*)> edit;
	bool changes;
};

// A document with one real change in its history: a layer renamed.
class ProjectSettingsHistory : public ProjectSettingsTest,
	public ::testing::WithParamInterface<SettingsEditCase> {
protected:
	void SetUp() override
	{
		ProjectSettingsTest::SetUp();
		fPrevious = SetAlertAnswerer(RecordingAnswerer);
		sQuestions.clear();
		// The camera starts allowed, so that switching it off is a real change and stereo can be
		// switched on.
		fDoc.SetAllow3D(true);
		fLayer = VanuLayer::CreateLayer(LT_VECTOR);
		fLayer->SetName("Layer 1");
		fDoc.AddLayer(fLayer);
		// The state is recorded before the rename, so undoing brings back "Layer 1".
		fDoc.PrepUndo(fLayer);
		fLayer->SetName("Renamed");
	}

	void TearDown() override
	{
		// The answerer is global, so the previous one has to return before other tests run.
		SetAlertAnswerer(fPrevious);
		ProjectSettingsTest::TearDown();
	}

	QE_AlertAnswerer fPrevious = nullptr;
	VanuLayer* fLayer = nullptr;	// the document's
};

// OK that changes a value asks first while there is anything to undo: Yes
// stores and clears the history, so that no older step is undone under the
// new values; No keeps the dialog open and the document as it was. OK with
// nothing changed asks nothing and keeps the history.
TEST_P(ProjectSettingsHistory, OkThatChangesAValueClearsTheHistoryOnlyWhenAgreed)
{
	const SettingsEditCase& c = GetParam();
	std::string before = Written(fDoc);
	sAnswer = 1;	// No
	c.edit(Open());
	EXPECT_EQ(!c.changes, PressOK());
	// Compares the complete list: exactly one question for a change, and none otherwise.
	EXPECT_EQ(c.changes ? std::vector<std::string>{kClearsHistory} : std::vector<std::string>(),
		sQuestions);
	if (c.changes) {
		EXPECT_EQ(before, Written(fDoc));
		EXPECT_TRUE(fDoc.CanUndo());
		sAnswer = 0;	// Yes
		// The same dialog is still open with its edits, so pressing OK again needs no new edit.
		EXPECT_TRUE(PressOK());
		EXPECT_NE(before, Written(fDoc));
	}
	EXPECT_EQ(!c.changes, fDoc.CanUndo());
	std::string stored = Written(fDoc);
	// With the history cleared this must do nothing, and the layer stays "Renamed". If the history
	// was kept, it takes the rename back in the same layer object, which is why fLayer can still
	// be read.
	fDoc.Undo();
	EXPECT_STREQ(c.changes ? "Renamed" : "Layer 1", fLayer->Name());
	if (c.changes) {
		EXPECT_EQ(stored, Written(fDoc)) << "Undo changed the document under the new values";
	}
}

// The edits stay within the accepted ranges, such as a width of 400 between 8 and 9000, so a
// refused OK can only come from the answer No.
INSTANTIATE_TEST_SUITE_P(Edits, ProjectSettingsHistory, ::testing::Values(
	SettingsEditCase{"NothingChanged", [](ProjectSettingsDialog*) {}, false},
	SettingsEditCase{"RetypedAsShown", [](ProjectSettingsDialog* d) {
		// Writing the shown value again must not count as a change, so what matters is the content
		// of the field and not that it was touched.
		d->WidthField()->SetValue(d->WidthField()->IntValue());
		d->FpsField()->SetValue(d->FpsField()->Value());
	}, false},
	SettingsEditCase{"Width", [](ProjectSettingsDialog* d) { d->WidthField()->SetValue(400); },
		true},
	SettingsEditCase{"Height", [](ProjectSettingsDialog* d) { d->HeightField()->SetValue(300); },
		true},
	SettingsEditCase{"FrameRate", [](ProjectSettingsDialog* d) { d->FpsField()->SetValue(25.0f); },
		true},
	SettingsEditCase{"Range", [](ProjectSettingsDialog* d) {
		d->StartField()->SetValue(2);
		d->EndField()->SetValue(30);
	}, true},
	SettingsEditCase{"Background", [](ProjectSettingsDialog* d) {
		d->BackgroundSwatch()->SetValue(rgb_color{1, 2, 3, 255});
	}, true},
	SettingsEditCase{"DepthOfField", [](ProjectSettingsDialog* d) {
		// Flips whatever the box shows, so the edit is a change under either default.
		d->DofBox()->SetValue(!d->DofBox()->Value());
	}, true},
	SettingsEditCase{"FocusDistance", [](ProjectSettingsDialog* d) {
		d->FocusDistanceField()->SetValue(7.5f);
	}, true},
	SettingsEditCase{"Blur", [](ProjectSettingsDialog* d) { d->BlurField()->SetValue(30); },
		true},
	SettingsEditCase{"Camera", [](ProjectSettingsDialog* d) {
		d->Allow3DBox()->SetValue(false);
		d->Dispatch(PROJECT_MSG_3D_CAMERA);
	}, true},
	SettingsEditCase{"DepthSort", [](ProjectSettingsDialog* d) {
		d->DepthSortBox()->SetValue(true);
	}, true},
	SettingsEditCase{"Noise", [](ProjectSettingsDialog* d) { d->NoiseField()->SetValue(5); },
		true},
	SettingsEditCase{"Stereo", [](ProjectSettingsDialog* d) {
		d->StereoBox()->SetValue(true);
		// The message supplies a separation to go with the ticked box.
		d->Dispatch(PROJECT_MSG_STEREO);
	}, true},
	SettingsEditCase{"ExtraSwfFrame", [](ProjectSettingsDialog* d) {
		d->ExtraSwfFrameBox()->SetValue(true);
	}, true}),
	[](const auto& info) { return std::string(info.param.name); });

// Without anything to undo nothing is asked; Save As Defaults never asks.
TEST_F(ProjectSettingsTest, OnlyOkWithSomethingToUndoAsks)
{
	QE_AlertAnswerer previous = SetAlertAnswerer(RecordingAnswerer);
	sQuestions.clear();
	// The answer would be No, so any question asked by mistake would make PressOK fail.
	sAnswer = 1;
	Open()->WidthField()->SetValue(400);
	EXPECT_TRUE(PressOK());
	EXPECT_EQ(400, fDoc.Width());

	VanuLayer* layer = VanuLayer::CreateLayer(LT_VECTOR);
	fDoc.AddLayer(layer);
	fDoc.PrepUndo(layer);
	Open()->WidthField()->SetValue(500);
	// There is a step to undo and the width differs from the document's 400, the very state in
	// which OK would ask. Saving defaults leaves the document alone, so it must stay silent and
	// keep the history.
	fDialog->Dispatch(PROJECT_MSG_SAVE_DEFAULTS);
	EXPECT_EQ(500, ShellPreferences().fProjWidth);
	EXPECT_TRUE(sQuestions.empty());
	EXPECT_TRUE(fDoc.CanUndo());
	// This fixture does not restore the answerer itself. The checks above are all EXPECT and do
	// not end the test early, so this line is reached even when one fails.
	SetAlertAnswerer(previous);
}

}	// namespace
}	// namespace vanu_projectsettingsdialog_test
