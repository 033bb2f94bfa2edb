#include "app/moviecompressiondialog.h"

#include <cstdint>

#include "app/dialogbuttons.h"
#include "core/aviwriter.h"
#include "core/quicktime.h"
#include "gui/qe_keys.h"
#include "gui/qe_layoutview.h"
#include "gui/qe_menu.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_popupmenu.h"
#include "gui/widgets/qe_statictext.h"
#include "lib_vanu/vanu_seams.h"

namespace {

const int kFollow = FOLLOW_LEFT | FOLLOW_TOP;
// The AVI qualities after "Default": 0, 25, 50, 75 and 100 per cent.
const int kAviQualitySteps = 5;

int
Clamp(int value, int count)
{
	return value < 0 || value >= count ? 0 : value;
}

QE_PopupMenu*
NewPopup(const char* title, const std::vector<QE_String>& items, int base, int checked)
{
	QE_PopupMenu* popup = new QE_PopupMenu(200, true, kFollow);
	QE_Menu* menu = new QE_Menu(title);
	for (size_t i = 0; i < items.size(); i++)
		menu->AddItem(items[i].CStr(), 0, base + int(i));
	menu->SetChecked(base + checked, true);
	popup->SetMenu(menu);
	return popup;
}

}	// namespace

MovieCompressionDialog::MovieCompressionDialog(const std::vector<QE_String>& encoders,
	const std::vector<QE_String>& qualities, int encoder, int quality, QE_Wnd* owner)
	:
	QE_Dialog(AppString(6430, "Movie Compression").CStr(), owner, kFollow),
	fEncoder(Clamp(encoder, int(encoders.size()))),
	fQuality(Clamp(quality, int(qualities.size())))
{
	QE_LayoutView* layout = new QE_LayoutView(1, 8, 8, 8, kFollow);
	AddView(layout);
	layout->PushH(ALIGN_RIGHT, 8, 0, 0, kFollow);
	layout->AddChild(new QE_StaticText(AppString(6431, "Compressor").CStr(), TEXT_ALIGN_LEFT,
		kFollow), ALIGN_CENTER, 0);
	fEncoderPopup = NewPopup("Compressor", encoders, MSG_COMPRESSION_ENCODER, fEncoder);
	layout->AddChild(fEncoderPopup, ALIGN_CENTER, 0);
	layout->Pop();
	layout->PushH(ALIGN_RIGHT, 8, 0, 0, kFollow);
	layout->AddChild(new QE_StaticText(AppString(6432, "Quality").CStr(), TEXT_ALIGN_LEFT,
		kFollow), ALIGN_CENTER, 0);
	fQualityPopup = NewPopup("Quality", qualities, MSG_COMPRESSION_QUALITY, fQuality);
	layout->AddChild(fQualityPopup, ALIGN_CENTER, 0);
	layout->Pop();
	AddOKCancelRow(this, layout);
}

MovieCompressionDialog::~MovieCompressionDialog() = default;

void
MovieCompressionDialog::TransferValues(bool store)
{
	if (!store)
		return;
	int encoder = fEncoderPopup->Menu()->FirstChecked();
	int quality = fQualityPopup->Menu()->FirstChecked();
	fEncoder = encoder < 0 ? 0 : encoder;
	fQuality = quality < 0 ? 0 : quality;
}

// The dialog reports its choice from TransferValues, which runs before the
// host window deletes it; Finished copies it out while the dialog is alive.
namespace {

class ChoosingDialog : public MovieCompressionDialog {
public:
	ChoosingDialog(const std::vector<QE_String>& encoders, const std::vector<QE_String>& qualities,
		int encoder, int quality, QE_Wnd* owner, int* encoderOut, int* qualityOut)
		:
		MovieCompressionDialog(encoders, qualities, encoder, quality, owner),
		fEncoderOut(encoderOut),
		fQualityOut(qualityOut)
	{
	}

	void Finished(int result) override
	{
		if (result == MSG_OK) {
			*fEncoderOut = Encoder();
			*fQualityOut = Quality();
		}
	}

private:
	int* fEncoderOut;
	int* fQualityOut;
};

bool
RunChoice(const std::vector<QE_String>& encoders, const std::vector<QE_String>& qualities,
	int& encoder, int& quality, QE_Wnd* owner)
{
	int chosenEncoder = encoder;
	int chosenQuality = quality;
	ChoosingDialog* dialog = new ChoosingDialog(encoders, qualities, encoder, quality, owner,
		&chosenEncoder, &chosenQuality);
	if (dialog->DoModal() != MSG_OK)
		return false;
	encoder = chosenEncoder;
	quality = chosenQuality;
	return true;
}

}	// namespace

bool
MovieCompressionDialogs::ChooseAviOptions(AviOptions* options, void* parentWindow)
{
	std::vector<QE_String> encoders;
	encoders.push_back(AppString(6433, "Uncompressed"));
	int encoder = 0;
	for (int i = 0; i < CountAviEncoders(); i++) {
		const char* name = AviEncoderName(i);
		if (name == nullptr)
			continue;
		if (options->fHandler == name)
			encoder = int(encoders.size());
		encoders.push_back(QE_String(name));
	}
	std::vector<QE_String> qualities;
	qualities.push_back(AppString(6434, "Default"));
	for (int step = 0; step < kAviQualitySteps; step++) {
		QE_String label;
		label.AppendInt(step * 25).Append("%");
		qualities.push_back(label);
	}
	int quality = options->fQuality < 0 ? 0 : 1 + (options->fQuality + 1250) / 2500;
	if (!RunChoice(encoders, qualities, encoder, quality, static_cast<QE_Wnd*>(parentWindow)))
		return false;
	options->fHandler = encoder == 0 ? QE_String() : encoders[size_t(encoder)];
	options->fQuality = quality == 0 ? -1 : (quality - 1) * 2500;
	return true;
}

bool
MovieCompressionDialogs::ChooseQuickTimeSettings(QuickTimeSettings* settings)
{
	std::vector<QE_String> encoders;
	std::vector<int32_t> codes;
	int encoder = 0;
	for (int i = 0; i < CountQuickTimeCodecs(); i++) {
		int32_t code = 0;
		const char* name = nullptr;
		if (!QuickTimeCodecAt(i, &code, &name))
			continue;
		if (code == settings->fCodecType)
			encoder = int(codes.size());
		codes.push_back(code);
		encoders.push_back(QE_String(name));
	}
	if (codes.empty())
		return false;
	static const char* const kQualities[] = {"Minimum", "Low", "Normal", "High", "Maximum",
		"Lossless"};
	std::vector<QE_String> qualities;
	for (int i = 0; i < 6; i++)
		qualities.push_back(AppString(6435 + i, kQualities[i]));
	int quality = QuickTimeIndexOfQuality(settings->fQuality);
	if (!RunChoice(encoders, qualities, encoder, quality, nullptr))
		return false;
	settings->fCodecType = codes[size_t(encoder)];
	settings->fQuality = QuickTimeQualityOfIndex(quality);
	return true;
}
