/*
 * Keeps the toolkit's fonts in six owning slots and points the three current fonts at some of
 * them. CreateToolkitFonts fills the slots, LoadToolkitFonts then swaps in rendered font files
 * where it can, and DeleteToolkitFonts frees them all. Code that deletes a slot's font must also
 * reset a current font that points to it.
 */
#include "gui/qe_fonts.h"

#include <memory>

#include "core/qe_font.h"
#include "core/qe_message.h"
#include "core/qe_path.h"

QE_Font* gFontSlots[FONT_SLOT_COUNT] = {};
QE_Font* gRegularFont = nullptr;
QE_Font* gBoldFont = nullptr;
QE_Font* gItalicFont = nullptr;

static const int kFontDpi = 96;

static QE_Font**
CurrentFontOfStyle(int style)
{
	switch (style) {
		case 0: return &gRegularFont;
		case 1: return &gBoldFont;
		default: return &gItalicFont;
	}
}

void
CreateToolkitFonts()
{
	for (int slot = 0; slot < FONT_SLOT_COUNT; slot++) {
		// A repeated call frees the earlier fonts here; an empty slot is null, which delete
		// ignores.
		delete gFontSlots[slot];
		gFontSlots[slot] = QE_Font::CreateBuiltIn(slot);
	}
	gRegularFont = gFontSlots[FONT_SMALL_REGULAR];
	gBoldFont = gFontSlots[FONT_SMALL_BOLD];
	gItalicFont = gFontSlots[FONT_SMALL_ITALIC];
}

void
DeleteToolkitFonts()
{
	for (QE_Font*& font : gFontSlots) {
		delete font;
		font = nullptr;
	}
	gRegularFont = gBoldFont = gItalicFont = nullptr;
}

// A slot takes a rendered bitmap font only when the rendering worked, so a
// file that opens but cannot be converted keeps the font before it.
static void
ReplaceSlot(int slot, QE_Font& face, int points)
{
	face.SetCharSize(points, kFontDpi);
	QE_Font* rendered = face.MakeBitmapFont();
	if (rendered == nullptr)
		return;
	// A current font aliasing this slot dangles from here until the caller points it at the new
	// font.
	delete gFontSlots[slot];
	gFontSlots[slot] = rendered;
}

void
LoadToolkitFonts(const QE_Message& settings, const QE_Path& fontFolder)
{
	int32_t smallSize = 8;
	int32_t largeSize = 10;
	settings.GetInt("SmallFontSize", smallSize);
	settings.GetInt("LargeFontSize", largeSize);

	static const char* const kKeys[3] = {"RegularFont", "BoldFont", "ItalicFont"};
	for (int style = 0; style < 3; style++) {
		const char* fileName = nullptr;
		if (!settings.GetString(kKeys[style], fileName))
			continue;
		QE_Path path(fontFolder);
		path.AddComponent(fileName);
		std::unique_ptr<QE_Font> face(QE_Font::CreateFromFile(path.CStr()));
		if (face == nullptr)
			continue;	// the built-in font of that style stays
		// Both groups of slots run regular, bold, italic, so style 1 replaces slots 1 and 4.
		ReplaceSlot(FONT_SMALL_REGULAR + style, *face, smallSize);
		ReplaceSlot(FONT_LARGE_REGULAR + style, *face, largeSize);
		*CurrentFontOfStyle(style) = gFontSlots[FONT_SMALL_REGULAR + style];
	}

	bool useLarge = false;
	// This must follow the loop, which points the current fonts at small slots.
	if (settings.GetBool("UseLargeFonts", useLarge) && useLarge) {
		gRegularFont = gFontSlots[FONT_LARGE_REGULAR];
		gBoldFont = gFontSlots[FONT_LARGE_BOLD];
		gItalicFont = gFontSlots[FONT_LARGE_ITALIC];
	}
}
