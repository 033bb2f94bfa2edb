#include "gui/widgets/qe_tabview.h"

#include "core/qe_font.h"
#include "core/qe_graphics.h"
#include "core/qe_status.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_layer.h"
#include "gui/widgets/qe_widgetmetrics.h"

// Pixels around the page, below the tab row; the first tab's left edge.
static const int kInset = 8;
// What a tab is wider than its label.
static const int kTabPadding = 16;
// Pixels a tab shares with its right neighbour.
static const int kTabOverlap = 2;

static void
FrameRound(QE_Graphics& graphics, const QE_Rect& rect, int radius)
{
	graphics.FrameRoundRect(rect.left, rect.top, rect.right, rect.bottom, radius);
}

QE_TabView::QE_TabView(int followFlags)
	:
	QE_View(followFlags),
	fTabHeight(gBoldFont != nullptr ? 2 * gBoldFont->Ascent() : 0)
{
}

QE_TabView::~QE_TabView()
{
	// The shown page leaves the children, so the view destructor does not
	// delete it a second time.
	ClearChildren();
	for (int i = 0; i < fCount; i++)
		delete fPages[i];
}

// The page shown so far stays the tab view's; anything else added as a child
// is owned like any view's child and goes.
void
QE_TabView::ClearChildren()
{
	while (CountChildren() > 0) {
		QE_View* child = ChildAt(0);
		RemoveChild(child);
		bool isPage = false;
		for (int i = 0; i < fCount; i++)
			isPage = isPage || fPages[i] == child;
		if (!isPage)
			delete child;
	}
}

int
QE_TabView::AddTab(const char* label, QE_View* page)
{
	if (page == nullptr || fCount >= TAB_VIEW_MAX_TABS) {
		delete page;
		return QE_BAD_ARGUMENT;
	}
	fLabels[fCount].Set(label != nullptr ? label : "");
	fPages[fCount] = page;
	int labelWidth = gBoldFont != nullptr ? gBoldFont->StringWidth(fLabels[fCount].CStr()) : 0;
	fTabWidths[fCount] = labelWidth + kTabPadding;
	fCount++;
	return QE_OK;
}

int
QE_TabView::TabLeft(int index) const
{
	if (index < 0 || index >= fCount)
		return -1;
	int left = kInset;
	for (int i = 0; i < index; i++)
		left += fTabWidths[i] - kTabOverlap;
	return left;
}

int
QE_TabView::TabWidth(int index) const
{
	return index >= 0 && index < fCount ? fTabWidths[index] : 0;
}

const char*
QE_TabView::TabLabel(int index) const
{
	return index >= 0 && index < fCount ? fLabels[index].CStr() : "";
}

QE_View*
QE_TabView::Page(int index) const
{
	return index >= 0 && index < fCount ? fPages[index] : nullptr;
}

int
QE_TabView::TabAt(int x) const
{
	for (int i = 0; i < fCount; i++) {
		int left = TabLeft(i);
		if (left + 1 < x && x < left + fTabWidths[i] - 1)
			return i;
	}
	return -1;
}

void
QE_TabView::SelectTab(int index)
{
	if (fCount == 0)
		return;
	if (index < 0)
		fSelected = 0;
	else
		fSelected = index < fCount - 1 ? index : fCount - 1;

	ClearChildren();

	QE_Rect content = Bounds();
	content.Inset(kInset, kInset);
	content.top += fTabHeight;
	QE_View* page = fPages[fSelected];
	int pageWidth = page->Size().x;
	if (pageWidth < content.Width())
		content.Offset((content.Width() - pageWidth) / 2, 0);
	page->MoveTo(content.left, content.top);
	AddChild(page);

	Draw();
	QE_Layer* layer = Layer();
	if (layer != nullptr)
		layer->Paint(layer->Bounds());
	else
		Refresh();
}

QE_Point
QE_TabView::PreferredSize()
{
	int pageWidth = 1;
	int pageHeight = 1;
	for (int i = 0; i < fCount; i++) {
		QE_Point size = fPages[i]->PreferredSize();
		if (size.x > pageWidth)
			pageWidth = size.x;
		if (size.y > pageHeight)
			pageHeight = size.y;
	}
	int rowWidth = 0;
	for (int i = 0; i < fCount; i++)
		rowWidth += i == 0 ? fTabWidths[i] : fTabWidths[i] - kTabOverlap;
	int width = rowWidth + 2 * kInset;
	if (pageWidth + 2 * kInset > width)
		width = pageWidth + 2 * kInset;
	return QE_Point(width, pageHeight + fTabHeight + 2 * kInset);
}

void
QE_TabView::Layout()
{
	for (int i = 0; i < fCount; i++)
		fPages[i]->Layout();
	QE_Point size = PreferredSize();
	SetSize(size.x, size.y);
	SelectTab(fSelected);
}

void
QE_TabView::MouseDown(int x, int y, int button, int modifiers, const QE_Message& message)
{
	QE_View::MouseDown(x, y, button, modifiers, message);
	if (y >= fTabHeight)
		return;
	int tab = TabAt(x);
	if (tab >= 0)
		SelectTab(tab);
}

// The tab reaches below the tab row, so that its lower rounded corners end
// up under the body drawn after it.
void
QE_TabView::DrawTab(QE_Graphics& graphics, int index, bool selected)
{
	int radius = BoxCornerRadius();
	int left = TabLeft(index);
	int width = fTabWidths[index];
	QE_Rect tab(left, 0, left + width - 1, fTabHeight - 1 + radius + 2);
	if (selected) {
		graphics.SetRGBColor(TabBackground);
		graphics.FillRoundRect(tab.left, tab.top, tab.right, tab.bottom, radius);
	} else {
		graphics.FillGradientRect(tab.left, tab.top, tab.right, tab.bottom, radius, true,
			TabGradient1, TabGradient2);
	}
	graphics.SetRGBColor(WidgetShadow);
	FrameRound(graphics, tab, radius);
	QE_Rect outer(tab.left - 1, tab.top + 1, tab.right + 1, tab.bottom - 1);
	graphics.SetRGBColor(WidgetOutline);
	FrameRound(graphics, outer, radius);
	graphics.SetRGBColor(Text);
	graphics.DrawTextInRect(fLabels[index].CStr(),
		QE_Rect(left - 1, 1, left + width, fTabHeight - 2), 4, 4);
}

void
QE_TabView::Draw()
{
	QE_Graphics* graphics = Graphics();
	if (graphics == nullptr)
		return;
	QE_Rect bounds = Bounds();
	int radius = BoxCornerRadius();
	graphics->SetFont(gBoldFont);
	graphics->SetCurveStep(2.0f);
	graphics->SetSmoothing(true);
	graphics->ClearToColor(DialogBackground);

	// Right to left: each tab covers the edge it shares with its right
	// neighbour, and the selected one lies over both of its neighbours.
	for (int i = fCount - 1; i >= 0; i--) {
		if (i != fSelected)
			DrawTab(*graphics, i, false);
	}
	if (fCount > 0)
		DrawTab(*graphics, fSelected, true);

	QE_Rect body(bounds.left, bounds.top + fTabHeight, bounds.right, bounds.bottom - 1);
	QE_Rect inner(body.left + 1, body.top + 1, body.right - 1, body.bottom + 1);
	graphics->SetRGBColor(TabBackground);
	graphics->FillRoundRect(inner.left, inner.top, inner.right, inner.bottom, radius);
	graphics->SetRGBColor(WidgetShadow);
	FrameRound(*graphics, inner, radius);
	graphics->SetRGBColor(WidgetOutline);
	FrameRound(*graphics, body, radius);

	// The body's top edge stays open under the selected tab.
	if (fCount > 0) {
		graphics->SetSmoothing(false);
		int left = TabLeft(fSelected);
		QE_Rect join(left, fTabHeight, left + fTabWidths[fSelected] - 1, fTabHeight + 1);
		graphics->SetRGBColor(WidgetShadow);
		graphics->FillRect(join);
		join.Inset(1, 0);
		graphics->SetRGBColor(TabBackground);
		graphics->FillRect(join);
	}
	QE_View::Draw();
}
