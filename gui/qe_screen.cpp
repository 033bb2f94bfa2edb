#include "gui/qe_screen.h"

#include "platform/host_screen.h"

int
BytesPerPixelOfScreenDepth(int bits)
{
	switch (bits) {
		case 8: return 1;
		case 15: return 2;
		case 16: return 2;
		case 24: return 3;
		default: return 4;
	}
}

int
ScreenBytesPerPixel()
{
	int bits = 32;
	HostScreenBitsPerPixel(&bits);
	return BytesPerPixelOfScreenDepth(bits);
}

// The desktop's own usable area already leaves out its panels wherever they
// are docked, which is what the taskbar rectangle was asked for.
QE_Rect
ScreenWorkArea()
{
	int left = 0;
	int top = 0;
	int width = 640;
	int height = 480;
	if (!HostScreenUsableBounds(&left, &top, &width, &height))
		HostScreenBounds(&left, &top, &width, &height);
	return QE_Rect(left, top, left + width - 1, top + height - 1);
}
