/*
 * A round button whose group exists only as the children of one parent; each button holds just its
 * own fChecked. On a release inside, the inherited MouseUp calls Clicked, which checks this button
 * and sends MSG_UNCHECK_RADIO to the siblings, and only then redraws and sends the button's own
 * message. SetValue changes the state in the same way without that message.
 */
#include "gui/widgets/qe_radiobutton.h"

#include "core/qe_graphics.h"
#include "core/qe_message.h"
#include "gui/qe_colorscheme.h"
#include "gui/widgets/qe_widgetmetrics.h"

// The dot of a disabled button is half transparent.
static const uint8_t kDisabledDotAlpha = 128;

static void
FrameCircle(QE_Graphics& graphics, const QE_Rect& rect)
{
	graphics.FrameEllipse(rect.left, rect.top, rect.right, rect.bottom);
}

QE_RadioButton::QE_RadioButton(const char* label, int message, int followFlags)
	:
	QE_PressWidget(message, followFlags),
	fLabel(label)
{
	int lineHeight = WidgetLineHeight();
	// Two integer divisions: a line height of 20 gives 3 + 10 = 13.
	fCircleSize = lineHeight / 6 + lineHeight / 2;
	ResizeTo(TextWidth(fLabel.CStr()) + fCircleSize + 8, lineHeight);
}

QE_RadioButton::~QE_RadioButton() = default;

void
QE_RadioButton::MessageReceived(const QE_Message& message)
{
	if (message.fWhat == MSG_UNCHECK_RADIO) {
		fChecked = false;
		Redraw(true);
		return;
	}
	QE_PressWidget::MessageReceived(message);
}

void
QE_RadioButton::SetValue(bool checked)
{
	fChecked = checked;
	Redraw(true);
	// Unchecking leaves the siblings alone, so a group can have no button checked.
	if (checked)
		UncheckSiblings();
}

void
QE_RadioButton::Clicked()
{
	// No redraw here: MouseUp redraws after this returns.
	fChecked = true;
	UncheckSiblings();
}

// Every other child of the parent hears of it through its own dispatch; a
// view of another kind passes the message on up its chain.
void
QE_RadioButton::UncheckSiblings()
{
	QE_View* parent = Parent();
	if (parent == nullptr)
		return;
	for (int i = 0; i < parent->CountChildren(); i++) {
		QE_View* sibling = parent->ChildAt(i);
		// The button itself is skipped, or the message would clear the check just set.
		if (sibling != this)
			sibling->Dispatch(MSG_UNCHECK_RADIO);
	}
}

void
QE_RadioButton::DrawContent(QE_Graphics& graphics)
{
	QE_Rect bounds = Bounds();
	int side = fCircleSize;
	int middle = bounds.top + bounds.Height() / 2;
	QE_Rect circle(bounds.left, middle - side / 2, bounds.left + side - 1,
		middle - side / 2 + side - 1);
	bool enabled = IsEnabled();
	bool pressed = LooksPressed();

	graphics.SetSmoothing(true);
	graphics.SetRGBColor(WidgetFill);
	graphics.FillEllipse(circle.left, circle.top, circle.right, circle.bottom);
	// A bevel inside the rim that turns over while the button is held down.
	QE_Rect bevel = circle;
	// For a circle spanning 0 to 12 the bevel shrinks to 1 to 11; the offsets then place it at 0
	// to 10 and at 2 to 12.
	bevel.Inset(1, 1);
	bevel.Offset(-1, -1);
	graphics.SetRGBColor(pressed ? WidgetHighlight : WidgetShadow);
	FrameCircle(graphics, bevel);
	bevel.Offset(2, 2);
	graphics.SetRGBColor(pressed ? WidgetShadow : WidgetHighlight);
	FrameCircle(graphics, bevel);
	if (enabled) {
		graphics.SetRGBColor(WidgetOutline);
		FrameCircle(graphics, circle);
	}
	if (fChecked) {
		QE_Rect dot = circle;
		dot.Inset(3, 3);
		rgb_color color = WidgetOutline;
		if (!enabled)
			color.a = kDisabledDotAlpha;
		graphics.SetRGBColor(color);
		graphics.FillEllipse(dot.left, dot.top, dot.right, dot.bottom);
	}
	graphics.SetSmoothing(false);

	graphics.SetRGBColor(enabled ? Text : DisabledText);
	// Of the 8 pixels the constructor adds to the width, 4 separate circle and text and 4 remain
	// at the right.
	int textLeft = bounds.left + side + 4;
	graphics.DrawTextInRect(fLabel.CStr(), QE_Rect(textLeft, middle, bounds.right, middle),
		0, 4);
}
