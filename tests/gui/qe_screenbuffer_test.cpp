// tests/gui/qe_screenbuffer_test.cpp
#include "gui/qe_screenbuffer.h"

#include <gtest/gtest.h>

#include "core/qe_status.h"

namespace qe_screenbuffer_test {

namespace {

// Builds the value byte by byte, lowest first, so the result depends neither on the host's byte
// order nor on the alignment of the address.
uint32_t
Read32(const uint8_t* at)
{
	return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

uint16_t
Read16(const uint8_t* at)
{
	return uint16_t(at[0] | at[1] << 8);
}

struct ShapeCase {
	int width, height, depth;
	// The width is rounded up to a multiple of four pixels, and a row takes that many times the
	// pixel size: 13 becomes 16, which gives 64 bytes at depth 32 and 48 at depth 24.
	int paddedWidth, bytesPerPixel, rowBytes;
	// Depth 15 is stored as 16 bits too, and only the masks tell the two apart. Three masks make
	// the header 40 + 12 = 52 bytes, a palette of 256 entries makes it 40 + 1024 = 1064.
	int bitCount, compression, headerBytes;
	uint32_t firstMask;	// red mask, or the first palette entry's word
};

class QE_ScreenBufferShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(QE_ScreenBufferShapes, SectionHeaderAndTopDownView)
{
	const ShapeCase& c = GetParam();
	QE_ScreenBuffer buffer;
	ASSERT_EQ(QE_OK, buffer.Allocate(c.width, c.height, c.depth));
	EXPECT_EQ(c.width, buffer.Width());
	EXPECT_EQ(c.height, buffer.Height());
	EXPECT_EQ(c.bytesPerPixel, buffer.BytesPerPixel());
	// Rows are stored bottom up, so stepping down the image moves backwards through memory. For 13
	// x 5 at depth 32 the top row starts 4 * 64 = 256 bytes into the section.
	EXPECT_EQ(-c.rowBytes, buffer.RowBytes());
	EXPECT_EQ(c.paddedWidth, buffer.SectionWidth());
	EXPECT_EQ(c.rowBytes, buffer.SectionRowBytes());
	// The image's top row is the section's last stored row.
	EXPECT_EQ(buffer.SectionBits() + c.rowBytes * (c.height - 1), buffer.Bitmap()->fData);
	EXPECT_EQ(buffer.SectionBits(), buffer.PixelAddress(0, c.height - 1));

	const uint8_t* header = buffer.BitmapInfo();
	ASSERT_NE(nullptr, header);
	EXPECT_EQ(c.headerBytes, buffer.HeaderBytes());
	EXPECT_EQ(40u, Read32(header));
	EXPECT_EQ(uint32_t(c.paddedWidth), Read32(header + 4));
	// A positive height in this header marks the rows as bottom up.
	EXPECT_EQ(uint32_t(c.height), Read32(header + 8));
	EXPECT_EQ(1, Read16(header + 12));
	EXPECT_EQ(c.bitCount, Read16(header + 14));
	EXPECT_EQ(uint32_t(c.compression), Read32(header + 16));
	EXPECT_EQ(uint32_t(c.rowBytes * c.height), Read32(header + 20));
	for (int i = 24; i < 40; i++)
		EXPECT_EQ(0, header[i]);
	// A plain 40-byte header has no masks or palette behind it to read.
	if (c.headerBytes > 40) {
		EXPECT_EQ(c.firstMask, Read32(header + 40));
	}
}

INSTANTIATE_TEST_SUITE_P(Shapes, QE_ScreenBufferShapes, ::testing::Values(
	ShapeCase{13, 5, 32, 16, 4, 64, 32, 0, 40, 0},
	ShapeCase{13, 5, 24, 16, 3, 48, 24, 0, 40, 0},
	ShapeCase{5, 2, 16, 8, 2, 16, 16, 3, 52, 0xF800},
	ShapeCase{5, 2, 15, 8, 2, 16, 16, 3, 52, 0x7C00},
	ShapeCase{3, 1, 8, 4, 1, 4, 8, 0, 1064, 0x00000000},	// palette entry 0: black
	ShapeCase{4, 4, 32, 4, 4, 16, 32, 0, 40, 0}));

struct RefusedCase { int width, height, depth; };

class QE_ScreenBufferRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(QE_ScreenBufferRefused, AnswersBadArgumentAndStaysEmpty)
{
	QE_ScreenBuffer buffer;
	// Starting from a valid buffer shows that a refused call also drops the section held before.
	ASSERT_EQ(QE_OK, buffer.Allocate(8, 8, 32));
	const RefusedCase& c = GetParam();
	EXPECT_EQ(QE_BAD_ARGUMENT, buffer.Allocate(c.width, c.height, c.depth));
	EXPECT_FALSE(buffer.IsValid());
	EXPECT_EQ(nullptr, buffer.BitmapInfo());
	EXPECT_EQ(nullptr, buffer.SectionBits());
}

INSTANTIATE_TEST_SUITE_P(Arguments, QE_ScreenBufferRefused, ::testing::Values(
	RefusedCase{0, 10, 32}, RefusedCase{10, 0, 32}, RefusedCase{-1, 10, 32},
	RefusedCase{10, 10, 12}, RefusedCase{10, 10, 0}));

TEST(QE_ScreenBuffer, SameShapeKeepsThePixels)
{
	QE_ScreenBuffer buffer;
	ASSERT_EQ(QE_OK, buffer.Allocate(13, 5, 32));
	uint8_t* pixels = buffer.Bitmap()->fData;
	pixels[0] = 0x5A;
	EXPECT_EQ(QE_OK, buffer.Allocate(13, 5, 32));
	// The address alone could match after a fresh allocation in the same place, so the marked byte
	// is checked as well.
	EXPECT_EQ(pixels, buffer.Bitmap()->fData);
	EXPECT_EQ(0x5A, buffer.Bitmap()->fData[0]);
	buffer.Free();
	EXPECT_FALSE(buffer.IsValid());
	// The object can be used again after Free; width 2 is padded to 4.
	EXPECT_EQ(QE_OK, buffer.Allocate(2, 2, 8));
	EXPECT_EQ(4, buffer.SectionWidth());
}

}	// namespace

namespace {

TEST(QE_ScreenBuffer, EightBitSectionCarriesTheDefaultPaletteAsBlueGreenRedZero)
{
	QE_ScreenBuffer buffer;
	ASSERT_EQ(QE_OK, buffer.Allocate(3, 1, 8));
	// The palette follows the 40-byte header directly, four bytes an entry.
	const uint8_t* table = buffer.BitmapInfo() + 40;
	EXPECT_EQ(0x00080808u, Read32(table + 4));	// default entry 1: grey 8
	for (int i = 0; i < 256; i++)
		EXPECT_EQ(0, table[i * 4 + 3]) << i;
}

}	// namespace

}  // namespace qe_screenbuffer_test
