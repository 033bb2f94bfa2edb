// core/qe_dither.h: reductions of 32-bit bitmaps to 15-bit, 16-bit and palette
// form, with optional dithering, and the expansion of palette bitmaps.
#pragma once

struct QE_BitmapInfo;
struct QE_Palette;

// Each walks the source's width and height, so the destination must be at least
// as large: QE_BAD_ARGUMENT when it is smaller or a pixel size is wrong,
// QE_NO_PIXELS when either has no pixels.
//
// With dither, small offsets from a fixed table of 370 values 0..7 are added to
// the colours before they are cut down. The table is filled once, on the first
// dithering call, from the calling thread's random generator; every call walks it
// from its first entry, so a call always gives the same result for the same input.

// 32-bit to 2-byte 0RRRRRGGGGGBBBBB pixels, bit 15 set for alpha 128 or more.
int DitherTo555(const QE_BitmapInfo* source, const QE_BitmapInfo* destination, bool dither);
// 32-bit to 2-byte RRRRRGGGGGGBBBBB pixels.
int DitherTo565(const QE_BitmapInfo* source, const QE_BitmapInfo* destination, bool dither);
// 32-bit to palette indices through the palette's inverse table (null: the
// default palette). Index 0 stands for transparent pixels (alpha below 128) only.
// With dither, interior pixels diffuse their error (Floyd-Steinberg) and the
// first and last columns and the last row take offsets from the table.
// QE_READ_FAILED for a palette without colours or inverse table.
int DitherToPalette(const QE_BitmapInfo* source, const QE_BitmapInfo* destination, bool dither,
	const QE_Palette* palette);
// Palette indices to the palette's colour words (null: the default palette); an
// index beyond the palette's colours becomes 0. QE_READ_FAILED for a palette
// without colours.
int PaletteToARGB(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	const QE_Palette* palette);
