// gui/widgets/qe_smallbutton.h: QE_SmallButton, a compact text push button one
// text line high that sends its message up the view chain when clicked.
#pragma once

#include "core/qe_string.h"
#include "gui/widgets/qe_presswidget.h"

class QE_SmallButton : public QE_PressWidget {
public:
	// label width + WidgetLineHeight wide, at least minimumWidth when that is
	// positive, WidgetLineHeight high, in the bold font.
	QE_SmallButton(const char* label, int message, int minimumWidth, int followFlags);
	~QE_SmallButton() override;

	void DrawContent(QE_Graphics& graphics) override;

	const char* Label() const { return fLabel.CStr(); }

private:
	QE_String fLabel;
};
