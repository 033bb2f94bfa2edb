/*
 * Checks the brush settings dialog from its grid arithmetic to its preview picture. Most tests
 * work on a dialog that is not shown: the fixture loads two shipped brushes into the shared list,
 * Dialog() builds the widgets and fills them from a style, and the test reads fields, chooses
 * cells, validates and then stores back into the style. The last suite runs the dialog modally on
 * an offscreen display, where a driver step copies the sample's pixels, redraws it and cancels.
 * That comparison holds only if both drawings start from the same random seed.
 */
#include "panels/dialogs/brushsettingsdialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/qe_imagecodec.h"
#include "core/qe_message.h"
#include "core/qe_ptrarray.h"
#include "core/qe_random.h"
#include "gui/qe_app.h"
#include "gui/qe_fonts.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_textcontrol.h"
#include "lib_vanu/m_brush.h"
#include "lib_vanu/m_style.h"
#include "tests/support/modal_display.h"
#include "tests/support/modal_driver.h"

namespace vanu_brushsettingsdialog_test {
namespace {

// The brushes the program ships with.
const char* const kBrushFolder = VANU_TEST_DATA_DIR "/../../app/brushes/";

// The program's brush list holding the shipped brushes for one test.
class BrushSettingsTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		InitImageCodecs();
		CreateToolkitFonts();
		// The list is shared by the whole program, so it is emptied first. The cell numbers in the
		// tests count on these two brushes in this order: none is cell 0, Chalk is 1, Round is 2.
		FreeBrushList();
		for (const char* name : {"Chalk_1_45_50.png", "Round_0_360_25.png"}) {
			M_Brush* brush = new M_Brush;
			std::string path = std::string(kBrushFolder) + name;
			ASSERT_TRUE(brush->Load(path.c_str())) << path;
			BrushList().Add(brush);
		}
	}

	void TearDown() override
	{
		FreeBrushList();
		DeleteToolkitFonts();
		FreeImageCodecs();
	}

	// A dialog with its widgets, filled from the style, as before it shows.
	BrushSettingsDialog* Dialog(M_Style* style)
	{
		fDialog.reset(new BrushSettingsDialog(style, nullptr));
		fDialog->CreateWidgets();
		// False fills the widgets from the style; true, as the tests use it later, writes them
		// back to it.
		fDialog->TransferValues(false);
		return fDialog.get();
	}

	std::unique_ptr<BrushSettingsDialog> fDialog;
};

TEST(BrushGrid, RowsOfTenCellsWithTheNoneCellFirst)
{
	// The none cell takes a place too, so the rows are (brushes + 1) / 10 rounded up, at 32 a row:
	// 9 brushes make 10 cells and one row, 10 make 11 cells and two rows (64), 20 make 21 cells
	// and three rows (96).
	const struct {
		int brushes;
		int height;
	} cases[] = {{0, 32}, {9, 32}, {10, 64}, {19, 64}, {20, 96}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.brushes);
		EXPECT_EQ(c.height, BrushGridHeight(c.brushes));
	}
}

TEST_F(BrushSettingsTest, AnUnknownBrushNameChoosesNoneAndOkStoresAnEmptyName)
{
	M_Style style(0);
	style.fBrushName.Set("Gone_0_0_0.png");
	BrushSettingsDialog* dialog = Dialog(&style);
	EXPECT_EQ(nullptr, dialog->ChosenBrush());
	EXPECT_EQ(0, dialog->ChosenCell());
	ASSERT_TRUE(dialog->OnValidate());
	dialog->TransferValues(true);
	// The name that matched no brush is not kept: OK writes what the grid shows, and none is
	// stored as an empty name.
	EXPECT_TRUE(style.fBrushName.IsEmpty());
}

TEST_F(BrushSettingsTest, AStyleOpensWithItsOwnSettingsAndBrush)
{
	M_Style style(0);
	style.fBrushName.Set("Round_0_360_25.png");
	style.fBrushAlign = true;
	// The style keeps the jitter in radians and the spacing as a factor, while the fields show
	// degrees and percent: half of pi reads 90, and 1.5 reads 150.
	style.fBrushJitter = 0.5f * 3.14159265f;
	style.fBrushSpacing = 1.5f;
	style.fBrushMinimizeRandomness = false;
	BrushSettingsDialog* dialog = Dialog(&style);
	EXPECT_EQ(2, dialog->ChosenCell());
	EXPECT_TRUE(dialog->AlignBox()->Value());
	EXPECT_NEAR(90.0f, dialog->JitterField()->FloatValue(), 0.01f);
	EXPECT_NEAR(150.0f, dialog->SpacingField()->FloatValue(), 0.01f);
	EXPECT_FALSE(dialog->MinimizeBox()->Value());
}

TEST_F(BrushSettingsTest, ClickingABrushTakesTheDefaultsItsNameCarries)
{
	M_Style style(0);
	BrushSettingsDialog* dialog = Dialog(&style);
	BrushSettingsDialog::BrushList* grid = dialog->Grid();
	// With two brushes the cells run from 0 to 2 in a single row 32 high, so a point past cell 2
	// or at y 40 hits no cell and gives -1.
	ASSERT_EQ(1, grid->CellAt(40, 10));		// Chalk_1_45_50.png
	ASSERT_EQ(-1, grid->CellAt(100, 10));	// past the last brush
	ASSERT_EQ(-1, grid->CellAt(10, 40));	// no second row
	dialog->ChooseCell(grid->CellAt(40, 10));
	EXPECT_STREQ("Chalk_1_45_50.png", dialog->ChosenBrush()->fName.CStr());
	// The three numbers in the name are the defaults: 1 switches align on, 45 is the jitter in
	// degrees and 50 the spacing in percent.
	EXPECT_TRUE(dialog->AlignBox()->Value());
	EXPECT_FLOAT_EQ(45.0f, dialog->JitterField()->FloatValue());
	EXPECT_FLOAT_EQ(50.0f, dialog->SpacingField()->FloatValue());

	// The name gave no value for this box, so it is changed by hand to show that it is stored as
	// well. Storing turns 45 degrees into 0.7853982 radians and 50 percent into 0.5.
	dialog->MinimizeBox()->SetValue(false);
	ASSERT_TRUE(dialog->OnValidate());
	dialog->TransferValues(true);
	EXPECT_STREQ("Chalk_1_45_50.png", style.fBrushName.CStr());
	EXPECT_TRUE(style.fBrushAlign);
	EXPECT_NEAR(0.7853982f, style.fBrushJitter, 1e-5f);
	EXPECT_FLOAT_EQ(0.5f, style.fBrushSpacing);
	EXPECT_FALSE(style.fBrushMinimizeRandomness);

	dialog->ChooseCell(0);
	EXPECT_EQ(nullptr, dialog->ChosenBrush());
	EXPECT_EQ(0, dialog->ChosenCell());
}

TEST_F(BrushSettingsTest, JitterAndSpacingAreRangeChecked)
{
	// The limits themselves pass, as 360 does. A larger value makes OnValidate return false and is
	// replaced in its field by the limit: 400 becomes 360 and 1200 becomes 1000.
	const struct {
		const char* jitter;
		const char* spacing;
		bool valid;
		float jitterAfter, spacingAfter;
	} cases[] = {
		{"400", "25", false, 360.0f, 25.0f},
		{"360", "0", true, 360.0f, 0.0f},
		{"0", "1200", false, 0.0f, 1000.0f},
		{"500", "5000", false, 360.0f, 1000.0f},	// both fields are put right at once
	};
	M_Style style(0);
	BrushSettingsDialog* dialog = Dialog(&style);
	for (const auto& c : cases) {
		SCOPED_TRACE(c.jitter);
		dialog->JitterField()->SetValue(c.jitter);
		dialog->SpacingField()->SetValue(c.spacing);
		EXPECT_EQ(c.valid, dialog->OnValidate());
		EXPECT_FLOAT_EQ(c.jitterAfter, dialog->JitterField()->FloatValue());
		EXPECT_FLOAT_EQ(c.spacingAfter, dialog->SpacingField()->FloatValue());
		// Refused once, the corrected value passes.
		EXPECT_TRUE(dialog->OnValidate());
	}
}

// The sample's pixels as the layer holds them, row by row.
std::vector<uint8_t>
SamplePixels(BrushSettingsDialog& dialog)
{
	std::vector<uint8_t> pixels;
	// Without a bitmap the result is empty. The caller has to test for that, because two empty
	// samples would compare as equal.
	QE_BitmapInfo* bitmap = dialog.Preview()->Bitmap();
	if (bitmap == nullptr)
		return pixels;
	for (int y = 0; y < bitmap->fHeight; y++) {
		// Rows lie fRowBytes apart, which may be more than the four bytes a pixel needs. Copying
		// just fWidth * 4 bytes keeps padding out of the comparison.
		const uint8_t* row = bitmap->fData + y * bitmap->fRowBytes;
		pixels.insert(pixels.end(), row, row + bitmap->fWidth * 4);
	}
	return pixels;
}

const uint32_t kSampleSeed = 4711;

// The jitter draws on the thread's generator: it is seeded once the fields
// are filled, before the dialog draws them.
class SeededBrushDialog : public BrushSettingsDialog {
public:
	using BrushSettingsDialog::BrushSettingsDialog;

	void TransferValues(bool store) override
	{
		// The base call comes first, so random numbers drawn while filling cannot shift the
		// sequence that the first sample starts with.
		BrushSettingsDialog::TransferValues(store);
		if (!store)
			SeedRandom(kSampleSeed);
	}
};

// Jitter and spacing are in the units of the fields, and the test converts them for the style. The
// name becomes part of the test's name, so it may hold letters, digits and underscores but no
// spaces.
struct StoredBrushCase {
	const char* name;
	const char* brush;
	bool align;
	float jitterDegrees;
	float spacingPercent;
};

class BrushSampleAtOpening : public BrushSettingsTest,
	public ::testing::WithParamInterface<StoredBrushCase> {
protected:
	void SetUp() override
	{
		BrushSettingsTest::SetUp();
		// A skip leaves SetUp here with fOwner still null, and TearDown runs all the same, hence
		// its null check.
		if (!StartModalDisplay())
			GTEST_SKIP() << "no offscreen video driver";
		fOwner = new QE_Wnd("brush owner", QE_Rect(100, 100, 399, 299), false,
			WND_APPLICATION, nullptr);
		fOwner->Show();
	}

	void TearDown() override
	{
		if (fOwner != nullptr)
			fOwner->Destroy();
		StopModalDisplay();
		BrushSettingsTest::TearDown();
	}

	// Being a member, the application object exists before SetUp opens a window and outlasts
	// TearDown.
	QE_App fApp{"BrushSampleTest", "1.0", false};
	QE_Wnd* fOwner = nullptr;	// destroyed by TearDown
};

// The sample shown first is the one the dialog's fields give: it equals the
// sample drawn again after a change that changes nothing.
TEST_P(BrushSampleAtOpening, ShowsTheStoredSettingsFromTheFirstPicture)
{
	const StoredBrushCase& c = GetParam();
	M_Style style(0);
	style.fBrushName.Set(c.brush);
	style.fBrushAlign = c.align;
	style.fBrushJitter = c.jitterDegrees * 3.14159265f / 180.0f;
	style.fBrushSpacing = c.spacingPercent / 100.0f;
	SeededBrushDialog* dialog = new SeededBrushDialog(&style, fOwner);
	std::vector<uint8_t> first;
	std::vector<uint8_t> again;
	ModalDriver driver(fOwner);
	// DoModal returns only when the dialog ends, so the step is handed over beforehand and runs
	// inside the modal loop. It may capture locals by reference because they live until DoModal is
	// back.
	driver.Start(std::vector<std::function<void()>>{[&] {
		first = SamplePixels(*dialog);
		// Going back to the same seed repeats the random sequence of the first drawing, so a
		// difference in the pixels can come only from the settings.
		SeedRandom(kSampleSeed);
		dialog->MessageReceived(QE_Message(BRUSH_MSG_CHANGED));
		again = SamplePixels(*dialog);
		dialog->Window()->Dispatch(MSG_CANCEL);
	}});
	EXPECT_EQ(MSG_CANCEL, dialog->DoModal());
	EXPECT_FALSE(driver.Overran());
	ASSERT_FALSE(first.empty());
	EXPECT_TRUE(first == again) << "the first sample differs from the fields' sample";
}

// The first case stores the defaults of its brush name. The other two depart from them, 180
// degrees against 45 and zeros against 360 and 25, so a first picture drawn from the name's
// defaults would not pass for the stored settings.
INSTANTIATE_TEST_SUITE_P(Styles, BrushSampleAtOpening, ::testing::Values(
	StoredBrushCase{"ChalkAligned", "Chalk_1_45_50.png", true, 45.0f, 50.0f},
	StoredBrushCase{"ChalkTurnedHalfway", "Chalk_1_45_50.png", false, 180.0f, 50.0f},
	StoredBrushCase{"RoundAtZero", "Round_0_360_25.png", false, 0.0f, 0.0f}),
	[](const auto& info) { return std::string(info.param.name); });

}	// namespace
}	// namespace vanu_brushsettingsdialog_test
