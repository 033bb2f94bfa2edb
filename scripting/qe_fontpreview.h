// scripting/qe_fontpreview.h: QE_FontPreview, a view that shows a sample text
// in a font of the fonts folder, in the colour new shapes would get, on a
// background that keeps it readable.
#pragma once

#include "core/qe_string.h"
#include "gui/qe_view.h"

struct rgb_color;

class QE_FontPreview : public QE_View {
public:
	QE_FontPreview(int width, int height, int followFlags);
	~QE_FontPreview() override;

	// Store a copy; they do not redraw.
	void SetPreviewText(const char* text) { fPreviewText.Set(text != nullptr ? text : ""); }
	void SetFontName(const char* name) { fFontName.Set(name != nullptr ? name : ""); }
	const QE_String& PreviewText() const { return fPreviewText; }
	const QE_String& FontName() const { return fFontName; }

	void Refresh() override;	// draws, then puts the view on the screen
	void Draw() override;
	void DrawPreview();

private:
	QE_String fPreviewText;
	QE_String fFontName;	// a display name of the font lists
};

// The fill colour a new shape gets from the default new shape, else the
// "VanuColFill" preference.
rgb_color NewShapeFillColor();
// The background that keeps that colour readable: white under dark colours
// (the length of r, g, b in 0..1 below sqrt(3) / 2), black under light ones.
rgb_color PreviewBackgroundFor(const rgb_color& color);
