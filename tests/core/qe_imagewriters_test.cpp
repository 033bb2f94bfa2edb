// tests/core/qe_imagewriters_test.cpp: the BMP and Targa files written, checked
// byte by byte against the formats' layouts.
#include <gtest/gtest.h>

#include "core/qe_builtincodec.h"
#include "core/qe_imagecodec.h"
#include "core/qe_path.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "tests/support/image_files.h"

namespace qe_imagewriters_test {

static uint32_t
LE32(const std::vector<uint8_t>& b, size_t at)
{
	return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16
		| uint32_t(b[at + 3]) << 24;
}

static unsigned
LE16(const std::vector<uint8_t>& b, size_t at)
{
	return unsigned(b[at]) | unsigned(b[at + 1]) << 8;
}

// Pixel (x, y) = (10x + 1, 10y + 2, 77, 50 + x), alpha varying.
static void
FillSource(QE_PixelBuffer* source, int width, int height)
{
	ASSERT_EQ(QE_OK, source->Allocate(width, height, 32));
	for (int y = 0; y < height; y++) {
		for (int x = 0; x < width; x++)
			SetPixel(source, x, y, Rgba{10 * x + 1, 10 * y + 2, 77, 50 + x});
	}
}

TEST(BmpWrite, WritesA24BitBottomUpFileWithPaddedRows)
{
	QE_PixelBuffer source;
	FillSource(&source, 3, 2);
	std::string path = ScratchPath("w.bmp");
	ASSERT_EQ(QE_OK, SaveImage(QE_Path(path.c_str()), &source, gBmpFormat, 95));
	std::vector<uint8_t> b = ReadFileBytes(path);
	ASSERT_EQ(54u + 12 * 2, b.size());
	EXPECT_EQ('B', b[0]);
	EXPECT_EQ('M', b[1]);
	EXPECT_EQ(54u + 12 * 2, LE32(b, 2));
	EXPECT_EQ(0u, LE32(b, 6));
	EXPECT_EQ(54u, LE32(b, 10));
	EXPECT_EQ(40u, LE32(b, 14));
	EXPECT_EQ(3u, LE32(b, 18));
	EXPECT_EQ(2u, LE32(b, 22));
	EXPECT_EQ(1u, LE16(b, 26));
	EXPECT_EQ(24u, LE16(b, 28));
	for (size_t at = 30; at < 54; at++)
		EXPECT_EQ(0, b[at]) << at;
	// First stored row is the bottom one (y = 1): blue, green, red per pixel,
	// then 3 zero bytes to reach 12.
	std::vector<uint8_t> bottom = {77, 12, 1, 77, 12, 11, 77, 12, 21, 0, 0, 0};
	std::vector<uint8_t> top = {77, 2, 1, 77, 2, 11, 77, 2, 21, 0, 0, 0};
	EXPECT_EQ(bottom, std::vector<uint8_t>(b.begin() + 54, b.begin() + 66));
	EXPECT_EQ(top, std::vector<uint8_t>(b.begin() + 66, b.begin() + 78));
}

TEST(BmpWrite, ReadsBackOpaque)
{
	QE_PixelBuffer source;
	FillSource(&source, 5, 3);
	std::string path = ScratchPath("rt.bmp");
	ASSERT_EQ(QE_OK, SaveImage(QE_Path(path.c_str()), &source, gBmpFormat, 95));
	QE_PixelBuffer back;
	ASSERT_EQ(QE_OK, LoadImage(QE_Path(path.c_str()), &back, 0));
	EXPECT_EQ((Rgba{41, 22, 77, 255}), PixelAt(back, 4, 2));
}

TEST(TargaWrite, WritesA32BitTopDownFile)
{
	QE_PixelBuffer source;
	FillSource(&source, 3, 2);
	std::string path = ScratchPath("w.tga");
	ASSERT_EQ(QE_OK, SaveImage(QE_Path(path.c_str()), &source, gTargaFormat, 95));
	std::vector<uint8_t> b = ReadFileBytes(path);
	ASSERT_EQ(18u + 3 * 2 * 4, b.size());	// no identification, map or footer
	for (size_t at : {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11})
		EXPECT_EQ(0, b[at]) << at;
	EXPECT_EQ(2, b[2]);
	EXPECT_EQ(3u, LE16(b, 12));
	EXPECT_EQ(2u, LE16(b, 14));
	EXPECT_EQ(32, b[16]);
	EXPECT_EQ(0x28, b[17]);	// top-left origin, 8 attribute bits: the alpha
	// The top row first, blue, green, red, alpha as in memory.
	std::vector<uint8_t> top = {77, 2, 1, 50, 77, 2, 11, 51, 77, 2, 21, 52};
	EXPECT_EQ(top, std::vector<uint8_t>(b.begin() + 18, b.begin() + 30));
	EXPECT_EQ(12, b[30 + 1]);	// green of (0, 1)
}

TEST(TargaWrite, ReadsBackWithoutLossButOpaque)
{
	QE_PixelBuffer source;
	FillSource(&source, 4, 3);
	std::string path = ScratchPath("rt.tga");
	ASSERT_EQ(QE_OK, SaveImage(QE_Path(path.c_str()), &source, gTargaFormat, 95));
	QE_PixelBuffer back;
	ASSERT_EQ(QE_OK, LoadImage(QE_Path(path.c_str()), &back, 0));
	for (int y = 0; y < 3; y++) {
		for (int x = 0; x < 4; x++)
			EXPECT_EQ((Rgba{10 * x + 1, 10 * y + 2, 77, 255}), PixelAt(back, x, y));
	}
}

TEST(ImageWrite, SubBitmapsWriteOnlyTheirRows)
{
	// A bitmap whose rows are longer than its width: only width pixels a row.
	QE_PixelBuffer source;
	FillSource(&source, 6, 4);
	QE_BitmapInfo part = *source.Bitmap();
	part.fWidth = 2;
	part.fHeight = 2;
	part.fData = source.PixelAddress(1, 1);
	std::string path = ScratchPath("part.tga");
	FILE* file = std::fopen(path.c_str(), "wb");
	ASSERT_NE(nullptr, file);
	bool written = BuiltinCodecWrite(2, file, &part, 0, 95);
	ASSERT_EQ(0, std::fclose(file));
	ASSERT_TRUE(written);
	std::vector<uint8_t> b = ReadFileBytes(path);
	ASSERT_EQ(18u + 2 * 2 * 4, b.size());
	EXPECT_EQ((std::vector<uint8_t>{77, 12, 11, 51}), std::vector<uint8_t>(b.begin() + 18,
		b.begin() + 22));
}

}  // namespace qe_imagewriters_test
