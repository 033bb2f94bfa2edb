// core/qe_pixelbuffer.h: QE_PixelBuffer, an owned off-screen block of pixels
// described by its QE_BitmapInfo, which is what bitmap operations are given.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/qe_bitmapinfo.h"

class QE_Rect;

class QE_PixelBuffer {
public:
	QE_PixelBuffer() = default;
	QE_PixelBuffer(const QE_PixelBuffer&) = delete;
	QE_PixelBuffer& operator=(const QE_PixelBuffer&) = delete;
	virtual ~QE_PixelBuffer();	// calls Free

	// Rows are padded to a multiple of 4 bytes; the pixels are not cleared. The
	// same shape again keeps the block and its pixels; any failure leaves the
	// buffer empty. QE_BAD_ARGUMENT for a bad size or depth, QE_NO_MEMORY.
	virtual int Allocate(int width, int height, int depth);
	virtual void Free();

	bool IsValid() const { return fInfo.fData != nullptr; }
	// Each answers -1 while the buffer is empty.
	int Width() const { return IsValid() ? fInfo.fWidth : -1; }
	int Height() const { return IsValid() ? fInfo.fHeight : -1; }
	int Depth() const { return IsValid() ? fInfo.fDepth : -1; }
	int BytesPerPixel() const { return IsValid() ? fInfo.fBytesPerPixel : -1; }
	int RowBytes() const { return IsValid() ? fInfo.fRowBytes : -1; }

	// Copies the description into out, also when empty; QE_NO_PIXELS when empty.
	int GetBitmap(QE_BitmapInfo* out) const;
	// Describes the pixels inside rect (normalised, clipped to the buffer) in the
	// buffer's own memory. QE_BAD_ARGUMENT when rect misses the buffer (tested
	// first, against the last allocation's size), QE_NO_PIXELS when empty.
	int GetSubBitmap(QE_BitmapInfo* out, const QE_Rect& rect) const;
	uint8_t* PixelAddress(int x, int y) const
	{
		return fInfo.fData + ptrdiff_t(x) * fInfo.fBytesPerPixel
			+ ptrdiff_t(y) * fInfo.fRowBytes;
	}
	// Valid only while the allocation lasts.
	QE_BitmapInfo* Bitmap() { return &fInfo; }
	const QE_BitmapInfo* Bitmap() const { return &fInfo; }

	// The bytes that the blocks of all buffers hold now, and the most they
	// held at once since ResetPeakBytes: what a render really takes in pixels.
	static size_t LiveBytes();
	static size_t PeakBytes();
	static void ResetPeakBytes();

protected:
	QE_BitmapInfo fInfo;				// fData is null while the buffer is empty
	uint8_t* fOwnedData = nullptr;	// the block Allocate obtained, owned; a subclass
									// with pixels from elsewhere sets fInfo and leaves
									// this null

	// The size of fOwnedData, from the shape it was allocated at.
	size_t OwnedBytes() const
	{
		return fOwnedData != nullptr ? size_t(fInfo.fRowBytes) * size_t(fInfo.fHeight) : 0;
	}
};
