/*
 * Copies pixels between bitmaps after checking the pair and clipping to the part that lands on the
 * destination. The plain copy moves whole runs of bytes. The stretched copy first turns each axis
 * into a clipped range with a 16.16 fixed-point source position, then either picks the nearest
 * pixel or interpolates in two passes that use the destination itself as their working store. The
 * minimum-alpha copy goes pixel by pixel through a callback.
 */
#include "core/qe_blit.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "core/qe_bitmapinfo.h"
#include "core/qe_bitmapops.h"
#include "core/qe_blendtables.h"
#include "core/qe_pixelaccess.h"
#include "core/qe_status.h"

int
BlitBitmap(const QE_BitmapInfo* source, const QE_BitmapInfo* destination, int x, int y)
{
	int status = CheckBitmapPair(source, destination);
	if (status != QE_OK)
		return status;
	int bytesPerPixel = source->fBytesPerPixel;
	if (bytesPerPixel != 1 && bytesPerPixel != 2 && bytesPerPixel != 4)
		return QE_BAD_ARGUMENT;
	// Rows are made explicit in a local copy, so the caller's record keeps its fRowBytes of 0.
	QE_BitmapInfo src = *source;
	FixRowBytes(&src);

	QE_Overlap overlap;
	if (!FindOverlap(src.fWidth, src.fHeight, destination->fWidth, destination->fHeight,
			x, y, &overlap))
		return QE_OK;
	size_t runBytes = size_t(overlap.width) * size_t(bytesPerPixel);
	for (int j = 0; j < overlap.height; j++) {
		const uint8_t* from = RowAddress(src, overlap.srcY + j)
			+ ptrdiff_t(overlap.srcX) * bytesPerPixel;
		uint8_t* to = RowAddress(*destination, overlap.dstY + j)
			+ ptrdiff_t(overlap.dstX) * bytesPerPixel;
		std::memmove(to, from, runBytes);	// the two may share memory
	}
	return QE_OK;
}

// The destination rows or columns first .. last - 1 that a stretched run covers,
// with the 16.16 source position of the first and the step between them.
struct ScaledAxis {
	int first = 0;
	int last = 0;
	int64_t skipped = 0;	// destination positions before first, off the bitmap
	int64_t start = 0;
	int64_t step = 0;
};

static ScaledAxis
ScaleAxis(int position, int length, int destinationLength, int sourceLength)
{
	ScaledAxis axis;
	axis.first = position < 0 ? 0 : position;
	int64_t end = int64_t(position) + length;
	axis.last = int(end < destinationLength ? end : destinationLength);
	// Truncating the step keeps the last position inside the source: 3 pixels over 7 give a step
	// of 28086, and 6 * 28086 = 168516 lies in source pixel 2. The division needs a length above
	// 0, which BlitBitmapScaled checks first.
	axis.step = int64_t(double(sourceLength) / length * 65536.0);
	if (position < 0)
		axis.skipped = -int64_t(position);
	// Clipping must not shift the picture, so the hidden positions are stepped over: 100 pixels
	// stretched over 200 from position -50 have step 32768 and start at 50 * 32768, which is
	// source pixel 25. The product can pass 32 bits, hence int64_t.
	axis.start = axis.step * axis.skipped;
	return axis;
}

static void
ScaleNearest(const QE_BitmapInfo& src, const QE_BitmapInfo& dst, const ScaledAxis& rows,
	const ScaledAxis& columns)
{
	int bytesPerPixel = src.fBytesPerPixel;
	int64_t v = rows.start;
	for (int row = rows.first; row < rows.last; row++, v += rows.step) {
		const uint8_t* from = RowAddress(src, int(v >> 16));
		uint8_t* to = RowAddress(dst, row) + ptrdiff_t(columns.first) * bytesPerPixel;
		int64_t u = columns.start;
		for (int column = columns.first; column < columns.last; column++, u += columns.step) {
			std::memcpy(to, from + (u >> 16) * bytesPerPixel, size_t(bytesPerPixel));
			to += bytesPerPixel;
		}
	}
}

// Each channel P[255 - f][a] + P[f][b].
static uint32_t
Mix32(uint32_t a, uint32_t b, int f)
{
	uint32_t mixed = 0;
	// Alpha is mixed like the colours. The weights add up to 255 and both products round down, so
	// a channel never carries into the next one; f = 0 gives back a exactly.
	for (int shift = 0; shift < 32; shift += 8) {
		uint32_t channel = BlendProduct(255 - f, (a >> shift) & 0xFF)
			+ BlendProduct(f, (b >> shift) & 0xFF);
		mixed |= channel << shift;
	}
	return mixed;
}

// Pass 1 of the filtered stretch: the horizontal interpolation of one source row
// into a destination row. The second column is held to the last one, so a source
// one pixel wide never reads past its row.
static void
FilterRow(const QE_BitmapInfo& src, int sourceRow, uint8_t* to, const ScaledAxis& columns,
	int64_t step)
{
	const uint8_t* from = RowAddress(src, sourceRow);
	int lastColumn = src.fWidth - 1;
	// The start is worked out again from the skipped columns because this step differs from
	// columns.step, on which columns.start is based.
	int64_t u = step * columns.skipped;
	for (int column = columns.first; column < columns.last; column++, u += step) {
		int c0 = int(u >> 16);
		int c1 = c0 < lastColumn ? c0 + 1 : lastColumn;
		// The top 8 bits of the 16-bit fraction are the weight of the right-hand pixel: u = 32768
		// mixes columns 0 and 1 with f = 128.
		uint32_t mixed = Mix32(LoadPixel32(from + c0 * 4), LoadPixel32(from + c1 * 4),
			int((u >> 8) & 255));
		StorePixel32(to, mixed);
		to += 4;
	}
}

// Needs no row buffer: pass 1 puts each filtered source row on the first destination row that
// shows it, and pass 2 fills the rows between from those. Two source rows over h = 4 give source
// rows 0, 0, 1, 1 and fractions 0, 128, 0, 128, so row 1 is mixed from rows 0 and 2.
static int
ScaleFiltered(const QE_BitmapInfo& src, const QE_BitmapInfo& dst, const ScaledAxis& rows,
	const ScaledAxis& columns, int w)
{
	// Spreads w columns over the gaps between source pixels, one fewer than the pixels: 5 pixels
	// over w = 8 give a step of 32768, and the columns sample 0, 0.5 and so on up to 3.5.
	int64_t filterStep = int64_t(double(src.fWidth - 1) / w * 65536.0);
	int count = rows.last - rows.first;
	std::unique_ptr<int[]> sourceRows(new (std::nothrow) int[static_cast<size_t>(count)]);
	std::unique_ptr<int[]> fractions(new (std::nothrow) int[static_cast<size_t>(count)]);
	// Both arrays are obtained before the first pixel is written, so running out of memory leaves
	// the destination unchanged.
	if (sourceRows == nullptr || fractions == nullptr)
		return QE_NO_MEMORY;
	int64_t v = rows.start;
	for (int i = 0; i < count; i++, v += rows.step) {
		sourceRows[i] = int(v >> 16);
		fractions[i] = int((v >> 8) & 255);
	}
	auto destinationPixels = [&](int i) {
		return RowAddress(dst, rows.first + i) + ptrdiff_t(columns.first) * 4;
	};
	auto startsSourceRow = [&](int i) {
		return i == 0 || sourceRows[i] != sourceRows[i - 1];
	};

	for (int i = 0; i < count; i++) {
		if (startsSourceRow(i))
			FilterRow(src, sourceRows[i], destinationPixels(i), columns, filterStep);
	}

	int upper = 0;
	int lower = 0;
	for (int i = 0; i < count; i++) {
		if (startsSourceRow(i)) {
			upper = i;
			lower = i + 1;
			while (lower < count && sourceRows[lower] == sourceRows[i])
				lower++;
			// Below the last filtered row there is nothing to mix towards, so that row is mixed
			// with itself.
			if (lower == count)
				lower = upper;
			// Pass 2 must leave these rows as they are, since the rows after them, and those
			// before them, are mixed from their pass 1 content.
			continue;
		}
		const uint8_t* u = destinationPixels(upper);
		const uint8_t* l = destinationPixels(lower);
		uint8_t* to = destinationPixels(i);
		for (int column = columns.first; column < columns.last; column++) {
			StorePixel32(to, Mix32(LoadPixel32(u), LoadPixel32(l), fractions[i]));
			u += 4;
			l += 4;
			to += 4;
		}
	}
	return QE_OK;
}

int
BlitBitmapScaled(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y, int w, int h, bool filter)
{
	int status = CheckBitmapPair(source, destination);
	if (status != QE_OK)
		return status;
	if (w <= 0 || h <= 0)
		return QE_BAD_ARGUMENT;
	int bytesPerPixel = source->fBytesPerPixel;
	if (bytesPerPixel != 1 && bytesPerPixel != 2 && bytesPerPixel != 4)
		return QE_BAD_ARGUMENT;
	if (source->fWidth <= 0 || source->fHeight <= 0)
		return QE_OK;
	// The sums are taken in 64 bits because x + w can overflow an int for a rectangle far to the
	// right.
	if (x >= destination->fWidth || y >= destination->fHeight || int64_t(x) + w <= 0
			|| int64_t(y) + h <= 0)
		return QE_OK;

	QE_BitmapInfo src = *source;
	FixRowBytes(&src);
	ScaledAxis rows = ScaleAxis(y, h, destination->fHeight, src.fHeight);
	ScaledAxis columns = ScaleAxis(x, w, destination->fWidth, src.fWidth);
	// Mix32 works on four 8-bit channels, so smaller pixels take the nearest-pixel path even with
	// filter set.
	if (filter && bytesPerPixel == 4)
		return ScaleFiltered(src, *destination, rows, columns, w);
	ScaleNearest(src, *destination, rows, columns);
	return QE_OK;
}

int
BlitMinAlpha(const QE_BitmapInfo* source, const QE_BitmapInfo* destination, int x, int y)
{
	int status = CheckBitmapPair(source, destination);
	if (status != QE_OK)
		return status;
	if (source->fBytesPerPixel != 4)
		return QE_BAD_ARGUMENT;
	QE_BitmapInfo src = *source;
	FixRowBytes(&src);
	ForEachCovered(src, *destination, x, y, [](uint32_t s, uint32_t d) {
		// For example, source 0x80112233 over destination 0x40FFFFFF gives 0x40112233.
		uint32_t alpha = (s >> 24) < (d >> 24) ? (s >> 24) : (d >> 24);
		return alpha << 24 | (s & 0x00FFFFFFu);
	});
	return QE_OK;
}
