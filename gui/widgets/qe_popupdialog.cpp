#include "gui/widgets/qe_popupdialog.h"

#include "gui/qe_fonts.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_popupface.h"
#include "gui/widgets/qe_widgetmetrics.h"

QE_PopupDialog::QE_PopupDialog(const char* label, bool keepOpen, int message,
	int minimumWidth, int followFlags)
	:
	QE_BaseWidget(true, followFlags),
	fLabel(label),
	fKeepOpen(keepOpen),
	fMessage(message)
{
	SetFont(gRegularFont);
	int lineHeight = WidgetLineHeight();
	int width = TextWidth(fLabel.CStr()) + lineHeight + (3 * lineHeight) / 4;
	if (minimumWidth > 0 && minimumWidth > width)
		width = minimumWidth;
	ResizeTo(width, lineHeight);
}

QE_PopupDialog::~QE_PopupDialog()
{
	DeleteDialog();
}

// The dialog must not report to the button while it goes.
void
QE_PopupDialog::DeleteDialog()
{
	if (fDialog == nullptr)
		return;
	fDialog->SetPopupButton(nullptr);
	delete fDialog;
	fDialog = nullptr;
	fOpen = false;
}

QE_Dialog*
QE_PopupDialog::TakeDialog()
{
	QE_Dialog* dialog = fDialog;
	if (dialog == nullptr)
		return nullptr;
	dialog->SetPopupButton(nullptr);
	dialog->ClosePopup();
	fDialog = nullptr;
	fOpen = false;
	return dialog;
}

void
QE_PopupDialog::SetDialog(QE_Dialog* dialog)
{
	if (dialog == fDialog)
		return;
	DeleteDialog();
	fDialog = dialog;
	if (dialog != nullptr)
		dialog->SetPopupButton(this);
}

void
QE_PopupDialog::PopupClosed()
{
	fOpen = false;
	Redraw(true);
	Dispatch(fMessage);
}

// A popup that left its window without telling the button (its window went)
// counts as closed. A press on the button is first a press outside its
// popup, which stores the popup's values and leaves the closing to the
// button here.
void
QE_PopupDialog::MouseDown(int /*x*/, int /*y*/, int /*button*/, int /*modifiers*/,
	const QE_Message& /*message*/)
{
	if (!IsEnabled())
		return;
	bool showing = fDialog != nullptr && fDialog->Window() != nullptr;
	if (fOpen && !showing)
		fOpen = false;
	QE_Wnd* window = Window();
	if (!fOpen && fDialog != nullptr && window != nullptr) {
		Dispatch(fMessage);
		fOpen = true;
		Redraw(true);
		QE_Rect bounds = Bounds();
		QE_Point corner = ConvertToWindow(QE_Point(bounds.left, bounds.bottom));
		fDialog->Popup(window, corner.x, corner.y, fKeepOpen);
		return;
	}
	if (fOpen && showing) {
		fDialog->ClosePopup();	// calls PopupClosed
		return;
	}
	fOpen = false;
	Redraw(true);
}

void
QE_PopupDialog::DrawContent(QE_Graphics& graphics)
{
	DrawPopupFace(graphics, Bounds(), fOpen, IsEnabled(), fLabel.CStr());
}
