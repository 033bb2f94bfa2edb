// core/qe_bitmapops.h: whole-bitmap operations on QE_BitmapInfo records: fill,
// invert, tint, alpha set and remap, un-premultiply, bilinear sampling and
// sub-bitmaps, with the row passes that un-premultiply and swap red and blue.
// They never own pixels and keep no state besides the blend tables.
#pragma once

#include <cstdint>

struct QE_BitmapInfo;
class QE_Rect;
struct rgb_color;

// Every pixel set to the colour in the bitmap's own form; nothing without pixels.
void FillBitmap(const QE_BitmapInfo* bitmap, rgb_color color);
// Red, green and blue inverted; 32-bit bitmaps only, others stay as they are.
void InvertBitmap(const QE_BitmapInfo* bitmap);
// The colour laid over every pixel, alpha kept; 15-, 16- and 32-bit bitmaps only.
void TintBitmap(const QE_BitmapInfo* bitmap, rgb_color color);
// 32-bit bitmaps only.
void SetBitmapAlpha(const QE_BitmapInfo* bitmap, uint8_t alpha);
// Alpha levels stretched so that lo becomes 0 and hi becomes max, clamped to
// [0, max]; every alpha becomes 0 when hi equals lo. 32-bit bitmaps only.
void RemapBitmapAlpha(const QE_BitmapInfo* bitmap, int lo, int hi, int max);
// Colour channels divided by alpha; transparent pixels are left. 32-bit only.
void UnpremultiplyBitmap(const QE_BitmapInfo* bitmap);
// The same on one row of count 32-bit pixels: SSE2 passes over groups of
// opaque and transparent pixels, and the table code does every other pixel;
// UnpremultiplyRowTable looks every pixel up. Both give the same bytes.
void UnpremultiplyRow(uint8_t* row, int count);
void UnpremultiplyRowTable(uint8_t* row, int count);
// count pixels of blue, green, red, alpha copied as red, green, blue, alpha
// (and back: the swap is its own inverse); from and to may be the same row
// but must not otherwise overlap. The scalar form gives the same bytes.
void SwapRedBlueRow(const uint8_t* from, uint8_t* to, int count);
void SwapRedBlueRowScalar(const uint8_t* from, uint8_t* to, int count);
// The 0xAARRGGBB value at (x, y) of a 32-bit bitmap, coordinates clamped to the
// edge pixels, channels interpolated straight (not weighted by alpha).
uint32_t SampleBitmapBilinear(const QE_BitmapInfo* bitmap, float x, float y);
// Describes the pixels of bitmap inside rect in the same memory. rect is
// normalised and clipped to the bitmap in place. QE_BAD_ARGUMENT when it misses
// the bitmap, out then holding a plain copy of the (row-fixed) bitmap.
int GetSubBitmap(QE_BitmapInfo* bitmap, QE_Rect* rect, QE_BitmapInfo* out);
// A fRowBytes of 0 stands for packed rows; this makes it explicit.
void FixRowBytes(QE_BitmapInfo* bitmap);
