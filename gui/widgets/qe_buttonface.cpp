/*
 * Paints a rounded button face and a straight-edged sunken frame in the scheme's colours. Both
 * work on copies of the rectangle they are given, and where strokes overlap the later one covers
 * the earlier.
 */
#include "gui/widgets/qe_buttonface.h"

#include "core/qe_graphics.h"
#include "gui/qe_colorscheme.h"

// The rectangle comes by value, so each call insets from the caller's original and the insets of
// successive calls do not add up.
static void
FrameRound(QE_Graphics& graphics, QE_Rect rect, int dx, int dy, int radius)
{
	rect.Inset(dx, dy);
	graphics.FrameRoundRect(rect.left, rect.top, rect.right, rect.bottom, radius);
}

QE_Rect
DrawButtonFace(QE_Graphics& graphics, const QE_Rect& bounds, int radius, bool pressed,
	bool enabled, bool defaultRing)
{
	bool smoothing = graphics.GetSmoothing();
	graphics.SetSmoothing(true);

	// The body is one pixel narrower than the widget on each side; the outer
	// outline is one pixel shorter at the top and bottom, so the two cross.
	QE_Rect body = bounds;
	body.Inset(1, 0);
	// Pressing swaps the two ends, which turns the gradient upside down.
	const rgb_color& top = pressed ? ButtonGradient2 : ButtonGradient1;
	const rgb_color& bottom = pressed ? ButtonGradient1 : ButtonGradient2;
	graphics.FillGradientRect(body.left, body.top, body.right, body.bottom, radius, true,
		top, bottom);
	graphics.SetRGBColor(WidgetShadow);
	FrameRound(graphics, body, 0, 0, radius);

	graphics.SetRGBColor(WidgetOutline);
	if (enabled) {
		FrameRound(graphics, bounds, 0, 1, radius);
		// With the outline above, these cover insets 0 and 1 across and 1 and 2 down, thickening
		// it inwards.
		if (defaultRing) {
			FrameRound(graphics, bounds, 1, 1, radius);
			FrameRound(graphics, bounds, 0, 2, radius);
			FrameRound(graphics, bounds, 1, 2, radius);
		}
	}
	// The colour is not put back, so a caller sets its own before drawing the content.
	graphics.SetSmoothing(smoothing);

	QE_Rect content = bounds;
	if (pressed)
		content.Offset(1, 1);
	return content;
}

void
DrawSunkenFrame(QE_Graphics& graphics, const QE_Rect& area)
{
	QE_Rect frame = area;
	// A negative inset grows the rectangle: an area from 10 to 50 gets its outline on 8 and 52,
	// shadow on 9 and highlight on 51.
	frame.Inset(-2, -2);
	graphics.SetRGBColor(WidgetShadow);
	graphics.DrawHLine(frame.left + 1, frame.right - 1, frame.top + 1);
	graphics.DrawVLine(frame.top + 1, frame.bottom - 1, frame.left + 1);
	graphics.SetRGBColor(WidgetHighlight);
	graphics.DrawHLine(frame.left + 1, frame.right - 1, frame.bottom - 1);
	graphics.DrawVLine(frame.top + 1, frame.bottom - 1, frame.right - 1);
	graphics.SetRGBColor(WidgetOutline);
	graphics.FrameRect(frame.left, frame.top, frame.right, frame.bottom);
}
