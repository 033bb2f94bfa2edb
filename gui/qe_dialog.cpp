#include "gui/qe_dialog.h"

#include "core/qe_graphics.h"
#include "core/qe_message.h"
#include "core/qe_system.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_dialogwnd.h"
#include "gui/qe_keys.h"
#include "gui/qe_view.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_textcontrol.h"

// How long a button pressed from the keyboard shows itself pressed.
static const int kPressMilliseconds = 200;
// Where the host windows are created before they are centred.
static const int kWindowOrigin = 64;

QE_Dialog::QE_Dialog(const char* title, QE_Wnd* owner, int followFlags)
	:
	QE_Layer(followFlags),
	fTitle(title),
	fOwner(owner)
{
}

QE_Dialog::~QE_Dialog()
{
	if (Window() != nullptr)
		Window()->RemoveLayer(this);
}

void
QE_Dialog::MessageReceived(const QE_Message& message)
{
	if (message.fWhat == MSG_CANCEL && fShownAsPopup && fKeepOpen) {
		ClosePopup();
		return;
	}
	QE_Layer::MessageReceived(message);
}

void
QE_Dialog::Attached()
{
	QE_Layer::Attached();
	QE_Wnd* window = Window();
	if (fShownAsPopup && window != nullptr) {
		// Only the right and bottom edges are held inside: a popup larger
		// than the window starts left of or above its client area.
		QE_Rect client = window->Bounds();
		QE_Rect frame = Frame();
		int x = frame.left;
		int y = frame.top;
		if (frame.right > client.right)
			x -= frame.right - client.right;
		if (frame.bottom > client.bottom)
			y -= frame.bottom - client.bottom;
		if (x != frame.left || y != frame.top)
			MoveTo(x, y);
	}
	if (fInitialFocus != nullptr)
		fInitialFocus->SetFocus(true);
}

void
QE_Dialog::MouseDownOutside(int x, int y, int button, int modifiers,
	const QE_Message& message)
{
	QE_Layer::MouseDownOutside(x, y, button, modifiers, message);
	if (!fShownAsPopup || !OnValidate())
		return;
	TransferValues(true);
	// A press on the button that popped the dialog up reaches the button,
	// which finds itself open and closes it; closed here, it would open again.
	QE_Wnd* window = Window();
	QE_View* opener = dynamic_cast<QE_View*>(fPopupButton);
	if (window != nullptr && opener != nullptr
		&& window->PressReaches(ConvertToWindow(QE_Point(x, y)), opener))
		return;
	if (!fKeepOpen)
		ClosePopup();
}

void
QE_Dialog::KeyDown(int key, int modifiers)
{
	bool fieldsKey = HoldsTextFocus();	// a field's key stays its own if it drops the focus
	QE_Layer::KeyDown(key, modifiers);
	if (key != KEY_RETURN && key != KEY_ESCAPE) {
		if (fShownAsPopup && !fieldsKey && FocusView() == nullptr)
			PassKeyBeneath(key, modifiers);
		return;
	}
	if (!fShownAsPopup) {
		// The release sends MSG_OK or MSG_CANCEL, which the host window handles.
		QE_Button* button = key == KEY_RETURN ? fOKButton : fCancelButton;
		if (button != nullptr)
			PressButton(button, false);
		return;
	}
	if (key == KEY_ESCAPE) {
		if (fCancelButton != nullptr)
			PressButton(fCancelButton, true);
		ClosePopup();	// kept-open popups too, and nothing is stored
		return;
	}
	if (fOKButton != nullptr)
		PressButton(fOKButton, true);
	if (!OnValidate())
		return;
	TransferValues(true);
	if (!fKeepOpen)
		ClosePopup();
}

void
QE_Dialog::Draw()
{
	QE_Graphics* graphics = Graphics();
	if (graphics != nullptr) {
		QE_Rect bounds = Bounds();
		if (fShownAsPopup) {
			graphics->FillGradientRect(bounds.left, bounds.top, bounds.right, bounds.bottom, 0,
				true, ButtonGradient1, ButtonGradient2);
			graphics->SetRGBColor(WidgetOutline);
			graphics->FrameRect(bounds.left, bounds.top, bounds.right, bounds.bottom);
		} else {
			graphics->SetRGBColor(DialogBackground);
			graphics->FillRect(bounds);
		}
	}
	QE_Layer::Draw();
}

bool
QE_Dialog::BlocksQuit()
{
	return !fShownAsPopup;
}

bool
QE_Dialog::IsExternallyOwned()
{
	return fShownAsPopup;
}

bool
QE_Dialog::TabNavigation()
{
	return true;
}

// A frame narrower than its title shows the title cut short, so the dialog
// widens instead: its root view is placed again across the new width, which
// keeps right-aligned and centred rows where they belong.
static void
WidenToTitle(QE_Layer& dialog, const char* title)
{
	int width = QE_Wnd::TitleFitWidth(title);
	QE_Rect frame = dialog.Frame();
	if (frame.Width() >= width)
		return;
	dialog.ResizeTo(width, frame.Height());
	if (dialog.CountViews() == 1) {
		QE_View* root = dialog.ViewAt(0);
		root->SetSize(width - root->Frame().left, root->Frame().Height());
		root->Arrange();
	}
}

// A dialog in a window of its own drew itself on joining the window, before its
// fields were filled; it is drawn again before the window shows, so that a view
// that draws from the fields (a sample) shows them from the first picture.
static void
LoadValues(QE_Dialog& dialog)
{
	dialog.TransferValues(false);
	dialog.Draw();
}

QE_Rect
QE_Dialog::PrepareOwnWindow()
{
	fShownAsPopup = false;
	CreateWidgets();
	Layout();
	WidenToTitle(*this, fTitle.CStr());
	QE_Rect rect = Frame();
	rect.Offset(kWindowOrigin - rect.left, kWindowOrigin - rect.top);
	return rect;
}

int
QE_Dialog::DoModal()
{
	QE_Rect rect = PrepareOwnWindow();
	QE_ModalDialogWnd* window = new QE_ModalDialogWnd(fTitle.CStr(), rect, false, WND_DIALOG,
		fOwner, this);
	window->AddLayer(this);
	window->CenterOnScreen();
	LoadValues(*this);
	// The loop's end destroys the window, and this dialog with it.
	return window->RunModal();
}

void
QE_Dialog::DoModeless()
{
	QE_Rect rect = PrepareOwnWindow();
	QE_ModelessDialogWnd* window = new QE_ModelessDialogWnd(fTitle.CStr(), rect, false,
		WND_TOOL, fOwner, this);
	window->AddLayer(this);
	window->CenterOnScreen();
	LoadValues(*this);
	window->Show();
}

void
QE_Dialog::Popup(QE_Wnd* window, int x, int y, bool keepOpen)
{
	if (window == nullptr || Window() != nullptr)
		return;
	fShownAsPopup = true;
	fKeepOpen = keepOpen;
	CreateWidgets();
	Layout();
	MoveTo(x, y);
	TransferValues(false);
	window->AddLayer(this);
}

void
QE_Dialog::TransferValues(bool /*store*/)
{
}

bool
QE_Dialog::OnValidate()
{
	return true;
}

void
QE_Dialog::CreateWidgets()
{
}

void
QE_Dialog::Finished(int /*result*/)
{
}

void
QE_Dialog::SetDefaultButtons(QE_Button* ok, QE_Button* cancel)
{
	fOKButton = ok;
	fCancelButton = cancel;
}

void
QE_Dialog::SetInitialFocus(QE_View* view)
{
	fInitialFocus = view;
}

// A dialog in a window of its own is not taken out: its window would go on
// without a layer and the dialog would belong to no one.
void
QE_Dialog::ClosePopup()
{
	QE_Wnd* window = Window();
	if (window == nullptr || !fShownAsPopup)
		return;
	window->RemoveLayer(this);
	if (fPopupButton != nullptr)
		fPopupButton->PopupClosed();
}

// A value out of [min, max] is replaced in the field by the bound it passed.
template <typename Number>
static bool
ClampField(QE_TextControl* field, Number value, Number min, Number max)
{
	if (value < min) {
		field->SetValue(min);
		return false;
	}
	if (value > max) {
		field->SetValue(max);
		return false;
	}
	return true;
}

bool
QE_Dialog::ValidateInt(QE_TextControl* field, long min, long max)
{
	if (field == nullptr)
		return true;
	return ClampField(field, field->IntValue(), min, max);
}

bool
QE_Dialog::ValidateFloat(QE_TextControl* field, float min, float max)
{
	if (field == nullptr)
		return true;
	return ClampField(field, field->FloatValue(), min, max);
}

// Tab moves the focus inside the popup; the characters that follow Return,
// Escape and Tab belong to those keys.
void
QE_Dialog::PassKeyBeneath(int key, int modifiers)
{
	static const int kReturnCharacter = 13;
	static const int kEscapeCharacter = 27;
	static const int kTabCharacter = 9;
	if (key == KEY_TAB || key == kReturnCharacter || key == kEscapeCharacter
			|| key == kTabCharacter)
		return;
	QE_Wnd* window = Window();
	int index = window != nullptr ? window->IndexOfLayer(this) : -1;
	QE_Layer* beneath = index > 0 ? window->LayerAt(index - 1) : nullptr;
	if (beneath != nullptr)
		beneath->KeyDown(key, modifiers);
}

void
QE_Dialog::PressButton(QE_Button* button, bool pauseAfterRelease)
{
	QE_Message none;
	button->RouteMouseDown(1, 1, MOUSE_LEFT, 0, none);
	Snooze(kPressMilliseconds);
	button->RouteMouseUp(1, 1, MOUSE_LEFT, 0, none);
	if (pauseAfterRelease)
		Snooze(kPressMilliseconds);
}
