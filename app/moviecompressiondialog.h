// app/moviecompressiondialog.h: the compression dialogs of the movie writers:
// the encoder (an AVI file's FFmpeg encoders, or the QuickTime codecs), a
// quality and, for QuickTime, the depth, opened on the choice the writer
// remembers. Only encoders that write the frames at their size (and depth)
// are offered; when the encoders cannot be asked, the dialog says why and
// an OK is refused with an alert. MovieCompressionDialogs is what the
// writers call.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/qe_seams.h"
#include "core/qe_string.h"
#include "gui/qe_dialog.h"

class QE_PopupMenu;

enum {
	MSG_COMPRESSION_DEPTH = 6420,	// 6420 + the depth's index
	MSG_COMPRESSION_ENCODER = 6470,	// 6470 + the encoder's index
	MSG_COMPRESSION_QUALITY = 6440	// 6440 + the quality's index, 0 .. 6
};

// The labels of the encoders offered at a depth index (0 without depths).
typedef std::function<std::vector<QE_String>(int depth)> CompressionEncoders;

class MovieCompressionDialog : public QE_Dialog {
public:
	// With depths, a depth row comes first and choosing a depth offers the
	// encoders of that depth, keeping the chosen one when it is among them.
	// The chosen indices start at encoder, quality and depth (clamped into
	// the lists). The lines of a note, when given, stand above the buttons.
	MovieCompressionDialog(const CompressionEncoders& encoders,
		const std::vector<QE_String>& qualities, const std::vector<QE_String>& depths,
		int encoder, int quality, int depth, QE_Wnd* owner,
		const std::vector<QE_String>& note = std::vector<QE_String>());
	~MovieCompressionDialog() override;

	void MessageReceived(const QE_Message& message) override;
	void TransferValues(bool store) override;
	int Encoder() const { return fEncoder; }
	int Quality() const { return fQuality; }
	int Depth() const { return fDepth; }
	QE_PopupMenu* EncoderPopup() const { return fEncoderPopup; }
	QE_PopupMenu* QualityPopup() const { return fQualityPopup; }
	QE_PopupMenu* DepthPopup() const { return fDepthPopup; }	// null without depths

private:
	void OfferEncoders(int depth, int checked);

	CompressionEncoders fEncoders;
	int fEncoder;
	int fQuality;
	int fDepth;
	QE_PopupMenu* fEncoderPopup = nullptr;	// children of the layout
	QE_PopupMenu* fQualityPopup = nullptr;
	QE_PopupMenu* fDepthPopup = nullptr;
};

// What the dialogs offer for width x height frames at a depth (24, or 32
// keeping alpha): the AVI encoders by name (the empty name, uncompressed
// frames, first), and the QuickTime codes in the codec table's order.
std::vector<QE_String> AviCompressionEncoders(int width, int height, int depth = 24);
std::vector<int32_t> QuickTimeCompressionCodes(int width, int height, int depth);
// Why the encoders cannot be asked which frames they take, as two lines: that
// they cannot and what is wrong with the helper program that asks them, then
// the helper's path. Empty when they can be asked.
std::vector<QE_String> EncoderQuestionFault();

class MovieCompressionDialogs : public QE_MovieDialogs {
public:
	// The depth (24 bits, or 32 bits with alpha), "Uncompressed" and the AVI
	// encoders that take the frames at it, with the quality default or 0 to
	// 100 per cent.
	bool ChooseAviOptions(AviOptions* options, int width, int height, void* parentWindow) override;
	// The depth ("qtDepth"), the QuickTime codecs that write the frames at
	// that depth, and the six qualities.
	bool ChooseQuickTimeSettings(QuickTimeSettings* settings, int width, int height) override;
};
