// gui/widgets/qe_imagewidget.h: QE_ImageWidget, a picture shown at its own
// size, with an optional tooltip text.
#pragma once

#include "core/qe_string.h"
#include "gui/qe_tooltip.h"
#include "gui/widgets/qe_basewidget.h"

struct QE_BitmapInfo;

class QE_ImageWidget : public QE_BaseWidget {
public:
	// The picture (32 bits with alpha) is not owned and must outlive the
	// widget; the widget takes its size. Null text: no tooltip.
	QE_ImageWidget(const QE_BitmapInfo* picture, const char* toolTipText, int followFlags);
	~QE_ImageWidget() override;

	// The tooltip shows at the first tick after the pointer came to rest.
	void MouseMoved(int x, int y, int modifiers, const QE_Message& message) override;
	void DrawContent(QE_Graphics& graphics) override;	// alpha-composited at (0, 0)

	const QE_BitmapInfo* Picture() const { return fPicture; }
	const char* ToolTipText() const { return fToolTipText.CStr(); }

private:
	const QE_BitmapInfo* fPicture;	// not owned; null draws nothing
	QE_String fToolTipText;
	QE_ToolTip fToolTip;
};
