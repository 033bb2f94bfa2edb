/*
 * Paints a text sample on a contrasting background and frames it with the widget outline colour.
 * Both the screen refresh and the plain draw pass through DrawPreview, which reads the stored
 * text, the font name and the default shape's style again each time, so a changed setting shows at
 * the next draw. The font is opened for a single drawing and closed after it.
 */
#include "scripting/qe_fontpreview.h"

#include <cmath>
#include <memory>

#include "core/qe_font.h"
#include "core/qe_graphics.h"
#include "gui/qe_colorscheme.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/m_style.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanu_seams.h"
#include "scripting/textshapebuilder.h"

static const int kTextCentred = 4;

rgb_color
NewShapeFillColor()
{
	// Later assignments win: the shape's own colour gives way to a fill style that defines one,
	// and that to a line style that defines one. A shape whose own style defines the fill colour
	// keeps it against both.
	if (gDefaultShape == nullptr)
		return VanuPreferences().fColFill;
	const M_Style& own = gDefaultShape->fMyStyle;
	rgb_color color = own.fFillCol.value;
	const M_Style* fillStyle = gDefaultShape->fFillStyle;
	if (fillStyle != nullptr && fillStyle->fDefineFillCol && !own.fDefineFillCol)
		color = fillStyle->fFillCol.value;
	const M_Style* lineStyle = gDefaultShape->fLineStyle;
	if (lineStyle != nullptr && lineStyle->fDefineFillCol && !own.fDefineFillCol)
		color = lineStyle->fFillCol.value;
	return color;
}

rgb_color
PreviewBackgroundFor(const rgb_color& color)
{
	float r = float(color.r) / 255.0f;
	float g = float(color.g) / 255.0f;
	float b = float(color.b) / 255.0f;
	// Grey 127 gives a length of about 0.863, below the limit of 0.866, and gets white; grey 128
	// gives about 0.869 and gets black.
	if (std::sqrt(r * r + g * g + b * b) < std::sqrt(3.0f) / 2.0f)
		return rgb_color{255, 255, 255, 255};
	return rgb_color{0, 0, 0, 255};
}

QE_FontPreview::QE_FontPreview(int width, int height, int followFlags)
	:
	QE_View(followFlags)
{
	ResizeTo(width, height);
}

QE_FontPreview::~QE_FontPreview() = default;

void
QE_FontPreview::Refresh()
{
	DrawPreview();
	QE_View::Refresh();
}

void
QE_FontPreview::Draw()
{
	DrawPreview();
}

void
QE_FontPreview::DrawPreview()
{
	QE_Graphics* g = Graphics();
	if (g == nullptr)
		return;
	rgb_color color = NewShapeFillColor();
	QE_Rect bounds = Bounds();
	g->SetRGBColor(PreviewBackgroundFor(color));
	g->FillRect(bounds);
	std::unique_ptr<QE_Font> font(OpenFontByName(fFontName.CStr()));
	if (font != nullptr) {
		int height = bounds.Height();
		// Half the height, rounded up: a view 25 high gives 25 - 12 = 13.
		font->SetPixelSize(height - height / 2);
		QE_Font* previous = g->GetFont();
		g->SetFont(font.get());
		g->SetColor(color.r, color.g, color.b, 255);
		g->DrawTextInRect(fPreviewText.CStr(), bounds, kTextCentred, kTextCentred);
		// The font dies at the end of this block, so the graphics must get the earlier one back
		// first.
		g->SetFont(previous);
	}
	g->SetRGBColor(WidgetOutline);
	g->FrameRect(bounds.left, bounds.top, bounds.right, bounds.bottom);
}
