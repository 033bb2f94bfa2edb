// PNG files read through libpng and written with zlib. libpng's errors
// jump back (png_longjmp) to the recovery point of the read in progress; the
// functions holding one keep only plain data, no objects with destructors.
#include "core/qe_pngcodec.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <thread>

#include <png.h>
#include <zlib.h>

#include "core/qe_bitmapinfo.h"
#include "core/qe_bitmapops.h"
#include "core/qe_imagecodec.h"
#include "core/qe_imagerowreader.h"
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

// Writing goes around libpng: rows are put into the file's byte order by one
// pass of our own and handed to zlib, whose output is framed as chunks.
// Rendered frames are mostly runs of flat colour; unfiltered rows let the
// deflater match a run against the pixel before it and a row against the one
// above, which on real frames packs tighter than the byte filters with
// run-length deflate, at the same cost.
//
// Deflating a full-HD frame takes longer than drawing a thousand shapes, so a
// large image is cut into blocks of rows that are deflated side by side, each
// as raw deflate data primed with the 32 KiB of rows before it and ended on a
// byte boundary (a sync flush), the last one with the final block. Laid end to
// end behind one zlib header, with the checksum of all the rows after them,
// they make one zlib stream. The blocks are fixed by the image's size alone,
// so the file is the same however many threads wrote it. Each thread converts
// its rows a band at a time; nothing frame-sized is allocated (a fresh frame-sized buffer costs more in page faults than the
// deflate).

// libpng's reader refuses wider or taller images by default; nothing is
// written that could not be read back.
static const int kMaxWriteSide = PNG_USER_WIDTH_MAX;
// Rows deflated as one block: about this many bytes of them, one row at least.
static const size_t kBlockBytes = size_t(512) << 10;
// Rows converted and handed to zlib at a time.
static const size_t kBandBytes = size_t(64) << 10;
static const size_t kIdatChunkBytes = size_t(64) << 10;
static const size_t kWindowBytes = size_t(32) << 10;
// More threads gain little: each brings a deflate state and a band of its own
// into memory that the process has not touched yet.
static const int kMaxEncodeThreads = 4;
// Levels 1 to 3 cost the same on rendered frames (level 4 twice as much);
// 3 gives the smallest files of them.
static const int kDeflateLevel = 3;
// The zlib header of a stream at that level with a 32 KiB window.
static const uint8_t kZlibHeader[2] = {0x78, 0x5E};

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

namespace {

// Bytes that grow at the end, kept without exceptions.
class ByteRun {
public:
	ByteRun() = default;
	ByteRun(const ByteRun&) = delete;
	ByteRun& operator=(const ByteRun&) = delete;

	const uint8_t* Data() const { return fData.get(); }
	size_t Size() const { return fSize; }

	bool Append(const uint8_t* data, size_t size)
	{
		if (fSize + size > fCapacity) {
			size_t capacity = fCapacity > 0 ? fCapacity : size_t(16) << 10;
			while (capacity < fSize + size)
				capacity *= 2;
			std::unique_ptr<uint8_t[]> grown(new (std::nothrow) uint8_t[capacity]);
			if (grown == nullptr)
				return false;
			if (fSize > 0)
				memcpy(grown.get(), fData.get(), fSize);
			fData = std::move(grown);
			fCapacity = capacity;
		}
		memcpy(fData.get() + fSize, data, size);
		fSize += size;
		return true;
	}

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
	DeflatedBlock* fBlocks = nullptr;	// fBlockCount of them
	std::atomic<int> fNext{0};
	std::atomic<bool> fFailed{false};
};

// One thread's deflater: its block's rows go through a band of their own
// a part at a time, after the rows that reach back a deflate window before the
// block, converted for the dictionary.
class BlockDeflater {
public:
	explicit BlockDeflater(BlockWork& work)
		:
		fWork(work)
	{
		fPrimeRows = int((kWindowBytes + work.fRowBytes - 1) / work.fRowBytes);
		fBandRows = work.fRowBytes >= kBandBytes ? 1 : int(kBandBytes / work.fRowBytes);
		int rows = fPrimeRows > fBandRows ? fPrimeRows : fBandRows;
		fBand.reset(new (std::nothrow) uint8_t[size_t(rows) * work.fRowBytes]);
	}

	~BlockDeflater()
	{
		if (fStarted)
			deflateEnd(&fStream);
	}

	BlockDeflater(const BlockDeflater&) = delete;
	BlockDeflater& operator=(const BlockDeflater&) = delete;

	// Takes blocks until none is left or one fails.
	void Run()
	{
		if (fBand == nullptr) {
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
	// Each row: filter type 0, then red, green, blue, alpha.
	void ConvertRows(int firstRow, int rows)
	{
		const QE_BitmapInfo& source = *fWork.fSource;
		for (int r = 0; r < rows; r++) {
			uint8_t* row = fBand.get() + size_t(r) * fWork.fRowBytes;
			row[0] = 0;
			SwapRedBlueRow(source.fData + ptrdiff_t(firstRow + r) * source.fRowBytes, row + 1,
				source.fWidth);
		}
	}

	// size bytes of the band into the block's output; flush as deflate takes it.
	bool Add(size_t size, int flush, DeflatedBlock& out)
	{
		fStream.next_in = fBand.get();
		fStream.avail_in = uInt(size);
		for (;;) {
			fStream.next_out = fOut;
			fStream.avail_out = uInt(sizeof fOut);
			int result = deflate(&fStream, flush);
			if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
				return false;
			size_t produced = sizeof fOut - fStream.avail_out;
			if (produced > 0 && !out.fBytes.Append(fOut, produced))
				return false;
			if (result == Z_STREAM_END || (flush != Z_FINISH && fStream.avail_out > 0))
				return true;
		}
	}

	bool Deflate(int block)
	{
		int height = fWork.fSource->fHeight;
		int first = block * fWork.fBlockRows;
		int end = height - first < fWork.fBlockRows ? height : first + fWork.fBlockRows;
		int result = fStarted ? deflateReset(&fStream)
			: deflateInit2(&fStream, kDeflateLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
		if (result != Z_OK)
			return false;
		fStarted = true;
		int prime = first < fPrimeRows ? first : fPrimeRows;
		if (prime > 0) {
			ConvertRows(first - prime, prime);
			size_t window = size_t(prime) * fWork.fRowBytes;
			size_t used = window > kWindowBytes ? kWindowBytes : window;
			if (deflateSetDictionary(&fStream, fBand.get() + (window - used), uInt(used)) != Z_OK)
				return false;
		}
		DeflatedBlock& out = fWork.fBlocks[block];
		bool last = block == fWork.fBlockCount - 1;
		for (int y = first; y < end; y += fBandRows) {
			int rows = end - y < fBandRows ? end - y : fBandRows;
			ConvertRows(y, rows);
			size_t size = size_t(rows) * fWork.fRowBytes;
			out.fAdler = adler32_z(out.fAdler, fBand.get(), size);
			out.fRawBytes += size;
			int flush = y + rows < end ? Z_NO_FLUSH : (last ? Z_FINISH : Z_SYNC_FLUSH);
			if (!Add(size, flush, out))
				return false;
		}
		return true;
	}

	BlockWork& fWork;
	int fPrimeRows = 0;
	int fBandRows = 0;
	std::unique_ptr<uint8_t[]> fBand;
	z_stream fStream = {};
	bool fStarted = false;
	uint8_t fOut[kIdatChunkBytes];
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

// The threads beside the caller's own that deflate the blocks.
int
HelperThreads(int blocks)
{
	int threads = int(std::thread::hardware_concurrency());
	if (threads > kMaxEncodeThreads)
		threads = kMaxEncodeThreads;
	if (threads > blocks)
		threads = blocks;
	return threads > 1 ? threads - 1 : 0;
}

}	// namespace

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
WritePngFile(FILE* file, const QE_BitmapInfo* source)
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
	work.fRowBytes = size_t(source->fWidth) * 4 + 1;
	work.fBlockRows = work.fRowBytes >= kBlockBytes ? 1 : int(kBlockBytes / work.fRowBytes);
	work.fBlockCount = (source->fHeight + work.fBlockRows - 1) / work.fBlockRows;
	std::unique_ptr<DeflatedBlock[]> blocks(new (std::nothrow) DeflatedBlock[work.fBlockCount]);
	if (blocks == nullptr)
		return false;
	work.fBlocks = blocks.get();

	QE_ThreadHandle helpers[kMaxEncodeThreads];
	int helperCount = HelperThreads(work.fBlockCount);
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
PngCodecWrite(int index, const char* path, const QE_BitmapInfo* source, int reserved,
	int quality)
{
	(void)reserved;
	(void)quality;
	if (index != 0 || path == nullptr || !WritableSource(source))
		return false;
	FILE* file = fopen(path, "wb");
	if (file == nullptr)
		return false;
	bool written = WritePngFile(file, source);
	if (fclose(file) != 0)
		written = false;
	return written;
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
	bool written = WritePngFile(file, source);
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
