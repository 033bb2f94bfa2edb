// gui/widgets/qe_presswidget.h: QE_PressWidget, the press tracking shared by
// the push buttons and the check box: held down and released inside, the
// widget sends its message up the view chain.
#pragma once

#include "gui/widgets/qe_basewidget.h"

class QE_PressWidget : public QE_BaseWidget {
public:
	QE_PressWidget(int message, int followFlags);
	~QE_PressWidget() override;

	// A disabled widget ignores the mouse. The message goes out on a release
	// inside the widget, also when it is 0.
	void MouseDown(int x, int y, int button, int modifiers, const QE_Message& message) override;
	void MouseMoved(int x, int y, int modifiers, const QE_Message& message) override;
	void MouseUp(int x, int y, int button, int modifiers, const QE_Message& message) override;

	int Message() const { return fMessage; }
	// Looks pressed: held down on the widget with the pointer over it.
	bool LooksPressed() const;

protected:
	// A release inside, before the widget is redrawn and its message sent.
	virtual void Clicked();

private:
	int fMessage;
	bool fPressed = false;	// the pointer is over the widget during a press
};
