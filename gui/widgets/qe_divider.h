// gui/widgets/qe_divider.h: QE_Divider, a horizontal or vertical etched line
// that keeps 8 pixels free at its ends however far a layout stretches it.
#pragma once

#include "gui/widgets/qe_basewidget.h"

class QE_Divider : public QE_BaseWidget {
public:
	QE_Divider(bool vertical, int followFlags);	// 2 x 32 vertical, else 32 x 2
	~QE_Divider() override;

	void DrawContent(QE_Graphics& graphics) override;

	bool IsVertical() const { return fVertical; }

private:
	bool fVertical;
};
