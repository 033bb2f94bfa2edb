// app/vanu_docview_dividers.cpp: the document view's editing area: the
// dividers between the editing views, their cursors and the 64-pixel rule,
// the change of the current view on a click, and the drawing of the area.
#include "app/vanu_docview.h"

#include <algorithm>

#include "app/vanu_toolcursors.h"
#include "app/vanu_view.h"
#include "app/vanuapp.h"
#include "core/qe_graphics.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_wnd.h"

namespace {

// Fills the area when there is no first view; with one, Draw uses WidgetFill.
const rgb_color kNoDocumentGrey{119, 119, 119, 255};

// Moves and sizes a view, its edges given inclusive.
void
PlaceView(VanuView* view, int left, int top, int width, int height)
{
	// An empty slot is allowed, so callers can pass fViews entries without testing them.
	if (view == nullptr)
		return;
	view->MoveTo(left, top);
	view->ResizeTo(width, height);
}

}	// namespace

// After a resize the second view of a row or column may have become too small. The divider is then
// moved back to DIVIDER_MIN_VIEW from the right or bottom edge. If the area is too small for both
// sides, std::max lets the distance from the left or top edge win. Layout 2 is side by side, 3 is
// one above the other, and 4 is two by two.
void
VanuDocView::FrameResized(int oldWidth, int oldHeight, int newWidth, int newHeight)
{
	QE_Layer::FrameResized(oldWidth, oldHeight, newWidth, newHeight);
	if (fViews[0] == nullptr || fViewLayout < 2)
		return;
	// The window calls this before the layer takes its new size.
	QE_Rect a = AreaOfWidth(newWidth);
	if (fViewLayout == 2 || fViewLayout == 4) {
		if (fViews[1] != nullptr && fViews[1]->Frame().Width() < DIVIDER_MIN_VIEW)
			ApplyVerticalDivider(std::max(a.right - DIVIDER_MIN_VIEW, a.left + DIVIDER_MIN_VIEW),
				a);
	}
	if (fViewLayout == 3 || fViewLayout == 4) {
		VanuView* lower = fViews[fViewLayout == 3 ? 1 : 2];
		if (lower != nullptr && lower->Frame().Height() < DIVIDER_MIN_VIEW)
			ApplyHorizontalDivider(
				std::max(a.bottom - DIVIDER_MIN_VIEW, a.top + DIVIDER_MIN_VIEW), a);
	}
}

// The divider is the middle column of the 5-pixel gap at x.
void
VanuDocView::ApplyVerticalDivider(int x, const QE_Rect& area)
{
	// With an area from 0 to 499 and x at 250, the left view gets 248 columns, 0 to 247. The gap
	// is 248 to 252, and the right view starts at 253 with 247 columns, ending at 499.
	int leftWidth = x - area.left - 2;
	int rightWidth = area.right - x - 2;
	if (fViewLayout == 2) {
		PlaceView(fViews[0], area.left, area.top, leftWidth, area.Height());
		PlaceView(fViews[1], x + 3, area.top, rightWidth, area.Height());
	} else if (fViewLayout == 4) {
		// Slots 0 and 2 are the left column, 1 and 3 the right one. Each view keeps its height,
		// and the lower ones their top edge, so the horizontal divider stays where it is.
		for (int slot : {0, 2}) {
			VanuView* view = fViews[slot];
			if (view != nullptr)
				PlaceView(view, view->Frame().left, view->Frame().top, leftWidth,
					view->Frame().Height());
		}
		if (VanuView* view = fViews[1])
			PlaceView(view, x + 3, area.top, rightWidth, view->Frame().Height());
		if (VanuView* view = fViews[3])
			PlaceView(view, x + 3, view->Frame().top, rightWidth, view->Frame().Height());
	}
}

// The same arithmetic for rows: with an area from 0 to 399 and y at 200, the upper view covers 0
// to 197, the gap 198 to 202, and the lower view 203 to 399. In layout 4 the widths and the right
// column's left edge are kept, so the vertical divider does not move.
void
VanuDocView::ApplyHorizontalDivider(int y, const QE_Rect& area)
{
	int upperHeight = y - area.top - 2;
	int lowerHeight = area.bottom - y - 2;
	if (fViewLayout == 3) {
		PlaceView(fViews[0], area.left, area.top, area.Width(), upperHeight);
		PlaceView(fViews[1], area.left, y + 3, area.Width(), lowerHeight);
	} else if (fViewLayout == 4) {
		for (int slot : {0, 1}) {
			VanuView* view = fViews[slot];
			if (view != nullptr)
				PlaceView(view, view->Frame().left, view->Frame().top, view->Frame().Width(),
					upperHeight);
		}
		if (VanuView* view = fViews[2])
			PlaceView(view, area.left, y + 3, view->Frame().Width(), lowerHeight);
		if (VanuView* view = fViews[3])
			PlaceView(view, view->Frame().left, y + 3, view->Frame().Width(), lowerHeight);
	}
}

// The divider axes under the point: strictly between two views, inside the
// editing area; 0 elsewhere and without a multi-view layout.
int
VanuDocView::DividerAxesAt(int x, int y) const
{
	if (fViews[0] == nullptr || fViewLayout < 2 || !ViewArea().Contains(QE_Point(x, y)))
		return 0;
	QE_Rect first = fViews[0]->Frame();
	int axes = 0;
	if ((fViewLayout == 2 || fViewLayout == 4) && fViews[1] != nullptr
		&& first.right < x && x < fViews[1]->Frame().left)
		axes |= DRAG_VERTICAL_DIVIDER;
	// The view below the first is slot 1 when two are stacked and slot 2 in the two by two layout.
	// There, a point where the gaps cross gets both axes, and a drag from it moves both dividers.
	VanuView* lower = fViews[fViewLayout == 3 ? 1 : 2];
	if ((fViewLayout == 3 || fViewLayout == 4) && lower != nullptr
		&& first.bottom < y && y < lower->Frame().top)
		axes |= DRAG_HORIZONTAL_DIVIDER;
	return axes;
}

void
VanuDocView::MouseDown(int x, int y, int button, int modifiers, const QE_Message& message)
{
	int axes = DividerAxesAt(x, y);
	// A press on a divider starts a drag and is not passed on, so no view sees it and the current
	// view stays.
	if (axes != 0) {
		fDraggingDivider = true;
		fDragAxes = axes;
		return;
	}
	// The base class goes first, because the press may move the focus, and the focus decides the
	// current view. Focus on anything other than an editing view changes nothing.
	QE_Layer::MouseDown(x, y, button, modifiers, message);
	QE_View* focus = FocusView();
	for (VanuView* view : fViews) {
		if (view != nullptr && view == focus && view != fCurrentView) {
			fCurrentView = view;
			DrawAllViews();	// the current view's frame moves
			break;
		}
	}
}

void
VanuDocView::MouseMoved(int x, int y, int modifiers, const QE_Message& message)
{
	QE_Wnd* window = Window();
	// The cursor is chosen only while the button is up, so it keeps its shape during a drag. Names
	// go by the direction of movement: the vertical divider gets the SPLIT_H cursor.
	if (window != nullptr && !window->IsMouseDown(0)) {
		int axes = DividerAxesAt(x, y);
		int which = -1;
		if (axes == DRAG_VERTICAL_DIVIDER)
			which = TOOL_CURSOR_SPLIT_H;
		else if (axes == DRAG_HORIZONTAL_DIVIDER)
			which = TOOL_CURSOR_SPLIT_V;
		else if (axes != 0)
			which = TOOL_CURSOR_MOVE;
		QE_Cursor* cursor = which >= 0 && GetApp() != nullptr ? GetApp()->ToolCursor(which)
			: nullptr;
		if (cursor != nullptr)
			window->SetCursor(cursor);
	}
	if (!fDraggingDivider) {
		QE_Layer::MouseMoved(x, y, modifiers, message);
		return;
	}
	QE_Rect a = ViewArea();
	// The divider stays DIVIDER_MIN_VIEW away from both edges. With an area from 0 to 499 and a
	// minimum of 64, x at 10 becomes 64 and x at 490 becomes 435.
	int cx = std::min(std::max(x, a.left + DIVIDER_MIN_VIEW), a.right - DIVIDER_MIN_VIEW);
	int cy = std::min(std::max(y, a.top + DIVIDER_MIN_VIEW), a.bottom - DIVIDER_MIN_VIEW);
	if ((fDragAxes & DRAG_VERTICAL_DIVIDER) != 0)
		ApplyVerticalDivider(cx, a);
	if ((fDragAxes & DRAG_HORIZONTAL_DIVIDER) != 0)
		ApplyHorizontalDivider(cy, a);
	Draw();
	Blit();
}

void
VanuDocView::MouseUp(int x, int y, int button, int modifiers, const QE_Message& message)
{
	// The release that ends a drag is kept from the views, as the press was. fDragAxes keeps its
	// old value, which MouseMoved does not read until the next drag.
	if (fDraggingDivider) {
		fDraggingDivider = false;
		return;
	}
	QE_Layer::MouseUp(x, y, button, modifiers, message);
}

// The background and the dividers are painted before the base class draws, since clearing
// afterwards would wipe out what it had drawn.
void
VanuDocView::Draw()
{
	QE_Graphics* g = Graphics();
	if (g != nullptr) {
		g->ClearToColor(fViews[0] != nullptr ? WidgetFill : kNoDocumentGrey);
		DrawDividers(*g);
	}
	QE_Layer::Draw();
}

void
VanuDocView::DrawDividers(QE_Graphics& g)
{
	if (fViews[0] == nullptr || fViews[1] == nullptr)
		return;
	QE_Rect first = fViews[0]->Frame();
	QE_Rect second = fViews[1]->Frame();
	if (fViewLayout == 2) {
		int c0 = first.right + 1;
		int c1 = second.left - 1;
		// The four lines need four different columns. A gap from 248 to 252 gives a difference of
		// 4 and leaves the middle column in the fill colour; below 3 the lines would fall on each
		// other, so none is drawn.
		if (c1 - c0 < 3)
			return;
		g.SetRGBColor(WidgetOutline);
		g.DrawVLine(first.top, first.bottom, c0);
		g.DrawVLine(first.top, first.bottom, c1);
		g.SetRGBColor(WidgetHighlight);
		g.DrawVLine(first.top, first.bottom, c0 + 1);
		g.SetRGBColor(WidgetShadow);
		g.DrawVLine(first.top, first.bottom, c1 - 1);
	} else if (fViewLayout == 3) {
		int r0 = first.bottom + 1;
		int r1 = second.top - 1;
		if (r1 - r0 < 3)
			return;
		g.SetRGBColor(WidgetOutline);
		g.DrawHLine(first.left, first.right, r0);
		g.DrawHLine(first.left, first.right, r1);
		g.SetRGBColor(WidgetHighlight);
		g.DrawHLine(first.left, first.right, r0 + 1);
		g.SetRGBColor(WidgetShadow);
		g.DrawHLine(first.left, first.right, r1 - 1);
	} else if (fViewLayout == 4) {
		// The code below uses all four frames without a test, so one empty slot means no dividers
		// at all.
		for (VanuView* view : fViews) {
			if (view == nullptr)
				return;
		}
		g.SetRGBColor(WidgetOutline);
		for (VanuView* view : fViews) {
			QE_Rect f = view->Frame();
			g.FrameRect(f.left - 1, f.top - 1, f.right + 1, f.bottom + 1);
		}
		// The ring two pixels out: lit from the top left.
		QE_Rect tl = fViews[0]->Frame();
		QE_Rect tr = fViews[1]->Frame();
		QE_Rect bl = fViews[2]->Frame();
		QE_Rect br = fViews[3]->Frame();
		// Together these lines give each gap the same profile as in the two-view layouts:
		// highlight beside the left or upper view, shadow beside the right or lower one. The
		// shadow is drawn second and so covers the highlight where they cross.
		g.SetRGBColor(WidgetHighlight);
		g.FrameRect(tl.left - 2, tl.top - 2, tl.right + 2, tl.bottom + 2);
		g.DrawHLine(tr.left - 2, tr.right + 2, tr.bottom + 2);
		g.DrawVLine(bl.top - 2, bl.bottom + 2, bl.right + 2);
		g.SetRGBColor(WidgetShadow);
		g.FrameRect(br.left - 2, br.top - 2, br.right + 2, br.bottom + 2);
		g.DrawVLine(tr.top - 2, tr.bottom + 2, tr.left - 2);
		g.DrawHLine(bl.left - 2, bl.right + 2, bl.top - 2);
	}
}
