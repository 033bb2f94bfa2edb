/*
 * A null fPicture marks a text button, and the constructors settle that once for both sizing and
 * drawing. DrawContent leaves the body to DrawButtonFace and puts the label or picture into the
 * rectangle that call answers, so the content follows the pressed state. Everything else about the
 * mouse goes to QE_PressWidget.
 */
#include "gui/widgets/qe_button.h"

#include "core/qe_bitmapinfo.h"
#include "core/qe_graphics.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/widgets/qe_buttonface.h"
#include "gui/widgets/qe_widgetmetrics.h"

// The alpha taken from every pixel of a disabled button's picture.
static const int kDisabledAlphaOffset = -160;

QE_Button::QE_Button(const char* label, int message, int minimumWidth, bool defaultButton,
	int followFlags)
	:
	QE_PressWidget(message, followFlags),
	fDefault(defaultButton),
	fLabel(label),
	fPicture(nullptr)
{
	// Set before measuring, because TextWidth uses the font the widget holds at that moment. A
	// label 50 wide gives 66, which a minimumWidth of 80 raises to 80.
	SetFont(gBoldFont);
	int width = TextWidth(fLabel.CStr()) + 16;
	if (minimumWidth > 0 && minimumWidth > width)
		width = minimumWidth;
	ResizeTo(width, ButtonHeight());
}

// A picture without pixel data counts as no picture, so the other methods need to test only
// fPicture.
QE_Button::QE_Button(const QE_BitmapInfo* picture, const char* toolTipText, int message,
	bool defaultButton, int followFlags)
	:
	QE_PressWidget(message, followFlags),
	fDefault(defaultButton),
	fLabel(toolTipText),
	fPicture(picture != nullptr && picture->fData != nullptr ? picture : nullptr)
{
	SetFont(gBoldFont);
	if (fPicture != nullptr)
		ResizeTo(fPicture->fWidth, fPicture->fHeight);
	else
		ResizeTo(TextWidth(fLabel.CStr()) + 16, ButtonHeight());
}

QE_Button::~QE_Button() = default;

void
QE_Button::MouseMoved(int x, int y, int modifiers, const QE_Message& message)
{
	if (fPicture != nullptr)
		ShowViewToolTip(&fToolTip, this, x, y, fLabel.CStr());
	QE_PressWidget::MouseMoved(x, y, modifiers, message);
}

void
QE_Button::DrawContent(QE_Graphics& graphics)
{
	bool enabled = IsEnabled();
	int radius = fPicture != nullptr ? WidgetCornerRadius() : ButtonCornerRadius();
	QE_Rect content = DrawButtonFace(graphics, Bounds(), radius, LooksPressed(), enabled,
		fDefault);
	if (fPicture == nullptr) {
		graphics.SetRGBColor(enabled ? Text : DisabledText);
		graphics.DrawTextInRect(fLabel.CStr(), content, 4, 4);
	} else if (enabled) {
		graphics.DrawImageAlpha(*fPicture, float(content.left), float(content.top), false);
	} else {
		// An opaque pixel, alpha 255, is left with 95.
		graphics.DrawImageFaded(*fPicture, float(content.left), float(content.top),
			kDisabledAlphaOffset, false);
	}
}
