/*
 * Keeps a clip region in window coordinates and copies buffers to the window through it. A clip
 * starts as one rectangle, and the frames of the layers above the port's layer are then cut out of
 * it. BlitBuffer turns the remaining pieces into a rectangle list for the host, passing 32-bit
 * pixels directly and widening other depths into a temporary copy first. Init has to supply the
 * window handle before anything is drawn, and a layer set later affects the clip only at the next
 * ResetClip, ClipToRect or ExcludeUpperLayers.
 */
#include "gui/qe_screenport.h"

#include <vector>

#include "core/qe_bitmapinfo.h"
#include "core/qe_dither.h"
#include "core/qe_pixelaccess.h"
#include "core/qe_status.h"
#include "gui/qe_layer.h"
#include "gui/qe_screenbuffer.h"
#include "gui/qe_wnd.h"
#include "platform/host_window.h"

QE_ScreenPort::QE_ScreenPort(QE_Wnd* window)
	:
	fWindow(window)
{
}

QE_ScreenPort::~QE_ScreenPort() = default;

void
QE_ScreenPort::Init(HostWindow* handle)
{
	fHandle = handle;
	ResetClip();
}

void
QE_ScreenPort::ResetClip()
{
	// The whole frame is set, including parts under higher layers; those go only when
	// ExcludeUpperLayers is called.
	if (fLayer != nullptr)
		fClip.Set(fLayer->Frame());
	else if (fWindow != nullptr)
		fClip.Set(fWindow->Bounds());
	else
		fClip.MakeEmpty();
}

void
QE_ScreenPort::ClipToRect(int left, int top, int right, int bottom)
{
	// Replaces the earlier clip instead of narrowing it, so the result is not limited to the
	// layer's frame.
	fClip.Set(QE_Rect(left, top, right, bottom));
	ExcludeUpperLayers();
}

void
QE_ScreenPort::ExcludeUpperLayers()
{
	if (fWindow == nullptr || fLayer == nullptr)
		return;
	// A higher index lies further up. A layer that is not in the window has nothing known above
	// it, so the clip stays as it is.
	int index = fWindow->IndexOfLayer(fLayer);
	if (index < 0)
		return;
	for (int i = index + 1; i < fWindow->CountLayers(); i++) {
		QE_Layer* upper = fWindow->LayerAt(i);
		if (upper == nullptr)
			continue;
		QE_Rect frame = upper->Frame();
		ExcludeRect(frame.left, frame.top, frame.right, frame.bottom);
	}
}

void
QE_ScreenPort::ExcludeRect(int left, int top, int right, int bottom)
{
	fClip.Exclude(QE_Rect(left, top, right, bottom));
}

// Channels of 5 and 6 bits widened to 8 with their high bits repeated below,
// so white stays white.
static uint32_t
Widen5(uint32_t value)
{
	// For example 16 becomes 128 | 4 = 132, and 31 becomes 248 | 7 = 255.
	return value << 3 | value >> 2;
}

static uint32_t
Widen6(uint32_t value)
{
	return value << 2 | value >> 4;
}

static void
ConvertRow(const uint8_t* from, uint32_t* to, int width, int depth)
{
	for (int x = 0; x < width; x++) {
		uint32_t r;
		uint32_t g;
		uint32_t b;
		// Depth 24 stores blue, green, red; the other depths reaching this point are 16-bit words
		// with red on top. At depth 16, 0xF800 gives red 31 and ends as 0xFFFF0000, with alpha
		// always opaque.
		if (depth == 24) {
			b = from[x * 3];
			g = from[x * 3 + 1];
			r = from[x * 3 + 2];
		} else {
			uint32_t word = LoadPixel16(from + x * 2);
			if (depth == 15) {
				r = Widen5(word >> 10 & 0x1F);
				g = Widen5(word >> 5 & 0x1F);
			} else {
				r = Widen5(word >> 11 & 0x1F);
				g = Widen6(word >> 5 & 0x3F);
			}
			b = Widen5(word & 0x1F);
		}
		to[x] = 0xFF000000u | r << 16 | g << 8 | b;
	}
}

// The buffer's pixels as 0xAARRGGBB words, rows top-down and packed; false
// for a depth without a conversion.
static bool
ConvertTo32(const QE_BitmapInfo& source, std::vector<uint32_t>* pixels)
{
	pixels->assign(size_t(source.fWidth) * size_t(source.fHeight), 0);
	// Palette pixels go through the core conversion, which needs a description of the packed
	// output: rows of fWidth * 4 bytes with no padding.
	if (source.fDepth == 8) {
		QE_BitmapInfo destination;
		destination.fData = reinterpret_cast<uint8_t*>(pixels->data());
		destination.fWidth = source.fWidth;
		destination.fHeight = source.fHeight;
		destination.fDepth = 32;
		destination.fBytesPerPixel = 4;
		destination.fRowBytes = source.fWidth * 4;
		return PaletteToARGB(&source, &destination, nullptr) == QE_OK;
	}
	if (source.fDepth != 15 && source.fDepth != 16 && source.fDepth != 24)
		return false;
	for (int y = 0; y < source.fHeight; y++) {
		ConvertRow(RowAddress(source, y), pixels->data() + size_t(y) * size_t(source.fWidth),
			source.fWidth, source.fDepth);
	}
	return true;
}

void
QE_ScreenPort::BlitBuffer(const QE_ScreenBuffer& buffer, int x, int y)
{
	// The handle is null until Init, and an empty clip leaves nothing to change.
	if (fHandle == nullptr || !buffer.IsValid() || fClip.IsEmpty())
		return;
	std::vector<host_rect> rects(size_t(fClip.CountRects()));
	for (int i = 0; i < fClip.CountRects(); i++) {
		const QE_Rect& piece = fClip.RectAt(i);
		rects[size_t(i)].left = piece.left;
		rects[size_t(i)].top = piece.top;
		rects[size_t(i)].right = piece.right;
		rects[size_t(i)].bottom = piece.bottom;
	}

	const QE_BitmapInfo& source = *buffer.Bitmap();
	// No copy is needed here: the negative row bytes go to the host along with the address of the
	// top row.
	if (source.fDepth == 32) {
		HostBlitToWindow(fHandle, source.fData, source.fWidth, source.fHeight,
			source.fRowBytes, x, y, rects.data(), int(rects.size()));
		return;
	}
	std::vector<uint32_t> pixels;
	if (!ConvertTo32(source, &pixels))
		return;
	// The copy is top-down, so its row step is positive, and the vector must outlive this call.
	HostBlitToWindow(fHandle, reinterpret_cast<const uint8_t*>(pixels.data()), source.fWidth,
		source.fHeight, source.fWidth * 4, x, y, rects.data(), int(rects.size()));
}
