// gui/widgets/qe_dynamictext.h: QE_DynamicText, a one-line label whose text can
// be replaced, also by an integer or a number with two decimals.
#pragma once

#include "core/qe_string.h"
#include "gui/widgets/qe_basewidget.h"
#include "gui/widgets/qe_statictext.h"

class QE_DynamicText : public QE_BaseWidget {
public:
	// Text width + 4 wide, at least minimumWidth when positive, WidgetLineHeight
	// high. alignment is one of TEXT_ALIGN_*.
	QE_DynamicText(const char* text, int minimumWidth, int alignment, int followFlags);
	~QE_DynamicText() override;

	// Vertically centred, in DisabledText while disabled.
	void DrawContent(QE_Graphics& graphics) override;

	// Each replaces the text and redraws; the widget keeps its size.
	void SetValue(const char* text);
	void SetValue(int value);		// "%ld"
	void SetValue(float value);		// "%0.2f"
	const char* Value() const { return fText.CStr(); }
	int TextAlignment() const { return fAlignment; }

private:
	QE_String fText;
	int fAlignment;
};
