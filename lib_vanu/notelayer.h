// lib_vanu/notelayer.h: NoteLayer, a short text that the editor shows as a
// label box at the layer's position, for comments in the document. It is
// edit-only from the start, so renders leave it out until that is turned off.
#pragma once

#include "core/qe_rect.h"
#include "core/qe_string.h"
#include "lib_vanu/vanulayer.h"

class QE_Font;

class NoteLayer : public VanuLayer {
public:
	NoteLayer();	// "Empty note.", edit-only
	~NoteLayer() override;	// deletes the fallback font

	int LayerType() const override { return LT_NOTE; }
	void SetCurFrame(int frame) override;	// then the layer script
	// The box at the layer's origin point, half transparent; in the overlay
	// pass of the current layer the origin marker instead. Onion skins show
	// no notes.
	void Draw(VanuDoc* doc, QE_Graphics* g, int& mode, VanuLayer* current,
		RenderSettings* settings) override;
	int CountRenderItems() override { return 1; }
	// The box composited onto target: the fill at half opacity, the frame and
	// the text opaque. g's own bitmap, when it is not the target, is cleared
	// and used as the scratch for it.
	void RenderItem(VanuDoc* doc, QE_Graphics* g, QE_BitmapInfo* target,
		QE_BitmapInfo* aux, int item, RenderSettings* settings) override;

	const char* Text() const { return fText.CStr(); }
	void SetText(const char* text);	// double quotes are left out

	QE_String fText{"Empty note."};

protected:
	bool IsOwnKeyword(const char* keyword) const override;
	bool ReadOwnValue(QE_Stream& stream, const char* keyword) override;
	void WriteOwnValues(QE_Stream& stream) override;

private:
	QE_Font* BoxFont();
	bool BoxAt(QE_Graphics* g, QE_Font* font, QE_Rect& box);
	void DrawBox(QE_Graphics* g, QE_Font* font, const QE_Rect& box, int fillAlpha,
		bool outline);

	QE_Font* fFallbackFont = nullptr;	// owned; made when the toolkit has no bold font
};
