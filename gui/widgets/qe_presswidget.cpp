#include "gui/widgets/qe_presswidget.h"

QE_PressWidget::QE_PressWidget(int message, int followFlags)
	:
	QE_BaseWidget(true, followFlags),
	fMessage(message)
{
}

QE_PressWidget::~QE_PressWidget() = default;

bool
QE_PressWidget::LooksPressed() const
{
	return fPressed && IsEnabled() && IsMouseDown(0);
}

void
QE_PressWidget::MouseDown(int /*x*/, int /*y*/, int /*button*/, int /*modifiers*/,
	const QE_Message& /*message*/)
{
	if (!IsEnabled())
		return;
	fPressed = true;
	Redraw(true);
}

void
QE_PressWidget::MouseMoved(int x, int y, int /*modifiers*/, const QE_Message& /*message*/)
{
	if (!IsEnabled())
		return;
	fPressed = Bounds().Contains(QE_Point(x, y));
	if (IsMouseDown(0))
		Redraw(true);
}

void
QE_PressWidget::MouseUp(int x, int y, int /*button*/, int /*modifiers*/,
	const QE_Message& /*message*/)
{
	if (!IsEnabled())
		return;
	bool inside = Bounds().Contains(QE_Point(x, y));
	fPressed = false;
	if (inside)
		Clicked();
	Redraw(true);
	// Last: the receiver may close the window this widget is in.
	if (inside)
		Dispatch(fMessage);
}

void
QE_PressWidget::Clicked()
{
}
