/*
 * Keeps two strings and paints them into one framed strip. Each setter stores its text, repaints
 * the whole strip and then calls Refresh, while Draw runs the same painting before the base class
 * draws. The right text is laid out first, and its measured width decides how much room the left
 * text gets.
 */
#include "app/statusbarview.h"

#include "core/qe_font.h"
#include "core/qe_graphics.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_keys.h"
#include "gui/widgets/qe_widgetmetrics.h"

StatusBarView::StatusBarView(const QE_Rect& frame)
	: QE_View(FOLLOW_LEFT | FOLLOW_RIGHT | FOLLOW_BOTTOM)
{
	MoveTo(frame.left, frame.top);
	ResizeTo(frame.Width(), frame.Height());
}

void
StatusBarView::Draw()
{
	DrawContent();
	QE_View::Draw();
}

void
StatusBarView::SetLeftText(const char* text)
{
	fLeftText = text != nullptr ? text : "";
	DrawContent();
	Refresh();
}

void
StatusBarView::SetRightText(const char* text)
{
	fRightText = text != nullptr ? text : "";
	DrawContent();
	Refresh();
}

void
StatusBarView::DrawContent()
{
	QE_Graphics* g = Graphics();
	if (g == nullptr)
		return;
	QE_Rect bounds = Bounds();
	g->ClearToColor(WidgetFill);
	g->SetRGBColor(WidgetOutline);
	g->FrameRect(bounds.left, bounds.top, bounds.right, bounds.bottom);
	g->SetSmoothing(true);
	g->FrameRoundRect(bounds.left, bounds.top, bounds.right, bounds.bottom,
		WidgetCornerRadius());
	g->SetSmoothing(false);
	g->SetRGBColor(Text);
	g->SetFont(gRegularFont);
	QE_Rect r = bounds;
	r.left += 4;
	r.right -= 4;
	g->DrawTextInRect(fRightText.CStr(), r, 1, 4);
	// With a right text 60 pixels wide, the left text's area ends 76 pixels before the inset edge
	// and is clipped there; without a font just the gap of 16 is kept.
	int rightWidth = gRegularFont != nullptr ? gRegularFont->StringWidth(fRightText.CStr()) : 0;
	r.right -= rightWidth + 16;
	g->SetClip(float(r.left), float(r.top), float(r.right), float(r.bottom));
	g->DrawTextInRect(fLeftText.CStr(), r, 0, 4);
	g->ResetClip();
}
