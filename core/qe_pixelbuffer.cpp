#include "core/qe_pixelbuffer.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "core/qe_rect.h"
#include "core/qe_status.h"
#include "platform/host_memory.h"

static int
BytesPerPixelOf(int depth)
{
	switch (depth) {
		case 8: return 1;
		case 15: return 2;
		case 16: return 2;
		case 24: return 3;
		case 32: return 4;
		default: return 0;
	}
}

static std::atomic<size_t> sLiveBytes{0};
static std::atomic<size_t> sPeakBytes{0};

static void
CountAllocated(size_t bytes)
{
	size_t live = sLiveBytes.fetch_add(bytes) + bytes;
	size_t peak = sPeakBytes.load();
	while (live > peak && !sPeakBytes.compare_exchange_weak(peak, live)) {
	}
}

size_t
QE_PixelBuffer::LiveBytes()
{
	return sLiveBytes.load();
}

size_t
QE_PixelBuffer::PeakBytes()
{
	return sPeakBytes.load();
}

void
QE_PixelBuffer::ResetPeakBytes()
{
	sPeakBytes.store(sLiveBytes.load());
}

QE_PixelBuffer::~QE_PixelBuffer()
{
	// The virtual slot is not used here: a subclass has already released its
	// own storage in its destructor.
	QE_PixelBuffer::Free();
}

int
QE_PixelBuffer::Allocate(int width, int height, int depth)
{
	if (IsValid() && width == fInfo.fWidth && height == fInfo.fHeight
			&& depth == fInfo.fDepth)
		return QE_OK;	// same shape: the block and its pixels are kept

	Free();
	int bytesPerPixel = BytesPerPixelOf(depth);
	if (width <= 0 || height <= 0 || bytesPerPixel == 0)
		return QE_BAD_ARGUMENT;

	// Rows are padded to 4 bytes. The row must fit the 32-bit fRowBytes and the
	// whole block an addressable size; a shape beyond that is refused rather
	// than allocated short.
	size_t rowBytes = (size_t(width) * size_t(bytesPerPixel) + 3) & ~size_t(3);
	if (rowBytes > size_t(std::numeric_limits<int32_t>::max()))
		return QE_BAD_ARGUMENT;
	if (size_t(height) > size_t(std::numeric_limits<ptrdiff_t>::max()) / rowBytes)
		return QE_BAD_ARGUMENT;

	fInfo.fWidth = width;
	fInfo.fHeight = height;
	fInfo.fDepth = depth;
	fInfo.fBytesPerPixel = bytesPerPixel;
	fInfo.fRowBytes = int32_t(rowBytes);

	size_t bytes = rowBytes * size_t(height);
	uint8_t* block = HostAllocatePixels(bytes);
	if (block == nullptr)
		return QE_NO_MEMORY;	// the size fields stay set, the buffer empty
	fOwnedData = block;
	CountAllocated(bytes);
	fInfo.fData = block;
	return QE_OK;
}

void
QE_PixelBuffer::Free()
{
	sLiveBytes.fetch_sub(OwnedBytes());
	HostFreePixels(fOwnedData);
	fOwnedData = nullptr;
	fInfo.fData = nullptr;
}

int
QE_PixelBuffer::GetBitmap(QE_BitmapInfo* out) const
{
	*out = fInfo;
	return IsValid() ? QE_OK : QE_NO_PIXELS;
}

int
QE_PixelBuffer::GetSubBitmap(QE_BitmapInfo* out, const QE_Rect& rect) const
{
	*out = fInfo;
	// The size fields keep the last allocation's values, so the rectangle is
	// tested against them even while the buffer is empty.
	QE_Rect clipped = rect;
	QE_Rect bounds(0, 0, fInfo.fWidth - 1, fInfo.fHeight - 1);
	if (!bounds.ClipRect(clipped))
		return QE_BAD_ARGUMENT;
	if (!IsValid())
		return QE_NO_PIXELS;
	out->fData = PixelAddress(clipped.left, clipped.top);
	out->fWidth = clipped.Width();
	out->fHeight = clipped.Height();
	return QE_OK;
}
