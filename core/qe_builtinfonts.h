// core/qe_builtinfonts.h: the static tables of the six built-in bitmap fonts,
// which QE_Font::CreateBuiltIn points at. The data is generated from DejaVu Sans
// by tools/fontgen (core/qe_builtinfonts_data.cpp).
#pragma once

#include <cstdint>

// One face: 256 cells side by side in code order in an 8-bit coverage atlas of
// fAtlasWidth x fLineHeight bytes (0 empty, 255 full), rows fAtlasWidth apart.
struct QE_BuiltInFace {
	int fLineHeight;
	int fAscent;				// rows from the atlas top to the baseline
	int fAtlasWidth;			// sum of the cell widths
	const int* fOffsets;		// 256 x positions of the cells
	const int* fCellWidths;		// 256
	const int* fAdvances;		// 256 pen advances
	const int* fBearings;		// 256 x offsets of the cells from the pen
	const uint8_t* fAtlas;
};

// Small regular, bold, italic, then large regular, bold, italic.
enum { BUILTIN_FACE_COUNT = 6 };
extern const QE_BuiltInFace gBuiltInFaces[BUILTIN_FACE_COUNT];
