// app/aboutlayer.h: the About box: the program's picture with its version,
// build date and credit rows, and a strip in which the credits of the
// libraries the program is built with scroll slowly upwards, fading in and
// out at the strip's edges. Any press or key closes it.
#pragma once

#include "core/qe_pixelbuffer.h"
#include "core/qe_ptrarray.h"
#include "core/qe_rect.h"
#include "core/qe_color.h"
#include "gui/qe_layer.h"

class QE_Font;
class QE_Wnd;

enum {
	ABOUT_WIDTH = 400,
	ABOUT_HEIGHT = 225,
	ABOUT_TICK = -1004		// the strip's timer
};

class AboutLayer : public QE_Layer {
public:
	// The frame in window coordinates.
	explicit AboutLayer(const QE_Rect& frame);
	~AboutLayer() override;	// the lines and the fonts

	// A copy of the text goes after the last line.
	void AddLine(const char* text);
	// The library credits, in order: for each a heading ("." and its name),
	// its web address and its notice lines, one empty line between two.
	void AddCredits();

	void Attached() override;	// starts the strip's timer, 25 ticks a second
	// The timer: the strip moves up one pixel, wrapping to the start once
	// the last line has left it.
	void MessageReceived(const QE_Message& message) override;
	void MouseDown(int x, int y, int button, int modifiers, const QE_Message& message) override;
	void MouseDownOutside(int x, int y, int button, int modifiers,
		const QE_Message& message) override;
	void KeyDown(int key, int modifiers) override;
	// The picture, the text rows, then the strip.
	void Draw() override;

	int CountLines() const { return fLines.Count(); }
	const char* LineAt(int index) const;	// null outside
	int Scroll() const { return fScroll; }
	QE_Rect StripRect() const { return fStripRect; }

private:
	void DrawStrip();
	void Close();

	rgb_color fStripColor;
	QE_PixelBuffer fStripImage;
	QE_Rect fStripRect;
	int fScroll = 0;
	QE_PtrArray fLines;		// QE_String*, owned
	QE_Font* fFonts[3] = {};	// built-in sizes 0 to 2, owned
};

// The picture of the box: 400 x 225, 32 bits, drawn by tools/gen-about-picture.
const QE_PixelBuffer& AboutPicture();

// Runs the About box modally over owner; MSG_OK.
int ShowAboutBox(QE_Wnd* owner);
