// gui/widgets/qe_basewidget.h: QE_BaseWidget, the view every self-drawing
// control derives from. It carries a font, may keep a copy of the layer pixels
// under itself so that it can repaint alone at any moment, and draws through
// the one hook DrawContent.
#pragma once

#include "core/qe_pixelbuffer.h"
#include "gui/qe_view.h"

class QE_Font;
class QE_Graphics;

class QE_BaseWidget : public QE_View {
public:
	// With the toolkit's regular font; a buffered widget's own buffer is made
	// by its first draw pass.
	QE_BaseWidget(bool buffered, int followFlags);
	~QE_BaseWidget() override;

	void FrameResized(int oldWidth, int oldHeight, int newWidth, int newHeight) override;
	// Saves the background, draws the content, then the children. Nothing at
	// all, children included, while no part of the widget is visible.
	void Draw() override;
	// A widget with children is repainted by its owner.
	void EnableChanged(bool enabled) override;

	// In view coordinates, clipped to the visible part; called only by Redraw.
	virtual void DrawContent(QE_Graphics& graphics);

	// Repaints now: the saved background, then the content; with toScreen the
	// widget's area is also copied to the screen. Nothing while not visible.
	void Redraw(bool toScreen);
	void Redraw() { Redraw(true); }
	void SetFont(QE_Font* font) { fFont = font; }	// not owned; no redraw
	QE_Font* Font() const { return fFont; }
	bool IsBuffered() const { return fBuffered; }
	// The saved background; empty until the first draw pass of a buffered widget.
	const QE_PixelBuffer& OwnBuffer() const { return fOwnBuffer; }

protected:
	int TextWidth(const char* text) const;	// in the widget's font; 0 without one

private:
	void SaveBackground(const QE_BitmapInfo& visible);

	QE_Font* fFont;			// not owned
	bool fBuffered;
	QE_PixelBuffer fOwnBuffer;	// the layer pixels under the widget
};
