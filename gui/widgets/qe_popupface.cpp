/*
 * Paints the face of a popup button in layers: the button face, a downward arrow in a square at
 * the right end, and the text clipped to what remains.
 */
#include "gui/widgets/qe_popupface.h"

#include "core/qe_graphics.h"
#include "core/qe_vector2.h"
#include "gui/qe_colorscheme.h"
#include "gui/widgets/qe_buttonface.h"
#include "gui/widgets/qe_widgetmetrics.h"

static const float kArrowFactor = 0.14285715f;	// a seventh of the height

void
DrawPopupFace(QE_Graphics& graphics, const QE_Rect& bounds, bool open, bool enabled,
	const char* text)
{
	graphics.SetSmoothing(true);
	DrawButtonFace(graphics, bounds, WidgetCornerRadius(), open, enabled, false);
	graphics.SetSmoothing(true);

	int height = bounds.Height();
	// The square is as wide as the button is high: at height 21 the arrow's centre lies 10.5
	// pixels from the right edge and s is 3.
	float cx = float(bounds.right) - float(height) * 0.5f;
	float cy = float(bounds.top) + float(height) * 0.5f;
	float s = float(height) * kArrowFactor;
	if (open) {
		cx += 1.0f;
		cy += 1.0f;
	}
	QE_Vector2 corners[3] = {
		QE_Vector2(cx - s, cy - s), QE_Vector2(cx, cy + s), QE_Vector2(cx + s, cy - s)
	};
	graphics.SetRGBColor(enabled ? WidgetOutline : DisabledText);
	graphics.BeginShape();
	for (int i = 0; i < 3; i++)
		graphics.AddLine(corners[i], corners[(i + 1) % 3]);
	graphics.EndShape();

	QE_Rect area = bounds;
	area.right -= height;
	// Set before the text shifts for the open state, so the moved text still cannot run into the
	// arrow's square.
	graphics.SetClip(float(area.left), float(area.top), float(area.right), float(area.bottom));
	if (open)
		area.Offset(1, 1);
	graphics.SetRGBColor(enabled ? Text : DisabledText);
	graphics.DrawTextInRect(text != nullptr ? text : "", area, 4, 4);
	graphics.ResetClip();
}
