/*
 * Holds one colour and draws it over a checkerboard. The constructor and SetValue both pass the
 * colour through Opaque, so a swatch without alpha cannot store a transparent one. MouseUp gives
 * the modal picker the colour, the message id and the swatch as target; the picker's reports then
 * arrive in MessageReceived, which stores them through SetValue.
 */
#include "gui/widgets/qe_colorswatch.h"

#include <cstdint>
#include <cstring>

#include "core/qe_blendtables.h"
#include "core/qe_graphics.h"
#include "core/qe_message.h"
#include "gui/qe_colorpicker.h"
#include "gui/qe_colorscheme.h"
#include "gui/widgets/qe_widgetmetrics.h"

static const int kWidth = 48;
static const int kHeight = 32;
static const uint32_t kOpaqueBlack = 0xFF000000u;

static rgb_color
Opaque(rgb_color color, bool withAlpha)
{
	if (!withAlpha)
		color.a = 255;
	return color;
}

// Opaque gets the parameter, not fWithAlpha: members are initialized in the order of their
// declaration, and fColor comes before fWithAlpha.
QE_ColorSwatch::QE_ColorSwatch(const rgb_color& color, int message, bool withAlpha,
	int followFlags)
	:
	QE_BaseWidget(true, followFlags),
	fColor(Opaque(color, withAlpha)),
	fMessage(message),
	fWithAlpha(withAlpha)
{
	ResizeTo(kWidth, kHeight);
}

QE_ColorSwatch::~QE_ColorSwatch() = default;

void
QE_ColorSwatch::SetValue(const rgb_color& color)
{
	fColor = Opaque(color, fWithAlpha);
	Redraw(true);
}

void
QE_ColorSwatch::MessageReceived(const QE_Message& message)
{
	if (message.fWhat == fMessage) {
		rgb_color color = fColor;
		if (!message.GetColor("color", color))
			return;
		// Stored before the message goes on, so an owner that asks for Value() while handling it
		// gets the new colour.
		SetValue(color);
	}
	QE_BaseWidget::MessageReceived(message);
}

void
QE_ColorSwatch::MouseUp(int x, int y, int /*button*/, int /*modifiers*/,
	const QE_Message& /*message*/)
{
	if (!IsEnabled() || !Bounds().Contains(QE_Point(x, y)))
		return;
	// The picker's host window deletes it when the modal loop ends.
	QE_ColorPicker* picker = new QE_ColorPicker(fColor, fWithAlpha, this, fMessage, Window());
	// Must come before DoModal, which runs the whole modal loop; afterwards the pointer may no
	// longer be used.
	picker->SetLiveUpdates(fLiveUpdates);
	picker->DoModal();
}

// The rounded shape is filled with opaque black, and every opaque black
// pixel then becomes a square of the checkerboard with the colour laid over
// it, so only the shape is patterned.
void
QE_ColorSwatch::DrawContent(QE_Graphics& graphics)
{
	QE_Rect bounds = Bounds();
	int radius = BoxCornerRadius();
	uint8_t light[4];
	uint8_t dark[4];
	uint32_t white = 0xFFFFFFFFu;
	uint32_t grey = 0xFF808080u;
	memcpy(light, &white, 4);
	memcpy(dark, &grey, 4);
	// Both squares are blended once here, so the loop below only copies four bytes per pixel.
	BlendPixel32(light, fColor);
	BlendPixel32(dark, fColor);

	bool smoothing = graphics.GetSmoothing();
	graphics.SetSmoothing(false);	// exact black, so the pattern fills all of it
	graphics.SetColor(0, 0, 0, 255);
	graphics.FillRoundRect(bounds.left, bounds.top, bounds.right, bounds.bottom, radius);
	const QE_BitmapInfo* target = graphics.Bitmap();
	// The loop reads and writes four bytes per pixel over the whole bitmap, not just the bounds.
	// On a target of another depth the shape stays black.
	if (target->fData != nullptr && target->fBytesPerPixel == 4) {
		for (int row = 0; row < target->fHeight; row++) {
			uint8_t* pixel = target->fData + ptrdiff_t(row) * target->fRowBytes;
			for (int column = 0; column < target->fWidth; column++, pixel += 4) {
				uint32_t value;
				memcpy(&value, pixel, 4);
				if (value != kOpaqueBlack)
					continue;
				// Squares are 8 pixels wide, counted from the bitmap's corner: row 3, column 10
				// gives 0 and 1, so dark; row 9, column 10 gives 1 and 1, so light.
				bool lightSquare = ((row >> 3) & 1) == ((column >> 3) & 1);
				memcpy(pixel, lightSquare ? light : dark, 4);
			}
		}
	}

	// The frames come after the loop, since an opaque black frame pixel drawn earlier would be
	// replaced by the pattern.
	graphics.SetSmoothing(true);
	graphics.SetRGBColor(WidgetShadow);
	graphics.FrameRoundRect(bounds.left, bounds.top, bounds.right, bounds.bottom, radius);
	if (IsEnabled()) {
		graphics.SetRGBColor(WidgetOutline);
		graphics.FrameRoundRect(bounds.left, bounds.top + 1, bounds.right, bounds.bottom - 1,
			radius);
	}
	graphics.SetSmoothing(smoothing);
}
