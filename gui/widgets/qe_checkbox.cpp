/*
 * Draws a tick box with its label and keeps the ticked state in one flag. SetValue sets the flag
 * and redraws; Clicked only turns it over and neither draws nor sends anything itself. The box
 * side is fixed in the constructor, and the widget's width, the box rectangle and the tick's
 * corners all derive from it.
 */
#include "gui/widgets/qe_checkbox.h"

#include "core/qe_graphics.h"
#include "core/qe_vector2.h"
#include "gui/qe_colorscheme.h"
#include "gui/widgets/qe_widgetmetrics.h"

// The tick of a disabled box is half transparent.
static const uint8_t kDisabledTickAlpha = 128;

QE_CheckBox::QE_CheckBox(const char* label, int message, int followFlags)
	:
	QE_PressWidget(message, followFlags),
	fLabel(label)
{
	int lineHeight = WidgetLineHeight();
	// Each division truncates on its own: a line height of 20 gives 3 + 10 = 13, about two thirds
	// of the line.
	fBoxSide = lineHeight / 6 + lineHeight / 2;
	ResizeTo(TextWidth(fLabel.CStr()) + fBoxSide + 8, lineHeight);
}

QE_CheckBox::~QE_CheckBox() = default;

void
QE_CheckBox::SetValue(bool checked)
{
	fChecked = checked;
	Redraw(true);
}

void
QE_CheckBox::Clicked()
{
	fChecked = !fChecked;
}

void
QE_CheckBox::DrawContent(QE_Graphics& graphics)
{
	QE_Rect bounds = Bounds();
	int side = fBoxSide;
	// Both edges of the box belong to it, hence the - 1. With side 13 and middle 10 it covers rows
	// 4 to 16, which is 13 rows.
	int middle = bounds.top + bounds.Height() / 2;
	QE_Rect box(bounds.left, middle - side / 2, bounds.left + side - 1,
		middle - side / 2 + side - 1);
	bool enabled = IsEnabled();
	graphics.SetSmoothing(false);
	DrawBox(graphics, box, enabled);
	if (fChecked)
		DrawTick(graphics, box, enabled);

	graphics.SetRGBColor(enabled ? Text : DisabledText);
	int textLeft = bounds.left + side + 4;
	// The rectangle is the single row at the middle, so the vertically centred text lines up with
	// the box.
	graphics.DrawTextInRect(fLabel.CStr(), QE_Rect(textLeft, middle, bounds.right, middle),
		0, 4);
}

// The fill, the outline while enabled and a one-pixel bevel inside it that
// turns over while the box is held down.
void
QE_CheckBox::DrawBox(QE_Graphics& graphics, const QE_Rect& box, bool enabled)
{
	graphics.SetRGBColor(WidgetFill);
	graphics.FillRect(box);
	if (enabled) {
		graphics.SetRGBColor(WidgetOutline);
		graphics.FrameRect(box.left, box.top, box.right, box.bottom);
	}
	QE_Rect inner = box;
	inner.Inset(1, 1);
	bool pressed = LooksPressed();
	graphics.SetRGBColor(pressed ? WidgetHighlight : WidgetShadow);
	graphics.DrawHLine(inner.left, inner.right, inner.bottom);
	graphics.DrawVLine(inner.top, inner.bottom, inner.right);
	graphics.SetRGBColor(pressed ? WidgetShadow : WidgetHighlight);
	graphics.DrawHLine(inner.left, inner.right, inner.top);
	graphics.DrawVLine(inner.top, inner.bottom, inner.left);
}

// A quadrilateral whose tip reaches out of the box above its top-right corner.
void
QE_CheckBox::DrawTick(QE_Graphics& graphics, const QE_Rect& box, bool enabled)
{
	int s = fBoxSide;
	float left = float(box.left);
	float top = float(box.top);
	// For side 13 and a box at (0, 0) the corners are (2, 3), (6, 11), (15, -2) and (6, 6). The
	// tip ends two pixels short of the label, which starts at side + 4.
	QE_Vector2 corners[4] = {
		QE_Vector2(left + 2, top + s / 4),
		QE_Vector2(left + s / 2, top + s - 2),
		QE_Vector2(left + s + 2, top - 2),
		QE_Vector2(left + s / 2, top + s / 2)
	};
	rgb_color color = WidgetOutline;
	if (!enabled)
		color.a = kDisabledTickAlpha;
	graphics.SetRGBColor(color);
	graphics.SetSmoothing(true);
	graphics.BeginShape();
	for (int i = 0; i < 4; i++)
		graphics.AddLine(corners[i], corners[(i + 1) % 4]);
	graphics.EndShape();
	// The label is drawn next and expects smoothing off, as DrawContent set it.
	graphics.SetSmoothing(false);
}
