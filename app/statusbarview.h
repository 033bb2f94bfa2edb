// app/statusbarview.h: StatusBarView, the one-line strip at the bottom of the
// document view: the current tool's description on the left, the playback
// state on the right. It draws itself whenever a text changes.
#pragma once

#include "core/qe_rect.h"
#include "core/qe_string.h"
#include "gui/qe_view.h"

class StatusBarView : public QE_View {
public:
	// Follows the left, right and bottom edges; moved and sized to the frame.
	explicit StatusBarView(const QE_Rect& frame);
	~StatusBarView() override = default;

	void Draw() override;	// DrawContent, then the children

	void SetLeftText(const char* text);		// draws and refreshes
	void SetRightText(const char* text);
	const QE_String& LeftText() const { return fLeftText; }
	const QE_String& RightText() const { return fRightText; }
	// Nothing while the view has nothing visible.
	void DrawContent();

private:
	QE_String fLeftText;
	QE_String fRightText;
};
