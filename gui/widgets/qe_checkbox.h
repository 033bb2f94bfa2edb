// gui/widgets/qe_checkbox.h: QE_CheckBox, a box with a tick and a label. A click
// inside turns the tick over and sends the box's message up the view chain.
#pragma once

#include "core/qe_string.h"
#include "gui/widgets/qe_presswidget.h"

class QE_CheckBox : public QE_PressWidget {
public:
	// Unchecked; label width + box side + 8 wide, WidgetLineHeight high.
	QE_CheckBox(const char* label, int message, int followFlags);
	~QE_CheckBox() override;

	void DrawContent(QE_Graphics& graphics) override;

	void SetValue(bool checked);	// redraws; sends nothing
	bool Value() const { return fChecked; }
	const char* Label() const { return fLabel.CStr(); }
	int BoxSide() const { return fBoxSide; }

protected:
	// A release inside turns the tick over.
	void Clicked() override;

private:
	void DrawBox(QE_Graphics& graphics, const QE_Rect& box, bool enabled);
	void DrawTick(QE_Graphics& graphics, const QE_Rect& box, bool enabled);

	bool fChecked = false;
	QE_String fLabel;
	int fBoxSide;			// pixels, from the line height at construction
};
