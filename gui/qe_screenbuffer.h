// gui/qe_screenbuffer.h: QE_ScreenBuffer, a pixel buffer laid out as a
// device-independent bitmap section: a 40-byte bitmap header (with the colour
// table or bit masks) in a block of its own, and rows stored bottom-up at a
// padded width. Windows and the clipboard take such sections as they are;
// every drawing call still sees an ordinary top-down image through the
// negative row bytes.
#pragma once

#include <cstdint>

#include "core/qe_pixelbuffer.h"

class QE_ScreenBuffer : public QE_PixelBuffer {
public:
	QE_ScreenBuffer() = default;
	~QE_ScreenBuffer() override;	// frees the section, then the base

	// QE_OK (also when the shape is unchanged: the pixels are kept),
	// QE_BAD_ARGUMENT for a size that is not positive or a depth other than 8,
	// 15, 16, 24 and 32, QE_READ_FAILED when the section cannot be made.
	// Any failure leaves the buffer empty.
	int Allocate(int width, int height, int depth) override;
	void Free() override;

	// The header followed by the colour table or masks; null while empty.
	const uint8_t* BitmapInfo() const { return fHeader; }
	int HeaderBytes() const { return fHeaderBytes; }	// 40, 52 or 1064

	// The section's own description: padded width, height, bytes per stored
	// row and the first stored (bottom) row. Zero and null while empty.
	int SectionWidth() const { return fSectionWidth; }
	int SectionHeight() const { return fSectionHeight; }
	int SectionRowBytes() const { return fSectionRowBytes; }
	const uint8_t* SectionBits() const { return fSection; }

private:
	uint8_t* fHeader = nullptr;		// owned: the header block
	uint8_t* fSection = nullptr;	// owned: the pixels, bottom row first
	int fHeaderBytes = 0;
	int fSectionWidth = 0;
	int fSectionHeight = 0;
	int fSectionRowBytes = 0;
};
