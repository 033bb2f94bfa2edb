// gui/widgets/qe_radiobutton.h: QE_RadioButton, a round option button with a
// label. Checking one unchecks every other radio button under the same
// parent view: the buttons of one parent are one group.
#pragma once

#include "core/qe_string.h"
#include "gui/widgets/qe_presswidget.h"

// Sent to the siblings of a radio button that becomes checked.
enum { MSG_UNCHECK_RADIO = -1012 };

class QE_RadioButton : public QE_PressWidget {
public:
	// Unchecked; label width + circle size + 8 wide, WidgetLineHeight high.
	QE_RadioButton(const char* label, int message, int followFlags);
	~QE_RadioButton() override;

	// MSG_UNCHECK_RADIO clears the button; everything else goes up the chain.
	void MessageReceived(const QE_Message& message) override;
	void DrawContent(QE_Graphics& graphics) override;

	// Redraws; checking unchecks the siblings. Sends nothing.
	void SetValue(bool checked);
	bool Value() const { return fChecked; }
	const char* Label() const { return fLabel.CStr(); }
	int CircleSize() const { return fCircleSize; }

protected:
	// A release inside checks the button, also one checked already, and
	// unchecks its siblings; the message goes out every time.
	void Clicked() override;

private:
	void UncheckSiblings();

	bool fChecked = false;
	QE_String fLabel;
	int fCircleSize;		// pixels, from the line height at construction
};
