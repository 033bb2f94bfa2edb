#include "gui/widgets/qe_widgetmetrics.h"

#include "core/qe_font.h"
#include "core/qe_round.h"
#include "gui/qe_fonts.h"

// Single-precision factors, so the sizes come out as they always have: 18/11,
// 6/11, 5/11 and 3/11 of the ascent, and two steps of the line height.
static const float kLineFactor = 1.6363636f;
static const float kBoxRadiusFactor = 0.54545456f;
static const float kButtonRadiusFactor = 0.45454547f;
static const float kWidgetRadiusFactor = 0.27272728f;
static const float kButtonHeightFactor = 1.222f;
static const float kScrollBarFactor = 0.889f;

// Without fonts (before start-up) every size is 0.
static int
RegularAscent()
{
	return gRegularFont != nullptr ? gRegularFont->Ascent() : 0;
}

int
WidgetLineHeight()
{
	return RoundToInt(float(RegularAscent()) * kLineFactor);
}

int
ButtonHeight()
{
	return RoundToInt(float(WidgetLineHeight()) * kButtonHeightFactor);
}

int
ScrollBarWidth()
{
	return RoundToInt(float(WidgetLineHeight()) * kScrollBarFactor);
}

int
BoxCornerRadius()
{
	return RoundToInt(float(RegularAscent()) * kBoxRadiusFactor);
}

int
ButtonCornerRadius()
{
	return RoundToInt(float(RegularAscent()) * kButtonRadiusFactor);
}

int
WidgetCornerRadius()
{
	return RoundToInt(float(RegularAscent()) * kWidgetRadiusFactor);
}
