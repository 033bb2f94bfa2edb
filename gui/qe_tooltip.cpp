#include "gui/qe_tooltip.h"

#include <cstdlib>

#include "core/qe_font.h"
#include "core/qe_graphics.h"
#include "core/qe_message.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_keys.h"
#include "gui/qe_screen.h"
#include "gui/qe_view.h"
#include "gui/qe_wnd.h"

QE_ToolTip* gCurrentToolTip = nullptr;

static const float kHideSeconds = 3.0f;
static const int kPadding = 14;		// the text's width plus this is the box's
static const int kMaxDistance = 10;	// the pointer may wander this far from the anchor
static const int kBelowPointer = 20;	// the tip's top below the pointer (above: its top)
static const int kEdgeGap = 6;		// a tip pushed back from the right edge ends this far inside

static int
RegularWidth(const char* text)
{
	return gRegularFont != nullptr ? gRegularFont->StringWidth(text) : 0;
}

static int
RegularHeight()
{
	return gRegularFont != nullptr ? gRegularFont->Height() : 0;
}

QE_ToolTip::QE_ToolTip()
	:
	QE_Layer(FOLLOW_LEFT | FOLLOW_TOP)
{
}

QE_ToolTip::~QE_ToolTip()
{
	Hide();
	if (fOwnWindow != nullptr)
		fOwnWindow->Destroy();
}

bool
QE_ToolTip::NearAnchor(const QE_Point& point) const
{
	return abs(point.x - fAnchor.x) <= kMaxDistance && abs(point.y - fAnchor.y) <= kMaxDistance;
}

void
QE_ToolTip::StopTimer(int* id)
{
	if (fTipWindow != nullptr && *id != 0)
		fTipWindow->RemoveTimer(*id);
	*id = 0;
}

void
QE_ToolTip::PlaceAt(const QE_Rect& client, int x, int y)
{
	int width = Frame().Width();
	int height = Frame().Height();
	int left = x;
	int top = y + kBelowPointer;
	if (left + width - 1 > client.right) {
		left = x + (client.right - (left + width - 1)) - kEdgeGap;
		if (left < 0)
			left = 0;
	}
	if (top + height - 1 > client.bottom)
		top = y - kBelowPointer;
	MoveTo(left, top);
}

// The same rule as on the window, with the screen's work area for its client.
void
QE_ToolTip::PlaceOnScreen(int x, int y)
{
	QE_Point pointer = fTipWindow->ClientToScreen(QE_Point(x, y));
	QE_Rect work = ScreenWorkArea();
	int width = Frame().Width();
	int height = Frame().Height();
	int left = pointer.x;
	int top = pointer.y + kBelowPointer;
	if (left + width - 1 > work.right) {
		left = work.right - (width - 1) - kEdgeGap;
		if (left < work.left)
			left = work.left;
	}
	if (top + height - 1 > work.bottom)
		top = pointer.y - kBelowPointer;
	fScreenPlace.Set(left, top);
	MoveTo(0, 0);
}

void
QE_ToolTip::Attach()
{
	if (!fInOwnWindow) {
		fTipWindow->AddLayer(this);
		return;
	}
	int width = Frame().Width();
	int height = Frame().Height();
	if (fOwnWindow == nullptr)
		fOwnWindow = new QE_Wnd("", QE_Rect(fScreenPlace.x, fScreenPlace.y,
			fScreenPlace.x + width - 1, fScreenPlace.y + height - 1), false, WND_TOOLTIP, nullptr);
	fOwnWindow->ResizeTo(width, height);
	fOwnWindow->MoveTo(fScreenPlace.x, fScreenPlace.y);
	fOwnWindow->AddLayer(this);
	fOwnWindow->Show();
}

void
QE_ToolTip::Detach()
{
	if (Window() != nullptr)
		Window()->RemoveLayer(this);
	if (fShown && fInOwnWindow && fOwnWindow != nullptr)
		fOwnWindow->Hide();
}

void
QE_ToolTip::Show(QE_Wnd* window, int x, int y, const char* text)
{
	if (window == nullptr)
		return;
	QE_Rect client = window->Bounds();
	fAnchor.Set(x, y);
	fTipWindow = window;

	QE_String newText(text);
	int width = RegularWidth(newText.CStr()) + kPadding;
	int height = RegularHeight() + 4;
	// A window that has a system window lets a wider tip out whole; without
	// one the text is split to fit.
	bool ownWindow = width > client.Width() && window->Handle() != nullptr;
	bool twoLines = false;
	QE_String line1;
	QE_String line2;
	if (width > client.Width() && !ownWindow) {
		line1 = newText;
		// A space after the first character splits the text in two lines.
		int space = newText.Substring(1, newText.Length()).FindFirst(' ');
		if (space >= 0) {
			space += 1;
			twoLines = true;
			line1 = newText.Left(space);
			line2 = newText.Substring(space + 1, newText.Length());
			int wider = RegularWidth(line1.CStr());
			if (RegularWidth(line2.CStr()) > wider)
				wider = RegularWidth(line2.CStr());
			width = wider + kPadding;
			height += RegularHeight();
		}
	}

	if (fShown && fText.Compare(newText.CStr()) == 0)
		return;
	fTwoLines = twoLines;
	fLine1 = line1;
	fLine2 = line2;

	if (fShown) {
		fText = newText;
		StopTimer(&fHideTimer);
		if (ownWindow || fInOwnWindow) {
			Detach();
			fInOwnWindow = ownWindow;
			ResizeTo(width, height);
			if (ownWindow)
				PlaceOnScreen(x, y);
			else
				PlaceAt(client, x, y);
			Attach();
		} else {
			QE_Rect oldFrame = Frame();
			ResizeTo(width, height);
			PlaceAt(client, x, y);
			Draw();
			oldFrame.Union(Frame());
			window->PaintRect(oldFrame);
		}
		fHideTimer = window->AddTimer(kHideSeconds, this, MSG_TOOLTIP_HIDE);
		return;
	}
	fText = newText;
	fInOwnWindow = ownWindow;
	ResizeTo(width, height);
	if (ownWindow)
		PlaceOnScreen(x, y);
	else
		PlaceAt(client, x, y);
	StopTimer(&fShowTimer);
	fPressCount = window->PressCount();
	fShowTimer = window->AddTimer(fDelay, this, MSG_TOOLTIP_SHOW);
}

void
QE_ToolTip::Hide()
{
	if (fTipWindow != nullptr) {
		StopTimer(&fShowTimer);
		StopTimer(&fHideTimer);
	}
	Detach();
	fShown = false;
	if (gCurrentToolTip == this)
		gCurrentToolTip = nullptr;
}

void
QE_ToolTip::MessageReceived(const QE_Message& message)
{
	switch (message.fWhat) {
		case MSG_TOOLTIP_SHOW: {
			if (fTipWindow == nullptr)
				return;
			StopTimer(&fShowTimer);
			// A press or key since the delay started acted on what the tip
			// would cover, a menu perhaps: the tip no longer applies.
			if (fShown || !fTipWindow->IsMouseInside() || !NearAnchor(fTipWindow->MousePosition())
					|| fTipWindow->PressCount() != fPressCount)
				return;
			if (gCurrentToolTip != nullptr && gCurrentToolTip != this) {
				QE_Message none;
				gCurrentToolTip->MouseMoved(-100, -100, 0, none);
			}
			gCurrentToolTip = this;
			Attach();
			fShown = true;
			fHideTimer = fTipWindow->AddTimer(kHideSeconds, this, MSG_TOOLTIP_HIDE);
			return;
		}
		case MSG_TOOLTIP_HIDE:
			if (fTipWindow == nullptr)
				return;
			StopTimer(&fHideTimer);
			if (fShown)
				Hide();
			return;
		default:
			QE_Layer::MessageReceived(message);
	}
}

// In a window of its own the tip lies beyond the pointer's reach: a move
// that comes to it has left the anchor far behind.
void
QE_ToolTip::MouseMoved(int x, int y, int /*modifiers*/, const QE_Message& /*message*/)
{
	if (fInOwnWindow || !NearAnchor(ConvertToWindow(QE_Point(x, y))))
		Hide();
}

void
QE_ToolTip::MouseDown(int x, int y, int button, int modifiers, const QE_Message& message)
{
	QE_Point where = ConvertToWindow(QE_Point(x, y));
	QE_Wnd* window = Window();
	if (fInOwnWindow && window != nullptr && fTipWindow != nullptr) {
		// The press goes to the window the tip was asked for, at the same
		// place on the screen.
		QE_Point onScreen = window->ClientToScreen(where);
		QE_Point origin = fTipWindow->ClientToScreen(QE_Point(0, 0));
		where.Set(onScreen.x - origin.x, onScreen.y - origin.y);
		window = fTipWindow;
	}
	Hide();
	if (window != nullptr) {
		// The press goes on to what lies under the tip, with a record of its
		// own: the window adds its double-click field to it.
		QE_Message record;
		QE_Point point = where;
		int32_t mods = modifiers;
		float pressure = 0.0f;
		if (!fInOwnWindow)
			message.GetPoint("where", point);
		message.GetInt("modifiers", mods);
		message.GetFloat("pressure", pressure);
		record.SetPoint("where", point.x, point.y);
		record.SetInt("modifiers", mods);
		record.SetFloat("pressure", pressure);
		window->MouseDown(where.x, where.y, button, modifiers, record);
	}
}

void
QE_ToolTip::MouseDownOutside(int /*x*/, int /*y*/, int /*button*/, int /*modifiers*/,
	const QE_Message& /*message*/)
{
	Hide();
}

void
QE_ToolTip::KeyDown(int key, int modifiers)
{
	QE_Wnd* window = fInOwnWindow ? fTipWindow : Window();
	Hide();
	if (window != nullptr)
		window->KeyDown(key, modifiers);
}

void
QE_ToolTip::Draw()
{
	QE_Graphics* graphics = Graphics();
	if (graphics != nullptr) {
		QE_Rect bounds = Bounds();
		graphics->ClearToColor(ToolTipBackground);
		graphics->SetRGBColor(::Text);
		graphics->SetFont(gRegularFont);
		if (fTwoLines) {
			int lineHeight = RegularHeight();
			QE_Rect line(bounds.left + 7, bounds.top + 2, bounds.right - 7,
				bounds.top + 2 + lineHeight - 1);
			graphics->DrawTextInRect(fLine1.CStr(), line, 0, 4);
			line.Offset(0, lineHeight);
			graphics->DrawTextInRect(fLine2.CStr(), line, 0, 4);
		} else {
			graphics->DrawTextInRect(fText.CStr(), bounds, 4, 4);
		}
		graphics->FrameRect(bounds.left, bounds.top, bounds.right, bounds.bottom);
		graphics->EndDraw();
	}
	QE_Layer::Draw();
}

// Only the layers that come and go above a window's contents count: a
// window's own layers stacked on each other cover nothing of interest.
static bool
CoveredFromAbove(QE_Wnd* window, QE_View* view)
{
	QE_Layer* top = window->TopLayer();
	return top != nullptr && top != view->Layer() && top->IsExternallyOwned()
		&& dynamic_cast<QE_ToolTip*>(top) == nullptr;
}

void
ShowViewToolTip(QE_ToolTip* tip, QE_View* view, int x, int y, const char* text)
{
	QE_Wnd* window = view->Window();
	if (window == nullptr)
		return;
	if (text == nullptr || text[0] == '\0' || !view->Bounds().Contains(QE_Point(x, y))
			|| CoveredFromAbove(window, view)) {
		tip->Hide();
		return;
	}
	if (window->IsMouseDown(0))
		return;
	QE_Point where = view->ConvertToWindow(QE_Point(x, y));
	tip->Show(window, where.x, where.y, text);
}

void
HideToolTipAskedIn(const QE_Wnd* window)
{
	QE_ToolTip* tip = gCurrentToolTip;
	if (tip != nullptr && tip->AskedIn() == window)
		tip->Hide();
}
