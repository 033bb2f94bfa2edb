// tests/core/qe_graphics_agg_test.cpp: the anti-aliasing objects of the drawing
// context: how they are bound to the target, and how the rasterizer is set up.
#include "core/qe_graphics_agg.h"

#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "core/qe_graphics.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "tests/core/graphics_probe.h"

namespace qe_graphics_agg_test {

// Copies the four bytes with memcpy, so no uint32_t pointer has to alias the byte buffer; the word
// is in the byte order of the machine.
static uint32_t
Pixel32(QE_PixelBuffer& buffer, int x, int y)
{
	uint32_t value;
	std::memcpy(&value, buffer.PixelAddress(x, y), 4);
	return value;
}

TEST(GraphicsAntialiasing, ObjectsExistOnlyWhileSwitchedOnOverA32BitTarget)
{
	GraphicsProbe g;
	g.SetAntialiasedFill(true);	// no target yet
	EXPECT_FALSE(g.GetAntialiasedFill());
	EXPECT_EQ(nullptr, g.fRasterizer);

	QE_PixelBuffer target;
	AllocateFilled(target, 6, 4, 32, 0);
	ASSERT_EQ(QE_OK, g.SetBitmap(target.Bitmap()));
	g.SetAntialiasedFill(true);
	EXPECT_TRUE(g.GetAntialiasedFill());
	// These three stop the test on null, because the checks below dereference the render buffer
	// and the pixel format.
	ASSERT_NE(nullptr, g.fRenderBuffer);
	ASSERT_NE(nullptr, g.fPixelFormat);
	ASSERT_NE(nullptr, g.fRasterizer);
	EXPECT_EQ(target.Bitmap()->fData, g.fRenderBuffer->row_ptr(0));
	// The last row is compared as well as row 0: a wrong row stride would still give the right
	// first address.
	EXPECT_EQ(target.PixelAddress(0, 3), g.fRenderBuffer->row_ptr(3));
	EXPECT_EQ(6u, g.fPixelFormat->width());
	EXPECT_EQ(4u, g.fPixelFormat->height());

	g.SetAntialiasedFill(false);
	EXPECT_FALSE(g.GetAntialiasedFill());
	EXPECT_EQ(nullptr, g.fRenderBuffer);
	EXPECT_EQ(nullptr, g.fPixelFormat);
	EXPECT_EQ(nullptr, g.fRasterizer);

	QE_PixelBuffer shallow;
	AllocateFilled(shallow, 6, 4, 16, 0);
	ASSERT_EQ(QE_OK, g.SetBitmap(shallow.Bitmap()));
	g.SetAntialiasedFill(true);	// 4 bytes per pixel only
	EXPECT_FALSE(g.GetAntialiasedFill());
	EXPECT_EQ(nullptr, g.fRasterizer);
}

TEST(GraphicsAntialiasing, TheFillFollowsTheTargetAndNeverTheFreedOne)
{
	GraphicsProbe g;
	// Held by pointer so that this target can be destroyed in mid-test while the graphics object
	// and the second target live on.
	auto first = std::make_unique<QE_PixelBuffer>();
	AllocateFilled(*first, 6, 4, 32, 0);
	ASSERT_EQ(QE_OK, g.SetBitmap(first->Bitmap()));
	g.SetAntialiasedFill(true);

	QE_PixelBuffer second;
	AllocateFilled(second, 3, 2, 32, 0);
	ASSERT_EQ(QE_OK, g.SetBitmap(second.Bitmap()));
	// Freed only after the second target is bound; from here on, a row pointer kept from the first
	// one would dangle.
	first.reset();
	ASSERT_TRUE(g.GetAntialiasedFill());
	EXPECT_EQ(second.Bitmap()->fData, g.fRenderBuffer->row_ptr(0));
	EXPECT_EQ(3u, g.fPixelFormat->width());
	// B, G, R, A in memory: the 0xAARRGGBB word.
	g.fPixelFormat->copy_pixel(2, 1, agg::rgba8(0x11, 0x22, 0x33, 0x44));
	// copy_pixel stores without blending, so alpha 0x44 arrives unchanged as the top byte,
	// followed by 11, 22, 33.
	EXPECT_EQ(0x44112233u, Pixel32(second, 2, 1));

	QE_PixelBuffer shallow;
	AllocateFilled(shallow, 3, 2, 16, 0);
	// Binding a 16-bit target is enough to end the fill; no call switches it off here.
	ASSERT_EQ(QE_OK, g.SetBitmap(shallow.Bitmap()));
	EXPECT_FALSE(g.GetAntialiasedFill());
	EXPECT_EQ(nullptr, g.fRenderBuffer);

	ASSERT_EQ(QE_OK, g.SetBitmap(second.Bitmap()));
	g.SetAntialiasedFill(true);
	// The refused call still has an effect: the fill that was just switched on is gone afterwards,
	// along with its objects.
	EXPECT_EQ(QE_BAD_ARGUMENT, g.SetBitmap(nullptr));
	EXPECT_FALSE(g.GetAntialiasedFill());
	EXPECT_EQ(nullptr, g.fPixelFormat);
}

TEST(GraphicsAntialiasing, RowsRunningBottomUpAreAddressedTopDown)
{
	QE_PixelBuffer storage;
	AllocateFilled(storage, 4, 3, 32, 0);
	// Only the description is copied; the pixels stay those of storage. With fData at the last row
	// and a negative stride, row n lies at fData + n * fRowBytes, so row 2 is row 0 of storage.
	QE_BitmapInfo upsideDown = *storage.Bitmap();
	upsideDown.fData = storage.PixelAddress(0, 2);
	upsideDown.fRowBytes = -storage.RowBytes();

	GraphicsProbe g;
	ASSERT_EQ(QE_OK, g.SetBitmap(&upsideDown));
	g.SetAntialiasedFill(true);
	ASSERT_TRUE(g.GetAntialiasedFill());
	EXPECT_EQ(storage.PixelAddress(0, 2), g.fRenderBuffer->row_ptr(0));
	EXPECT_EQ(storage.PixelAddress(0, 0), g.fRenderBuffer->row_ptr(2));
	g.fPixelFormat->copy_pixel(1, 0, agg::rgba8(0, 0, 0xFF, 0xFF));
	// Written at y = 0 through the flipped view, found in row 2 of storage.
	EXPECT_EQ(0xFF0000FFu, Pixel32(storage, 1, 2));
}

TEST(GraphicsAntialiasing, GammaTableMapsCoverageToFillAlpha)
{
	QE_AggRasterizer rasterizer;
	// The ends 0 and 255 stay fixed and every sample between them is lowered, for example 128 to
	// 85.
	struct { unsigned cover, alpha; } table[] = {
		{0, 0}, {2, 1}, {15, 8}, {16, 9}, {100, 63}, {128, 85}, {158, 114},
		{200, 165}, {240, 229}, {254, 253}, {255, 255}};
	for (const auto& entry : table)
		EXPECT_EQ(entry.alpha, rasterizer.fCells.apply_gamma(entry.cover)) << entry.cover;
}

TEST(GraphicsAntialiasing, RasterizerFillsEvenOdd)
{
	// Two nested squares wound the same way: non-zero filling would cover the
	// inner one, even-odd leaves it empty. They are wound so that AGG's cover
	// stays positive: its sweep shifts the cover left, which a negative value
	// would make undefined.
	QE_AggRasterizer rasterizer;
	// Each call adds one closed outline to the same rasterizer: down the left side, along the
	// bottom, up the right side, then closed along the top.
	auto square = [&rasterizer](double left, double top, double size) {
		rasterizer.fCells.move_to_d(left, top);
		rasterizer.fCells.line_to_d(left, top + size);
		rasterizer.fCells.line_to_d(left + size, top + size);
		rasterizer.fCells.line_to_d(left + size, top);
		rasterizer.fCells.close_polygon();
	};
	square(0, 0, 20);
	square(5, 5, 10);
	// (2, 10) lies in the outer square only, a winding count of one. (10, 10) also lies in the
	// inner one, which spans 5 to 15, so its count is two, which is even.
	EXPECT_TRUE(rasterizer.fCells.hit_test(2, 10));
	EXPECT_FALSE(rasterizer.fCells.hit_test(10, 10));
}

}  // namespace qe_graphics_agg_test
