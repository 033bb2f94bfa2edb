// app/moviecompressiondialog.h: the compression dialogs of the movie writers:
// the encoder (an AVI file's FFmpeg encoders, or the QuickTime codecs) and a
// quality, opened on the choice the writer remembers. MovieCompressionDialogs
// is what the writers call.
#pragma once

#include <vector>

#include "core/qe_seams.h"
#include "core/qe_string.h"
#include "gui/qe_dialog.h"

class QE_PopupMenu;

enum {
	MSG_COMPRESSION_ENCODER = 6470,	// 6470 + the encoder's index
	MSG_COMPRESSION_QUALITY = 6440	// 6440 + the quality's index, 0 .. 6
};

class MovieCompressionDialog : public QE_Dialog {
public:
	// Items of the encoder menu; the chosen indices start at encoder and
	// quality (clamped into the lists).
	MovieCompressionDialog(const std::vector<QE_String>& encoders,
		const std::vector<QE_String>& qualities, int encoder, int quality, QE_Wnd* owner);
	~MovieCompressionDialog() override;

	void TransferValues(bool store) override;
	int Encoder() const { return fEncoder; }
	int Quality() const { return fQuality; }
	QE_PopupMenu* EncoderPopup() const { return fEncoderPopup; }
	QE_PopupMenu* QualityPopup() const { return fQualityPopup; }

private:
	int fEncoder;
	int fQuality;
	QE_PopupMenu* fEncoderPopup = nullptr;	// children of the layout
	QE_PopupMenu* fQualityPopup = nullptr;
};

class MovieCompressionDialogs : public QE_MovieDialogs {
public:
	// "Uncompressed" and every AVI encoder, with the quality default or 0 to
	// 100 per cent.
	bool ChooseAviOptions(AviOptions* options, void* parentWindow) override;
	// Every QuickTime codec with the six qualities.
	bool ChooseQuickTimeSettings(QuickTimeSettings* settings) override;
};
