// gui/widgets/qe_statictext.h: QE_StaticText, a fixed one-line label.
#pragma once

#include "core/qe_string.h"
#include "gui/widgets/qe_basewidget.h"

// Horizontal placement of the two text labels, as QE_Graphics::DrawTextInRect
// takes it.
enum {
	TEXT_ALIGN_LEFT = 0,
	TEXT_ALIGN_RIGHT = 1,
	TEXT_ALIGN_CENTER = 4
};

class QE_StaticText : public QE_BaseWidget {
public:
	// Text width + 4 wide, WidgetLineHeight high; not buffered.
	QE_StaticText(const char* text, int alignment, int followFlags);
	~QE_StaticText() override;

	// Vertically centred, in Text even when disabled.
	void DrawContent(QE_Graphics& graphics) override;

	const char* Value() const { return fText.CStr(); }
	int TextAlignment() const { return fAlignment; }

private:
	QE_String fText;
	int fAlignment;		// TEXT_ALIGN_*
};
