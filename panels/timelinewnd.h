// panels/timelinewnd.h: TimelineWnd, the Timeline tool window. It holds one
// TimelineView filling its layer, passes the main window's calls on to it
// (document, new keys, current frame, selected channels) and turns Page Up,
// Page Down and End into the graph's zoom and pan, Return in the time field
// into the focus going back to the editing view.
#pragma once

#include "gui/qe_wnd.h"

class QE_Layer;
class QE_Message;
class TimelineView;
class VanuDoc;

enum { TIMELINE_WND_TITLE = 7000 };

class TimelineWnd : public QE_Wnd {
public:
	// The owner and the document are not owned; the document may be null.
	// Shows itself at the saved placement, else the default one.
	TimelineWnd(QE_Wnd* owner, VanuDoc* doc);
	~TimelineWnd() override;

	void CreateContents() override;
	void GetSizeLimits(QE_Point* minimum, QE_Point* maximum) override;
	void MessageReceived(const QE_Message& message) override;
	void KeyDown(int key, int modifiers) override;
	// Tells the owner that the window is gone (VanuWnd::ForgetWindow).
	void Destroyed() override;

	// Client size (work-area width - 256) x 230, near the work area's
	// bottom-left corner.
	void SetDefaultPlacement();
	void SetDocument(VanuDoc* doc);
	VanuDoc* Document() const { return fDocument; }
	// Nothing without a document.
	void NewKeyframe(int channelId);
	void SetFrame(int frame, bool playing);
	void UpdateSelectedChannels();
	// The rows of what is selected, only when the selection changed since they
	// were scanned (TimelineView::FollowSelection).
	void FollowSelection();

	TimelineView* View() const { return fView; }	// null before the contents exist

private:
	VanuDoc* fDocument;				// not owned
	TimelineView* fView = nullptr;	// owned by the view tree
	QE_Layer* fLayer = nullptr;		// owned by the window
};
