// tests/core/qe_jpegcodec_test.cpp
#include <cstdio>
#include <vector>

#include <gtest/gtest.h>
#include <jpeglib.h>

#include "core/qe_builtincodec.h"
#include "core/qe_imagecodec.h"
#include "core/qe_path.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "tests/support/image_files.h"

namespace qe_jpegcodec_test {

static Rgba
Grey(int v)
{
	return Rgba{v, v, v, 255};
}

// Quality-100 fixtures of flat 8 x 8 blocks: within a few steps of the values
// written. Columns next to a block edge are avoided (chroma is subsampled).
class JpegDecode : public ::testing::TestWithParam<ReadCase> {};

TEST_P(JpegDecode, DecodesToOpaquePixels)
{
	ExpectFixtureReads(GetParam(), ImageFixture(GetParam().file));
}

// The colour changes at column 8, so the sampled columns (1, 2, 13 and 14) stay well away from
// columns 7 and 8.
INSTANTIATE_TEST_SUITE_P(Fixtures, JpegDecode, ::testing::Values(
	ReadCase{"jpeg_grey.jpg", 16, 16, {{2, 3, Grey(40)}, {13, 12, Grey(200)}}, 2},
	ReadCase{"jpeg_rgb.jpg", 16, 8, {{1, 2, {200, 100, 50, 255}}, {14, 5, {20, 220, 120, 255}}},
		4},
	ReadCase{"jpeg_rgb_progressive.jpg", 16, 8, {{1, 2, {200, 100, 50, 255}},
		{14, 5, {20, 220, 120, 255}}}, 4},
	// CMYK (200, 100, 50, 255) gives (200 x 1.17, 100 x 0.933, 50 x 0.921) =
	// (234, 93, 46); (255, 255, 255, 255) gives red 298 clamped to 255, 237, 234.
	ReadCase{"jpeg_cmyk.jpg", 16, 8, {{2, 4, {234, 93, 46, 255}}, {13, 3, {255, 237, 234, 255}}},
		2}));

TEST(JpegDecode, GreyDeliversEqualChannels)
{
	QE_PixelBuffer buffer;
	ASSERT_EQ(QE_OK, LoadImage(QE_Path(ImageFixture("jpeg_grey.jpg").c_str()), &buffer, 0));
	for (int y = 0; y < 16; y++) {
		for (int x = 0; x < 16; x++) {
			Rgba c = PixelAt(buffer, x, y);
			// ASSERT rather than EXPECT, so a broken grey conversion reports one pixel and not all
			// 256.
			ASSERT_TRUE(c.r == c.g && c.g == c.b && c.a == 255) << x << ", " << y;
		}
	}
}

// A flat grey JPEG of the given size, written with libjpeg directly.
static std::string
WriteFlatJpeg(int width, int height)
{
	// The size is part of the name, so files of different sizes do not overwrite each other.
	std::string path = ScratchPath(std::to_string(width) + "x" + std::to_string(height) + ".jpg");
	FILE* file = fopen(path.c_str(), "wb");
	// EXPECT and a plain return, because the ASSERT macros work only in functions returning void.
	// The caller then gets a path that could not be written.
	EXPECT_NE(nullptr, file);
	if (file == nullptr)
		return path;
	jpeg_compress_struct info;
	jpeg_error_mgr error;
	// The error handler must be in place before jpeg_create_compress, which may already report an
	// error through it. The standard handler ends the process on a fatal error.
	info.err = jpeg_std_error(&error);
	jpeg_create_compress(&info);
	jpeg_stdio_dest(&info, file);
	info.image_width = JDIMENSION(width);
	info.image_height = JDIMENSION(height);
	info.input_components = 1;
	info.in_color_space = JCS_GRAYSCALE;
	// Derives its settings from in_color_space, so the input description has to be filled in
	// first, and the quality set afterwards.
	jpeg_set_defaults(&info);
	jpeg_set_quality(&info, 50, TRUE);
	jpeg_start_compress(&info, TRUE);
	std::vector<JSAMPLE> row(size_t(width), 90);
	JSAMPROW rows[1] = {row.data()};
	// The library advances next_scanline itself; the same row serves for the whole height because
	// the image is flat.
	while (info.next_scanline < info.image_height)
		jpeg_write_scanlines(&info, rows, 1);
	// Flushes the last compressed data to the file, so it must come before fclose.
	jpeg_finish_compress(&info);
	jpeg_destroy_compress(&info);
	fclose(file);
	return path;
}

// A maxSize of 0 means no limit. The open sizes are what JpegOpen reports, which may still exceed
// maxSize.
struct ScaleCase { int width, height, maxSize, openWidth, openHeight; };

static void
PrintTo(const ScaleCase& c, std::ostream* out)
{
	*out << c.width << "x" << c.height << " max " << c.maxSize;
}

class JpegScaling : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(JpegScaling, DecodesLargeFilesAtAFractionOfTheirSize)
{
	const ScaleCase& c = GetParam();
	std::string path = WriteFlatJpeg(c.width, c.height);
	void* handle = nullptr;
	int width = 0;
	int height = 0;
	// Starts as true so that the check below proves JpegOpen wrote it.
	bool hasAlpha = true;
	ASSERT_TRUE(JpegOpen(path.c_str(), c.maxSize, &handle, &width, &height, &hasAlpha));
	EXPECT_EQ(c.openWidth, width);
	EXPECT_EQ(c.openHeight, height);
	EXPECT_FALSE(hasAlpha);
	JpegClose(handle);
}

// The reduction chosen is the strongest that keeps the longer side at or above the maximum. For
// 3000 and 800, 1/4 would give 750, which is too small, so 1/2 is used.
INSTANTIATE_TEST_SUITE_P(Sizes, JpegScaling, ::testing::Values(
	ScaleCase{3000, 2000, 300, 375, 250},	// 3000 >= 8 x 300: 1/8
	ScaleCase{3000, 2000, 800, 1500, 1000},	// 3000 >= 2 x 800: 1/2
	ScaleCase{500, 500, 300, 500, 500},		// 500 < 600: full size
	ScaleCase{2000, 3000, 700, 500, 750},	// the height decides: 3000 >= 4 x 700
	ScaleCase{3000, 2000, 0, 3000, 2000},	// no maximum
	ScaleCase{200, 100, 300, 200, 100}));	// smaller than the maximum

TEST(JpegScaling, LoadImageFinishesTheFit)
{
	// Decoded at 1/2 (1500 x 1000), then shrunk to 800 x 533.
	std::string path = WriteFlatJpeg(3000, 2000);
	QE_PixelBuffer buffer;
	ASSERT_EQ(QE_OK, LoadImage(QE_Path(path.c_str()), &buffer, 800));
	EXPECT_EQ(800, buffer.Width());
	// 1000 x 800 / 1500 = 533.3, cut to 533.
	EXPECT_EQ(533, buffer.Height());
	EXPECT_TRUE(NearColor(Grey(90), PixelAt(buffer, 400, 266), 2));
}

TEST(JpegDecode, DamagedFilesAreRefused)
{
	std::vector<uint8_t> bytes = ReadFileBytes(ImageFixture("jpeg_rgb.jpg"));
	QE_PixelBuffer buffer;
	// Not a JPEG at all.
	std::string path = ScratchPath("text.jpg");
	ASSERT_TRUE(WriteFileBytes(path, {'h', 'e', 'l', 'l', 'o'}));
	EXPECT_EQ(QE_OPEN_FAILED, LoadImage(QE_Path(path.c_str()), &buffer, 0));
	// Cut inside the entropy-coded data (the scan header ends 35 bytes before the
	// end): the library would pad it, we refuse it.
	std::vector<uint8_t> cut(bytes.begin(), bytes.end() - 10);
	path = ScratchPath("cut.jpg");
	ASSERT_TRUE(WriteFileBytes(path, cut));
	// The headers are intact, so the file opens and the damage shows only while pixels are read:
	// hence a different code from the one for the text file.
	EXPECT_EQ(QE_READ_FAILED, LoadImage(QE_Path(path.c_str()), &buffer, 0));
}

TEST(JpegEncode, WritesTheColoursAtTheGivenQuality)
{
	QE_PixelBuffer source;
	ASSERT_EQ(QE_OK, source.Allocate(32, 16, 32));
	for (int y = 0; y < 16; y++) {
		// The colours meet at column 16, a multiple of the 16-pixel blocks that halved chroma
		// uses, so they do not bleed into each other. Alpha is 0 to show that it does not darken
		// or drop the colours written.
		for (int x = 0; x < 32; x++)
			SetPixel(&source, x, y, x < 16 ? Rgba{250, 10, 10, 0} : Rgba{10, 10, 250, 0});
	}
	std::string best = ScratchPath("q100.jpg");
	std::string worst = ScratchPath("q5.jpg");
	ASSERT_EQ(QE_OK, SaveImage(QE_Path(best.c_str()), &source, gJpegFormat, 100));
	ASSERT_EQ(QE_OK, SaveImage(QE_Path(worst.c_str()), &source, gJpegFormat, 5));
	// Shows that the quality argument reaches the encoder.
	EXPECT_GT(ReadFileBytes(best).size(), ReadFileBytes(worst).size());

	// Read back with libjpeg itself: three components, RGB, the same colours.
	FILE* file = fopen(best.c_str(), "rb");
	ASSERT_NE(nullptr, file);
	jpeg_decompress_struct info;
	jpeg_error_mgr error;
	info.err = jpeg_std_error(&error);
	jpeg_create_decompress(&info);
	jpeg_stdio_src(&info, file);
	jpeg_read_header(&info, TRUE);
	EXPECT_EQ(3, info.num_components);
	jpeg_start_decompress(&info);
	std::vector<JSAMPLE> row(32 * 3);
	JSAMPROW rows[1] = {row.data()};
	// Each call overwrites the one row buffer, so after the loop it holds row 7. Elements 3 to 5
	// are pixel 1, in the red half, and 90 to 92 are pixel 30, in the blue half.
	while (info.output_scanline < 8)
		jpeg_read_scanlines(&info, rows, 1);
	EXPECT_TRUE(NearColor(Rgba{250, 10, 10, 255}, Rgba{row[3], row[4], row[5], 255}, 6));
	EXPECT_TRUE(NearColor(Rgba{10, 10, 250, 255}, Rgba{row[90], row[91], row[92], 255}, 6));
	// Only 8 of the 16 rows were read, and jpeg_finish_decompress treats unread rows as an error;
	// aborting does not.
	jpeg_abort_decompress(&info);
	jpeg_destroy_decompress(&info);
	fclose(file);
}

}  // namespace qe_jpegcodec_test
