/*
 * Shows one modal dialog for choosing compressor, quality and sometimes depth, and turns its
 * answer into AVI options or QuickTime settings. Both entry points translate the stored values
 * into list indices, run the dialog through a shared helper, and translate the indices back only
 * after OK. The encoder list depends on the depth, so the dialog gets a callback that lists the
 * encoders for a depth index, and each entry point builds its own list again for the depth finally
 * chosen. An encoder index therefore has a meaning only together with its depth. When the encoders
 * cannot be asked, the reason is shown under the rows and again in the refusal after an empty
 * choice.
 */
#include "app/moviecompressiondialog.h"

#include <limits.h>

#include <cstdint>
#include <cstring>

#include "app/dialogbuttons.h"
#include "app/vanuapp.h"
#include "core/aviwriter.h"
#include "core/quicktime.h"
#include "gui/qe_alert.h"
#include "gui/qe_keys.h"
#include "gui/qe_layoutview.h"
#include "gui/qe_menu.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_popupmenu.h"
#include "gui/widgets/qe_statictext.h"
#include "lib_vanu/vanu_seams.h"
#include "platform/host_encoderquestion.h"

namespace {

const int kFollow = FOLLOW_LEFT | FOLLOW_TOP;
// The AVI qualities after "Default": 0, 25, 50, 75 and 100 per cent.
const int kAviQualitySteps = 5;

// An index outside the list becomes 0, not the nearest end: with 6 items, 9 gives 0. An empty list
// gives 0 as well, so the result alone does not prove that there is an item.
int
Clamp(int value, int count)
{
	return value < 0 || value >= count ? 0 : value;
}

// Each item's message is base plus its index, which lets a handler recover the index by
// subtracting base. The message ranges of the popups in one dialog must therefore not overlap.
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

// A right-aligned row of the label (string id, with its default text) and a
// popup of the items; returns the popup.
QE_PopupMenu*
AddPopupRow(QE_LayoutView* layout, int labelId, const char* label,
	const std::vector<QE_String>& items, int base, int checked)
{
	// The row opened here is closed by the Pop below, so that the next row starts in the outer
	// layout again.
	layout->PushH(ALIGN_RIGHT, 8, 0, 0, kFollow);
	layout->AddChild(new QE_StaticText(AppString(labelId, label).CStr(), TEXT_ALIGN_LEFT,
		kFollow), ALIGN_CENTER, 0);
	QE_PopupMenu* popup = NewPopup(label, items, base, checked);
	layout->AddChild(popup, ALIGN_CENTER, 0);
	layout->Pop();
	return popup;
}

}	// namespace

// Builds the rows from the depth down, because the encoders on offer are those of the checked
// depth. fEncoder starts at 0 and is set once that list is known. Without depths there is no depth
// row, and the other methods test fDepthPopup for null.
MovieCompressionDialog::MovieCompressionDialog(const CompressionEncoders& encoders,
	const std::vector<QE_String>& qualities, const std::vector<QE_String>& depths, int encoder,
	int quality, int depth, QE_Wnd* owner, const std::vector<QE_String>& note)
	:
	QE_Dialog(AppString(6430, "Movie Compression").CStr(), owner, kFollow),
	fEncoders(encoders),
	fEncoder(0),
	fQuality(Clamp(quality, int(qualities.size()))),
	fDepth(Clamp(depth, int(depths.size())))
{
	QE_LayoutView* layout = new QE_LayoutView(1, 8, 8, 8, kFollow);
	AddView(layout);
	if (!depths.empty())
		fDepthPopup = AddPopupRow(layout, 6441, "Depth", depths, MSG_COMPRESSION_DEPTH, fDepth);
	std::vector<QE_String> offered = fEncoders(fDepth);
	fEncoder = Clamp(encoder, int(offered.size()));
	fEncoderPopup = AddPopupRow(layout, 6431, "Compressor", offered, MSG_COMPRESSION_ENCODER,
		fEncoder);
	fQualityPopup = AddPopupRow(layout, 6432, "Quality", qualities, MSG_COMPRESSION_QUALITY,
		fQuality);
	for (const QE_String& line : note)
		layout->AddChild(new QE_StaticText(line.CStr(), TEXT_ALIGN_LEFT, kFollow), ALIGN_LEFT, 0);
	AddOKCancelRow(this, layout);
}

MovieCompressionDialog::~MovieCompressionDialog() = default;

// Handles only the depth popup, whose choice changes the encoder list. With no depth popup the
// count is 0, the range is empty and every message goes on to QE_Dialog. Choosing the depth
// already set keeps the encoder menu as it is.
void
MovieCompressionDialog::MessageReceived(const QE_Message& message)
{
	int depthCount = fDepthPopup != nullptr ? fDepthPopup->Menu()->CountItems() : 0;
	if (message.fWhat >= MSG_COMPRESSION_DEPTH && message.fWhat < MSG_COMPRESSION_DEPTH + depthCount) {
		int depth = message.fWhat - MSG_COMPRESSION_DEPTH;
		if (depth != fDepth) {
			fDepth = depth;
			// The encoder chosen so far stays when the new depth offers it.
			const char* chosen = fEncoderPopup->Menu()->FirstCheckedLabel();
			// The encoder is matched by label, since its index may differ at the new depth. The
			// label comes from the current menu and must be compared before OfferEncoders deletes
			// that menu. Without a match the first encoder is checked.
			std::vector<QE_String> offered = fEncoders(fDepth);
			int keep = 0;
			for (size_t i = 0; i < offered.size(); i++)
				if (offered[i] == chosen)
					keep = int(i);
			OfferEncoders(fDepth, keep);
		}
		return;
	}
	QE_Dialog::MessageReceived(message);
}

// Replaces the encoder menu with the list for the depth index. The old menu is taken off the popup
// before it is deleted, so the popup is not left with a freed menu.
void
MovieCompressionDialog::OfferEncoders(int depth, int checked)
{
	std::vector<QE_String> offered = fEncoders(depth);
	QE_Menu* previous = fEncoderPopup->Menu();
	fEncoderPopup->ClearMenu();
	delete previous;
	QE_Menu* menu = new QE_Menu("Compressor");
	for (size_t i = 0; i < offered.size(); i++)
		menu->AddItem(offered[i].CStr(), 0, MSG_COMPRESSION_ENCODER + int(i));
	fEncoder = Clamp(checked, int(offered.size()));
	menu->SetChecked(MSG_COMPRESSION_ENCODER + fEncoder, true);
	fEncoderPopup->SetMenu(menu);
	fEncoderPopup->Redraw();
}

// Reads the checked items into the fields. Nothing is done when store is false, as the constructor
// has already checked the starting items. A popup with nothing checked gives 0, also when its list
// is empty, so callers must test the index against their list.
void
MovieCompressionDialog::TransferValues(bool store)
{
	if (!store)
		return;
	int encoder = fEncoderPopup->Menu()->FirstChecked();
	int quality = fQualityPopup->Menu()->FirstChecked();
	fEncoder = encoder < 0 ? 0 : encoder;
	fQuality = quality < 0 ? 0 : quality;
	if (fDepthPopup != nullptr) {
		int depth = fDepthPopup->Menu()->FirstChecked();
		fDepth = depth < 0 ? 0 : depth;
	}
}

// The dialog reports its choice from TransferValues, which runs before the
// host window deletes it; Finished copies it out while the dialog is alive.
namespace {

struct Choice {
	int encoder = 0;
	int quality = 0;
	int depth = 0;
};

class ChoosingDialog : public MovieCompressionDialog {
public:
	ChoosingDialog(const CompressionEncoders& encoders, const std::vector<QE_String>& qualities,
		const std::vector<QE_String>& depths, const Choice& start, QE_Wnd* owner,
		const std::vector<QE_String>& note, Choice* out)
		:
		MovieCompressionDialog(encoders, qualities, depths, start.encoder, start.quality,
			start.depth, owner, note),
		fOut(out)
	{
	}

	// Writes only on OK, so any other result leaves the caller's Choice as it was.
	void Finished(int result) override
	{
		if (result == MSG_OK) {
			fOut->encoder = Encoder();
			fOut->quality = Quality();
			fOut->depth = Depth();
		}
	}

private:
	// Not owned; it must stay valid until the dialog has finished. RunChoice points it at a local
	// that outlives DoModal.
	Choice* fOut;
};

// The dialog says why the encoders cannot be asked, when they cannot.
bool
RunChoice(const CompressionEncoders& encoders, const std::vector<QE_String>& qualities,
	const std::vector<QE_String>& depths, Choice& choice, QE_Wnd* owner)
{
	Choice chosen = choice;
	// The export window that asks is not on the screen yet while it prepares
	// its movie, and QuickTime names no window: the dialog would then be kept
	// above nothing, and a click on the main window would bury it there.
	ChoosingDialog* dialog = new ChoosingDialog(encoders, qualities, depths, choice,
		OwnerOnScreen(owner), EncoderQuestionFault(), &chosen);
	// From here on only the copy in chosen is read, as the dialog may already be deleted.
	if (dialog->DoModal() != MSG_OK)
		return false;
	choice = chosen;
	return true;
}

// OK in a dialog that offered no encoder: the movie cannot be written, and why.
void
RefuseEmptyChoice(QE_Wnd* owner)
{
	// No fault means that the encoders could be asked and none took the frames. Otherwise the
	// first line is the problem and the second the helper's path, shown as the alert's further
	// text.
	std::vector<QE_String> why = EncoderQuestionFault();
	if (why.empty())
		why.push_back(AppString(6447, "No compressor writes frames of this size."));
	ShowAlert(OwnerOnScreen(owner), ALERT_WARNING,
		AppString(6448, "The movie cannot be written.").CStr(), why[0].CStr(),
		why.size() > 1 ? why[1].CStr() : nullptr, AppString(100, "OK").CStr(), nullptr, nullptr);
}

// Gives an empty string for a code that is not in the table.
const char*
QuickTimeCodecName(int32_t code)
{
	for (int i = 0; i < CountQuickTimeCodecs(); i++) {
		int32_t entry = 0;
		const char* name = nullptr;
		if (QuickTimeCodecAt(i, &entry, &name) && entry == code)
			return name;
	}
	return "";
}

}	// namespace

// The AVI encoders offered: "Uncompressed" (no name) first, then the
// encoders that take the frames, by name; at 32 bits only those that keep
// the alpha.
std::vector<QE_String>
AviCompressionEncoders(int width, int height, int depth)
{
	std::vector<QE_String> names;
	if (AviEncoderTakes(nullptr, width, height, depth))
		names.push_back(QE_String());
	// The names are the values stored in the options, not labels. "rawvideo" is left out because
	// the empty name already stands for uncompressed frames.
	for (int i = 0; i < CountAviEncoders(); i++) {
		const char* name = AviEncoderName(i);
		if (name != nullptr && strcmp(name, "rawvideo") != 0
				&& AviEncoderTakes(name, width, height, depth))
			names.push_back(QE_String(name));
	}
	return names;
}

// The QuickTime codes offered at a depth, in the table's order.
std::vector<int32_t>
QuickTimeCompressionCodes(int width, int height, int depth)
{
	std::vector<int32_t> codes;
	for (int i = 0; i < CountQuickTimeCodecs(); i++) {
		int32_t code = 0;
		if (QuickTimeCodecAt(i, &code, nullptr) && QuickTimeCodecTakes(code, width, height, depth))
			codes.push_back(code);
	}
	return codes;
}

// Empty when the helper is ready; otherwise two lines, the problem and the helper's path.
std::vector<QE_String>
EncoderQuestionFault()
{
	char path[PATH_MAX];
	QE_String problem;
	switch (HostEncoderHelperState(path, int(sizeof(path)))) {
		case HOST_HELPER_READY:
			return std::vector<QE_String>();
		case HOST_HELPER_MISSING:
			problem = AppString(6444,
				"The encoders could not be asked: their helper program is missing:");
			break;
		case HOST_HELPER_NOT_EXECUTABLE:
			problem = AppString(6445,
				"The encoders could not be asked: their helper program is not executable:");
			break;
		case HOST_HELPER_FAILED:
			problem = AppString(6446,
				"The encoders could not be asked: their helper program did not start:");
			break;
	}
	return std::vector<QE_String>{problem, QE_String(path)};
}

// The depth labels of both dialogs: a choice that keeps alpha says so.
static QE_String
DepthLabel(int depth)
{
	// Every value but 32 gets the 24-bit label, so a further depth would need a label of its own
	// here.
	return depth == 32 ? AppString(6443, "32 bits, with alpha") : AppString(6442, "24 bits");
}

bool
MovieCompressionDialogs::ChooseAviOptions(AviOptions* options, int width, int height,
	void* parentWindow)
{
	// choice.depth is an index into this table, not a number of bits. A stored depth that is not
	// listed keeps index 0, which is 24 bits.
	static const int kAviDepths[] = {24, 32};
	std::vector<QE_String> depths;
	Choice choice;
	for (int i = 0; i < 2; i++) {
		depths.push_back(DepthLabel(kAviDepths[i]));
		if (kAviDepths[i] == options->fDepth)
			choice.depth = i;
	}
	std::vector<QE_String> names = AviCompressionEncoders(width, height, kAviDepths[choice.depth]);
	for (size_t i = 0; i < names.size(); i++)
		if (options->fHandler == names[i])
			choice.encoder = int(i);
	// Takes a depth index and keeps the order of AviCompressionEncoders, replacing only the empty
	// name with a label. An index chosen in the dialog thus finds the same entry in the list of
	// names.
	CompressionEncoders labels = [width, height](int depth) {
		std::vector<QE_String> shown;
		for (const QE_String& name : AviCompressionEncoders(width, height, kAviDepths[depth]))
			shown.push_back(name.IsEmpty() ? AppString(6433, "Uncompressed") : name);
		return shown;
	};
	std::vector<QE_String> qualities;
	qualities.push_back(AppString(6434, "Default"));
	for (int step = 0; step < kAviQualitySteps; step++) {
		QE_String label;
		label.AppendInt(step * 25).Append("%");
		qualities.push_back(label);
	}
	// Index 0 is "Default", for any negative quality; the others are rounded to the nearest step
	// of 2500. A quality of 6000 gives 1 + 7250 / 2500 = 3, the "50%" item, and is stored as (3 -
	// 1) * 2500 = 5000 after OK. A value past the last step, such as 20000, gives 9, which the
	// dialog turns into "Default".
	choice.quality = options->fQuality < 0 ? 0 : 1 + (options->fQuality + 1250) / 2500;
	if (!RunChoice(labels, qualities, depths, choice, static_cast<QE_Wnd*>(parentWindow)))
		return false;
	// The depth may have changed in the dialog, so the index is looked up in the list for the new
	// depth. The options are written only after the empty list is ruled out; a cancelled or
	// refused choice leaves them untouched.
	names = AviCompressionEncoders(width, height, kAviDepths[choice.depth]);
	if (names.empty()) {
		RefuseEmptyChoice(static_cast<QE_Wnd*>(parentWindow));
		return false;
	}
	options->fHandler = names[size_t(choice.encoder) < names.size() ? size_t(choice.encoder) : 0];
	options->fDepth = kAviDepths[choice.depth];
	options->fQuality = choice.quality == 0 ? -1 : (choice.quality - 1) * 2500;
	return true;
}

bool
MovieCompressionDialogs::ChooseQuickTimeSettings(QuickTimeSettings* settings, int width,
	int height)
{
	std::vector<QE_String> depths;
	Choice choice;
	for (int i = 0; i < CountQuickTimeDepths(); i++) {
		int depth = QuickTimeDepthAt(i);
		depths.push_back(DepthLabel(depth));
		if (depth == settings->fDepth)
			choice.depth = i;
	}
	// The code stored, or else the codec that would write it (a code without
	// an encoder of its own is written with the fallback).
	std::vector<int32_t> codes
		= QuickTimeCompressionCodes(width, height, QuickTimeDepthAt(choice.depth));
	const char* writtenWith = QuickTimeEncoderFor(settings->fCodecType);
	int exact = -1;
	int written = -1;
	// The whole list is searched, so an exact code wins even after an earlier code with the same
	// encoder. With a shared encoder at 1 and the exact code at 3 the choice is 3; without the
	// exact code it is 1, and with neither it is 0.
	for (size_t i = 0; i < codes.size(); i++) {
		if (codes[i] == settings->fCodecType)
			exact = int(i);
		if (written < 0 && strcmp(QuickTimeEncoderFor(codes[i]), writtenWith) == 0)
			written = int(i);
	}
	choice.encoder = exact >= 0 ? exact : written >= 0 ? written : 0;
	CompressionEncoders labels = [width, height](int depth) {
		std::vector<QE_String> shown;
		for (int32_t code : QuickTimeCompressionCodes(width, height, QuickTimeDepthAt(depth)))
			shown.push_back(QE_String(QuickTimeCodecName(code)));
		return shown;
	};
	// The order must agree with QuickTimeIndexOfQuality and QuickTimeQualityOfIndex, which convert
	// by position. The labels take the string ids 6435 to 6440; 6441 is already the depth row's
	// label.
	static const char* const kQualities[] = {"Minimum", "Low", "Normal", "High", "Maximum",
		"Lossless"};
	std::vector<QE_String> qualities;
	for (int i = 0; i < 6; i++)
		qualities.push_back(AppString(6435 + i, kQualities[i]));
	choice.quality = QuickTimeIndexOfQuality(settings->fQuality);
	if (!RunChoice(labels, qualities, depths, choice, nullptr))
		return false;
	// As for AVI, the codes are listed again for the chosen depth before the index is used, and
	// the settings change only when there is a code to store.
	codes = QuickTimeCompressionCodes(width, height, QuickTimeDepthAt(choice.depth));
	if (codes.empty()) {
		RefuseEmptyChoice(nullptr);
		return false;
	}
	settings->fCodecType = codes[size_t(choice.encoder) < codes.size() ? size_t(choice.encoder) : 0];
	settings->fDepth = QuickTimeDepthAt(choice.depth);
	settings->fQuality = QuickTimeQualityOfIndex(choice.quality);
	return true;
}
