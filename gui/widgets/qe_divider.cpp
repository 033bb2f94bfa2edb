/*
 * Paints an etched line of two one-pixel strokes along the middle of whatever bounds the widget
 * has; the orientation given at construction picks the initial size and the drawing axis.
 */
#include "gui/widgets/qe_divider.h"

#include "core/qe_graphics.h"
#include "gui/qe_colorscheme.h"

QE_Divider::QE_Divider(bool vertical, int followFlags)
	:
	QE_BaseWidget(true, followFlags),
	fVertical(vertical)
{
	if (fVertical)
		ResizeTo(2, 32);
	else
		ResizeTo(32, 2);
}

QE_Divider::~QE_Divider() = default;

// A shadow line with a highlight beside it, just left of (or above) the middle.
void
QE_Divider::DrawContent(QE_Graphics& graphics)
{
	QE_Rect bounds = Bounds();
	graphics.SetSmoothing(false);
	if (fVertical) {
		// A width of 10 puts the shadow at 4 and the highlight at 5; the initial width of 2 puts
		// them at 0 and 1.
		int x = bounds.left + bounds.Width() / 2 - 1;
		graphics.SetRGBColor(WidgetShadow);
		graphics.DrawVLine(bounds.top + 8, bounds.bottom - 8, x);
		graphics.SetRGBColor(WidgetHighlight);
		graphics.DrawVLine(bounds.top + 8, bounds.bottom - 8, x + 1);
	} else {
		int y = bounds.top + bounds.Height() / 2 - 1;
		graphics.SetRGBColor(WidgetShadow);
		graphics.DrawHLine(bounds.left + 8, bounds.right - 8, y);
		graphics.SetRGBColor(WidgetHighlight);
		graphics.DrawHLine(bounds.left + 8, bounds.right - 8, y + 1);
	}
}
