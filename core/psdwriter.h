// core/psdwriter.h: PsdWriter, which writes a layered Photoshop document of
// 8-bit RGB: one full-size RGBA layer per call, each channel packed with
// PackBits, and the merged image that viewers and thumbnails show. All numbers
// in the file are big-endian.
#pragma once

#include <cstdint>
#include <cstdio>

struct QE_BitmapInfo;

class PsdWriter {
public:
	static constexpr int kMaxLayers = 256;	// entries of each channel-length table

	PsdWriter() = default;
	PsdWriter(const PsdWriter&) = delete;
	PsdWriter& operator=(const PsdWriter&) = delete;
	~PsdWriter();	// closes the file

	// Closes any open file and takes file, open for binary writing at its
	// start (takes ownership; Close closes it); QE_OK, or QE_READ_FAILED for
	// none (the writer then has no file).
	int Open(FILE* file);
	// Closes the file: QE_OK when every write since Open and the close itself
	// succeeded, else QE_WRITE_FAILED (a full disk cuts the file short); QE_OK
	// without a file.
	int Close();
	bool IsOpen() const { return fFile != nullptr; }
	// A write, seek or the flush of the open file failed; the file is cut.
	bool WriteFailed() const { return fWriteFailed; }

	// Per file: Open, WriteHeader, AddLayer for every layer (bottom layer first),
	// WriteLayerPixels once per layer in the same order, Finish, Close.

	// Writes everything up to the layer count and resets both layer counters.
	// QE_BAD_ARGUMENT (nothing written) for a size outside 1..30000, the limits
	// of the format; without a file nothing happens and QE_OK is answered.
	int WriteHeader(int width, int height);
	// Writes one layer record (name cut to 255 characters, null as empty; the
	// four-character blend key such as "norm"; opacity held to 0..255) and
	// answers the new layer count. QE_BAD_ARGUMENT, writing nothing, for a key
	// that is not four characters, a 257th layer, or a layer added after pixels
	// were written (its record would land inside the channel data). Without a
	// file or header nothing is written and the count is answered unchanged.
	int AddLayer(const char* name, const char* blendKey, int opacity);
	// Writes the channels alpha, red, green, blue of the next layer whose pixels
	// are missing, from 32-bit pixels 0xAARRGGBB of exactly the header's size.
	// QE_BAD_ARGUMENT for another size or form; QE_OK, writing nothing, without
	// a file or when every added layer already has its pixels.
	int WriteLayerPixels(const QE_BitmapInfo& bitmap);
	// Adds a transparent "Empty Layer" when none was added, closes the layer
	// section and writes the merged image that viewers show: the red, green
	// and blue of merged (32-bit, at least the header's size; the flattened
	// frame), or white without one. The caller closes the file. QE_OK, or
	// QE_WRITE_FAILED when a write of the file failed so far.
	int Finish(const QE_BitmapInfo* merged = nullptr);

	int CountLayers() const { return fLayerCount; }
	int CountLayersWritten() const { return fLayersWritten; }

	// The writing primitives; each does nothing without a file.
	void WriteByte(int value);
	void WriteShort(int value);
	void WriteLong(int64_t value);	// the low 32 bits
	// A length byte and the text (at most 255 characters), padded with zero
	// bytes so that both together fill a multiple of `multiple` bytes; answers
	// the bytes written.
	int WritePascalString(const char* text, int multiple);
	// Compression word, row byte counts and packed rows of one channel (-1
	// alpha, 0 red, 1 green, 2 blue) of layer fLayersWritten; its length goes
	// into that layer's record.
	void WriteChannel(const QE_BitmapInfo& bitmap, int channelId);
	// Packs a row of length bytes and answers the packed size.
	int WritePackBits(int length, const uint8_t* bytes);

private:
	int64_t Tell() const;
	void SeekTo(int64_t position);
	void PatchLong(int64_t position, int64_t value);
	void WriteBytes(const uint8_t* bytes, int count);
	void WriteMergedImage(const QE_BitmapInfo* picture);

	FILE* fFile = nullptr;			// owned; null when closed
	int fWidth = 0;					// 0 until a header is written
	int fHeight = 0;
	bool fWriteFailed = false;		// since Open
	int fLayerCount = 0;			// layer records written
	int fLayersWritten = 0;			// layers whose pixels are written
	int64_t fSectionLengthPos = 0;	// where the layer and mask section length goes
	int64_t fLayerInfoLengthPos = 0;	// where the layer info length goes
	// Where each layer's channel lengths sit in its record: [channel][layer],
	// channels in record order alpha, red, green, blue.
	int64_t fChannelLengthPos[4][kMaxLayers] = {};
};
