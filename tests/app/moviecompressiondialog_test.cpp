// tests/app/moviecompressiondialog_test.cpp: what the compression dialogs
// offer at a frame's size and depth, and the depth row changing the encoders.
#include "app/moviecompressiondialog.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/aviwriter.h"
#include "core/qe_message.h"
#include "core/quicktime.h"
#include "gui/qe_alert.h"
#include "gui/qe_menu.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_popupmenu.h"
#include "platform/host_encoderquestion.h"
#include "tests/support/modal_display.h"
#include "tests/support/modal_driver.h"

namespace moviecompressiondialog_test {

namespace {

std::vector<std::string>
Strings(const std::vector<QE_String>& list)
{
	std::vector<std::string> out;
	for (const QE_String& s : list)
		out.push_back(s.CStr());
	return out;
}

bool
Has(const std::vector<std::string>& list, const std::string& item)
{
	return std::find(list.begin(), list.end(), item) != list.end();
}

// The four characters as a code, the first in the highest byte.
bool
HasCode(const std::vector<int32_t>& codes, const char* fourCharacters)
{
	uint32_t code = 0;
	for (int i = 0; i < 4; i++)
		code = code << 8 | uint8_t(fourCharacters[i]);
	return std::find(codes.begin(), codes.end(), int32_t(code)) != codes.end();
}

std::vector<std::string>
Items(const QE_PopupMenu* popup)
{
	std::vector<std::string> items;
	const QE_Menu* menu = popup->Menu();
	for (int i = 0; i < menu->CountItems(); i++)
		items.push_back(menu->ItemLabelAt(i));
	return items;
}

// Uncompressed frames come first; an encoder's size limit leaves it out at
// sizes it refuses.
TEST(MovieCompressionOffers, AviEncodersAtTheFramesSize)
{
	std::vector<std::string> small = Strings(AviCompressionEncoders(64, 48));
	ASSERT_FALSE(small.empty());
	EXPECT_EQ("", small[0]);
	EXPECT_TRUE(Has(small, "ffv1"));
	EXPECT_TRUE(Has(small, "mpeg4"));
	EXPECT_FALSE(Has(small, "rawvideo"));	// offered once, as uncompressed frames
	std::vector<std::string> wide = Strings(AviCompressionEncoders(8192, 16));
	ASSERT_FALSE(wide.empty());
	EXPECT_EQ("", wide[0]);
	EXPECT_FALSE(Has(wide, "mpeg4"));
	EXPECT_LT(wide.size(), small.size());
}

TEST(MovieCompressionOffers, QuickTimeCodecsAtTheFramesSizeAndDepth)
{
	struct Case {
		int width;
		int height;
		int depth;
		std::vector<const char*> offered;
		std::vector<const char*> left;
	} cases[] = {
		{64, 48, 24, {"SVQ1", "png ", "rle ", "jpeg", "mp4v"}, {"SVQ3"}},
		// Only codecs that keep the alpha.
		{64, 48, 32, {"png ", "rle ", "raw "}, {"SVQ1", "jpeg", "mp4v", "SVQ3"}},
		{4096, 48, 24, {"png ", "rle "}, {"SVQ1"}},
	};
	for (const Case& c : cases) {
		std::vector<int32_t> codes = QuickTimeCompressionCodes(c.width, c.height, c.depth);
		for (const char* code : c.offered)
			EXPECT_TRUE(HasCode(codes, code))
				<< code << " at " << c.width << "x" << c.height << "x" << c.depth;
		for (const char* code : c.left)
			EXPECT_FALSE(HasCode(codes, code))
				<< code << " at " << c.width << "x" << c.height << "x" << c.depth;
	}
}

// A depth's choice offers that depth's encoders, keeping the chosen one when
// it is among them and taking the first when it is not.
TEST(MovieCompressionDialogTest, ChoosingADepthOffersItsEncoders)
{
	std::map<int, std::vector<QE_String>> byDepth = {
		{0, {"A", "B", "C"}},
		{1, {"B", "D"}},
	};
	CompressionEncoders encoders = [&](int depth) { return byDepth[depth]; };
	std::vector<QE_String> qualities = {"low", "high"};
	std::vector<QE_String> depths = {"24", "32"};
	std::unique_ptr<MovieCompressionDialog> dialog(
		new MovieCompressionDialog(encoders, qualities, depths, 1, 1, 0, nullptr));
	ASSERT_NE(nullptr, dialog->DepthPopup());
	EXPECT_EQ((std::vector<std::string>{"A", "B", "C"}), Items(dialog->EncoderPopup()));
	EXPECT_STREQ("B", dialog->EncoderPopup()->Menu()->FirstCheckedLabel());

	struct Step {
		int depth;
		const char* choose;	// an encoder chosen after the depth, or null
		std::vector<std::string> offered;
		const char* checked;
	} steps[] = {
		{1, nullptr, {"B", "D"}, "B"},
		{1, "D", {"B", "D"}, "D"},
		{0, nullptr, {"A", "B", "C"}, "A"},	// "D" is not offered at 24
	};
	for (const Step& s : steps) {
		dialog->DepthPopup()->MessageReceived(QE_Message(MSG_COMPRESSION_DEPTH + s.depth));
		if (s.choose != nullptr) {
			const QE_Menu* menu = dialog->EncoderPopup()->Menu();
			for (int i = 0; i < menu->CountItems(); i++)
				if (std::string(menu->ItemLabelAt(i)) == s.choose)
					dialog->EncoderPopup()->MessageReceived(QE_Message(menu->ItemMessage(i)));
		}
		EXPECT_EQ(s.offered, Items(dialog->EncoderPopup())) << s.depth;
		EXPECT_STREQ(s.checked, dialog->EncoderPopup()->Menu()->FirstCheckedLabel()) << s.depth;
	}
	dialog->DepthPopup()->MessageReceived(QE_Message(MSG_COMPRESSION_DEPTH + 1));
	dialog->TransferValues(true);
	EXPECT_EQ(1, dialog->Depth());
	EXPECT_EQ(0, dialog->Encoder());	// "B", kept from 24 bits
	EXPECT_EQ(1, dialog->Quality());
}

TEST(MovieCompressionDialogTest, WithoutDepthsThereIsNoDepthRow)
{
	CompressionEncoders encoders = [](int) { return std::vector<QE_String>{"A", "B"}; };
	std::unique_ptr<MovieCompressionDialog> dialog(new MovieCompressionDialog(encoders,
		std::vector<QE_String>{"q"}, std::vector<QE_String>(), 5, 0, 0, nullptr));
	EXPECT_EQ(nullptr, dialog->DepthPopup());
	EXPECT_STREQ("A", dialog->EncoderPopup()->Menu()->FirstCheckedLabel());	// 5 is clamped
}

// The dialogs run modally, answered by a key pushed to their window.
class MovieCompressionRun : public ::testing::Test {
protected:
	void SetUp() override
	{
		if (!StartModalDisplay())
			GTEST_SKIP() << "no offscreen video driver";
		fClock = new QE_Wnd("compression test clock", QE_Rect(0, 0, 49, 49), false,
			WND_APPLICATION, nullptr);
		fClock->Show();
		fDriver.reset(new ModalDriver(fClock));
	}

	void TearDown() override
	{
		if (fClock == nullptr)
			return;
		fDriver.reset();
		fClock->Destroy();
		StopModalDisplay();
	}

	// Runs choose() with the key pressed in the dialog once it is up.
	bool Answer(SDL_Keycode key, const std::function<bool()>& choose)
	{
		fDriver->Start(std::vector<std::function<bool()>>{[key] {
			Uint32 id = WindowIdByTitle("Movie Compression");
			if (id == 0)
				return false;
			PushHostKey(id, key);
			return true;
		}});
		bool chosen = choose();
		EXPECT_FALSE(fDriver->Overran()) << "the dialog did not end";
		fDriver->Stop();
		return chosen;
	}

	QE_Wnd* fClock = nullptr;
	std::unique_ptr<ModalDriver> fDriver;
	MovieCompressionDialogs fDialogs;
};

int32_t
Code(const char* fourCharacters)
{
	uint32_t code = 0;
	for (int i = 0; i < 4; i++)
		code = code << 8 | uint8_t(fourCharacters[i]);
	return int32_t(code);
}

// Accepted as it opens, the dialog gives back the choice it opened on, or,
// when that codec is not offered for the frames, the codec that would have
// written it, else the first one offered.
TEST_F(MovieCompressionRun, QuickTimeOpensOnWhatWouldBeWritten)
{
	struct Case {
		const char* code;
		int depth;
		int width;
		const char* chosenCode;
	} cases[] = {
		{"png ", 32, 64, "png "},
		{"SVQ3", 24, 64, "mp4v"},	// written with the MPEG-4 fallback
		{"SVQ1", 32, 64, "raw "},	// Sorenson Video drops alpha
		{"SVQ1", 24, 4096, "raw "},	// and stops at 4095 pixels
	};
	for (const Case& c : cases) {
		QuickTimeSettings settings;
		settings.fCodecType = Code(c.code);
		settings.fDepth = c.depth;
		settings.fQuality = 1024;
		ASSERT_TRUE(Answer(SDLK_RETURN, [&] {
			return fDialogs.ChooseQuickTimeSettings(&settings, c.width, 48);
		})) << c.code;
		EXPECT_EQ(Code(c.chosenCode), settings.fCodecType) << c.code << " at " << c.depth;
		EXPECT_EQ(c.depth, settings.fDepth) << c.code;
		EXPECT_EQ(1024, settings.fQuality) << c.code;
	}
	QuickTimeSettings settings;
	settings.fCodecType = Code("png ");
	EXPECT_FALSE(Answer(SDLK_ESCAPE, [&] {
		return fDialogs.ChooseQuickTimeSettings(&settings, 64, 48);
	}));
	EXPECT_EQ(Code("png "), settings.fCodecType);
}

TEST_F(MovieCompressionRun, AviOpensOnTheRememberedEncoderWhenItTakesTheFrames)
{
	struct Case {
		const char* handler;
		int width;
		const char* chosen;
	} cases[] = {{"mpeg4", 64, "mpeg4"}, {"mpeg4", 8192, ""}, {"", 64, ""}};
	for (const Case& c : cases) {
		AviOptions options;
		options.fHandler = c.handler;
		options.fQuality = 5000;
		ASSERT_TRUE(Answer(SDLK_RETURN, [&] {
			return fDialogs.ChooseAviOptions(&options, c.width, 16, nullptr);
		})) << c.handler;
		EXPECT_STREQ(c.chosen, options.fHandler.CStr()) << c.handler << " at " << c.width;
		EXPECT_EQ(5000, options.fQuality);
	}
}

std::vector<std::string> sAlertLines;	// of the last alert answered

int
NoteAlert(QE_Wnd*, int, const char* line1, const char* line2, const char* line3, const char*,
	const char*, const char*)
{
	sAlertLines.clear();
	for (const char* line : {line1, line2, line3})
		sAlertLines.push_back(line != nullptr ? line : "");
	return 0;
}

// Encoders that cannot be asked offer nothing; the dialog and, on OK, an
// alert say why, naming the helper; a cancel is only a cancel.
TEST_F(MovieCompressionRun, OKWithoutAHelperToAskTheEncodersIsRefusedWithItsCause)
{
	std::string plain = std::string(VANU_TEST_TMP_DIR) + "/helper_plain_file";
	std::ofstream(plain) << "#!/bin/sh\n";
	ASSERT_EQ(0, chmod(plain.c_str(), 0644));
	std::string missing = std::string(VANU_TEST_TMP_DIR) + "/no_helper_here";
	struct Case {
		std::string helper;
		const char* problem;
		bool quickTime;
		SDL_Keycode key;
		bool alerted;
	} cases[] = {
		{missing, "is missing:", false, SDLK_RETURN, true},
		{plain, "is not executable:", false, SDLK_RETURN, true},
		{missing, "is missing:", true, SDLK_RETURN, true},
		{missing, "is missing:", false, SDLK_ESCAPE, false},
	};
	QE_AlertAnswerer previous = SetAlertAnswerer(NoteAlert);
	int side = 50;
	for (const Case& c : cases) {
		SCOPED_TRACE(c.helper + (c.quickTime ? " QuickTime" : " AVI"));
		HostSetEncoderHelper(c.helper.c_str());
		sAlertLines.clear();
		side++;	// frames no earlier question asked about
		bool chosen = Answer(c.key, [&] {
			if (c.quickTime) {
				QuickTimeSettings settings;
				return fDialogs.ChooseQuickTimeSettings(&settings, side, 16);
			}
			AviOptions options;
			return fDialogs.ChooseAviOptions(&options, side, 16, nullptr);
		});
		std::vector<QE_String> fault = EncoderQuestionFault();
		HostSetEncoderHelper(nullptr);
		EXPECT_FALSE(chosen);
		std::string cause = std::string("The encoders could not be asked: their helper program ")
			+ c.problem;
		ASSERT_EQ(2u, fault.size());
		EXPECT_EQ(cause, fault[0].CStr());
		EXPECT_EQ(c.helper, fault[1].CStr());
		std::vector<std::string> alert;
		if (c.alerted)
			alert = {"The movie cannot be written.", cause, c.helper};
		EXPECT_EQ(alert, sAlertLines);
	}
	SetAlertAnswerer(previous);
	EXPECT_TRUE(EncoderQuestionFault().empty()) << "the helper beside the program answers";
}

}	// namespace

}  // namespace moviecompressiondialog_test
