// tests/gui/qe_dialog_test.cpp
#include "gui/qe_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/qe_font.h"
#include "core/qe_graphics.h"
#include "core/qe_message.h"
#include "gui/qe_app.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_dialogwnd.h"
#include "gui/qe_fonts.h"
#include "gui/qe_keys.h"
#include "gui/qe_layoutview.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_textcontrol.h"
#include "platform/host_events.h"
#include "platform/host_sound.h"
#include "tests/support/modal_display.h"
#include "tests/support/modal_driver.h"
#include "tests/support/recording_layer.h"

namespace qe_dialog_test {

namespace {

// Logs how it looked each time it drew, so a test sees the pressed look
// that Return shows before the dialog goes.
class LookButton : public QE_Button {
public:
	LookButton(const char* label, int message, std::vector<std::string>* log)
		:
		QE_Button(label, message, 64, message == MSG_OK, FOLLOW_LEFT | FOLLOW_TOP),
		fLog(log)
	{
	}

	void DrawContent(QE_Graphics& graphics) override
	{
		// Draw first and log afterwards, so an entry stands for a finished drawing. The label
		// leads, which gives lines such as "OK pressed" and "Cancel up" that tests look up whole.
		QE_Button::DrawContent(graphics);
		fLog->push_back(std::string(Label()) + (LooksPressed() ? " pressed" : " up"));
	}

	std::vector<std::string>* fLog;	// not owned
};

// A field, OK and Cancel; the field's number is checked against 1..120 and
// stored into fStored on acceptance.
class TestDialog : public QE_Dialog {
public:
	TestDialog(QE_Wnd* owner, std::vector<std::string>* log, bool withButtons = true,
		const char* title = "Test Dialog")
		:
		QE_Dialog(title, owner, FOLLOW_LEFT | FOLLOW_TOP),
		fLog(log),
		fWithButtons(withButtons)
	{
	}

	~TestDialog() override
	{
		// The flag lives in the test, so it can still be read once the dialog itself is gone.
		if (fDeleted != nullptr)
			*fDeleted = true;
	}

	void CreateWidgets() override
	{
		fCreations++;
		// Popup calls CreateWidgets each time it shows the dialog, so a second call must not add a
		// second set of views. The count above is raised before this return so that tests can see
		// the repeated calls.
		if (fField != nullptr)
			return;
		QE_LayoutView* root = new QE_LayoutView(1, 8, 8, 8, FOLLOW_LEFT | FOLLOW_TOP);
		fField = new QE_TextControl(80, "", 0, FIELD_INT, FOLLOW_LEFT | FOLLOW_TOP);
		fSecondField = new QE_TextControl(80, "", 0, FIELD_INT, FOLLOW_LEFT | FOLLOW_TOP);
		root->AddChild(fField, ALIGN_LEFT, 0);
		root->AddChild(fSecondField, ALIGN_LEFT, 0);
		if (fWithButtons) {
			root->PushH2(ALIGN_RIGHT, 8);
			QE_Button* ok = new LookButton("OK", MSG_OK, fLog);
			QE_Button* cancel = new LookButton("Cancel", MSG_CANCEL, fLog);
			root->AddChild(ok, ALIGN_TOP, 0);
			root->AddChild(cancel, ALIGN_TOP, 0);
			root->Pop();
			// Ties Return to OK and Escape to Cancel. A dialog built without buttons skips this,
			// and in a dialog window both keys then do nothing.
			SetDefaultButtons(ok, cancel);
			fCancel = cancel;
		}
		AddView(root);
		// The first field has the focus when the dialog opens; the Tab test starts from it, and
		// the popup key test has to take the focus away again.
		SetInitialFocus(fField);
	}

	void TransferValues(bool store) override
	{
		// Logged before the value moves, so the log gives the order of loading, validating,
		// storing and finishing. Storing copies the field into fStored; loading puts fLoaded into
		// the field.
		fLog->push_back(store ? "store" : "load");
		if (store)
			fStored = int(fField->IntValue());
		else
			fField->SetValue(fLoaded);
	}

	bool OnValidate() override
	{
		fLog->push_back("validate");
		// Refusing outright leaves the field as it is. ValidateInt instead corrects a value
		// outside 1..120 while returning false, so the next attempt with the same field passes.
		return fAlwaysRefuse ? false : ValidateInt(fField, 1, 120);
	}

	void Finished(int result) override { fLog->push_back("finished " + std::to_string(result)); }

	void MessageReceived(const QE_Message& message) override
	{
		// Logged before the base class acts, so the line stands ahead of whatever the message sets
		// off. The base class must still get the message, as it does the closing or passes the
		// message to the owner.
		fLog->push_back("dialog got " + std::to_string(message.fWhat));
		QE_Dialog::MessageReceived(message);
	}

	std::vector<std::string>* fLog;	// not owned
	bool fWithButtons;
	bool fAlwaysRefuse = false;
	// Lies within 1..120, so a dialog validates unless a test loads another value or sets
	// fAlwaysRefuse.
	int fLoaded = 60;
	// Outside the range validation accepts, so -1 means that nothing was stored yet.
	int fStored = -1;
	int fCreations = 0;
	// Stays null in tests that do not ask about deletion; the destructor checks for that.
	bool* fDeleted = nullptr;		// not owned; set by the destructor
	QE_TextControl* fField = nullptr;		// not owned: views of the dialog
	QE_TextControl* fSecondField = nullptr;
	QE_Button* fCancel = nullptr;
};

// Logs the messages that reach it from its layers and their views.
class OwnerWnd : public QE_Wnd {
public:
	// The edges are inclusive: 100 to 499 and 100 to 399 make the 400 x 300 area that the popup
	// placement rows count on.
	OwnerWnd(const char* title, std::vector<std::string>* log)
		:
		QE_Wnd(title, QE_Rect(100, 100, 499, 399), false, WND_APPLICATION, nullptr),
		fLog(log)
	{
	}

	void MessageReceived(const QE_Message& message) override
	{
		// Ends here without a call to QE_Wnd, so a message passed up from a dialog leaves just
		// this line.
		fLog->push_back("owner got " + std::to_string(message.fWhat));
	}

	std::vector<std::string>* fLog;	// not owned
};

// Counts how often a popup reports that it closed, so a test can tell one report from none or from
// two.
class Listener : public QE_PopupListener {
public:
	void PopupClosed() override { fClosed++; }
	int fClosed = 0;
};

// Gives each test an offscreen display, an owner window and one log that the owner, dialogs and
// buttons all write to, so the order of events between them can be checked.
class DialogTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		// A skip here leaves fOwner null, and TearDown still runs afterwards, which is why it
		// checks the pointer.
		if (!StartModalDisplay())
			GTEST_SKIP() << "no offscreen video driver";
		fOwner = new OwnerWnd("dialog test owner", &fLog);
		fOwner->Show();
	}

	void TearDown() override
	{
		// The driver was made with the owner window, so it goes before that window does, and the
		// display is stopped after both.
		fDriver.reset();
		if (fOwner != nullptr)
			fOwner->Destroy();
		StopModalDisplay();
	}

	// Runs the dialog's modal loop with the steps played from inside it.
	int RunModal(TestDialog* dialog, std::vector<std::function<void()>> steps)
	{
		// A fresh driver for each run, since one test may run several dialogs in turn.
		fDriver.reset(new ModalDriver(fOwner));
		fDriver->Start(std::move(steps));
		// Blocks until a step ends the loop, and the dialog is deleted by the time it returns.
		// Steps must therefore copy out what the test wants to look at.
		int result = dialog->DoModal();
		EXPECT_FALSE(fDriver->Overran()) << "the modal loop did not end";
		fDriver->Stop();
		return result;
	}

	static std::function<void()> Key(TestDialog* dialog, int key)
	{
		// Window() is asked when the step runs, not when it is built: the dialog gets its window
		// inside DoModal, after the list of steps was made.
		return [dialog, key] { dialog->Window()->KeyDown(key, 0); };
	}

	bool Logged(const char* line) const
	{
		// Compares whole lines, so "store" does not match a longer line that contains it.
		for (const std::string& entry : fLog) {
			if (entry == line)
				return true;
		}
		return false;
	}

	int IndexOf(const char* line) const
	{
		// Gives the first match. Events that may repeat, such as a button drawn up before and
		// after its press, need a search that starts further on.
		for (size_t i = 0; i < fLog.size(); i++) {
			if (fLog[i] == line)
				return int(i);
		}
		return -1;
	}

	QE_App fApp{"DialogTest", "1.0", false};	// a new quit flag for every test
	std::vector<std::string> fLog;
	OwnerWnd* fOwner = nullptr;	// destroyed by TearDown
	std::unique_ptr<ModalDriver> fDriver;
};

uint32_t
PixelAt(QE_Layer* layer, int x, int y)
{
	const QE_BitmapInfo* bitmap = layer->Buffer()->Bitmap();
	uint32_t value = 0;
	// Rows are fRowBytes apart, which need not equal width times 4, and a pixel takes 4 bytes.
	// Copying the bytes avoids reading them through a pointer of another type.
	memcpy(&value, bitmap->fData + y * bitmap->fRowBytes + x * 4, 4);
	// The top byte is dropped so that the result compares directly with RGBOf.
	return value & 0xFFFFFF;
}

uint32_t
RGBOf(const rgb_color& color)
{
	// Packs red, green and blue as PixelAt returns them: 26, 53, 102 becomes 0x1A3566.
	return uint32_t(color.r) << 16 | uint32_t(color.g) << 8 | color.b;
}

// Every channel within the tolerance: gradients change a little every row.
bool
Near(uint32_t pixel, const rgb_color& color, int tolerance)
{
	int channels[3] = {color.r, color.g, color.b};
	for (int i = 0; i < 3; i++) {
		// The shift is 16, 8 and 0 for i of 0, 1 and 2, so channels come out as red, green and
		// blue: 0x1A3566 gives 26, 53, 102.
		int value = int(pixel >> (16 - 8 * i) & 0xFF);
		// The bound is included: with a tolerance of 4, a channel of 100 passes from 96 to 104.
		if (std::abs(value - channels[i]) > tolerance)
			return false;
	}
	return true;
}

TEST_F(DialogTest, ReturnShowsOKPressedThenStoresAndEndsWithOK)
{
	bool deleted = false;
	TestDialog* dialog = new TestDialog(nullptr, &fLog);
	dialog->fDeleted = &deleted;
	dialog->fLoaded = 42;
	int stored = -1;
	// The dialog is gone once DoModal returns, so the step keeps what it needs.
	EXPECT_EQ(MSG_OK, RunModal(dialog, {[&] {
		// Showing the press, validating and storing all happen within this call, so fStored can be
		// read right after it while the dialog still exists.
		dialog->Window()->KeyDown(KEY_RETURN, 0);
		stored = dialog->fStored;
	}}));

	EXPECT_TRUE(deleted);
	EXPECT_EQ(42, stored);
	int load = IndexOf("load");
	int pressed = IndexOf("OK pressed");
	int released = -1;
	// Starts at the press, because OK may also have been drawn up when the dialog first appeared.
	// A missing press gives -1, which max turns into 0 before it would become a huge unsigned
	// index.
	for (size_t i = size_t(std::max(pressed, 0)); i < fLog.size(); i++) {
		if (fLog[i] == "OK up") {
			released = int(i);
			break;
		}
	}
	int validate = IndexOf("validate");
	int store = IndexOf("store");
	// Finished logs the result as a number; MSG_OK reads -1006 and MSG_CANCEL reads -1007.
	int finished = IndexOf("finished -1006");
	EXPECT_LT(load, pressed);
	EXPECT_LT(pressed, released);
	// The button is drawn released before validation starts, so a refused dialog is not left with
	// OK looking pressed.
	EXPECT_LT(released, validate);
	EXPECT_LT(validate, store);
	EXPECT_LT(store, finished);
	EXPECT_TRUE(sPlayedSounds.empty());
}

TEST_F(DialogTest, EscapeEndsWithCancelAndNeverStores)
{
	TestDialog* dialog = new TestDialog(nullptr, &fLog);
	EXPECT_EQ(MSG_CANCEL, RunModal(dialog, {Key(dialog, KEY_ESCAPE)}));

	EXPECT_TRUE(Logged("Cancel pressed"));
	EXPECT_TRUE(Logged("finished -1007"));
	// Cancelling skips validation as well as storing, so it works whatever the fields hold.
	EXPECT_FALSE(Logged("store"));
	EXPECT_FALSE(Logged("validate"));
}

TEST_F(DialogTest, OutOfRangeFieldOnlyBeepsUntilCorrected)
{
	TestDialog* dialog = new TestDialog(nullptr, &fLog);
	// Beyond the limit of 120. The first Return is refused and changes the field to 120; the
	// second finds 120 valid, stores it and ends the loop.
	dialog->fLoaded = 500;
	std::string afterFirst;
	bool stillOpen = false;
	int stored = -1;
	EXPECT_EQ(MSG_OK, RunModal(dialog, {
		Key(dialog, KEY_RETURN),
		[&] {
			afterFirst = dialog->fField->Value();
			// Checked between the two keys: a refusal must leave both the window and its modal
			// loop going.
			stillOpen = dialog->Window() != nullptr && dialog->Window()->ModalContinues();
			dialog->Window()->KeyDown(KEY_RETURN, 0);
			stored = dialog->fStored;
		}}));

	EXPECT_EQ("120", afterFirst);
	EXPECT_TRUE(stillOpen);
	// One beep for two Returns, so the accepted one was silent.
	ASSERT_EQ(1u, sPlayedSounds.size());
	EXPECT_EQ(HOST_SOUND_DEFAULT, sPlayedSounds[0]);
	EXPECT_EQ(120, stored);
	EXPECT_EQ(1, int(std::count(fLog.begin(), fLog.end(), "store")));
}

// The dialog hears MSG_CANCEL as from its Cancel button, so a dialog that
// undoes something on Cancel does it for the close box too.
TEST_F(DialogTest, CloseBoxOfAModalDialogCancelsItAsItsCancelButtonDoes)
{
	TestDialog* dialog = new TestDialog(nullptr, &fLog);
	EXPECT_EQ(MSG_CANCEL, RunModal(dialog, {
		[&] { PushHostClose(WindowIdByTitle("Test Dialog")); }}));

	EXPECT_TRUE(Logged("dialog got -1007"));
	// The cancel message and the closing window must not both report the end, so the line may
	// stand there just once.
	EXPECT_EQ(1, int(std::count(fLog.begin(), fLog.end(), "finished -1007")));
	EXPECT_FALSE(Logged("validate"));
	EXPECT_FALSE(Logged("store"));
}

TEST_F(DialogTest, ModalHostIsADialogWindowAndTabCyclesTheFields)
{
	TestDialog* dialog = new TestDialog(nullptr, &fLog);
	int type = -1;
	bool blocks = false;
	bool focused = false;
	bool tabMoves = false;
	// The results are kept in locals because the dialog and its window no longer exist when the
	// expectations run.
	EXPECT_EQ(MSG_CANCEL, RunModal(dialog, {[&] {
		QE_Wnd* window = dialog->Window();
		type = window->Type();
		// A modal dialog holds up quitting and belongs to its window; a popup answers both
		// questions the other way round.
		blocks = dialog->BlocksQuit() && !dialog->IsExternallyOwned();
		focused = dialog->fField->IsFocused();
		window->KeyDown(KEY_TAB, 0);
		// Both fields are asked, since a Tab that focused the second without releasing the first
		// would be wrong too.
		tabMoves = dialog->fSecondField->IsFocused() && !dialog->fField->IsFocused();
		window->KeyDown(KEY_ESCAPE, 0);
	}}));

	EXPECT_EQ(WND_DIALOG, type);
	EXPECT_TRUE(blocks);
	EXPECT_TRUE(focused);
	EXPECT_TRUE(tabMoves);
}

// A window frame shows its title beside its buttons; a dialog narrower than
// that would have its title cut short, so it widens and its right-aligned
// buttons move along to the new right edge.
TEST_F(DialogTest, OwnWindowWidensForALongTitleAndKeepsTheButtonsRight)
{
	struct Shape {
		int windowWidth = 0;
		int cancelRight = 0;
	};
	// Runs one dialog to its end for each title and measures it from inside the loop, so the two
	// shapes differ by nothing but the title.
	auto shapeOf = [this](const char* title) {
		TestDialog* dialog = new TestDialog(nullptr, &fLog, true, title);
		Shape shape;
		RunModal(dialog, {[&] {
			shape.windowWidth = dialog->Window()->Bounds().Width();
			// Bounds are in the button's own coordinates and have to be converted before they can
			// be compared with the window's width.
			shape.cancelRight = dialog->fCancel->ConvertToWindow(
				dialog->fCancel->Bounds().BottomRight()).x;
			dialog->Window()->KeyDown(KEY_ESCAPE, 0);
		}});
		return shape;
	};
	const char* longTitle = "A Title Far Wider Than The Two Fields And The Buttons";
	Shape narrow = shapeOf("T");
	Shape wide = shapeOf(longTitle);

	ASSERT_NE(nullptr, gBoldFont);
	// The long title measured in the bold font is the least the window must hold, with room for
	// the frame's buttons on top.
	EXPECT_GT(wide.windowWidth, gBoldFont->StringWidth(longTitle));
	EXPECT_GT(wide.windowWidth, narrow.windowWidth);
	const int margin = 8;	// the root layout's
	// Right edges are inclusive: in a window 200 wide the last column is 199, and a margin of 8
	// puts Cancel's right edge at 191.
	EXPECT_EQ(narrow.windowWidth - 1 - margin, narrow.cancelRight);
	EXPECT_EQ(wide.windowWidth - 1 - margin, wide.cancelRight);
}

// The modal host's answer to each message, outside a running loop.
struct HostMessageCase {
	int what;
	bool valid;
	// The lines the message must leave, in order and with no others.
	std::vector<std::string> log;
	// Whether the modal loop would stop, read from ModalContinues.
	bool ended;
	size_t beeps;
};

class ModalHostMessages : public DialogTest,
	public ::testing::WithParamInterface<HostMessageCase> {};

TEST_P(ModalHostMessages, OKNeedsValidationAndCancelNeverStores)
{
	const HostMessageCase& c = GetParam();
	TestDialog* dialog = new TestDialog(nullptr, &fLog);
	// A row marked invalid makes validation fail without depending on the field's value. The
	// Cancel row with this set shows that Cancel does not ask.
	dialog->fAlwaysRefuse = !c.valid;
	// DoModal is not used here, so the widgets it would have made must be created by hand before
	// the field can be set.
	dialog->CreateWidgets();
	dialog->fField->SetValue(60);
	QE_ModalDialogWnd* window = new QE_ModalDialogWnd("host", QE_Rect(64, 64, 263, 163),
		false, WND_DIALOG, fOwner, dialog);
	window->AddLayer(dialog);
	// Drawing and setup have written to the log by now; clearing it leaves just what the message
	// causes.
	fLog.clear();

	window->MessageReceived(QE_Message(c.what));

	EXPECT_EQ(c.log, fLog);
	EXPECT_EQ(c.ended, !window->ModalContinues());
	EXPECT_EQ(c.beeps, sPlayedSounds.size());
	window->Destroy();
}

// OK runs validate, store and finished in that order and stops after a refused validate with one
// beep. Cancel goes straight to finished. The host does not know 1234, so it goes to the owner and
// the loop carries on.
INSTANTIATE_TEST_SUITE_P(Messages, ModalHostMessages, ::testing::Values(
	HostMessageCase{MSG_OK, true, {"validate", "store", "finished -1006"}, true, 0},
	HostMessageCase{MSG_OK, false, {"validate"}, false, 1},
	HostMessageCase{MSG_CANCEL, true, {"finished -1007"}, true, 0},
	HostMessageCase{MSG_CANCEL, false, {"finished -1007"}, true, 0},
	HostMessageCase{1234, true, {"owner got 1234"}, false, 0}));

TEST_F(DialogTest, WithoutButtonsReturnAndEscapeDoNothingInADialogWindow)
{
	// Without buttons SetDefaultButtons is not called, so there is nothing for Return or Escape to
	// press.
	TestDialog* dialog = new TestDialog(nullptr, &fLog, false);
	dialog->CreateWidgets();
	QE_ModalDialogWnd* window = new QE_ModalDialogWnd("host", QE_Rect(64, 64, 263, 163),
		false, WND_DIALOG, nullptr, dialog);
	window->AddLayer(dialog);
	fLog.clear();

	// The keys go to the dialog directly; an empty log afterwards means that nothing was
	// validated, finished or even redrawn as pressed.
	dialog->KeyDown(KEY_RETURN, 0);
	dialog->KeyDown(KEY_ESCAPE, 0);

	EXPECT_TRUE(fLog.empty());
	EXPECT_TRUE(window->ModalContinues());
	window->Destroy();
}

TEST_F(DialogTest, ModelessDialogClosesOnlyWhenValidAndThenStores)
{
	bool deleted = false;
	TestDialog* dialog = new TestDialog(fOwner, &fLog);
	dialog->fDeleted = &deleted;
	// Out of range on purpose, so that the first request to close is refused.
	dialog->fLoaded = 500;
	dialog->DoModeless();
	QE_Wnd* window = dialog->Window();
	ASSERT_NE(nullptr, window);
	// A modeless dialog gets a tool window, where DoModal gives it a dialog window.
	EXPECT_EQ(WND_TOOL, window->Type());
	EXPECT_TRUE(Logged("load"));

	EXPECT_FALSE(window->QuitRequested());	// 500 is out of range: now 120
	EXPECT_STREQ("120", dialog->fField->Value());
	// The refused request already changed the field to 120, so asking again succeeds.
	EXPECT_TRUE(window->QuitRequested());
	// Agreeing to close does not store yet; that happens when the window is destroyed below.
	EXPECT_FALSE(Logged("store"));

	// OK and Cancel of a modeless dialog are the owner's business.
	dialog->MessageReceived(QE_Message(MSG_OK));
	dialog->MessageReceived(QE_Message(MSG_CANCEL));
	EXPECT_TRUE(Logged("owner got -1006"));
	EXPECT_TRUE(Logged("owner got -1007"));
	// The owner alone heard the Cancel: the dialog neither finished nor closed on it.
	EXPECT_FALSE(Logged("finished -1007"));

	window->Destroy();
	EXPECT_TRUE(deleted);
	// A modeless dialog that goes away finishes as if by OK, after it has stored.
	EXPECT_LT(IndexOf("store"), IndexOf("finished -1006"));
	// IndexOf gives -1 for a missing line, which would pass the order check above, so presence is
	// checked separately.
	EXPECT_NE(-1, IndexOf("store"));
}

struct PlacementCase {
	int x;
	int y;
	int left;	// where the popup ends up; the owner's client area is 400 x 300
	int top;
};

class PopupPlacement : public DialogTest,
	public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PopupPlacement, RightAndBottomEdgesAreHeldInside)
{
	const PlacementCase& c = GetParam();
	// Can live on the stack because a popup is not owned by the window it is shown in, unlike a
	// dialog with a window of its own.
	TestDialog dialog(nullptr, &fLog);
	dialog.Popup(fOwner, c.x, c.y, false);
	QE_Rect frame = dialog.Frame();
	int width = frame.Width();
	int height = frame.Height();
	// For -1 the edges touch: a popup 120 wide asked for at 399 has to start at 400 - 120 = 280,
	// so its last column is 399.
	int left = c.left >= 0 ? c.left : 400 - width;
	int top = c.top >= 0 ? c.top : 300 - height;
	EXPECT_EQ(left, frame.left);
	EXPECT_EQ(top, frame.top);
	EXPECT_EQ(&dialog, fOwner->TopLayer());
	EXPECT_TRUE(dialog.IsExternallyOwned());
	EXPECT_FALSE(dialog.BlocksQuit());
	EXPECT_TRUE(dialog.fField->IsFocused());
	dialog.ClosePopup();
}

// -1: the popup's edge touches the client area's edge.
INSTANTIATE_TEST_SUITE_P(Corners, PopupPlacement, ::testing::Values(
	PlacementCase{10, 20, 10, 20}, PlacementCase{399, 299, -1, -1},
	PlacementCase{395, 5, -1, 5}, PlacementCase{5, 290, 5, -1}));

// Logs the field as each drawing of the whole dialog shows it.
class DrawnFieldDialog : public TestDialog {
public:
	using TestDialog::TestDialog;

	void Draw() override
	{
		// Draw first, then note the value, so "drawn 42" means that this drawing was made with 42
		// in the field.
		TestDialog::Draw();
		fLog->push_back(std::string("drawn ") + fField->Value());
	}
};

// A dialog drawn when it joined its window is drawn again with its loaded
// values before the window shows, modal and modeless alike.
TEST_F(DialogTest, OwnWindowsShowTheLoadedValuesFromTheFirstPicture)
{
	for (bool modal : {true, false}) {
		SCOPED_TRACE(modal ? "modal" : "modeless");
		fLog.clear();
		// Made anew for each mode, as the dialog goes away with its window.
		DrawnFieldDialog* dialog = new DrawnFieldDialog(fOwner, &fLog);
		dialog->fLoaded = 42;
		std::vector<std::string> beforeShown;
		if (modal) {
			RunModal(dialog, {[&] {
				// Copied before Escape, since the key causes further drawing that would hide a
				// picture that came too late.
				beforeShown = fLog;
				dialog->Window()->KeyDown(KEY_ESCAPE, 0);
			}});
		} else {
			dialog->DoModeless();
			beforeShown = fLog;
			dialog->Window()->Destroy();
		}
		int load = -1;
		int drawnLoaded = -1;
		// Keeps the last match of each line, so the check holds when some drawing of "drawn 42"
		// follows the load, even if earlier drawings showed other values.
		for (size_t i = 0; i < beforeShown.size(); i++) {
			if (beforeShown[i] == "load")
				load = int(i);
			else if (beforeShown[i] == "drawn 42")
				drawnLoaded = int(i);
		}
		// A missing load would leave -1 and pass the order check below.
		EXPECT_NE(-1, load);
		EXPECT_LT(load, drawnLoaded);
	}
}

TEST_F(DialogTest, PopupOnAShownDialogDoesNothing)
{
	TestDialog dialog(nullptr, &fLog);
	dialog.Popup(fOwner, 10, 10, false);
	int layers = fOwner->CountLayers();
	fLog.clear();

	// Differs from the first call in position and in keeping open, so the checks below would
	// notice if either were taken over.
	dialog.Popup(fOwner, 50, 60, true);

	EXPECT_EQ(10, dialog.Position().x);
	EXPECT_EQ(10, dialog.Position().y);
	EXPECT_EQ(1, dialog.fCreations);
	EXPECT_FALSE(dialog.KeepsOpen());
	EXPECT_EQ(layers, fOwner->CountLayers());
	EXPECT_TRUE(fLog.empty());	// no second load
	dialog.ClosePopup();
}

class PopupClicks : public DialogTest {
protected:
	void SetUp() override
	{
		DialogTest::SetUp();
		// GTEST_SKIP leaves just the base SetUp, so the skip has to be asked for here; fOwner is
		// null in that case.
		if (IsSkipped())
			return;
		// Covers the whole 400 x 300 client area, so whatever the popup lets through is logged by
		// this layer.
		fBelow = new RecordingLayer("below", QE_Rect(0, 0, 399, 299), 0, &fLog);
		fOwner->AddLayer(fBelow);
		fDialog.reset(new TestDialog(nullptr, &fLog));
		fDialog->SetPopupButton(&fListener);
	}

	void TearDown() override
	{
		// The fixture owns the dialog, not the window. It has to leave before DialogTest::TearDown
		// destroys the owner it may still be shown in.
		fDialog.reset();	// leaves the window when still in it
		DialogTest::TearDown();
	}

	void ClickOutside()
	{
		QE_Message record;
		// At 300, 250 the click is clear of a popup opened near 10, 10. The release follows so
		// that no button stays held for later steps.
		fOwner->MouseDown(300, 250, MOUSE_LEFT, 0, record);
		QE_Message release;
		fOwner->MouseUp(300, 250, MOUSE_LEFT, 0, release);
	}

	bool InWindow() const { return fDialog->Window() == fOwner; }

	RecordingLayer* fBelow = nullptr;	// owned by the window
	std::unique_ptr<TestDialog> fDialog;
	Listener fListener;
};

TEST_F(PopupClicks, OutsideClickStoresAndClosesThePopup)
{
	fDialog->Popup(fOwner, 10, 10, false);
	fLog.clear();
	ClickOutside();

	EXPECT_FALSE(InWindow());
	EXPECT_EQ(1, fListener.fClosed);
	// The default fLoaded of 60 went into the field at opening and came back out on the click.
	EXPECT_EQ(60, fDialog->fStored);
	EXPECT_NE(-1, IndexOf("below MouseDown 300 250 b1"));	// the click went on below
}

TEST_F(PopupClicks, KeepOpenPopupStoresOnOutsideClickAndEscapeClosesWithoutStoring)
{
	fDialog->Popup(fOwner, 10, 10, true);
	ClickOutside();
	// Keeping open changes the closing, not the storing: the outside click stores just as it does
	// for an ordinary popup.
	EXPECT_TRUE(InWindow());
	EXPECT_EQ(0, fListener.fClosed);
	EXPECT_EQ(1, int(std::count(fLog.begin(), fLog.end(), "store")));

	// Differs from the 60 already stored, so a store on Escape would show in fStored.
	fDialog->fField->SetValue(77);
	fDialog->KeyDown(KEY_ESCAPE, 0);
	EXPECT_FALSE(InWindow());
	EXPECT_EQ(1, fListener.fClosed);
	EXPECT_EQ(1, int(std::count(fLog.begin(), fLog.end(), "store")));
	EXPECT_EQ(60, fDialog->fStored);
	EXPECT_NE(-1, IndexOf("Cancel pressed"));
}

TEST_F(PopupClicks, RefusedValidationKeepsThePopupButTheClickGoesOn)
{
	fDialog->Popup(fOwner, 10, 10, false);
	// Set after the popup opened, so it affects the outside click alone. Even a popup that is not
	// kept open stays when it cannot store.
	fDialog->fAlwaysRefuse = true;
	ClickOutside();

	EXPECT_TRUE(InWindow());
	EXPECT_FALSE(Logged("store"));
	EXPECT_EQ(0, fListener.fClosed);
	// The layer below is still at the bottom, so the click that reached it did not bring it in
	// front of the popup.
	EXPECT_EQ(fBelow, fOwner->LayerAt(0));
	EXPECT_TRUE(Logged("below MouseDown 300 250 b1"));
}

TEST_F(PopupClicks, PopupCanBeShownAgainAfterItClosed)
{
	fDialog->Popup(fOwner, 10, 10, false);
	fDialog->ClosePopup();
	// A second close must not report to the listener again, which the count of 1 checks.
	fDialog->ClosePopup();	// in no window: nothing
	EXPECT_EQ(1, fListener.fClosed);

	fDialog->Popup(fOwner, 20, 30, false);
	EXPECT_TRUE(InWindow());
	EXPECT_EQ(20, fDialog->Position().x);
	EXPECT_EQ(30, fDialog->Position().y);
	EXPECT_EQ(2, fDialog->fCreations);	// CreateWidgets runs at every popup
}

// A popup without a focused field hands the keys it has no use for to the
// layer beneath it (the document's keys while the Display Quality panel is
// open) and stays; a focused field keeps its keys, and Return, Escape and Tab
// stay the popup's.
TEST_F(PopupClicks, KeysNoViewTakesGoToTheLayerBeneath)
{
	fDialog->Popup(fOwner, 10, 10, false);
	// Opening the popup focuses the field, which would take the letters for itself.
	fDialog->fField->SetFocus(false);
	fLog.clear();
	fOwner->KeyDown('a', 0);
	fOwner->KeyDown('z', MOD_CTRL);
	fOwner->KeyDown(KEY_LEFT, MOD_SHIFT);
	fOwner->KeyDown(KEY_TAB, 0);
	// The plain character code for Tab stays with the popup like KEY_TAB; neither appears in the
	// log below.
	fOwner->KeyDown(9, 0);
	// 97 and 122 are 'a' and 'z', -10 is KEY_LEFT, and m gives the modifiers: 0 for none, 2 for
	// Ctrl, 1 for Shift.
	EXPECT_EQ((std::vector<std::string>{"below KeyDown 97 m0", "below KeyDown 122 m2",
		"below KeyDown -10 m1"}), fLog);
	EXPECT_TRUE(InWindow());

	fDialog->fField->SetFocus(true);
	fLog.clear();
	fOwner->KeyDown('7', 0);
	fOwner->KeyDown(KEY_ESCAPE, 0);
	EXPECT_FALSE(InWindow());
	// The exact text depends on the field's selection and cursor, so the test asks just that the 7
	// changed it.
	EXPECT_STRNE("60", fDialog->fField->Value());	// the field took the 7
	for (const std::string& line : fLog)
		EXPECT_EQ(std::string::npos, line.find("below KeyDown")) << line;
}

struct PopupReturnCase {
	bool keepOpen;
	bool refuse;
	bool stored;
	// Whether the popup is still in the window after Return.
	bool open;	// afterwards
};

class PopupReturn : public PopupClicks,
	public ::testing::WithParamInterface<PopupReturnCase> {};

TEST_P(PopupReturn, PressesOKThenValidatesStoresAndClosesUnlessKeptOpen)
{
	const PopupReturnCase& c = GetParam();
	fDialog->Popup(fOwner, 10, 10, c.keepOpen);
	fDialog->fAlwaysRefuse = c.refuse;
	fLog.clear();

	fDialog->KeyDown(KEY_RETURN, 0);

	EXPECT_TRUE(Logged("OK pressed"));
	EXPECT_EQ(c.stored, Logged("store"));
	EXPECT_EQ(c.open, InWindow());
	// The listener must agree with the window: one report when the popup closed, none when it
	// stayed.
	EXPECT_EQ(c.open ? 0 : 1, fListener.fClosed);
	EXPECT_TRUE(sPlayedSounds.empty());	// a popup never beeps
}

// Return closes the ordinary popup after storing; the kept-open one stores and stays. In the last
// row a refusal keeps even the ordinary popup open, with nothing stored.
INSTANTIATE_TEST_SUITE_P(Modes, PopupReturn, ::testing::Values(
	PopupReturnCase{false, false, true, false}, PopupReturnCase{true, false, true, true},
	PopupReturnCase{false, true, false, true}));

TEST_F(PopupClicks, CancelMessageClosesOnlyAKeepOpenPopup)
{
	fDialog->Popup(fOwner, 10, 10, false);
	// An ordinary popup treats Cancel as the owner's business and stays. One that keeps open takes
	// the message itself, closes without storing and tells the owner nothing.
	fDialog->MessageReceived(QE_Message(MSG_CANCEL));
	EXPECT_TRUE(InWindow());
	EXPECT_TRUE(Logged("owner got -1007"));
	fDialog->ClosePopup();

	// The first half logged the owner's Cancel, which the second half must not find.
	fLog.clear();
	fDialog->Popup(fOwner, 10, 10, true);
	fDialog->MessageReceived(QE_Message(MSG_CANCEL));
	EXPECT_FALSE(InWindow());
	EXPECT_FALSE(Logged("owner got -1007"));
	EXPECT_FALSE(Logged("store"));
}

TEST_F(PopupClicks, PopupDrawsAFramedGradientAndADialogItsBackground)
{
	fDialog->Popup(fOwner, 10, 10, false);
	// The outline is one pixel thick, so in a popup 60 high row 58 is the last of the gradient and
	// row 59 belongs to the outline.
	int bottom = fDialog->Frame().Height() - 2;
	EXPECT_EQ(RGBOf(WidgetOutline), PixelAt(fDialog.get(), 0, 0));
	// Row 1 already lies a step into the gradient, hence the small tolerance; the outline is
	// compared exactly.
	EXPECT_TRUE(Near(PixelAt(fDialog.get(), 1, 1), ButtonGradient1, 4));
	EXPECT_TRUE(Near(PixelAt(fDialog.get(), 1, bottom), ButtonGradient2, 4));
	EXPECT_EQ(RGBOf(WidgetOutline), PixelAt(fDialog.get(), 0, bottom + 1));
	fDialog->ClosePopup();

	TestDialog* plain = new TestDialog(nullptr, &fLog);
	plain->CreateWidgets();
	// DoModal is not used, so the dialog is laid out by hand before its frame height and pixels
	// are read.
	plain->Layout();
	QE_ModalDialogWnd* window = new QE_ModalDialogWnd("host", QE_Rect(64, 64, 263, 163),
		false, WND_DIALOG, nullptr, plain);
	window->AddLayer(plain);
	// The corner has the plain background, so a dialog in its own window draws no outline.
	EXPECT_EQ(RGBOf(DialogBackground), PixelAt(plain, 0, 0));
	EXPECT_EQ(RGBOf(DialogBackground), PixelAt(plain, 1, plain->Frame().Height() - 2));
	window->Destroy();
}

struct RangeCase {
	const char* text;
	long min;
	long max;
	bool valid;
	const char* after;
};

class ValidateIntTest : public DialogTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(ValidateIntTest, OutOfRangeValueTakesTheBoundItBroke)
{
	const RangeCase& c = GetParam();
	QE_TextControl field(80, c.text, 0, FIELD_INT, FOLLOW_LEFT | FOLLOW_TOP);
	EXPECT_EQ(c.valid, QE_Dialog::ValidateInt(&field, c.min, c.max));
	EXPECT_STREQ(c.after, field.Value());
}

// Both bounds are valid themselves. An empty field counts as below 1 and becomes "1"; -20 against
// -10..-5 becomes "-10", the bound it fell below and not the one nearest to zero.
INSTANTIATE_TEST_SUITE_P(Values, ValidateIntTest, ::testing::Values(
	RangeCase{"500", 1, 120, false, "120"}, RangeCase{"0", 1, 120, false, "1"},
	RangeCase{"1", 1, 120, true, "1"}, RangeCase{"120", 1, 120, true, "120"},
	RangeCase{"60", 1, 120, true, "60"}, RangeCase{"", 1, 120, false, "1"},
	RangeCase{"-20", -10, -5, false, "-10"}, RangeCase{"-7", -10, -5, true, "-7"}));

struct FloatRangeCase {
	const char* text;
	float min;
	float max;
	bool valid;
	float after;
};

class ValidateFloatTest : public DialogTest,
	public ::testing::WithParamInterface<FloatRangeCase> {};

TEST_P(ValidateFloatTest, OutOfRangeValueTakesTheBoundItBroke)
{
	const FloatRangeCase& c = GetParam();
	QE_TextControl field(80, c.text, 0, FIELD_FLOAT, FOLLOW_LEFT | FOLLOW_TOP);
	EXPECT_EQ(c.valid, QE_Dialog::ValidateFloat(&field, c.min, c.max));
	// Compared as a number, because the text a field makes from a float may be written in more
	// than one way.
	EXPECT_FLOAT_EQ(c.after, field.FloatValue());
}

INSTANTIATE_TEST_SUITE_P(Values, ValidateFloatTest, ::testing::Values(
	FloatRangeCase{"2.5", 0.0f, 1.0f, false, 1.0f},
	FloatRangeCase{"-0.25", 0.0f, 1.0f, false, 0.0f},
	FloatRangeCase{"0.5", 0.25f, 1.0f, true, 0.5f},
	FloatRangeCase{"0.1", 0.25f, 1.0f, false, 0.25f}));

}	// namespace

}  // namespace qe_dialog_test
