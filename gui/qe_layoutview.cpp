#include "gui/qe_layoutview.h"

#include <algorithm>

// The layout works on one axis (along which children are stacked) and the
// other (across which they are aligned); these read and write a point or a
// view's frame by axis so that rows and columns share every line of code.
static int
Along(const QE_Point& point, bool vertical)
{
	return vertical ? point.y : point.x;
}

static int
Across(const QE_Point& point, bool vertical)
{
	return vertical ? point.x : point.y;
}

static QE_Point
MakePoint(int along, int across, bool vertical)
{
	return vertical ? QE_Point(across, along) : QE_Point(along, across);
}

// Moves the view across the axis only.
static void
MoveAcross(QE_View* view, int across, bool vertical)
{
	QE_Point position = view->Position();
	QE_Point moved = MakePoint(Along(position, vertical), across, vertical);
	view->MoveTo(moved.x, moved.y);
}

// Lines the children up across the axis in the extent available to them
// (the layout's size across minus both margins).
static void
AlignAcross(QE_LayoutView* layout, int marginAcross, int available)
{
	bool vertical = layout->IsVertical();
	for (int i = 0; i < layout->CountChildren(); i++) {
		QE_View* child = layout->ChildAt(i);
		int extent = Across(child->Size(), vertical);
		if (child->Alignment() == ALIGN_TOP || extent >= available)
			continue;
		switch (child->Alignment()) {
			case ALIGN_CENTER:
				MoveAcross(child, marginAcross + (available - extent) / 2, vertical);
				break;
			case ALIGN_BOTTOM:
				MoveAcross(child, marginAcross + available - extent, vertical);
				break;
			case ALIGN_FILL: {
				QE_Point size = MakePoint(Along(child->Size(), vertical),
					available - child->Indent(), vertical);
				child->SetSize(size.x, size.y);
				// The child placed its own children for its old size, in the
				// placing pass as well, so it places them again.
				child->Arrange();
				break;
			}
			default:
				break;
		}
	}
}

QE_LayoutView::QE_LayoutView(int vertical, int spacing, int marginX, int marginY,
	int followFlags)
	:
	QE_View(followFlags),
	fVertical(vertical),
	fSpacing(spacing),
	fMarginX(marginX),
	fMarginY(marginY)
{
}

QE_Point
QE_LayoutView::PreferredSize()
{
	int count = CountChildren();
	if (count == 0)
		return QE_View::PreferredSize();
	bool vertical = IsVertical();
	QE_Point margin(fMarginX, fMarginY);
	int along = 2 * Along(margin, vertical) + fSpacing * (count - 1);
	int across = 0;
	for (int i = 0; i < count; i++) {
		QE_View* child = ChildAt(i);
		QE_Point size = child->PreferredSize();
		along += Along(size, vertical);
		int extent = Across(size, vertical) + child->Indent();
		across = i == 0 ? extent : std::max(across, extent);
	}
	across += 2 * Across(margin, vertical);
	return MakePoint(along, across, vertical);
}

void
QE_LayoutView::Layout()
{
	LayoutChildren(false);
	QE_Point size = PreferredSize();
	SetSize(size.x, size.y);
}

void
QE_LayoutView::Arrange()
{
	LayoutChildren(true);
}

void
QE_LayoutView::AddChild(QE_View* view, int alignment, int indent)
{
	if (view == nullptr)
		return;
	QE_LayoutView* target = Innermost();
	int totalIndent = indent + fCurrentIndent;
	if (target != this)
		totalIndent += target->fCurrentIndent;
	view->SetAlignment(alignment);
	view->SetIndent(totalIndent);
	target->QE_View::AddChild(view);
}

void
QE_LayoutView::AddPadding(int size)
{
	bool vertical = Innermost()->IsVertical();
	QE_PaddingView* padding = new QE_PaddingView(vertical ? 1 : size, vertical ? size : 1,
		FOLLOW_LEFT | FOLLOW_TOP);
	AddChild(padding, ALIGN_LEFT, 0);
}

void
QE_LayoutView::PushH(int alignment, int spacing, int marginX, int marginY, int followFlags)
{
	Push(0, alignment, spacing, marginX, marginY, followFlags);
}

void
QE_LayoutView::PushV(int alignment, int spacing, int marginX, int marginY, int followFlags)
{
	Push(1, alignment, spacing, marginX, marginY, followFlags);
}

void
QE_LayoutView::PushH2(int alignment, int spacing)
{
	PushH(alignment, spacing < 0 ? fSpacing : spacing, 0, 0, FOLLOW_LEFT | FOLLOW_TOP);
}

void
QE_LayoutView::PushV2(int alignment, int spacing)
{
	PushV(alignment, spacing < 0 ? fSpacing : spacing, 0, 0, FOLLOW_LEFT | FOLLOW_TOP);
}

void
QE_LayoutView::Pop()
{
	if (fIgnoredPushes > 0) {
		fIgnoredPushes--;
		return;
	}
	if (fOpenDepth >= 0)
		fNested[fOpenDepth--] = nullptr;
}

void
QE_LayoutView::LayoutChildren(bool place)
{
	int count = CountChildren();
	for (int i = 0; i < count; i++) {
		if (place)
			ChildAt(i)->Arrange();
		else
			ChildAt(i)->Layout();
	}
	if (count == 0)
		return;

	bool vertical = IsVertical();
	QE_Point margin(fMarginX, fMarginY);
	int marginAlong = Along(margin, vertical);
	int marginAcross = Across(margin, vertical);
	if (!place) {
		int along = marginAlong;
		for (int i = 0; i < count; i++) {
			QE_View* child = ChildAt(i);
			QE_Point position = MakePoint(along, marginAcross + child->Indent(), vertical);
			QE_Point size = child->PreferredSize();
			child->MoveTo(position.x, position.y);
			child->SetSize(size.x, size.y);
			along += Along(child->Size(), vertical) + fSpacing;
		}
	}

	int available = 0;
	if (place) {
		available = Across(Size(), vertical) - 2 * marginAcross;
	} else {
		for (int i = 0; i < count; i++) {
			QE_View* child = ChildAt(i);
			int end = Across(child->Position(), vertical) + Across(child->Size(), vertical);
			available = i == 0 ? end : std::max(available, end);
		}
		available -= marginAcross;
	}
	AlignAcross(this, marginAcross, available);
}

QE_LayoutView*
QE_LayoutView::Innermost()
{
	return fOpenDepth >= 0 ? fNested[fOpenDepth] : this;
}

void
QE_LayoutView::Push(int vertical, int alignment, int spacing, int marginX, int marginY,
	int followFlags)
{
	// Past the deepest nesting the push opens nothing: later children go to
	// the innermost open layout, and the matching Pop closes nothing, so the
	// layouts opened before stay paired with their own Pops.
	if (fOpenDepth == LAYOUT_MAX_NESTED - 1) {
		fIgnoredPushes++;
		return;
	}
	QE_LayoutView* nested = new QE_LayoutView(vertical, spacing, marginX, marginY,
		followFlags);
	AddChild(nested, alignment, 0);
	fNested[++fOpenDepth] = nested;
}

QE_PaddingView::QE_PaddingView(int width, int height, int followFlags)
	:
	QE_View(followFlags),
	fSize(width, height)
{
	ResizeTo(width, height);
}
