// PNG files read through libpng and written with a run-length deflate of our
// own behind zlib's checksums. libpng's errors jump back (png_longjmp) to the
// recovery point of the read in progress; the functions holding one keep only
// plain data, no objects with destructors.
#include "core/qe_pngcodec.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include <png.h>
#include <zlib.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/qe_bitmapinfo.h"
#include "core/qe_imagecodec.h"
#include "core/qe_imagerowreader.h"
#include "core/qe_rledeflater.h"
#include "core/qe_thread.h"

namespace {

struct PngReader {
	FILE* fFile = nullptr;			// owned
	png_structp fPng = nullptr;		// owned, with the two information structures
	png_infop fInfo = nullptr;
	png_infop fEndInfo = nullptr;
	int fChannels = 0;
};

}	// namespace

static int
ReturnOne()
{
	return 1;
}

const char*
PngCodecReadMime(int index)
{
	return index == 0 ? "image/png" : nullptr;
}

const char*
PngCodecExt(int index)
{
	return index == 0 ? "png" : nullptr;
}

const char*
PngCodecWriteName(int index)
{
	return index == 0 ? "PNG" : nullptr;
}

// The library's messages are never shown.
static void
PngError(png_structp png, png_const_charp)
{
	png_longjmp(png, 1);
}

static void
PngWarning(png_structp, png_const_charp)
{
}

static void
FreePngReader(PngReader* reader)
{
	png_destroy_read_struct(&reader->fPng, &reader->fInfo, &reader->fEndInfo);
	fclose(reader->fFile);
	delete reader;
}

// The transformations that bring every colour type and depth to 8-bit blue,
// green, red, alpha. Returns the file's channel count.
static int
SetReadTransforms(png_structp png, png_infop info, bool* hasAlpha)
{
	int colorType = png_get_color_type(png, info);
	int bitDepth = png_get_bit_depth(png, info);
	bool hasTransparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;

	png_set_strip_16(png);
	png_set_packing(png);
	if (hasTransparency)
		png_set_tRNS_to_alpha(png);
	int channels = colorType == PNG_COLOR_TYPE_PALETTE ? 1 : 3;
	*hasAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0;
	if (*hasAlpha)
		channels++;
	if ((colorType & PNG_COLOR_MASK_COLOR) == 0) {
		if (bitDepth < 8)
			png_set_expand_gray_1_2_4_to_8(png);
		png_set_gray_to_rgb(png);
	} else if (colorType == PNG_COLOR_TYPE_PALETTE) {
		png_set_palette_to_rgb(png);
	}
	png_set_bgr(png);
	png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
	return channels;
}

bool
PngCodecOpen(int index, const char* path, int maxSize, void** handle, int* width,
	int* height, bool* hasAlpha)
{
	(void)maxSize;
	if (index != 0 || path == nullptr)
		return false;
	PngReader* reader = new (std::nothrow) PngReader();
	if (reader == nullptr)
		return false;
	reader->fFile = fopen(path, "rb");
	if (reader->fFile == nullptr) {
		delete reader;
		return false;
	}
	reader->fPng = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
	if (reader->fPng != nullptr)
		reader->fInfo = png_create_info_struct(reader->fPng);
	if (reader->fInfo != nullptr)
		reader->fEndInfo = png_create_info_struct(reader->fPng);
	if (reader->fEndInfo == nullptr) {
		FreePngReader(reader);
		return false;
	}
	if (setjmp(png_jmpbuf(reader->fPng)) != 0) {
		FreePngReader(reader);
		return false;
	}
	png_init_io(reader->fPng, reader->fFile);
	png_read_info(reader->fPng, reader->fInfo);
	png_uint_32 w = png_get_image_width(reader->fPng, reader->fInfo);
	png_uint_32 h = png_get_image_height(reader->fPng, reader->fInfo);
	if (w == 0 || h == 0 || uint64_t(w) * h > uint64_t(ImageRowReader::kMaxPixels)) {
		FreePngReader(reader);
		return false;
	}
	reader->fChannels = SetReadTransforms(reader->fPng, reader->fInfo, hasAlpha);
	*width = int(w);
	*height = int(h);
	*handle = reader;
	return true;
}

// Reads every row through rows, then the end of the file. False when the library
// reports an error, a truncated or damaged image body included.
static bool
ReadPngImage(PngReader* reader, png_bytepp rows)
{
	if (setjmp(png_jmpbuf(reader->fPng)) != 0)
		return false;
	png_read_image(reader->fPng, rows);
	png_read_end(reader->fPng, reader->fEndInfo);
	return true;
}

bool
PngCodecRead(int index, void* handle, const QE_BitmapInfo* destination)
{
	(void)index;
	PngReader* reader = static_cast<PngReader*>(handle);
	if (reader == nullptr || destination == nullptr || destination->fBytesPerPixel != 4
			|| destination->fData == nullptr)
		return false;	// the handle stays open
	png_uint_32 height = png_get_image_height(reader->fPng, reader->fInfo);
	png_uint_32 width = png_get_image_width(reader->fPng, reader->fInfo);
	if (png_uint_32(destination->fHeight) < height || png_uint_32(destination->fWidth) < width)
		return false;	// the library would write past the destination's rows
	png_bytepp rows = new (std::nothrow) png_bytep[height];
	if (rows == nullptr) {
		FreePngReader(reader);
		return false;
	}
	for (png_uint_32 y = 0; y < height; y++)
		rows[y] = destination->fData + ptrdiff_t(y) * destination->fRowBytes;
	bool read = ReadPngImage(reader, rows);
	delete[] rows;
	FreePngReader(reader);
	return read;
}

void
PngCodecClose(int index, void* handle)
{
	(void)index;
	if (handle != nullptr)
		FreePngReader(static_cast<PngReader*>(handle));
}

// Writing goes around libpng: each row is filtered and put into the file's
// byte order in one pass of our own, deflated by QE_RleDeflater and framed as
// chunks here.
//
// Rendered frames are mostly flat colour and empty rows. A row is filtered
// by its left neighbour (Sub) or by the row above (Up), whichever leaves more
// zero bytes, so that flat runs and repeated rows both become runs of zeros;
// run-length deflate packs those about as tight as hashed deflate packs the
// unfiltered rows, at a fraction of the cost. The rows are filtered and
// deflated a piece at a time, a piece small enough to stay in the cache
// between the two, each ended on a byte boundary; run-length matches never
// reach back past a piece's first byte, so nothing is lost.
//
// Deflating a full-HD frame still takes long beside drawing it, so a large
// image is cut into blocks of rows that are deflated side by side, each as
// raw deflate data, the last one ended with the final block. Laid end to end
// behind one zlib header, with the checksum of all the rows after them, they
// make one zlib stream. The blocks and pieces are fixed by the image's size
// alone, so the file is the same however many threads wrote it. Nothing
// frame-sized is allocated (a fresh frame-sized buffer costs more in page
// faults than the deflate).

// libpng's reader refuses wider or taller images by default; nothing is
// written that could not be read back.
static const int kMaxWriteSide = PNG_USER_WIDTH_MAX;
// Rows deflated as one block: about this many bytes of them, one row at least.
static const size_t kBlockBytes = size_t(512) << 10;
static const size_t kIdatChunkBytes = size_t(64) << 10;
// Rows filtered and deflated at a time: as many as fit in these bytes, one
// row at least, so that a piece stays in the cache between the two passes.
// The pieces are fixed by the image's size, and so is the file. The size is
// the one zlib's deflater needed (twice its 32 KiB window less its 262-byte
// look-ahead, less one), kept so that files are cut where they always were.
static const size_t kPieceBytes = (size_t(32) << 10) * 2 - 262 - 1;
// More threads gain little: each brings a deflate state and a band of its own
// into memory that the process has not touched yet.
static const int kMaxEncodeThreads = 4;
// The zlib header of such a stream with a 32 KiB window (no level hint).
static const uint8_t kZlibHeader[2] = {0x78, 0x01};
static const uint8_t kFilterSub = 1;
static const uint8_t kFilterUp = 2;
static const size_t kPixelBytes = 4;

static void
PutBE32(uint8_t* p, uint32_t value)
{
	p[0] = uint8_t(value >> 24);
	p[1] = uint8_t(value >> 16);
	p[2] = uint8_t(value >> 8);
	p[3] = uint8_t(value);
}

// Length, type, data and the CRC of type and data.
static bool
WriteChunk(FILE* file, const char* type, const uint8_t* data, size_t length)
{
	uint8_t head[8];
	PutBE32(head, uint32_t(length));
	memcpy(head + 4, type, 4);
	uLong crc = crc32(0, head + 4, 4);
	if (length > 0)
		crc = crc32_z(crc, data, length);
	uint8_t tail[4];
	PutBE32(tail, uint32_t(crc));
	return fwrite(head, 1, sizeof head, file) == sizeof head
		&& (length == 0 || fwrite(data, 1, length, file) == length)
		&& fwrite(tail, 1, sizeof tail, file) == sizeof tail;
}

// The byte differences of a row against a predictor row, in the file's order
// (red, green, blue, alpha): the memory's blue and red trade places. Bytes
// are the pixel's own, so the difference of the swapped bytes is the swapped
// difference.
static void
DifferenceRowScalar(const uint8_t* row, const uint8_t* predictor, uint8_t* out, size_t bytes)
{
	for (size_t i = 0; i < bytes; i += kPixelBytes) {
		out[i] = uint8_t(row[i + 2] - predictor[i + 2]);
		out[i + 1] = uint8_t(row[i + 1] - predictor[i + 1]);
		out[i + 2] = uint8_t(row[i] - predictor[i]);
		out[i + 3] = uint8_t(row[i + 3] - predictor[i + 3]);
	}
}

static void
DifferenceRow(const uint8_t* row, const uint8_t* predictor, uint8_t* out, size_t bytes)
{
	size_t i = 0;
#if defined(__SSE2__)
	const __m128i kept = _mm_set1_epi32(int(0xFF00FF00u));
	const __m128i low = _mm_set1_epi32(0xFF);
	for (; i + 16 <= bytes; i += 16) {
		__m128i d = _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i)),
			_mm_loadu_si128(reinterpret_cast<const __m128i*>(predictor + i)));
		__m128i swapped = _mm_or_si128(_mm_and_si128(d, kept),
			_mm_or_si128(_mm_and_si128(_mm_srli_epi32(d, 16), low),
				_mm_slli_epi32(_mm_and_si128(d, low), 16)));
		_mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), swapped);
	}
#endif
	DifferenceRowScalar(row + i, predictor + i, out + i, bytes - i);
}

// How many bytes of row differ from the predictor row.
static size_t
CountDifferentBytes(const uint8_t* row, const uint8_t* predictor, size_t bytes)
{
	size_t same = 0;
	size_t i = 0;
#if defined(__SSE2__)
	// Each equal byte adds 1 to its 64-bit half's sum.
	const __m128i one = _mm_set1_epi8(1);
	__m128i sums = _mm_setzero_si128();
	for (; i + 16 <= bytes; i += 16) {
		__m128i equal = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i)),
			_mm_loadu_si128(reinterpret_cast<const __m128i*>(predictor + i)));
		sums = _mm_add_epi64(sums, _mm_sad_epu8(_mm_and_si128(equal, one), _mm_setzero_si128()));
	}
	same = size_t(_mm_cvtsi128_si32(sums)) + size_t(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
#endif
	for (; i < bytes; i++)
		same += row[i] == predictor[i] ? 1 : 0;
	return bytes - same;
}

// zlib's checksum of the rows, as adler32_z gives it, with the sums of
// sixteen bytes at a time taken by vector instructions (zlib's own loop is one
// byte at a time and costs as much as the deflate of a flat frame).
static const uint32_t kAdlerBase = 65521;
// The most bytes whose sums cannot overflow 32 bits before they are reduced.
static const size_t kAdlerRun = 5552;

static uLong
RowChecksum(uLong adler, const uint8_t* data, size_t size)
{
	uint32_t s1 = uint32_t(adler & 0xFFFF);
	uint32_t s2 = uint32_t(adler >> 16);
#if defined(__SSE2__)
	const __m128i zero = _mm_setzero_si128();
	const __m128i firstWeights = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
	const __m128i lastWeights = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
	while (size >= 16) {
		size_t blocks = (size < kAdlerRun ? size : kAdlerRun) / 16;
		size -= blocks * 16;
		__m128i sums = zero;		// the bytes, in two 64-bit halves
		__m128i before = zero;		// the byte sums before each block, added up
		__m128i weighted = zero;	// each byte times its distance from the block's end
		for (size_t b = 0; b < blocks; b++, data += 16) {
			__m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data));
			before = _mm_add_epi64(before, sums);
			sums = _mm_add_epi64(sums, _mm_sad_epu8(bytes, zero));
			weighted = _mm_add_epi32(weighted,
				_mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(bytes, zero), firstWeights),
					_mm_madd_epi16(_mm_unpackhi_epi8(bytes, zero), lastWeights)));
		}
		uint64_t byteSum = uint64_t(_mm_cvtsi128_si64(sums))
			+ uint64_t(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
		uint64_t beforeSum = uint64_t(_mm_cvtsi128_si64(before))
			+ uint64_t(_mm_cvtsi128_si64(_mm_unpackhi_epi64(before, before)));
		uint32_t lanes[4];
		_mm_storeu_si128(reinterpret_cast<__m128i*>(lanes), weighted);
		uint64_t weightedSum = uint64_t(lanes[0]) + lanes[1] + lanes[2] + lanes[3];
		uint64_t second = s2 + uint64_t(s1) * 16 * blocks + 16 * beforeSum + weightedSum;
		s1 = uint32_t((s1 + byteSum) % kAdlerBase);
		s2 = uint32_t(second % kAdlerBase);
	}
#endif
	while (size > 0) {
		size_t run = size < kAdlerRun ? size : kAdlerRun;
		size -= run;
		for (; run > 0; run--, data++) {
			s1 += *data;
			s2 += s1;
		}
		s1 %= kAdlerBase;
		s2 %= kAdlerBase;
	}
	return uLong(s2) << 16 | s1;
}

// How many of the first pixel's bytes are not zero: what the Sub filter
// leaves of them.
static size_t
CountNonZeroPixel(const uint8_t* pixel)
{
	size_t count = 0;
	for (size_t i = 0; i < kPixelBytes; i++)
		count += pixel[i] != 0 ? 1 : 0;
	return count;
}

// Row y of the source as the file holds it: its filter byte, then the pixels
// less their left neighbour or the pixel above. out takes 1 + width * 4 bytes.
static void
FilterRow(const QE_BitmapInfo& source, int y, uint8_t* out)
{
	const uint8_t* row = source.fData + ptrdiff_t(y) * source.fRowBytes;
	size_t bytes = size_t(source.fWidth) * kPixelBytes;
	size_t sideBytes = bytes - kPixelBytes;	// the pixels that have a left neighbour
	if (y > 0) {
		const uint8_t* above = row - source.fRowBytes;
		size_t changed = CountDifferentBytes(row, above, bytes);
		// A row like the one above needs no other count.
		if (changed == 0 || changed < CountNonZeroPixel(row)
				+ CountDifferentBytes(row + kPixelBytes, row, sideBytes)) {
			out[0] = kFilterUp;
			DifferenceRow(row, above, out + 1, bytes);
			return;
		}
	}
	static const uint8_t kNothing[kPixelBytes] = {};
	out[0] = kFilterSub;
	DifferenceRowScalar(row, kNothing, out + 1, kPixelBytes);
	DifferenceRow(row + kPixelBytes, row, out + 1 + kPixelBytes, sideBytes);
}

namespace {

// Bytes that grow at the end, kept without exceptions.
class ByteRun {
public:
	ByteRun() = default;
	ByteRun(const ByteRun&) = delete;
	ByteRun& operator=(const ByteRun&) = delete;

	const uint8_t* Data() const { return fData.get(); }
	size_t Size() const { return fSize; }

	// Room for size more bytes at the end, to be kept by Grow; null when out
	// of memory.
	uint8_t* Reserve(size_t size)
	{
		if (fSize + size > fCapacity) {
			size_t capacity = fCapacity > 0 ? fCapacity : size_t(16) << 10;
			while (capacity < fSize + size)
				capacity *= 2;
			std::unique_ptr<uint8_t[]> grown(new (std::nothrow) uint8_t[capacity]);
			if (grown == nullptr)
				return nullptr;
			if (fSize > 0)
				memcpy(grown.get(), fData.get(), fSize);
			fData = std::move(grown);
			fCapacity = capacity;
		}
		return fData.get() + fSize;
	}

	void Grow(size_t size) { fSize += size; }

private:
	std::unique_ptr<uint8_t[]> fData;
	size_t fSize = 0;
	size_t fCapacity = 0;
};

// One block's rows once deflated, and the checksum of its rows.
struct DeflatedBlock {
	ByteRun fBytes;
	uLong fAdler = 1;
	size_t fRawBytes = 0;
};

// The whole image's work, shared by the threads that take its blocks in turn.
struct BlockWork {
	const QE_BitmapInfo* fSource = nullptr;
	size_t fRowBytes = 0;			// a filter byte and the row's pixels
	int fBlockRows = 0;
	int fBlockCount = 0;
	int fPieceRows = 0;				// rows deflated from a fresh window
	DeflatedBlock* fBlocks = nullptr;	// fBlockCount of them
	std::atomic<int> fNext{0};
	std::atomic<bool> fFailed{false};
};

// One thread's deflater: its block's rows are filtered into a piece buffer of
// its own and deflated a piece at a time.
class BlockDeflater {
public:
	explicit BlockDeflater(BlockWork& work)
		:
		fWork(work)
	{
		fPiece.reset(new (std::nothrow) uint8_t[size_t(work.fPieceRows) * work.fRowBytes]);
	}

	BlockDeflater(const BlockDeflater&) = delete;
	BlockDeflater& operator=(const BlockDeflater&) = delete;

	// Takes blocks until none is left or one fails.
	void Run()
	{
		if (fPiece == nullptr) {
			fWork.fFailed.store(true);
			return;
		}
		for (;;) {
			if (fWork.fFailed.load(std::memory_order_relaxed))
				return;
			int block = fWork.fNext.fetch_add(1);
			if (block >= fWork.fBlockCount)
				return;
			if (!Deflate(block)) {
				fWork.fFailed.store(true);
				return;
			}
		}
	}

private:
	// size bytes of the piece into the block's output.
	bool Add(size_t size, QE_RleDeflater::PieceEnd end, DeflatedBlock& out)
	{
		uint8_t* room = out.fBytes.Reserve(QE_RleDeflater::MaxBytes(size));
		if (room == nullptr)
			return false;
		out.fBytes.Grow(fDeflater.Deflate(fPiece.get(), size, end, room));
		return true;
	}

	bool Deflate(int block)
	{
		int height = fWork.fSource->fHeight;
		int first = block * fWork.fBlockRows;
		int end = height - first < fWork.fBlockRows ? height : first + fWork.fBlockRows;
		DeflatedBlock& out = fWork.fBlocks[block];
		bool last = block == fWork.fBlockCount - 1;
		for (int y = first; y < end; y += fWork.fPieceRows) {
			int rows = end - y < fWork.fPieceRows ? end - y : fWork.fPieceRows;
			for (int r = 0; r < rows; r++)
				FilterRow(*fWork.fSource, y + r, fPiece.get() + size_t(r) * fWork.fRowBytes);
			size_t size = size_t(rows) * fWork.fRowBytes;
			out.fAdler = RowChecksum(out.fAdler, fPiece.get(), size);
			out.fRawBytes += size;
			QE_RleDeflater::PieceEnd pieceEnd = last && y + rows >= end
				? QE_RleDeflater::kEndFinal : QE_RleDeflater::kEndSync;
			if (!Add(size, pieceEnd, out))
				return false;
		}
		return true;
	}

	BlockWork& fWork;
	std::unique_ptr<uint8_t[]> fPiece;
	QE_RleDeflater fDeflater;
};

int
RunBlockDeflater(void* argument)
{
	BlockWork* work = static_cast<BlockWork*>(argument);
	std::unique_ptr<BlockDeflater> deflater(new (std::nothrow) BlockDeflater(*work));
	if (deflater == nullptr)
		work->fFailed.store(true);
	else
		deflater->Run();
	return 0;
}

int
BlockRows(size_t rowBytes)
{
	return rowBytes >= kBlockBytes ? 1 : int(kBlockBytes / rowBytes);
}

}	// namespace

int
PngWriteThreads(int width, int height, int threads)
{
	if (width <= 0 || height <= 0)
		return 1;
	int blocks = (height + BlockRows(size_t(width) * kPixelBytes + 1) - 1)
		/ BlockRows(size_t(width) * kPixelBytes + 1);
	int count = threads > 0 ? threads : AvailableCores();
	if (count > kMaxEncodeThreads)
		count = kMaxEncodeThreads;
	if (count > blocks)
		count = blocks;
	return count > 1 ? count : 1;
}

// The deflated blocks as IDAT chunks, then the checksum of every row.
static bool
WriteBlocks(FILE* file, const BlockWork& work)
{
	uint8_t header[sizeof kZlibHeader];
	memcpy(header, kZlibHeader, sizeof header);
	if (!WriteChunk(file, "IDAT", header, sizeof header))
		return false;
	uLong adler = 1;
	for (int b = 0; b < work.fBlockCount; b++) {
		const DeflatedBlock& block = work.fBlocks[b];
		adler = b == 0 ? block.fAdler
			: adler32_combine(adler, block.fAdler, z_off_t(block.fRawBytes));
		for (size_t at = 0; at < block.fBytes.Size(); at += kIdatChunkBytes) {
			size_t length = block.fBytes.Size() - at < kIdatChunkBytes
				? block.fBytes.Size() - at : kIdatChunkBytes;
			if (!WriteChunk(file, "IDAT", block.fBytes.Data() + at, length))
				return false;
		}
	}
	uint8_t checksum[4];
	PutBE32(checksum, uint32_t(adler));
	return WriteChunk(file, "IDAT", checksum, sizeof checksum);
}

static bool
WritePngFile(FILE* file, const QE_BitmapInfo* source, int threads)
{
	static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
	uint8_t header[13] = {};
	PutBE32(header, uint32_t(source->fWidth));
	PutBE32(header + 4, uint32_t(source->fHeight));
	header[8] = 8;	// bits a sample
	header[9] = 6;	// colour with alpha; compression, filter and interlace methods 0
	if (fwrite(kSignature, 1, sizeof kSignature, file) != sizeof kSignature
			|| !WriteChunk(file, "IHDR", header, sizeof header))
		return false;

	BlockWork work;
	work.fSource = source;
	work.fRowBytes = size_t(source->fWidth) * kPixelBytes + 1;
	work.fBlockRows = BlockRows(work.fRowBytes);
	work.fBlockCount = (source->fHeight + work.fBlockRows - 1) / work.fBlockRows;
	work.fPieceRows = work.fRowBytes >= kPieceBytes ? 1 : int(kPieceBytes / work.fRowBytes);
	std::unique_ptr<DeflatedBlock[]> blocks(new (std::nothrow) DeflatedBlock[work.fBlockCount]);
	if (blocks == nullptr)
		return false;
	work.fBlocks = blocks.get();

	QE_ThreadHandle helpers[kMaxEncodeThreads];
	int helperCount = PngWriteThreads(source->fWidth, source->fHeight, threads) - 1;
	for (int i = 0; i < helperCount; i++)
		helpers[i] = SpawnThread(RunBlockDeflater, &work, QE_PRIORITY_NORMAL, "png deflate");
	RunBlockDeflater(&work);	// a thread that did not start leaves its blocks to the others
	for (int i = 0; i < helperCount; i++)
		WaitForThread(helpers[i]);
	if (work.fFailed.load())
		return false;
	return WriteBlocks(file, work) && WriteChunk(file, "IEND", nullptr, 0);
}

static bool
WritableSource(const QE_BitmapInfo* source)
{
	return source != nullptr && source->fBytesPerPixel == 4 && source->fData != nullptr
		&& source->fWidth > 0 && source->fHeight > 0 && source->fWidth <= kMaxWriteSide
		&& source->fHeight <= kMaxWriteSide;
}

bool
PngCodecWrite(int index, FILE* file, const QE_BitmapInfo* source, int threads, int quality)
{
	(void)quality;
	if (index != 0 || file == nullptr || !WritableSource(source))
		return false;
	return WritePngFile(file, source, threads);
}

bool
PngEncode(const QE_BitmapInfo* source, std::string* bytes)
{
	if (bytes == nullptr || !WritableSource(source))
		return false;
	char* block = nullptr;
	size_t size = 0;
	FILE* file = open_memstream(&block, &size);
	if (file == nullptr)
		return false;
	bool written = WritePngFile(file, source, 0);
	if (fclose(file) != 0)
		written = false;
	if (written)
		bytes->assign(block, size);
	free(block);
	return written;
}

void
InstallPngCodec(ImageCodec* codec)
{
	codec->CountRead = ReturnOne;
	codec->ReadType = PngCodecReadMime;
	codec->ReadExtension = PngCodecExt;
	codec->CountWrite = ReturnOne;
	codec->WriteName = PngCodecWriteName;
	codec->WriteExtension = PngCodecExt;
	codec->Open = PngCodecOpen;
	codec->Read = PngCodecRead;
	codec->Close = PngCodecClose;
	codec->Write = PngCodecWrite;
}
