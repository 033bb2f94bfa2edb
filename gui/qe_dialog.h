// gui/qe_dialog.h: QE_Dialog, the layer every dialog of the program derives
// from. It is shown modal in a window of its own that returns MSG_OK or
// MSG_CANCEL, modeless in a tool window, or as a popup layer on top of an
// existing window that closes on a click outside it. Concrete dialogs build
// their widgets, move values in and out in TransferValues and check them in
// OnValidate; the base runs the OK/Cancel protocol and the Return and Escape
// keys. QE_PopupListener is what the button that pops a dialog up provides.
#pragma once

#include "core/qe_string.h"
#include "gui/qe_layer.h"

class QE_Button;
class QE_TextControl;
class QE_View;
class QE_Wnd;

// The button that pops a dialog up; told when the popup leaves its window.
class QE_PopupListener {
public:
	virtual ~QE_PopupListener() = default;
	virtual void PopupClosed() = 0;
};

class QE_Dialog : public QE_Layer {
public:
	// The owner (not owned, may be null) owns the host window of the modal
	// and modeless forms.
	QE_Dialog(const char* title, QE_Wnd* owner, int followFlags);
	// Leaves the window it is still in.
	~QE_Dialog() override;

	// MSG_CANCEL in a keep-open popup closes it; everything else goes to the
	// window.
	void MessageReceived(const QE_Message& message) override;
	// A popup is moved left and up until it fits the window; then the initial
	// focus view takes the focus.
	void Attached() override;
	// A popup applies its values and closes unless kept open; a refused
	// validation leaves it as it is.
	void MouseDownOutside(int x, int y, int button, int modifiers,
		const QE_Message& message) override;
	// Return presses the OK button, Escape the Cancel button. A popup hands
	// the other keys that none of its views takes on to the layer beneath it,
	// so that the window's own keys go on working while it is open.
	void KeyDown(int key, int modifiers) override;
	void Draw() override;
	bool BlocksQuit() override;			// true unless shown as popup
	bool IsExternallyOwned() override;	// true only when shown as popup
	bool TabNavigation() override;		// true

	// The dialog's host window owns and deletes it: the caller creates it
	// with new and must not touch it after DoModal returned. Answers MSG_OK
	// or MSG_CANCEL.
	virtual int DoModal();
	// Returns at once; the host window deletes the dialog when it closes.
	virtual void DoModeless();
	// At (x, y) in the window's client coordinates, as its top layer; nothing
	// while the dialog is in a window already. The dialog stays the caller's.
	virtual void Popup(QE_Wnd* window, int x, int y, bool keepOpen);
	// false: the program's values into the widgets, before the dialog is
	// seen; true: the widgets' values into the program, on acceptance.
	virtual void TransferValues(bool store);
	// May correct a field before refusing.
	virtual bool OnValidate();
	// Runs before the layout of every show, popups included.
	virtual void CreateWidgets();
	// After a modal dialog ended and after a modeless one closed.
	virtual void Finished(int result);

	// Child views, not owned; Return presses ok, Escape cancel. Either may be null.
	void SetDefaultButtons(QE_Button* ok, QE_Button* cancel);
	void SetInitialFocus(QE_View* view);	// a child view, not owned; null for none
	// Takes a popup out of its window and tells its button; nothing for a
	// dialog in no window or shown in a window of its own.
	void ClosePopup();
	void SetPopupButton(QE_PopupListener* button) { fPopupButton = button; }	// not owned

	// Range checks for OnValidate: a value outside min..max is replaced by the
	// bound it broke and the answer is false.
	static bool ValidateInt(QE_TextControl* field, long min, long max);
	static bool ValidateFloat(QE_TextControl* field, float min, float max);

	bool IsPopup() const { return fShownAsPopup; }
	bool KeepsOpen() const { return fKeepOpen; }
	const char* Title() const { return fTitle.CStr(); }
	QE_Wnd* OwnerWindow() const { return fOwner; }
	QE_Button* OKButton() const { return fOKButton; }
	QE_Button* CancelButton() const { return fCancelButton; }
	QE_View* InitialFocus() const { return fInitialFocus; }
	QE_PopupListener* PopupButton() const { return fPopupButton; }

private:
	// CreateWidgets, Layout, and the frame at (64, 64) for a window of its own.
	QE_Rect PrepareOwnWindow();
	// The keyboard's press of a button: shown pressed for a moment, then
	// released, which sends its message.
	void PressButton(QE_Button* button, bool pauseAfterRelease);
	void PassKeyBeneath(int key, int modifiers);

	QE_PopupListener* fPopupButton = nullptr;	// not owned
	bool fShownAsPopup = false;
	bool fKeepOpen = false;
	QE_String fTitle;
	QE_Wnd* fOwner;							// not owned; may be null
	QE_Button* fOKButton = nullptr;			// not owned: a child view
	QE_Button* fCancelButton = nullptr;		// not owned: a child view
	QE_View* fInitialFocus = nullptr;		// not owned: a child view
};
