/*
 * Drives the Style window through the messages its controls send, and checks which style it edits,
 * what it shows, and what reaches the document, its undo history and the template for new shapes.
 * The fixture builds the program, a document and an owner window; Open() makes the Style window,
 * and Select() changes the selection and sends the refresh on which the window looks for its
 * target again. The template, ShownStyle, gDefaultShape and the swatch picture are shared by the
 * whole program, so the fixture puts them back after each test. Plain tests cover the functions
 * for naming styles, placing the swatch picture and building its menu.
 */
#include "panels/stylewnd.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/vanuapp.h"
#include "app/vanu_messages.h"
#include "core/qe_imagecodec.h"
#include "core/qe_message.h"
#include "core/qe_pixelaccess.h"
#include "core/qe_pixelbuffer.h"
#include "gui/qe_fonts.h"
#include "gui/qe_keys.h"
#include "gui/qe_layoutview.h"
#include "gui/qe_menu.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_colorswatch.h"
#include "gui/widgets/qe_dynamictext.h"
#include "gui/widgets/qe_popupmenu.h"
#include "gui/widgets/qe_smallbutton.h"
#include "gui/widgets/qe_textcontrol.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/m_style.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/shapeeffect.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"
#include "panels/stylepanel.h"
#include "platform/host_clock.h"
#include "render/shadedeffect.h"
#include "render/shapeeffectdialog.h"
#include "render/shapeeffectfactory.h"
#include "tests/support/mesh_text.h"
#include "tests/support/modal_driver.h"
#include "tests/support/temp_home.h"

namespace vanu_stylewnd_test {
namespace {

// The main window's stand-in: it records what reaches it and, as the main
// window does, hands a panel refresh (1006) back to the Style window.
class OwnerWnd : public QE_Wnd {
public:
	OwnerWnd() : QE_Wnd("Owner", QE_Rect(200, 200, 399, 299), false, WND_APPLICATION, nullptr) {}

	// fStyle is null until Open() sets it; up to then a refresh is recorded and goes no further.
	void MessageReceived(const QE_Message& message) override
	{
		fReceived.push_back(message.fWhat);
		if (message.fWhat == MSG_REFRESH_PANELS && fStyle != nullptr)
			fStyle->Dispatch(MSG_REFRESH_PANELS);
	}

	int Count(int what) const
	{
		int n = 0;
		for (int received : fReceived)
			n += received == what ? 1 : 0;
		return n;
	}

	std::vector<int> fReceived;
	StyleWnd* fStyle = nullptr;	// not owned
};

// The template outlives a test, so anything a test leaves in it would show up in the next one.
// This puts back an opaque white fill, an opaque black line, no applied styles and no effects.
void
ResetDefaults()
{
	M_Shape& defaults = DefaultNewShape();
	defaults.RemoveStyles();
	defaults.fName.Set("");
	defaults.fMyStyle.fDefineFillCol = true;
	defaults.fMyStyle.fDefineLineCol = true;
	defaults.fMyStyle.fDefineLineWidth = true;
	defaults.fMyStyle.fFillCol.value = rgb_color{255, 255, 255, 255};
	defaults.fMyStyle.fFillCol.StoreValue();
	defaults.fMyStyle.fLineCol.value = rgb_color{0, 0, 0, 255};
	defaults.fMyStyle.fLineCol.StoreValue();
	// One pixel at a height of 240. Widths are fractions of the document height, so the same
	// default shows as 2 pixels in a document 480 high.
	defaults.fMyStyle.fLineWidth = 1.0f / 240.0f;
	for (int slot = 0; slot < M_Style::kEffectSlots; slot++)
		defaults.fMyStyle.SetEffect(slot, nullptr);
}

// Alpha counts too: a pick with the right colour but the wrong opacity is a mismatch.
bool
SameColor(rgb_color a, rgb_color b)
{
	return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// A document 320 x 240 at frame 12 whose current layer is a vector layer with
// the shapes A, B and C, none selected.
class StyleWndTest : public ::testing::Test {
protected:
	// The codecs, fonts and effects are set up before the program, document and windows that use
	// them; TearDown() works back through them in the opposite order.
	void SetUp() override
	{
		InitImageCodecs();
		CreateToolkitFonts();
		// Sleeps that go through this hook return at once, so the tests don't wait.
		HostSetSleepHook([](int) {});
		InstallShapeEffects();
		fApp.reset(new VanuApp);
		ResetDefaults();
		fDoc.reset(new VanuDoc);
		fDoc->SetShape(320, 240);
		fLayer = new MeshLayer;
		fLayer->SetName("Layer 1");
		fDoc->AddLayer(fLayer);
		fDoc->SetCurrentLayer(fLayer);
		for (const char* name : {"A", "B", "C"}) {
			M_Shape* shape = new M_Shape(0);
			shape->fName.Set(name);
			// A shape without an outline has its line swatch, width field and effect pop-up
			// disabled, which would get in the way of most edits here.
			shape->fHasOutline = true;
			fLayer->Mesh().AddShape(shape);
		}
		// Not frame 0, so a colour keyed by the window shows as a second key beside the one at
		// frame 0.
		fDoc->SetCurFrame(12);
		fOwner = new OwnerWnd;
	}

	void TearDown() override
	{
		// The window goes first because it points to both the owner and the document. It is null
		// when a test has already destroyed it.
		if (fWindow != nullptr)
			fWindow->Destroy();
		fOwner->Destroy();
		fDoc.reset();
		ResetDefaults();
		// These pointers were set by the window. ShownStyle may name a style that was deleted with
		// the document, so neither may last into the next test.
		gDefaultShape = nullptr;
		ShownStyle = nullptr;
		SwatchImage().Free();
		fApp->AboutToQuit();
		fApp.reset();
		HostSetSleepHook(nullptr);
		DeleteToolkitFonts();
		FreeImageCodecs();
	}

	// A window already open must be destroyed before another call, as fWindow keeps just the
	// latest one.
	StyleWnd* Open()
	{
		fWindow = new StyleWnd(fOwner, fDoc.get());
		fOwner->fStyle = fWindow;
		return fWindow;
	}

	// Looks the shape up on each call, because a deletion or an undo can put a different shape at
	// the same index.
	M_Shape* ShapeAt(int i) const { return fLayer->Mesh().ShapeAt(i); }

	// What the editing view does after a selection changed.
	void Select(const std::vector<int>& shapes)
	{
		for (int i = 0; i < fLayer->Mesh().GetNumShapes(); i++)
			ShapeAt(i)->fSelected = false;
		for (int i : shapes)
			ShapeAt(i)->fSelected = true;
		// The flags alone don't move the window to another target; this refresh does. Tests that
		// need the window to hold an outdated target set the flags directly and leave it out.
		fWindow->Dispatch(MSG_REFRESH_PANELS);
	}

	// The document holds the style until RemoveStyle(), after which the caller deletes it. In the
	// menus the first style answers to the "none" message plus 1, the second to plus 2.
	M_Style* AddStyle(const char* name)
	{
		M_Style* style = new M_Style(fDoc->CurFrame());
		style->fName.Set(name);
		fDoc->AddStyle(style);
		return style;
	}

	void Type(QE_TextControl* field, const char* text, int message)
	{
		// The message that follows stands in for the field's own commit, so a test can type
		// without going through the keyboard.
		field->SetValue(text);
		fWindow->Dispatch(message);
	}

	std::unique_ptr<VanuApp> fApp;
	std::unique_ptr<VanuDoc> fDoc;
	MeshLayer* fLayer = nullptr;	// the document's
	OwnerWnd* fOwner = nullptr;		// deleted with its system window
	StyleWnd* fWindow = nullptr;	// likewise
};

// TearDown() leaves gDefaultShape null, so finding it set here shows that opening the window did
// it.
TEST_F(StyleWndTest, OpensOnTheDefaultsAndPointsTheProgramAtThem)
{
	Open();
	EXPECT_EQ(STYLE_MODE_DEFAULTS, fWindow->Mode());
	EXPECT_EQ(&DefaultNewShape(), gDefaultShape);
	EXPECT_STREQ("DEFAULTS (For new shapes)", fWindow->Header()->Value());
	EXPECT_FALSE(fWindow->DefaultsButton()->IsEnabled());
	EXPECT_FALSE(fWindow->NameField()->IsEnabled());
	// The fill and outline switches are the template's: shown on, not editable.
	EXPECT_TRUE(fWindow->EnableOutlineBox()->Value());
	EXPECT_FALSE(fWindow->EnableOutlineBox()->IsEnabled());
	EXPECT_TRUE(fWindow->LineSwatch()->IsEnabled());
}

TEST_F(StyleWndTest, TheFirstSelectedShapeInMeshOrderIsEdited)
{
	Open();
	// The order of this list has no effect, as it merely sets flags: B comes before C in the mesh,
	// so B is edited.
	Select({2, 1});
	EXPECT_EQ(STYLE_MODE_SHAPE, fWindow->Mode());
	EXPECT_EQ(ShapeAt(1), fWindow->Shape());
	EXPECT_EQ(&ShapeAt(1)->fMyStyle, fWindow->EditedStyle());
	EXPECT_STREQ("SHAPE", fWindow->Header()->Value());
	EXPECT_STREQ("B", fWindow->NameField()->Value());
	EXPECT_TRUE(fWindow->DefaultsButton()->IsEnabled());
}

TEST_F(StyleWndTest, DeselectingKeepsADocumentStyleButNotAShape)
{
	M_Style* style = AddStyle("Ink");
	Open();
	Select({0});
	Select({});
	EXPECT_EQ(STYLE_MODE_DEFAULTS, fWindow->Mode());

	fWindow->Dispatch(STYLE_MSG_STYLE_NONE + 1);
	ASSERT_EQ(STYLE_MODE_STYLE, fWindow->Mode());
	EXPECT_EQ(style, ShownStyle);
	// With a document style as the target, an empty selection is no reason to leave it; after a
	// shape, the same refresh falls back to the template.
	Select({});
	EXPECT_EQ(STYLE_MODE_STYLE, fWindow->Mode());
	EXPECT_EQ(style, fWindow->EditedStyle());
	EXPECT_EQ(style, ShownStyle);
	// A selected shape always wins.
	Select({2});
	EXPECT_EQ(ShapeAt(2), fWindow->Shape());
	// ShownStyle follows the target, so it must not go on naming a style that is no longer edited.
	EXPECT_EQ(nullptr, ShownStyle);
}

TEST_F(StyleWndTest, DefaultsDoNothingWhileANonVectorLayerIsCurrent)
{
	M_Style* style = AddStyle("Ink");
	GroupLayer* group = new GroupLayer;
	fDoc->AddLayer(group);
	Open();
	fWindow->Dispatch(STYLE_MSG_STYLE_NONE + 1);
	// The layer changes without a refresh, so the Defaults command itself has to look at the
	// current layer, and it leaves the style as the target.
	fDoc->SetCurrentLayer(group);
	fWindow->Dispatch(STYLE_MSG_DEFAULTS);
	EXPECT_EQ(STYLE_MODE_STYLE, fWindow->Mode());
	EXPECT_EQ(style, fWindow->EditedStyle());
}

TEST_F(StyleWndTest, TheShapesMenuListsNamedShapesAndSelectsTheChosenOne)
{
	ShapeAt(1)->fName.Set("");
	Open();
	QE_Menu* shapes = fWindow->ShapesPopup()->Menu();
	// The template, A and C; the nameless B is left out. Messages count the listed shapes, not the
	// mesh indexes, so C at index 2 answers to STYLE_MSG_DEFAULTS + 2 and not + 3.
	ASSERT_EQ(3, shapes->CountItems());
	EXPECT_STREQ("C", shapes->ItemLabel(STYLE_MSG_DEFAULTS + 2));
	fWindow->Dispatch(STYLE_MSG_DEFAULTS + 2);
	EXPECT_EQ(ShapeAt(2), fWindow->Shape());
	EXPECT_TRUE(ShapeAt(2)->fSelected);
	fWindow->Dispatch(STYLE_MSG_DEFAULTS);
	EXPECT_EQ(STYLE_MODE_DEFAULTS, fWindow->Mode());
	// Going back to the template also deselects the shape; otherwise the next refresh would pick
	// that shape again.
	EXPECT_FALSE(ShapeAt(2)->fSelected);
}

struct WidthCase {
	const char* typed;
	int documentHeight;
	float shown;
	// A fraction of documentHeight: 3.5 pixels at 480 are stored as about 0.0073.
	float stored;
};

TEST_F(StyleWndTest, LineWidthIsHeldToItsLimitsAndStoredInDocumentHeights)
{
	const WidthCase cases[] = {
		{"0.1", 240, 0.25f, 0.25f / 240.0f},
		{"100", 240, 64.0f, 64.0f / 240.0f},
		{"0.25", 480, 0.25f, 0.25f / 480.0f},
		{"3.5", 480, 3.5f, 3.5f / 480.0f},
	};
	Open();
	Select({0});
	for (const WidthCase& c : cases) {
		SCOPED_TRACE(c.typed);
		// The height changes with no refresh sent, so the commit has to divide by the height the
		// document has now. The limits themselves are in pixels, 0.25 to 64, whatever the height.
		fDoc->SetShape(320, c.documentHeight);
		Type(fWindow->WidthField(), c.typed, STYLE_MSG_WIDTH);
		EXPECT_FLOAT_EQ(c.shown, fWindow->WidthField()->FloatValue());
		EXPECT_FLOAT_EQ(c.stored, ShapeAt(0)->fMyStyle.fLineWidth);
		// The width is not animated: its field never keys anything.
		EXPECT_EQ(1, ShapeAt(0)->fMyStyle.fLineCol.CountKeys());
	}
	// Shown rounded to the hundredth of a pixel.
	ShapeAt(0)->fMyStyle.fLineWidth = 1.23456f / 480.0f;
	fWindow->UpdateControls();
	EXPECT_FLOAT_EQ(1.23f, fWindow->WidthField()->FloatValue());
}

TEST_F(StyleWndTest, ANewDocumentShowsTheWidthInItsPixels)
{
	Open();
	EXPECT_FLOAT_EQ(1.0f, fWindow->WidthField()->FloatValue());
	VanuDoc taller;
	taller.SetShape(640, 480);
	fWindow->SetDocument(&taller);
	// The template's stored 1 / 240 has not changed; times the new height of 480 it reads as 2
	// pixels.
	EXPECT_FLOAT_EQ(2.0f, fWindow->WidthField()->FloatValue());
	// The local document is destroyed at the end of this test, before TearDown() destroys the
	// window, so the window must be handed back the fixture's one.
	fWindow->SetDocument(fDoc.get());
}

TEST_F(StyleWndTest, WidthOfTheDefaultsNeedsNoUndoStep)
{
	Open();
	Type(fWindow->WidthField(), "2", STYLE_MSG_WIDTH);
	EXPECT_FLOAT_EQ(2.0f / 240.0f, DefaultNewShape().fMyStyle.fLineWidth);
	// The template is no part of the document's undo state, so editing it records no step, though
	// the document is still marked as changed. The same edit on a shape does record one.
	EXPECT_FALSE(fDoc->CanUndo());
	EXPECT_TRUE(fDoc->IsDirty());
	Select({1});
	Type(fWindow->WidthField(), "2", STYLE_MSG_WIDTH);
	EXPECT_TRUE(fDoc->CanUndo());
}

struct NameCase {
	std::vector<const char*> styles;	// the document's; the first is the edited one
	const char* typed;
	const char* expected;
};

// An empty name becomes "Style" with a number, 3 for three styles. A name in use gets the first
// free number from 2 up, so with "A" and "A 2" taken the result is "A 3". Quote marks are dropped
// before the comparison, which is why a quoted A still clashes.
TEST(StyleNames, EditedNamesAreMadeUnique)
{
	const NameCase cases[] = {
		{{"X", "Y", "Z"}, "", "Style 3"},
		{{"X", "A"}, "A", "A 2"},
		{{"X", "A", "A 2"}, "A", "A 3"},
		{{"X", "A"}, "\"A\"", "A 2"},
		{{"X", "A"}, "X", "X"},				// its own name is no clash
		{{"X", "A"}, "Sh\"ad\"ow", "Shadow"},
	};
	for (const NameCase& c : cases) {
		SCOPED_TRACE(c.typed);
		VanuDoc doc;
		for (const char* name : c.styles) {
			M_Style* style = new M_Style(0);
			style->fName.Set(name);
			doc.AddStyle(style);
		}
		EXPECT_STREQ(c.expected, EditedStyleName(doc, doc.Style(0), c.typed).CStr());
	}
}

TEST(StyleNames, NewStylesCountOnPastTakenNames)
{
	VanuDoc doc;
	EXPECT_STREQ("Style 1", NewStyleName(doc).CStr());
	for (const char* name : {"Style 2", "Style 3"}) {
		M_Style* style = new M_Style(0);
		style->fName.Set(name);
		doc.AddStyle(style);
	}
	// "Style 1" is free here, yet the result is 4: the numbering does not go back to fill gaps.
	EXPECT_STREQ("Style 4", NewStyleName(doc).CStr());
}

TEST_F(StyleWndTest, RenamingAStyleClearsTheUndoHistoryAndFollowsItsUsers)
{
	M_Style* ink = AddStyle("Ink");
	AddStyle("Paper");
	ShapeAt(0)->fFillStyleName.Set("Ink");
	ShapeAt(1)->fLineStyleName.Set("Ink");
	// Shapes hold a style both by name and by pointer. The names were set by hand above, and this
	// call finds the styles they stand for.
	fDoc->RelinkStyles(nullptr);
	Open();
	// Puts a step in the history, so that the rename has something to clear.
	fDoc->PrepUndo(fLayer);
	ASSERT_TRUE(fDoc->CanUndo());
	fWindow->Dispatch(STYLE_MSG_STYLE_NONE + 1);
	// "Paper" belongs to the second style, so the rename ends as "Paper 2". The field, the names
	// kept by the shapes and the menus must all take the final name and not the typed one.
	Type(fWindow->NameField(), "Paper", STYLE_MSG_NAME);
	EXPECT_STREQ("Paper 2", ink->fName.CStr());
	EXPECT_STREQ("Paper 2", fWindow->NameField()->Value());
	EXPECT_STREQ("Paper 2", ShapeAt(0)->fFillStyleName.CStr());
	EXPECT_STREQ("Paper 2", ShapeAt(1)->fLineStyleName.CStr());
	EXPECT_EQ(ink, ShapeAt(0)->fFillStyle);
	EXPECT_FALSE(fDoc->CanUndo());
	EXPECT_TRUE(fDoc->IsDirty());
	// The menus follow.
	EXPECT_STREQ("Paper 2", fWindow->StylesPopup()->Menu()->ItemLabel(STYLE_MSG_STYLE_NONE + 1));
}

TEST_F(StyleWndTest, RenamingAShapeRecordsAnUndoStepButTheDefaultsDoNot)
{
	Open();
	Select({0});
	// The quote mark is dropped, as in style names, and the same message relabels the entry in the
	// shapes menu without a refresh from outside.
	Type(fWindow->NameField(), "Le\"af", STYLE_MSG_NAME);
	EXPECT_STREQ("Leaf", ShapeAt(0)->fName.CStr());
	EXPECT_TRUE(fDoc->CanUndo());
	EXPECT_STREQ("Leaf", fWindow->ShapesPopup()->Menu()->ItemLabel(STYLE_MSG_DEFAULTS + 1));
}

// A field that gives up the keyboard commits what it shows; unchanged, that
// is no edit: no undo step, the document unmarked (Edit > Undo commits a field
// before it takes back the change before).
TEST_F(StyleWndTest, FieldsCommittedAsShownRecordNothing)
{
	AddStyle("Ink");
	Open();
	const struct {
		const char* what;
		// Run inside the loop and not while the table is built, because each case has to choose
		// its target anew after the history is emptied.
		std::function<void()> target;
		QE_TextControl* field;
		int message;
	} cases[] = {
		{"a shape's width", [&] { Select({1}); }, fWindow->WidthField(), STYLE_MSG_WIDTH},
		{"a shape's name", [&] { Select({1}); }, fWindow->NameField(), STYLE_MSG_NAME},
		{"a style's width", [&] { fWindow->Dispatch(STYLE_MSG_STYLE_NONE + 1); },
			fWindow->WidthField(), STYLE_MSG_WIDTH},
		{"a style's name", [&] { fWindow->Dispatch(STYLE_MSG_STYLE_NONE + 1); },
			fWindow->NameField(), STYLE_MSG_NAME},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.what);
		fDoc->PrepUndo(nullptr);	// empties the history
		c.target();
		// Choosing the target must not mark the document, or the check after the commit would
		// blame the wrong step.
		ASSERT_FALSE(fDoc->IsDirty());
		// Copied, because the commit may rewrite the text that Value() points to.
		std::string shown = c.field->Value();
		fWindow->Dispatch(c.message);
		EXPECT_EQ(shown, c.field->Value());
		EXPECT_FALSE(fDoc->CanUndo());
		EXPECT_FALSE(fDoc->IsDirty());
	}
}

TEST_F(StyleWndTest, ApplyingAStyleLeavesUndoAndDirtyAlone)
{
	M_Style* ink = AddStyle("Ink");
	Open();
	Select({1});
	fWindow->Dispatch(STYLE_MSG_FILL_NONE + 1);
	EXPECT_EQ(ink, ShapeAt(1)->fFillStyle);
	EXPECT_STREQ("Ink", ShapeAt(1)->fFillStyleName.CStr());
	// The fill and line menus each count from their own "none" message, so plus 1 means the first
	// style in both.
	fWindow->Dispatch(STYLE_MSG_LINE_NONE + 1);
	EXPECT_EQ(ink, ShapeAt(1)->fLineStyle);
	EXPECT_FALSE(fDoc->CanUndo());
	EXPECT_FALSE(fDoc->IsDirty());
	EXPECT_STREQ("Ink", fWindow->AppliedFillPopup()->ShownText());
	fWindow->Dispatch(STYLE_MSG_FILL_NONE);
	// Choosing none drops the pointer and the name together. A name left behind would link the
	// style again at the next RelinkStyles().
	EXPECT_EQ(nullptr, ShapeAt(1)->fFillStyle);
	EXPECT_TRUE(ShapeAt(1)->fFillStyleName.IsEmpty());
	EXPECT_STREQ("<None>", fWindow->AppliedFillPopup()->ShownText());
}

TEST_F(StyleWndTest, AnAppliedStyleTakesOverWhatTheShapeLeavesUndefined)
{
	M_Style* ink = AddStyle("Ink");
	// Ink now supplies a fill colour but no line colour or width, so one style shows both outcomes
	// below.
	ink->fDefineLineCol = false;
	ink->fDefineLineWidth = false;
	Open();
	Select({0});
	fWindow->Dispatch(STYLE_MSG_FILL_NONE + 1);
	// The fill comes from the style, so the shape's swatch is disabled and its box, now unticked,
	// offers to take the fill back. The style leaves the line open, so the shape's own line swatch
	// stays in use and there is nothing for its box to decide.
	EXPECT_FALSE(fWindow->FillSwatch()->IsEnabled());
	EXPECT_TRUE(fWindow->FillDefinedBox()->IsEnabled());
	EXPECT_FALSE(fWindow->FillDefinedBox()->Value());
	EXPECT_TRUE(fWindow->LineSwatch()->IsEnabled());
	EXPECT_FALSE(fWindow->LineDefinedBox()->IsEnabled());

	fWindow->FillDefinedBox()->SetValue(true);
	fWindow->Dispatch(STYLE_MSG_DEFINED);
	EXPECT_TRUE(ShapeAt(0)->fMyStyle.fDefineFillCol);
	EXPECT_TRUE(fWindow->FillSwatch()->IsEnabled());
}

TEST_F(StyleWndTest, FillAndOutlineSwitchesDisableTheirControls)
{
	Open();
	Select({0});
	// Set directly on the shape; the window notices when the outline message below updates the
	// controls.
	ShapeAt(0)->fFillAllowed = false;
	fWindow->EnableOutlineBox()->SetValue(false);
	fWindow->Dispatch(STYLE_MSG_ENABLE_OUTLINE);
	EXPECT_FALSE(ShapeAt(0)->fHasOutline);
	EXPECT_FALSE(fWindow->LineSwatch()->IsEnabled());
	EXPECT_FALSE(fWindow->WidthField()->IsEnabled());
	EXPECT_FALSE(fWindow->EffectPopup(2)->IsEnabled());
	EXPECT_TRUE(fWindow->BrushBoxDisabled());
	EXPECT_FALSE(fWindow->EnableFillBox()->IsEnabled());	// the edges close no region
}

struct SwatchCase {
	int message;
	bool fill;
};

TEST_F(StyleWndTest, SwatchesKeyTheirColourWithAlphaAtTheCurrentFrame)
{
	const SwatchCase cases[] = {{STYLE_MSG_FILL_SWATCH, true}, {STYLE_MSG_LINE_SWATCH, false}};
	Open();
	Select({0});
	// An alpha other than 255, so a swatch that dropped the opacity would fail the comparison.
	const rgb_color colour{10, 20, 30, 100};
	for (const SwatchCase& c : cases) {
		SCOPED_TRACE(c.message);
		(c.fill ? fWindow->FillSwatch() : fWindow->LineSwatch())->SetValue(colour);
		fWindow->Dispatch(c.message);
		AnimColor& channel = c.fill ? ShapeAt(0)->fMyStyle.fFillCol : ShapeAt(0)->fMyStyle.fLineCol;
		EXPECT_TRUE(channel.HasKey(12));
		EXPECT_TRUE(SameColor(colour, channel.value));
	}
	EXPECT_TRUE(fDoc->CanUndo());
	EXPECT_TRUE(fDoc->IsDirty());

	// The template's channels stay at frame 0: its colours are plain values.
	fWindow->Dispatch(STYLE_MSG_DEFAULTS);
	fWindow->FillSwatch()->SetValue(colour);
	fWindow->Dispatch(STYLE_MSG_FILL_SWATCH);
	// One key even though the document stands at frame 12: the new colour replaced the one at
	// frame 0 and added no key.
	EXPECT_EQ(1, DefaultNewShape().fMyStyle.fFillCol.CountKeys());
	EXPECT_TRUE(SameColor(colour, DefaultNewShape().fMyStyle.fFillCol.value));
}

TEST_F(StyleWndTest, PasteIsEnabledOnlyAfterTheNextRefresh)
{
	Open();
	Select({0});
	ShapeAt(0)->fMyStyle.fFillCol.value = rgb_color{1, 2, 3, 255};
	ShapeAt(0)->fMyStyle.fFillCol.StoreValue();
	ShapeAt(0)->fMyStyle.fDefineFillCol = true;
	// Copying changes neither the document nor the controls, so the paste button lags behind until
	// UpdateControls() runs.
	fWindow->Dispatch(STYLE_MSG_COPY);
	EXPECT_FALSE(fWindow->PasteButton()->IsEnabled());
	EXPECT_FALSE(fDoc->IsDirty());
	fWindow->UpdateControls();
	EXPECT_TRUE(fWindow->PasteButton()->IsEnabled());

	Select({2});
	fWindow->Dispatch(STYLE_MSG_PASTE);
	EXPECT_TRUE(SameColor(rgb_color{1, 2, 3, 255}, ShapeAt(2)->fMyStyle.fFillCol.value));
	EXPECT_TRUE(ShapeAt(2)->fMyStyle.fDefineFillCol);
	EXPECT_TRUE(fDoc->CanUndo());
}

TEST_F(StyleWndTest, PastedShapeStylesAreRelinkedByName)
{
	M_Style* ink = AddStyle("Ink");
	Open();
	Select({0});
	fWindow->Dispatch(STYLE_MSG_FILL_NONE + 1);
	// The copy carries the name of the fill style, and a paste looks that name up among the styles
	// the document has at that time.
	fWindow->Dispatch(STYLE_MSG_COPY);
	Select({1});
	fWindow->Dispatch(STYLE_MSG_PASTE);
	EXPECT_EQ(ink, ShapeAt(1)->fFillStyle);
	// A paste into a document without that style links nothing.
	fWindow->Dispatch(STYLE_MSG_STYLE_NONE + 1);
	// The copy was made before this. Pasting it must not bring back a pointer to the deleted
	// style, so the link stays null.
	fWindow->Dispatch(STYLE_MSG_DELETE);
	Select({2});
	fWindow->Dispatch(STYLE_MSG_PASTE);
	EXPECT_EQ(nullptr, ShapeAt(2)->fFillStyle);
}

TEST_F(StyleWndTest, CopiedStylesPasteEverythingButTheName)
{
	M_Style* ink = AddStyle("Ink");
	M_Style* paper = AddStyle("Paper");
	ink->fLineWidth = 5.0f / 240.0f;
	ink->SetSoftEdge(0.1f);
	Open();
	fWindow->Dispatch(STYLE_MSG_STYLE_NONE + 1);
	fWindow->Dispatch(STYLE_MSG_COPY);
	fWindow->Dispatch(STYLE_MSG_STYLE_NONE + 2);
	fWindow->Dispatch(STYLE_MSG_PASTE);
	EXPECT_STREQ("Paper", paper->fName.CStr());
	EXPECT_NEAR(5.0f / 240.0f, paper->fLineWidth, 1e-6f);
	ASSERT_NE(nullptr, paper->GetEffect(0));
	// The effect has to be a copy of its own. With one object shared by both styles, an edit to
	// either would change the other as well.
	EXPECT_NE(ink->GetEffect(0), paper->GetEffect(0));
	EXPECT_EQ(SHAPE_EFFECT_SOFT_EDGE, paper->GetEffect(0)->EffectType());
}

TEST_F(StyleWndTest, NewStylesAreSelectedAndDeletingOneClearsItsUsers)
{
	Open();
	fWindow->Dispatch(STYLE_MSG_NEW);
	ASSERT_EQ(1, fDoc->CountStyles());
	M_Style* style = fDoc->Style(0);
	EXPECT_STREQ("Style 1", style->fName.CStr());
	EXPECT_FLOAT_EQ(1.0f / 240.0f, style->fLineWidth);
	EXPECT_EQ(STYLE_MODE_STYLE, fWindow->Mode());
	EXPECT_EQ(style, fWindow->EditedStyle());
	// The focus goes to the name field, so the new style can be named straight away.
	EXPECT_TRUE(fWindow->NameField()->IsFocused());

	ShapeAt(0)->fFillStyleName.Set("Style 1");
	DefaultNewShape().fLineStyleName.Set("Style 1");
	// The template is not among the document's shapes, so its link is set by hand to give the
	// deletion a second user to clear.
	DefaultNewShape().fLineStyle = style;
	fDoc->RelinkStyles(nullptr);
	fWindow->Dispatch(STYLE_MSG_STYLE_NONE + 1);
	fWindow->Dispatch(STYLE_MSG_DELETE);
	EXPECT_EQ(0, fDoc->CountStyles());
	// Names and pointers are cleared in the shapes and in the template; a pointer left in either
	// would lead to a deleted style.
	EXPECT_EQ(nullptr, ShapeAt(0)->fFillStyle);
	EXPECT_TRUE(ShapeAt(0)->fFillStyleName.IsEmpty());
	EXPECT_EQ(nullptr, DefaultNewShape().fLineStyle);
	EXPECT_TRUE(DefaultNewShape().fLineStyleName.IsEmpty());
	EXPECT_EQ(STYLE_MODE_DEFAULTS, fWindow->Mode());
}

TEST_F(StyleWndTest, DeleteUnusedKeepsOnlyStylesThatShapesUse)
{
	AddStyle("One");
	M_Style* two = AddStyle("Two");
	AddStyle("Three");
	// Used for an outline and no fill: one of the two links is enough to keep a style.
	ShapeAt(2)->fLineStyleName.Set("Two");
	fDoc->RelinkStyles(nullptr);
	Open();
	fWindow->Dispatch(STYLE_MSG_DELETE_UNUSED);
	ASSERT_EQ(1, fDoc->CountStyles());
	EXPECT_EQ(two, fDoc->Style(0));
	EXPECT_EQ(two, ShapeAt(2)->fLineStyle);
}

TEST_F(StyleWndTest, ClosingTheDocumentEmptiesTheDefaultsAppliedStyles)
{
	AddStyle("Ink");
	Open();
	// With no shape selected, the template is the one that gets the styles.
	fWindow->Dispatch(STYLE_MSG_FILL_NONE + 1);
	fWindow->Dispatch(STYLE_MSG_LINE_NONE + 1);
	ASSERT_NE(nullptr, DefaultNewShape().fFillStyle);
	// The window must let go before the document is destroyed, since the template's links point to
	// styles that die with it.
	fWindow->SetDocument(nullptr);
	fDoc.reset();
	EXPECT_EQ(nullptr, DefaultNewShape().fFillStyle);
	EXPECT_EQ(nullptr, DefaultNewShape().fLineStyle);
	EXPECT_TRUE(DefaultNewShape().fFillStyleName.IsEmpty());
	EXPECT_TRUE(DefaultNewShape().fLineStyleName.IsEmpty());
	// A refresh without a document falls back to the template, and commands that need a document,
	// such as New, are disabled.
	fWindow->Dispatch(MSG_REFRESH_PANELS);
	EXPECT_EQ(STYLE_MODE_DEFAULTS, fWindow->Mode());
	EXPECT_FALSE(fWindow->StylesPopup()->Menu()->IsEnabled(STYLE_MSG_NEW));
}

TEST_F(StyleWndTest, ChoosingAnEffectFillsTheSlotAndPlainEmptiesIt)
{
	Open();
	Select({0});
	QE_Menu* menu = fWindow->EffectPopup(1)->Menu();
	// The command number is the effect's type added to a fixed base, so the type can be read back
	// from the command.
	int gradient = EFFECT_COMMAND_FIRST + SHAPE_EFFECT_GRADIENT;
	// What the pop-up does when the item is chosen; the settings dialog that
	// follows is answered by the driver.
	ModalDriver driver(fOwner);
	// Started before the message is sent, because Dispatch() doesn't return until the dialog
	// closes. A step that returns false is tried again later; here that goes on until the window
	// exists.
	driver.Start(std::vector<std::function<bool()>>{[] {
		Uint32 id = WindowIdByTitle("Gradient");
		if (id == 0)
			return false;
		PushHostKey(id, SDLK_ESCAPE);
		return true;
	}});
	menu->UncheckAll();
	menu->SetChecked(gradient, true);
	fWindow->Dispatch(gradient);
	driver.Stop();
	// Escape cancelled the settings dialog but not the choice: the gradient stays in slot 1, and
	// slot 0 is untouched.
	ASSERT_NE(nullptr, ShapeAt(0)->fMyStyle.GetEffect(1));
	EXPECT_EQ(SHAPE_EFFECT_GRADIENT, ShapeAt(0)->fMyStyle.GetEffect(1)->EffectType());
	EXPECT_EQ(nullptr, ShapeAt(0)->fMyStyle.GetEffect(0));
	EXPECT_TRUE(fWindow->EffectButton(1)->IsEnabled());
	EXPECT_TRUE(fDoc->CanUndo());

	menu->UncheckAll();
	menu->SetChecked(EFFECT_COMMAND_PLAIN, true);
	fWindow->Dispatch(EFFECT_COMMAND_PLAIN);
	EXPECT_EQ(nullptr, ShapeAt(0)->fMyStyle.GetEffect(1));
	EXPECT_FALSE(fWindow->EffectButton(1)->IsEnabled());
}

// The settings dialog of a shape's effect, answered in its loop: the field
// set (when given) and the key pressed.
void
AnswerShading(StyleWnd* window, ModalDriver& driver, const char* offset, SDL_Keycode key)
{
	// Two steps, both repeated until they return true: the first waits for the window and sends a
	// Tab to bring the focus into the dialog, the second finds the dialog through that focus. They
	// must be in place before the message below, which returns only once the dialog has closed.
	driver.Start(std::vector<std::function<bool()>>{
		[] {
			Uint32 id = WindowIdByTitle("Shaded");
			if (id == 0)
				return false;
			PushHostKey(id, SDLK_TAB);	// the focus goes into the dialog's first field
			return true;
		},
		[offset, key] {
			// Until the Tab has been handled, the focus is elsewhere or nowhere, the cast gives
			// null and the step is tried again.
			QE_View* focus = FocusedView();
			ShadedEffectDialog* dialog = focus != nullptr
				? dynamic_cast<ShadedEffectDialog*>(focus->Layer()) : nullptr;
			if (dialog == nullptr || dialog->Window() == nullptr)
				return false;
			if (offset != nullptr) {
				dialog->fOffset->SetValue(offset);
				// Tells the dialog that a field was edited, as typing would; SetValue() alone
				// stands for no user action.
				dialog->MessageReceived(QE_Message(MSG_EFFECT_CHANGED));
			}
			dialog->Window()->KeyDown(key == SDLK_RETURN ? KEY_RETURN : KEY_ESCAPE, 0);
			return true;
		}});
	window->Dispatch(STYLE_MSG_EFFECT1_EDIT);
	driver.Stop();
}

// Cancel, and OK with nothing changed, leave the document unmarked and the
// undo history as it was; OK with a change is one undo step of the layer,
// after the step recorded before the dialogs.
TEST_F(StyleWndTest, EffectSettingsChangeIsOneUndoStepAndNothingElseIsRecorded)
{
	// A shape with edges, which the layer's undo state keeps.
	M_Mesh& mesh = fLayer->Mesh();
	// Replaces the fixture's shapes, which have no edges, with one square whose single shape lies
	// on its four edges.
	mesh.Empty();
	ASSERT_TRUE(ReadMeshText(mesh, MeshText({{0, 0}, {1, 0}, {1, 1}, {0, 1}},
		{{{0, 1, 2, 3}, true}}, {ShapeText{{{0, 0}, {0, 1}, {0, 2}, {0, 3}}}})));
	ASSERT_EQ(1, mesh.GetNumShapes());
	Open();
	ShapeAt(0)->fMyStyle.SetShading(0.5f, 0.05f, 0.02f, rgb_color{0, 0, 0, 255});
	Select({0});
	// Looks the effect up anew on each use: an undo reads the shape back, and a pointer kept from
	// before would be outdated.
	auto shading = [this] {
		return static_cast<ShadedEffect*>(ShapeAt(0)->fMyStyle.GetEffect(0));
	};
	ASSERT_NE(nullptr, shading());
	float offset = shading()->fOffset;
	// The baseline step. At the end two undos must empty the history, one for the changed dialog
	// and one for this.
	fDoc->PrepUndo(fLayer);
	ASSERT_FALSE(fDoc->IsDirty());
	ModalDriver driver(fOwner);
	AnswerShading(fWindow, driver, "20", SDLK_ESCAPE);
	EXPECT_FALSE(driver.Overran()) << "the dialog did not close";
	EXPECT_FALSE(fDoc->IsDirty()) << "cancel";
	AnswerShading(fWindow, driver, nullptr, SDLK_RETURN);
	EXPECT_FALSE(driver.Overran()) << "the dialog did not close";
	EXPECT_FALSE(fDoc->IsDirty()) << "OK with nothing changed";

	AnswerShading(fWindow, driver, "20", SDLK_RETURN);
	EXPECT_TRUE(fDoc->IsDirty());
	// The field takes pixels while the effect keeps fractions of the height, so 20 is stored as
	// about 0.083.
	EXPECT_FLOAT_EQ(20.0f / 240.0f, shading()->fOffset);
	fDoc->Undo();
	Select({0});	// the shape read back by the undo
	ASSERT_NE(nullptr, shading());
	EXPECT_EQ(offset, shading()->fOffset);
	ASSERT_TRUE(fDoc->CanUndo());
	fDoc->Undo();
	Select({0});
	EXPECT_FALSE(fDoc->CanUndo()) << "more than one step was recorded";
}

// A tool deletes the edited shape between two messages; the next swatch
// click must find the target again instead of writing into the freed shape.
TEST_F(StyleWndTest, ADeletedShapeIsNeverWrittenTo)
{
	Open();
	Select({1});
	ASSERT_EQ(ShapeAt(1), fWindow->Shape());
	// No refresh follows, so the window still holds a pointer to the deleted shape when the swatch
	// message arrives. It has to check the target against the mesh first; with nothing else
	// selected, the colour goes to the template.
	fLayer->Mesh().DeleteShape(1);
	const rgb_color colour{200, 100, 50, 255};
	fWindow->FillSwatch()->SetValue(colour);
	fWindow->Dispatch(STYLE_MSG_FILL_SWATCH);
	EXPECT_EQ(STYLE_MODE_DEFAULTS, fWindow->Mode());
	EXPECT_TRUE(SameColor(colour, DefaultNewShape().fMyStyle.fFillCol.value));

	// With another shape still selected, that one is edited instead.
	Select({0});
	// The selection moves from A to C with no refresh sent, so the window still has A as its
	// target and must look again on the message.
	ShapeAt(0)->fSelected = false;
	ShapeAt(1)->fSelected = true;	// C moved down to index 1
	fWindow->LineSwatch()->SetValue(colour);
	fWindow->Dispatch(STYLE_MSG_LINE_SWATCH);
	EXPECT_EQ(ShapeAt(1), fWindow->Shape());
	EXPECT_TRUE(SameColor(colour, ShapeAt(1)->fMyStyle.fLineCol.value));
}

TEST_F(StyleWndTest, ADocumentStyleGoneFromTheDocumentIsNotEdited)
{
	M_Style* style = AddStyle("Ink");
	Open();
	fWindow->Dispatch(STYLE_MSG_STYLE_NONE + 1);
	fDoc->RemoveStyle(style);
	// Deleted with no refresh sent: the window can merely compare its pointer with the document's
	// styles, as reading the style itself would touch freed memory.
	delete style;
	fWindow->Dispatch(STYLE_MSG_WIDTH);
	EXPECT_EQ(STYLE_MODE_DEFAULTS, fWindow->Mode());
	EXPECT_EQ(nullptr, ShownStyle);
}

// Each change of target, as the editing view reports it with a refresh: the
// window then shows the new target's colours, width and applied style, and a
// swatch edits that target and nothing else.
enum TargetStart { START_SELECTION, START_STYLE };
// Negative, so neither can equal a shape index in the loop that compares the two.
enum { EDITED_DEFAULTS = -1, EDITED_STYLE = -2 };

struct TargetCase {
	const char* name;
	TargetStart start;
	std::vector<int> first;		// the selection first made (START_SELECTION)
	std::vector<int> then;		// the selection made next
	bool styleGone;				// the edited style leaves the document instead
	const char* header;
	rgb_color fill, line;
	float width;				// in pixels of the 240-high document
	const char* applied;		// the applied fill style shown
	int edited;					// a shape index, EDITED_DEFAULTS or EDITED_STYLE
};

TEST_F(StyleWndTest, EveryChangeOfTargetShowsTheNewTargetAndEditsOnlyIt)
{
	const rgb_color red{200, 0, 0, 255}, navy{0, 0, 100, 255}, blue{0, 0, 200, 255},
		leaf{0, 100, 0, 255}, grey{90, 90, 90, 255}, white{255, 255, 255, 255},
		black{0, 0, 0, 255}, ink{10, 20, 30, 255};
	const TargetCase cases[] = {
		{"shape to shape", START_SELECTION, {0}, {1}, false, "SHAPE", blue, leaf, 3.0f, "Ink", 1},
		{"shape to nothing", START_SELECTION, {0}, {}, false, "DEFAULTS (For new shapes)",
			white, black, 1.0f, "<None>", EDITED_DEFAULTS},
		{"two shapes to one", START_SELECTION, {0, 1}, {1}, false, "SHAPE", blue, leaf, 3.0f,
			"Ink", 1},
		{"defaults to a shape", START_SELECTION, {}, {2}, false, "SHAPE", grey, grey, 5.0f,
			"<None>", 2},
		{"style to a shape", START_STYLE, {}, {0}, false, "SHAPE", red, navy, 2.0f, "<None>", 0},
		{"style gone", START_STYLE, {}, {}, true, "DEFAULTS (For new shapes)", white, black,
			1.0f, "<None>", EDITED_DEFAULTS},
	};
	// No target starts with this colour, so wherever it turns up after the swatch message, that
	// message wrote it.
	const rgb_color green{0, 255, 0, 255};
	for (const TargetCase& c : cases) {
		SCOPED_TRACE(c.name);
		M_Style* style = AddStyle("Ink");
		style->fFillCol.value = ink;
		style->fFillCol.StoreValue();
		// Each possible target has its own width: the template 1 pixel, the shapes 2, 3 and 5,
		// this style 4. The width shown therefore tells which one the window reads.
		style->fLineWidth = 4.0f / 240.0f;
		const rgb_color fills[3] = {red, blue, grey}, lines[3] = {navy, leaf, grey};
		for (int i = 0; i < 3; i++) {
			M_Style& own = ShapeAt(i)->fMyStyle;
			own.fFillCol.value = fills[i];
			own.fFillCol.StoreValue();
			own.fLineCol.value = lines[i];
			own.fLineCol.StoreValue();
			own.fLineWidth = float(2 + i + (i == 2 ? 1 : 0)) / 240.0f;	// 2, 3 and 5 pixels
			// Drops the style applied in the round before; B alone is given the new one below.
			ShapeAt(i)->RemoveStyles();
		}
		ShapeAt(1)->fFillStyle = style;
		ShapeAt(1)->fFillStyleName.Set("Ink");
		Open();
		// The template belongs to the program and not to the window, so this reference still holds
		// after the window is destroyed.
		M_Style& defaults = DefaultNewShape().fMyStyle;
		defaults.fFillCol.value = white;
		defaults.fFillCol.StoreValue();
		defaults.fLineCol.value = black;
		defaults.fLineCol.StoreValue();

		if (c.start == START_STYLE) {
			Select({});
			fWindow->Dispatch(STYLE_MSG_STYLE_NONE + 1);
			ASSERT_EQ(STYLE_MODE_STYLE, fWindow->Mode());
		} else {
			Select(c.first);
		}
		if (c.styleGone) {
			fDoc->RemoveStyle(style);
			delete style;
			style = nullptr;
			// Here the selection stays as it was; the refresh alone must reveal that the style is
			// gone.
			fWindow->Dispatch(MSG_REFRESH_PANELS);
		} else {
			Select(c.then);
		}

		EXPECT_STREQ(c.header, fWindow->Header()->Value());
		EXPECT_TRUE(SameColor(c.fill, fWindow->FillSwatch()->Value()));
		EXPECT_TRUE(SameColor(c.line, fWindow->LineSwatch()->Value()));
		EXPECT_FLOAT_EQ(c.width, fWindow->WidthField()->FloatValue());
		EXPECT_STREQ(c.applied, fWindow->AppliedFillPopup()->ShownText());

		fWindow->FillSwatch()->SetValue(green);
		fWindow->Dispatch(STYLE_MSG_FILL_SWATCH);
		for (int i = 0; i < 3; i++) {
			SCOPED_TRACE(i);
			// Checks both ways: the edited shape must have turned green and the others must not.
			EXPECT_EQ(c.edited == i, SameColor(green, ShapeAt(i)->fMyStyle.fFillCol.value));
		}
		EXPECT_EQ(c.edited == EDITED_DEFAULTS, SameColor(green, defaults.fFillCol.value));
		if (style != nullptr) {
			EXPECT_EQ(c.edited == EDITED_STYLE, SameColor(green, style->fFillCol.value));
		}

		fWindow->Destroy();
		fWindow = nullptr;
		// Each round opens its own window. Clearing both pointers keeps the owner from passing a
		// refresh to a destroyed window and TearDown() from destroying it twice.
		fOwner->fStyle = nullptr;
		if (style != nullptr) {
			fDoc->RemoveStyle(style);
			delete style;
		}
		ResetDefaults();
		gDefaultShape = nullptr;
		ShownStyle = nullptr;
	}
}

// Swatch placement and picking.

struct PlacementCase {
	int width, height;
	QE_Rect expected;
	float scale;
};

// Rectangles include their right and bottom edges, so 10 to 209 is 200 wide. A picture is shrunk
// when it doesn't fit but not enlarged. At scale 0.5 the wide one takes 50 of 111 rows; half of
// the 61 left over is 30.5, rounded up to 31, so its top is 20 + 31 = 51.
TEST(SwatchPlacement, FitsThePictureIntoTheArea)
{
	const QE_Rect area(10, 20, 209, 130);	// 200 x 111
	const PlacementCase cases[] = {
		{100, 50, QE_Rect(60, 20, 159, 69), 1.0f},			// 1:1, centred, at the top
		{200, 111, QE_Rect(10, 20, 209, 130), 1.0f},		// exactly the area
		{400, 100, QE_Rect(10, 51, 209, 100), 0.5f},		// wide: scaled, centred down
		{50, 222, QE_Rect(98, 20, 122, 130), 0.5f},			// tall: scaled, centred across
	};
	for (const PlacementCase& c : cases) {
		SCOPED_TRACE(c.width);
		float scale = 0.0f;
		QE_Rect placed = PlaceSwatch(area, c.width, c.height, &scale);
		EXPECT_EQ(c.expected.left, placed.left);
		EXPECT_EQ(c.expected.top, placed.top);
		EXPECT_EQ(c.expected.right, placed.right);
		EXPECT_EQ(c.expected.bottom, placed.bottom);
		EXPECT_FLOAT_EQ(c.scale, scale);
	}
}

TEST(SwatchPlacement, PointsMapIntoThePictureAndStayInIt)
{
	const QE_Rect placed(10, 51, 209, 100);	// a 400 x 100 picture at scale 0.5
	int px = -1, py = -1;
	ASSERT_TRUE(SwatchPixelAt(placed, 400, 100, 10, 51, &px, &py));
	EXPECT_EQ(0, px);
	EXPECT_EQ(0, py);
	// 99 columns and 25 rows into the area, divided by the scale of 0.5, give 198 and 50.
	ASSERT_TRUE(SwatchPixelAt(placed, 400, 100, 109, 76, &px, &py));
	EXPECT_EQ(198, px);
	EXPECT_EQ(50, py);
	// One column left of the picture, and below it one row under the last: both are inside the
	// area but outside the placed picture, or just beyond its edge.
	EXPECT_FALSE(SwatchPixelAt(placed, 400, 100, 9, 60, &px, &py));
	EXPECT_FALSE(SwatchPixelAt(placed, 400, 100, 100, 101, &px, &py));
	// A 398-wide picture stretched over 200 columns: the last shows its
	// column 395 (the stretch mixes towards 396 by a 256th).
	ASSERT_TRUE(SwatchPixelAt(placed, 398, 100, 209, 100, &px, &py));
	EXPECT_EQ(395, px);
	EXPECT_EQ(98, py);
}

// A picture laid out as the shipped swatches are (20 x 9 cells of 11 pixels
// between grid lines of 1), in colours that no mix of a cell and the grid
// line beside it resembles.
void
GridSwatchImage()
{
	const uint32_t colours[] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u, 0xFF00FFFFu,
		0xFFFF00FFu, 0xFFFFFFFFu};
	QE_PixelBuffer& picture = SwatchImage();
	picture.Free();
	ASSERT_EQ(0, picture.Allocate(240, 108, 32));
	for (int y = 0; y < 108; y++) {
		for (int x = 0; x < 240; x++) {
			// The last column and row of each 12 pixels form the grid line; 240 x 108 holds
			// exactly 20 x 9 such cells.
			bool line = x % 12 == 11 || y % 12 == 11;
			// Neighbouring cells differ by one step in the list, so they can't share a colour: the
			// cell at x 12 to 22, y 0 to 10 is the second colour, green.
			StorePixel32(picture.PixelAddress(x, y),
				line ? 0xFF404040u : colours[(x / 12 + y / 12) % 7]);
		}
	}
}

// The colour of the list within 3 of each channel of colour; 0 for none.
uint32_t
NearColour(const std::set<uint32_t>& colours, uint32_t colour)
{
	for (uint32_t near : colours) {
		bool close = true;
		// Compares the three colour channels and leaves out alpha. The result 0 can mean "none"
		// because the lists passed in hold no black.
		for (int shift = 0; shift < 24; shift += 8) {
			int a = int((near >> shift) & 255);
			int b = int((colour >> shift) & 255);
			close = close && std::abs(a - b) <= 3;
		}
		if (close)
			return near;
	}
	return 0;
}

// The swatches drawn smaller than the picture, as the Style window shows them
// by default: every pixel shown in a cell's colour, also those beside the
// grid lines, picks that colour when clicked.
TEST_F(StyleWndTest, EveryPixelOfAScaledSwatchPicksTheColourItShows)
{
	Open();
	GridSwatchImage();
	StylePanel* panel = fWindow->Panel();
	// Drawn first, as the test reads the shown colours back from the panel's buffer.
	panel->Draw();
	QE_Rect placed = panel->SwatchRect();
	ASSERT_LT(placed.Width(), SwatchImage().Width()) << "the picture is shown at its own size";
	const std::set<uint32_t> cells = {0xFF0000u, 0x00FF00u, 0x0000FFu, 0xFFFF00u, 0x00FFFFu,
		0xFF00FFu, 0xFFFFFFu};
	int shownInACell = 0;
	int wrong = 0;
	for (int y = placed.top; y <= placed.bottom; y++) {
		for (int x = placed.left; x <= placed.right; x++) {
			uint32_t shown = NearColour(cells,
				LoadPixel32(panel->Buffer()->PixelAddress(x, y)) & 0xFFFFFFu);
			if (shown == 0)
				continue;	// mostly grid line
			shownInACell++;
			// No shape is selected, so each click sets the template's fill, which the fill swatch
			// then shows.
			panel->MouseDown(x, y, MOUSE_LEFT, 0, QE_Message());
			panel->MouseUp(x, y, MOUSE_LEFT, 0, QE_Message());
			rgb_color picked = fWindow->FillSwatch()->Value();
			uint32_t colour = uint32_t(picked.r) << 16 | uint32_t(picked.g) << 8 | picked.b;
			// The count goes up just for a wrong colour, and only the first one is reported in
			// detail, so one bad grid line doesn't flood the output.
			if (colour != shown && wrong++ == 0)
				ADD_FAILURE() << "the pixel (" << x - placed.left << ", " << y - placed.top
					<< ") of the picture shows " << std::hex << shown << " and picks " << colour;
		}
	}
	EXPECT_EQ(0, wrong) << "of " << shownInACell << " pixels shown in a cell's colour";
	// Keeps the test from passing because few pixels were recognised. Cells cover 121 of every 144
	// pixels, about 84 percent, so two thirds leaves room for the blurred edges.
	EXPECT_GT(shownInACell, placed.Width() * placed.Height() * 2 / 3);
}

TEST(SwatchMenu, ListsThePicturesByNameAndLoadsTheFirstThatReads)
{
	InitImageCodecs();
	SwatchImage().Free();
	TempHome home;
	std::filesystem::path folder = home.Root() + "/swatches";
	std::filesystem::create_directories(folder);
	std::filesystem::copy_file(VANU_TEST_DATA_DIR "/../../app/swatches/Colour Grid.png",
		folder / "Colour Grid.png");
	// Sorts before the good picture, so loading has to fail on it and move on to the next.
	TempHome::WriteFile((folder / "0broken.png").string(), "not a picture");
	TempHome::WriteFile((folder / "notes.txt").string(), "x");
	std::unique_ptr<QE_Menu> menu(BuildSwatchMenu(QE_Path(folder.string().c_str())));
	// Two pictures, the separator and the custom image command; the text file is not listed.
	ASSERT_EQ(4, menu->CountItems());
	EXPECT_EQ(STYLE_MSG_FIRST_SWATCH, menu->ItemMessage(0));
	EXPECT_STREQ("0broken.png", menu->ItemLabel(STYLE_MSG_FIRST_SWATCH));
	EXPECT_STREQ("Colour Grid.png", menu->ItemLabel(STYLE_MSG_FIRST_SWATCH + 1));
	EXPECT_EQ(0, menu->ItemMessage(2));	// the separator
	EXPECT_EQ(STYLE_MSG_CUSTOM_IMAGE, menu->ItemMessage(3));
	// The mark is on the picture that was loaded, not on the first in the list.
	EXPECT_EQ(STYLE_MSG_FIRST_SWATCH + 1, menu->FirstCheckedMsg());
	ASSERT_TRUE(SwatchImage().IsValid());
	EXPECT_EQ(240, SwatchImage().Width());
	EXPECT_EQ(32, SwatchImage().Depth());

	// A picture that does not read leaves the one there.
	EXPECT_FALSE(LoadSwatchImage(QE_Path((folder / "0broken.png").string().c_str())));
	EXPECT_EQ(240, SwatchImage().Width());
	SwatchImage().Free();
	FreeImageCodecs();
}

// Two columns: red (half transparent) on the left, blue on the right.
void
FillSwatchImage()
{
	QE_PixelBuffer& picture = SwatchImage();
	picture.Free();
	ASSERT_EQ(0, picture.Allocate(2, 1, 32));
	// Half transparent, to show that a pick takes the colour but comes out opaque.
	StorePixel32(picture.PixelAddress(0, 0), 0x80FF0000u);
	StorePixel32(picture.PixelAddress(1, 0), 0xFF0000FFu);
}

struct PickCase {
	const char* name;
	int column;
	int button;
	int modifiers;
	bool lineEnabled;
	bool fillChanges, lineChanges;
	rgb_color picked;
};

TEST_F(StyleWndTest, PickingFromTheSwatchPicture)
{
	const rgb_color red{255, 0, 0, 255}, blue{0, 0, 255, 255};
	const PickCase cases[] = {
		{"left: fill, opaque", 0, MOUSE_LEFT, 0, true, true, false, red},
		{"right: line", 1, MOUSE_RIGHT, 0, true, false, true, blue},
		{"alt left: line", 1, MOUSE_LEFT, MOD_ALT, true, false, true, blue},
		{"alt left, line disabled: fill", 1, MOUSE_LEFT, MOD_ALT, false, true, false, blue},
		{"right, line disabled: nothing", 0, MOUSE_RIGHT, 0, false, false, false, red},
	};
	Open();
	Select({0});
	FillSwatchImage();
	StylePanel* panel = fWindow->Panel();
	QE_Rect placed = panel->SwatchRect();
	// At its own size, so a column of the panel is a column of the picture.
	ASSERT_EQ(2, placed.Width());
	QE_Message none;
	for (const PickCase& c : cases) {
		SCOPED_TRACE(c.name);
		M_Style& own = ShapeAt(0)->fMyStyle;
		// A colour that no pick can give, so a channel left alone is told apart from one that was
		// set.
		own.fFillCol.value = rgb_color{9, 9, 9, 9};
		own.fLineCol.value = rgb_color{9, 9, 9, 9};
		// Without an outline there is no line colour to set: Alt with the left button then falls
		// back to the fill, while the right button does nothing.
		ShapeAt(0)->fHasOutline = c.lineEnabled;
		fWindow->UpdateControls();
		panel->MouseDown(placed.left + c.column, placed.top, c.button, c.modifiers, none);
		panel->MouseUp(placed.left + c.column, placed.top, c.button, c.modifiers, none);
		EXPECT_EQ(c.fillChanges, SameColor(c.picked, own.fFillCol.value));
		EXPECT_EQ(c.lineChanges, SameColor(c.picked, own.fLineCol.value));
	}
}

TEST_F(StyleWndTest, TheBrushBoxOpensOnlyOnAReleaseInsideIt)
{
	Open();
	Select({0});
	StylePanel* panel = fWindow->Panel();
	QE_Rect box = panel->BrushRect();
	ASSERT_GT(box.Width(), 40);
	int opened = 0;
	ModalDriver driver(fOwner);
	// Running before the first press, so a dialog opened by mistake would be counted and closed
	// instead of holding up the test.
	driver.Start(std::vector<std::function<bool()>>{[&opened] {
		Uint32 id = WindowIdByTitle("Brush Settings");
		if (id == 0)
			return false;
		opened++;
		PushHostKey(id, SDLK_ESCAPE);
		return true;
	}});
	QE_Message none;
	// The press just arms the box; the release decides. Let go outside, it disarms and opens
	// nothing.
	panel->MouseDown(box.left + 4, box.top + 4, MOUSE_LEFT, 0, none);
	EXPECT_TRUE(panel->BrushArmed());
	panel->MouseUp(box.right + 20, box.top + 4, MOUSE_LEFT, 0, none);
	EXPECT_FALSE(panel->BrushArmed());
	EXPECT_EQ(0, opened);

	panel->MouseDown(box.left + 4, box.top + 4, MOUSE_LEFT, 0, none);
	// The release need not be where the press was, as long as it is inside the box.
	panel->MouseUp(box.left + 8, box.top + 8, MOUSE_LEFT, 0, none);
	driver.Stop();
	EXPECT_EQ(1, opened);
	// Cancelled: no undo step, and the document is not marked as changed.
	EXPECT_FALSE(fDoc->CanUndo());
	EXPECT_FALSE(fDoc->IsDirty());
}

}	// namespace
}	// namespace vanu_stylewnd_test
