// gui/qe_fonts.h: the toolkit's six font slots, filled with the built-in
// bitmap fonts at start-up and replaceable by font files named in the user
// settings, and the current regular, bold and italic fonts that widgets draw
// with. The current fonts only alias slots.
#pragma once

class QE_Font;
class QE_Message;
class QE_Path;

enum {
	FONT_SMALL_REGULAR = 0,
	FONT_SMALL_BOLD,
	FONT_SMALL_ITALIC,
	FONT_LARGE_REGULAR,
	FONT_LARGE_BOLD,
	FONT_LARGE_ITALIC,
	FONT_SLOT_COUNT
};

extern QE_Font* gFontSlots[FONT_SLOT_COUNT];	// owned by the toolkit: see DeleteToolkitFonts
extern QE_Font* gRegularFont;	// not owned: one of the slots
extern QE_Font* gBoldFont;
extern QE_Font* gItalicFont;

// Fills the six slots with built-in sets 0 to 5 and makes the small ones current.
void CreateToolkitFonts();
// Deletes the six slots; the current fonts become null.
void DeleteToolkitFonts();
// Replaces slots by the files of "RegularFont", "BoldFont" and "ItalicFont" in
// the font folder, at "SmallFontSize" and "LargeFontSize" points, and switches
// to the large slots when "UseLargeFonts" is true.
void LoadToolkitFonts(const QE_Message& settings, const QE_Path& fontFolder);
