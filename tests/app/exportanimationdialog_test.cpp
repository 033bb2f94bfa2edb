// tests/app/exportanimationdialog_test.cpp
#include "app/exportanimationdialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/vanu_preferences.h"
#include "core/movieformats.h"
#include "core/qe_imagecodec.h"
#include "gui/qe_menu.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_textcontrol.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanudoc.h"

namespace exportanimationdialog_test {

namespace {

// Checks the animation export dialog and the helpers that turn a menu position into a format id
// and a suggested file name. The menu lists the image formats, then PSD, the movie formats and
// SWF, so expected positions are computed from the registered format counts. Dialog tests call
// TransferValues themselves instead of running the dialog: false fills the widgets, true stores
// them. Stored values outlive a dialog and are picked up by the next one, which is why the dialog
// fixture clears them before and after each test.
int
Images()
{
	return CountImageWriteFormats();
}

// The program registers its codecs at start-up.
class ExportFormats : public ::testing::Test {
protected:
	void SetUp() override
	{
		// The codec registry lasts for the whole process, so codecs are registered only while it
		// is empty; whichever test runs first does it.
		if (CountImageWriteFormats() == 0)
			InitImageCodecs();
		ASSERT_EQ(4, CountImageWriteFormats());
	}
};

class ExportDialog : public ::testing::Test {
protected:
	void SetUp() override
	{
		if (CountImageWriteFormats() == 0)
			InitImageCodecs();
		// Must come before a dialog is opened, since opening one reads the remembered range and
		// options.
		ForgetExportSettings();
		ShellPreferences().fPreferredFormat = 0;
		fDoc.reset(new VanuDoc);
		fDoc->SetStartFrame(2);
		fDoc->SetEndFrame(20);
	}
	void TearDown() override
	{
		ForgetExportSettings();
		ShellPreferences().fPreferredFormat = 0;
	}

	// A dialog over fDoc, its widgets filled as DoModal would.
	std::unique_ptr<ExportAnimationDialog> Open(VanuDoc* doc = nullptr)
	{
		// The document and settings are passed by pointer and stay owned by the fixture or the
		// test, so they are kept alive for as long as the dialog is.
		std::unique_ptr<ExportAnimationDialog> dialog(
			new ExportAnimationDialog(doc != nullptr ? doc : fDoc.get(), &fSettings, nullptr));
		dialog->TransferValues(false);
		return dialog;
	}

	std::unique_ptr<VanuDoc> fDoc;
	RenderSettings fSettings;
};

TEST_F(ExportFormats, IndexMapsToFormatId)
{
	struct Case {
		// PSD takes a menu position but has an id of its own, so later entries shift down by one.
		// With four image formats, index 3 gives 3, index 4 gives kPsdFormatId, and index 5, the
		// first movie format, gives 4.
		int index;
		int format;
	} cases[] = {{0, 0}, {Images() - 1, Images() - 1}, {Images(), kPsdFormatId},
		{Images() + 1, Images()}, {Images() + 1 + CountMovieFormats(),
			Images() + CountMovieFormats()}};
	for (const Case& c : cases)
		EXPECT_EQ(c.format, ExportFormatOfIndex(c.index)) << "index " << c.index;
}

TEST_F(ExportFormats, MenuEndsWithSwfAndSendsBasePlusIndex)
{
	QE_Menu menu("Format");
	AddExportFormatItems(&menu, 6450, "Flash (SWF)");
	// The 2 stands for PSD and SWF, which belong to neither count.
	ASSERT_EQ(Images() + 2 + CountMovieFormats(), menu.CountItems());
	for (int i = 0; i < menu.CountItems(); i++)
		EXPECT_EQ(6450 + i, menu.ItemMessage(i));
	EXPECT_STREQ("PSD", menu.ItemLabelAt(Images()));
	EXPECT_STREQ("AVI Movie", menu.ItemLabelAt(Images() + 1));
	EXPECT_STREQ("Flash (SWF)", menu.ItemLabelAt(menu.CountItems() - 1));
}

TEST_F(ExportFormats, SuggestedNames)
{
	// Only the last extension is replaced, so "walk.v2.vanu" keeps its ".v2", and a name without
	// one simply gains the new extension. Images() is the id of the first movie format, AVI, and
	// the id after the last movie format is SWF.
	struct Case {
		const char* name;
		int format;
		const char* expected;
	} cases[] = {
		{"walk.vanu", gPngFormat, "walk.png"},
		{"walk.v2.vanu", gJpegFormat, "walk.v2.jpg"},
		{"walk", gJpegFormat, "walk.jpg"},	// never a hidden ".jpg"
		{"walk.vanu", kPsdFormatId, "walk.psd"},
		{"walk.vanu", Images(), "walk.avi"},
		{"walk.vanu", Images() + CountMovieFormats(), "walk.swf"},
	};
	for (const Case& c : cases)
		EXPECT_EQ(std::string(c.expected), SuggestedExportName(c.name, c.format).CStr());
}

TEST_F(ExportDialog, FirstExportShowsDefaultsAndTheDocumentRange)
{
	auto dialog = Open();
	EXPECT_EQ(2, dialog->StartField()->IntValue());
	EXPECT_EQ(20, dialog->EndField()->IntValue());
	// The first three options start switched on and the rest off.
	for (int i = 0; i < EXPORT_OPTION_COUNT; i++)
		EXPECT_EQ(i < 3, dialog->OptionBox(i)->Value()) << "option " << i;
}

TEST_F(ExportDialog, RemembersPerDocumentAndResetsForAnother)
{
	{
		// The inner scope destroys this dialog before the next opens, so the second can only get
		// these values from what was stored.
		auto dialog = Open();
		dialog->StartField()->SetValue(5);
		dialog->EndField()->SetValue(9);
		dialog->OptionBox(0)->SetValue(false);
		dialog->OptionBox(4)->SetValue(true);
		// Validation comes before storing because it may rewrite the fields, and storing takes
		// whatever they then hold.
		ASSERT_TRUE(dialog->OnValidate());
		dialog->TransferValues(true);
	}
	{
		auto dialog = Open();
		EXPECT_EQ(5, dialog->StartField()->IntValue());
		EXPECT_EQ(9, dialog->EndField()->IntValue());
		EXPECT_FALSE(dialog->OptionBox(0)->Value());
		EXPECT_TRUE(dialog->OptionBox(4)->Value());
	}
	VanuDoc other;
	other.SetStartFrame(0);
	other.SetEndFrame(4);
	// A different document discards the remembered values: the range is its own 0 to 4, and
	// options 0 and 4 are back at their defaults, on and off.
	auto dialog = Open(&other);
	EXPECT_EQ(0, dialog->StartField()->IntValue());
	EXPECT_EQ(4, dialog->EndField()->IntValue());
	EXPECT_TRUE(dialog->OptionBox(0)->Value());
	EXPECT_FALSE(dialog->OptionBox(4)->Value());
}

TEST_F(ExportDialog, EndFollowsTheDocumentOnlyWhenItWasTheDocumentEnd)
{
	{
		auto dialog = Open();
		// The stored end equals the document's end, so it counts as "to the end" and moves to 30
		// when the document grows.
		dialog->TransferValues(true);	// end 20, the document's
	}
	fDoc->SetEndFrame(30);
	{
		auto dialog = Open();
		EXPECT_EQ(30, dialog->EndField()->IntValue());
		dialog->EndField()->SetValue(12);
		// Here 12 is stored while the document ends at 30. It is a deliberate choice, so it stays
		// 12 after the document's end becomes 40.
		dialog->TransferValues(true);
	}
	fDoc->SetEndFrame(40);
	auto dialog = Open();
	EXPECT_EQ(12, dialog->EndField()->IntValue());
}

TEST_F(ExportDialog, EndBeforeStartOpensAtStart)
{
	fDoc->SetStartFrame(8);
	fDoc->SetEndFrame(3);
	auto dialog = Open();
	// The document's end, 3, lies before its start, 8, so the end field is raised to 8 to avoid an
	// inverted range.
	EXPECT_EQ(8, dialog->EndField()->IntValue());
}

TEST_F(ExportDialog, ValidationCorrectsBothFields)
{
	auto dialog = Open();
	dialog->StartField()->SetValue(-4);
	dialog->EndField()->SetValue(2000000);
	// Returns false if it had to change a field, but leaves the corrected value there: -4 becomes
	// 0 and 2000000 becomes 1000000. A repeated call on corrected fields therefore succeeds, as
	// the last check shows.
	EXPECT_FALSE(dialog->OnValidate());
	EXPECT_EQ(0, dialog->StartField()->IntValue());
	EXPECT_EQ(1000000, dialog->EndField()->IntValue());
	dialog->StartField()->SetValue(10);
	dialog->EndField()->SetValue(3);
	EXPECT_FALSE(dialog->OnValidate());
	EXPECT_EQ(10, dialog->EndField()->IntValue());
	EXPECT_TRUE(dialog->OnValidate());
}

TEST_F(ExportDialog, PreferredFormatPastTheMenuShowsTheFirst)
{
	// The preference holds a menu index, and 40 stands for one beyond the last item; the dialog
	// must fall back to item 0 and not leave the menu without a check mark.
	ShellPreferences().fPreferredFormat = 40;
	auto dialog = Open();
	EXPECT_EQ(0, dialog->FormatMenu()->FirstChecked());
}

TEST_F(ExportDialog, SwfEnablesOnlyItsOptions)
{
	auto dialog = Open();
	QE_Menu* menu = dialog->FormatMenu();
	// In flag order: which options SWF keeps.
	const bool swfOptions[EXPORT_OPTION_COUNT] = {false, false, false, true, true, true, true,
		false, false, false};
	for (bool swf : {true, false}) {
		// Clearing first leaves exactly one item checked. The last item is SWF and item 0 an image
		// format.
		menu->UncheckAll();
		menu->SetChecked(menu->ItemMessage(swf ? menu->CountItems() - 1 : 0), true);
		// Called by hand because the check mark was set directly on the menu, without a menu
		// message reaching the dialog.
		dialog->UpdateEnabling();
		for (int i = 0; i < EXPORT_OPTION_COUNT; i++) {
			bool always = i >= 4 && i <= 6;
			// Options 4 to 6 stay enabled for both formats. Option 3 is for SWF alone, so it is
			// disabled for the image format, while 0 to 2 and 7 to 9 are disabled for SWF.
			EXPECT_EQ(swf ? swfOptions[i] : (always || !swfOptions[i]),
				dialog->OptionBox(i)->IsEnabled()) << (swf ? "SWF " : "PNG ") << i;
		}
	}
}

TEST_F(ExportDialog, StoringMapsTheCheckedItemAndKeepsItsIndex)
{
	auto dialog = Open();
	QE_Menu* menu = dialog->FormatMenu();
	menu->UncheckAll();
	// SetChecked takes the item's message, not its position, hence the base 6450 added to the PSD
	// index.
	menu->SetChecked(6450 + Images(), true);	// PSD
	dialog->TransferValues(true);
	// The two stores differ: the render settings receive the format id, the preference the menu
	// index, so the same item can be checked again next time.
	EXPECT_EQ(kPsdFormatId, fSettings.fFormat);
	EXPECT_EQ(Images(), ShellPreferences().fPreferredFormat);
	// This document was never given a file name, so the suggestion falls back to "Untitled" with
	// the extension of the format just stored.
	EXPECT_EQ(std::string("Untitled.psd"), dialog->SuggestedName().CStr());
}

TEST_F(ExportDialog, EntireAnimationThenCancelKeepsTheRememberedRange)
{
	{
		auto dialog = Open();
		dialog->StartField()->SetValue(4);
		dialog->EndField()->SetValue(6);
		dialog->TransferValues(true);
	}
	{
		auto dialog = Open();
		QE_Message entire(MSG_EXPORT_ENTIRE_ANIMATION);
		// Resets only the widgets to the document's 2 to 20. Without TransferValues(true) the
		// remembered 4 to 6 is untouched, and the next dialog shows it again.
		dialog->MessageReceived(entire);
		EXPECT_EQ(2, dialog->StartField()->IntValue());
		EXPECT_EQ(20, dialog->EndField()->IntValue());
	}	// cancelled: nothing stored
	auto dialog = Open();
	EXPECT_EQ(4, dialog->StartField()->IntValue());
	EXPECT_EQ(6, dialog->EndField()->IntValue());
}

}	// namespace

}  // namespace exportanimationdialog_test
