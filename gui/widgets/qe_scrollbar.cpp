#include "gui/widgets/qe_scrollbar.h"

#include <algorithm>

#include "core/qe_graphics.h"
#include "core/qe_matrix.h"
#include "core/qe_round.h"
#include "core/qe_vector2.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_widgetmetrics.h"

// The repeat runs at this fixed period from the first step; there is no
// longer delay before it starts.
static const float kRepeatSeconds = 0.11f;
static const int kThumbRadius = 3;

static int
ClampValue(int value, int minimum, int maximum)
{
	if (value < minimum)
		return minimum;
	if (value > maximum)
		return maximum;
	return value;
}

static rgb_color
Scaled(const rgb_color& color, float factor)
{
	return rgb_color{RoundToByte(color.r * factor), RoundToByte(color.g * factor),
		RoundToByte(color.b * factor), color.a};
}

// Clips to the rectangle (view coordinates); false when none of it lies on the
// target, where the graphics would clamp the clip to an edge strip instead.
static bool
ClipTo(QE_Graphics& graphics, const QE_Rect& rect)
{
	QE_Vector2 topLeft(float(rect.left), float(rect.top));
	QE_Vector2 bottomRight(float(rect.right), float(rect.bottom));
	QE_Matrix matrix = graphics.CurrentTransform();
	matrix.Transform(topLeft);
	matrix.Transform(bottomRight);
	if (bottomRight.x < 0.0f || bottomRight.y < 0.0f || topLeft.x > float(graphics.Width() - 1)
			|| topLeft.y > float(graphics.Height() - 1))
		return false;
	graphics.SetClip(float(rect.left), float(rect.top), float(rect.right), float(rect.bottom));
	return true;
}

// The rectangle of bounds between along-axis positions from and to.
static QE_Rect
AlongAxis(const QE_Rect& bounds, bool vertical, int from, int to)
{
	if (vertical)
		return QE_Rect(bounds.left, from, bounds.right, to);
	return QE_Rect(from, bounds.top, to, bounds.bottom);
}

QE_ScrollBar::QE_ScrollBar(int length, bool vertical, int message, int followFlags)
	:
	QE_BaseWidget(true, followFlags),
	fVertical(vertical),
	fMessage(message)
{
	int width = ScrollBarWidth();
	if (vertical)
		ResizeTo(width, length);
	else
		ResizeTo(length, width);
}

QE_ScrollBar::~QE_ScrollBar()
{
	StopRepeat();
}

int
QE_ScrollBar::Thickness() const
{
	QE_Rect bounds = Bounds();
	return fVertical ? bounds.Width() : bounds.Height();
}

QE_Rect
QE_ScrollBar::BackArrowRect() const
{
	QE_Rect bounds = Bounds();
	int w = Thickness();
	int start = fVertical ? bounds.top : bounds.left;
	return AlongAxis(bounds, fVertical, start, start + w - 1);
}

QE_Rect
QE_ScrollBar::ForwardArrowRect() const
{
	QE_Rect bounds = Bounds();
	int w = Thickness();
	int end = fVertical ? bounds.bottom : bounds.right;
	return AlongAxis(bounds, fVertical, end - w + 1, end);
}

int
QE_ScrollBar::TrackStart() const
{
	QE_Rect bounds = Bounds();
	return (fVertical ? bounds.top : bounds.left) + 2 * Thickness();
}

int
QE_ScrollBar::TrackEnd() const
{
	QE_Rect bounds = Bounds();
	return (fVertical ? bounds.bottom : bounds.right) - 2 * Thickness();
}

QE_Rect
QE_ScrollBar::ThumbRect() const
{
	float fraction = 0.0f;
	if (fMaximum != fMinimum) {
		fraction = float(fValue - fMinimum) / float(fMaximum - fMinimum);
		fraction = std::min(1.0f, std::max(0.0f, fraction));
	}
	int start = TrackStart();
	int centre = start + RoundToInt(float(TrackEnd() + 1 - start) * fraction);
	int w = Thickness();
	return AlongAxis(Bounds(), fVertical, centre - w, centre + w - 1);
}

int
QE_ScrollBar::PartAt(int x, int y) const
{
	QE_Point point(x, y);
	if (!Bounds().Contains(point))
		return SCROLL_PART_NONE;
	if (BackArrowRect().Contains(point))
		return SCROLL_PART_BACK_ARROW;
	if (ForwardArrowRect().Contains(point))
		return SCROLL_PART_FORWARD_ARROW;
	QE_Rect thumb = ThumbRect();
	if (thumb.Contains(point))
		return SCROLL_PART_THUMB;
	int along = fVertical ? y : x;
	if (along < (fVertical ? thumb.top : thumb.left))
		return SCROLL_PART_BACK_TRACK;
	if (along > (fVertical ? thumb.bottom : thumb.right))
		return SCROLL_PART_FORWARD_TRACK;
	return SCROLL_PART_NONE;
}

int
QE_ScrollBar::ValueAt(int p) const
{
	int start = TrackStart();
	int span = TrackEnd() - start;
	// A bar too short for a track has no positions to tell apart.
	if (span <= 0)
		return ClampValue(fMinimum, fMinimum, fMaximum);
	double value = double(fMinimum)
		+ double(p - start) / double(span) * double(fMaximum - fMinimum);
	return ClampValue(RoundToInt(value), fMinimum, fMaximum);
}

void
QE_ScrollBar::SetValue(int value)
{
	fValue = ClampValue(value, fMinimum, fMaximum);
	Redraw(true);
}

void
QE_ScrollBar::SetRange(int minimum, int maximum)
{
	fMinimum = minimum;
	fMaximum = maximum;
	fValue = fValue < minimum ? minimum : std::min(fValue, maximum);
	Redraw(true);
}

void
QE_ScrollBar::SetSteps(int line, int page)
{
	fLineStep = line;
	fPageStep = page;
}

void
QE_ScrollBar::MessageReceived(const QE_Message& message)
{
	if (message.fWhat == MSG_SCROLL_TICK) {
		Step();
		return;
	}
	QE_BaseWidget::MessageReceived(message);
}

// The step is taken only while the pointer stays on the held part; a page
// step that brought the thumb under the pointer therefore ends by itself.
void
QE_ScrollBar::Step()
{
	if (fPressedPart != SCROLL_PART_THUMB)
		fHoverPart = PartAt(fLastPointer.x, fLastPointer.y);
	if (fPressedPart != fHoverPart) {
		Redraw(true);
		return;
	}
	int value;
	switch (fPressedPart) {
		case SCROLL_PART_BACK_ARROW:
			value = fValue - fLineStep;
			break;
		case SCROLL_PART_FORWARD_ARROW:
			value = fValue + fLineStep;
			break;
		case SCROLL_PART_BACK_TRACK:
			value = fValue - fPageStep;
			break;
		case SCROLL_PART_FORWARD_TRACK:
			value = fValue + fPageStep;
			break;
		default:
			return;
	}
	SetValue(value);
	Dispatch(fMessage);	// also at the end of the range; the receiver may delete this bar
}

void
QE_ScrollBar::StopRepeat()
{
	fPressedPart = SCROLL_PART_NONE;
	if (fRepeatTimer == 0)
		return;
	QE_Wnd* window = Window();
	if (window != nullptr)
		window->RemoveTimer(fRepeatTimer);
	fRepeatTimer = 0;
}

void
QE_ScrollBar::MouseDown(int x, int y, int /*button*/, int /*modifiers*/,
	const QE_Message& /*message*/)
{
	if (!IsEnabled())
		return;
	int part = PartAt(x, y);
	fPressedPart = part;
	fHoverPart = part;
	fLastPointer.Set(x, y);
	// The timer first: the first step sends the message, whose receiver may
	// delete this bar, and the destructor then takes the timer away.
	QE_Wnd* window = Window();
	bool repeats = part != SCROLL_PART_NONE && part != SCROLL_PART_THUMB;
	if (repeats && window != nullptr) {
		window->RemoveTimer(fRepeatTimer);
		fRepeatTimer = window->AddTimer(kRepeatSeconds, this, MSG_SCROLL_TICK);
	}
	Dispatch(MSG_SCROLL_TICK);	// the first step at once
}

void
QE_ScrollBar::MouseMoved(int x, int y, int /*modifiers*/, const QE_Message& /*message*/)
{
	if (!IsEnabled())
		return;
	fLastPointer.Set(x, y);
	int part = PartAt(x, y);
	if (fPressedPart == SCROLL_PART_THUMB) {
		// The thumb's centre follows the pointer, without a grab offset.
		fHoverPart = part;
		SetValue(ValueAt(fVertical ? y : x));
		Dispatch(fMessage);	// last: the receiver may delete this bar
		return;
	}
	if (part != fHoverPart) {
		fHoverPart = part;
		Redraw(true);
	}
}

void
QE_ScrollBar::MouseUp(int x, int y, int /*button*/, int /*modifiers*/,
	const QE_Message& /*message*/)
{
	if (!IsEnabled())
		return;
	fLastPointer.Set(x, y);
	fPressedPart = SCROLL_PART_NONE;
	Redraw(true);
	StopRepeat();
}

void
QE_ScrollBar::EnableChanged(bool enabled)
{
	if (!enabled)
		StopRepeat();
	QE_BaseWidget::EnableChanged(enabled);
}

void
QE_ScrollBar::Detached()
{
	StopRepeat();	// while the window is still known
	QE_BaseWidget::Detached();
}

void
QE_ScrollBar::DrawContent(QE_Graphics& graphics)
{
	QE_Rect bounds = Bounds();
	int w = Thickness();
	int h = w / 2;
	int start = fVertical ? bounds.top : bounds.left;
	int end = fVertical ? bounds.bottom : bounds.right;

	// The gradient runs across the thickness.
	bool across = !fVertical;
	QE_Rect track = AlongAxis(bounds, fVertical, start + h, end - h);
	graphics.FillGradientRect(track.left, track.top, track.right, track.bottom, 0, across,
		ButtonGradient2, ButtonGradient1);

	QE_Rect thumb = ThumbRect();
	int thumbStart = fVertical ? thumb.top : thumb.left;
	int thumbEnd = fVertical ? thumb.bottom : thumb.right;
	graphics.SetRGBColor(ThumbGradient1);
	if (fPressedPart == SCROLL_PART_BACK_TRACK && fHoverPart == SCROLL_PART_BACK_TRACK)
		graphics.FillRect(AlongAxis(bounds, fVertical, start + h, thumbStart - 1));
	else if (fPressedPart == SCROLL_PART_FORWARD_TRACK && fHoverPart == SCROLL_PART_FORWARD_TRACK)
		graphics.FillRect(AlongAxis(bounds, fVertical, thumbEnd + 1, end - h));

	DrawArrow(graphics, true);
	DrawArrow(graphics, false);
	if (IsEnabled())
		DrawThumb(graphics);

	QE_Rect sides = AlongAxis(bounds, fVertical, start + w, end - w);
	graphics.SetRGBColor(WidgetOutline);
	if (fVertical) {
		graphics.DrawVLine(sides.top, sides.bottom, sides.left);
		graphics.DrawVLine(sides.top, sides.bottom, sides.right);
	} else {
		graphics.DrawHLine(sides.left, sides.right, sides.top);
		graphics.DrawHLine(sides.left, sides.right, sides.bottom);
	}
	graphics.SetSmoothing(false);
}

// A button rounded at the bar's end and square where it meets the track, with
// a triangle pointing away from the track. Held and hovered it looks pressed:
// the gradient turns over and the glyph moves by a pixel.
void
QE_ScrollBar::DrawArrow(QE_Graphics& graphics, bool back)
{
	int part = back ? SCROLL_PART_BACK_ARROW : SCROLL_PART_FORWARD_ARROW;
	bool pressed = fPressedPart == part && fHoverPart == part;
	QE_Rect arrow = back ? BackArrowRect() : ForwardArrowRect();
	int w = Thickness();
	int h = w / 2;
	int start = fVertical ? arrow.top : arrow.left;
	int end = fVertical ? arrow.bottom : arrow.right;
	// The outer half is w - h long, the inner one h.
	QE_Rect outer = back ? AlongAxis(arrow, fVertical, start, start + w - h - 1)
		: AlongAxis(arrow, fVertical, end - (w - h) + 1, end);
	QE_Rect inner = back ? AlongAxis(arrow, fVertical, start + w - h, end)
		: AlongAxis(arrow, fVertical, start, end - (w - h));
	rgb_color first = pressed ? ScrollGradient2 : ScrollGradient1;
	rgb_color second = pressed ? ScrollGradient1 : ScrollGradient2;
	int radius = WidgetCornerRadius();

	graphics.SetSmoothing(true);
	if (ClipTo(graphics, outer)) {
		graphics.FillGradientRect(arrow.left, arrow.top, arrow.right, arrow.bottom, radius, true,
			first, second);
		graphics.SetRGBColor(WidgetOutline);
		graphics.FrameRoundRect(arrow.left, arrow.top, arrow.right, arrow.bottom, radius);
	}
	graphics.SetSmoothing(false);
	if (ClipTo(graphics, inner)) {
		graphics.FillGradientRect(arrow.left, arrow.top, arrow.right, arrow.bottom, 0, true,
			first, second);
		graphics.SetRGBColor(WidgetOutline);
		graphics.FrameRect(arrow.left, arrow.top, arrow.right, arrow.bottom);
	}
	graphics.ResetClip();

	graphics.SetSmoothing(true);
	graphics.SetRGBColor(IsEnabled() ? WidgetOutline : DisabledText);
	float cx = float(arrow.left) + float(w) * 0.5f - 0.5f;
	float cy = float(arrow.top) + float(w) * 0.5f - 0.5f;
	if (pressed) {
		cx += 1.0f;
		cy += 1.0f;
	}
	float k = float(w) / 7.0f;
	// The apex points back (up or left) on the back arrow, forward on the other.
	float sign = back ? -1.0f : 1.0f;
	QE_Vector2 apex;
	QE_Vector2 base1;
	QE_Vector2 base2;
	if (fVertical) {
		apex.Set(cx, cy + sign * k);
		base1.Set(cx - k, cy - sign * k);
		base2.Set(cx + k, cy - sign * k);
	} else {
		apex.Set(cx + sign * k, cy);
		base1.Set(cx - sign * k, cy - k);
		base2.Set(cx - sign * k, cy + k);
	}
	graphics.BeginShape();
	graphics.AddSegment(apex, base1);
	graphics.AddSegment(base1, base2);
	graphics.AddSegment(base2, apex);
	graphics.EndShape();
}

void
QE_ScrollBar::DrawThumb(QE_Graphics& graphics)
{
	QE_Rect thumb = ThumbRect();
	graphics.FillGradientRect(thumb.left, thumb.top, thumb.right, thumb.bottom, 0, !fVertical,
		ThumbGradient1, ThumbGradient2);
	graphics.SetRGBColor(WidgetOutline);
	graphics.FrameRect(thumb.left, thumb.top, thumb.right, thumb.bottom);
	graphics.SetSmoothing(true);
	graphics.FrameRoundRect(thumb.left, thumb.top, thumb.right, thumb.bottom, kThumbRadius);
	graphics.SetSmoothing(false);

	// Three ridges: a dark line over a light one each.
	rgb_color dark = Scaled(ThumbGradient2, 0.75f);
	rgb_color light = Scaled(ThumbGradient1, 1.1f);
	int cx = thumb.left + thumb.Width() / 2;
	int cy = thumb.top + thumb.Height() / 2;
	int q = Thickness() / 4;
	static const int kDarkOffsets[3] = {-4, 0, 4};
	for (int i = 0; i < 3; i++) {
		for (int shade = 0; shade < 2; shade++) {
			int offset = kDarkOffsets[i] + shade;
			graphics.SetRGBColor(shade == 0 ? dark : light);
			if (fVertical)
				graphics.DrawHLine(cx - q, cx + q - 1, cy + offset);
			else
				graphics.DrawVLine(cy - q, cy + q - 1, cx + offset);
		}
	}
}
