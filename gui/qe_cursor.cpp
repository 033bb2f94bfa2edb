/*
 * Reduces a 32-bit image to two one-bit planes of the host's cursor size and builds the host
 * cursor from them on demand. The constructor sets fValid only once both planes are filled, so
 * after an early return Handle gives null. Destroy keeps the planes, which lets Handle build the
 * cursor again.
 */
#include "gui/qe_cursor.h"

#include <cstring>

#include "platform/host_cursor.h"

QE_Cursor::QE_Cursor(const uint32_t* pixels, int width, int height, int hotX, int hotY)
	:
	fHotX(hotX),
	fHotY(hotY)
{
	if (pixels == nullptr || width < 16 || height < 16)
		return;
	int size = HostSystemCursorSize();
	int rowBytes = size / 8;
	// Size 88 fits with 11 * 88 = 968 bytes a plane; 96 would need 1152 and is refused.
	if (size <= 0 || size % 8 != 0 || rowBytes * size > kPlaneBytes)
		return;
	fSize = size;
	// Starting fully transparent keeps the margin clear around a smaller image; a larger one is
	// cropped, not scaled.
	memset(fTransparency, 0xFF, sizeof(fTransparency));
	memset(fColor, 0, sizeof(fColor));

	int columns = width < size ? width : size;
	int rows = height < size ? height : size;
	for (int y = 0; y < rows; y++) {
		for (int x = 0; x < columns; x++) {
			uint32_t pixel = pixels[y * width + x];
			if ((pixel >> 24) == 0)
				continue;	// fully transparent whatever its colour
			uint8_t bit = uint8_t(0x80 >> (x & 7));
			int index = y * rowBytes + x / 8;
			fTransparency[index] &= uint8_t(~bit);
			if ((pixel & 0x00FFFFFF) != 0)
				fColor[index] |= bit;
		}
	}
	fValid = true;
}

QE_Cursor::~QE_Cursor()
{
	Destroy();
}

HostCursor*
QE_Cursor::Handle()
{
	if (fValid && fHandle == nullptr)
		fHandle = HostCreateCursor(fTransparency, fColor, fSize, fSize, fHotX, fHotY);
	return fHandle;
}

void
QE_Cursor::Show()
{
	HostShowCursor(Handle());
}

void
QE_Cursor::Destroy()
{
	HostDestroyCursor(fHandle);
	fHandle = nullptr;
}

bool
QE_Cursor::IsTransparent(int x, int y) const
{
	if (!fValid || x < 0 || y < 0 || x >= fSize || y >= fSize)
		return true;
	return (fTransparency[y * (fSize / 8) + x / 8] & (0x80 >> (x & 7))) != 0;
}

bool
QE_Cursor::IsWhite(int x, int y) const
{
	if (!fValid || x < 0 || y < 0 || x >= fSize || y >= fSize)
		return false;
	return (fColor[y * (fSize / 8) + x / 8] & (0x80 >> (x & 7))) != 0;
}
