/*
 * Filters whole bitmaps in place or, for erosion and dilation, from one bitmap's alpha into
 * another's. Each entry point first has Prepare check the bitmap and make a local QE_BitmapInfo,
 * so the caller's struct stays as it was while its pixels change. Erosion, dilation and the blurs
 * run along the rows and then along the columns, the second pass working on what the first one
 * left. Since a line's output would overwrite input its neighbours still need, the old values are
 * kept in a separate buffer during each pass.
 */
#include "core/qe_filters.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "core/qe_bitmapinfo.h"
#include "core/qe_bitmapops.h"
#include "core/qe_kernel.h"
#include "core/qe_pixelaccess.h"
#include "core/qe_random.h"
#include "core/qe_status.h"

// Checks a bitmap of the given pixel size (0: any) and copies it with explicit
// row bytes.
static int
Prepare(const QE_BitmapInfo* bitmap, int bytesPerPixel, QE_BitmapInfo* out)
{
	if (bitmap->fData == nullptr)
		return QE_NO_PIXELS;
	if (bytesPerPixel != 0 && bitmap->fBytesPerPixel != bytesPerPixel)
		return QE_BAD_ARGUMENT;
	*out = *bitmap;
	FixRowBytes(out);
	return QE_OK;
}

int
FlipBitmapHorizontal(const QE_BitmapInfo* bitmap)
{
	QE_BitmapInfo b;
	int status = Prepare(bitmap, 4, &b);
	if (status != QE_OK)
		return status;
	for (int y = 0; y < b.fHeight; y++) {
		uint8_t* row = RowAddress(b, y);
		// Stops at half the width, since going further would swap the pairs back. With a width of
		// 5, columns 0 and 4 and then 1 and 3 change places, and column 2 stays.
		for (int k = 0; k < b.fWidth / 2; k++) {
			uint8_t* left = row + ptrdiff_t(k) * 4;
			uint8_t* right = row + ptrdiff_t(b.fWidth - 1 - k) * 4;
			uint32_t word = LoadPixel32(left);
			StorePixel32(left, LoadPixel32(right));
			StorePixel32(right, word);
		}
	}
	return QE_OK;
}

int
FlipBitmapVertical(const QE_BitmapInfo* bitmap)
{
	QE_BitmapInfo b;
	int status = Prepare(bitmap, 0, &b);
	if (status != QE_OK)
		return status;
	// Only the pixels of a row move: the padding after the last stored row need
	// not belong to the block.
	size_t rowLength = size_t(b.fWidth) * size_t(b.fBytesPerPixel);
	// With a height of 5, rows 0 and 4 and then 1 and 3 are exchanged; the middle row has no
	// partner and stays.
	for (int k = 0; k < b.fHeight / 2; k++) {
		uint8_t* upper = RowAddress(b, k);
		std::swap_ranges(upper, upper + rowLength, RowAddress(b, b.fHeight - 1 - k));
	}
	return QE_OK;
}

// A row or a column of 32-bit pixels.
struct PixelLine {
	uint8_t* first;
	ptrdiff_t step;	// bytes from one pixel to the next
	int count;

	uint32_t Get(int k) const { return LoadPixel32(first + k * step); }
	void Set(int k, uint32_t word) const { StorePixel32(first + k * step, word); }
};

static PixelLine
RowLine(const QE_BitmapInfo& b, int y)
{
	return PixelLine{RowAddress(b, y), 4, b.fWidth};
}

static PixelLine
ColumnLine(const QE_BitmapInfo& b, int x)
{
	// The step down a column is the row bytes, so b must have been through Prepare, which makes
	// them explicit.
	return PixelLine{b.fData + ptrdiff_t(x) * 4, b.fRowBytes, b.fHeight};
}

static int
ClampIndex(int k, int count)
{
	return k < 0 ? 0 : (k >= count ? count - 1 : k);
}

// The smallest or largest alpha within radius of each position of the line,
// from values into out (both count long).
template <typename Pick>
static void
ExtremeOfLine(const uint8_t* values, int step, int count, int radius, uint8_t* out,
	int outStep, Pick pick)
{
	// Each output reads up to 2 * radius + 1 inputs, so out must not overlap values: a result
	// written early would be read again as input by the next positions.
	for (int k = 0; k < count; k++) {
		int first = k - radius < 0 ? 0 : k - radius;
		int last = k + radius >= count ? count - 1 : k + radius;
		// Starting from the first value in range spares pick a neutral start value. With count 5
		// and radius 2, position 0 looks at 0..2 and position 4 at 2..4.
		uint8_t extreme = values[ptrdiff_t(first) * step];
		for (int i = first + 1; i <= last; i++)
			extreme = pick(extreme, values[ptrdiff_t(i) * step]);
		out[ptrdiff_t(k) * outStep] = extreme;
	}
}

// Separable: the extreme over the square is the extreme over the rows of the
// extremes along each row.
template <typename Pick>
static int
MorphAlpha(const QE_BitmapInfo* source, const QE_BitmapInfo* destination, int radius, Pick pick)
{
	QE_BitmapInfo src;
	QE_BitmapInfo dst;
	int status = Prepare(source, 4, &src);
	if (status == QE_OK)
		status = Prepare(destination, 4, &dst);
	if (status != QE_OK)
		return status;
	if (radius < 0 || dst.fWidth < src.fWidth || dst.fHeight < src.fHeight)
		return QE_BAD_ARGUMENT;
	int width = src.fWidth;
	int height = src.fHeight;
	if (width <= 0 || height <= 0)
		return QE_OK;
	// A radius as long as the longer side already covers the whole bitmap from every position, so
	// the cut changes no result. It keeps k + radius in ExtremeOfLine from overflowing for huge
	// radii.
	radius = std::min(radius, std::max(width, height));
	size_t cells = size_t(width) * size_t(height);
	// Both planes are obtained before any pixel is written, so running out of memory leaves the
	// destination unchanged.
	std::unique_ptr<uint8_t[]> alphas(new (std::nothrow) uint8_t[cells]);
	std::unique_ptr<uint8_t[]> across(new (std::nothrow) uint8_t[cells]);
	if (alphas == nullptr || across == nullptr)
		return QE_NO_MEMORY;
	// All source alphas are read before the first write to the destination, which is what lets
	// both be the same bitmap.
	for (int y = 0; y < height; y++) {
		PixelLine row = RowLine(src, y);
		for (int x = 0; x < width; x++)
			alphas[size_t(y) * width + x] = uint8_t(row.Get(x) >> 24);
	}
	for (int y = 0; y < height; y++) {
		ExtremeOfLine(&alphas[size_t(y) * width], 1, width, radius, &across[size_t(y) * width], 1,
			pick);
	}
	// The column pass writes back into alphas, whose original values are no longer needed. A step
	// of width moves one row down in the packed plane.
	for (int x = 0; x < width; x++)
		ExtremeOfLine(&across[x], width, height, radius, &alphas[x], width, pick);
	// Only the area the size of the source is written; a larger destination keeps its further
	// columns and rows.
	for (int y = 0; y < height; y++) {
		PixelLine row = RowLine(dst, y);
		for (int x = 0; x < width; x++) {
			uint32_t alpha = alphas[size_t(y) * width + x];
			row.Set(x, alpha << 24 | (row.Get(x) & 0x00FFFFFFu));
		}
	}
	return QE_OK;
}

int
ErodeAlpha(const QE_BitmapInfo* source, const QE_BitmapInfo* destination, int radius)
{
	return MorphAlpha(source, destination, radius,
		[](uint8_t a, uint8_t b) { return a < b ? a : b; });
}

int
DilateAlpha(const QE_BitmapInfo* source, const QE_BitmapInfo* destination, int radius)
{
	return MorphAlpha(source, destination, radius,
		[](uint8_t a, uint8_t b) { return a > b ? a : b; });
}

// One weighted pass over the alphas of a line; held holds the line's old alphas.
static void
BlurAlphaLine(const PixelLine& line, const int* weights, int radius, int divisor,
	std::vector<uint8_t>* held)
{
	// The caller hands the same vector to every line, so its storage is reused instead of being
	// allocated per line.
	held->resize(size_t(line.count));
	for (int k = 0; k < line.count; k++)
		(*held)[size_t(k)] = uint8_t(line.Get(k) >> 24);
	for (int k = 0; k < line.count; k++) {
		int sum = 0;
		for (int i = -radius; i <= radius; i++)
			sum += weights[i + radius] * (*held)[size_t(ClampIndex(k + i, line.count))];
		int alpha = std::min(255, sum / divisor);
		line.Set(k, uint32_t(alpha) << 24 | (line.Get(k) & 0x00FFFFFFu));
	}
}

int
BlurAlpha(const QE_BitmapInfo* bitmap, int size)
{
	QE_BitmapInfo b;
	int status = Prepare(bitmap, 4, &b);
	// The bitmap is checked before the size, so a bad bitmap is reported even when there is
	// nothing to blur.
	if (status != QE_OK || size <= 0)
		return status;
	std::unique_ptr<QE_Kernel> kernel(new (std::nothrow) QE_Kernel);
	if (kernel == nullptr)
		return QE_NO_MEMORY;
	int radius = size;
	// The radius goes in by address and is used afterwards as the call leaves it, so the row of
	// weights must be picked after this line.
	BuildBlurKernel(kernel.get(), &radius);
	const int* weights = kernel->fWeights[radius];
	// Dividing by the sum of the weights used keeps even areas unchanged: where all alphas are
	// 200, the sum is 200 * divisor and the result is 200 again.
	int divisor = 0;
	for (int j = 0; j <= 2 * radius; j++)
		divisor += weights[j];
	std::vector<uint8_t> held;
	for (int y = 0; y < b.fHeight; y++)
		BlurAlphaLine(RowLine(b, y), weights, radius, divisor, &held);
	for (int x = 0; x < b.fWidth; x++)
		BlurAlphaLine(ColumnLine(b, x), weights, radius, divisor, &held);
	return QE_OK;
}

// The box width for a size, as BoxBlurBitmap describes it.
static int
BoxWidth(int size)
{
	// Size 8 gives 4, made odd as 5; size 1 gives 1, raised to 3. Sizes 255 and 256 give 128, made
	// 129 and then cut to 128, the one even width that can come out.
	size = size < 1 ? 1 : (size > 256 ? 256 : size);
	int width = (size + 1) / 2;	// size / 2 rounded half away from zero
	if (width % 2 == 0)
		width++;
	return width < 3 ? 3 : (width > 128 ? 128 : width);
}

// One box pass over a line: output k is the mean of positions k - half ..
// k + width - half - 1, kept as a running sum per channel. shifts lists the
// channels' bit positions; held holds the line's old words.
static void
BoxLine(const PixelLine& line, int width, const int* shifts, int shiftCount,
	std::vector<uint32_t>* held)
{
	int count = line.count;
	held->resize(size_t(count));
	for (int k = 0; k < count; k++)
		(*held)[size_t(k)] = line.Get(k);
	int half = width / 2;
	auto value = [&](int k, int shift) {
		return int(((*held)[size_t(ClampIndex(k, count))] >> shift) & 0xFF);
	};
	// Seeds the sums with the window of output 0. With width 5 that is positions -2..2, so pixel 0
	// counts three times through the clamped index.
	int sums[4] = {};
	for (int c = 0; c < shiftCount; c++)
		for (int k = -half; k < width - half; k++)
			sums[c] += value(k, shifts[c]);
	for (int k = 0; k < count; k++) {
		uint32_t word = (*held)[size_t(k)];
		for (int c = 0; c < shiftCount; c++) {
			// The mean is stored before the window slides. With width 5 and k = 0, position 3 then
			// enters and position -2 leaves, both from held because the line is already partly
			// overwritten. Channels not in shifts keep their bits.
			word = (word & ~(0xFFu << shifts[c])) | uint32_t(sums[c] / width) << shifts[c];
			sums[c] += value(k + width - half, shifts[c]) - value(k - half, shifts[c]);
		}
		line.Set(k, word);
	}
}

static int
BoxBlur(const QE_BitmapInfo* bitmap, int size, const int* shifts, int shiftCount)
{
	QE_BitmapInfo b;
	int status = Prepare(bitmap, 4, &b);
	if (status != QE_OK)
		return status;
	int width = BoxWidth(size);
	std::vector<uint32_t> held;
	// The second pass blurs the first one's result, which turns the flat box into a triangular
	// weighting that favours the near pixels.
	for (int y = 0; y < b.fHeight; y++) {
		BoxLine(RowLine(b, y), width, shifts, shiftCount, &held);
		BoxLine(RowLine(b, y), width, shifts, shiftCount, &held);
	}
	for (int x = 0; x < b.fWidth; x++) {
		BoxLine(ColumnLine(b, x), width, shifts, shiftCount, &held);
		BoxLine(ColumnLine(b, x), width, shifts, shiftCount, &held);
	}
	return QE_OK;
}

int
BoxBlurBitmap(const QE_BitmapInfo* bitmap, int size)
{
	static const int kAllChannels[4] = {24, 16, 8, 0};
	return BoxBlur(bitmap, size, kAllChannels, 4);
}

int
BoxBlurAlpha(const QE_BitmapInfo* bitmap, int size)
{
	static const int kAlphaChannel[1] = {24};
	return BoxBlur(bitmap, size, kAlphaChannel, 1);
}

static uint32_t
AddToChannel(uint32_t word, int shift, int change)
{
	// Clamping as an int keeps a carry or borrow out of the neighbouring channels: 250 + 20
	// becomes 255, and 5 - 20 becomes 0.
	int value = int((word >> shift) & 0xFF) + change;
	value = value < 0 ? 0 : (value > 255 ? 255 : value);
	return (word & ~(0xFFu << shift)) | uint32_t(value) << shift;
}

int
AddNoise(const QE_BitmapInfo* bitmap, int amount, bool monochrome)
{
	QE_BitmapInfo b;
	int status = Prepare(bitmap, 4, &b);
	if (status != QE_OK)
		return status;
	// Must precede the draws below, where an amount of 0 would be a modulo by zero.
	if (amount < 1)
		return QE_BAD_ARGUMENT;
	// With an amount of 10, remainders 0..9 become changes of -5..4. An amount of 1 gives a change
	// of 0, though the numbers are still drawn.
	int half = amount >> 1;
	for (int y = 0; y < b.fHeight; y++) {
		PixelLine row = RowLine(b, y);
		for (int x = 0; x < b.fWidth; x++) {
			uint32_t word = row.Get(x);
			// The draws come in the order red, green, blue; another order would give a different
			// pattern from the same generator state.
			int red = NextRandom() % amount - half;
			int green = monochrome ? red : NextRandom() % amount - half;
			int blue = monochrome ? red : NextRandom() % amount - half;
			word = AddToChannel(word, 16, red);
			word = AddToChannel(word, 8, green);
			word = AddToChannel(word, 0, blue);
			row.Set(x, word);
		}
	}
	return QE_OK;
}
