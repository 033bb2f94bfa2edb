// tests/e2e/e2e_compression.cpp: the AVI Movie Compression dialog in a real
// window, for test_compression_menu.py, offering "Uncompressed" and 58
// encoders at 24 bits (as many as the program offers there with a full
// FFmpeg), the sixth encoder and the quality "50%" chosen.
//   e2e_compression  prints "popup NAME X Y L R" for the Compressor and
//     Quality buttons (their centres and left and right edges in the dialog
//     window) and "open". While a menu shows: "shown TITLE L T R B" when it
//     opens and, then and at every drawing of its items, "item I X Y" for
//     each item shown (its centre) and "strips X1 X2 Y" (the centres of its
//     scroll arrows, -1 when it does not scroll), then "drawn". For every
//     choice "chose encoder I LABEL" or "chose quality I LABEL"; after the
//     dialog "closed OK|CANCEL encoder I quality Q".
#include <cstdio>
#include <vector>

#include "app/moviecompressiondialog.h"
#include "core/qe_message.h"
#include "core/qe_string.h"
#include "gui/qe_app.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_layer.h"
#include "gui/qe_menu.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_popupmenu.h"
#include "platform/host_events.h"
#include "tests/e2e/e2e_hostwindow.h"

namespace {

const char* const kEncoders[] = {
	"a64multi", "a64multi5", "alias_pix", "amv", "apng", "asv1", "asv2", "avrp", "avui", "ayuv",
	"bmp", "cinepak", "cljr", "dnxhd", "dpx", "dvvideo", "ffv1", "ffvhuff", "fits", "flashsv",
	"flashsv2", "flv", "gif", "h261", "h263", "h263p", "hap", "huffyuv", "jpeg2000", "jpegls",
	"libopenjpeg", "libx264", "libx264rgb", "libxvid", "ljpeg", "magicyuv", "mjpeg",
	"mpeg1video", "mpeg2video", "mpeg4", "msmpeg4", "msmpeg4v2", "msvideo1", "pam", "pbm",
	"pcx", "pgm", "pgmyuv", "png", "ppm", "prores", "qtrle", "r10k", "r210", "rawvideo",
	"roqvideo", "rpza", "sgi"};
const int kChosenEncoder = 6;
const int kChosenQuality = 3;

class ShownMenu : public QE_Menu {
public:
	explicit ShownMenu(const char* title) : QE_Menu(title) {}

	// The items are first drawn before the menu is held inside the window:
	// where they show is told once it has moved.
	void Attached() override
	{
		QE_Menu::Attached();
		QE_Rect frame = Frame();
		std::printf("shown %s %d %d %d %d\n", Title(), frame.left, frame.top, frame.right,
			frame.bottom);
		PrintItems();
	}

	void Draw() override
	{
		QE_Menu::Draw();
		PrintItems();
	}

private:
	void PrintItems() const
	{
		for (int i = 0; i < CountItems(); i++) {
			if (!IsItemShown(i))
				continue;
			QE_Point centre = Centre(ItemRect(i));
			std::printf("item %d %d %d\n", i, centre.x, centre.y);
		}
		QE_Rect back = ScrollStrip(false);
		QE_Rect forward = ScrollStrip(true);
		bool scrolls = back.Width() > 0;
		std::printf("strips %d %d %d\n", scrolls ? Centre(back).x : -1,
			scrolls ? Centre(forward).x : -1, scrolls ? Centre(back).y : -1);
		std::printf("drawn\n");
		std::fflush(stdout);
	}

	QE_Point Centre(const QE_Rect& rect) const
	{
		return ConvertToWindow(QE_Point((rect.left + rect.right) / 2,
			(rect.top + rect.bottom) / 2));
	}
};

// The dialog's own menu, with the same items and check, in one that reports.
void
ReportFrom(QE_PopupMenu* popup)
{
	QE_Menu* old = popup->Menu();
	popup->ClearMenu();
	ShownMenu* menu = new ShownMenu(old->Title());
	for (int i = 0; i < old->CountItems(); i++)
		menu->AddItem(old->ItemLabelAt(i), 0, old->ItemMessage(i));
	menu->SetChecked(old->FirstCheckedMsg(), true);
	delete old;
	popup->SetMenu(menu);
}

void
PrintCentre(const char* name, QE_PopupMenu* popup)
{
	QE_Rect frame = popup->FrameInLayer();
	std::printf("popup %s %d %d %d %d\n", name, (frame.left + frame.right) / 2,
		(frame.top + frame.bottom) / 2, frame.left, frame.right);
}

class ReportingDialog : public MovieCompressionDialog {
public:
	using MovieCompressionDialog::MovieCompressionDialog;

	void MessageReceived(const QE_Message& message) override
	{
		Report(message.fWhat, MSG_COMPRESSION_ENCODER, EncoderPopup(), "encoder");
		Report(message.fWhat, MSG_COMPRESSION_QUALITY, QualityPopup(), "quality");
		MovieCompressionDialog::MessageReceived(message);
	}

	// Once in its window the dialog has its final layout.
	void Attached() override
	{
		MovieCompressionDialog::Attached();
		PrintCentre("compressor", EncoderPopup());
		PrintCentre("quality", QualityPopup());
		std::printf("open\n");
		std::fflush(stdout);
	}

	// The window deletes the dialog when it ends: what it holds is told now.
	void Finished(int result) override
	{
		std::printf("closed %s encoder %d quality %d\n", result == MSG_OK ? "OK" : "CANCEL",
			Encoder(), Quality());
		std::fflush(stdout);
	}

private:
	static void Report(int what, int base, QE_PopupMenu* popup, const char* name)
	{
		int index = what - base;
		if (index < 0 || index >= popup->Menu()->CountItems())
			return;
		std::printf("chose %s %d %s\n", name, index, popup->Menu()->ItemLabel(what));
		std::fflush(stdout);
	}
};

}	// namespace

int
main()
{
	if (!e2e_hostwindow::StartToolkit())
		return 1;
	QE_App app("E2E Compression", "1.0", false);
	QE_Wnd* window = e2e_hostwindow::ShowHostWindow("E2E Compression", QE_Rect(40, 40, 239, 139));

	CompressionEncoders encoders = [](int) {
		std::vector<QE_String> shown(1, QE_String("Uncompressed"));
		for (const char* name : kEncoders)
			shown.push_back(QE_String(name));
		return shown;
	};
	std::vector<QE_String> qualities;
	for (const char* label : {"Default", "0%", "25%", "50%", "75%", "100%"})
		qualities.push_back(QE_String(label));
	std::vector<QE_String> depths = {QE_String("24 bits"), QE_String("32 bits, with alpha")};
	ReportingDialog* dialog = new ReportingDialog(encoders, qualities, depths, kChosenEncoder,
		kChosenQuality, 0, window);
	ReportFrom(dialog->EncoderPopup());
	ReportFrom(dialog->QualityPopup());
	dialog->DoModal();
	window->Destroy();
	return 0;
}
