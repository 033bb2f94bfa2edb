#include "core/qe_composite.h"

#include <cstdint>
#include <cstdlib>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/qe_bitmapinfo.h"
#include "core/qe_bitmapops.h"
#include "core/qe_blendmodes.h"
#include "core/qe_blendtables.h"
#include "core/qe_blit.h"
#include "core/qe_color.h"
#include "core/qe_compositerows.h"
#include "core/qe_pixelaccess.h"
#include "core/qe_status.h"

// The colour channels of mixed laid over those of d with opacity alpha, the
// destination alpha grown when accumulating. One formula serves every alpha
// without a branch: P[255][x] = x and P[0][x] = 0, so alpha 255 gives the mixed
// colour and the alpha 255, alpha 0 leaves d as it was, and the grown alpha
// dA + P[alpha][255 - dA] never passes 255.
template <bool kAccumulate>
static inline uint32_t
MixOver(uint32_t mixed, uint32_t d, uint32_t alpha)
{
	const uint8_t* over = gProductTable + (alpha << 8);
	const uint8_t* under = gProductTable + ((255 - alpha) << 8);
	uint32_t dA = d >> 24;
	if (kAccumulate)
		dA += over[255 - dA];
	uint32_t r = over[(mixed >> 16) & 0xFF] + under[(d >> 16) & 0xFF];
	uint32_t g = over[(mixed >> 8) & 0xFF] + under[(d >> 8) & 0xFF];
	uint32_t b = over[mixed & 0xFF] + under[d & 0xFF];
	return dA << 24 | r << 16 | g << 8 | b;
}

static inline uint32_t
MultiplyChannels(uint32_t s, uint32_t d)
{
	uint32_t r = BlendProduct((s >> 16) & 0xFF, (d >> 16) & 0xFF);
	uint32_t g = BlendProduct((s >> 8) & 0xFF, (d >> 8) & 0xFF);
	uint32_t b = BlendProduct(s & 0xFF, d & 0xFF);
	return r << 16 | g << 8 | b;
}

template <bool kMultiply, bool kAccumulate>
static void
TableRow(const uint8_t* from, uint8_t* to, int count)
{
	for (int i = 0; i < count; i++, from += 4, to += 4) {
		uint32_t s = LoadPixel32(from);
		uint32_t d = LoadPixel32(to);
		uint32_t mixed = kMultiply ? MultiplyChannels(s, d) : s;
		StorePixel32(to, MixOver<kAccumulate>(mixed, d, s >> 24));
	}
}

void
CompositeRowTable(const uint8_t* from, uint8_t* to, int count, bool multiply, bool accumulate)
{
	if (multiply) {
		if (accumulate)
			TableRow<true, true>(from, to, count);
		else
			TableRow<true, false>(from, to, count);
	} else if (accumulate) {
		TableRow<false, true>(from, to, count);
	} else {
		TableRow<false, false>(from, to, count);
	}
}

#if defined(__SSE2__)

// floor(x / 255) in every 16-bit lane, exact for 0 <= x <= 65025 (every
// product of two bytes): x * 0x8081 / 2^23.
static inline __m128i
DivideBy255(__m128i x)
{
	return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(short(0x8081))), 7);
}

// Two pixels widened to 16-bit lanes (B, G, R, A, B, G, R, A), the same sums
// of table entries as MixOver. The alpha lane goes through the same
// arithmetic: its "under" weight is 255, so P[255][dA] = dA stays, and its
// "over" value is 255 - dA when accumulating (dA + P[sA][255 - dA]), else 0.
template <bool kMultiply, bool kAccumulate>
static inline __m128i
MixTwo(__m128i s, __m128i d)
{
	const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
	const __m128i full = _mm_set1_epi16(255);
	__m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
	__m128i mixed = kMultiply ? DivideBy255(_mm_mullo_epi16(s, d)) : s;
	mixed = _mm_andnot_si128(alphaLanes, mixed);
	if (kAccumulate)
		mixed = _mm_or_si128(mixed, _mm_and_si128(alphaLanes, _mm_sub_epi16(full, d)));
	__m128i under = _mm_sub_epi16(full, _mm_andnot_si128(alphaLanes, alpha));
	return _mm_add_epi16(DivideBy255(_mm_mullo_epi16(mixed, alpha)),
		DivideBy255(_mm_mullo_epi16(d, under)));
}

template <bool kMultiply, bool kAccumulate>
static void
VectorRow(const uint8_t* from, uint8_t* to, int count)
{
	const __m128i zero = _mm_setzero_si128();
	const __m128i alphaBytes = _mm_set1_epi32(int(0xFF000000u));
	int i = 0;
	for (; i + 4 <= count; i += 4, from += 16, to += 16) {
		__m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
		__m128i sourceAlpha = _mm_and_si128(s, alphaBytes);
		int transparent = _mm_movemask_epi8(_mm_cmpeq_epi32(sourceAlpha, zero));
		if (transparent == 0xFFFF)
			continue;	// P[0][x] = 0 and P[255][x] = x: nothing changes
		__m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to));
		if (!kMultiply && _mm_movemask_epi8(_mm_cmpeq_epi32(sourceAlpha, alphaBytes)) == 0xFFFF) {
			// Opaque sources: their colours, the alpha kept or grown to 255.
			__m128i keptAlpha = kAccumulate ? alphaBytes : _mm_and_si128(d, alphaBytes);
			_mm_storeu_si128(reinterpret_cast<__m128i*>(to),
				_mm_or_si128(_mm_andnot_si128(alphaBytes, s), keptAlpha));
			continue;
		}
		__m128i low = MixTwo<kMultiply, kAccumulate>(_mm_unpacklo_epi8(s, zero),
			_mm_unpacklo_epi8(d, zero));
		__m128i high = MixTwo<kMultiply, kAccumulate>(_mm_unpackhi_epi8(s, zero),
			_mm_unpackhi_epi8(d, zero));
		_mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_packus_epi16(low, high));
	}
	TableRow<kMultiply, kAccumulate>(from, to, count - i);
}

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define QE_COMPOSITE_AVX2 1
#include <immintrin.h>

// The same arithmetic as MixTwo on four pixels at once, for processors with
// AVX2; chosen at run time, the SSE2 loop serving every other one.
__attribute__((target("avx2"))) static inline __m256i
DivideBy255Wide(__m256i x)
{
	return _mm256_srli_epi16(_mm256_mulhi_epu16(x, _mm256_set1_epi16(short(0x8081))), 7);
}

template <bool kMultiply, bool kAccumulate>
__attribute__((target("avx2"))) static inline __m256i
MixFour(__m256i s, __m256i d)
{
	const __m256i alphaLanes = _mm256_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0,
		-1, 0, 0, 0, -1, 0, 0, 0);
	const __m256i full = _mm256_set1_epi16(255);
	__m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
	__m256i mixed = kMultiply ? DivideBy255Wide(_mm256_mullo_epi16(s, d)) : s;
	mixed = _mm256_andnot_si256(alphaLanes, mixed);
	if (kAccumulate)
		mixed = _mm256_or_si256(mixed, _mm256_and_si256(alphaLanes, _mm256_sub_epi16(full, d)));
	__m256i under = _mm256_sub_epi16(full, _mm256_andnot_si256(alphaLanes, alpha));
	return _mm256_add_epi16(DivideBy255Wide(_mm256_mullo_epi16(mixed, alpha)),
		DivideBy255Wide(_mm256_mullo_epi16(d, under)));
}

template <bool kMultiply, bool kAccumulate>
__attribute__((target("avx2"))) static void
WideRow(const uint8_t* from, uint8_t* to, int count)
{
	const __m256i zero = _mm256_setzero_si256();
	const __m256i alphaBytes = _mm256_set1_epi32(int(0xFF000000u));
	int i = 0;
	for (; i + 8 <= count; i += 8, from += 32, to += 32) {
		__m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
		__m256i sourceAlpha = _mm256_and_si256(s, alphaBytes);
		if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(sourceAlpha, zero)) == -1)
			continue;
		__m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to));
		if (!kMultiply
				&& _mm256_movemask_epi8(_mm256_cmpeq_epi32(sourceAlpha, alphaBytes)) == -1) {
			__m256i keptAlpha = kAccumulate ? alphaBytes : _mm256_and_si256(d, alphaBytes);
			_mm256_storeu_si256(reinterpret_cast<__m256i*>(to),
				_mm256_or_si256(_mm256_andnot_si256(alphaBytes, s), keptAlpha));
			continue;
		}
		__m256i low = MixFour<kMultiply, kAccumulate>(_mm256_unpacklo_epi8(s, zero),
			_mm256_unpacklo_epi8(d, zero));
		__m256i high = MixFour<kMultiply, kAccumulate>(_mm256_unpackhi_epi8(s, zero),
			_mm256_unpackhi_epi8(d, zero));
		_mm256_storeu_si256(reinterpret_cast<__m256i*>(to), _mm256_packus_epi16(low, high));
	}
	VectorRow<kMultiply, kAccumulate>(from, to, count - i);
}

// Eight pixels at a time with AVX-512 (the byte and word instructions).
__attribute__((target("avx512f,avx512bw"))) static inline __m512i
DivideBy255Widest(__m512i x)
{
	return _mm512_srli_epi16(_mm512_mulhi_epu16(x, _mm512_set1_epi16(short(0x8081))), 7);
}

// GCC 12's _mm512_andnot_si512 passes a self-initialised "undefined" vector
// as the unused merge source of an unmasked operation, and its uninitialised-
// use check reports that at every inlined call.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
template <bool kMultiply, bool kAccumulate>
__attribute__((target("avx512f,avx512bw"))) static inline __m512i
MixEight(__m512i s, __m512i d)
{
	const __m512i alphaLanes = _mm512_set1_epi64(int64_t(0xFFFF000000000000ull));
	const __m512i full = _mm512_set1_epi16(255);
	__m512i alpha = _mm512_shufflehi_epi16(_mm512_shufflelo_epi16(s, 0xFF), 0xFF);
	__m512i mixed = kMultiply ? DivideBy255Widest(_mm512_mullo_epi16(s, d)) : s;
	mixed = _mm512_andnot_si512(alphaLanes, mixed);
	if (kAccumulate)
		mixed = _mm512_or_si512(mixed, _mm512_and_si512(alphaLanes, _mm512_sub_epi16(full, d)));
	__m512i under = _mm512_sub_epi16(full, _mm512_andnot_si512(alphaLanes, alpha));
	return _mm512_add_epi16(DivideBy255Widest(_mm512_mullo_epi16(mixed, alpha)),
		DivideBy255Widest(_mm512_mullo_epi16(d, under)));
}

// Sixteen pixels, or the lanes of them that are set: the last 1 to 15 of a
// row take one masked step too, since short rows (the edges of thin strokes)
// would otherwise go down through every narrower loop. Lanes left out read
// as transparent and are never stored.
template <bool kMultiply, bool kAccumulate>
__attribute__((target("avx512f,avx512bw"))) static inline void
WidestStep(const uint8_t* from, uint8_t* to, __mmask16 lanes)
{
	const __m512i zero = _mm512_setzero_si512();
	const __m512i alphaBytes = _mm512_set1_epi32(int(0xFF000000u));
	__m512i s = _mm512_maskz_loadu_epi32(lanes, from);
	__m512i sourceAlpha = _mm512_and_si512(s, alphaBytes);
	if ((_mm512_cmpeq_epi32_mask(sourceAlpha, zero) & lanes) == lanes)
		return;
	__m512i d = _mm512_maskz_loadu_epi32(lanes, to);
	if (!kMultiply && (_mm512_cmpeq_epi32_mask(sourceAlpha, alphaBytes) & lanes) == lanes) {
		__m512i keptAlpha = kAccumulate ? alphaBytes : _mm512_and_si512(d, alphaBytes);
		_mm512_mask_storeu_epi32(to, lanes,
			_mm512_or_si512(_mm512_andnot_si512(alphaBytes, s), keptAlpha));
		return;
	}
	__m512i low = MixEight<kMultiply, kAccumulate>(_mm512_unpacklo_epi8(s, zero),
		_mm512_unpacklo_epi8(d, zero));
	__m512i high = MixEight<kMultiply, kAccumulate>(_mm512_unpackhi_epi8(s, zero),
		_mm512_unpackhi_epi8(d, zero));
	_mm512_mask_storeu_epi32(to, lanes, _mm512_packus_epi16(low, high));
}

#pragma GCC diagnostic pop

template <bool kMultiply, bool kAccumulate>
__attribute__((target("avx512f,avx512bw"))) static void
WidestRow(const uint8_t* from, uint8_t* to, int count)
{
	const __mmask16 all = 0xFFFF;
	int i = 0;
	for (; i + 16 <= count; i += 16, from += 64, to += 64)
		WidestStep<kMultiply, kAccumulate>(from, to, all);
	if (i < count)
		WidestStep<kMultiply, kAccumulate>(from, to, __mmask16((1u << (count - i)) - 1u));
}

static bool
HasAVX2()
{
	static const bool sHas = __builtin_cpu_supports("avx2");
	return sHas;
}

static bool
HasAVX512()
{
	static const bool sHas = __builtin_cpu_supports("avx512f")
		&& __builtin_cpu_supports("avx512bw");
	return sHas;
}
#endif

#else

template <bool kMultiply, bool kAccumulate>
static void
VectorRow(const uint8_t* from, uint8_t* to, int count)
{
	TableRow<kMultiply, kAccumulate>(from, to, count);
}

#endif

template <bool kMultiply, bool kAccumulate>
static void
FastestRow(const uint8_t* from, uint8_t* to, int count)
{
#if defined(QE_COMPOSITE_AVX2)
	if (HasAVX512()) {
		WidestRow<kMultiply, kAccumulate>(from, to, count);
		return;
	}
	if (HasAVX2()) {
		WideRow<kMultiply, kAccumulate>(from, to, count);
		return;
	}
#endif
	VectorRow<kMultiply, kAccumulate>(from, to, count);
}

void
CompositeRowVector(const uint8_t* from, uint8_t* to, int count, bool multiply, bool accumulate)
{
	if (multiply) {
		if (accumulate)
			FastestRow<true, true>(from, to, count);
		else
			FastestRow<true, false>(from, to, count);
	} else if (accumulate) {
		FastestRow<false, true>(from, to, count);
	} else {
		FastestRow<false, false>(from, to, count);
	}
}

// Hands each overlapping row pair of 32-bit pixels to compositeRow (from, to,
// width); other depths are copied as they are.
template <class RowFunction>
static int
ForEachOverlapRow(const QE_BitmapInfo* source, const QE_BitmapInfo* destination, int x, int y,
	RowFunction compositeRow)
{
	int status = CheckBitmapPair(source, destination);
	if (status != QE_OK)
		return status;
	if (source->fBytesPerPixel != 4)
		return BlitBitmap(source, destination, x, y);
	QE_BitmapInfo src = *source;
	FixRowBytes(&src);
	QE_Overlap overlap;
	if (!FindOverlap(src.fWidth, src.fHeight, destination->fWidth, destination->fHeight,
			x, y, &overlap))
		return QE_OK;
	for (int j = 0; j < overlap.height; j++) {
		const uint8_t* from = RowAddress(src, overlap.srcY + j) + ptrdiff_t(overlap.srcX) * 4;
		uint8_t* to = RowAddress(*destination, overlap.dstY + j) + ptrdiff_t(overlap.dstX) * 4;
		compositeRow(from, to, overlap.width);
	}
	return QE_OK;
}

// The normal and multiply composites, a row at a time through the vector loop.
static int
CompositeRows(const QE_BitmapInfo* source, const QE_BitmapInfo* destination, int x, int y,
	bool multiply, bool accumulate)
{
	return ForEachOverlapRow(source, destination, x, y,
		[=](const uint8_t* from, uint8_t* to, int width) {
			CompositeRowVector(from, to, width, multiply, accumulate);
		});
}

// Applies the per-channel rule mix(s, d) to the three colour channels.
template <typename ChannelMix>
static inline uint32_t
PerChannel(uint32_t s, uint32_t d, ChannelMix mix)
{
	uint32_t r = mix((s >> 16) & 0xFF, (d >> 16) & 0xFF);
	uint32_t g = mix((s >> 8) & 0xFF, (d >> 8) & 0xFF);
	uint32_t b = mix(s & 0xFF, d & 0xFF);
	return r << 16 | g << 8 | b;
}

// The backdrop's own colour in the destination word d. A buffer that
// accumulates alpha holds its colours already laid over what shows where it
// is empty: under (0x00RRGGBB), black for buffers cleared to transparent
// black, the background for a frame cleared to it. Where dA is 0 the colour
// is never used.
static inline uint32_t
BackdropColor(uint32_t d, uint32_t under)
{
	uint32_t dA = d >> 24;
	if (dA == 255 || dA == 0)
		return d;
	return PerChannel(d, under, [dA](uint32_t c, uint32_t u) -> uint32_t {
		uint32_t shown = BlendProduct(int(255 - dA), int(u));
		return BlendQuotient(int(dA), int(c > shown ? c - shown : 0));
	});
}

// The mode's mix weighed by the backdrop's alpha dA, (1 - dA) x layer +
// dA x mix: with nothing beneath the layer shows itself, over opaque canvas
// the mix is kept as it is.
static inline uint32_t
WeighByBackdrop(uint32_t s, uint32_t mixed, uint32_t dA)
{
	if (dA == 255)
		return mixed;
	return PerChannel(s, mixed, [dA](uint32_t layer, uint32_t blend) -> uint32_t {
		return uint32_t(BlendProduct(int(255 - dA), int(layer)) + BlendProduct(int(dA), int(blend)));
	});
}

// One pixel of a blend mode: mode(source word, backdrop colour) -> the mix,
// weighed by the backdrop's alpha and laid over the destination.
template <bool kAccumulate, typename Mode>
static inline uint32_t
BlendedPixel(uint32_t s, uint32_t d, uint32_t under, Mode mode)
{
	uint32_t mixed = WeighByBackdrop(s, mode(s, BackdropColor(d, under)), d >> 24);
	return MixOver<kAccumulate>(mixed, d, s >> 24);
}

// The shared frame of the blend modes: the pixel-size rule, then every
// covered pixel through BlendedPixel.
template <typename Mode>
static int
CompositeWith(const QE_BitmapInfo* source, const QE_BitmapInfo* destination, int x, int y,
	bool accumulate, uint32_t under, Mode mode)
{
	int status = CheckBitmapPair(source, destination);
	if (status != QE_OK)
		return status;
	if (source->fBytesPerPixel != 4)
		return BlitBitmap(source, destination, x, y);
	// Rows of 0 bytes mean packed rows here as in every other composite, not
	// one source row repeated.
	QE_BitmapInfo src = *source;
	FixRowBytes(&src);
	if (accumulate) {
		ForEachCovered(src, *destination, x, y, [under, mode](uint32_t s, uint32_t d) {
			return BlendedPixel<true>(s, d, under, mode);
		});
	} else {
		ForEachCovered(src, *destination, x, y, [under, mode](uint32_t s, uint32_t d) {
			return BlendedPixel<false>(s, d, under, mode);
		});
	}
	return QE_OK;
}

static bool
IsOpaqueRow(const uint8_t* row, int count)
{
	for (int i = 0; i < count; i++, row += 4) {
		if (row[3] != 255)
			return false;
	}
	return true;
}

// Multiply, which carries much of the blending work: rows of opaque canvas
// (where the weighing changes nothing) through the vector loop, the others
// pixel by pixel.
static int
MultiplyRows(const QE_BitmapInfo* source, const QE_BitmapInfo* destination, int x, int y,
	bool accumulate, uint32_t under)
{
	return ForEachOverlapRow(source, destination, x, y,
		[=](const uint8_t* from, uint8_t* to, int width) {
			if (IsOpaqueRow(to, width)) {
				CompositeRowVector(from, to, width, true, accumulate);
				return;
			}
			for (int i = 0; i < width; i++, from += 4, to += 4) {
				uint32_t s = LoadPixel32(from);
				uint32_t d = LoadPixel32(to);
				StorePixel32(to, accumulate ? BlendedPixel<true>(s, d, under, MultiplyChannels)
					: BlendedPixel<false>(s, d, under, MultiplyChannels));
			}
		});
}

static rgb_color
ColorOf(uint32_t word)
{
	return rgb_color{uint8_t(word >> 16), uint8_t(word >> 8), uint8_t(word), uint8_t(word >> 24)};
}

// Modes 6 to 9: hue, saturation and lightness picked from the source (true) or
// the destination (false), mixed in HSL and converted back.
static uint32_t
MixHSL(uint32_t s, uint32_t d, bool hueFromSource, bool saturationFromSource,
	bool lightnessFromSource)
{
	if ((s >> 24) == 0)
		return d;	// covers nothing; spare the conversions
	rgb_color sourceHSL = RGBToHSL(ColorOf(s));
	rgb_color destinationHSL = RGBToHSL(ColorOf(d));
	rgb_color mixed = destinationHSL;
	if (hueFromSource)
		mixed.r = sourceHSL.r;
	if (saturationFromSource)
		mixed.g = sourceHSL.g;
	if (lightnessFromSource)
		mixed.b = sourceHSL.b;
	return ColorTo32(HSLToRGB(mixed)) & 0x00FFFFFFu;
}

int
CompositeBitmap(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y, bool accumulate)
{
	return CompositeRows(source, destination, x, y, false, accumulate);
}

int
CompositeBitmapFaded(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y, int alphaOffset, bool accumulate)
{
	int status = CheckBitmapPair(source, destination);
	if (status != QE_OK)
		return status;
	if (source->fBytesPerPixel != 4)
		return QE_BAD_ARGUMENT;
	QE_BitmapInfo src = *source;
	FixRowBytes(&src);
	ForEachCovered(src, *destination, x, y, [alphaOffset, accumulate](uint32_t s, uint32_t d) {
		int m = int(s >> 24) + alphaOffset;
		if (m <= 0)
			return d;
		uint32_t dA = d >> 24;
		// The faded alpha adds plainly, unlike CompositeBitmap's.
		if (accumulate)
			dA = m > 254 ? 255 : (dA + uint32_t(m) > 255 ? 255 : dA + uint32_t(m));
		uint32_t mixed = MixOver<false>(s, d, m >= 255 ? 255 : uint32_t(m));
		return dA << 24 | (mixed & 0x00FFFFFFu);
	});
	return QE_OK;
}

// Calls place(x, y) for every tile corner, aligned on (x, y), whose tile reaches
// into the destination.
template <typename Place>
static int
ForEachTile(const QE_BitmapInfo* tile, const QE_BitmapInfo* destination, int x, int y,
	Place place)
{
	int width = tile->fWidth;
	int height = tile->fHeight;
	if (width <= 0 || height <= 0)
		return QE_OK;	// an empty tile covers nothing, and would never advance
	// Tiles wholly above or left of the destination draw nothing, so the first
	// corner is brought into (-size, 0]; this skips them without counting them.
	int64_t top = int64_t(y) % height;
	if (top > 0)
		top -= height;
	int64_t left = int64_t(x) % width;
	if (left > 0)
		left -= width;
	for (int64_t ty = top; ty < destination->fHeight; ty += height) {
		for (int64_t tx = left; tx < destination->fWidth; tx += width) {
			int status = place(int(tx), int(ty));
			if (status != QE_OK)
				return status;
		}
	}
	return QE_OK;
}

int
TileCompositeBitmap(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y)
{
	int status = CheckBitmapPair(source, destination);
	if (status != QE_OK)
		return status;
	return ForEachTile(source, destination, x, y, [source, destination](int tx, int ty) {
		return CompositeBitmap(source, destination, tx, ty, false);
	});
}

int
TileCompositeBitmapFaded(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int alphaOffset, int x, int y)
{
	int status = CheckBitmapPair(source, destination);
	if (status != QE_OK)
		return status;
	return ForEachTile(source, destination, x, y,
		[source, destination, alphaOffset](int tx, int ty) {
			return CompositeBitmapFaded(source, destination, tx, ty, alphaOffset, false);
		});
}

int
ApplyAlphaMask(const QE_BitmapInfo* mask, const QE_BitmapInfo* destination, int x, int y)
{
	if (mask->fData == nullptr || destination->fData == nullptr)
		return QE_NO_PIXELS;
	if (mask->fBytesPerPixel != 1 || destination->fBytesPerPixel != 4)
		return QE_BAD_ARGUMENT;
	QE_BitmapInfo src = *mask;
	FixRowBytes(&src);
	QE_Overlap overlap;
	if (!FindOverlap(src.fWidth, src.fHeight, destination->fWidth, destination->fHeight,
			x, y, &overlap))
		return QE_OK;
	for (int j = 0; j < overlap.height; j++) {
		const uint8_t* from = RowAddress(src, overlap.srcY + j) + overlap.srcX;
		uint8_t* to = RowAddress(*destination, overlap.dstY + j) + ptrdiff_t(overlap.dstX) * 4;
		for (int i = 0; i < overlap.width; i++, from++, to += 4) {
			uint32_t d = LoadPixel32(to);
			uint32_t alpha = BlendProduct(*from, d >> 24);
			StorePixel32(to, alpha << 24 | (d & 0x00FFFFFFu));
		}
	}
	return QE_OK;
}

int
TileAlphaMask(const QE_BitmapInfo* mask, const QE_BitmapInfo* destination, int x, int y)
{
	if (mask->fData == nullptr || destination->fData == nullptr)
		return QE_NO_PIXELS;
	if (mask->fBytesPerPixel != 1 || destination->fBytesPerPixel != 4)
		return QE_BAD_ARGUMENT;
	return ForEachTile(mask, destination, x, y, [mask, destination](int tx, int ty) {
		return ApplyAlphaMask(mask, destination, tx, ty);
	});
}

static uint32_t
ScreenChannels(uint32_t s, uint32_t d)
{
	return PerChannel(s, d, [](uint32_t a, uint32_t b) -> uint32_t {
		return 255 - BlendProduct(int(255 - a), int(255 - b));
	});
}

static uint32_t
OverlayChannels(uint32_t s, uint32_t d)
{
	return PerChannel(s, d, [](uint32_t a, uint32_t b) -> uint32_t {
		if (b < 128)
			return (a * b) >> 7;
		return 255 - ((255 - a) * (255 - b)) / 128;
	});
}

static uint32_t
AddChannels(uint32_t s, uint32_t d)
{
	return PerChannel(s, d, [](uint32_t a, uint32_t b) -> uint32_t {
		return a + b > 255 ? 255 : a + b;
	});
}

static uint32_t
DifferenceChannels(uint32_t s, uint32_t d)
{
	return PerChannel(s, d, [](uint32_t a, uint32_t b) -> uint32_t {
		return a > b ? a - b : b - a;
	});
}

static uint32_t
HueMix(uint32_t s, uint32_t d)
{
	return MixHSL(s, d, true, false, false);
}

static uint32_t
SaturationMix(uint32_t s, uint32_t d)
{
	return MixHSL(s, d, false, true, false);
}

static uint32_t
ColorMix(uint32_t s, uint32_t d)
{
	return MixHSL(s, d, true, true, false);
}

static uint32_t
LuminosityMix(uint32_t s, uint32_t d)
{
	return MixHSL(s, d, false, false, true);
}

int
CompositeByBlendMode(int mode, const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y, bool accumulate, uint32_t under)
{
	switch (mode) {
		case BM_MULTIPLY: return MultiplyRows(source, destination, x, y, accumulate, under);
		case BM_SCREEN:
			return CompositeWith(source, destination, x, y, accumulate, under, ScreenChannels);
		case BM_OVERLAY:
			return CompositeWith(source, destination, x, y, accumulate, under, OverlayChannels);
		case BM_ADD:
			return CompositeWith(source, destination, x, y, accumulate, under, AddChannels);
		case BM_DIFFERENCE:
			return CompositeWith(source, destination, x, y, accumulate, under, DifferenceChannels);
		case BM_HUE: return CompositeWith(source, destination, x, y, accumulate, under, HueMix);
		case BM_SATURATION:
			return CompositeWith(source, destination, x, y, accumulate, under, SaturationMix);
		case BM_COLOR: return CompositeWith(source, destination, x, y, accumulate, under, ColorMix);
		case BM_LUMINOSITY:
			return CompositeWith(source, destination, x, y, accumulate, under, LuminosityMix);
		default: return CompositeBitmap(source, destination, x, y, accumulate);
	}
}

int
BlendMultiply(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y, bool accumulate)
{
	return CompositeByBlendMode(BM_MULTIPLY, source, destination, x, y, accumulate, kUnderBlack);
}

int
BlendScreen(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y, bool accumulate)
{
	return CompositeByBlendMode(BM_SCREEN, source, destination, x, y, accumulate, kUnderBlack);
}

int
BlendOverlay(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y, bool accumulate)
{
	return CompositeByBlendMode(BM_OVERLAY, source, destination, x, y, accumulate, kUnderBlack);
}

int
BlendAdd(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y, bool accumulate)
{
	return CompositeByBlendMode(BM_ADD, source, destination, x, y, accumulate, kUnderBlack);
}

int
BlendDifference(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y, bool accumulate)
{
	return CompositeByBlendMode(BM_DIFFERENCE, source, destination, x, y, accumulate,
		kUnderBlack);
}

int
BlendHue(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y, bool accumulate)
{
	return CompositeByBlendMode(BM_HUE, source, destination, x, y, accumulate, kUnderBlack);
}

int
BlendSaturation(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y, bool accumulate)
{
	return CompositeByBlendMode(BM_SATURATION, source, destination, x, y, accumulate,
		kUnderBlack);
}

int
BlendColor(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y, bool accumulate)
{
	return CompositeByBlendMode(BM_COLOR, source, destination, x, y, accumulate, kUnderBlack);
}

int
BlendLuminosity(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y, bool accumulate)
{
	return CompositeByBlendMode(BM_LUMINOSITY, source, destination, x, y, accumulate,
		kUnderBlack);
}
