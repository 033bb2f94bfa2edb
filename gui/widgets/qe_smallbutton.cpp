#include "gui/widgets/qe_smallbutton.h"

#include "core/qe_graphics.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/widgets/qe_buttonface.h"
#include "gui/widgets/qe_widgetmetrics.h"

QE_SmallButton::QE_SmallButton(const char* label, int message, int minimumWidth,
	int followFlags)
	:
	QE_BaseWidget(true, followFlags),
	fLabel(label),
	fMessage(message)
{
	SetFont(gBoldFont);
	int lineHeight = WidgetLineHeight();
	int width = TextWidth(fLabel.CStr()) + lineHeight;
	if (minimumWidth > 0 && minimumWidth > width)
		width = minimumWidth;
	ResizeTo(width, lineHeight);
}

QE_SmallButton::~QE_SmallButton() = default;

bool
QE_SmallButton::LooksPressed() const
{
	return fPressed && IsEnabled() && IsMouseDown(0);
}

void
QE_SmallButton::MouseDown(int /*x*/, int /*y*/, int /*button*/, int /*modifiers*/,
	const QE_Message& /*message*/)
{
	if (!IsEnabled())
		return;
	fPressed = true;
	Redraw(true);
}

void
QE_SmallButton::MouseMoved(int x, int y, int /*modifiers*/, const QE_Message& /*message*/)
{
	if (!IsEnabled())
		return;
	fPressed = Bounds().Contains(QE_Point(x, y));
	if (IsMouseDown(0))
		Redraw(true);
}

void
QE_SmallButton::MouseUp(int x, int y, int /*button*/, int /*modifiers*/,
	const QE_Message& /*message*/)
{
	if (!IsEnabled())
		return;
	bool inside = Bounds().Contains(QE_Point(x, y));
	fPressed = false;
	Redraw(true);
	if (inside)
		Dispatch(fMessage);	// last: the receiver may delete this button
}

void
QE_SmallButton::DrawContent(QE_Graphics& graphics)
{
	bool enabled = IsEnabled();
	QE_Rect content = DrawButtonFace(graphics, Bounds(), WidgetCornerRadius(), LooksPressed(),
		enabled, false);
	graphics.SetRGBColor(enabled ? Text : DisabledText);
	graphics.DrawTextInRect(fLabel.CStr(), content, 4, 4);
}
