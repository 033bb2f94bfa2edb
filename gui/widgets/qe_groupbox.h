// gui/widgets/qe_groupbox.h: QE_GroupBox, a titled frame around one child view,
// usually a layout. The box sizes itself around the child, leaving 8 pixels on
// each side below the title.
#pragma once

#include "core/qe_string.h"
#include "gui/widgets/qe_basewidget.h"

class QE_GroupBox : public QE_BaseWidget {
public:
	// In the bold font; not buffered. The content comes later through AddChild.
	QE_GroupBox(const char* title, int followFlags);
	~QE_GroupBox() override;

	// With exactly one child: the child's size plus the frame, at least the
	// title width + 32 wide. Otherwise just room for the title.
	QE_Point PreferredSize() override;
	void Layout() override;
	void Arrange() override;
	void DrawContent(QE_Graphics& graphics) override;

	const char* Title() const { return fTitle.CStr(); }

private:
	int TitleAscent() const;
	void DrawOutline(QE_Graphics& graphics, const QE_Rect& box, const QE_Rect& clip);

	QE_String fTitle;
};
