// panels/toolwnd.h: ToolWnd, the Tools window. It shows the tool palette of
// the tool scripts the script manager loaded, enables each cell by its tool's
// IsEnabled for the document, and passes the picked tool (3500 + its index)
// on to its owner, the main window, which makes that tool current.
#pragma once

#include "gui/qe_wnd.h"

class QE_Message;
class ToolPalette;
class VanuDoc;

enum {
	TOOL_WND_TITLE = 4400,		// string id of the title
	TOOL_WND_LAST_MESSAGE = 3699	// the tool messages run from 3500 to here
};

class ToolWnd : public QE_Wnd {
public:
	// The owner and the document are not owned; the document may be null.
	// Builds the palette from the tool list as it stands, sizes the window to
	// it and shows itself, at the saved place or the default one.
	ToolWnd(QE_Wnd* owner, VanuDoc* doc);
	~ToolWnd() override;

	// A tool message checks that tool's cell unless it is a button tool; every
	// message but 1006 (refresh) then goes on to the owner.
	void MessageReceived(const QE_Message& message) override;
	// Tells the owner that the window is gone (VanuWnd::ForgetWindow).
	void Destroyed() override;

	// The top-left corner of the screen's work area, 3 pixels in.
	void SetDefaultPlacement();
	// Stores the pointer only: the cells follow at UpdateToolStates.
	void SetDocument(VanuDoc* doc) { fDoc = doc; }
	VanuDoc* Document() const { return fDoc; }
	// Without a document every cell is disabled; with one each cell is
	// enabled by its tool's IsEnabled, and when no enabled cell is checked the
	// first enabled radio cell of the first grid that has one is picked, its
	// message going on to the owner.
	void UpdateToolStates();

	ToolPalette* Palette() const { return fPalette; }

private:
	VanuDoc* fDoc;						// not owned
	ToolPalette* fPalette = nullptr;	// owned by the window as its layer
};
