// gui/qe_cursor.h: QE_Cursor, a system mouse cursor made from a 32-bit image.
// The image becomes two monochrome planes at construction: a pixel with any
// alpha is opaque, white when it has any colour and black otherwise. The
// system cursor itself is made the first time it is shown, so building
// cursors needs no display.
#pragma once

#include <cstdint>

class HostCursor;

class QE_Cursor {
public:
	// Pixels 0xAARRGGBB, rows of width pixels. An image under 16 x 16 makes
	// no cursor (IsValid false).
	QE_Cursor(const uint32_t* pixels, int width, int height, int hotX, int hotY);
	~QE_Cursor();	// destroys the system cursor
	QE_Cursor(const QE_Cursor&) = delete;
	QE_Cursor& operator=(const QE_Cursor&) = delete;

	bool IsValid() const { return fValid; }
	// The system cursor, made on the first call; null for an invalid cursor
	// or when the host has no cursors.
	HostCursor* Handle();
	void Show();	// nothing for an invalid cursor
	void Destroy();	// the system cursor goes; the next Handle makes it again

	// The planes' layout: fSize rows of fSize / 8 bytes, most
	// significant bit first. Transparency 1 is transparent; colour 1 is white.
	int Size() const { return fSize; }
	bool IsTransparent(int x, int y) const;
	bool IsWhite(int x, int y) const;
	int HotX() const { return fHotX; }
	int HotY() const { return fHotY; }

	static constexpr int kPlaneBytes = 1024;

private:
	uint8_t fTransparency[kPlaneBytes] = {};
	uint8_t fColor[kPlaneBytes] = {};
	HostCursor* fHandle = nullptr;	// owned; null until first shown
	int fSize = 0;					// the system cursor's width and height
	int fHotX = 0;
	int fHotY = 0;
	bool fValid = false;
};
