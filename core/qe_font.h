// core/qe_font.h: QE_Font, single-line text measured and drawn in one colour
// into a QE_BitmapInfo, either from a bitmap font (an 8-bit coverage atlas of the
// 256 codes) or from a FreeType face rendered glyph by glyph.
#pragma once

#include <cstdint>

#include "core/qe_mutex.h"
#include "core/qe_string.h"

struct FT_FaceRec_;
struct QE_BitmapInfo;
struct rgb_color;

// The kinds of font.
enum {
	FONT_NONE = 0,
	FONT_BITMAP = 1,
	FONT_FREETYPE = 2
};

// Text is UTF-8; a byte that starts no valid sequence is its Latin-1 letter, as
// text stored by older versions has it. Bitmap fonts hold the codes 0..255 and
// show a box for any other character. A TAB (9) stands for four spaces in
// bitmap fonts.
class QE_Font {
public:
	QE_Font();	// of no kind: measures 1 and draws nothing
	~QE_Font();
	QE_Font(const QE_Font&) = delete;
	QE_Font& operator=(const QE_Font&) = delete;

	// Built-in face 0..5 (small regular, bold, italic, large regular, bold,
	// italic); any other index gives face 0. Caller deletes; null without memory.
	static QE_Font* CreateBuiltIn(int index);
	// Face 0 of a font file, opened on the process's FreeType instance and set to
	// 12 pixels. Caller deletes; null when the file cannot be opened as a face.
	static QE_Font* CreateFromFile(const char* path);
	// A bitmap font of the 256 codes at this FreeType font's current size.
	// Caller deletes; null for other kinds and when the conversion fails.
	QE_Font* MakeBitmapFont() const;

	// FreeType fonts only; the others ignore them.
	void SetCharSize(int points, int dpi);
	void SetPixelSize(int pixels);

	int StringWidth(const char* text) const;
	int Ascent() const;
	int Height() const;		// line height
	QE_String GetName() const;
	// The FreeType face of a FreeType font, still owned here; null for the
	// others. Callers that walk its glyphs keep the font to one thread.
	FT_FaceRec_* Face() const { return fFace; }

	// y is the baseline. Only the colour's r, g and b are used.
	void DrawString(QE_BitmapInfo& dst, const char* text, int x, int y,
		const rgb_color& color) const;
	// Blends an 8-bit coverage image with its top-left corner at (x, y) into 8-,
	// 15-, 16- or 32-bit pixels; other depths are left alone.
	static void BlendGlyph(const QE_BitmapInfo& glyph, QE_BitmapInfo& dst, int x, int y,
		const rgb_color& color);

private:
	int BitmapStringWidth(const uint8_t* text) const;
	int BitmapAdvance(int code) const;
	void DrawStandIn(QE_BitmapInfo& dst, int x, int y, const rgb_color& color) const;
	int FaceStringWidth(const uint8_t* text) const;
	void DrawBitmapString(QE_BitmapInfo& dst, const uint8_t* text, int x, int y,
		const rgb_color& color) const;
	void DrawFaceString(QE_BitmapInfo& dst, const uint8_t* text, int x, int y,
		const rgb_color& color) const;
	bool FillBitmapTables(QE_Font* bitmapFont) const;	// expects fMutex held
	bool FillBitmapAtlas(QE_Font* bitmapFont) const;	// expects fMutex held

	int fKind = FONT_NONE;
	bool fOwnsTables = false;		// tables and atlas: see ~QE_Font
	int fAtlasWidth = 0;			// also the atlas row stride
	int fLineHeight = 0;
	int fAscent = 0;
	const int* fOffsets = nullptr;		// 256 entries each; owned when fOwnsTables,
	const int* fCellWidths = nullptr;	// else static data
	const int* fAdvances = nullptr;
	const int* fBearings = nullptr;
	const uint8_t* fAtlas = nullptr;	// fAtlasWidth x fLineHeight coverage bytes
	FT_FaceRec_* fFace = nullptr;		// owned; FreeType fonts only
	mutable QE_Mutex fMutex;			// guards every FreeType call on fFace
};
