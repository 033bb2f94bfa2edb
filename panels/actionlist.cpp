/*
 * Draws a scrolling list of text rows, row 0 for the main timeline and the rest copied from the
 * current layer's actions, and turns mouse input into dispatched messages. Setting a document
 * leads to a rebuild, which drops the rows, copies the texts afresh and selects the row being
 * played. The selected row is held here, while the played row is read from the layer whenever it
 * is needed, so a change of pose takes just a redraw. Hit testing, scrolling into view and drawing
 * each work out row positions from the same inset, scroll offset and line height, and have to
 * change together.
 */
#include "panels/actionlist.h"

#include <cstring>

#include "core/qe_font.h"
#include "core/qe_graphics.h"
#include "core/qe_string.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_keys.h"
#include "gui/widgets/qe_scrollbar.h"
#include "gui/widgets/qe_widgetmetrics.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "panels/layerpanel.h"
#include "panels/panelpictures.h"

static const int kInset = 4;
static const int kSlack = 8;			// the rows may overrun the view by this much
static const int kMarkSpace = 4;		// between the played action's mark and its text
static const int kTextIndent = 2;		// from the inner edge to a row's text or mark
static const int kClipMargin = 2;		// the frame that the texts stay inside
static const float kDoubleClickSeconds = 0.5f;
static const int kMainlineString = 5205;

static int
Clamp(int value, int minimum, int maximum)
{
	return value < minimum ? minimum : (value > maximum ? maximum : value);
}

ActionList::ActionList()
	:
	QE_BaseWidget(true, FOLLOW_LEFT | FOLLOW_TOP | FOLLOW_RIGHT | FOLLOW_BOTTOM)
{
	// LineHeight goes by the font, so the font is set before the scroll steps are worked out.
	SetFont(gRegularFont);
	QE_Point size = Size();
	int lineHeight = LineHeight();
	fScrollBar = new QE_ScrollBar(size.y, true, MSG_VERTICAL_SCROLL,
		FOLLOW_TOP | FOLLOW_RIGHT | FOLLOW_BOTTOM);
	fScrollBar->MoveTo(size.x - ScrollBarWidth(), 0);
	fScrollBar->SetSteps(lineHeight, size.y - lineHeight);
	// There are no rows yet; AddItem switches the bar on once they need it.
	fScrollBar->Enable(false);
	AddChild(fScrollBar);
}

ActionList::~ActionList()
{
	RemoveAll();
}

void
ActionList::RemoveAll()
{
	// The array holds bare pointers, so the strings are deleted one by one before Clear. Pointers
	// got earlier from RowText or SelectedName dangle after this.
	for (int i = 0; i < fRows.Count(); i++)
		delete static_cast<QE_String*>(fRows.GetItem(i));
	fRows.Clear();
	// With -1 here the next AddItem selects its own row.
	fSelected = -1;
	fScrollOffset = 0;
	fScrollBar->SetValue(0);
}

int
ActionList::LineHeight() const
{
	return Font() != nullptr ? Font()->Height() : 0;
}

const char*
ActionList::RowText(int index) const
{
	if (index < 0 || index >= fRows.Count())
		return nullptr;
	return static_cast<QE_String*>(fRows.GetItem(index))->CStr();
}

const char*
ActionList::SelectedName() const
{
	return RowText(fSelected);
}

int
ActionList::MaxScrollOffset() const
{
	// Rows start kInset below the top, and the slack is twice that. Ten rows of 16 in a view 100
	// high give 160 - 100 + 8 = 68; at that offset the last row ends at 4 + 160 - 68 = 96, which
	// leaves the same gap below as above.
	int largest = LineHeight() * fRows.Count() - Size().y + kSlack;
	return largest > 0 ? largest : 0;
}

void
ActionList::ScrollTo(int offset)
{
	fScrollOffset = Clamp(offset, 0, MaxScrollOffset());
	fScrollBar->SetValue(fScrollOffset);
}

QE_Rect
ActionList::ListArea() const
{
	QE_Rect area = Bounds();
	area.right -= ScrollBarWidth();
	return area;
}

QE_Rect
ActionList::TextClip() const
{
	QE_Rect clip = ListArea();
	clip.Inset(kClipMargin, kClipMargin);
	return clip;
}

// The played row is in bold, the mainline row otherwise in italic.
QE_Font*
ActionList::RowFont(int index) const
{
	if (IsActiveRow(index))
		return gBoldFont;
	return index == 0 ? gItalicFont : Font();
}

int
ActionList::TextLeft(int index) const
{
	// With the area starting at 0 and a mark 10 wide, text begins at 6, or at 20 in the played
	// row.
	int x = ListArea().left + kInset + kTextIndent;
	if (IsActiveRow(index))
		x += PanelPicture(PANEL_ACTIVE_ACTION)->fWidth + kMarkSpace;
	return x;
}

int
ActionList::TextRight(int index) const
{
	QE_Font* font = RowFont(index);
	const char* text = RowText(index);
	int width = font != nullptr && text != nullptr ? font->StringWidth(text) : 0;
	// The last column is inclusive: text 30 wide starting at 6 ends at 35.
	return TextLeft(index) + width - 1;
}

QE_String
ActionList::MainlineText()
{
	return PanelString(kMainlineString, "--- Mainline ---");
}

int
ActionList::WidthShowingPlayed(const char* text)
{
	int textWidth = gBoldFont != nullptr ? gBoldFont->StringWidth(text) : 0;
	// With a mark 10 wide, bold text of 90 and a bar of 16 this is 4 + 2 + 10 + 4 + 90 + 4 + 16 =
	// 130. The terms mirror TextLeft and TextClip, so a change there belongs here too.
	return kInset + kTextIndent + PanelPicture(PANEL_ACTIVE_ACTION)->fWidth + kMarkSpace
		+ textWidth + 2 * kClipMargin + ScrollBarWidth();	// a gap as wide as the margin
}

void
ActionList::SetDocument(VanuDoc* doc)
{
	fDoc = doc;
	Rebuild();
}

void
ActionList::Rebuild()
{
	RemoveAll();
	if (fDoc == nullptr) {
		fScrollBar->Enable(false);
		Redraw(true);
		return;
	}
	// Rows go in without a redraw, as the Select that ends each path below redraws once for them
	// all.
	AddItem(MainlineText().CStr(), false);
	VanuLayer* layer = fDoc->CurrentLayer();
	if (layer == nullptr) {
		Select(0);
		return;
	}
	for (int i = 0; i < layer->fActions.Count(); i++)
		AddItem(static_cast<QE_String*>(layer->fActions.GetItem(i))->CStr(), false);
	// An empty pose means the main timeline. A pose that matches no row falls back to row 0 as
	// well.
	if (layer->CurrentPose()[0] == '\0' || !SelectByName(layer->CurrentPose()))
		Select(0);
}

void
ActionList::AddItem(const char* text, bool redraw)
{
	fRows.Add(new QE_String(text));
	// The formula of MaxScrollOffset before its limit at 0, since the sign decides about the bar:
	// in a view 100 high, five rows of 16 give -12 and no bar, six give 4.
	int range = LineHeight() * fRows.Count() - Size().y + kSlack;
	if (range >= 0) {
		fScrollBar->SetRange(0, range);
		fScrollBar->Enable(true);
	} else {
		fScrollBar->Enable(false);
	}
	if (fSelected < 0)
		fSelected = fRows.Count() - 1;
	if (redraw)
		Redraw(true);
}

void
ActionList::Select(int index)
{
	int count = fRows.Count();
	// An empty list is handled apart, because Clamp would get a maximum of -1 below its minimum of
	// 0.
	fSelected = count == 0 ? -1 : Clamp(index, 0, count - 1);
	if (fSelected >= 0) {
		int lineHeight = LineHeight();
		QE_Rect inner = Bounds();
		inner.Inset(kInset, kInset);
		int rowTop = inner.top - fScrollOffset + lineHeight * fSelected;
		int offset = fScrollOffset;
		// The row's top edge decides. A row starting below the view is aligned to its bottom: row
		// 9 at 16 a line with an inner height of 92 gives 160 - 92 = 68. One starting above is
		// aligned to the top, and otherwise the offset stays.
		if (rowTop > inner.bottom)
			offset = lineHeight * (fSelected + 1) - inner.Height();
		else if (rowTop < inner.top)
			offset = lineHeight * fSelected;
		ScrollTo(offset);
	}
	Redraw(true);
}

bool
ActionList::SelectByName(const char* text)
{
	// The match is exact, case included; null or an unknown text leaves the selection as it was.
	if (text == nullptr)
		return false;
	for (int i = 0; i < fRows.Count(); i++) {
		if (std::strcmp(RowText(i), text) == 0) {
			Select(i);
			return true;
		}
	}
	return false;
}

void
ActionList::MessageReceived(const QE_Message& message)
{
	if (message.fWhat == MSG_VERTICAL_SCROLL) {
		fScrollOffset = fScrollBar->Value();
		Redraw(true);
		return;
	}
	QE_View::MessageReceived(message);
}

void
ActionList::SetSize(int width, int height)
{
	ResizeTo(width, height);
}

void
ActionList::FrameResized(int oldWidth, int oldHeight, int newWidth, int newHeight)
{
	QE_BaseWidget::FrameResized(oldWidth, oldHeight, newWidth, newHeight);
	// Along the right edge whatever the size was when the bar was made.
	fScrollBar->MoveTo(newWidth - ScrollBarWidth(), 0);
	fScrollBar->ResizeTo(ScrollBarWidth(), newHeight);
	int lineHeight = LineHeight();
	// A page is one line short of the view, so a row stays in sight from one page to the next.
	fScrollBar->SetSteps(lineHeight, newHeight - lineHeight);
}

void
ActionList::MouseDown(int x, int y, int button, int /*modifiers*/, const QE_Message& /*message*/)
{
	// Cleared first, so that a press outside the rows cannot leave an earlier double click waiting
	// for its release.
	fArmed = false;
	if (!IsEnabled() || !ListArea().Contains(QE_Point(x, y)))
		return;
	int lineHeight = LineHeight();
	QE_Rect inner = Bounds();
	inner.Inset(kInset, kInset);
	int top = inner.top - fScrollOffset;
	for (int i = 0; i < fRows.Count(); i++) {
		// Takes the first row whose last pixel is not above y. With top at 4 and lines of 16, y =
		// 30 passes row 0, which ends at 19, and hits row 1, which ends at 35. Below the last row
		// nothing happens.
		if (top + lineHeight * (i + 1) - 1 < y)
			continue;
		if (i != fSelected || !fClickTimer.IsRunning()
				|| fClickTimer.Seconds() >= kDoubleClickSeconds) {
			fClickTimer.Start();
			// Set before the dispatches, so that their receivers find the new row selected.
			fSelected = i;
			Redraw(true);
			Dispatch(ACTION_LIST_SELECTED);
			if (button == 2)
				Dispatch(ACTION_LIST_CONTEXT_MENU);
		} else {
			// The second press only arms; MouseUp sends the message. The timer is not restarted,
			// so the time counts from the first press.
			fArmed = true;
		}
		return;
	}
}

void
ActionList::MouseUp(int /*x*/, int /*y*/, int /*button*/, int /*modifiers*/,
	const QE_Message& /*message*/)
{
	if (!fArmed)
		return;
	fArmed = false;
	Dispatch(ACTION_LIST_MAKE_ACTIVE);
}

void
ActionList::MouseWheel(float distance, int /*x*/, int /*y*/, int /*modifiers*/,
	const QE_Message& /*message*/)
{
	int step = 2 * LineHeight();
	int offset = fScrollOffset;
	if (distance > 0.0f)
		offset -= step;
	else if (distance < 0.0f)
		offset += step;
	ScrollTo(offset);
	Redraw(true);
}

// Row 0 is played while the layer plays its main timeline.
bool
ActionList::IsActiveRow(int index) const
{
	VanuLayer* layer = fDoc != nullptr ? fDoc->CurrentLayer() : nullptr;
	if (layer == nullptr)
		return false;
	const char* pose = layer->CurrentPose();
	if (pose[0] == '\0')
		return index == 0;
	// Row 0 is left out of the comparison, so an action named like the mainline text does not mark
	// it as played.
	return index > 0 && std::strcmp(RowText(index), pose) == 0;
}

void
ActionList::DrawContent(QE_Graphics& graphics)
{
	QE_Rect area = ListArea();
	bool enabled = IsEnabled();
	int radius = BoxCornerRadius();

	graphics.SetSmoothing(true);
	graphics.SetRGBColor(TextBackground);
	graphics.FillRoundRect(area.left + 1, area.top, area.right - 1, area.bottom, radius);
	graphics.SetRGBColor(WidgetShadow);
	graphics.FrameRoundRect(area.left + 1, area.top, area.right - 1, area.bottom, radius);
	if (enabled) {
		graphics.SetRGBColor(WidgetOutline);
		graphics.FrameRoundRect(area.left - 1, area.top + 1, area.right + 1, area.bottom - 1,
			radius);
	}
	QE_Rect clip = TextClip();
	// Set after the background and frame, which reach outside this rectangle.
	graphics.SetClip(float(clip.left), float(clip.top), float(clip.right), float(clip.bottom));

	QE_Rect inner = area;
	inner.Inset(kInset, kInset);
	int lineHeight = LineHeight();
	const QE_BitmapInfo* mark = PanelPicture(PANEL_ACTIVE_ACTION);
	for (int i = 0; i < fRows.Count(); i++) {
		int top = inner.top - fScrollOffset + lineHeight * i;
		// Rows wholly outside are skipped; those partly inside are drawn and cut by the clip.
		if (top + lineHeight <= area.top || top > area.bottom)
			continue;
		rgb_color colour = enabled ? Text : DisabledText;
		if (i == fSelected && enabled) {
			int bottom = top + lineHeight - 1;
			graphics.SetRGBColor(TextHighlight);
			graphics.FillRoundRect(inner.left, top, inner.right, bottom, WidgetCornerRadius());
			graphics.SetRGBColor(WidgetOutline);
			graphics.FrameRoundRect(inner.left, top, inner.right, bottom, WidgetCornerRadius());
			colour = HighlightedText;
		}
		QE_Font* font = RowFont(i);
		if (IsActiveRow(i)) {
			graphics.DrawImageAlpha(*mark, float(inner.left + kTextIndent),
				float(top + (lineHeight - mark->fHeight) / 2), false);
		}
		int x = TextLeft(i);
		if (font == nullptr)
			continue;
		graphics.SetFont(font);
		graphics.SetRGBColor(colour);
		// Centres the text by its ascent: a line of 16 with an ascent of 12 puts the baseline at
		// top + 8 + 6 = 14.
		graphics.MoveTo(float(x), float(top + lineHeight / 2 + font->Ascent() / 2));
		graphics.DrawText(RowText(i), 1, 0);
	}
	graphics.ResetClip();
	graphics.SetSmoothing(false);
	graphics.SetFont(Font());
	fScrollBar->Redraw(false);
}
