// tests/core/qe_pngcodec_test.cpp
#include "core/qe_pngcodec.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

#include "core/qe_imagecodec.h"
#include "core/qe_path.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "core/qe_thread.h"
#include "tests/support/core_scope.h"
#include "tests/support/image_files.h"

namespace qe_pngcodec_test {

static const std::vector<PixelCheck> kPicture3x2 = {
	{0, 0, {255, 0, 0, 255}}, {1, 0, {0, 255, 0, 255}}, {2, 0, {0, 0, 255, 255}},
	{0, 1, {10, 20, 30, 255}}, {1, 1, {40, 50, 60, 255}}, {2, 1, {70, 80, 90, 255}}};

static std::vector<PixelCheck>
InterlacedPixels()
{
	// Pixel (x, y) of the Adam7 fixture is (50x, 50y, 100, 255 - 10x).
	std::vector<PixelCheck> pixels;
	for (int y = 0; y < 5; y++) {
		for (int x = 0; x < 5; x++)
			pixels.push_back({x, y, {50 * x, 50 * y, 100, 255 - 10 * x}});
	}
	return pixels;
}

struct PngCase {
	ReadCase read;
	bool hasAlpha;
};

static void
PrintTo(const PngCase& c, std::ostream* out)
{
	*out << c.read.file;
}

class PngRead : public ::testing::TestWithParam<PngCase> {};

TEST_P(PngRead, ExpandsToEightBitBlueGreenRedAlpha)
{
	ExpectFixtureReads(GetParam().read, ImageFixture(GetParam().read.file));
}

TEST_P(PngRead, ReportsAlphaOnlyForTheColourTypesWithAlpha)
{
	void* handle = nullptr;
	int width = 0;
	int height = 0;
	bool hasAlpha = !GetParam().hasAlpha;
	ASSERT_TRUE(PngCodecOpen(0, ImageFixture(GetParam().read.file).c_str(), 0, &handle, &width,
		&height, &hasAlpha));
	EXPECT_EQ(GetParam().hasAlpha, hasAlpha);
	EXPECT_EQ(GetParam().read.width, width);
	EXPECT_EQ(GetParam().read.height, height);
	PngCodecClose(0, handle);
}

INSTANTIATE_TEST_SUITE_P(ColourTypes, PngRead, ::testing::Values(
	PngCase{{"png_grey1.png", 8, 2, {{0, 0, {255, 255, 255, 255}}, {1, 0, {0, 0, 0, 255}},
		{0, 1, {0, 0, 0, 255}}, {7, 1, {255, 255, 255, 255}}}}, false},
	// tRNS grey 100 becomes transparent, yet no alpha is reported.
	PngCase{{"png_grey8_trns.png", 3, 1, {{0, 0, {0, 0, 0, 255}}, {1, 0, {100, 100, 100, 0}},
		{2, 0, {255, 255, 255, 255}}}}, false},
	// 16-bit samples keep their high byte: 0x12FF gives 0x12.
	PngCase{{"png_grey16.png", 2, 1, {{0, 0, {18, 18, 18, 255}}, {1, 0, {255, 255, 255, 255}}}},
		false},
	PngCase{{"png_greyalpha8.png", 2, 1, {{0, 0, {50, 50, 50, 128}}, {1, 0, {200, 200, 200, 0}}}},
		true},
	PngCase{{"png_rgb8.png", 3, 2, kPicture3x2}, false},
	PngCase{{"png_rgb8_trns.png", 3, 2, {{0, 0, {255, 0, 0, 255}}, {1, 0, {0, 255, 0, 0}},
		{2, 1, {70, 80, 90, 255}}}}, false},
	PngCase{{"png_rgba16.png", 2, 1, {{0, 0, {0x11, 0x22, 0x33, 0x80}}, {1, 0, {255, 0, 0, 255}}}},
		true},
	PngCase{{"png_palette2_trns.png", 4, 1, {{0, 0, {255, 0, 0, 0}}, {1, 0, {0, 255, 0, 128}},
		{2, 0, {0, 0, 255, 255}}, {3, 0, {9, 8, 7, 255}}}}, false},
	PngCase{{"png_rgba8_interlaced.png", 5, 5, InterlacedPixels()}, true}));

TEST(PngRead, RefusesADestinationOfAnotherPixelSize)
{
	void* handle = nullptr;
	int width = 0;
	int height = 0;
	bool hasAlpha = false;
	std::string path = ImageFixture("png_rgb8.png");
	ASSERT_TRUE(PngCodecOpen(0, path.c_str(), 0, &handle, &width, &height, &hasAlpha));
	QE_PixelBuffer shallow;
	ASSERT_EQ(QE_OK, shallow.Allocate(width, height, 16));
	EXPECT_FALSE(PngCodecRead(0, handle, shallow.Bitmap()));
	// The handle stays open and can still be read.
	QE_PixelBuffer buffer;
	ASSERT_EQ(QE_OK, buffer.Allocate(width, height, 32));
	EXPECT_TRUE(PngCodecRead(0, handle, buffer.Bitmap()));
	EXPECT_EQ((Rgba{0, 255, 0, 255}), PixelAt(buffer, 1, 0));
}

TEST(PngRead, TruncatedImageDataIsAReadFailure)
{
	// Cut inside the IDAT chunk (it starts at byte 33 of png_rgb8.png).
	std::vector<uint8_t> bytes = ReadFileBytes(ImageFixture("png_rgb8.png"));
	bytes.resize(45);
	std::string path = ScratchPath("cut.png");
	ASSERT_TRUE(WriteFileBytes(path, bytes));
	QE_PixelBuffer buffer;
	EXPECT_EQ(QE_READ_FAILED, LoadImage(QE_Path(path.c_str()), &buffer, 0));
}

// ---- Written files, checked by a reader of our own on zlib alone ----

struct PngFile {
	bool valid = false;
	uint32_t width = 0, height = 0;
	int depth = 0, colorType = 0, interlace = 0;
	std::vector<uint8_t> rgba;	// unfiltered rows, 4 bytes a pixel
	std::vector<uint8_t> filtered;	// the rows as the file holds them, filter bytes first
	size_t idatBytes = 0;
};

static uint32_t
BigEndian32(const uint8_t* p)
{
	return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

static int
Paeth(int a, int b, int c)
{
	int p = a + b - c;
	int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
	return pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
}

// Parses signature, chunks and CRCs, inflates IDAT and undoes the row filters
// of an 8-bit RGBA file.
static PngFile
ParsePng(const std::vector<uint8_t>& file)
{
	PngFile png;
	static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
	if (file.size() < 8 || memcmp(file.data(), kSignature, 8) != 0)
		return png;
	std::vector<uint8_t> idat;
	bool ended = false;
	for (size_t at = 8; at + 12 <= file.size() && !ended;) {
		uint32_t length = BigEndian32(&file[at]);
		if (at + 12 + length > file.size())
			return png;
		const uint8_t* type = &file[at + 4];
		const uint8_t* data = &file[at + 8];
		uLong crc = crc32(0, type, 4 + length);
		if (crc != BigEndian32(data + length))
			return png;
		if (memcmp(type, "IHDR", 4) == 0) {
			png.width = BigEndian32(data);
			png.height = BigEndian32(data + 4);
			png.depth = data[8];
			png.colorType = data[9];
			png.interlace = data[12];
		} else if (memcmp(type, "IDAT", 4) == 0) {
			idat.insert(idat.end(), data, data + length);
		} else if (memcmp(type, "IEND", 4) == 0) {
			ended = true;
		}
		at += 12 + length;
	}
	if (!ended || png.depth != 8 || png.colorType != 6 || png.interlace != 0)
		return png;
	size_t stride = size_t(png.width) * 4;
	std::vector<uint8_t> raw((stride + 1) * png.height);
	uLongf rawSize = uLongf(raw.size());
	if (uncompress(raw.data(), &rawSize, idat.data(), uLong(idat.size())) != Z_OK
			|| rawSize != raw.size())
		return png;
	png.idatBytes = idat.size();
	png.rgba.assign(stride * png.height, 0);
	for (uint32_t y = 0; y < png.height; y++) {
		int filter = raw[y * (stride + 1)];
		const uint8_t* in = &raw[y * (stride + 1) + 1];
		uint8_t* out = &png.rgba[y * stride];
		const uint8_t* up = y > 0 ? out - stride : nullptr;
		for (size_t i = 0; i < stride; i++) {
			int a = i >= 4 ? out[i - 4] : 0;
			int b = up != nullptr ? up[i] : 0;
			int c = i >= 4 && up != nullptr ? up[i - 4] : 0;
			int predictor = filter == 0 ? 0 : filter == 1 ? a : filter == 2 ? b
				: filter == 3 ? (a + b) / 2 : Paeth(a, b, c);
			out[i] = uint8_t(in[i] + predictor);
		}
	}
	png.filtered = std::move(raw);
	png.valid = true;
	return png;
}

TEST(PngWrite, WritesEightBitRgbaWithStraightAlpha)
{
	QE_PixelBuffer source;
	ASSERT_EQ(QE_OK, source.Allocate(7, 5, 32));
	for (int y = 0; y < 5; y++) {
		for (int x = 0; x < 7; x++)
			SetPixel(&source, x, y, Rgba{30 * x, 40 * y, 200, x == 3 ? 100 : 255 - 20 * y});
	}
	std::string path = ScratchPath("written.png");
	ASSERT_EQ(QE_OK, SaveImage(QE_Path(path.c_str()), &source, gPngFormat, 95));

	PngFile png = ParsePng(ReadFileBytes(path));
	ASSERT_TRUE(png.valid);
	EXPECT_EQ(7u, png.width);
	EXPECT_EQ(5u, png.height);
	for (int y = 0; y < 5; y++) {
		for (int x = 0; x < 7; x++) {
			const uint8_t* p = &png.rgba[(size_t(y) * 7 + x) * 4];
			Rgba expected{30 * x, 40 * y, 200, x == 3 ? 100 : 255 - 20 * y};
			EXPECT_EQ(expected, (Rgba{p[0], p[1], p[2], p[3]})) << x << ", " << y;
		}
	}
}

TEST(PngWrite, OpaqueSourcesAreStillWrittenWithAlpha)
{
	QE_PixelBuffer source;
	ASSERT_EQ(QE_OK, source.Allocate(2, 2, 32));
	for (int i = 0; i < 4; i++)
		SetPixel(&source, i % 2, i / 2, Rgba{1, 2, 3, 255});
	std::string path = ScratchPath("opaque.png");
	ASSERT_EQ(QE_OK, SaveImage(QE_Path(path.c_str()), &source, gPngFormat, 95));
	PngFile png = ParsePng(ReadFileBytes(path));
	ASSERT_TRUE(png.valid);
	EXPECT_EQ(6, png.colorType);
	EXPECT_EQ((std::vector<uint8_t>{1, 2, 3, 255}), std::vector<uint8_t>(png.rgba.begin(),
		png.rgba.begin() + 4));
}

// A picture tall enough to be deflated in several blocks of rows: flat runs
// that cross the blocks' edges (matches reaching back into the rows before a
// block), a band repeating the rows above it, and noise that matches nothing.
TEST(PngWrite, ImagesOfManyBlocksDecodeToTheSamePixels)
{
	const int width = 300;
	const int height = 1500;
	QE_PixelBuffer source;
	ASSERT_EQ(QE_OK, source.Allocate(width, height, 32));
	uint32_t noise = 12345;
	for (int y = 0; y < height; y++) {
		for (int x = 0; x < width; x++) {
			noise = noise * 1664525u + 1013904223u;
			Rgba pixel{x / 40 * 30, y / 100 * 15, 90, 255};
			if (y % 300 >= 250)
				pixel = Rgba{int(noise >> 24), int(noise >> 16) & 0xFF, int(noise >> 8) & 0xFF,
					int(noise & 0xFF)};
			else if (y % 300 >= 200)
				pixel = Rgba{(x * 7 + y % 3) & 0xFF, 200, x & 0xFF, 128};
			SetPixel(&source, x, y, pixel);
		}
	}
	std::string path = ScratchPath("blocks.png");
	ASSERT_EQ(QE_OK, SaveImage(QE_Path(path.c_str()), &source, gPngFormat, 95));

	PngFile png = ParsePng(ReadFileBytes(path));	// zlib checks the stream's checksum
	ASSERT_TRUE(png.valid);
	QE_PixelBuffer read;
	ASSERT_EQ(QE_OK, LoadImage(QE_Path(path.c_str()), &read, 0));
	ASSERT_EQ(width, read.Width());
	ASSERT_EQ(height, read.Height());
	int wrong = 0;
	for (int y = 0; y < height; y++) {
		const uint8_t* expected = source.PixelAddress(0, y);	// blue, green, red, alpha
		const uint8_t* back = read.PixelAddress(0, y);
		const uint8_t* parsed = &png.rgba[size_t(y) * width * 4];
		for (int x = 0; x < width * 4; x += 4) {
			bool same = memcmp(expected + x, back + x, 4) == 0 && parsed[x] == expected[x + 2]
				&& parsed[x + 1] == expected[x + 1] && parsed[x + 2] == expected[x]
				&& parsed[x + 3] == expected[x + 3];
			wrong += same ? 0 : 1;
		}
	}
	EXPECT_EQ(0, wrong);
}

// A frame-sized picture of flat runs, rows that repeat the one above, empty
// rows and noise, in several blocks of rows.
static void
FillFramePicture(QE_PixelBuffer* source)
{
	uint32_t noise = 777;
	for (int y = 0; y < source->Height(); y++) {
		for (int x = 0; x < source->Width(); x++) {
			noise = noise * 1664525u + 1013904223u;
			Rgba pixel{x / 64 * 20, 90, y / 50 * 10, 255};
			if (y % 200 >= 180)
				pixel = Rgba{int(noise >> 24), int(noise >> 16) & 0xFF, int(noise >> 8) & 0xFF,
					int(noise & 0xFF)};
			else if (y % 200 >= 120)
				pixel = Rgba{0, 0, 0, 0};
			else if (y % 200 >= 60)
				pixel = Rgba{(x * 3 + y % 7) & 0xFF, 40, 200, 64};
			SetPixel(source, x, y, pixel);
		}
	}
}

// The file depends on the image alone: one thread or several write the same
// bytes.
TEST(PngWrite, EveryThreadCountWritesTheSameBytes)
{
	QE_PixelBuffer source;
	ASSERT_EQ(QE_OK, source.Allocate(1920, 1080, 32));
	FillFramePicture(&source);
	std::vector<uint8_t> one;
	for (int threads : {1, 2, 3, 4}) {
		std::string path = ScratchPath("threads" + std::to_string(threads) + ".png");
		FILE* file = std::fopen(path.c_str(), "wb");
		ASSERT_NE(nullptr, file);
		bool written = PngCodecWrite(0, file, source.Bitmap(), threads, 95);
		ASSERT_EQ(0, std::fclose(file));
		ASSERT_TRUE(written) << threads;
		std::vector<uint8_t> bytes = ReadFileBytes(path);
		if (threads == 1) {
			one = bytes;
			PngFile png = ParsePng(bytes);
			ASSERT_TRUE(png.valid);
			int wrong = 0;
			for (int y = 0; y < source.Height(); y++) {
				const uint8_t* expected = source.PixelAddress(0, y);	// blue, green, red, alpha
				const uint8_t* parsed = &png.rgba[size_t(y) * source.Width() * 4];
				for (int x = 0; x < source.Width() * 4; x += 4)
					wrong += parsed[x] != expected[x + 2] || parsed[x + 1] != expected[x + 1]
						|| parsed[x + 2] != expected[x] || parsed[x + 3] != expected[x + 3];
			}
			EXPECT_EQ(0, wrong);
		} else {
			EXPECT_TRUE(bytes == one) << threads << " threads";
		}
	}
}

// Every filtered byte 255 (each pixel one less than its left neighbour, the
// row above seven more), the largest sums the rows' checksum can meet, over
// rows that do not divide into its runs evenly: zlib checks the checksum
// while inflating.
TEST(PngWrite, ChecksumHoldsForTheLargestSums)
{
	for (int width : {1, 5, 1387, 1920}) {
		const int height = 40;
		QE_PixelBuffer source;
		ASSERT_EQ(QE_OK, source.Allocate(width, height, 32));
		for (int y = 0; y < height; y++) {
			for (int x = 0; x < width; x++) {
				int v = (255 - x - 7 * y) & 0xFF;
				SetPixel(&source, x, y, Rgba{v, v, v, v});
			}
		}
		std::string bytes;
		ASSERT_TRUE(PngEncode(source.Bitmap(), &bytes));
		PngFile png = ParsePng(std::vector<uint8_t>(bytes.begin(), bytes.end()));
		ASSERT_TRUE(png.valid) << width;
		EXPECT_EQ(size_t(width) * height * 4, png.rgba.size());
		EXPECT_EQ(255 - (width - 1) % 256, png.rgba[size_t(width - 1) * 4]) << width;
	}
}

// ---- Sizes beside zlib's run-length deflate ----

// The filtered rows deflated as the writer did with zlib: in blocks of rows
// of about 512 KiB, each cut into pieces of rows under 64 KiB that are
// deflated from a fresh window and ended by a sync flush, the last by the end
// of the stream.
static size_t
ZlibWriterBytes(const std::vector<uint8_t>& filtered, size_t rowBytes)
{
	const size_t pieceBytes = 65273;
	const size_t blockBytes = size_t(512) << 10;
	size_t rows = filtered.size() / rowBytes;
	size_t pieceRows = std::max<size_t>(1, pieceBytes / rowBytes);
	size_t blockRows = std::max<size_t>(1, blockBytes / rowBytes);
	z_stream stream = {};
	if (deflateInit2(&stream, 1, Z_DEFLATED, -15, 8, Z_RLE) != Z_OK)
		return 0;
	std::vector<uint8_t> out(deflateBound(&stream, uLong(pieceRows * rowBytes)) + 64);
	size_t total = 0;
	for (size_t block = 0; block < rows; block += blockRows) {
		size_t end = std::min(rows, block + blockRows);
		for (size_t y = block; y < end; y += pieceRows) {
			size_t count = std::min(end - y, pieceRows);
			deflateReset(&stream);
			stream.next_in = const_cast<Bytef*>(filtered.data() + y * rowBytes);
			stream.avail_in = uInt(count * rowBytes);
			stream.next_out = out.data();
			stream.avail_out = uInt(out.size());
			deflate(&stream, y + count == rows ? Z_FINISH : Z_SYNC_FLUSH);
			total += out.size() - stream.avail_out;
		}
	}
	deflateEnd(&stream);
	return total;
}

static uint32_t
NextNoise(uint32_t* state)
{
	*state = *state * 1664525u + 1013904223u;
	return *state >> 8;
}

// Flat shapes on a clear ground, their edges half covered.
static void
FillFlatShapes(QE_PixelBuffer* source)
{
	for (int y = 0; y < source->Height(); y++) {
		for (int x = 0; x < source->Width(); x++) {
			Rgba pixel{0, 0, 0, 0};
			int dx = x - 500, dy = y - 300;
			int disc = dx * dx + dy * dy - 150 * 150;
			if (disc < 0)
				pixel = Rgba{200, 40, 40, 255};
			else if (disc < 300)
				pixel = Rgba{200, 40, 40, 128};
			if (x >= 100 && x < 380 && y >= 80 && y < 520)
				pixel = Rgba{30, 90, 220, x == 100 || x == 379 ? 96 : 255};
			SetPixel(source, x, y, pixel);
		}
	}
}

static void
FillGradients(QE_PixelBuffer* source)
{
	for (int y = 0; y < source->Height(); y++) {
		for (int x = 0; x < source->Width(); x++) {
			Rgba pixel = y < source->Height() / 2
				? Rgba{x * 255 / source->Width(), 60, 255 - y / 2, 255}
				: Rgba{90, y * 255 / source->Height(), (x + y) / 8 & 0xFF, 200};
			SetPixel(source, x, y, pixel);
		}
	}
}

static void
FillNoise(QE_PixelBuffer* source)
{
	uint32_t state = 4242;
	for (int y = 0; y < source->Height(); y++) {
		for (int x = 0; x < source->Width(); x++) {
			uint32_t n = NextNoise(&state);
			SetPixel(source, x, y, Rgba{int(n & 0xFF), int(n >> 8 & 0xFF), int(n >> 16 & 0xFF),
				int(NextNoise(&state) & 0xFF)});
		}
	}
}

struct PictureCase {
	const char* name;
	void (*fill)(QE_PixelBuffer*);
};

static void
PrintTo(const PictureCase& c, std::ostream* out)
{
	*out << c.name;
}

class PngWriteSize : public ::testing::TestWithParam<PictureCase> {};

// What the writer's own deflate writes reads back exactly through libpng and
// is no more than a tenth larger than zlib's deflate of the same rows.
TEST_P(PngWriteSize, ReadsBackAndStaysNearZlibsSize)
{
	const int width = 800;
	const int height = 600;
	QE_PixelBuffer source;
	ASSERT_EQ(QE_OK, source.Allocate(width, height, 32));
	GetParam().fill(&source);
	std::string bytes;
	ASSERT_TRUE(PngEncode(source.Bitmap(), &bytes));
	std::string path = ScratchPath(std::string("size_") + GetParam().name + ".png");
	ASSERT_TRUE(WriteFileBytes(path, std::vector<uint8_t>(bytes.begin(), bytes.end())));
	QE_PixelBuffer read;
	ASSERT_EQ(QE_OK, LoadImage(QE_Path(path.c_str()), &read, 0));
	ASSERT_EQ(width, read.Width());
	ASSERT_EQ(height, read.Height());
	int wrong = 0;
	for (int y = 0; y < height; y++)
		wrong += memcmp(source.PixelAddress(0, y), read.PixelAddress(0, y), size_t(width) * 4) != 0;
	EXPECT_EQ(0, wrong) << "rows";

	PngFile png = ParsePng(std::vector<uint8_t>(bytes.begin(), bytes.end()));
	ASSERT_TRUE(png.valid);
	size_t deflated = png.idatBytes - 6;	// less the zlib header and checksum
	size_t zlib = ZlibWriterBytes(png.filtered, size_t(width) * 4 + 1);
	EXPECT_LE(deflated, zlib + zlib / 10) << "zlib: " << zlib;
}

INSTANTIATE_TEST_SUITE_P(Pictures, PngWriteSize, ::testing::Values(
	PictureCase{"flat", FillFlatShapes}, PictureCase{"gradients", FillGradients},
	PictureCase{"noise", FillNoise}, PictureCase{"frame", FillFramePicture}),
	[](const ::testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

struct ThreadCase {
	int cores;		// the affinity narrowed to so many
	int width, height;
	int budget;		// the writer's threads argument
	int threads;	// that it deflates on
};

void
PrintTo(const ThreadCase& c, std::ostream* out)
{
	*out << c.cores << " cores, " << c.width << "x" << c.height << ", budget " << c.budget;
}

class PngWriteThreadCount : public ::testing::TestWithParam<ThreadCase> {};

// As many threads as the budget, or the cores the process may use when there
// is none (as under taskset), never more than four nor than blocks of rows.
TEST_P(PngWriteThreadCount, FollowsTheBudgetOrTheAffinity)
{
	const ThreadCase& c = GetParam();
	if (AvailableCores() < c.cores)
		GTEST_SKIP() << "fewer than " << c.cores << " cores";
	CoreScope narrowed(c.cores);
	EXPECT_EQ(c.threads, PngWriteThreads(c.width, c.height, c.budget));
}

INSTANTIATE_TEST_SUITE_P(Cases, PngWriteThreadCount, ::testing::Values(
	ThreadCase{1, 1920, 1080, 0, 1}, ThreadCase{2, 1920, 1080, 0, 2},
	ThreadCase{3, 1920, 1080, 0, 3}, ThreadCase{8, 1920, 1080, 0, 4},
	ThreadCase{8, 1920, 1080, 2, 2}, ThreadCase{2, 1920, 1080, 1, 1},
	ThreadCase{8, 1920, 1080, 16, 4},
	// 64 rows of 1920 pixels are one block; 130 rows two.
	ThreadCase{8, 1920, 64, 0, 1}, ThreadCase{8, 1920, 130, 0, 2}));

// ---- The shared PNG suite, when it is present ----

static std::string
SuiteFolder(const char* sub)
{
	return std::string(VANU_SHARED_TESTDATA_DIR) + "/pngsuite/" + sub;
}

static std::vector<std::string>
SuiteFiles(const char* sub, const char* prefix)
{
	std::vector<std::string> names;
	DIR* dir = opendir(SuiteFolder(sub).c_str());
	if (dir == nullptr)
		return names;
	while (dirent* entry = readdir(dir)) {
		std::string name = entry->d_name;
		if (name.rfind(prefix, 0) == 0 && name.size() > 4
				&& name.compare(name.size() - 4, 4, ".png") == 0)
			names.push_back(name);
	}
	closedir(dir);
	return names;
}

TEST(PngSuite, InterlacedFilesMatchTheirTwins)
{
	std::vector<std::string> names = SuiteFiles("interlacing", "basi");
	if (names.empty())
		GTEST_SKIP() << "the shared PNG suite is not at " << SuiteFolder("");
	for (const std::string& name : names) {
		std::string twin = "basn" + name.substr(4);
		QE_PixelBuffer interlaced;
		QE_PixelBuffer plain;
		ASSERT_EQ(QE_OK, LoadImage(QE_Path((SuiteFolder("interlacing/") + name).c_str()),
			&interlaced, 0)) << name;
		ASSERT_EQ(QE_OK, LoadImage(QE_Path((SuiteFolder("basic/") + twin).c_str()), &plain, 0))
			<< twin;
		ASSERT_EQ(plain.Width(), interlaced.Width()) << name;
		ASSERT_EQ(plain.Height(), interlaced.Height()) << name;
		int mismatches = 0;
		for (int y = 0; y < plain.Height(); y++) {
			for (int x = 0; x < plain.Width(); x++)
				mismatches += !(PixelAt(plain, x, y) == PixelAt(interlaced, x, y));
		}
		EXPECT_EQ(0, mismatches) << name;
	}
}

TEST(PngSuite, EveryBasicFileIsThirtyTwoByThirtyTwo)
{
	std::vector<std::string> names = SuiteFiles("basic", "basn");
	if (names.empty())
		GTEST_SKIP() << "the shared PNG suite is not at " << SuiteFolder("");
	for (const std::string& name : names) {
		QE_PixelBuffer buffer;
		ASSERT_EQ(QE_OK, LoadImage(QE_Path((SuiteFolder("basic/") + name).c_str()), &buffer, 0))
			<< name;
		EXPECT_EQ(32, buffer.Width()) << name;
		EXPECT_EQ(32, buffer.Height()) << name;
	}
}

TEST(PngSuite, CorruptedFilesAreRefused)
{
	std::vector<std::string> names = SuiteFiles("corrupted", "x");
	if (names.empty())
		GTEST_SKIP() << "the shared PNG suite is not at " << SuiteFolder("");
	for (const std::string& name : names) {
		QE_PixelBuffer buffer;
		int status = LoadImage(QE_Path((SuiteFolder("corrupted/") + name).c_str()), &buffer, 0);
		EXPECT_TRUE(status == QE_OPEN_FAILED || status == QE_READ_FAILED) << name << " " << status;
	}
}

}  // namespace qe_pngcodec_test
