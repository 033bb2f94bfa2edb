/*
 * Wraps one TimelineView in a tool window and stands between the owner and that view.
 * CreateContents builds the layer and the view, and the constructor then hands over the document
 * through SetDocument. Later calls for keys, frames and selection go on to the view only while
 * both a document and a view exist. Commands reach the view as messages, either passed through
 * MessageReceived or made from keys in KeyDown.
 */
#include "panels/timelinewnd.h"

#include "app/vanu_messages.h"
#include "app/vanu_wnd.h"
#include "core/qe_message.h"
#include "gui/qe_app.h"
#include "gui/qe_keys.h"
#include "gui/qe_layer.h"
#include "gui/qe_screen.h"
#include "lib_vanu/vanu_seams.h"
#include "panels/timelineview.h"

static const int kFollowAll = FOLLOW_LEFT | FOLLOW_TOP | FOLLOW_RIGHT | FOLLOW_BOTTOM;

static QE_String
TitleText()
{
	return AppString(TIMELINE_WND_TITLE, "Timeline");
}

TimelineWnd::TimelineWnd(QE_Wnd* owner, VanuDoc* doc)
	:
	QE_Wnd(TitleText().CStr(), QE_Rect(0, 0, 479, 229), true, WND_TOOL, owner),
	fDocument(doc)
{
	SetDefaultPlacement();
	SetLocationKey("TimelineWnd");
	SetShapeKey("TimelineWnd");
	Show();
	// CreateContents gives the view no document, so this comes after Show to pass it to a view
	// that exists by then.
	SetDocument(doc);
}

TimelineWnd::~TimelineWnd() = default;

void
TimelineWnd::SetDefaultPlacement()
{
	QE_Rect work = ScreenWorkArea();
	// A work area 1920 wide gives a width of 1664, and one narrower than 384 still gets 128.
	ResizeTo(std::max(128, work.Width() - 256), 230);
	MoveTo(work.left + 3, work.bottom - 262);
}

void
TimelineWnd::CreateContents()
{
	// A repeated call keeps the first layer and view, so View() does not change under its callers.
	if (fLayer != nullptr)
		return;
	QE_Rect bounds = Bounds();
	fLayer = new QE_Layer(kFollowAll);
	fLayer->ResizeTo(bounds.Width(), bounds.Height());
	fView = new TimelineView(bounds);
	fLayer->AddView(fView);
	fView->ResizeTo(bounds.Width(), bounds.Height());
	AddLayer(fLayer);
}

void
TimelineWnd::GetSizeLimits(QE_Point* minimum, QE_Point* maximum)
{
	if (minimum != nullptr)
		*minimum = QE_Point(128, 96);
	if (maximum != nullptr)
		*maximum = QE_Point(8192, 8192);
}

void
TimelineWnd::Destroyed()
{
	// The cast yields null for a missing owner or one of another type, and then nobody is told.
	if (VanuWnd* owner = dynamic_cast<VanuWnd*>(Owner()))
		owner->ForgetWindow(this);
	QE_Wnd::Destroyed();
}

void
TimelineWnd::SetDocument(VanuDoc* doc)
{
	SetTitle(TitleText().CStr());
	fDocument = doc;
	if (fView != nullptr)
		fView->SetDocument(doc);
}

void
TimelineWnd::NewKeyframe(int channelId)
{
	if (fDocument != nullptr && fView != nullptr)
		fView->NewKeyframe(channelId);
}

void
TimelineWnd::SetFrame(int frame, bool playing)
{
	if (fDocument != nullptr && fView != nullptr)
		fView->SetFrame(frame, playing);
}

void
TimelineWnd::UpdateSelectedChannels()
{
	if (fDocument != nullptr && fView != nullptr)
		fView->MessageReceived(QE_Message(TIMELINE_SELECTION_ROWS));
}

void
TimelineWnd::FollowSelection()
{
	if (fDocument != nullptr && fView != nullptr)
		fView->FollowSelection();
}

void
TimelineWnd::MessageReceived(const QE_Message& message)
{
	switch (message.fWhat) {
		case TIMELINE_REBUILD:
		case TIMELINE_COPY:
		case TIMELINE_PASTE:
		case TIMELINE_DELETE:
		case TIMELINE_SELECT_ALL:
			if (fView != nullptr)
				fView->MessageReceived(message);
			return;
		default:
			QE_Wnd::MessageReceived(message);
			return;
	}
}

void
TimelineWnd::KeyDown(int key, int modifiers)
{
	bool shift = (modifiers & MOD_SHIFT) != 0;
	int message = 0;
	switch (key) {
		case KEY_RETURN:
			if (fLayer != nullptr && fLayer->FocusView() != nullptr) {
				// The field gives up the focus, which enters its time, and the
				// editing view takes the keyboard back.
				QE_Wnd::KeyDown(key, modifiers);
				fLayer->SetFocusView(nullptr);
				MessageReceived(QE_Message(MSG_FOCUS_VIEW));
				return;
			}
			break;
		case KEY_PAGEUP:
			message = shift ? TIMELINE_GRAPH_PAN_UP : TIMELINE_GRAPH_ZOOM_IN;
			break;
		case KEY_PAGEDOWN:
			message = shift ? TIMELINE_GRAPH_PAN_DOWN : TIMELINE_GRAPH_ZOOM_OUT;
			break;
		case KEY_END:
			message = TIMELINE_GRAPH_AUTO_ZOOM;
			break;
		default:
			break;
	}
	// Return without a focused field leaves message at 0, so it takes the base class path below,
	// as does a graph key pressed before the view exists.
	if (message != 0 && fView != nullptr) {
		fView->MessageReceived(QE_Message(message));
		return;
	}
	QE_Wnd::KeyDown(key, modifiers);
}
