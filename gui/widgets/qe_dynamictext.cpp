/*
 * Shows one line of text in a widget measured only once, in the constructor. Both number overloads
 * of SetValue format into a local buffer and end in the text overload, which stores and redraws.
 */
#include "gui/widgets/qe_dynamictext.h"

#include <cstdio>

#include "core/qe_graphics.h"
#include "gui/qe_colorscheme.h"
#include "gui/widgets/qe_widgetmetrics.h"

QE_DynamicText::QE_DynamicText(const char* text, int minimumWidth, int alignment,
	int followFlags)
	:
	QE_BaseWidget(true, followFlags),
	fText(text),
	fAlignment(alignment)
{
	int width = TextWidth(fText.CStr()) + 4;
	// A minimum leaves room for longer values set later: a text 30 wide needs 34, but a minimum of
	// 60 makes it 60.
	if (minimumWidth > 0 && minimumWidth > width)
		width = minimumWidth;
	ResizeTo(width, WidgetLineHeight());
}

QE_DynamicText::~QE_DynamicText() = default;

void
QE_DynamicText::DrawContent(QE_Graphics& graphics)
{
	graphics.SetRGBColor(IsEnabled() ? Text : DisabledText);
	graphics.DrawTextInRect(fText.CStr(), Bounds(), fAlignment, 4);
}

void
QE_DynamicText::SetValue(const char* text)
{
	fText.Set(text);
	Redraw(true);
}

void
QE_DynamicText::SetValue(int value)
{
	char text[32];
	std::snprintf(text, sizeof(text), "%ld", long(value));
	SetValue(text);
}

void
QE_DynamicText::SetValue(float value)
{
	// Wide enough for any float in this form: FLT_MAX has 39 digits.
	char text[64];
	std::snprintf(text, sizeof(text), "%0.2f", double(value));
	SetValue(text);
}
