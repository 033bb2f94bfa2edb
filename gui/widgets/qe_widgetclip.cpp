/*
 * Turns the target's two corner pixels into view coordinates and sets the clip to where the
 * caller's rectangle meets the area between them.
 */
#include "gui/widgets/qe_widgetclip.h"

#include "core/qe_graphics.h"
#include "core/qe_round.h"
#include "core/qe_status.h"
#include "core/qe_vector2.h"

bool
SetVisibleClip(QE_Graphics& graphics, QE_Rect clip)
{
	if (clip.right < clip.left || clip.bottom < clip.top || graphics.Width() <= 0)
		return false;
	QE_Vector2 first;
	QE_Vector2 last;
	graphics.ScreenToWorld(QE_Point(0, 0), first);
	// Width and height less 1, because rectangles here include their last pixel.
	graphics.ScreenToWorld(QE_Point(graphics.Width() - 1, graphics.Height() - 1), last);
	QE_Rect target(RoundToInt(first.x), RoundToInt(first.y), RoundToInt(last.x),
		RoundToInt(last.y));
	if (!target.ClipRect(clip))
		return false;
	return graphics.SetClip(float(clip.left), float(clip.top), float(clip.right),
		float(clip.bottom)) == QE_OK;
}
