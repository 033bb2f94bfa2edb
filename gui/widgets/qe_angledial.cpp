#include "gui/widgets/qe_angledial.h"

#include <cmath>

#include "core/qe_font.h"
#include "core/qe_graphics.h"
#include "core/qe_round.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_keys.h"

// A full turn as the float nearest 2 pi, which is a little above it.
static const float kFullTurn = 6.2831855f;
static const float kDegreesPerRadian = 57.29578f;
static const float kRadiansPerDegree = 0.017453292f;
static const float kSnapDegrees = 45.0f;
// Wheel steps in degrees per notch.
static const float kWheelStep = 5.0f;
static const float kFineWheelStep = 2.5f;		// Ctrl
static const float kCoarseWheelStep = 10.0f;	// Ctrl and Shift
static const float kSizeFactor = 30.0f / 11.0f;

int
AngleDialSize()
{
	int ascent = gRegularFont != nullptr ? gRegularFont->Ascent() : 0;
	return RoundToInt(float(ascent) * kSizeFactor);
}

// One division instead of a loop of whole turns, so a huge angle costs no
// more than a small one; values past float precision come out as some angle
// in range, which is all that is left of them.
float
WrapAngle(float radians)
{
	if (!std::isfinite(radians))
		return 0.0f;
	if (radians >= 0.0f && radians < kFullTurn)
		return radians;
	float wrapped = std::fmod(radians, kFullTurn);
	if (wrapped < 0.0f)
		wrapped += kFullTurn;
	// A tiny negative remainder plus a full turn rounds to the full turn.
	if (wrapped >= kFullTurn)
		wrapped = 0.0f;
	return wrapped;
}

QE_AngleDial::QE_AngleDial(bool ticks, int message, int followFlags)
	:
	QE_BaseWidget(true, followFlags),
	fTicks(ticks),
	fMessage(message)
{
	int size = AngleDialSize();
	ResizeTo(size, size);
}

QE_AngleDial::~QE_AngleDial() = default;

void
QE_AngleDial::SetAngle(float radians)
{
	fAngle = WrapAngle(radians);
	Redraw(true);
}

// The direction from the centre of the largest square at the top-left of
// the bounds; y grows downwards, so it is turned over.
void
QE_AngleDial::Track(int x, int y, int modifiers)
{
	QE_Rect square = Bounds();
	int width = square.right - square.left;
	int height = square.bottom - square.top;
	if (height < width)
		square.right = square.left + height;
	else if (width < height)
		square.bottom = square.top + width;
	float centreX = float(square.left) + float(square.right - square.left) / 2.0f;
	float centreY = float(square.top) + float(square.bottom - square.top) / 2.0f;
	float angle = std::atan2(centreY - float(y), float(x) - centreX);
	if ((modifiers & MOD_SHIFT) != 0) {
		float steps = float(RoundToInt(angle * kDegreesPerRadian / kSnapDegrees));
		angle = steps * kSnapDegrees * kRadiansPerDegree;
	}
	fAngle = angle;
}

// Each handler dispatches last: the receiver may delete the dial.

void
QE_AngleDial::MouseDown(int x, int y, int /*button*/, int modifiers,
	const QE_Message& /*message*/)
{
	if (!IsEnabled())
		return;
	Track(x, y, modifiers);
	Redraw(true);
	Dispatch(fMessage);
}

void
QE_AngleDial::MouseMoved(int x, int y, int modifiers, const QE_Message& /*message*/)
{
	if (!IsEnabled() || !IsMouseDown(0))
		return;
	Track(x, y, modifiers);
	Redraw(true);
	Dispatch(fMessage);
}

void
QE_AngleDial::MouseUp(int x, int y, int /*button*/, int modifiers,
	const QE_Message& /*message*/)
{
	if (!IsEnabled())
		return;
	Track(x, y, modifiers);
	Redraw(true);
	Dispatch(fMessage);
}

void
QE_AngleDial::MouseWheel(float distance, int /*x*/, int /*y*/, int modifiers,
	const QE_Message& /*message*/)
{
	if (!IsEnabled())
		return;
	bool ctrl = (modifiers & MOD_CTRL) != 0;
	bool shift = (modifiers & MOD_SHIFT) != 0;
	float step = kWheelStep;
	if (ctrl)
		step = shift ? kCoarseWheelStep : kFineWheelStep;
	fAngle = WrapAngle(fAngle + distance * step * kRadiansPerDegree);
	Redraw(true);
	Dispatch(fMessage);
}

void
QE_AngleDial::DrawContent(QE_Graphics& graphics)
{
	QE_Rect bounds = Bounds();
	bool enabled = IsEnabled();
	bool smoothing = graphics.GetSmoothing();
	if (fTicks)
		DrawTicks(graphics, bounds, enabled);
	DrawDisc(graphics, bounds, enabled);

	int width = bounds.Width();
	int height = bounds.Height();
	int inset = width / 8;
	float reach = float(width) * 0.5f - float(inset) - 1.0f;
	float fromX = float(bounds.left) + float(width) * 0.5f;
	float fromY = float(bounds.top) + float(height) * 0.5f;
	graphics.SetPenWidth(2);
	graphics.SetRGBColor(enabled ? WidgetOutline : WidgetShadow);
	graphics.DrawLine(fromX, fromY, fromX + std::cos(fAngle) * reach,
		fromY - std::sin(fAngle) * reach);
	// The layer's context is shared by every view.
	graphics.SetPenWidth(1);
	graphics.SetSmoothing(smoothing);
}

// A cross one pixel left of and above the middle with its shadow beside it,
// and the diagonals of the disc's square with their shadow below them; the
// dark lines only while enabled.
void
QE_AngleDial::DrawTicks(QE_Graphics& graphics, const QE_Rect& bounds, bool enabled)
{
	int middle = bounds.Height() / 2 - 1;
	graphics.SetSmoothing(false);
	if (enabled) {
		graphics.SetRGBColor(WidgetOutline);
		graphics.DrawHLine(bounds.left, bounds.right, bounds.top + middle);
		graphics.DrawVLine(bounds.top, bounds.bottom, bounds.left + middle);
	}
	graphics.SetRGBColor(WidgetShadow);
	graphics.DrawHLine(bounds.left, bounds.right, bounds.top + middle + 1);
	graphics.DrawVLine(bounds.top, bounds.bottom, bounds.left + middle + 1);

	graphics.SetSmoothing(true);
	QE_Rect square = bounds;
	int inset = bounds.Width() / 8;
	square.Inset(inset, inset);
	float left = float(square.left);
	float top = float(square.top);
	float right = float(square.right);
	float bottom = float(square.bottom);
	graphics.DrawLine(left, top + 1.0f, right, bottom + 1.0f);
	graphics.DrawLine(right, top + 1.0f, left, bottom + 1.0f);
	if (enabled) {
		graphics.SetRGBColor(WidgetOutline);
		graphics.DrawLine(left, top, right, bottom);
		graphics.DrawLine(right, top, left, bottom);
	}
}

// A filled disc with a sunken rim: shadow up and left, highlight down and
// right, and the outline ring while enabled.
void
QE_AngleDial::DrawDisc(QE_Graphics& graphics, const QE_Rect& bounds, bool enabled)
{
	graphics.SetSmoothing(true);
	QE_Rect disc = bounds;
	int inset = bounds.Width() / 8;
	disc.Inset(inset, inset);
	graphics.SetRGBColor(WidgetFill);
	graphics.FillEllipse(disc.left, disc.top, disc.right, disc.bottom);
	QE_Rect rim = disc;
	rim.Inset(1, 1);
	rim.Offset(-1, -1);
	graphics.SetRGBColor(WidgetShadow);
	graphics.FrameEllipse(rim.left, rim.top, rim.right, rim.bottom);
	rim.Offset(2, 2);
	graphics.SetRGBColor(WidgetHighlight);
	graphics.FrameEllipse(rim.left, rim.top, rim.right, rim.bottom);
	if (enabled) {
		graphics.SetRGBColor(WidgetOutline);
		graphics.FrameEllipse(disc.left, disc.top, disc.right, disc.bottom);
	}
}
