#include "lib_vanu/notelayer.h"

#include <cstring>

#include "core/qe_bitmapops.h"
#include "core/qe_composite.h"
#include "core/qe_font.h"
#include "core/qe_graphics.h"
#include "core/qe_matrix.h"
#include "core/qe_point.h"
#include "core/qe_stream.h"
#include "lib_vanu/m_reader.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanu_seams.h"

static const char* const kSourceFile = "notelayer";

// Steps of the own-keyword reader that the read-error message names.
enum {
	kStepText = 1
};

// The small bold face of the built-in fonts.
static const int kBuiltInBoldFace = 1;

static const rgb_color kBuiltInTipBackground{238, 238, 186, 255};
static const rgb_color kBuiltInText{0, 0, 0, 255};

// Alignment code of DrawTextInRect: centred.
static const int kCentred = 4;

// Drawing modes that the note box skips: the onion skins.

NoteLayer::NoteLayer()
{
	fEditOnly = true;
}

NoteLayer::~NoteLayer()
{
	delete fFallbackFont;
}

void
NoteLayer::SetText(const char* text)
{
	fText.Set(text);
	fText.RemoveChar('"');
}

bool
NoteLayer::IsOwnKeyword(const char* keyword) const
{
	return std::strcmp(keyword, "note_text") == 0;
}

bool
NoteLayer::ReadOwnValue(QE_Stream& stream, const char*)
{
	QE_String text;
	if (!stream.ReadQuoted(text))
		return FailReadStep(stream, kSourceFile, kStepText);
	SetText(text.CStr());
	return true;
}

void
NoteLayer::WriteOwnValues(QE_Stream& stream)
{
	stream.WriteIndent();
	stream.WriteString("### note layer values");
	stream.WriteNewline();
	stream.WriteIndent();
	stream.WriteString("note_text ");
	stream.WriteQuoted(fText.CStr());
	stream.WriteNewline();
}

void
NoteLayer::SetCurFrame(int frame)
{
	VanuLayer::SetCurFrame(frame);
	RunLayerScript();
}

QE_Font*
NoteLayer::BoxFont()
{
	if (QE_Font* font = AppBoldFont())
		return font;
	if (fFallbackFont == nullptr)
		fFallbackFont = QE_Font::CreateBuiltIn(kBuiltInBoldFace);
	return fFallbackFont;
}

// The box in pixels with its top-left corner at the pixel of the layer's point
// (0, 0), under g's current transform: the text's width and the line height
// plus room around them. False when that point is behind the eye.
bool
NoteLayer::BoxAt(QE_Graphics* g, QE_Font* font, QE_Rect& box)
{
	QE_Point p;
	if (!g->WorldToScreen(QE_Vector2(0.0f, 0.0f), p))
		return false;
	int w = font->StringWidth(fText.CStr());
	int h = font->Height();
	box.Set(p.x, p.y, p.x + w + (h + 1), p.y + h + (h + 1) / 2);
	return true;
}

// Draws in pixels: the current transform is undone around the drawing. A
// fill alpha below 0 leaves the fill out.
void
NoteLayer::DrawBox(QE_Graphics* g, QE_Font* font, const QE_Rect& box, int fillAlpha,
	bool outline)
{
	QE_Font* previousFont = g->GetFont();
	g->Push();
	QE_Matrix undo = g->CurrentTransform();
	undo.Invert();
	g->ApplyMatrix(undo);
	if (fillAlpha >= 0) {
		rgb_color tip = AppSchemeColor("ToolTipBackground", kBuiltInTipBackground);
		tip.a = uint8_t(fillAlpha);
		g->SetRGBColor(tip);
		g->FillRect(box);
	}
	if (outline) {
		g->SetRGBColor(AppSchemeColor("Text", kBuiltInText));
		g->FrameRect(box.left, box.top, box.right, box.bottom);
		g->SetFont(font);
		g->DrawTextInRect(fText.CStr(), box, kCentred, kCentred);
		g->SetFont(previousFont);
	}
	g->Pop();
}

void
NoteLayer::Draw(VanuDoc* doc, QE_Graphics* g, int& mode, VanuLayer* current,
	RenderSettings*)
{
	if (g == nullptr || mode == DRAW_ONION || mode == DRAW_ONION_CURRENT)
		return;
	RunLayerScript();
	QE_Matrix own;
	GetLayerTransform(fFrame, own, doc);
	g->Push();
	g->ApplyMatrix(own);
	if (mode != DRAW_OVERLAY) {
		QE_Font* font = BoxFont();
		QE_Rect box;
		if (font != nullptr && BoxAt(g, font, box))
			DrawBox(g, font, box, 128, true);
	} else if (current == this && ShouldDrawCurves()) {
		bool smoothing = g->GetSmoothing();
		g->SetRGBColor(VanuPreferences().fColInac);
		g->SetSmoothing(true);
		if (LayerRenderer* renderer = GetLayerRenderer())
			renderer->DrawOrigin(g, fOrigin.x, fOrigin.y);
		g->SetSmoothing(smoothing);
	}
	g->Pop();
}

// The part of bitmap inside box, with the box clipped to the bitmap; false
// when they do not meet.
static bool
BoxPart(const QE_BitmapInfo* bitmap, QE_Rect& box, QE_BitmapInfo* part)
{
	if (box.left < 0)
		box.left = 0;
	if (box.top < 0)
		box.top = 0;
	if (box.right > bitmap->fWidth - 1)
		box.right = bitmap->fWidth - 1;
	if (box.bottom > bitmap->fHeight - 1)
		box.bottom = bitmap->fHeight - 1;
	if (box.left > box.right || box.top > box.bottom)
		return false;
	*part = *bitmap;
	part->fData = bitmap->fData + ptrdiff_t(box.left) * bitmap->fBytesPerPixel
		+ ptrdiff_t(box.top) * bitmap->fRowBytes;
	part->fWidth = box.Width();
	part->fHeight = box.Height();
	return true;
}

void
NoteLayer::RenderItem(VanuDoc* doc, QE_Graphics* g, QE_BitmapInfo* target,
	QE_BitmapInfo*, int, RenderSettings* settings)
{
	if (g == nullptr || target == nullptr || target->fData == nullptr)
		return;
	bool smoothing = g->GetSmoothing();
	g->SetSmoothing(false);
	QE_Matrix own;
	GetLayerTransform(fFrame, own, doc);
	g->Push();
	g->ApplyMatrix(own);
	QE_Font* font = BoxFont();
	QE_Rect box;
	const QE_BitmapInfo* scratch = g->Bitmap();
	if (font != nullptr && scratch->fData != nullptr && scratch->fData != target->fData
			&& scratch->fBytesPerPixel == 4
			&& target->fBytesPerPixel == 4 && BoxAt(g, font, box)) {
		// A scratch of another size than the target is a layer buffer that
		// exceeds the frame by the margin on each side.
		bool sameSize = scratch->fWidth == target->fWidth && scratch->fHeight == target->fHeight;
		int o = sameSize || settings == nullptr ? 0 : settings->fMargin;
		QE_Rect clipped = box;
		QE_BitmapInfo part;
		g->Clear(0, 0, 0, 0);
		DrawBox(g, font, box, 255, false);
		if (BoxPart(scratch, clipped, &part)) {
			RemapBitmapAlpha(&part, 0, 255, 128);
			CompositeBitmap(&part, target, clipped.left - o, clipped.top - o, true);
		}
		g->Clear(0, 0, 0, 0);
		DrawBox(g, font, box, -1, true);
		clipped = box;
		if (BoxPart(scratch, clipped, &part))
			CompositeBitmap(&part, target, clipped.left - o, clipped.top - o, true);
	} else if (font != nullptr && scratch->fData == target->fData && BoxAt(g, font, box)) {
		// Drawing straight into the target: clearing a scratch would wipe what
		// lies below, so the box is blended in place.
		DrawBox(g, font, box, 128, true);
	}
	g->Pop();
	g->SetSmoothing(smoothing);
}
