// tests/panels/layersettingsdialog_test.cpp: the Layer Settings dialog on
// fixture layers of every type, outside a window: the page set, loading at
// the current frame, storing on OK (no keys for unchanged values, one key at
// F for a changed one, effect groups keyed whole), the stored units, the
// range checks, the file boxes, and the pages of each layer type.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_blendmodes.h"
#include "core/qe_message.h"
#include "gui/qe_alert.h"
#include "gui/qe_app.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_menu.h"
#include "gui/widgets/qe_anglewidget.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_colorswatch.h"
#include "gui/widgets/qe_radiobutton.h"
#include "gui/widgets/qe_tabview.h"
#include "gui/widgets/qe_textcontrol.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/imagelayer.h"
#include "lib_vanu/m_mesh3d.h"
#include "lib_vanu/m_skeleton.h"
#include "lib_vanu/mesh3dlayer.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/notelayer.h"
#include "lib_vanu/particlelayer.h"
#include "lib_vanu/switchlayer.h"
#include "lib_vanu/vanudoc.h"
#include "panels/dialogs/layersettingsdialog.h"
#include "gui/qe_keys.h"
#include "gui/qe_view.h"
#include "gui/qe_wnd.h"
#include "tests/support/layer_settings_fixture.h"
#include "tests/support/modal_display.h"
#include "tests/support/modal_driver.h"
#include "tests/support/layer_text.h"

namespace layersettingsdialog_test {

namespace {

// ---- Page set

struct PageSetCase {
	// Becomes the last part of the test's name, so it must be unique in the suite and hold only
	// letters and digits.
	const char* name;
	int type;
	std::vector<std::string> tabs;
};

class LayerSettingsPages : public LayerSettingsTest,
	public ::testing::WithParamInterface<PageSetCase> {};

// Compares the whole list of labels at once, so an extra, absent or reordered page fails the case.
TEST_P(LayerSettingsPages, TabsFollowTheLayerType)
{
	LayerSettingsDialog* dialog = Open(Add(GetParam().type), 0);
	std::vector<std::string> tabs;
	for (int i = 0; i < dialog->Tabs()->CountTabs(); i++)
		tabs.push_back(dialog->Tabs()->TabLabel(i));
	EXPECT_EQ(GetParam().tabs, tabs);
}

// The pages a type adds come after these four, which is why the focus test expects the note page
// at index 4.
const std::vector<std::string> kCommon = {"General", "Shadows", "Motion Blur", "Masking"};

// Works on a copy, so the shared list stays as it is for the next case. CommonAnd({"Depth Sort",
// "Bones"}) gives six labels, with the two new ones last and in the order given.
std::vector<std::string>
CommonAnd(std::vector<std::string> more)
{
	std::vector<std::string> tabs = kCommon;
	tabs.insert(tabs.end(), more.begin(), more.end());
	return tabs;
}

INSTANTIATE_TEST_SUITE_P(Types, LayerSettingsPages, ::testing::Values(
	PageSetCase{"Vector", LT_VECTOR, CommonAnd({"Vectors"})},
	PageSetCase{"Image", LT_IMAGE, CommonAnd({"Image"})},
	PageSetCase{"Group", LT_GROUP, CommonAnd({"Depth Sort"})},
	PageSetCase{"Bone", LT_BONE, CommonAnd({"Depth Sort", "Bones"})},
	PageSetCase{"Switch", LT_SWITCH, CommonAnd({"Bones", "Switch"})},
	PageSetCase{"Particle", LT_PARTICLE, CommonAnd({"Particles"})},
	PageSetCase{"Note", LT_NOTE, CommonAnd({"Note"})},
	PageSetCase{"ThreeD", LT_3D, CommonAnd({"3D Options"})}),
	[](const ::testing::TestParamInfo<PageSetCase>& info) { return info.param.name; });

// ---- OK without edits, at several frames, on every type

struct UntouchedCase {
	const char* name;
	int type;
	int frame;
};

class LayerSettingsUntouched : public LayerSettingsTest,
	public ::testing::WithParamInterface<UntouchedCase> {};

// Keys at 0 and 20 in the compositing and effect channels, and a blur and
// opacity that are not whole pixels or percents.
void
KeyFixture(VanuLayer& layer)
{
	// With keys at 0 and 20, an opening at frame 10 falls between two keys and one at 35 falls
	// past the last.
	layer.fAlpha.SetValue(0, 1.0f);
	layer.fAlpha.SetValue(20, 0.3f);
	// Blur is held as a fraction of the document height. The field shows whole pixels, so a dialog
	// that stored its field back would write 3 pixels instead of 3.3, and the written documents
	// would differ.
	layer.fBlur.SetValue(20, 3.3f / kFixtureHeight);
	layer.fVisibility.SetValue(20, false);
	layer.fShadowOffset.SetValue(20, 2.4f / kFixtureHeight);
	layer.fShadowAngle.SetValue(20, 1.0f);
	layer.fShadingColor.SetValue(20, rgb_color{10, 20, 30, 40});
	layer.fMotionBlurFrames.SetValue(20, 7.0f);
	layer.fMotionBlurAlphaStart.SetValue(20, 0.333f);
}

// The document as its file holds it.
std::string
WrittenDocument(VanuDoc& doc)
{
	// Comparing the written text covers whatever the document saves, so a test need not name the
	// channels it expects to stay unchanged.
	QE_MemoryStream stream;
	// EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
	// returns void.
	EXPECT_EQ(QE_OK, stream.Open(0));
	doc.Write(stream, "test");
	// Writing leaves the position at the end, so the stream goes back to its start before it is
	// read.
	stream.Rewind();
	return RestOf(stream);
}

TEST_P(LayerSettingsUntouched, AddsNoKeyAndLeavesTheDocumentAndItsHistoryAsTheyWere)
{
	VanuLayer* layer = Add(GetParam().type);
	KeyFixture(*layer);
	// Set before the first text is taken, so that both texts are written at the same current frame
	// and can differ only by what the dialog did.
	fDoc.SetCurFrame(GetParam().frame);
	std::string before = WrittenDocument(fDoc);
	// Gives the history one step to lose. With an empty history the test could not tell a dialog
	// that left it alone from one that cleared it.
	fDoc.PrepUndo(layer);
	Open(layer, GetParam().frame);
	ASSERT_TRUE(OK());
	EXPECT_EQ(before, WrittenDocument(fDoc));
	EXPECT_FALSE(fDoc.IsDirty());
	// The step recorded before the dialog is still the only one.
	ASSERT_TRUE(fDoc.CanUndo());
	fDoc.Undo();
	EXPECT_FALSE(fDoc.CanUndo());
}

// The vector layer is opened on the first key, between the keys, on the second key and past it.
// The other types take one of these frames each, which is enough to exercise their own pages.
INSTANTIATE_TEST_SUITE_P(TypesAndFrames, LayerSettingsUntouched, ::testing::Values(
	UntouchedCase{"VectorAt0", LT_VECTOR, 0}, UntouchedCase{"VectorAt10", LT_VECTOR, 10},
	UntouchedCase{"VectorAt20", LT_VECTOR, 20}, UntouchedCase{"VectorAt35", LT_VECTOR, 35},
	UntouchedCase{"ImageAt10", LT_IMAGE, 10}, UntouchedCase{"GroupAt20", LT_GROUP, 20},
	UntouchedCase{"BoneAt10", LT_BONE, 10}, UntouchedCase{"SwitchAt20", LT_SWITCH, 20},
	UntouchedCase{"ParticleAt10", LT_PARTICLE, 10}, UntouchedCase{"NoteAt35", LT_NOTE, 35},
	UntouchedCase{"ThreeDAt20", LT_3D, 20}),
	[](const ::testing::TestParamInfo<UntouchedCase>& info) { return info.param.name; });

// A change is one undo step of the layer, after the steps recorded before.
TEST_F(LayerSettingsTest, ChangeIsOneUndoStepAndTheHistoryBeforeItStays)
{
	VanuLayer* layer = Add(LT_GROUP);
	layer->SetName("first");
	// Recorded while the name is still "first", so undoing this step leads back to that name. The
	// dialog's step then goes on top and leads back to "second".
	fDoc.PrepUndo(layer);
	layer->SetName("second");
	std::string second = WrittenLayer(*layer);
	LayerSettingsDialog* dialog = Open(layer, 5);
	// Two fields on purpose: the single Undo below has to bring back both the name and the
	// opacity.
	dialog->fGeneral.fName->SetValue("third");
	dialog->fGeneral.fOpacity->SetValue("50");
	ASSERT_TRUE(OK());
	std::string third = WrittenLayer(*layer);
	EXPECT_TRUE(fDoc.IsDirty());
	fDoc.Undo();
	EXPECT_EQ(second, WrittenLayer(*layer));
	ASSERT_TRUE(fDoc.CanUndo());
	fDoc.Undo();
	EXPECT_STREQ("first", layer->Name());
	EXPECT_FALSE(fDoc.CanUndo());
	// Two steps were undone, so it takes two to come back: the first redo returns to "second", the
	// next to what the dialog stored.
	fDoc.Redo();
	fDoc.Redo();
	EXPECT_EQ(third, WrittenLayer(*layer));
}

// A layer inside a switch: renaming it renames the switch's keys, and one
// undo brings back both.
TEST_F(LayerSettingsTest, RenamingInsideASwitchIsUndoneWithTheSwitchsKeys)
{
	SwitchLayer* switcher = AddTyped<SwitchLayer>(LT_SWITCH);
	// The switch's keys hold the name of a sub-layer and not its index, so a rename that left them
	// alone would make this key point to no layer.
	switcher->fSwitchValues.SetValue(0, QE_String("s1"));
	VanuLayer* inside = switcher->Layer(1);
	ASSERT_STREQ("s1", inside->Name());
	LayerSettingsDialog* dialog = Open(inside, 0);
	dialog->fGeneral.fName->SetValue("renamed");
	ASSERT_TRUE(OK());
	EXPECT_STREQ("renamed", switcher->fSwitchValues.GetValue(0));
	fDoc.Undo();
	// Fetched again by its index, so the check does not depend on the old pointer still being the
	// sub-layer after an undo.
	EXPECT_STREQ("s1", switcher->Layer(1)->Name());
	EXPECT_STREQ("s1", switcher->fSwitchValues.GetValue(0));
	EXPECT_FALSE(fDoc.CanUndo());
}

// Whole pixels shown for a value that is not one are not stored back while
// the field keeps them; a field changed is stored.
TEST_F(LayerSettingsTest, NoiseFieldsLeftAsShownKeepTheirValues)
{
	// At a height of 200 the two values below come to 6.67 and 26.67 pixels, which the fields show
	// as 7 and 27.
	fDoc.SetShape(320, 200);
	MeshLayer* layer = AddTyped<MeshLayer>(LT_VECTOR);
	layer->fNoiseAmp = 0.033333f;
	layer->fNoiseScale = 0.133333f;
	LayerSettingsDialog* dialog = Open(layer, 0);
	EXPECT_STREQ("7", dialog->fVectors.fOffset->Value());
	EXPECT_STREQ("27", dialog->fVectors.fScale->Value());
	// Changes another control of the same page, so there is something to store and the untouched
	// noise fields could be written along with it.
	dialog->fVectors.fNoisyLines->SetValue(true);
	ASSERT_TRUE(OK());
	EXPECT_TRUE(layer->fNoisyLines);
	// An exact comparison is needed here: reading the field back would give 7 / 200 = 0.035, and
	// even a tiny rounding error would mean that the value had been rewritten.
	EXPECT_EQ(0.033333f, layer->fNoiseAmp);
	EXPECT_EQ(0.133333f, layer->fNoiseScale);
	dialog = Open(layer, 0);
	dialog->fVectors.fOffset->SetValue("10");
	ASSERT_TRUE(OK());
	// 10 pixels of 200 is 0.05. The scale beside it still holds its old value, so each field is
	// judged by itself.
	EXPECT_FLOAT_EQ(0.05f, layer->fNoiseAmp);
	EXPECT_EQ(0.133333f, layer->fNoiseScale);
}

// Fields that show a value rounded (to four decimals, or in degrees) keep it
// while they are left as shown.
TEST_F(LayerSettingsTest, FloatFieldsLeftAsShownKeepTheirValues)
{
	ParticleLayer* particles = AddTyped<ParticleLayer>(LT_PARTICLE);
	// These have more decimals than the field shows: 0.123456 appears as 0.1235, and storing that
	// text would change the written layer.
	particles->SetSourceDimensions(QE_Vector3(0.123456f, 0.234567f, 0.345678f));
	particles->SetVelocity(0.333333f, 0.111111f);
	particles->SetDamping(0.0123456f);
	particles->SetDirection(0.5f, 0.0123456f);
	particles->SetAcceleration(1.0f, 0.0123456f);
	Mesh3DLayer* solid = AddTyped<Mesh3DLayer>(LT_3D);
	solid->SetEdgeOffset(0.123456f);
	VanuLayer* const layers[] = {particles, solid};
	for (VanuLayer* layer : layers) {
		// Makes a failure in the loop say which type of layer it came from.
		SCOPED_TRACE(layer->LayerType());
		std::string before = WrittenLayer(*layer);
		Open(layer, 0);
		ASSERT_TRUE(OK());
		EXPECT_EQ(before, WrittenLayer(*layer));
	}
	// No step was recorded beforehand, so one found here could only have come from pressing OK on
	// an unchanged dialog.
	EXPECT_FALSE(fDoc.CanUndo());
}

// ---- General page

TEST_F(LayerSettingsTest, ChangedOpacityIsKeyedAtTheCurrentFrameOnly)
{
	// Each pass uses a new layer, so the key set in one pass cannot show up in the next. All three
	// frames lie between keys that hold 1.0, so the field reads 100 at each.
	for (int frame : {10, 15, 20}) {
		VanuLayer* layer = Add(LT_VECTOR);
		layer->fAlpha.SetValue(0, 1.0f);
		layer->fAlpha.SetValue(30, 1.0f);
		LayerSettingsDialog* dialog = Open(layer, frame);
		EXPECT_STREQ("100", dialog->fGeneral.fOpacity->Value());
		dialog->fGeneral.fOpacity->SetValue("50");
		ASSERT_TRUE(OK());
		// The new key goes between the existing ones, and neither of those is moved or dropped.
		std::vector<int> expected = {0, frame, 30};
		EXPECT_EQ(expected, KeyFrames(layer->fAlpha)) << frame;
		EXPECT_FLOAT_EQ(0.5f, layer->fAlpha.GetValue(frame));
		EXPECT_FLOAT_EQ(1.0f, layer->fAlpha.GetValue(30));
		// Nothing else of the page was keyed.
		EXPECT_EQ(1, layer->fBlur.CountKeys());
		// A channel starts with one key, so a count of 1 means that nothing was added.
		EXPECT_EQ(1, layer->fVisibility.CountKeys());
		EXPECT_EQ(1, layer->fFlipH.CountKeys());
	}
}

TEST_F(LayerSettingsTest, GeneralValuesAreStoredInDocumentUnits)
{
	VanuLayer* layer = Add(LT_VECTOR);
	LayerSettingsDialog* dialog = Open(layer, 5);
	dialog->fGeneral.fBlur->SetValue("12");
	dialog->fGeneral.fVisible->SetValue(false);
	dialog->fGeneral.fFlipV->SetValue(true);
	ASSERT_TRUE(OK());
	// 12 pixels of a 240 pixel high document is 0.05.
	EXPECT_FLOAT_EQ(0.05f, layer->fBlur.GetValue(5));
	EXPECT_TRUE(layer->fBlur.HasKey(5));
	EXPECT_FALSE(layer->fVisibility.GetValue(5));
	EXPECT_TRUE(layer->fFlipV.GetValue(5));
	// The horizontal flip was not touched, so changing its neighbour must not give it a key.
	EXPECT_FALSE(layer->fFlipH.HasKey(5));
	// The next opening shows the same whole pixels.
	Open(layer, 5);
	// Read through fDialog, because the local pointer still refers to the first opening.
	EXPECT_STREQ("12", fDialog->fGeneral.fBlur->Value());
}

TEST_F(LayerSettingsTest, OutOfRangeFieldsAreAllCorrectedAndASecondOKStoresThem)
{
	VanuLayer* layer = Add(LT_VECTOR);
	LayerSettingsDialog* dialog = Open(layer, 3);
	dialog->fGeneral.fBlur->SetValue("300");
	dialog->fGeneral.fOpacity->SetValue("150");
	// Called directly to see the refusal itself. One pass corrects both fields, 300 to 256 and 150
	// to 100; a check that stopped at the first bad field would leave the opacity at 150.
	EXPECT_FALSE(dialog->OnValidate());
	EXPECT_STREQ("256", dialog->fGeneral.fBlur->Value());
	EXPECT_STREQ("100", dialog->fGeneral.fOpacity->Value());
	dialog->fGeneral.fOpacity->SetValue("40");
	ASSERT_TRUE(OK());
	// The blur was not edited again, so what gets stored is the corrected 256 and not the 300 that
	// was typed.
	EXPECT_FLOAT_EQ(256.0f / kFixtureHeight, layer->fBlur.GetValue(3));
	EXPECT_FLOAT_EQ(0.4f, layer->fAlpha.GetValue(3));
}

TEST_F(LayerSettingsTest, BlurAboveTheLimitShowsTheLimitAndIsNotKeyedUntouched)
{
	VanuLayer* layer = Add(LT_VECTOR);
	layer->fBlur.SetValue(0, 300.0f / kFixtureHeight);
	LayerSettingsDialog* dialog = Open(layer, 8);
	// The field cannot show the real value of 300 pixels, so it already differs from the layer
	// before the user does anything. The dialog must take a change from what it first showed, or
	// OK would key 256 here.
	EXPECT_STREQ("256", dialog->fGeneral.fBlur->Value());
	ASSERT_TRUE(OK());
	EXPECT_EQ(std::vector<int>{0}, KeyFrames(layer->fBlur));
	EXPECT_FLOAT_EQ(300.0f / kFixtureHeight, layer->fBlur.GetValue(8));
}

TEST_F(LayerSettingsTest, NameLosesItsDoubleQuotesAndFlagsAreWrittenEveryTime)
{
	VanuLayer* layer = Add(LT_VECTOR);
	LayerSettingsDialog* dialog = Open(layer, 0);
	dialog->fGeneral.fName->SetValue("say \"hi\"");
	dialog->fGeneral.fRenderOnly->SetValue(true);
	dialog->fGeneral.fDofImmune->SetValue(true);
	dialog->fGeneral.fScaleCompensation->SetValue(false);
	// The check marks are cleared first so that exactly one remains. The distance from
	// MSG_LS_BLEND_FIRST is the stored mode, so the entry at + 3 gives mode 3.
	dialog->fGeneral.fBlendingMenu->UncheckAll();
	dialog->fGeneral.fBlendingMenu->SetChecked(MSG_LS_BLEND_FIRST + 3, true);
	ASSERT_TRUE(OK());
	EXPECT_STREQ("say hi", layer->Name());
	EXPECT_TRUE(layer->IsRenderOnly());
	EXPECT_TRUE(layer->IsImmuneToDof());
	EXPECT_FALSE(layer->HasScaleCompensation());
	EXPECT_EQ(3, layer->BlendingMode());
}

TEST_F(LayerSettingsTest, BlendingModeIsCheckedInTheMenuAndAnUnknownModeIsKept)
{
	VanuLayer* layer = Add(LT_VECTOR);
	layer->SetBlendingMode(BM_LUMINOSITY);
	LayerSettingsDialog* dialog = Open(layer, 0);
	EXPECT_EQ(9, dialog->fGeneral.fBlendingMenu->FirstChecked());
	// No menu entry stands for 42, so none is checked. OK has to take that as leaving the mode
	// alone, since writing -1 or a default would lose it.
	layer->SetBlendingMode(42);
	dialog = Open(layer, 0);
	EXPECT_EQ(-1, dialog->fGeneral.fBlendingMenu->FirstChecked());
	ASSERT_TRUE(OK());
	EXPECT_EQ(42, layer->BlendingMode());
}

TEST_F(LayerSettingsTest, SubLayerCameraImmunityIsDisabledButStillStored)
{
	GroupLayer* group = AddTyped<GroupLayer>(LT_GROUP);
	VanuLayer* sub = group->Layer(0);
	sub->SetImmuneToCamera(true);
	LayerSettingsDialog* dialog = Open(sub, 0);
	EXPECT_FALSE(dialog->fGeneral.fCameraImmune->IsEnabled());
	// A disabled box still shows the layer's own flag, so storing it on OK keeps the flag instead
	// of clearing it.
	EXPECT_TRUE(dialog->fGeneral.fCameraImmune->Value());
	ASSERT_TRUE(OK());
	EXPECT_TRUE(sub->IsImmuneToCamera());
	// The group itself is at the top level, where the box can be used.
	EXPECT_TRUE(Open(group, 0)->fGeneral.fCameraImmune->IsEnabled());
}

// ---- The file boxes

struct FileBoxCase {
	const char* name;
	int message;
	const char* path;
	bool accepted;
};

class LayerSettingsFileBox : public LayerSettingsTest,
	public ::testing::WithParamInterface<FileBoxCase> {};

TEST_P(LayerSettingsFileBox, ChosenFileIsKeptOnlyWhenOfTheRightKind)
{
	VanuLayer* layer = Add(LT_VECTOR);
	LayerSettingsDialog* dialog = Open(layer, 0);
	const FileBoxCase& c = GetParam();
	SendPath(dialog, c.message, c.path);
	// One test body serves both boxes: the message decides which check box and which stored path
	// are looked at.
	bool hsv = c.message == MSG_LS_HSV_IMAGE;
	QE_CheckBox* box = hsv ? dialog->fGeneral.fHsvImage : dialog->fGeneral.fLayerScript;
	EXPECT_EQ(c.accepted, box->Value());
	ASSERT_TRUE(OK());
	const char* stored = hsv ? layer->HsvImage().CStr() : layer->LayerScript().CStr();
	// A refused file leaves the new layer's path empty, as it was before.
	EXPECT_STREQ(c.accepted ? c.path : "", stored);
}

// Accepted and refused paths differ in their extension, and its case does not matter: .JPG and
// .LUA are taken like .png and .lua.
INSTANTIATE_TEST_SUITE_P(Files, LayerSettingsFileBox, ::testing::Values(
	FileBoxCase{"HsvPng", MSG_LS_HSV_IMAGE, "/tmp/tint.png", true},
	FileBoxCase{"HsvJpeg", MSG_LS_HSV_IMAGE, "/tmp/tint.JPG", true},
	FileBoxCase{"HsvText", MSG_LS_HSV_IMAGE, "/tmp/notes.txt", false},
	FileBoxCase{"ScriptLua", MSG_LS_LAYER_SCRIPT, "/tmp/wave.lua", true},
	FileBoxCase{"ScriptUpperCase", MSG_LS_LAYER_SCRIPT, "/tmp/WAVE.LUA", true},
	FileBoxCase{"ScriptText", MSG_LS_LAYER_SCRIPT, "/tmp/wave.txt", false}),
	[](const ::testing::TestParamInfo<FileBoxCase>& info) { return info.param.name; });

TEST_F(LayerSettingsTest, ClearingAFileBoxEmptiesItsPath)
{
	VanuLayer* layer = Add(LT_VECTOR);
	layer->SetHsvImage("/tmp/tint.png");
	LayerSettingsDialog* dialog = Open(layer, 0);
	EXPECT_TRUE(dialog->fGeneral.fHsvImage->Value());
	// The click has cleared the box before its message arrives.
	dialog->fGeneral.fHsvImage->SetValue(false);
	// What the message does depends on the state of the box when it arrives: with the box off, the
	// path is emptied.
	dialog->Dispatch(MSG_LS_HSV_IMAGE);
	ASSERT_TRUE(OK());
	EXPECT_STREQ("", layer->HsvImage().CStr());
}

TEST_F(LayerSettingsTest, ScriptFromAFileStaysHeldUnlessTheUserChoosesOne)
{
	VanuLayer* layer = Add(LT_VECTOR);
	ASSERT_TRUE(ReadLayerText(*layer, "{\n\tname \"held\"\n\tlayer_script \"/tmp/a.lua\"\n}\n"));
	// Reading the layer from text is what marks the script as coming from a file. The rest of the
	// test means nothing if the mark is not set.
	ASSERT_TRUE(layer->fScriptFromFile);
	Open(layer, 0);
	ASSERT_TRUE(OK());
	EXPECT_STREQ("/tmp/a.lua", layer->LayerScript().CStr());
	EXPECT_TRUE(layer->fScriptFromFile);
	// Chosen in the dialog it is the user's own, even the same file.
	SendPath(Open(layer, 0), MSG_LS_LAYER_SCRIPT, "/tmp/a.lua");
	ASSERT_TRUE(OK());
	// The path is the same as before, so comparing paths would not reveal the choice. Choosing a
	// file has to clear the mark by itself.
	EXPECT_FALSE(layer->fScriptFromFile);
}

// ---- Focus

TEST_F(LayerSettingsTest, NoteLayerOpensOnItsNoteTabWithTheTextSelected)
{
	NoteLayer* note = AddTyped<NoteLayer>(LT_NOTE);
	note->SetText("remember");
	LayerSettingsDialog* dialog = Open(note, 0);
	// The note page follows the four common pages, counted from 0.
	EXPECT_EQ(4, dialog->Tabs()->Selected());
	QE_TextControl* text = dialog->fNote.fText;
	EXPECT_TRUE(text->IsFocused());
	// A selection may run in either direction, so the ends are compared by order and not as anchor
	// and caret. The eight letters of "remember" give 0 to 8.
	EXPECT_EQ(0, std::min(text->Anchor(), text->Caret()));
	EXPECT_EQ(8, std::max(text->Anchor(), text->Caret()));

	dialog = Open(Add(LT_IMAGE), 0);
	EXPECT_EQ(0, dialog->Tabs()->Selected());
	EXPECT_TRUE(dialog->fGeneral.fName->IsFocused());
}

TEST_F(LayerSettingsTest, NoteTextLosesItsDoubleQuotes)
{
	NoteLayer* note = AddTyped<NoteLayer>(LT_NOTE);
	LayerSettingsDialog* dialog = Open(note, 0);
	dialog->fNote.fText->SetValue("a \"b\" c");
	ASSERT_TRUE(OK());
	// Only the quotes go; the spaces around them stay.
	EXPECT_STREQ("a b c", note->Text());
}

// ---- In a real modal loop

class LayerSettingsModal : public ::testing::Test {
protected:
	// Without a display the skip returns from here at once and the test body is not run, but
	// TearDown still is, so it has to cope with a window that was not made.
	void SetUp() override
	{
		if (!StartModalDisplay())
			GTEST_SKIP() << "no offscreen video driver";
		ResetColorScheme();
		fWindow = new QE_Wnd("layers owner", QE_Rect(100, 100, 399, 299), false,
			WND_APPLICATION, nullptr);
		fWindow->Show();
		fDoc.SetShape(320, 240);
		fLayer = new MeshLayer;
		ASSERT_TRUE(fDoc.AddLayer(fLayer));
		// This is 100 percent, the same value that an opacity of 150 is corrected to in the first
		// test below.
		fLayer->fAlpha.SetValue(0, 1.0f);
		fDoc.SetCurFrame(6);
		// A step from before the dialog, which both storing and cancelling have to leave in the
		// history.
		fDoc.PrepUndo(fLayer);
	}

	void TearDown() override
	{
		// The driver was built on the window, so it goes first; the window follows, and the
		// display last.
		fDriver.reset();
		if (fWindow != nullptr)
			fWindow->Destroy();
		StopModalDisplay();
	}

	// The dialog whose field has the focus, once its window is up.
	static LayerSettingsDialog* Shown()
	{
		QE_View* focus = FocusedView();
		// The cast gives null when the focus belongs to something other than this dialog. The
		// steps then return false without touching anything.
		LayerSettingsDialog* dialog = focus != nullptr
			? dynamic_cast<LayerSettingsDialog*>(focus->Layer()) : nullptr;
		return dialog != nullptr && dialog->Window() != nullptr ? dialog : nullptr;
	}

	// The steps have to be started before the dialog is run, because that call does not return
	// until the dialog closes, and it is the steps that close it. The driver is kept afterwards so
	// that the test can ask whether it overran.
	int Run(std::vector<std::function<bool()>> steps)
	{
		fDriver.reset(new ModalDriver(fWindow));
		fDriver->Start(std::move(steps));
		int result = RunLayerSettingsDialog(fWindow, &fDoc, fLayer);
		fDriver->Stop();
		return result;
	}

	// Declared first, so it is built before the other members and destroyed after them.
	QE_App fApp{"LayerSettingsModal", "1.0", false};
	QE_Wnd* fWindow = nullptr;
	VanuDoc fDoc;
	MeshLayer* fLayer = nullptr;	// owned by the document
	std::unique_ptr<ModalDriver> fDriver;
};

TEST_F(LayerSettingsModal, RefusedOKBeepsKeepsTheDialogOpenAndASecondOKStores)
{
	size_t beepsAfterFirst = 0;
	int result = Run({
		[] {
			LayerSettingsDialog* dialog = Shown();
			if (dialog == nullptr)
				return false;
			dialog->fGeneral.fBlur->SetValue("300");
			dialog->fGeneral.fOpacity->SetValue("150");
			// Return acts as OK. Both values are out of range, so the dialog corrects them and
			// stays open for the next step.
			dialog->Window()->KeyDown(KEY_RETURN, 0);
			return true;
		},
		[&beepsAfterFirst] {
			LayerSettingsDialog* dialog = Shown();
			if (dialog == nullptr)
				return false;
			// Taken before the second Return, so it counts only the first OK: one beep for two bad
			// fields. The total is checked again at the end to show that the accepted OK made no
			// sound.
			beepsAfterFirst = sPlayedSounds.size();
			EXPECT_STREQ("256", dialog->fGeneral.fBlur->Value());
			EXPECT_STREQ("100", dialog->fGeneral.fOpacity->Value());
			dialog->Window()->KeyDown(KEY_RETURN, 0);
			return true;
		}});
	EXPECT_FALSE(fDriver->Overran()) << "the dialog did not close";
	EXPECT_EQ(MSG_OK, result);
	EXPECT_EQ(1u, beepsAfterFirst);
	EXPECT_EQ(1u, sPlayedSounds.size());
	EXPECT_FLOAT_EQ(256.0f / 240.0f, fLayer->fBlur.GetValue(6));
	// 100 percent is what the opacity was: it is not keyed.
	EXPECT_EQ(std::vector<int>{0}, KeyFrames(fLayer->fAlpha));
	// One undo takes the blur back; the step recorded before stays.
	fDoc.Undo();
	EXPECT_FALSE(fLayer->fBlur.HasKey(6));
	EXPECT_TRUE(fDoc.CanUndo());
}

TEST_F(LayerSettingsModal, CancelLeavesTheLayerAndTheUndoHistory)
{
	std::string before = WrittenLayer(*fLayer);
	int result = Run({
		[] {
			LayerSettingsDialog* dialog = Shown();
			if (dialog == nullptr)
				return false;
			dialog->fGeneral.fOpacity->SetValue("20");
			dialog->fGeneral.fName->SetValue("renamed");
			dialog->Window()->KeyDown(KEY_ESCAPE, 0);
			return true;
		}});
	EXPECT_FALSE(fDriver->Overran()) << "the dialog did not close";
	EXPECT_EQ(MSG_CANCEL, result);
	// Name and opacity were both edited, so an unchanged text shows that the fields are not
	// written to the layer before OK.
	EXPECT_EQ(before, WrittenLayer(*fLayer));
	EXPECT_TRUE(fDoc.CanUndo());
	EXPECT_FALSE(fDoc.IsDirty());
}

// A plain test that starts no display and gives no owner window: the call has to answer as
// cancelled before it tries to show anything.
TEST(LayerSettingsRun, NothingToShowWithoutADocumentOrLayer)
{
	VanuDoc doc;
	MeshLayer layer;
	EXPECT_EQ(MSG_CANCEL, RunLayerSettingsDialog(nullptr, nullptr, &layer));
	EXPECT_EQ(MSG_CANCEL, RunLayerSettingsDialog(nullptr, &doc, nullptr));
}

}	// namespace

}  // namespace layersettingsdialog_test
