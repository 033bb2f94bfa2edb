// gui/widgets/qe_scrollview.h: QE_ScrollView, a framed box that shows one
// content view through a clipping view and scrolls it with a horizontal bar
// along its bottom and a vertical bar along its right edge. The bars' ranges
// come from the content's size against the visible area.
#pragma once

#include "core/qe_color.h"
#include "core/qe_rect.h"
#include "gui/widgets/qe_basewidget.h"

class QE_ScrollBar;

class QE_ScrollView : public QE_BaseWidget {
public:
	QE_ScrollView(int width, int height, int followFlags);
	~QE_ScrollView() override;

	// The bars' messages move the content and repaint the visible area; they
	// are not passed on. Everything else goes up the view chain.
	void MessageReceived(const QE_Message& message) override;
	void FrameResized(int oldWidth, int oldHeight, int newWidth, int newHeight) override;
	// Lays out the content only, then fits the bars to it.
	void Layout() override;
	// 32 pixels a wheel event, upward for a positive distance.
	void MouseWheel(float distance, int x, int y, int modifiers,
		const QE_Message& message) override;
	bool AcceptsFocus() override;
	void DrawContent(QE_Graphics& graphics) override;

	void SetFramed(bool framed) { fFramed = framed; }
	bool IsFramed() const { return fFramed; }
	rgb_color Background() const { return fBackground; }
	// Takes ownership and puts the view into the visible area; a previous
	// content is deleted. The bars are fitted by the next UpdateScrollBars,
	// resize or layout pass.
	void SetView(QE_View* view);
	QE_View* View() const { return fContent; }
	// Ranges and steps from the content's size; run it after the content
	// changed its size. A content scrolled past its new end is pulled back.
	void UpdateScrollBars();
	// To scroll from the program, set a bar's value and dispatch its message
	// (MSG_HORIZONTAL_SCROLL or MSG_VERTICAL_SCROLL) to the scroll view.
	QE_ScrollBar* HorizontalScrollBar() const { return fHorizontal; }
	QE_ScrollBar* VerticalScrollBar() const { return fVertical; }
	QE_View* ClipView() const { return fClipView; }
	QE_Rect VisibleBounds() const;	// the visible area, at (0, 0)
	int ScrollX() const { return fScrollX; }
	int ScrollY() const { return fScrollY; }

private:
	void Scrolled();	// moves the content to the bars' values and repaints it

	rgb_color fBackground;
	bool fFramed = true;
	QE_View* fClipView;			// owned through the child list
	QE_View* fContent = nullptr;	// child of fClipView, owned through it; or null
	int fScrollX = 0;			// the last values taken from the bars
	int fScrollY = 0;
	QE_ScrollBar* fHorizontal;	// owned through the child list
	QE_ScrollBar* fVertical;	// owned through the child list
};
