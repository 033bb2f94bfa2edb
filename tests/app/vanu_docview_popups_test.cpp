// tests/app/vanu_docview_popups_test.cpp: the Display Quality and Current
// Layer popups of the bottom toolbar, opened and used through host events.
#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/displayqualitydialog.h"
#include "app/quicklayersettingsdialog.h"
#include "app/vanu_docview.h"
#include "app/vanu_view.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_popupdialog.h"
#include "gui/widgets/qe_textcontrol.h"
#include "lib_vanu/vanu_prefs.h"
#include "tests/support/docview_fixture.h"

namespace vanu_docview_popups_test {
namespace {

using docview_fixture::DocViewFixture;

// Clicks go in as SDL events that the fixture then delivers, so a test reaches the popups through
// the window's event handling and not by calling the dialogs.
class Popups : public DocViewFixture {
protected:
	// Queues one left-button event for the test window and delivers it before returning, so the
	// caller can check its effect at once. The coordinates count from the window's top left
	// corner, and the pressed state has to agree with the event type.
	void PushButton(Uint32 type, int x, int y)
	{
		SDL_Event event{};
		event.type = type;
		event.button.windowID = fId;
		event.button.button = SDL_BUTTON_LEFT;
		event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
		event.button.x = x;
		event.button.y = y;
		SDL_PushEvent(&event);
		DeliverPending();
	}

	void ClickAt(int x, int y)
	{
		PushButton(SDL_MOUSEBUTTONDOWN, x, y);
		PushButton(SDL_MOUSEBUTTONUP, x, y);
	}

	void Click(QE_View* view)
	{
		// The bounds are in the view's own coordinates, so the centre is converted before it is
		// clicked. The view must be uncovered at that point, or something else takes the click.
		QE_Rect bounds = view->Bounds();
		QE_Point centre = view->ConvertToWindow(QE_Point(bounds.Width() / 2,
			bounds.Height() / 2));
		ClickAt(centre.x, centre.y);
	}

	// A press in the editing area, outside any popup: it closes the popup.
	void ClickOutside()
	{
		// The point is 40 pixels in from the area's top left corner. The tests depend on no open
		// popup reaching that far.
		QE_Rect area = fDocView->ViewArea();
		ClickAt(area.left + 40, area.top + 40);
	}

	// Searches depth first, the view itself before its children, and gives the first button whose
	// label matches exactly, or null. The view passed in must not be null.
	QE_Button* FindButton(QE_View* view, const char* label)
	{
		if (QE_Button* button = dynamic_cast<QE_Button*>(view)) {
			if (std::string(button->Label()) == label)
				return button;
		}
		for (int i = 0; i < view->CountChildren(); i++) {
			if (QE_Button* found = FindButton(view->ChildAt(i), label))
				return found;
		}
		return nullptr;
	}

	// Searches each top-level view of the dialog in turn. A label that matches nothing gives null,
	// which the caller has to check before clicking.
	QE_Button* Preset(const char* label)
	{
		QE_Dialog* dialog = fDocView->QualityDialog();
		for (int i = 0; i < dialog->CountViews(); i++) {
			if (QE_Button* button = FindButton(dialog->ViewAt(i), label))
				return button;
		}
		return nullptr;
	}

	// A popup counts as open while it is the window's top layer. This compares pointers alone, so
	// nothing is read from the dialog.
	bool Shown(QE_Dialog* dialog) const { return fWindow->TopLayer() == dialog; }

	// What reached the window, less the empty messages of the popup button
	// and the name field (they have none of their own).
	std::vector<int> Sent() const
	{
		std::vector<int> sent;
		for (int what : fWindow->fWhats) {
			if (what != 0)
				sent.push_back(what);
		}
		return sent;
	}

	void OpenQuality()
	{
		Click(fDocView->QualityButton());
		// A failed ASSERT leaves this helper and not the test that called it, so the test goes on
		// and fails again further down.
		ASSERT_TRUE(Shown(fDocView->QualityDialog()));
	}

	void OpenLayer()
	{
		Click(fDocView->LayerButton());
		ASSERT_TRUE(Shown(fDocView->LayerDialog()));
	}

	// The display quality boxes as flags, the fast-buffer box included.
	int BoxFlags()
	{
		// Each ticked box adds its own bit, so the sum can be compared directly with a view's
		// quality flags.
		int flags = 0;
		for (int i = 0; i < QUALITY_BOX_COUNT; i++) {
			if (fDocView->QualityDialog()->Box(i)->Value())
				flags |= DisplayQualityDialog::BoxFlag(i);
		}
		return flags;
	}

	// Clicks 20 pixels inside the view. The frame is used as window coordinates, which needs the
	// document view to start at the window's corner.
	void MakeCurrent(VanuView* view)
	{
		QE_Rect frame = view->Frame();
		ClickAt(frame.left + 20, frame.top + 20);
		ASSERT_EQ(view, fDocView->CurrentView());
	}
};

// --- Display Quality ---

struct PresetCase {
	const char* name;
	int layout;
	const char* button;
	// Expected in the current view, in the dialog and in its boxes alike.
	int viewFlags;
	int preference;		// from 95: the default with the fast buffer on
};

class QualityPresets : public Popups, public ::testing::WithParamInterface<PresetCase> {};

// A preset replaces the current view's flags. With one view the preference takes the same value;
// with more it only loses the fast buffer bit. For TwoViewsLow, 22 has bit 0 clear, so the
// preference goes from 95 to 94 and the other view keeps 95.
TEST_P(QualityPresets, SetTheCurrentViewAndInOneViewThePreference)
{
	const PresetCase& c = GetParam();
	// Set before the document is shown, because the views start with the preference: the second
	// view is expected to have 95 below.
	VanuPreferences().fQualityFlags = 95;
	ShowDocument(c.layout);
	OpenQuality();
	QE_Button* preset = Preset(c.button);
	ASSERT_NE(nullptr, preset);
	// Messages sent while opening the popup must not count in Sent() below.
	Forget();
	Click(preset);
	EXPECT_EQ(c.viewFlags, fDocView->CurrentView()->QualityFlags());
	EXPECT_EQ(c.preference, VanuPreferences().fQualityFlags);
	EXPECT_EQ(c.viewFlags, fDocView->QualityDialog()->Flags());
	EXPECT_EQ(c.viewFlags, BoxFlags());		// the boxes show the new state
	if (VanuView* other = fDocView->EditingView(1)) {
		EXPECT_EQ(95, other->QualityFlags());
	}
	EXPECT_EQ(std::vector<int>({1003}), Sent());
	EXPECT_TRUE(Shown(fDocView->QualityDialog()));	// applied at once, still open
}

INSTANTIATE_TEST_SUITE_P(Cases, QualityPresets, ::testing::Values(
	PresetCase{"OneViewWireframe", 1, "Wireframe", 2, 2},
	PresetCase{"OneViewLow", 1, "Low", 22, 22},
	PresetCase{"OneViewMedium", 1, "Medium", 94, 94},
	PresetCase{"OneViewHigh", 1, "High", 238, 238},
	PresetCase{"OneViewPreview", 1, "Preview", 748, 748},
	PresetCase{"TwoViewsLow", 2, "Low", 22, 94},
	PresetCase{"FourViewsPreview", 4, "Preview", 748, 94}),
	[](const auto& info) { return std::string(info.param.name); });

// While Display Quality is open the document's keys still work (Right steps a
// frame, Ctrl+N reaches the main window) and the panel stays until Escape.
TEST_F(Popups, TheDocumentsKeysWorkWhileDisplayQualityIsOpen)
{
	ShowDocument();
	OpenQuality();
	Forget();
	int frame = fDoc.CurFrame();
	PushKey(SDLK_RIGHT);
	EXPECT_EQ(frame + 1, fDoc.CurFrame());
	PushKey(SDLK_n, KMOD_LCTRL);
	// Counted and not compared as a whole list, since the frame step before it may have sent
	// messages too.
	EXPECT_EQ(1, std::count(fWindow->fWhats.begin(), fWindow->fWhats.end(), 3110));
	EXPECT_TRUE(Shown(fDocView->QualityDialog()));
	PushKey(SDLK_ESCAPE);
	EXPECT_FALSE(Shown(fDocView->QualityDialog()));
}

// Box 0 is bit 0, and unlike the other boxes it reaches the preference with two views as well: 94
// becomes 95 there and in the current view, while the second view stays at 94. A second click
// takes both back.
TEST_F(Popups, FastBufferSetsThePreferenceBitEvenWithTwoViews)
{
	VanuPreferences().fQualityFlags = 94;
	ShowDocument(2);
	OpenQuality();
	Forget();
	Click(fDocView->QualityDialog()->Box(0));
	EXPECT_EQ(95, VanuPreferences().fQualityFlags);
	EXPECT_EQ(95, fDocView->CurrentView()->QualityFlags());
	EXPECT_EQ(94, fDocView->EditingView(1)->QualityFlags());
	EXPECT_EQ(std::vector<int>({1003}), Sent());

	Click(fDocView->QualityDialog()->Box(0));
	EXPECT_EQ(94, VanuPreferences().fQualityFlags);
	EXPECT_EQ(94, fDocView->CurrentView()->QualityFlags());
}

TEST_F(Popups, BoxesOfTwoViewsShowTheCurrentViewAndThePreferencesFastBuffer)
{
	VanuPreferences().fQualityFlags = 95;
	ShowDocument(2);
	// 238 has bit 0 clear and the preference 95 has it set, so a ticked box 0 shows that its state
	// comes from the preference and not from the view.
	fDocView->EditingView(1)->SetQualityFlags(238 | 0x100);
	MakeCurrent(fDocView->EditingView(1));
	OpenQuality();
	EXPECT_EQ(1 | 238 | 0x100, BoxFlags());

	// Ticking a box applies the boxes as they are to the current view only.
	Click(fDocView->QualityDialog()->Box(9));	// Antialiasing off
	// The boxes stood at 1 + 238 + 256 = 495, and unticking the last one leaves 239. The view
	// thereby also gets the fast buffer bit it did not have before.
	EXPECT_EQ(1 | 238, fDocView->CurrentView()->QualityFlags());
	EXPECT_EQ(95, fDocView->EditingView(0)->QualityFlags());

	ClickOutside();
	EXPECT_FALSE(Shown(fDocView->QualityDialog()));
	// Closing the popup neither takes back nor repeats what the boxes applied.
	EXPECT_EQ(1 | 238, fDocView->EditingView(1)->QualityFlags());
}

// --- Current Layer ---

struct RenameCase {
	const char* name;
	const char* typed;
	const char* stored;
	// Whether the document can be undone and is dirty afterwards; the two go together.
	bool undoStep;
};

class LayerRenaming : public Popups, public ::testing::WithParamInterface<RenameCase> {};

// The name is held in the field until the popup closes. The two messages go out even when the name
// is unchanged, but an undo step and a dirty document need a real difference, and a change of case
// is one.
TEST_P(LayerRenaming, StoresTheNameWhenThePopupCloses)
{
	const RenameCase& c = GetParam();
	ShowDocument();
	OpenLayer();
	QuickLayerSettingsDialog* dialog = fDocView->LayerDialog();
	EXPECT_STREQ("Layer 1", dialog->NameField()->Value());
	EXPECT_TRUE(dialog->NameField()->IsFocused());
	PushText(c.typed);	// over the selected name
	EXPECT_STREQ("Layer 1", fLayer->Name());	// nothing before the popup closes
	Forget();
	ClickOutside();
	EXPECT_FALSE(Shown(dialog));
	EXPECT_STREQ(c.stored, fLayer->Name());
	EXPECT_EQ(c.undoStep, fDoc.CanUndo());
	EXPECT_EQ(c.undoStep, fDoc.IsDirty());
	EXPECT_EQ(std::vector<int>({1001, 1006}), Sent());
}

INSTANTIATE_TEST_SUITE_P(Names, LayerRenaming, ::testing::Values(
	RenameCase{"NewName", "Sky", "Sky", true},
	RenameCase{"QuotesAreLeftOut", "The \"big\" sky", "The big sky", true},
	RenameCase{"SameName", "Layer 1", "Layer 1", false},
	RenameCase{"OtherCase", "layer 1", "layer 1", true}),
	[](const auto& info) { return std::string(info.param.name); });

TEST_F(Popups, TurningVisibleOffKeysTheCurrentFrameOnly)
{
	ShowDocument();
	// A frame other than 0, so that the new key can be told from the one at frame 0.
	fDoc.SetCurFrame(12);
	OpenLayer();
	QuickLayerSettingsDialog* dialog = fDocView->LayerDialog();
	ASSERT_TRUE(dialog->VisibleBox()->Value());
	Click(dialog->VisibleBox());
	ClickOutside();
	// This is the value at the current frame, 12; frame 0 is checked separately below.
	EXPECT_FALSE(fLayer->fVisibility.value);
	EXPECT_TRUE(fLayer->fVisibility.HasKey(12));
	EXPECT_EQ(2, fLayer->fVisibility.CountKeys());	// frame 0 and 12
	EXPECT_TRUE(fLayer->fVisibility.GetValue(0));
	EXPECT_TRUE(fDoc.CanUndo());
}

// The popup has no box for the fast buffer or bits above brushes: they stay
// as the layer has them and never count as a change.
TEST_F(Popups, FlagBitsWithoutABoxAreKeptAndAreNoChange)
{
	// One bit below and one above the range 0x3FE, bits 1 to 9, that the boxes cover.
	const int unshown = 0x1 | 0x800;
	fLayer->SetQualityFlags(0x3FE | unshown);
	ShowDocument();
	OpenLayer();
	Forget();
	ClickOutside();
	EXPECT_EQ(0x3FE | unshown, fLayer->QualityFlags());
	EXPECT_FALSE(fDoc.CanUndo());
	EXPECT_FALSE(fDoc.IsDirty());
	EXPECT_EQ(std::vector<int>({1001, 1006}), Sent());

	OpenLayer();
	Click(fDocView->LayerDialog()->QualityBox(1));	// Fills off
	ClickOutside();
	// Unticking takes 0x4 from 0x3FE, which leaves 0x3FA; with the two unshown bits the layer ends
	// at 0xBFB.
	EXPECT_EQ((0x3FE & ~0x4) | unshown, fLayer->QualityFlags());
	EXPECT_TRUE(fDoc.CanUndo());
}

TEST_F(Popups, TheLayerBoxesShowTheLayer)
{
	// The lowest, a middle and the highest bit that has a box, so a box tied to the wrong bit
	// would show up in the sum.
	fLayer->SetQualityFlags(0x2 | 0x20 | 0x200);
	fLayer->SetRenderOnly(true);
	ShowDocument();
	OpenLayer();
	QuickLayerSettingsDialog* dialog = fDocView->LayerDialog();
	EXPECT_TRUE(dialog->RenderOnlyBox()->Value());
	EXPECT_FALSE(dialog->EditOnlyBox()->Value());
	int shown = 0;
	for (int i = 0; i < LAYER_QUALITY_BOX_COUNT; i++) {
		if (dialog->QualityBox(i)->Value())
			shown |= QuickLayerSettingsDialog::QualityBoxFlag(i);
	}
	EXPECT_EQ(0x2 | 0x20 | 0x200, shown);
	Click(dialog->EditOnlyBox());
	ClickOutside();
	EXPECT_TRUE(fLayer->IsEditOnly());
	// Ticking one of the two does not clear the other: a layer can have both set.
	EXPECT_TRUE(fLayer->IsRenderOnly());
}

TEST_F(Popups, WithoutADocumentTheButtonsOpenNothing)
{
	Click(fDocView->QualityButton());
	Click(fDocView->LayerButton());
	// The document view itself is still the top layer, so no popup was put over it.
	EXPECT_EQ(fDocView, fWindow->TopLayer());
}

}	// namespace
}	// namespace vanu_docview_popups_test
