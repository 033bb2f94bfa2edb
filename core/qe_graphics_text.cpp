// Text of QE_Graphics: one line in the context's font and drawing colour,
// placed at a world point or aligned in a rectangle, and drawn into the part
// of the target inside the clip rectangle.
#include "core/qe_graphics.h"

#include "core/qe_font.h"

// The glyphs of a font stand an eighth of the ascent below its top, so text
// whose top is placed on a point is moved down by the ascent less that.
static int
TopToBaseline(int ascent)
{
	return ascent - ascent / 8;
}

static int
CentreToBaseline(int ascent)
{
	return ascent / 2 - ascent / 8;
}

// hAlign 0: the text ends at the pen; 4: it is centred on the pen; any other
// code: it starts there. vAlign 3: the pen marks the top of the text; 4: its
// middle; any other code: the pen is on the baseline.
void
QE_Graphics::DrawText(const char* text, int hAlign, int vAlign)
{
	if (fFont == nullptr || text == nullptr || fClipBitmap.fData == nullptr)
		return;
	QE_Point pixel;
	if (!WorldToScreen(fPen, pixel))
		return;
	int ascent = fFont->Ascent();
	int width = fFont->StringWidth(text);
	int x = pixel.x;
	int y = pixel.y;
	if (hAlign == 0)
		x -= width;
	else if (hAlign == 4)
		x -= width / 2;
	if (vAlign == 3)
		y += TopToBaseline(ascent);
	else if (vAlign == 4)
		y += CentreToBaseline(ascent);
	fFont->DrawString(fClipBitmap, text, x - fClip.left, y - fClip.top, fColor);
}

// hAlign 0: the text starts at the left edge; 1: it ends at the right edge; 4:
// it is centred. vAlign 2: its top is on the top edge; 3: its baseline is on
// the bottom edge; 4: it is centred. Other codes are taken as 0 and 3.
void
QE_Graphics::DrawTextInRect(const char* text, const QE_Rect& rect, int hAlign, int vAlign)
{
	if (fFont == nullptr || text == nullptr || fClipBitmap.fData == nullptr)
		return;
	int anchorX = rect.left;
	if (hAlign == 1)
		anchorX = rect.right;
	else if (hAlign == 4)
		anchorX = rect.left + (rect.right - rect.left + 1) / 2;
	int anchorY = rect.bottom;
	if (vAlign == 2)
		anchorY = rect.top;
	else if (vAlign == 4)
		anchorY = rect.top + (rect.bottom - rect.top + 1) / 2;
	QE_Point pixel;
	if (!WorldToScreen(QE_Vector2(float(anchorX), float(anchorY)), pixel))
		return;
	int ascent = fFont->Ascent();
	int width = fFont->StringWidth(text);
	int x = pixel.x;
	int y = pixel.y;
	if (hAlign == 1)
		x -= width;
	else if (hAlign == 4)
		x -= width / 2;
	if (vAlign == 2)
		y += TopToBaseline(ascent);
	else if (vAlign == 4)
		y += CentreToBaseline(ascent);
	fFont->DrawString(fClipBitmap, text, x - fClip.left, y - fClip.top, fColor);
}
