// tests/core/qe_graphics_mask_test.cpp: mask planes and picking.
#include "core/qe_graphics.h"

#include <cstring>

#include <gtest/gtest.h>

#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "tests/core/graphics_probe.h"

namespace qe_graphics_mask_test {

// Checks the state that mask and pick calls leave behind, read straight from the fields of a
// GraphicsProbe. The mask tests push, pop and clear planes, each plane being one bit in a byte per
// target pixel, and compare the current bit, the union of active bits and the bytes. The picking
// tests call BeginPicking to fix a window around a point, change pixels by hand in place of
// drawing, then ask Pick whether the window changed. In both halves a target must be set first,
// and setting another one discards the state.
class GraphicsMask : public ::testing::Test {
protected:
	void SetUp() override
	{
		AllocateFilled(fTarget, 5, 3, 32, 0);
		ASSERT_EQ(QE_OK, fGraphics.SetBitmap(fTarget.Bitmap()));
	}

	// True when every byte of the 5 x 3 mask holds value.
	bool MaskIs(uint8_t value) const
	{
		// 5 x 3 pixels at one byte each, without row padding. A plane must have been pushed
		// before, or there is no buffer to read.
		for (int i = 0; i < 15; i++) {
			if (fGraphics.fMask[i] != value)
				return false;
		}
		return true;
	}

	QE_PixelBuffer fTarget;
	GraphicsProbe fGraphics;
};

TEST_F(GraphicsMask, PushAndPopKeepTheCurrentPlaneAndTheActiveBits)
{
	fGraphics.PushMask(true);
	EXPECT_EQ(1, fGraphics.fMaskPlanes);
	EXPECT_EQ(1, fGraphics.fMaskBit);
	EXPECT_EQ(0xFE, fGraphics.fMaskBitInverse);
	EXPECT_EQ(1, fGraphics.fMaskAll);
	EXPECT_TRUE(MaskIs(0xFF));	// the first plane initialises whole bytes

	fGraphics.PushMask(false);
	EXPECT_EQ(2, fGraphics.fMaskBit);
	EXPECT_EQ(3, fGraphics.fMaskAll);
	EXPECT_TRUE(MaskIs(0xFD));	// a further plane changes only its own bit

	fGraphics.PopMask();
	EXPECT_EQ(1, fGraphics.fMaskPlanes);
	EXPECT_EQ(1, fGraphics.fMaskBit);
	EXPECT_EQ(0xFE, fGraphics.fMaskBitInverse);
	EXPECT_EQ(1, fGraphics.fMaskAll);
	EXPECT_TRUE(MaskIs(0xFD));	// popping leaves the contents

	// The second plane sets bit 1 again, 0xFD | 0x02 = 0xFF, and the third finds its bit 2 already
	// set, so the pop shows only in the bit fields.
	fGraphics.PushMask(true);
	fGraphics.PushMask(true);
	fGraphics.PopMask();
	EXPECT_EQ(2, fGraphics.fMaskPlanes);
	EXPECT_EQ(2, fGraphics.fMaskBit);
	EXPECT_EQ(3, fGraphics.fMaskAll);
	EXPECT_TRUE(MaskIs(0xFF));
}

TEST_F(GraphicsMask, AClearFirstPlaneZeroesEveryByte)
{
	fGraphics.PushMask(true);
	fGraphics.PopMask();
	// The bytes still hold 0xFF from the popped plane. As a first plane overwrites whole bytes, no
	// stale bits survive into the next one.
	fGraphics.PushMask(false);
	EXPECT_TRUE(MaskIs(0x00));
	fGraphics.PushMask(true);
	EXPECT_TRUE(MaskIs(0x02));
}

TEST_F(GraphicsMask, ANinthPlaneIsIgnored)
{
	// The first push fills with 0xFF, then the pushes at i = 1, 3, 5 and 7 clear bits 1, 3, 5 and
	// 7, which leaves 0x55.
	for (int i = 0; i < 8; i++)
		fGraphics.PushMask(i % 2 == 0);
	EXPECT_EQ(8, fGraphics.fMaskPlanes);
	EXPECT_EQ(0x80, fGraphics.fMaskBit);
	EXPECT_EQ(0xFF, fGraphics.fMaskAll);
	EXPECT_TRUE(MaskIs(0x55));
	fGraphics.PushMask(true);
	EXPECT_EQ(8, fGraphics.fMaskPlanes);
	EXPECT_EQ(0x80, fGraphics.fMaskBit);
	EXPECT_TRUE(MaskIs(0x55));
}

TEST_F(GraphicsMask, ClearMaskClearsTheWholeBufferOrTheCurrentBit)
{
	fGraphics.ClearMask();	// no plane: nothing to clear, and nothing crashes
	fGraphics.PushMask(true);
	fGraphics.ClearMask();
	EXPECT_TRUE(MaskIs(0x00));

	fGraphics.PopMask();
	fGraphics.PushMask(true);
	fGraphics.PushMask(true);
	// Bit 1 is current here, so 0x83 & 0xFD = 0x81: bits 0 and 7 belong to other planes and must
	// survive.
	fGraphics.fMask[4] = 0x83;
	fGraphics.ClearMask();
	EXPECT_EQ(0x81, fGraphics.fMask[4]);
	EXPECT_EQ(0xFD, fGraphics.fMask[0]);
	EXPECT_EQ(0xFD, fGraphics.fMask[14]);
}

TEST_F(GraphicsMask, RemovingTheLastPlaneLimitsTheFillMode)
{
	fGraphics.PopMask();	// without planes: nothing
	EXPECT_EQ(0, fGraphics.fMaskPlanes);
	// The last pop keeps the low two bits of the mode, or 1 if they are zero: 12 gives 1, 6 gives
	// 2 and 20 gives 1. The pop before it, with a plane remaining, leaves the mode alone.
	for (int mode : {12, 6, 20}) {
		fGraphics.PushMask(true);
		fGraphics.PushMask(true);
		fGraphics.SetFillMode(mode);
		fGraphics.PopMask();
		EXPECT_EQ(mode, fGraphics.fFillMode);
		fGraphics.PopMask();
		EXPECT_EQ(mode & 3 ? mode & 3 : 1, fGraphics.fFillMode) << mode;
	}
}

TEST_F(GraphicsMask, BeginDrawDropsThePlanesButKeepsTheBuffer)
{
	fGraphics.PushMask(true);
	fGraphics.PushMask(true);
	uint8_t* buffer = fGraphics.fMask;
	fGraphics.SetFillMode(12);
	fGraphics.BeginDraw();
	EXPECT_EQ(0, fGraphics.fMaskPlanes);
	EXPECT_EQ(buffer, fGraphics.fMask);
	// Unlike popping the last plane, BeginDraw does not reduce the mode to its low two bits.
	EXPECT_EQ(12, fGraphics.fFillMode);
	fGraphics.PushMask(false);	// the first plane again
	EXPECT_EQ(buffer, fGraphics.fMask);
	EXPECT_EQ(1, fGraphics.fMaskBit);
	EXPECT_TRUE(MaskIs(0x00));
}

TEST_F(GraphicsMask, ANewTargetGetsAMaskOfItsOwnSize)
{
	fGraphics.PushMask(true);
	fGraphics.PushMask(true);
	QE_PixelBuffer larger;
	AllocateFilled(larger, 40, 30, 32, 0);
	ASSERT_EQ(QE_OK, fGraphics.SetBitmap(larger.Bitmap()));
	EXPECT_EQ(nullptr, fGraphics.fMask);
	EXPECT_EQ(0, fGraphics.fMaskPlanes);
	fGraphics.ClearMask();	// no buffer, no planes: nothing

	fGraphics.PushMask(true);
	ASSERT_NE(nullptr, fGraphics.fMask);
	EXPECT_EQ(1, fGraphics.fMaskBit);
	EXPECT_EQ(0xFF, fGraphics.fMask[0]);
	// The last of 1200 bytes; a buffer still sized for the 5 x 3 target would end at index 14.
	EXPECT_EQ(0xFF, fGraphics.fMask[40 * 30 - 1]);
}

TEST(GraphicsMaskTarget, WithoutTargetNoPlaneIsPushed)
{
	GraphicsProbe g;
	g.PushMask(true);
	EXPECT_EQ(0, g.fMaskPlanes);
	EXPECT_EQ(nullptr, g.fMask);
}

struct PickCase {
	int depth;
	bool picks;	// targets of 3 bytes per pixel never answer
};

class GraphicsPick : public ::testing::TestWithParam<PickCase> {
protected:
	void SetUp() override
	{
		AllocateFilled(fTarget, 20, 20, GetParam().depth, 0x11);
		ASSERT_EQ(QE_OK, fGraphics.SetBitmap(fTarget.Bitmap()));
	}

	// Stands for a candidate drawn over (x, y) in another colour.
	void Mark(int x, int y) { *fTarget.PixelAddress(x, y) = 0x77; }
	// Reads the pixel's first byte, the one Mark writes, whatever the depth.
	uint8_t ByteAt(int x, int y) { return *fTarget.PixelAddress(x, y); }

	QE_PixelBuffer fTarget;
	GraphicsProbe fGraphics;
};

TEST_P(GraphicsPick, AnswersForTheWindowAroundThePoint)
{
	bool picks = GetParam().picks;
	// The window spans 7 to 13 on both axes, and the picking state has to outlast the BeginDraw
	// that follows.
	fGraphics.BeginPicking(10, 10);
	fGraphics.BeginDraw();
	EXPECT_FALSE(fGraphics.Pick());	// nothing drawn yet

	Mark(14, 10);	// one pixel beyond the window's reach of 3
	EXPECT_FALSE(fGraphics.Pick());
	EXPECT_EQ(0x77, ByteAt(14, 10));

	Mark(13, 7);	// the window's corner
	EXPECT_EQ(picks, fGraphics.Pick());
	EXPECT_EQ(picks ? 0x11 : 0x77, ByteAt(13, 7));	// the window is clean again
	EXPECT_FALSE(fGraphics.Pick());
}

TEST_P(GraphicsPick, TheWindowStopsAtTheTargetsEdges)
{
	bool picks = GetParam().picks;
	Mark(0, 16);	// the window's top-left pixel sets the value it keeps
	// A reach of 3 around (0, 19) would give x -3 to 3 and y 16 to 22; cut to the 20 x 20 target,
	// it is 0 to 3 and 16 to 19.
	fGraphics.BeginPicking(0, 19);
	EXPECT_EQ(0, fGraphics.fPickRect.left);
	EXPECT_EQ(16, fGraphics.fPickRect.top);
	EXPECT_EQ(3, fGraphics.fPickRect.right);
	EXPECT_EQ(19, fGraphics.fPickRect.bottom);
	EXPECT_EQ(picks, fGraphics.Pick());
	EXPECT_EQ(picks ? 0x77 : 0x11, ByteAt(3, 19));
	EXPECT_EQ(0x11, ByteAt(4, 19));
}

TEST_P(GraphicsPick, APointOutsideTheTargetNeverPicks)
{
	for (QE_Point point : {QE_Point(-1, 5), QE_Point(20, 5), QE_Point(5, -1), QE_Point(5, 20)}) {
		fGraphics.BeginPicking(point.x, point.y);
		EXPECT_EQ(-1, fGraphics.fPickPoint.x);
		EXPECT_EQ(-1, fGraphics.fPickPoint.y);
		// Both marks lie one pixel from an outside point, (5, -1) and (20, 5), so a window merely
		// cut to the target would catch them.
		Mark(5, 0);
		Mark(19, 5);
		EXPECT_FALSE(fGraphics.Pick());
		EXPECT_EQ(0x77, ByteAt(19, 5));
	}
}

TEST_P(GraphicsPick, ANewTargetEndsPicking)
{
	fGraphics.BeginPicking(2, 2);
	QE_PixelBuffer other;
	// Pixel (1, 1) lies within the old window around (2, 2), so a pick state carried over to this
	// target would notice the mark.
	AllocateFilled(other, 2, 2, GetParam().depth, 0x11);
	ASSERT_EQ(QE_OK, fGraphics.SetBitmap(other.Bitmap()));
	*other.PixelAddress(1, 1) = 0x77;
	EXPECT_FALSE(fGraphics.Pick());
	EXPECT_EQ(0x77, *other.PixelAddress(1, 1));
}

INSTANTIATE_TEST_SUITE_P(Depths, GraphicsPick, ::testing::Values(
	PickCase{8, true}, PickCase{16, true}, PickCase{24, false}, PickCase{32, true}));

TEST(GraphicsPickTarget, WithoutTargetNothingIsPicked)
{
	GraphicsProbe g;
	g.BeginPicking(0, 0);
	EXPECT_FALSE(g.Pick());
	// Here Pick runs without even a BeginPicking, so the initial state must also answer false.
	GraphicsProbe fresh;
	EXPECT_FALSE(fresh.Pick());
}

}  // namespace qe_graphics_mask_test
