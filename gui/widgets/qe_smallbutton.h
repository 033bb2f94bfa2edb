// gui/widgets/qe_smallbutton.h: QE_SmallButton, a compact text push button one
// text line high that sends its message up the view chain when clicked.
#pragma once

#include "core/qe_string.h"
#include "gui/widgets/qe_basewidget.h"

class QE_SmallButton : public QE_BaseWidget {
public:
	// label width + WidgetLineHeight wide, at least minimumWidth when that is
	// positive, WidgetLineHeight high, in the bold font.
	QE_SmallButton(const char* label, int message, int minimumWidth, int followFlags);
	~QE_SmallButton() override;

	// As QE_Button: a disabled button ignores the mouse; a release inside sends
	// the message.
	void MouseDown(int x, int y, int button, int modifiers, const QE_Message& message) override;
	void MouseMoved(int x, int y, int modifiers, const QE_Message& message) override;
	void MouseUp(int x, int y, int button, int modifiers, const QE_Message& message) override;
	void DrawContent(QE_Graphics& graphics) override;

	const char* Label() const { return fLabel.CStr(); }
	int Message() const { return fMessage; }
	bool LooksPressed() const;

private:
	QE_String fLabel;
	int fMessage;
	bool fPressed = false;	// the pointer is over the button during a press
};
