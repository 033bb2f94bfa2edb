#include "panels/toolpalette.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_font.h"
#include "core/qe_graphics.h"
#include "core/qe_message.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_point.h"
#include "core/qe_ptrarray.h"
#include "core/qe_status.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/widgets/qe_toolgrid.h"
#include "platform/host_clock.h"
#include "scripting/vanuscript.h"

namespace vanu_toolpalette_test {
namespace {

// One line of a tool list: the group, and whether it is a spacer or a button.
struct ToolSpec {
	const char* group;
	bool spacer = false;
	bool button = false;
};

// A tool list of script objects that run no script; the test owns them.
class ToolList {
public:
	explicit ToolList(const std::vector<ToolSpec>& specs)
	{
		for (const ToolSpec& spec : specs) {
			ToolScript* tool = new ToolScript(nullptr);
			tool->fGroup = spec.group;
			tool->fSpacer = spec.spacer;
			tool->fButton = spec.button;
			tool->fUILabel = "Tool";
			fTools.Add(tool);
		}
	}

	~ToolList()
	{
		for (int i = 0; i < fTools.Count(); i++)
			delete static_cast<ToolScript*>(fTools.GetItem(i));
	}

	ToolScript* At(int index) const { return static_cast<ToolScript*>(fTools.GetItem(index)); }

	QE_PtrArray fTools;
};

void
ExpectRect(const QE_Rect& expected, const QE_Rect& actual)
{
	EXPECT_EQ(expected.left, actual.left);
	EXPECT_EQ(expected.top, actual.top);
	EXPECT_EQ(expected.right, actual.right);
	EXPECT_EQ(expected.bottom, actual.bottom);
}

class ToolPaletteTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		CreateToolkitFonts();
		ResetColorScheme();
		HostSetSleepHook([](int) {});	// a push cell pressed shows itself without waiting
	}

	void TearDown() override
	{
		HostSetSleepHook(nullptr);
		DeleteToolkitFonts();
	}

	int LineHeight() const { return gRegularFont->Height(); }
};

// What one grid of the palette must hold: its group name, its rows and the
// message of each cell (0 for an empty one), row by row.
struct GridExpect {
	std::string name;
	int rows;
	std::vector<int> messages;
};

std::vector<int>
Messages(int first, int count)
{
	std::vector<int> messages;
	for (int i = 0; i < count; i++)
		messages.push_back(first + i);
	return messages;
}

struct GroupCase {
	const char* label;
	std::vector<ToolSpec> tools;
	std::vector<GridExpect> grids;
};

class ToolPaletteGroups : public ToolPaletteTest,
	public ::testing::WithParamInterface<GroupCase> {};

TEST_P(ToolPaletteGroups, GridsNamesRowsAndCells)
{
	const GroupCase& c = GetParam();
	ToolList list(c.tools);
	ToolPalette palette(list.fTools);
	ASSERT_EQ(int(c.grids.size()), palette.CountGroups());
	for (int g = 0; g < palette.CountGroups(); g++) {
		SCOPED_TRACE(g);
		const GridExpect& expect = c.grids[g];
		QE_ToolGrid* grid = palette.GridAt(g);
		EXPECT_STREQ(expect.name.c_str(), palette.GroupName(g).CStr());
		EXPECT_EQ(TOOL_PALETTE_COLUMNS, grid->Columns());
		EXPECT_EQ(expect.rows, grid->Rows());
		EXPECT_EQ(TOOL_CELL_WIDTH, grid->CellWidth());
		EXPECT_EQ(TOOL_CELL_HEIGHT, grid->CellHeight());
		for (int cell = 0; cell < 4 * expect.rows; cell++) {
			int message = cell < int(expect.messages.size()) ? expect.messages[cell] : 0;
			EXPECT_EQ(message, grid->CellMessage(cell)) << "cell " << cell;
		}
		for (int kind = 0; kind < TOOL_PICTURE_COUNT; kind++) {
			SCOPED_TRACE(kind);
			const QE_PixelBuffer* picture = palette.Picture(g, kind);
			EXPECT_EQ(100, picture->Width());
			EXPECT_EQ(21 * expect.rows, picture->Height());
			EXPECT_EQ(32, picture->Depth());
		}
	}
}

INSTANTIATE_TEST_SUITE_P(Lists, ToolPaletteGroups, ::testing::Values(
	GroupCase{"RunsOfOneNameSplitByAnother",
		{{"A"}, {"A"}, {"B"}, {"A"}},
		{{"A", 1, {3500, 3501}}, {"B", 1, {3502}}, {"A", 1, {3503}}}},
	GroupCase{"FiveToolsTakeTwoRows",
		{{"Draw"}, {"Draw"}, {"Draw"}, {"Draw"}, {"Draw"}},
		{{"Draw", 2, {3500, 3501, 3502, 3503, 3504}}}},
	GroupCase{"SpacerLeavesItsCellEmpty",
		{{"Draw"}, {"Draw", true}, {"Draw"}, {"Draw"}, {"Draw"}},
		{{"Draw", 2, {3500, 0, 3502, 3503, 3504}}}},
	GroupCase{"GroupOfASpacerAloneHasNoCell",
		{{"A"}, {"Gap", true}, {"A"}},
		{{"A", 1, {3500}}, {"Gap", 1, {0}}, {"A", 1, {3502}}}},
	GroupCase{"EmptyNameIsAGroupToo",
		{{""}, {""}, {"Other"}},
		{{"", 1, {3500, 3501}}, {"Other", 1, {3502}}}},
	// A grid holds at most 32 cells: the 33rd tool gets none and no picture.
	GroupCase{"GroupPastTheGridsCapacity",
		std::vector<ToolSpec>(33, ToolSpec{"Many"}),
		{{"Many", 8, Messages(3500, 32)}}}),
	[](const ::testing::TestParamInfo<GroupCase>& info) { return info.param.label; });

TEST_F(ToolPaletteTest, GridsStackUnderCaptionBandsAndTheLayerFitsThem)
{
	ToolList list({{"A"}, {"A"}, {"A"}, {"A"}, {"A"}, {"B"}});
	ToolPalette palette(list.fTools);
	ASSERT_EQ(2, palette.CountGroups());
	int h = LineHeight();
	QE_Rect first = palette.GridAt(0)->Frame();
	QE_Rect second = palette.GridAt(1)->Frame();
	ExpectRect(QE_Rect(1, h + 2, 100, h + 2 + 42 - 1), first);
	ExpectRect(QE_Rect(1, first.bottom + 1 + h + 2, 100, first.bottom + 1 + h + 2 + 20), second);
	ExpectRect(QE_Rect(0, 0, 101, second.bottom + 1), palette.Bounds());
}

TEST_F(ToolPaletteTest, NoToolsGiveAnEmpty32By32Layer)
{
	ToolList list({});
	ToolPalette palette(list.fTools);
	EXPECT_EQ(0, palette.CountGroups());
	EXPECT_EQ(nullptr, palette.GridAt(0));
	EXPECT_EQ(nullptr, palette.Picture(0, TOOL_PICTURE_NORMAL));
	ExpectRect(QE_Rect(0, 0, 31, 31), palette.Bounds());
}

TEST_F(ToolPaletteTest, OutOfRangeQueriesAnswerNothing)
{
	ToolList list({{"A"}});
	ToolPalette palette(list.fTools);
	EXPECT_EQ(nullptr, palette.GridAt(-1));
	EXPECT_EQ(nullptr, palette.GridAt(1));
	EXPECT_STREQ("", palette.GroupName(1).CStr());
	EXPECT_EQ(nullptr, palette.Picture(0, -1));
	EXPECT_EQ(nullptr, palette.Picture(0, TOOL_PICTURE_COUNT));
}

// A press on a cell of the grid: radio cells stay checked, a button tool's
// push cell never does.
TEST_F(ToolPaletteTest, ButtonToolsMakePushCellsTheOthersRadioCells)
{
	ToolList list({{"A"}, {"A", false, true}, {"A"}});
	ToolPalette palette(list.fTools);
	QE_ToolGrid* grid = palette.GridAt(0);
	QE_Message event;
	grid->MouseDown(12, 10, 1, 0, event);	// acts at the press
	EXPECT_TRUE(grid->IsCellChecked(0));
	grid->MouseUp(12, 10, 1, 0, event);
	grid->MouseDown(25 + 12, 10, 1, 0, event);
	grid->MouseUp(25 + 12, 10, 1, 0, event);
	EXPECT_FALSE(grid->IsCellChecked(1));
	EXPECT_TRUE(grid->IsCellChecked(0));
	grid->MouseDown(50 + 12, 10, 1, 0, event);
	EXPECT_TRUE(grid->IsCellChecked(2));
	EXPECT_FALSE(grid->IsCellChecked(0));
}

struct TipCase {
	const char* label;
	int shortcut;
	const char* tip;
};

class ToolPaletteTips : public ToolPaletteTest,
	public ::testing::WithParamInterface<TipCase> {};

TEST_P(ToolPaletteTips, LabelAndUpperCaseKey)
{
	const TipCase& c = GetParam();
	ToolScript tool(nullptr);
	tool.fUILabel = c.label;
	tool.fShortcut = c.shortcut;
	EXPECT_STREQ(c.tip, ToolPalette::ToolTipOf(tool).CStr());
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolPaletteTips, ::testing::Values(
	TipCase{"Select Points", 'g', "Select Points (G)"},
	TipCase{"Pan", 0, "Pan"},
	TipCase{"Zoom", '+', "Zoom (+)"},
	TipCase{"<No Label>", 'x', "<No Label> (X)"}));

// The pictures of one cell: a tool of colour B = (100, 120, 140) drawn at the
// top-left of a 25 x 21 picture. The expected colours follow from the table
// of the four pictures; pixels on the smoothed frames and the icon's edges
// are avoided.
class ToolCellPictures : public ToolPaletteTest {
protected:
	void SetUp() override
	{
		ToolPaletteTest::SetUp();
		fTool.fColor = rgb_color{100, 120, 140, 255};
	}

	// An icon as big as the cell: transparent but for an opaque red pixel at
	// (4, 4) and a white one at (10, 3).
	void GiveIcon()
	{
		ASSERT_EQ(QE_OK, fTool.fIcon.Allocate(25, 21, 32));
		for (int y = 0; y < 21; y++) {
			for (int x = 0; x < 25; x++)
				SetIconPixel(x, y, 0x00000000u);
		}
		SetIconPixel(4, 4, 0xFFFF0000u);
		SetIconPixel(10, 3, 0xFFFFFFFFu);
	}

	void SetIconPixel(int x, int y, uint32_t argb)
	{
		memcpy(fTool.fIcon.PixelAddress(x, y), &argb, 4);
	}

	typedef void (*Renderer)(QE_Graphics&, int, int, const ToolScript&);

	void Render(Renderer render)
	{
		ASSERT_EQ(QE_OK, fPicture.Allocate(25, 21, 32));
		QE_Graphics graphics;
		ASSERT_EQ(QE_OK, graphics.SetBitmap(fPicture.Bitmap()));
		graphics.BeginDraw();
		graphics.ClearToColor(DialogBackground);
		render(graphics, 0, 0, fTool);
		graphics.EndDraw();
	}

	rgb_color At(int x, int y) const
	{
		uint32_t value;
		memcpy(&value, fPicture.PixelAddress(x, y), 4);
		return rgb_color{uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value),
			uint8_t(value >> 24)};
	}

	ToolScript fTool{nullptr};
	QE_PixelBuffer fPicture;
};

void
ExpectColor(const rgb_color& expected, const rgb_color& actual, int tolerance = 0)
{
	EXPECT_NEAR(expected.r, actual.r, tolerance);
	EXPECT_NEAR(expected.g, actual.g, tolerance);
	EXPECT_NEAR(expected.b, actual.b, tolerance);
	EXPECT_EQ(255, actual.a);
}

struct FaceCase {
	const char* label;
	void (*render)(QE_Graphics&, int, int, const ToolScript&);
	rgb_color middle;	// (3, 10), the middle row
	rgb_color low;		// (3, 17)
	rgb_color innerFrame;	// (1, 10)
};

class ToolCellFaces : public ToolCellPictures,
	public ::testing::WithParamInterface<FaceCase> {};

TEST_P(ToolCellFaces, FaceAndInnerFrame)
{
	const FaceCase& c = GetParam();
	GiveIcon();
	Render(c.render);
	ExpectColor(c.middle, At(3, 10));
	ExpectColor(c.low, At(3, 17));
	ExpectColor(c.innerFrame, At(1, 10), 40);
}

// Normal: B x 1.1 = (110, 132, 154) at the top to B x 0.9 = (90, 108, 126) at
// the bottom row 20; row 10 is half way, row 17 at 0.85. The inner frame is
// B x 1.5 = (150, 180, 210); the disabled cell has none, so the face shows.
INSTANTIATE_TEST_SUITE_P(Pictures, ToolCellFaces, ::testing::Values(
	FaceCase{"Normal", ToolPalette::RenderNormalPicture, {100, 120, 140, 255},
		{93, 112, 130, 255}, {150, 180, 210, 255}},
	FaceCase{"Checked", ToolPalette::RenderCheckedPicture, {255, 255, 102, 255},
		{255, 255, 102, 255}, {150, 180, 210, 255}},
	FaceCase{"Disabled", ToolPalette::RenderDisabledPicture, {100, 120, 140, 255},
		{100, 120, 140, 255}, {100, 120, 140, 255}},
	FaceCase{"Hover", ToolPalette::RenderHoverPicture, {110, 132, 154, 255},
		{110, 132, 154, 255}, {150, 180, 210, 255}}),
	[](const ::testing::TestParamInfo<FaceCase>& info) { return info.param.label; });

TEST_F(ToolCellPictures, OuterFrameIsHalfTheColour)
{
	Render(ToolPalette::RenderDisabledPicture);
	// The middle of the left edge: B x 0.5 = (50, 60, 70), smoothed.
	ExpectColor(rgb_color{50, 60, 70, 255}, At(0, 10), 40);
	EXPECT_LT(At(0, 10).b, 100);
}

TEST_F(ToolCellPictures, IconAtTheTopLeftAndItsWhiteTakesTheTint)
{
	GiveIcon();
	Render(ToolPalette::RenderNormalPicture);
	ExpectColor(rgb_color{255, 0, 0, 255}, At(4, 4));
	ExpectColor(rgb_color{125, 150, 175, 255}, At(10, 3));	// B x 1.25
}

TEST_F(ToolCellPictures, CheckedIconMovesOnePixelRightAndDown)
{
	GiveIcon();
	Render(ToolPalette::RenderCheckedPicture);
	ExpectColor(rgb_color{255, 0, 0, 255}, At(5, 5));
	ExpectColor(rgb_color{255, 255, 102, 255}, At(4, 4));
	ExpectColor(rgb_color{125, 150, 175, 255}, At(11, 4));
}

TEST_F(ToolCellPictures, DisabledIconIsFadedAndWhiteStays)
{
	GiveIcon();
	Render(ToolPalette::RenderDisabledPicture);
	// Alpha 255 - 192 = 63 over the face: about a quarter of the icon.
	rgb_color red = At(4, 4);
	EXPECT_NEAR(100 + (255 - 100) * 63 / 255, red.r, 3);
	EXPECT_NEAR(120 - 120 * 63 / 255, red.g, 3);
	rgb_color white = At(10, 3);
	EXPECT_NEAR(100 + (255 - 100) * 63 / 255, white.r, 3);
	EXPECT_NEAR(140 + (255 - 140) * 63 / 255, white.b, 3);
}

struct MissingCase {
	const char* label;
	void (*render)(QE_Graphics&, int, int, const ToolScript&);
	int offset;
};

class ToolCellMissingIcon : public ToolCellPictures,
	public ::testing::WithParamInterface<MissingCase> {};

// Without an icon a red cross runs across the cell inset by 6 pixels, from
// (6, 6) to (18, 14), with a black "?" on it; the points tried lie on the
// diagonals, clear of the mark.
TEST_P(ToolCellMissingIcon, RedCrossWithAQuestionMark)
{
	const MissingCase& c = GetParam();
	Render(c.render);
	for (QE_Point corner : {QE_Point(9, 8), QE_Point(15, 8), QE_Point(9, 12), QE_Point(15, 12)}) {
		rgb_color pixel = At(corner.x + c.offset, corner.y + c.offset);
		SCOPED_TRACE(testing::Message() << corner.x << ", " << corner.y);
		EXPECT_GT(pixel.r, 180);
		EXPECT_LT(pixel.g, 120);
		EXPECT_LT(pixel.b, 120);
	}
	int darkest = 255;
	for (int y = 6; y <= 14 + c.offset; y++) {
		for (int x = 9; x <= 15 + c.offset; x++)
			darkest = std::min<int>(darkest, At(x, y).r);
	}
	EXPECT_LT(darkest, 40) << "no black question mark";
}

INSTANTIATE_TEST_SUITE_P(Pictures, ToolCellMissingIcon, ::testing::Values(
	MissingCase{"Normal", ToolPalette::RenderNormalPicture, 0},
	MissingCase{"Checked", ToolPalette::RenderCheckedPicture, 1},
	MissingCase{"Disabled", ToolPalette::RenderDisabledPicture, 0},
	MissingCase{"Hover", ToolPalette::RenderHoverPicture, 0}),
	[](const ::testing::TestParamInfo<MissingCase>& info) { return info.param.label; });

// A light tool whose inner frame, B x 1.5, is pure white: with an icon the
// whole cell is tinted, so the frame takes B x 1.25; without one only the
// inner square is, and the frame stays white.
TEST_F(ToolCellPictures, WhiteOfTheFrameIsTintedOnlyWithAnIcon)
{
	fTool.fColor = rgb_color{200, 200, 200, 255};
	Render(ToolPalette::RenderNormalPicture);
	ExpectColor(rgb_color{255, 255, 255, 255}, At(12, 1));
	GiveIcon();
	Render(ToolPalette::RenderNormalPicture);
	ExpectColor(rgb_color{250, 250, 250, 255}, At(12, 1));
}

struct RecolorCase {
	uint32_t before;
	uint32_t after;
};

TEST(ToolPaletteRecolor, OnlyPureWhiteBecomesTheOpaqueColour)
{
	const RecolorCase cases[] = {
		{0xFFFFFFFFu, 0xFF102030u},
		{0x00FFFFFFu, 0xFF102030u},		// transparent white too
		{0x80FFFFFFu, 0xFF102030u},
		{0xFFFFFFFEu, 0xFFFFFFFEu},
		{0xFFFEFFFFu, 0xFFFEFFFFu},
		{0xFF000000u, 0xFF000000u}};
	QE_PixelBuffer buffer;
	const int count = int(sizeof cases / sizeof cases[0]);
	ASSERT_EQ(QE_OK, buffer.Allocate(count, 1, 32));
	for (int i = 0; i < count; i++)
		memcpy(buffer.PixelAddress(i, 0), &cases[i].before, 4);
	RecolorWhitePixels(*buffer.Bitmap(), rgb_color{0x10, 0x20, 0x30, 0x40});
	for (int i = 0; i < count; i++) {
		uint32_t value;
		memcpy(&value, buffer.PixelAddress(i, 0), 4);
		EXPECT_EQ(cases[i].after, value) << "case " << i;
	}
}

TEST(ToolPaletteRecolor, OtherDepthsAreLeftAlone)
{
	QE_PixelBuffer buffer;
	ASSERT_EQ(QE_OK, buffer.Allocate(2, 1, 24));
	memset(buffer.PixelAddress(0, 0), 0xFF, 6);
	RecolorWhitePixels(*buffer.Bitmap(), rgb_color{0, 0, 0, 255});
	const uint8_t* bytes = buffer.PixelAddress(0, 0);
	for (int i = 0; i < 6; i++)
		EXPECT_EQ(0xFF, bytes[i]);
}

// The palette drawn: the caption band above the first grid, framed and with
// the group's name in the text colour, then the grid's own cells.
TEST_F(ToolPaletteTest, DrawsCaptionBandsAndGrids)
{
	ToolList list({{"Draw"}});
	list.At(0)->fColor = rgb_color{100, 120, 140, 255};
	ToolPalette palette(list.fTools);
	palette.Draw();
	int h = LineHeight();
	QE_Graphics* graphics = palette.Graphics();
	ASSERT_NE(nullptr, graphics);
	auto pixel = [&](int x, int y) { return graphics->GetPixel(x, y); };
	auto same = [](rgb_color a, rgb_color b) {
		return a.r == b.r && a.g == b.g && a.b == b.b;
	};
	EXPECT_TRUE(same(WidgetOutline, pixel(0, 0)));
	EXPECT_TRUE(same(WidgetOutline, pixel(101, h - 1)));
	EXPECT_TRUE(same(WidgetHighlight, pixel(1, 1)));
	EXPECT_TRUE(same(WidgetShadow, pixel(100, h - 2)));
	EXPECT_TRUE(same(WidgetFill, pixel(0, h)));		// the gap above the grid
	EXPECT_TRUE(same(WidgetFill, pixel(0, h + 2)));	// left of the grid
	// Text ink in the middle of the band, nowhere near its ends.
	bool ink = false;
	for (int x = 30; x < 72; x++) {
		for (int y = 2; y < h - 2; y++)
			ink = ink || same(Text, pixel(x, y));
	}
	EXPECT_TRUE(ink);
	EXPECT_TRUE(same(rgb_color{100, 120, 140, 255}, pixel(1 + 3, h + 2 + 10)));
	// The empty cells of the row show the pictures' background.
	EXPECT_TRUE(same(DialogBackground, pixel(1 + 60, h + 2 + 10)));
}

}	// namespace
}	// namespace vanu_toolpalette_test
