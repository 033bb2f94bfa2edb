// gui/widgets/qe_button.h: QE_Button, a push button with a text label or a
// picture that sends its message up the view chain when clicked. One button
// of a dialog can be its default button, drawn with a ring.
#pragma once

#include "core/qe_string.h"
#include "gui/qe_tooltip.h"
#include "gui/widgets/qe_presswidget.h"

struct QE_BitmapInfo;

class QE_Button : public QE_PressWidget {
public:
	// label width + 16 wide, at least minimumWidth when that is positive, and
	// ButtonHeight high, in the bold font.
	QE_Button(const char* label, int message, int minimumWidth, bool defaultButton,
		int followFlags);
	// The picture's size. The picture (32 bits with alpha) is not owned and
	// must outlive the button; the text is the picture's tooltip. Without a
	// picture the button is a text button labelled with that text.
	QE_Button(const QE_BitmapInfo* picture, const char* toolTipText, int message,
		bool defaultButton, int followFlags);
	~QE_Button() override;

	// A disabled button ignores the mouse, but a picture button still shows
	// its tooltip.
	void MouseMoved(int x, int y, int modifiers, const QE_Message& message) override;
	void DrawContent(QE_Graphics& graphics) override;

	void SetLabel(const char* text) { fLabel.Set(text); }	// no redraw, no resize
	const char* Label() const { return fLabel.CStr(); }
	bool IsDefault() const { return fDefault; }
	const QE_BitmapInfo* Picture() const { return fPicture; }

private:
	bool fDefault;
	QE_String fLabel;		// for a picture button, its tooltip text
	const QE_BitmapInfo* fPicture;	// not owned; null for a text button
	QE_ToolTip fToolTip;	// picture buttons only
};
