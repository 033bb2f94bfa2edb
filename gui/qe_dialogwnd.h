// gui/qe_dialogwnd.h: the host windows of QE_Dialog. QE_ModalDialogWnd runs
// the modal loop and ends it on MSG_OK (after a successful validation) or
// MSG_CANCEL, which its close box sends too; QE_ModelessDialogWnd is a tool
// window that closes only when the dialog's values validate, and applies
// them when it goes.
#pragma once

#include "gui/qe_wnd.h"

class QE_Dialog;

class QE_ModalDialogWnd : public QE_Wnd {
public:
	// The dialog is not owned here: it is added as the window's only layer,
	// and the window deletes its layers.
	QE_ModalDialogWnd(const char* title, const QE_Rect& clientRect, bool resizable, int type,
		QE_Wnd* owner, QE_Dialog* dialog);

	// MSG_OK ends the loop only when the dialog validates (else a beep) and
	// after its values are stored; MSG_CANCEL ends it without storing.
	void MessageReceived(const QE_Message& message) override;
	// The close box does what the Cancel button does, unless a layer above
	// the dialog blocks closing.
	void Closed() override;

	QE_Dialog* Dialog() const { return fDialog; }

private:
	QE_Dialog* fDialog;	// not owned; one of the layers
};

class QE_ModelessDialogWnd : public QE_Wnd {
public:
	QE_ModelessDialogWnd(const char* title, const QE_Rect& clientRect, bool resizable,
		int type, QE_Wnd* owner, QE_Dialog* dialog);

	bool QuitRequested() override;	// the dialog's OnValidate
	// Stores the dialog's values and finishes it with MSG_OK before the
	// window deletes it.
	void Destroyed() override;

	QE_Dialog* Dialog() const { return fDialog; }

private:
	QE_Dialog* fDialog;	// not owned; one of the layers
};
