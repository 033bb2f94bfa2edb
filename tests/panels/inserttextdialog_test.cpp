// tests/panels/inserttextdialog_test.cpp
#include "panels/dialogs/inserttextdialog.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/vanu_preferences.h"
#include "core/qe_fontlibrary.h"
#include "core/qe_status.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_textcontrol.h"
#include "gui/widgets/qe_textlist.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanu_seams.h"
#include "scripting/qe_fontpreview.h"
#include "scripting/textshapebuilder.h"
#include "tests/gui/widgets/widget_fixture.h"

namespace vanu_inserttextdialog_test {
namespace {

const char* const kSans = "DejaVu Sans Book";

// Draws a font preview into the widget fixture's surface and judges it by its pixels. The fill
// colour and the default shape are global, so both are saved and put back for later tests.
class FontPreviewTest : public WidgetFixture {
protected:
	void SetUp() override
	{
		WidgetFixture::SetUp();
		ASSERT_EQ(QE_OK, StartFontLibrary());
		fSavedFill = VanuPreferences().fColFill;
		// A Style window made by an earlier test leaves its defaults behind
		// for the rest of the process; these cases are about the preference.
		fSavedDefaultShape = gDefaultShape;
		gDefaultShape = nullptr;
	}
	void TearDown() override
	{
		gDefaultShape = fSavedDefaultShape;
		VanuPreferences().fColFill = fSavedFill;
		WidgetFixture::TearDown();
	}

	// The count of pixels inside the outline that are not the background.
	int Ink(const QE_FontPreview& preview, uint32_t background)
	{
		QE_Rect frame = preview.FrameInLayer();
		int ink = 0;
		// Starting one pixel inside the frame and stopping before its last row and column leaves
		// the outline out of the count. The mask drops the top byte, so pixels are compared by
		// colour alone.
		for (int y = frame.top + 1; y < frame.bottom; y++) {
			for (int x = frame.left + 1; x < frame.right; x++)
				ink += (Pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF) ? 1 : 0;
		}
		return ink;
	}

	rgb_color fSavedFill;
	M_Shape* fSavedDefaultShape = nullptr;
};

TEST_F(FontPreviewTest, BackgroundKeepsTheFillColourReadable)
{
	struct Case {
		rgb_color fill;
		uint32_t background;
	};
	// The background turns black when the fill, taken as a vector of its parts over 255, is longer
	// than about 0.866. Grey 128 gives 0.869 and so black; grey 127 gives 0.863 and so white. Dark
	// blue has a single part of 0.50 and gets white.
	const Case cases[] = {
		{{255, 255, 255, 255}, 0x000000},	// white text on black
		{{0, 0, 128, 255}, 0xFFFFFF},		// dark blue on white
		// Greys: the length of (g, g, g) / 255 passes sqrt(3) / 2 between 127 and 128.
		{{128, 128, 128, 255}, 0x000000},
		{{127, 127, 127, 255}, 0xFFFFFF},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(int(c.fill.r));
		VanuPreferences().fColFill = c.fill;
		QE_FontPreview* preview = Add(new QE_FontPreview(120, 40, 3), 10, 10);
		preview->SetPreviewText("Ab");
		preview->SetFontName(kSans);
		preview->Draw();
		// The preview sits at (10, 10), so this pixel is just inside the outline near the corner,
		// where background is expected rather than text.
		EXPECT_EQ(c.background, Pixel(12, 12) & 0xFFFFFF);
		// The background alone would also pass with no text drawn, so a minimum of differing
		// pixels is asked for too.
		EXPECT_GT(Ink(*preview, c.background), 20);
		// The root must let go of the preview before it is deleted. The next case then draws in
		// the same place with nothing beneath it.
		fRoot->RemoveChild(preview);
		delete preview;
	}
}

TEST_F(FontPreviewTest, UnknownFontShowsOnlyBackgroundAndOutline)
{
	// A white fill gives a black background, which is why the ink is counted against 0x000000.
	VanuPreferences().fColFill = rgb_color{255, 255, 255, 255};
	QE_FontPreview* preview = Add(new QE_FontPreview(120, 40, 3), 10, 10);
	preview->SetPreviewText("Ab");
	preview->SetFontName("No Such Font");
	preview->Draw();
	EXPECT_EQ(0, Ink(*preview, 0x000000));
	EXPECT_NE(0x000000u, Pixel(10, 10) & 0xFFFFFF);	// the outline
}

// Runs the dialog's code without a modal loop. OK writes to the shared shell preferences and the
// tests set them directly as well, so a copy is kept and put back.
class InsertTextDialogTest : public WidgetFixture {
protected:
	void SetUp() override
	{
		WidgetFixture::SetUp();
		ASSERT_EQ(QE_OK, StartFontLibrary());
		ForgetFonts();
		fSaved = ShellPreferences();
	}
	void TearDown() override
	{
		// The dialog and its widgets go before the base fixture is taken down.
		fDialog.reset();
		ShellPreferences() = fSaved;
		ForgetFonts();
		WidgetFixture::TearDown();
	}

	InsertTextDialog* Dialog()
	{
		fDialog.reset(new InsertTextDialog(nullptr, nullptr));
		fDialog->CreateWidgets();
		fDialog->TransferValues(false);
		return fDialog.get();
	}

	std::unique_ptr<InsertTextDialog> fDialog;
	VanuShellPrefs fSaved;
};

TEST_F(InsertTextDialogTest, OpensWithThePreferencesAndASortedFontList)
{
	VanuShellPrefs& prefs = ShellPreferences();
	prefs.fInsertTextText = "Hello";
	prefs.fInsertTextOneFill = false;
	prefs.fInsertTextCenterH = true;
	prefs.fInsertTextFont = 999;	// beyond the list: the last font
	InsertTextDialog* dialog = Dialog();
	EXPECT_STREQ("Hello", dialog->TextField()->Value());
	EXPECT_FALSE(dialog->OneFillBox()->Value());
	EXPECT_TRUE(dialog->CentreBox()->Value());
	QE_TextList* list = dialog->FontList();
	ASSERT_EQ(CountFonts(), list->CountItems());
	// With a single font the last one would also be the first, and the check of the selection
	// below would prove nothing.
	ASSERT_GT(list->CountItems(), 1);
	// Row i of the list is font i of the library, so the stored font number can serve directly as
	// the row to select.
	for (int i = 0; i < list->CountItems(); i++)
		EXPECT_STREQ(FontNameAt(i), list->GetItem(i));
	EXPECT_EQ(list->CountItems() - 1, list->SelItem());
	// The preview has its text and font as soon as the dialog is filled; no change message has
	// been sent yet.
	EXPECT_EQ("Hello", std::string(dialog->Preview()->PreviewText().CStr()));
	EXPECT_STREQ(list->SelItemLabel(), dialog->Preview()->FontName().CStr());
}

TEST_F(InsertTextDialogTest, TypingAndPickingFollowInThePreviewAndOkStoresAll)
{
	ShellPreferences().fInsertTextFont = 0;
	InsertTextDialog* dialog = Dialog();
	QE_TextList* list = dialog->FontList();
	// Selecting by label fails if the font is missing from the list, and the rest of the test
	// depends on it.
	ASSERT_TRUE(list->SetSelItem(kSans));
	dialog->TextField()->SetValue("Vanu");
	// One message is enough for both changes: on handling it the dialog passes the field's text
	// and the selected font to the preview.
	dialog->MessageReceived(QE_Message(INSERT_TEXT_CHANGED));
	EXPECT_STREQ("Vanu", dialog->Preview()->PreviewText().CStr());
	EXPECT_STREQ(kSans, dialog->Preview()->FontName().CStr());

	dialog->OneFillBox()->SetValue(false);
	dialog->CentreBox()->SetValue(false);
	dialog->TransferValues(true);
	const VanuShellPrefs& prefs = ShellPreferences();
	EXPECT_STREQ("Vanu", prefs.fInsertTextText.CStr());
	EXPECT_FALSE(prefs.fInsertTextOneFill);
	EXPECT_FALSE(prefs.fInsertTextCenterH);
	// The font is stored twice, as its row in the list and as its name.
	EXPECT_EQ(list->SelItem(), prefs.fInsertTextFont);
	EXPECT_STREQ(kSans, prefs.fInsertTextChosenFont.CStr());
}

}  // namespace
}  // namespace vanu_inserttextdialog_test
