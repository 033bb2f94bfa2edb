/*
 * Draws one line of text in a widget sized once from that text; the 4 extra pixels keep the
 * measured width from filling the widget exactly.
 */
#include "gui/widgets/qe_statictext.h"

#include "core/qe_graphics.h"
#include "gui/qe_colorscheme.h"
#include "gui/widgets/qe_widgetmetrics.h"

QE_StaticText::QE_StaticText(const char* text, int alignment, int followFlags)
	:
	QE_BaseWidget(false, followFlags),
	fText(text),
	fAlignment(alignment)
{
	ResizeTo(TextWidth(fText.CStr()) + 4, WidgetLineHeight());
}

QE_StaticText::~QE_StaticText() = default;

void
QE_StaticText::DrawContent(QE_Graphics& graphics)
{
	graphics.SetRGBColor(Text);
	graphics.DrawTextInRect(fText.CStr(), Bounds(), fAlignment, 4);
}
