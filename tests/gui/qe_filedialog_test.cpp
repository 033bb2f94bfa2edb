// tests/gui/qe_filedialog_test.cpp
#include "gui/qe_filedialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/qe_message.h"
#include "gui/qe_app.h"
#include "gui/qe_fonts.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_textcontrol.h"
#include "gui/widgets/qe_textlist.h"
#include "platform/host_events.h"
#include "tests/support/modal_driver.h"

namespace qe_filedialog_test {

namespace {

// A folder of a few files and two sub-folders, removed after the test.
class FileDialogTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		// A set gBoldFont stands for the whole font set, so fonts that an earlier test made are
		// not made again.
		if (gBoldFont == nullptr)
			CreateToolkitFonts();
		std::string pattern = std::string(VANU_TEST_TMP_DIR) + "/filedialog-XXXXXX";
		// mkdtemp writes the chosen name over the X's in place, so it needs a writable buffer, and
		// fRoot may take the name only afterwards.
		ASSERT_NE(nullptr, mkdtemp(pattern.data()));
		fRoot = pattern;
		std::filesystem::create_directories(fRoot + "/scenes");
		std::filesystem::create_directories(fRoot + "/art");
		// The folders must exist by now, as ofstream creates none. Each stream is a temporary that
		// closes at the end of its statement, so the files are on disk before a dialog lists them.
		for (const char* name : {"walk.vanu", "run.vanu", "notes.txt", "scenes/one.vanu"})
			std::ofstream(fRoot + "/" + name) << "x";
	}

	void TearDown() override
	{
		// With an error code remove_all reports a failure instead of throwing, so a cleanup
		// problem does not fail the test.
		std::error_code ignored;
		std::filesystem::remove_all(fRoot, ignored);
	}

	// A dialog built as its first show builds it, outside any window.
	std::unique_ptr<QE_FileDialog> Make(QE_FileChooser::Mode mode, const char* filterName,
		const char* pattern, const char* defaultName = nullptr)
	{
		// Finished() writes through the address of fResult, so the fixture has to outlive the
		// dialog; the tests keep the dialog in a local variable.
		std::unique_ptr<QE_FileDialog> dialog(new QE_FileDialog(nullptr, "Open", mode,
			filterName, pattern, defaultName, fRoot.c_str(), &fResult));
		dialog->CreateWidgets();
		dialog->Layout();
		return dialog;
	}

	// Copies the entries in list order, so comparing the result checks their order as well as
	// their text.
	static std::vector<std::string> Items(const QE_TextList* list)
	{
		std::vector<std::string> items;
		for (int i = 0; i < list->CountItems(); i++)
			items.push_back(list->GetItem(i));
		return items;
	}

	// The message carries no index, so the row has to be selected before it is sent: the dialog
	// reads the selection when it handles the message.
	static void Pick(QE_FileDialog& dialog, int index, int what)
	{
		dialog.EntryList()->SetSelItem(index);
		dialog.MessageReceived(QE_Message(what));
	}

	std::string fRoot;
	QE_Path fResult;
};

TEST_F(FileDialogTest, ListsFoldersFirstThenTheFilesOfTheType)
{
	std::unique_ptr<QE_FileDialog> dialog = Make(QE_FileChooser::OPEN, "Documents", "*.vanu");
	// Folders appear although "*.vanu" does not match them, while notes.txt is left out. Each
	// group is sorted by name: walk.vanu was created before run.vanu but comes after it.
	EXPECT_EQ((std::vector<std::string>{"art/", "scenes/", "run.vanu", "walk.vanu"}),
		Items(dialog->EntryList()));
	EXPECT_EQ(nullptr, dialog->TypeList());	// one type: no list to choose from
	EXPECT_STREQ("", dialog->NameField()->Value());
	EXPECT_EQ(dialog->NameField(), dialog->InitialFocus());
}

TEST_F(FileDialogTest, SeveralTypesGetAListThatFiltersTheEntries)
{
	std::unique_ptr<QE_FileDialog> dialog =
		Make(QE_FileChooser::OPEN, "Documents!*.vanu!Text", "*.txt");
	ASSERT_NE(nullptr, dialog->TypeList());
	EXPECT_EQ((std::vector<std::string>{"Documents (*.vanu)", "Text (*.txt)"}),
		Items(dialog->TypeList()));

	dialog->TypeList()->SetSelItem(1);
	dialog->MessageReceived(QE_Message(MSG_FILE_TYPE));
	EXPECT_EQ((std::vector<std::string>{"art/", "scenes/", "notes.txt"}),
		Items(dialog->EntryList()));
}

TEST_F(FileDialogTest, PickingAFileFillsTheNameAndOpeningAFolderEntersIt)
{
	std::unique_ptr<QE_FileDialog> dialog = Make(QE_FileChooser::OPEN, nullptr, "*.vanu");
	// Rows count folders first: 0 is art/, 1 scenes/, 2 run.vanu and 3 walk.vanu.
	Pick(*dialog, 2, MSG_FILE_PICKED);
	EXPECT_STREQ("run.vanu", dialog->NameField()->Value());
	Pick(*dialog, 0, MSG_FILE_PICKED);	// a folder leaves the name alone
	EXPECT_STREQ("run.vanu", dialog->NameField()->Value());

	Pick(*dialog, 1, MSG_FILE_OPENED);
	EXPECT_EQ(fRoot + "/scenes", dialog->Chooser().Folder().CStr());
	EXPECT_EQ((std::vector<std::string>{"one.vanu"}), Items(dialog->EntryList()));

	dialog->MessageReceived(QE_Message(MSG_FOLDER_UP));
	EXPECT_EQ(fRoot, dialog->Chooser().Folder().CStr());
	EXPECT_EQ(4, dialog->EntryList()->CountItems());
}

TEST_F(FileDialogTest, AcceptingATypedFolderEntersItAndAFileChoosesIt)
{
	std::unique_ptr<QE_FileDialog> dialog = Make(QE_FileChooser::OPEN, nullptr, nullptr);
	dialog->NameField()->SetValue("scenes");
	// False means that nothing was chosen and the dialog goes on: a folder name is used up by
	// entering the folder, which also empties the field.
	EXPECT_FALSE(dialog->Accept());
	EXPECT_EQ(fRoot + "/scenes", dialog->Chooser().Folder().CStr());
	EXPECT_STREQ("", dialog->NameField()->Value());

	// A typed name is taken relative to the folder now shown, hence scenes/one.vanu and not
	// one.vanu under the root.
	dialog->NameField()->SetValue("one.vanu");
	ASSERT_TRUE(dialog->Accept());
	EXPECT_EQ(fRoot + "/scenes/one.vanu", dialog->ChosenPath().CStr());
	EXPECT_TRUE(fResult.IsEmpty());	// handed over only when the dialog ends with OK
	// Cancel has to be tried before OK, because after OK fResult is filled and could no longer
	// show that Cancel leaves it alone.
	dialog->Finished(MSG_CANCEL);
	EXPECT_TRUE(fResult.IsEmpty());
	dialog->Finished(MSG_OK);
	EXPECT_EQ(fRoot + "/scenes/one.vanu", fResult.CStr());
}

TEST_F(FileDialogTest, SaveProposesTheDefaultNameAndKeepsItAfterEnteringAFolder)
{
	std::unique_ptr<QE_FileDialog> dialog =
		Make(QE_FileChooser::SAVE, nullptr, nullptr, "walk cycle.png");
	EXPECT_STREQ("walk cycle.png", dialog->NameField()->Value());
	dialog->NameField()->SetValue("art");
	EXPECT_FALSE(dialog->Accept());
	EXPECT_STREQ("walk cycle.png", dialog->NameField()->Value());

	// "frame" has no extension, so it takes the one of the proposed name "walk cycle.png" and
	// becomes frame.png, in the folder entered above.
	dialog->NameField()->SetValue("frame");
	ASSERT_TRUE(dialog->Accept());
	EXPECT_EQ(fRoot + "/art/frame.png", dialog->ChosenPath().CStr());
}

// Keeps the answer the dialogs send.
class AnswerTarget : public QE_Handler {
public:
	void HandleMessage(const QE_Message& message) override
	{
		// Counting, and not just keeping the last message, lets a test tell no answer from one and
		// one from several.
		fAnswers++;
		fWhat = message.fWhat;
		const char* path = "";
		message.GetString("path", path);
		fPath = path;
	}

	int fAnswers = 0;
	int fWhat = 0;
	std::string fPath;
};

// The dialogs run modally over an owner window whose timer plays the test's
// keys from inside the loop.
class FileDialogModal : public FileDialogTest {
protected:
	void SetUp() override
	{
		FileDialogTest::SetUp();
		// SDL reads this variable when its video starts, so it must be set before
		// HostStartVideo().
		setenv("SDL_VIDEODRIVER", "offscreen", 1);
		if (!HostStartVideo())
			GTEST_SKIP() << "no offscreen video driver";
		DeliverPendingEvents();
		// The application's name is also the title of its alerts, and the tests find the alert
		// windows by it.
		fApp.reset(new QE_App("FileDialogTest", "1.0", false));
		fOwner = new QE_Wnd("file dialog owner", QE_Rect(0, 0, 299, 199), false,
			WND_APPLICATION, nullptr);
		fOwner->Show();
		fDriver.reset(new ModalDriver(fOwner));
	}

	void TearDown() override
	{
		// The driver works through the owner window's timer, so it goes before the window does.
		fDriver.reset();
		if (fOwner != nullptr)
			fOwner->Destroy();
		// The application is still alive here, since the fixture's members are destroyed only
		// after TearDown.
		DeliverPendingEvents();
		FileDialogTest::TearDown();
	}

	// Types the text into the window of that title, then presses the key
	// (none for 0); waits for the window to be shown first.
	static std::function<bool()> Type(const char* title, const char* text, SDL_Keycode key)
	{
		// Returning false tells the driver that the step could not run yet. The lambda keeps bare
		// pointers, so title and text must outlive the modal loop; the tests pass literals.
		return [title, text, key] {
			Uint32 id = WindowIdByTitle(title);
			if (id == 0)
				return false;
			// The text goes first, so that the field already holds it when Return or Escape
			// arrives.
			if (text != nullptr)
				PushHostText(id, text);
			if (key != 0)
				PushHostKey(id, key);
			return true;
		};
	}

	void Open(std::vector<std::function<bool()>> steps)
	{
		// OpenFileDialog returns only once the dialog has ended, so the steps must be set up
		// before the call.
		fDriver->Start(std::move(steps));
		fApp->OpenFileDialog(fOwner, "Pick a scene", &fTarget, 77, "Scenes", "*.vanu",
			fRoot.c_str());
		EXPECT_FALSE(fDriver->Overran()) << "the dialog did not end";
		fDriver->Stop();
	}

	void Save(std::vector<std::function<bool()>> steps)
	{
		fDriver->Start(std::move(steps));
		// The proposed name supplies the extension for typed names, and typed text replaces it:
		// "walk" ends up as walk.vanu.
		fApp->SaveFileDialog(fOwner, "Store the scene", &fTarget, 78, "Untitled.vanu",
			fRoot.c_str());
		EXPECT_FALSE(fDriver->Overran()) << "the dialog did not end";
		fDriver->Stop();
	}

	std::unique_ptr<QE_App> fApp;
	QE_Wnd* fOwner = nullptr;		// destroyed through its system window
	std::unique_ptr<ModalDriver> fDriver;
	AnswerTarget fTarget;
};

TEST_F(FileDialogModal, ATypedNameAndReturnAnswerWithThePath)
{
	Open({Type("Pick a scene", "run.vanu", SDLK_RETURN)});
	ASSERT_EQ(1, fTarget.fAnswers);
	EXPECT_EQ(77, fTarget.fWhat);
	EXPECT_EQ(fRoot + "/run.vanu", fTarget.fPath);
}

TEST_F(FileDialogModal, EscapeSendsNothing)
{
	// The name is one that Return would accept, so the key alone makes the difference.
	Open({Type("Pick a scene", "run.vanu", SDLK_ESCAPE)});
	EXPECT_EQ(0, fTarget.fAnswers);
}

TEST_F(FileDialogModal, ReplacingAFileIsAskedFirst)
{
	// "walk" becomes "walk.vanu", which exists: No keeps the dialog open.
	Save({Type("Store the scene", "walk", SDLK_RETURN),
		Type("FileDialogTest", "n", 0),
		Type("Store the scene", nullptr, SDLK_ESCAPE)});
	EXPECT_EQ(0, fTarget.fAnswers);

	Save({Type("Store the scene", "walk", SDLK_RETURN),
		Type("FileDialogTest", "y", 0)});
	// The count runs over both dialogs, so 1 means that only the confirmed one answered.
	ASSERT_EQ(1, fTarget.fAnswers);
	EXPECT_EQ(78, fTarget.fWhat);
	EXPECT_EQ(fRoot + "/walk.vanu", fTarget.fPath);
}

TEST_F(FileDialogModal, AMissingFileIsReportedAndTheDialogStays)
{
	Open({Type("Pick a scene", "missing.vanu", SDLK_RETURN),
		Type("FileDialogTest", nullptr, SDLK_RETURN),		// the alert's OK
		Type("Pick a scene", nullptr, SDLK_ESCAPE)});
	EXPECT_EQ(0, fTarget.fAnswers);
}

}	// namespace

}  // namespace qe_filedialog_test
