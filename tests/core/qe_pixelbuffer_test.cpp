/*
 * Checks how a pixel buffer allocates, describes, clips and releases its block of pixels. Two
 * tables drive the parameterized tests, one of shapes to allocate and one of rectangles to clip,
 * while the plain tests follow a single buffer through a sequence of calls. Most checks rest on
 * two rules: rows are padded to a multiple of four bytes, and a refused allocation leaves the
 * buffer empty. The byte counters are static and shared by all buffers, so the test that reads
 * them works from a starting value.
 */
#include "core/qe_pixelbuffer.h"

#include <climits>
#include <cstring>

#include <gtest/gtest.h>

#include "core/qe_rect.h"
#include "core/qe_status.h"

namespace qe_pixelbuffer_test {

// For refused shapes bytesPerPixel and rowBytes are not read, since the test then expects -1 from
// every getter.
struct ShapeCase { int width; int height; int depth; int status; int bytesPerPixel; int rowBytes; };

class PixelBufferAllocate : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PixelBufferAllocate, PadsRowsOrRefuses)
{
	const ShapeCase& c = GetParam();
	QE_PixelBuffer buffer;
	ASSERT_EQ(QE_OK, buffer.Allocate(4, 4, 32));	// held pixels before: must end empty on failure
	EXPECT_EQ(c.status, buffer.Allocate(c.width, c.height, c.depth));
	if (c.status == QE_OK) {
		EXPECT_TRUE(buffer.IsValid());
		EXPECT_EQ(c.width, buffer.Width());
		EXPECT_EQ(c.height, buffer.Height());
		EXPECT_EQ(c.depth, buffer.Depth());
		EXPECT_EQ(c.bytesPerPixel, buffer.BytesPerPixel());
		EXPECT_EQ(c.rowBytes, buffer.RowBytes());
		// The whole block is writable (a short block shows under the sanitizer).
		std::memset(buffer.PixelAddress(0, 0), 0x5A, size_t(c.rowBytes) * size_t(c.height));
	} else {
		EXPECT_FALSE(buffer.IsValid());
		EXPECT_EQ(-1, buffer.Width());
		EXPECT_EQ(-1, buffer.Height());
		EXPECT_EQ(-1, buffer.Depth());
		EXPECT_EQ(-1, buffer.BytesPerPixel());
		EXPECT_EQ(-1, buffer.RowBytes());
	}
}

// Row bytes are width times bytes per pixel, rounded up to four: 5 pixels at depth 16 take 10
// bytes and become 12. Depth 15 also uses two bytes a pixel but is still reported as 15. At depth
// 32 a width of 0x40000000 needs 2^32 bytes, which would wrap to 0 in 32 bits.
INSTANTIATE_TEST_SUITE_P(Shapes, PixelBufferAllocate, ::testing::Values(
	ShapeCase{3, 2, 8, QE_OK, 1, 4},
	ShapeCase{5, 1, 16, QE_OK, 2, 12},
	ShapeCase{5, 1, 15, QE_OK, 2, 12},
	ShapeCase{1, 1, 24, QE_OK, 3, 4},
	ShapeCase{2, 2, 32, QE_OK, 4, 8},
	ShapeCase{10, 10, 12, QE_BAD_ARGUMENT, 0, 0},
	ShapeCase{0, 5, 32, QE_BAD_ARGUMENT, 0, 0},
	ShapeCase{5, -1, 8, QE_BAD_ARGUMENT, 0, 0},
	// Rows too long for the 32-bit row bytes: refused, never a short block.
	ShapeCase{0x40000000, 1, 32, QE_BAD_ARGUMENT, 0, 0},
	ShapeCase{INT_MAX, INT_MAX, 8, QE_BAD_ARGUMENT, 0, 0},
	ShapeCase{0x2AAAAAAB, 1, 24, QE_BAD_ARGUMENT, 0, 0}));

TEST(PixelBuffer, NewBufferIsEmpty)
{
	QE_PixelBuffer buffer;
	QE_BitmapInfo info;
	info.fWidth = 99;
	EXPECT_FALSE(buffer.IsValid());
	EXPECT_EQ(-1, buffer.Width());
	// The call fails yet still writes the description, so the 99 set above must be gone.
	EXPECT_EQ(QE_NO_PIXELS, buffer.GetBitmap(&info));
	EXPECT_EQ(nullptr, info.fData);
	EXPECT_EQ(0, info.fWidth);
}

TEST(PixelBuffer, SameShapeKeepsPixelsOtherShapeReplacesThem)
{
	QE_PixelBuffer buffer;
	ASSERT_EQ(QE_OK, buffer.Allocate(3, 3, 8));
	uint8_t* first = buffer.PixelAddress(0, 0);
	*buffer.PixelAddress(2, 2) = 77;
	EXPECT_EQ(QE_OK, buffer.Allocate(3, 3, 8));
	// An equal address and the surviving 77 show that the block was neither replaced nor cleared.
	EXPECT_EQ(first, buffer.PixelAddress(0, 0));
	EXPECT_EQ(77, *buffer.PixelAddress(2, 2));

	ASSERT_EQ(QE_OK, buffer.Allocate(6, 2, 32));
	EXPECT_EQ(6, buffer.Width());
	EXPECT_EQ(24, buffer.RowBytes());
	QE_BitmapInfo info;
	EXPECT_EQ(QE_OK, buffer.GetBitmap(&info));
	EXPECT_EQ(buffer.Bitmap()->fData, info.fData);
	// One pixel right is 4 bytes and one row down is 24, the row bytes of 6 pixels at depth 32.
	EXPECT_EQ(buffer.PixelAddress(1, 1), info.fData + 4 + 24);
}

TEST(PixelBuffer, FreeEmptiesButBitmapStillDescribesLastShape)
{
	QE_PixelBuffer buffer;
	ASSERT_EQ(QE_OK, buffer.Allocate(5, 4, 16));
	buffer.Free();
	EXPECT_FALSE(buffer.IsValid());
	EXPECT_EQ(-1, buffer.RowBytes());
	QE_BitmapInfo info;
	EXPECT_EQ(QE_NO_PIXELS, buffer.GetBitmap(&info));
	// The getters answer -1 after Free, but the bitmap keeps the shape and drops only the data
	// pointer.
	EXPECT_EQ(5, info.fWidth);
	EXPECT_EQ(12, info.fRowBytes);
	EXPECT_EQ(nullptr, info.fData);
}

// x, y, width and height describe the clipped part and are read only when status is QE_OK.
struct SubRectCase { QE_Rect rect; int status; int x; int y; int width; int height; };

class PixelBufferSubBitmap : public ::testing::TestWithParam<SubRectCase> {};

TEST_P(PixelBufferSubBitmap, ClipsToTheBuffer)
{
	const SubRectCase& c = GetParam();
	QE_PixelBuffer buffer;
	ASSERT_EQ(QE_OK, buffer.Allocate(5, 5, 32));
	QE_BitmapInfo out;
	EXPECT_EQ(c.status, buffer.GetSubBitmap(&out, c.rect));
	if (c.status == QE_OK) {
		EXPECT_EQ(buffer.PixelAddress(c.x, c.y), out.fData);
		EXPECT_EQ(c.width, out.fWidth);
		EXPECT_EQ(c.height, out.fHeight);
		EXPECT_EQ(buffer.RowBytes(), out.fRowBytes);
		EXPECT_EQ(32, out.fDepth);
	} else {
		// A refused rectangle leaves the description of the whole buffer in out, not an empty one.
		EXPECT_EQ(buffer.PixelAddress(0, 0), out.fData);
		EXPECT_EQ(5, out.fWidth);
	}
}

// Corners are inclusive and may come in either order: (9, 9, 2, 2) covers 2 to 9, is cut to 2 to
// 4, and so gives 3 by 3 pixels. A rectangle wholly outside is refused.
INSTANTIATE_TEST_SUITE_P(Rects, PixelBufferSubBitmap, ::testing::Values(
	SubRectCase{QE_Rect(9, 9, 2, 2), QE_OK, 2, 2, 3, 3},
	SubRectCase{QE_Rect(1, 0, 3, 1), QE_OK, 1, 0, 3, 2},
	SubRectCase{QE_Rect(4, 4, 4, 4), QE_OK, 4, 4, 1, 1},
	SubRectCase{QE_Rect(-3, -3, 0, 0), QE_OK, 0, 0, 1, 1},
	SubRectCase{QE_Rect(7, 7, 9, 9), QE_BAD_ARGUMENT, 0, 0, 0, 0},
	SubRectCase{QE_Rect(-4, 0, -1, 4), QE_BAD_ARGUMENT, 0, 0, 0, 0}));

TEST(PixelBuffer, SubBitmapOfEmptyBufferTestsRectFirst)
{
	QE_PixelBuffer buffer;
	ASSERT_EQ(QE_OK, buffer.Allocate(5, 5, 8));
	buffer.Free();
	QE_BitmapInfo out;
	EXPECT_EQ(QE_NO_PIXELS, buffer.GetSubBitmap(&out, QE_Rect(1, 1, 2, 2)));
	// The rectangle is still judged against the 5 by 5 shape kept after Free, and its error wins
	// over the missing pixels.
	EXPECT_EQ(QE_BAD_ARGUMENT, buffer.GetSubBitmap(&out, QE_Rect(7, 7, 9, 9)));
}

TEST(PixelBuffer, SubclassFreeRunsThroughVirtualSlot)
{
	struct CountingBuffer : QE_PixelBuffer {
		void Free() override
		{
			fFrees++;
			QE_PixelBuffer::Free();
		}
		int fFrees = 0;
	};
	CountingBuffer buffer;
	ASSERT_EQ(QE_OK, buffer.Allocate(2, 2, 8));
	// Even the first Allocate, with nothing held, calls Free once.
	EXPECT_EQ(1, buffer.fFrees);
	EXPECT_EQ(QE_OK, buffer.Allocate(2, 2, 8));	// same shape: nothing released
	EXPECT_EQ(1, buffer.fFrees);
	// A refused depth also goes through Free, which is how the old pixels are dropped.
	EXPECT_EQ(QE_BAD_ARGUMENT, buffer.Allocate(2, 2, 7));
	EXPECT_EQ(2, buffer.fFrees);
}

TEST(PixelBuffer, LiveBytesCountEveryBlockAndThePeakStays)
{
	size_t before = QE_PixelBuffer::LiveBytes();
	QE_PixelBuffer::ResetPeakBytes();
	{
		QE_PixelBuffer a;
		QE_PixelBuffer b;
		ASSERT_EQ(QE_OK, a.Allocate(5, 3, 16));	// rows of 12 bytes
		// Padding counts too: 3 rows of 12 bytes make 36, and the second buffer adds 2 rows of 8,
		// giving 52.
		EXPECT_EQ(before + 36, QE_PixelBuffer::LiveBytes());
		ASSERT_EQ(QE_OK, b.Allocate(2, 2, 32));
		EXPECT_EQ(before + 52, QE_PixelBuffer::LiveBytes());
		ASSERT_EQ(QE_OK, a.Allocate(5, 3, 16));	// kept, not counted again
		EXPECT_EQ(before + 52, QE_PixelBuffer::LiveBytes());
		EXPECT_EQ(QE_BAD_ARGUMENT, a.Allocate(10, 10, 12));	// the old block goes
		EXPECT_EQ(before + 16, QE_PixelBuffer::LiveBytes());
	}
	EXPECT_EQ(before, QE_PixelBuffer::LiveBytes());
	EXPECT_EQ(before + 52, QE_PixelBuffer::PeakBytes());
	QE_PixelBuffer::ResetPeakBytes();
	// Resetting lowers the peak to the bytes now live, not to zero.
	EXPECT_EQ(before, QE_PixelBuffer::PeakBytes());
}

}  // namespace qe_pixelbuffer_test
