/*
 * Shows progress as a gradient over a background of changing colour. DrawFrame only works out
 * fPulseColor from the elapsed seconds; DrawContent paints with it, in the order background, done
 * part, outline, so the bar's outline lies on top. fFraction is stored as given and limited only
 * when drawn.
 */
#include "gui/widgets/qe_progressbar.h"

#include <cmath>

#include "core/qe_colorvector.h"
#include "core/qe_graphics.h"
#include "core/qe_round.h"
#include "gui/qe_colorscheme.h"
#include "gui/widgets/qe_widgetclip.h"
#include "gui/widgets/qe_widgetmetrics.h"

static const float kFrameRate = 30.0f;

// Outlined twice, as every bar and field is: one pixel in from the sides in
// the shadow colour, one pixel in from top and bottom in the outline colour.
static void
OutlineBar(QE_Graphics& graphics, const QE_Rect& rect, int radius)
{
	QE_Rect shadow = rect;
	shadow.Inset(1, 0);
	graphics.SetRGBColor(WidgetShadow);
	graphics.FrameRoundRect(shadow.left, shadow.top, shadow.right, shadow.bottom, radius);
	QE_Rect outline = rect;
	outline.Inset(0, 1);
	graphics.SetRGBColor(WidgetOutline);
	graphics.FrameRoundRect(outline.left, outline.top, outline.right, outline.bottom,
		radius);
}

QE_ProgressBar::QE_ProgressBar(int width, int followFlags)
	:
	QE_AnimatedWidget(kFrameRate, true, false, true, followFlags),
	fPulseColor(ProgressBackground1)
{
	ResizeTo(width, WidgetLineHeight());
}

QE_ProgressBar::~QE_ProgressBar() = default;

void
QE_ProgressBar::DrawFrame(QE_Graphics* /*graphics*/, int /*frameNumber*/, float seconds,
	float /*measuredRate*/)
{
	// One pulse lasts two seconds: u is the position in it, and d rises from 0 to 1, then falls
	// back. At 0.5 s u is 0.25 and d is 0.5; at 1.5 s u is 0.75 and d is 0.5 again.
	float t = seconds * 0.5f;
	float u = t - std::floor(t);
	float d = u < 0.5f ? 2.0f * u : 1.0f - 2.0f * (u - 0.5f);
	QE_ColorVector mixed = QE_ColorVector(ProgressBackground1) * d
		+ QE_ColorVector(ProgressBackground2) * (1.0f - d);
	fPulseColor = mixed.AsColorStruct();
}

void
QE_ProgressBar::DrawContent(QE_Graphics& graphics)
{
	QE_Rect bounds = Bounds();
	int radius = WidgetCornerRadius();

	QE_Rect back = bounds;
	back.Inset(1, 0);
	graphics.SetRGBColor(fPulseColor);
	graphics.FillRoundRect(back.left, back.top, back.right, back.bottom, radius);

	QE_Rect done = bounds;
	// With left 0, right 199 and fraction 0.25, 49.75 rounds to a right edge of 50. From 1 on the
	// full bounds stay.
	if (fFraction <= 0.0f)
		done.right = done.left;
	else if (fFraction < 1.0f)
		done.right = done.left + RoundToInt(float(bounds.right - bounds.left) * fFraction);

	QE_Rect inside = bounds;
	inside.Inset(2, 0);
	// At fraction 0 the done part is just the leftmost column, which this clip, starting two
	// pixels in, hides.
	if (SetVisibleClip(graphics, inside)) {
		graphics.FillGradientRect(done.left, done.top, done.right, done.bottom, radius, true,
			ProgressGradient1, ProgressGradient2);
		graphics.SetSmoothing(true);
		OutlineBar(graphics, done, radius);
		graphics.ResetClip();
	}
	graphics.SetSmoothing(true);
	OutlineBar(graphics, bounds, radius);
	graphics.SetSmoothing(false);
}
