/*
 * Keeps the labels as heap strings in a pointer array and draws them as rows shifted up by a pixel
 * offset. That offset is shared with the child scroll bar: ScrollTo clamps it and hands it to the
 * bar, and the bar's own moves come back as a message. Additions end in ItemsAdded, which sets the
 * bar's range and makes the first selection. Keys and the program select through SetSelItem, which
 * also scrolls, while a mouse press sets the selection directly. Mouse and keys dispatch the
 * list's message last, once the new state is in place.
 */
#include "gui/widgets/qe_textlist.h"

#include <cstring>

#include "core/qe_font.h"
#include "core/qe_graphics.h"
#include "core/qe_string.h"
#include "gui/qe_colorscheme.h"
#include "gui/widgets/qe_scrollbar.h"
#include "gui/widgets/qe_widgetmetrics.h"

// The text area lies this far inside the box.
static const int kTextInset = 4;

static int
Clamp(int value, int minimum, int maximum)
{
	return value < minimum ? minimum : (value > maximum ? maximum : value);
}

QE_TextList::QE_TextList(int message, int followFlags)
	:
	QE_BaseWidget(true, followFlags),
	fMessage(message)
{
	QE_Point size = Size();
	int lineHeight = LineHeight();
	fScrollBar = new QE_ScrollBar(size.y, true, MSG_VERTICAL_SCROLL,
		FOLLOW_TOP | FOLLOW_RIGHT | FOLLOW_BOTTOM);
	fScrollBar->MoveTo(size.x - ScrollBarWidth(), 0);
	// The second step is a line short of the height, so a jump of that size keeps one line of the
	// old view in sight.
	fScrollBar->SetSteps(lineHeight, size.y - lineHeight);
	fScrollBar->Enable(false);
	AddChild(fScrollBar);
}

QE_TextList::~QE_TextList()
{
	// The array holds plain pointers, so the strings must be deleted one by one before it is
	// cleared.
	for (int i = 0; i < fItems.Count(); i++)
		delete static_cast<QE_String*>(fItems.GetItem(i));
	fItems.Clear();
}

int
QE_TextList::LineHeight() const
{
	return Font() != nullptr ? Font()->Height() : 0;
}

QE_Rect
QE_TextList::TextArea() const
{
	QE_Rect area = Bounds();
	area.right -= ScrollBarWidth();
	area.Inset(kTextInset, kTextInset);
	return area;
}

int
QE_TextList::MaxScrollOffset() const
{
	// The rows plus the inset above and below, less the height: 10 rows of 16 pixels in a list 100
	// high give 160 - 100 + 8 = 68.
	int largest = LineHeight() * fItems.Count() - Size().y + 2 * kTextInset;
	return largest > 0 ? largest : 0;
}

const char*
QE_TextList::GetItem(int index) const
{
	// SelItemLabel relies on this check: with nothing selected it passes -1 and gets null.
	if (index < 0 || index >= fItems.Count())
		return nullptr;
	return static_cast<QE_String*>(fItems.GetItem(index))->CStr();
}

const char*
QE_TextList::SelItemLabel() const
{
	return GetItem(fSelection);
}

void
QE_TextList::AddItem(const char* label)
{
	fItems.Add(new QE_String(label));
	ItemsAdded();
}

void
QE_TextList::AddItemAlphabetically(const char* label)
{
	QE_String* item = new QE_String(label);
	int index = 0;
	// Going on past equal labels puts the new one after them: a second "b" added to a, b, c gets
	// index 2. The search expects sorted items; otherwise it stops at the first greater one.
	while (index < fItems.Count()
			&& item->Compare(static_cast<QE_String*>(fItems.GetItem(index))->CStr()) >= 0)
		index++;
	fItems.Insert(item, index);
	ItemsAdded();
}

// The rows that do not fit set the bar's range; a range of 0..0 still enables
// the bar when they fill the area exactly.
void
QE_TextList::ItemsAdded()
{
	// Unlike MaxScrollOffset this keeps a negative result, which tells rows with room to spare
	// from an exact fit.
	int excess = LineHeight() * fItems.Count() - Size().y + 2 * kTextInset;
	if (excess >= 0) {
		fScrollBar->SetRange(0, excess);
		fScrollBar->Enable(true);
	} else {
		fScrollBar->Enable(false);
	}
	// The selection is -1 only while the list is empty, so this picks row 0 when the first item
	// arrives.
	if (fSelection < 0)
		fSelection = fItems.Count() - 1;
	Redraw(true);
}

void
QE_TextList::RemoveItem(int index)
{
	// Taken before the removal, because the selection test below needs the old last index.
	int count = fItems.Count();
	if (index < 0 || index >= count)
		return;
	delete static_cast<QE_String*>(fItems.RemoveAt(index));
	// Removing the selected last item selects the one before it; elsewhere
	// the selection stays with its label, or on the item moving into its place.
	if (index < fSelection || fSelection == count - 1)
		fSelection--;
	Redraw(true);
}

void
QE_TextList::SetSelItem(int index)
{
	int count = fItems.Count();
	if (count == 0) {
		fSelection = -1;
		Redraw(true);
		return;
	}
	// The clamp lets KeyDown pass the neighbouring index without a check of its own; at either end
	// the selection stays put.
	fSelection = Clamp(index, 0, count - 1);

	int lineHeight = LineHeight();
	QE_Rect inner = Bounds();
	inner.Inset(kTextInset, kTextInset);
	int rowTop = TextArea().top - fScrollOffset + lineHeight * fSelection;
	// The offset is kept while the row's top edge lies within the inner box. With rows of 16
	// pixels and an inner height of 92, row 9 below the box gives 16 * 10 - 92 = 68.
	int offset = fScrollOffset;
	if (rowTop > inner.bottom)
		offset = lineHeight * (fSelection + 1) - inner.Height();	// ends at the bottom
	else if (rowTop < inner.top)
		offset = lineHeight * fSelection;	// starts at the top
	// Called even for an unchanged offset, since it may have to be clamped again after rows were
	// removed or the list was resized.
	ScrollTo(offset);
	Redraw(true);
}

bool
QE_TextList::SetSelItem(const char* label)
{
	if (label == nullptr)
		return false;
	for (int i = 0; i < fItems.Count(); i++) {
		if (std::strcmp(GetItem(i), label) == 0) {
			SetSelItem(i);
			return true;
		}
	}
	return false;
}

void
QE_TextList::SetItemLabel(int index, const char* label)
{
	if (index < 0 || index >= fItems.Count())
		return;
	static_cast<QE_String*>(fItems.GetItem(index))->Set(label);
	Redraw(true);
}

void
QE_TextList::ScrollTo(int offset)
{
	fScrollOffset = Clamp(offset, 0, MaxScrollOffset());
	fScrollBar->SetValue(fScrollOffset);
}

void
QE_TextList::MessageReceived(const QE_Message& message)
{
	if (message.fWhat == MSG_VERTICAL_SCROLL) {
		// Taken from the bar as it is; going through ScrollTo would set the bar's value again in
		// answer to its own message.
		fScrollOffset = fScrollBar->Value();
		Redraw(true);
		return;
	}
	QE_BaseWidget::MessageReceived(message);
}

void
QE_TextList::SetSize(int width, int height)
{
	ResizeTo(width, height);
}

void
QE_TextList::FrameResized(int oldWidth, int oldHeight, int newWidth, int newHeight)
{
	QE_BaseWidget::FrameResized(oldWidth, oldHeight, newWidth, newHeight);
	int lineHeight = LineHeight();
	fScrollBar->SetSteps(lineHeight, newHeight - lineHeight);
}

void
QE_TextList::Layout()
{
}

// The list does not tell single from double presses: each press on a row
// sends the message again.
void
QE_TextList::MouseDown(int x, int y, int /*button*/, int /*modifiers*/,
	const QE_Message& /*message*/)
{
	if (!IsEnabled())
		return;
	QE_Rect rows = Bounds();
	rows.right -= ScrollBarWidth();
	if (!rows.Contains(QE_Point(x, y)))
		return;
	int lineHeight = LineHeight();
	// The same origin DrawContent uses, so a press meets the row drawn there.
	int top = TextArea().top - fScrollOffset;
	for (int i = 0; i < fItems.Count(); i++) {
		// The first row ending at or below the pointer wins. With the top at 4 and rows of 16
		// pixels, row 0 ends at 19, so y = 20 picks row 1 and y = 1, in the inset, picks row 0.
		// Below the last row nothing matches and nothing is sent.
		if (top + lineHeight * (i + 1) - 1 >= y) {
			fSelection = i;
			Redraw(true);
			Dispatch(fMessage);	// last: the receiver may delete this list
			return;
		}
	}
}

void
QE_TextList::MouseWheel(float distance, int /*x*/, int /*y*/, int /*modifiers*/,
	const QE_Message& /*message*/)
{
	// Only the sign of the distance counts, not its size.
	int step = 2 * LineHeight();
	int offset = fScrollOffset;
	if (distance > 0.0f)
		offset -= step;
	else if (distance < 0.0f)
		offset += step;
	ScrollTo(offset);
	Redraw(true);
}

void
QE_TextList::KeyDown(int key, int /*modifiers*/)
{
	if (key == KEY_DOWN)
		SetSelItem(fSelection + 1);
	else if (key == KEY_UP)
		SetSelItem(fSelection - 1);	// from no selection the first row too
	else
		return;
	// Sent even when the clamp left the selection where it was; keys other than Up and Down have
	// returned already.
	Dispatch(fMessage);
}

bool
QE_TextList::AcceptsFocus()
{
	return true;
}

void
QE_TextList::DrawContent(QE_Graphics& graphics)
{
	QE_Rect bounds = Bounds();
	int barWidth = ScrollBarWidth();
	int radius = BoxCornerRadius();
	bool enabled = IsEnabled();

	// The box runs on under the bar, so its corners there are cut off square.
	graphics.SetSmoothing(true);
	graphics.SetClip(float(bounds.left), float(bounds.top), float(bounds.right - barWidth),
		float(bounds.bottom));
	graphics.SetRGBColor(TextBackground);
	graphics.FillRoundRect(bounds.left + 1, bounds.top, bounds.right - 1, bounds.bottom, radius);
	graphics.SetRGBColor(WidgetShadow);
	graphics.FrameRoundRect(bounds.left + 1, bounds.top, bounds.right - 1, bounds.bottom, radius);
	if (enabled) {
		graphics.SetRGBColor(WidgetOutline);
		graphics.FrameRoundRect(bounds.left, bounds.top + 1, bounds.right, bounds.bottom - 1,
			radius);
	}

	// Rows scroll by pixels and may be cut at either end; this tighter clip keeps them off the
	// frame.
	graphics.SetClip(float(bounds.left + 2), float(bounds.top + 2),
		float(bounds.right - barWidth - 2), float(bounds.bottom - 2));
	graphics.SetFont(Font());
	QE_Rect area = TextArea();
	int lineHeight = LineHeight();
	int ascent = Font() != nullptr ? Font()->Ascent() : 0;
	int highlightRadius = WidgetCornerRadius();
	for (int i = 0; i < fItems.Count(); i++) {
		int top = area.top - fScrollOffset + lineHeight * i;
		if (top + lineHeight <= bounds.top || top > bounds.bottom)
			continue;	// wholly outside the box
		// A disabled list shows no highlight, but the selection itself is kept.
		rgb_color color = enabled ? Text : DisabledText;
		if (i == fSelection && enabled) {
			int bottom = top + lineHeight - 1;
			graphics.SetRGBColor(TextHighlight);
			graphics.FillRoundRect(area.left, top, area.right, bottom, highlightRadius);
			graphics.SetRGBColor(WidgetOutline);
			graphics.FrameRoundRect(area.left, top, area.right, bottom, highlightRadius);
			color = HighlightedText;
		}
		graphics.SetRGBColor(color);
		// Half the line plus half the ascent centres the text roughly: 16 and 12 put the baseline
		// 14 pixels below the row's top.
		graphics.MoveTo(float(area.left + 2), float(top + lineHeight / 2 + ascent / 2));
		graphics.DrawText(GetItem(i), 1, 0);
	}
	graphics.ResetClip();
	graphics.SetSmoothing(false);
	// The bar draws through the layer's graphics too: nothing is drawn with
	// graphics after this.
	fScrollBar->Redraw(false);
}
