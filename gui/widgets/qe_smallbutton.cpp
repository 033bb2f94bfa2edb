/*
 * Sizes a push button once, when it is built, from its label and the text line height, then draws
 * the label over the shared button face.
 */
#include "gui/widgets/qe_smallbutton.h"

#include "core/qe_graphics.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/widgets/qe_buttonface.h"
#include "gui/widgets/qe_widgetmetrics.h"

QE_SmallButton::QE_SmallButton(const char* label, int message, int minimumWidth,
	int followFlags)
	:
	QE_PressWidget(message, followFlags),
	fLabel(label)
{
	SetFont(gBoldFont);
	int lineHeight = WidgetLineHeight();
	int width = TextWidth(fLabel.CStr()) + lineHeight;
	// A 40-pixel label with a line height of 20 gives 60; a minimumWidth of 80 widens that to 80.
	if (minimumWidth > 0 && minimumWidth > width)
		width = minimumWidth;
	ResizeTo(width, lineHeight);
}

QE_SmallButton::~QE_SmallButton() = default;

void
QE_SmallButton::DrawContent(QE_Graphics& graphics)
{
	bool enabled = IsEnabled();
	QE_Rect content = DrawButtonFace(graphics, Bounds(), WidgetCornerRadius(), LooksPressed(),
		enabled, false);
	graphics.SetRGBColor(enabled ? Text : DisabledText);
	graphics.DrawTextInRect(fLabel.CStr(), content, 4, 4);
}
