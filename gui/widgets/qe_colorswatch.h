// gui/widgets/qe_colorswatch.h: QE_ColorSwatch, the colour well of the style,
// layer, effect and preference dialogs. It shows its colour over a
// checkerboard, so that transparency shows, and a click opens the modal
// "Color Picker" on it. The picker reports back with colour messages (the
// swatch's message id, the colour in the field "color"), which the swatch
// takes and passes on up the view chain to its owner.
#pragma once

#include "core/qe_color.h"
#include "gui/widgets/qe_basewidget.h"

class QE_ColorSwatch : public QE_BaseWidget {
public:
	// 48 x 32, buffered. Without alpha the colour is kept opaque.
	QE_ColorSwatch(const rgb_color& color, int message, bool withAlpha, int followFlags);
	~QE_ColorSwatch() override;

	// A colour message of the swatch's id is taken and passed on; one without
	// a readable colour stops here. Other messages are passed on.
	void MessageReceived(const QE_Message& message) override;
	// A release inside an enabled swatch runs the picker; a press does nothing.
	void MouseUp(int x, int y, int button, int modifiers, const QE_Message& message) override;
	void DrawContent(QE_Graphics& graphics) override;

	void SetValue(const rgb_color& color);	// redraws to the screen; sends nothing
	rgb_color Value() const { return fColor; }
	// The picker then reports every edit, and the old colour on Cancel.
	void SetLiveUpdates(bool live) { fLiveUpdates = live; }
	bool LiveUpdates() const { return fLiveUpdates; }
	bool HasAlpha() const { return fWithAlpha; }
	int Message() const { return fMessage; }

private:
	rgb_color fColor;		// alpha 255 without alpha
	int fMessage;
	bool fWithAlpha;
	bool fLiveUpdates = false;
};
