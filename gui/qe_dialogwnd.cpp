#include "gui/qe_dialogwnd.h"

#include "core/qe_message.h"
#include "core/qe_system.h"
#include "gui/qe_dialog.h"
#include "gui/qe_layer.h"

QE_ModalDialogWnd::QE_ModalDialogWnd(const char* title, const QE_Rect& clientRect,
	bool resizable, int type, QE_Wnd* owner, QE_Dialog* dialog)
	:
	QE_Wnd(title, clientRect, resizable, type, owner),
	fDialog(dialog)
{
}

void
QE_ModalDialogWnd::MessageReceived(const QE_Message& message)
{
	int what = message.fWhat;
	if (what != MSG_OK && what != MSG_CANCEL) {
		QE_Wnd::MessageReceived(message);
		return;
	}
	// Once the loop was told to end, a second OK or Cancel arriving before it
	// does must not store or finish the dialog again.
	if (IsModal() && !ModalContinues())
		return;
	if (what == MSG_CANCEL) {
		fDialog->Finished(MSG_CANCEL);
		EndModal(MSG_CANCEL, true);
		return;
	}
	if (!fDialog->OnValidate()) {
		Beep(0);
		return;
	}
	fDialog->TransferValues(true);
	fDialog->Finished(MSG_OK);
	EndModal(MSG_OK, true);
}

// The message goes to the dialog as from its Cancel button, so that a dialog
// that undoes a preview on Cancel does it for the close box too.
void
QE_ModalDialogWnd::Closed()
{
	if (!IsModal()) {
		QE_Wnd::Closed();
		return;
	}
	for (int i = CountLayers() - 1; i >= 0; i--) {
		QE_Layer* layer = LayerAt(i);
		if (layer == fDialog)
			break;
		if (layer->BlocksQuit())
			return;
	}
	fDialog->MessageReceived(QE_Message(MSG_CANCEL));
}

QE_ModelessDialogWnd::QE_ModelessDialogWnd(const char* title, const QE_Rect& clientRect,
	bool resizable, int type, QE_Wnd* owner, QE_Dialog* dialog)
	:
	QE_Wnd(title, clientRect, resizable, type, owner),
	fDialog(dialog)
{
}

bool
QE_ModelessDialogWnd::QuitRequested()
{
	return fDialog->OnValidate();
}

void
QE_ModelessDialogWnd::Destroyed()
{
	fDialog->TransferValues(true);
	fDialog->Finished(MSG_OK);
}
