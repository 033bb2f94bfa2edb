// core/qe_palette.h: QE_Palette, a colour table with its 5:5:5 inverse lookup,
// and the one fixed 256-colour default palette that 8-bit pixels index.
#pragma once

#include <cstdint>

struct rgb_color;

// A plain record: copies share the arrays (see CopyTo), so nothing frees them
// but an explicit Free. The default palette is released once at process exit.
struct QE_Palette {
	// Free, then the 256 colours of the default table; with buildInverse also the
	// inverse lookup. QE_READ_FAILED when the palette is not valid afterwards.
	int InitDefault(bool buildInverse);
	bool IsValid() const { return fCount != 0; }
	// A shallow copy of the count and both array addresses into dst, made also
	// when this palette is not valid (then QE_READ_FAILED).
	int CopyTo(QE_Palette* dst) const;
	// The index of the colour nearest to (r, g, b); 0 without an inverse table.
	uint8_t NearestIndex(uint8_t r, uint8_t g, uint8_t b) const;
	void Free();	// every field becomes zero or null
	// This host has no system palette to realise on 8-bit displays, so only
	// the inverse lookup is built, when asked for.
	void CreateWindowsPalette(bool buildInverse);

	int32_t fCount = 0;				// number of colours; 0: not valid
	uint32_t* fColors = nullptr;	// fCount words 0xAARRGGBB, owned by whoever Frees
	uint8_t* fInverse = nullptr;	// 32768 indices by 5:5:5 cell (red highest) or
									// null; owned like fColors
};

// The default palette, filled with its inverse table on the first call. Shared
// and read-only from then on; never Free it.
const QE_Palette& DefaultPalette();

// The 8-bit form of a colour: the default palette's nearest index; alpha ignored.
uint8_t ColorToIndex8(rgb_color color);
