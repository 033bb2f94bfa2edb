// gui/widgets/qe_popupdialog.h: QE_PopupDialog, a button that pops a dialog up
// under itself as a popup panel, for settings that need more than a menu. Its
// message goes out when the popup opens, so the owner can prepare the dialog,
// and again when it has closed.
#pragma once

#include "core/qe_string.h"
#include "gui/qe_dialog.h"
#include "gui/widgets/qe_basewidget.h"

class QE_PopupDialog : public QE_BaseWidget, public QE_PopupListener {
public:
	// The label's width plus WidgetLineHeight and three quarters of it, at
	// least minimumWidth when that is positive; WidgetLineHeight high.
	QE_PopupDialog(const char* label, bool keepOpen, int message, int minimumWidth,
		int followFlags);
	~QE_PopupDialog() override;	// deletes the dialog

	// A closed button opens its dialog; an open one closes, taking a popup
	// that is kept open out of the window. A disabled button ignores it.
	void MouseDown(int x, int y, int button, int modifiers, const QE_Message& message) override;
	void DrawContent(QE_Graphics& graphics) override;
	// By the dialog when its popup has left the window.
	void PopupClosed() override;

	// Takes ownership and becomes the dialog's popup button; a dialog set
	// before is deleted.
	void SetDialog(QE_Dialog* dialog);
	QE_Dialog* Dialog() const { return fDialog; }
	// Hands the dialog back without deleting it (another button takes it
	// over); closes it first when it is popped up. Null when none was set.
	QE_Dialog* TakeDialog();
	const char* Label() const { return fLabel.CStr(); }
	bool KeepsOpen() const { return fKeepOpen; }
	int Message() const { return fMessage; }
	bool IsOpen() const { return fOpen; }

private:
	void DeleteDialog();

	QE_String fLabel;
	bool fKeepOpen;
	int fMessage;
	bool fOpen = false;
	QE_Dialog* fDialog = nullptr;	// owned
};
