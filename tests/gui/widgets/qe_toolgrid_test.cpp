/*
 * Checks the tool grid widget by painting each of its state pictures in one flat colour, so a
 * single pixel from the middle of a cell tells which picture was drawn there. Most tests send
 * presses, moves and releases through the root view of a windowless layer, then compare pixels,
 * cell state and the messages the root logged. The hover and tooltip tests put further grids into
 * a window's layer, whose root keeps a log of its own. The pictures must be filled before a grid
 * is built from their bitmaps, and the layer must be drawn before pixels are read.
 */
#include "gui/widgets/qe_toolgrid.h"

#include <vector>

#include <gtest/gtest.h>

#include "core/qe_graphics.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "gui/qe_wnd.h"
#include "platform/host_clock.h"
#include "tests/gui/widgets/widget_fixture.h"

namespace qe_toolgrid_test {

namespace {

// The four colours are opaque and all different, so a pixel can be compared for equality and names
// exactly one picture.
const uint32_t kNormal = 0xFF2040A0u;
const uint32_t kChecked = 0xFF20A040u;
const uint32_t kDisabled = 0xFF808080u;
const uint32_t kHover = 0xFFC0A020u;

// A picture of the whole grid in one flat colour.
void
FillPicture(QE_PixelBuffer& buffer, int width, int height, uint32_t argb)
{
	// A failed ASSERT leaves only this helper; the caller runs on in a test already marked as
	// failed.
	ASSERT_EQ(QE_OK, buffer.Allocate(width, height, 32));
	QE_Graphics graphics;
	ASSERT_EQ(QE_OK, graphics.SetBitmap(buffer.Bitmap()));
	graphics.BeginDraw();
	// Splits 0xAARRGGBB into channels: 0xFF2040A0 gives red 0x20, green 0x40, blue 0xA0 and alpha
	// 0xFF.
	graphics.ClearToColor(rgb_color{uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb),
		uint8_t(argb >> 24)});
	graphics.EndDraw();
}

class ToolGrid : public WidgetFixture {
protected:
	// A 4 x 2 grid of 24 x 20 cells at the layer's top-left: push 1, radio 2
	// and 3, toggle 4, an empty cell, push 6 with a tooltip, radio 7, push 8.
	void SetUp() override
	{
		WidgetFixture::SetUp();
		FillPicture(fNormal, 96, 40, kNormal);
		FillPicture(fChecked, 96, 40, kChecked);
		FillPicture(fDisabled, 96, 40, kDisabled);
		FillPicture(fHover, 96, 40, kHover);
		fGrid = Add(MakeGrid(true));
		// Draws the cells once, so tests can read pixels right away, and then empties the log, so
		// it holds only what the test itself causes.
		fLayer.Draw();
		fRoot->fReceived.clear();
	}

	void TearDown() override
	{
		// The hook outlives a test. Clearing it here, and not at the end of the test that sets it,
		// also covers an ASSERT that returns early and would leave RecordSleep pointing at a layer
		// that is gone.
		HostSetSleepHook(nullptr);
		WidgetFixture::TearDown();
	}

	// The caller owns the result until it is added to a view. Each message is the cell's index
	// plus one (cell 5 sends 6), and cell 4 gets no SetCell call, which is what makes it the empty
	// one.
	QE_ToolGrid* MakeGrid(bool withHover)
	{
		QE_ToolGrid* grid = new QE_ToolGrid(fNormal.Bitmap(), fChecked.Bitmap(),
			fDisabled.Bitmap(), withHover ? fHover.Bitmap() : nullptr, 3);
		// EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
		// returns a value.
		EXPECT_EQ(QE_OK, grid->SetGrid(4, 2));
		grid->SetCell(0, 0, 1, "", TOOL_CELL_PUSH);
		grid->SetCell(1, 0, 2, "", TOOL_CELL_RADIO);
		grid->SetCell(2, 0, 3, "", TOOL_CELL_RADIO);
		grid->SetCell(3, 0, 4, "", TOOL_CELL_TOGGLE);
		grid->SetCell(1, 1, 6, "Pen", TOOL_CELL_PUSH);
		grid->SetCell(2, 1, 7, "", TOOL_CELL_RADIO);
		grid->SetCell(3, 1, 8, "", TOOL_CELL_PUSH);
		return grid;
	}

	// The middle of cell i.
	int CellX(int i) const { return (i % 4) * 24 + 12; }
	// Holds for a 4-column grid at the layer's origin: cell 6 is column 2, row 1, so its middle is
	// x = 2 * 24 + 12 = 60, y = 1 * 20 + 10 = 30.
	int CellY(int i) const { return (i / 4) * 20 + 10; }
	uint32_t CellPixel(int i) { return Pixel(CellX(i), CellY(i)); }

	void Click(int i)
	{
		Press(CellX(i), CellY(i));
		Release(CellX(i), CellY(i));
	}

	QE_PixelBuffer fNormal;
	QE_PixelBuffer fChecked;
	QE_PixelBuffer fDisabled;
	QE_PixelBuffer fHover;
	QE_ToolGrid* fGrid = nullptr;	// owned by the root
};

TEST_F(ToolGrid, TakesThePictureSizeAndStartsEmpty)
{
	QE_ToolGrid grid(fNormal.Bitmap(), nullptr, nullptr, nullptr, 3);
	EXPECT_EQ(96, grid.Size().x);
	EXPECT_EQ(40, grid.Size().y);
	EXPECT_EQ(96, grid.PreferredSize().x);
	EXPECT_EQ(0, grid.Columns());
	EXPECT_EQ(-1, grid.HitTest(10, 10));	// no grid yet
	// The getters accept every index of the full table, even before SetGrid has given the grid any
	// cells.
	for (int i = 0; i < TOOL_GRID_MAX_CELLS; i++) {
		EXPECT_EQ(0, grid.CellMessage(i));
		EXPECT_TRUE(grid.IsCellEnabled(i));
		EXPECT_FALSE(grid.IsCellChecked(i));
	}
}

// One row of cells on a picture 20 pixels high. Both edges are inclusive: column i runs from
// spans[2 * i] to spans[2 * i + 1].
struct CellCase {
	int pictureWidth;
	int columns;
	std::vector<int> spans;		// left and right of each column's cells
};

class ToolGridCells : public ToolGrid, public ::testing::WithParamInterface<CellCase> {};

TEST_P(ToolGridCells, CellsShareAColumnWhenPixelsAreLeftOver)
{
	const CellCase& c = GetParam();
	QE_PixelBuffer picture;
	FillPicture(picture, c.pictureWidth, 20, kNormal);
	QE_ToolGrid grid(picture.Bitmap(), nullptr, nullptr, nullptr, 3);
	ASSERT_EQ(QE_OK, grid.SetGrid(c.columns, 1));
	std::vector<int> spans;
	for (int i = 0; i < c.columns; i++) {
		// A cell that was never set can't be hit, so each one gets a message before HitTest is
		// asked below.
		grid.SetCell(i, 0, 100 + i, "", TOOL_CELL_PUSH);
		QE_Rect rect = grid.CellRect(i);
		spans.push_back(rect.left);
		spans.push_back(rect.right);
		EXPECT_EQ(0, rect.top);
		EXPECT_EQ(19, rect.bottom);
	}
	EXPECT_EQ(c.spans, spans);
	// A shared column belongs to the cell on its left.
	for (int i = 1; i < c.columns; i++) {
		// At width 97, cell 1 starts at 24, where cell 0 ends, so x = 24 must hit cell 0. At width
		// 96, cell 0 ends at 23 and x = 24 hits cell 1.
		bool shared = c.spans[2 * i] == c.spans[2 * i - 1];
		EXPECT_EQ(shared ? i - 1 : i, grid.HitTest(c.spans[2 * i], 5));
	}
	EXPECT_EQ(-1, grid.HitTest(c.pictureWidth, 5));
}

// The step is width / columns, rounded down. With a remainder each cell is one pixel wider than
// the step: 97 / 4 = 24 leaves 1, so cell 1 covers 24 to 48. Without one, 96 / 4 gives 24 to 47.
INSTANTIATE_TEST_SUITE_P(Widths, ToolGridCells, ::testing::Values(
	CellCase{97, 4, {0, 24, 24, 48, 48, 72, 72, 96}},
	CellCase{96, 4, {0, 23, 24, 47, 48, 71, 72, 95}},
	CellCase{98, 4, {0, 24, 24, 48, 48, 72, 72, 96}},	// the last column stays unused
	CellCase{31, 3, {0, 10, 10, 20, 20, 30}},
	CellCase{31, 1, {0, 30}}));

struct GridCase {
	int columns;
	int rows;
	int status;
};

class ToolGridSetGrid : public ToolGrid, public ::testing::WithParamInterface<GridCase> {};

TEST_P(ToolGridSetGrid, RefusesGridsWithoutCellsOrOverThirtyTwo)
{
	const GridCase& c = GetParam();
	EXPECT_EQ(c.status, fGrid->SetGrid(c.columns, c.rows));
	// A refused grid must leave the 4 x 2 grid from SetUp in place, so the expected size falls
	// back to it.
	int columns = c.status == QE_OK ? c.columns : 4;
	int rows = c.status == QE_OK ? c.rows : 2;
	EXPECT_EQ(columns, fGrid->Columns());
	EXPECT_EQ(rows, fGrid->Rows());
	EXPECT_EQ(96 / columns, fGrid->CellWidth());
	EXPECT_EQ(40 / rows, fGrid->CellHeight());
	fLayer.Draw();	// draws every cell of whatever grid it has
}

// Both factors matter, not just the product: -1 * -4 = 4 looks like a fair count, and 65536 *
// 65536 wraps to 0 in 32 bits. 3 x 11 = 33 is just over the limit, while 4 x 8 and 32 x 1 reach it
// exactly.
INSTANTIATE_TEST_SUITE_P(Shapes, ToolGridSetGrid, ::testing::Values(
	GridCase{0, 2, QE_BAD_ARGUMENT}, GridCase{4, 0, QE_BAD_ARGUMENT},
	GridCase{-1, -4, QE_BAD_ARGUMENT}, GridCase{33, 1, QE_BAD_ARGUMENT},
	GridCase{4, 9, QE_BAD_ARGUMENT}, GridCase{3, 11, QE_BAD_ARGUMENT},
	GridCase{1 << 16, 1 << 16, QE_BAD_ARGUMENT},
	GridCase{4, 8, QE_OK}, GridCase{32, 1, QE_OK}, GridCase{1, 1, QE_OK}));

TEST_F(ToolGrid, SetCellOutsideTheTablesIsIgnored)
{
	// The index is row * columns + column, here 8 * 4 + 3. Neither this call nor the one with
	// column -1 may touch a stored message.
	fGrid->SetCell(3, 8, 99, "Far", TOOL_CELL_PUSH);	// index 35
	fGrid->SetCell(-1, 0, 98, "", TOOL_CELL_PUSH);
	for (int i = 0; i < TOOL_GRID_MAX_CELLS; i++) {
		EXPECT_NE(99, fGrid->CellMessage(i));
		EXPECT_NE(98, fGrid->CellMessage(i));
	}
	// Cells are kept for rows the current grid does not show, so SetCell is bound by the table and
	// not by Rows().
	fGrid->SetCell(3, 7, 97, "", TOOL_CELL_PUSH);	// index 31, beyond the 4 x 2 grid
	EXPECT_EQ(97, fGrid->CellMessage(31));
}

TEST_F(ToolGrid, EmptyCellCannotBeHit)
{
	EXPECT_EQ(-1, fGrid->HitTest(CellX(4), CellY(4)));
	Click(4);
	EXPECT_TRUE(fRoot->fReceived.empty());
	// The picture covers x from 0 to 95, so these two points lie just outside it on either side.
	EXPECT_EQ(-1, fGrid->HitTest(-1, 5));
	EXPECT_EQ(-1, fGrid->HitTest(96, 5));
}

struct ClickCase {
	int cell;
	std::vector<int> dispatched;
	bool checkedAfter;
};

class ToolGridClick : public ToolGrid, public ::testing::WithParamInterface<ClickCase> {};

// Released where pressed, on the release.
TEST_P(ToolGridClick, CellActsByItsKind)
{
	const ClickCase& c = GetParam();
	Press(CellX(c.cell), CellY(c.cell));
	// Unless the grid acts on the press, the message waits for the release; the press only swaps
	// the picture.
	EXPECT_TRUE(fRoot->fReceived.empty());
	EXPECT_EQ(kChecked, CellPixel(c.cell));	// held down
	Release(CellX(c.cell), CellY(c.cell));
	EXPECT_EQ(c.dispatched, fRoot->fReceived);
	EXPECT_EQ(c.checkedAfter, fGrid->IsCellChecked(c.cell));
	EXPECT_EQ(c.checkedAfter ? kChecked : kNormal, CellPixel(c.cell));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ToolGridClick, ::testing::Values(
	ClickCase{0, {1}, false}, ClickCase{1, {2}, true}, ClickCase{3, {4}, true},
	ClickCase{5, {6}, false}));

TEST_F(ToolGrid, RadioCellsOfAGridAreOneGroup)
{
	// SetChecked takes a message, not a cell index: message 4 is the toggle in cell 3.
	fGrid->SetChecked(4, true);
	Click(1);
	Click(6);
	EXPECT_FALSE(fGrid->IsCellChecked(1));
	EXPECT_TRUE(fGrid->IsCellChecked(6));
	EXPECT_TRUE(fGrid->IsCellChecked(3));	// the toggle is no radio cell
	EXPECT_EQ(kNormal, CellPixel(1));
	EXPECT_EQ(kChecked, CellPixel(6));
	// Just the two clicked cells report. Neither SetChecked nor the radio cell that loses its
	// check sends a message.
	EXPECT_EQ((std::vector<int>{2, 7}), fRoot->fReceived);
}

TEST_F(ToolGrid, CheckedRadioAndDisabledCellsAreNotPressed)
{
	// These calls take messages too: message 2 is the radio in cell 1, message 1 the push cell 0.
	// Both repaint at once, as no Draw comes before the pixel checks.
	fGrid->SelectRadio(2);
	fGrid->SetEnabled(1, false);
	EXPECT_EQ(kDisabled, CellPixel(0));
	Click(1);
	Click(0);
	EXPECT_TRUE(fRoot->fReceived.empty());
	EXPECT_EQ(-1, fGrid->PressedCell());
	EXPECT_EQ(kChecked, CellPixel(1));
	fGrid->Enable(false);	// the whole grid: presses are ignored
	Click(3);
	EXPECT_TRUE(fRoot->fReceived.empty());
	EXPECT_FALSE(fGrid->IsCellChecked(3));
}

// The press stays bound to cell 3 while the pointer moves: its picture shows whether the pointer
// is over it, and the place of the release decides. Letting go over cell 7 cancels the press and
// doesn't act on cell 7 either.
TEST_F(ToolGrid, ToggleReleasedOverAnotherCellStaysAsItWas)
{
	Press(CellX(3), CellY(3));
	Move(CellX(7), CellY(7));
	EXPECT_EQ(kNormal, CellPixel(3));	// no longer under the pointer
	Move(CellX(3), CellY(3));
	EXPECT_EQ(kChecked, CellPixel(3));
	Move(CellX(7), CellY(7));
	Release(CellX(7), CellY(7));
	EXPECT_FALSE(fGrid->IsCellChecked(3));
	EXPECT_FALSE(fGrid->IsCellChecked(7));
	EXPECT_TRUE(fRoot->fReceived.empty());
	EXPECT_EQ(kNormal, CellPixel(3));
}

// What can be seen from inside a wait. It has to be taken there, since the cell is back to normal
// by the time Press returns.
struct SleepRecord {
	int milliseconds;
	uint32_t pixel;		// of the pressed cell while waiting
	size_t received;	// messages that had reached the root by then
};

// The hook is a plain function without a context argument, so what it needs and what it records
// live at namespace level.
std::vector<SleepRecord> sSleeps;
QE_Layer* sSleepLayer = nullptr;
MessageLog* sSleepRoot = nullptr;

// Reads (12, 10), the middle of cell 0, so the pixel is meaningful only while that cell is the one
// pressed.
void
RecordSleep(int milliseconds)
{
	sSleeps.push_back({milliseconds, BufferPixel(sSleepLayer, 12, 10),
		sSleepRoot->fReceived.size()});
}

TEST_F(ToolGrid, ActOnPressShowsAPushCellForATenthAndDispatchesAtThePress)
{
	sSleeps.clear();
	sSleepLayer = &fLayer;
	sSleepRoot = fRoot;
	HostSetSleepHook(RecordSleep);
	// Switches the grid to acting on the press. The layer and root pointers are set before the
	// hook, which dereferences them.
	fGrid->SetFlag(true);
	Press(CellX(0), CellY(0));
	// Fatal, because sSleeps[0] is read next.
	ASSERT_EQ(1u, sSleeps.size());
	EXPECT_EQ(100, sSleeps[0].milliseconds);
	EXPECT_EQ(kChecked, sSleeps[0].pixel);
	// The order is picture, wait, message: nothing has arrived during the wait, and message 1 is
	// there once Press returns.
	EXPECT_EQ(0u, sSleeps[0].received);
	EXPECT_EQ((std::vector<int>{1}), fRoot->fReceived);
	EXPECT_EQ(kNormal, CellPixel(0));
	Release(CellX(0), CellY(0));
	EXPECT_EQ(1u, fRoot->fReceived.size());

	// Radio and toggle cells act at once, without the wait.
	Press(CellX(1), CellY(1));
	// No release comes between the two presses; each one dispatches by itself.
	Press(CellX(3), CellY(3));
	EXPECT_EQ(1u, sSleeps.size());
	EXPECT_EQ((std::vector<int>{1, 2, 4}), fRoot->fReceived);
	EXPECT_TRUE(fGrid->IsCellChecked(1));
	EXPECT_TRUE(fGrid->IsCellChecked(3));
}

TEST_F(ToolGrid, SetCheckedAndSetEnabledReachEveryCellOfTheMessage)
{
	fGrid->SetCell(0, 1, 8, "", TOOL_CELL_TOGGLE);	// a second cell with message 8
	fGrid->SetChecked(8, true);
	EXPECT_TRUE(fGrid->IsCellChecked(4));
	EXPECT_TRUE(fGrid->IsCellChecked(7));
	EXPECT_EQ(kChecked, CellPixel(4));
	EXPECT_EQ(kNormal, CellPixel(7));	// a push cell never looks checked
	fGrid->SetEnabled(8, false);
	EXPECT_EQ(kDisabled, CellPixel(4));
	EXPECT_EQ(kDisabled, CellPixel(7));
	// Disabling keeps the check: both cells with message 8 stay checked but don't count until they
	// are enabled again.
	EXPECT_FALSE(fGrid->HasCheckedEnabled());
	fGrid->SetEnabled(8, true);
	EXPECT_TRUE(fGrid->HasCheckedEnabled());
	EXPECT_TRUE(fRoot->fReceived.empty());
}

TEST_F(ToolGrid, SelectFirstEnabledRadio)
{
	// Message 2 is cell 1, so the first enabled radio is cell 2 with message 3. Unlike
	// SelectRadio, this call dispatches the message of the cell it selects.
	fGrid->SetEnabled(2, false);
	EXPECT_TRUE(fGrid->SelectFirstEnabledRadio());
	EXPECT_EQ((std::vector<int>{3}), fRoot->fReceived);
	EXPECT_TRUE(fGrid->IsCellChecked(2));
	EXPECT_TRUE(fGrid->HasCheckedEnabled());

	fGrid->DisableAll();
	for (int i = 0; i < 8; i++)	// the empty cell too: every cell of the grid is drawn
		EXPECT_EQ(kDisabled, CellPixel(i)) << "cell " << i;
	EXPECT_FALSE(fGrid->SelectFirstEnabledRadio());
	EXPECT_EQ(1u, fRoot->fReceived.size());
	EXPECT_FALSE(fGrid->HasCheckedEnabled());
}

TEST_F(ToolGrid, NullPictureLeavesItsCellsUndrawn)
{
	// Sits below the fixture's grid, which ends at y = 39, so y = 50 is the middle of this grid's
	// first row.
	QE_ToolGrid* grid = Add(new QE_ToolGrid(fNormal.Bitmap(), nullptr, nullptr, nullptr, 3),
		0, 40);
	ASSERT_EQ(QE_OK, grid->SetGrid(4, 2));
	grid->SetCell(0, 0, 1, "", TOOL_CELL_TOGGLE);
	grid->SetCell(1, 0, 2, "", TOOL_CELL_PUSH);
	fLayer.Draw();	// the background under the grid is kept from here on
	EXPECT_EQ(kNormal, Pixel(12, 50));
	grid->SetChecked(1, true);
	grid->SetEnabled(2, false);
	// A state without a picture shows the background, not the normal picture left from the earlier
	// draw. Cell 2, never set, still shows the normal one.
	EXPECT_EQ(Packed(BackCol), Pixel(12, 50));
	EXPECT_EQ(Packed(BackCol), Pixel(36, 50));
	EXPECT_EQ(kNormal, Pixel(60, 50));
}

// Hover and tooltips need a window.
class ToolGridInWindow : public ToolGrid {
protected:
	void SetUp() override
	{
		ToolGrid::SetUp();
		fWindow = new QE_Wnd("Tools", QE_Rect(0, 0, 199, 99), false, WND_APPLICATION, nullptr);
		fWindowLayer = new QE_Layer(FOLLOW_LEFT | FOLLOW_TOP);
		fWindowLayer->ResizeTo(200, 100);
		fWindowRoot = AddLoggedRoot(fWindowLayer, 200, 100);
		fWindow->AddLayer(fWindowLayer);
	}

	void TearDown() override
	{
		// The window goes first, while the toolkit fonts that the base fixture deletes still
		// exist.
		fWindow->Destroy();
		ToolGrid::TearDown();
	}

	// The grid stays at the root's origin, so CellX and CellY fit this layer as well.
	QE_ToolGrid* Put(bool withHover)
	{
		QE_ToolGrid* grid = MakeGrid(withHover);
		fWindowRoot->AddChild(grid);
		fWindowLayer->Draw();
		return grid;
	}

	void MoveTo(int i) { fWindowRoot->RouteMouseMoved(CellX(i), CellY(i), 0, fEvent); }
	uint32_t WindowPixel(int i) { return BufferPixel(fWindowLayer, CellX(i), CellY(i)); }

	QE_Wnd* fWindow = nullptr;			// deleted by Destroy
	QE_Layer* fWindowLayer = nullptr;	// owned by the window
	MessageLog* fWindowRoot = nullptr;	// owned by the layer
};

TEST_F(ToolGridInWindow, HoverPictureFollowsThePointer)
{
	QE_ToolGrid* grid = Put(true);
	MoveTo(0);
	EXPECT_EQ(0, grid->HoverCell());
	EXPECT_EQ(kHover, WindowPixel(0));
	// One move has to repaint two cells, the one left and the one entered.
	MoveTo(2);
	EXPECT_EQ(kNormal, WindowPixel(0));
	EXPECT_EQ(kHover, WindowPixel(2));
	MoveTo(4);		// the empty cell
	EXPECT_EQ(-1, grid->HoverCell());
	EXPECT_EQ(kNormal, WindowPixel(2));
}

TEST_F(ToolGridInWindow, WithoutAHoverPictureNoCellIsHovered)
{
	QE_ToolGrid* grid = Put(false);
	MoveTo(0);
	// Without a hover picture the cell under the pointer is not tracked at all, so HoverCell can't
	// be used to find it.
	EXPECT_EQ(-1, grid->HoverCell());
	EXPECT_EQ(kNormal, WindowPixel(0));
}

TEST_F(ToolGridInWindow, TooltipOnlyOverACellWithText)
{
	QE_ToolGrid* grid = Put(false);
	// Cell 4 is empty and cell 0 has no text. Tooltips work without a hover picture, although
	// HoverCell stays -1 on such a grid.
	MoveTo(4);
	MoveTo(0);
	EXPECT_STREQ("", grid->ToolTip().Text().CStr());
	MoveTo(5);
	EXPECT_STREQ("Pen", grid->ToolTip().Text().CStr());
}

}	// namespace

}  // namespace qe_toolgrid_test
