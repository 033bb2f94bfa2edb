// gui/widgets/qe_checkbox.h: QE_CheckBox, a box with a tick and a label. A click
// inside turns the tick over and sends the box's message up the view chain.
#pragma once

#include "core/qe_string.h"
#include "gui/widgets/qe_basewidget.h"

class QE_CheckBox : public QE_BaseWidget {
public:
	// Unchecked; label width + box side + 8 wide, WidgetLineHeight high.
	QE_CheckBox(const char* label, int message, int followFlags);
	~QE_CheckBox() override;

	// A disabled box ignores the mouse.
	void MouseDown(int x, int y, int button, int modifiers, const QE_Message& message) override;
	void MouseMoved(int x, int y, int modifiers, const QE_Message& message) override;
	void MouseUp(int x, int y, int button, int modifiers, const QE_Message& message) override;
	void DrawContent(QE_Graphics& graphics) override;

	void SetValue(bool checked);	// redraws; sends nothing
	bool Value() const { return fChecked; }
	const char* Label() const { return fLabel.CStr(); }
	int Message() const { return fMessage; }
	int BoxSide() const { return fBoxSide; }
	bool LooksPressed() const;

private:
	void DrawBox(QE_Graphics& graphics, const QE_Rect& box, bool enabled);
	void DrawTick(QE_Graphics& graphics, const QE_Rect& box, bool enabled);

	bool fChecked = false;
	QE_String fLabel;
	int fMessage;
	int fBoxSide;			// pixels, from the line height at construction
	bool fPressed = false;	// the pointer is over the box during a press
};
