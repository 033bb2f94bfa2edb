// tests/gui/widgets/qe_popupdialog_test.cpp
#include "gui/widgets/qe_popupdialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/qe_font.h"
#include "gui/qe_dialog.h"
#include "gui/widgets/qe_widgetmetrics.h"
#include "tests/gui/menu_fixture.h"

namespace qe_popupdialog_test {

namespace {

// A 32 x 32 popup panel that counts how often its values were applied.
class PanelDialog : public QE_Dialog {
public:
	PanelDialog() : QE_Dialog("Panel", nullptr, FOLLOW_LEFT | FOLLOW_TOP) {}
	// A call with store false does not count, so fStores shows only how often values were applied.
	void TransferValues(bool store) override { fStores += store ? 1 : 0; }
	int fStores = 0;
};

// Notes, for each message, whether the button's dialog was showing then.
class ShowingLog : public QE_View {
public:
	ShowingLog() : QE_View(FOLLOW_LEFT | FOLLOW_TOP) {}
	void MessageReceived(const QE_Message& message) override
	{
		fReceived.push_back(message.fWhat);
		// A dialog has a window just while it is showing, so this records which came first, the
		// message or the change on the screen.
		fShowing.push_back(fButton->Dialog()->Window() != nullptr);
	}
	std::vector<int> fReceived;
	std::vector<bool> fShowing;
	QE_PopupDialog* fButton = nullptr;	// not owned
};

class PopupDialogTest : public MenuWindowTest {
protected:
	void SetUp() override
	{
		MenuWindowTest::SetUp();
		if (fWindow == nullptr)
			return;
		fLog = new ShowingLog;
		fLog->ResizeTo(kWidth, kHeight);
		fRoot->AddChild(fLog);
		Build(false);
	}

	void Build(bool keepOpen)
	{
		// Skipped on the first call from SetUp. Later the old button leaves its parent before it
		// is deleted, so that fLog keeps no pointer to it.
		if (fButton != nullptr) {
			fLog->RemoveChild(fButton);
			delete fButton;
		}
		fButton = new QE_PopupDialog("Brush", keepOpen, 77, 0, FOLLOW_LEFT | FOLLOW_TOP);
		fDialog = new PanelDialog;
		fButton->SetDialog(fDialog);
		fLog->AddChild(fButton);
		fButton->MoveTo(30, 40);
		// MessageReceived follows this pointer for each message, so it must be moved to the new
		// button on every rebuild.
		fLog->fButton = fButton;
	}

	void ClickButton()
	{
		QE_Point centre = fButton->ConvertToWindow(QE_Point(5, 5));
		Press(centre.x, centre.y);
		Release(centre.x, centre.y);
	}

	ShowingLog* fLog = nullptr;			// owned by fRoot
	QE_PopupDialog* fButton = nullptr;	// owned by fLog
	PanelDialog* fDialog = nullptr;		// owned by fButton
};

struct WidthCase {
	const char* label;
	int minimumWidth;
	int extra;		// the width beyond the label's text; -1: the minimum width wins
};

class PopupDialogWidth : public ::testing::TestWithParam<WidthCase> {
protected:
	void SetUp() override { CreateToolkitFonts(); }
	void TearDown() override { DeleteToolkitFonts(); }
};

TEST_P(PopupDialogWidth, IsTheLabelPlusALineAndThreeQuarters)
{
	const WidthCase& c = GetParam();
	ASSERT_EQ(18, WidgetLineHeight());
	QE_PopupDialog button(c.label, false, 5, c.minimumWidth, FOLLOW_LEFT | FOLLOW_TOP);
	// Three quarters of the line height of 18 is 13.5, cut to 13, so a label takes its text's
	// width + 18 + 13. An empty label with a minimum of -5 still gets those 31 pixels.
	int expected = c.extra < 0 ? c.minimumWidth
		: gRegularFont->StringWidth(c.label) + c.extra;
	EXPECT_EQ(expected, button.Frame().Width());
	EXPECT_EQ(18, button.Frame().Height());
}

INSTANTIATE_TEST_SUITE_P(Labels, PopupDialogWidth, ::testing::Values(
	WidthCase{"Brush", 0, 18 + 13},
	WidthCase{"Brush", 20, 18 + 13},	// a smaller minimum changes nothing
	WidthCase{"Brush", 200, -1},
	WidthCase{"", -5, 18 + 13}));

TEST_F(PopupDialogTest, OpensUnderItselfAfterTellingTheOwner)
{
	QE_Point centre = fButton->ConvertToWindow(QE_Point(5, 5));
	Press(centre.x, centre.y);
	EXPECT_TRUE(fButton->IsOpen());
	ASSERT_EQ(fDialog, fWindow->TopLayer());
	EXPECT_EQ(30, fDialog->Frame().left);
	// The button covers rows 40 to 57, and the popup's first row lies on its last one.
	EXPECT_EQ(40 + 17, fDialog->Frame().top);
	EXPECT_TRUE(fDialog->IsPopup());
	EXPECT_EQ(fButton, fDialog->PopupButton());
	EXPECT_EQ((std::vector<int>{77}), fLog->fReceived);
	EXPECT_EQ((std::vector<bool>{false}), fLog->fShowing);	// told before it shows
}

TEST_F(PopupDialogTest, APressOutsideClosesItAndTellsTheOwnerAgain)
{
	ClickButton();
	Press(350, 250);
	EXPECT_FALSE(fButton->IsOpen());
	EXPECT_EQ(nullptr, fDialog->Window());
	// The outside press applies the values once and closes the dialog. The second 77 comes after
	// the dialog has left the window, so both entries of fShowing are false.
	EXPECT_EQ(1, fDialog->fStores);
	EXPECT_EQ((std::vector<int>{77, 77}), fLog->fReceived);
	EXPECT_EQ((std::vector<bool>{false, false}), fLog->fShowing);
}

TEST_F(PopupDialogTest, TheButtonClosesAPopupKeptOpen)
{
	Build(true);
	ClickButton();
	// Ends as a full click, so that the next press on the button starts a gesture of its own.
	Press(350, 250);	// kept open: an outside press applies but stays
	Release(350, 250);
	ASSERT_EQ(fDialog, fWindow->TopLayer());
	EXPECT_TRUE(fButton->IsOpen());
	ClickButton();
	EXPECT_FALSE(fButton->IsOpen());
	EXPECT_EQ(nullptr, fDialog->Window());
	// One message for opening and one for closing by the button; the outside press between them
	// sends none.
	EXPECT_EQ((std::vector<int>{77, 77}), fLog->fReceived);
}

TEST_F(PopupDialogTest, WithoutADialogOnlyTheLookChanges)
{
	// With no dialog to show, a click neither counts as opening nor sends the message.
	fButton->SetDialog(nullptr);
	ClickButton();
	EXPECT_FALSE(fButton->IsOpen());
	EXPECT_TRUE(fLog->fReceived.empty());
	EXPECT_EQ(fBase, fWindow->TopLayer());
}

TEST_F(PopupDialogTest, DeletedWhileOpenTakesItsDialogAway)
{
	ClickButton();
	ASSERT_EQ(fDialog, fWindow->TopLayer());
	// Taken off its parent first, since fLog owns its children and would be left with a pointer to
	// a deleted one. The deleted button itself has to remove the open dialog from the window.
	fLog->RemoveChild(fButton);
	delete fButton;
	fButton = nullptr;
	EXPECT_EQ(fBase, fWindow->TopLayer());
}

TEST_F(PopupDialogTest, OpensAgainAfterItsWindowTookThePopupAway)
{
	std::unique_ptr<OwnedLayer> layer(new OwnedLayer);
	layer->ResizeTo(200, 40);
	// Moved to a layer held by this test, so the button and its dialog survive CloseWindow, which
	// takes fLog along with the rest of fRoot.
	fLog->RemoveChild(fButton);
	layer->AddView(fButton);
	fButton->MoveTo(10, 10);
	fWindow->AddLayer(layer.get());
	ClickButton();
	ASSERT_EQ(fDialog, fWindow->TopLayer());
	CloseWindow();
	// The dialog must forget the closed window; otherwise the button could not show it on the next
	// one.
	EXPECT_EQ(nullptr, fDialog->Window());

	OpenWindow(kWidth, kHeight);
	fWindow->AddLayer(layer.get());
	fLog = nullptr;
	ClickButton();
	EXPECT_TRUE(fButton->IsOpen());
	EXPECT_EQ(fDialog, fWindow->TopLayer());
	// The popup and then the layer leave the window by hand: the layer is destroyed at the end of
	// this function, while the second window is still open.
	fDialog->ClosePopup();
	fWindow->RemoveLayer(layer.get());
}

}	// namespace

}  // namespace qe_popupdialog_test
