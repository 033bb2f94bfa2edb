// Mask planes, picking and bounds tracking of QE_Graphics.
#include "core/qe_graphics.h"

#include <cstddef>
#include <cstring>
#include <new>

#include "core/qe_pixelaccess.h"

static const int kMaxMaskPlanes = 8;
static const int kPickReach = 3;	// the pick window reaches 3 pixels each way

static int
Clamp(int value, int low, int high)
{
	if (value < low)
		return low;
	return value > high ? high : value;
}

static uint32_t
ReadPixelValue(const uint8_t* pixel, int bytesPerPixel)
{
	switch (bytesPerPixel) {
		case 1:
			return *pixel;
		case 2:
			return LoadPixel16(pixel);
		case 4:
			return LoadPixel32(pixel);
		default:
			return 0;
	}
}

static void
WritePixelValue(uint8_t* pixel, int bytesPerPixel, uint32_t value)
{
	if (bytesPerPixel == 1)
		*pixel = uint8_t(value);
	else if (bytesPerPixel == 2)
		StorePixel16(pixel, uint16_t(value));
	else
		StorePixel32(pixel, value);
}

void
QE_Graphics::PushMask(bool set)
{
	if (fMaskPlanes >= kMaxMaskPlanes || fTarget.fData == nullptr)
		return;
	size_t size = size_t(fTarget.fWidth) * size_t(fTarget.fHeight);
	if (fMask == nullptr) {
		fMask = new (std::nothrow) uint8_t[size];
		if (fMask == nullptr)
			return;	// no plane without memory for it
	}
	int plane = fMaskPlanes;
	fMaskBit = uint8_t(1 << plane);
	fMaskBitInverse = uint8_t(~fMaskBit);
	fMaskAll = uint8_t((2 << plane) - 1);
	if (plane == 0) {
		std::memset(fMask, set ? 0xFF : 0, size);
	} else if (set) {
		for (size_t i = 0; i < size; i++)
			fMask[i] |= fMaskBit;
	} else {
		for (size_t i = 0; i < size; i++)
			fMask[i] &= fMaskBitInverse;
	}
	fMaskPlanes = plane + 1;
}

void
QE_Graphics::PopMask()
{
	if (fMaskPlanes == 0)
		return;
	fMaskPlanes--;
	if (fMaskPlanes == 0) {
		fMaskBit = 0;
		fMaskBitInverse = 0xFF;
		fMaskAll = 0;
		SetFillMode(fFillMode);	// without planes only painting and hatching remain
		return;
	}
	fMaskBit = uint8_t(1 << (fMaskPlanes - 1));
	fMaskBitInverse = uint8_t(~fMaskBit);
	fMaskAll = uint8_t((1 << fMaskPlanes) - 1);
}

void
QE_Graphics::ClearMask()
{
	if (fMaskPlanes == 0 || fMask == nullptr)
		return;
	size_t size = size_t(fTarget.fWidth) * size_t(fTarget.fHeight);
	if (fMaskPlanes == 1) {
		std::memset(fMask, 0, size);
		return;
	}
	for (size_t i = 0; i < size; i++)
		fMask[i] &= fMaskBitInverse;
}

// Picking tells which candidate lies under a pixel. The caller fills the target
// (or the area around the point) with one colour, calls BeginPicking, then
// BeginDraw, sets the transform and a different drawing colour, and draws the
// candidates one by one, calling Pick after each: the first Pick that answers
// true names the candidate. Pick restores the window, so each candidate is
// tested on a clean one.
void
QE_Graphics::BeginPicking(int x, int y)
{
	if (fTarget.fData == nullptr || x < 0 || y < 0 || x >= fTarget.fWidth
			|| y >= fTarget.fHeight) {
		fPickPoint.Set(-1, -1);
		return;
	}
	fPickPoint.Set(x, y);
	int maxX = fTarget.fWidth - 1;
	int maxY = fTarget.fHeight - 1;
	fPickRect.Set(Clamp(x - kPickReach, 0, maxX), Clamp(y - kPickReach, 0, maxY),
		Clamp(x + kPickReach, 0, maxX), Clamp(y + kPickReach, 0, maxY));
	const uint8_t* corner = fTarget.fData + ptrdiff_t(fPickRect.top) * fTarget.fRowBytes
		+ ptrdiff_t(fPickRect.left) * fTarget.fBytesPerPixel;
	fPickValue = ReadPixelValue(corner, fTarget.fBytesPerPixel);
}

bool
QE_Graphics::Pick()
{
	int bytesPerPixel = fTarget.fBytesPerPixel;
	if (fPickPoint.x < 0 || fPickPoint.y < 0 || fTarget.fData == nullptr)
		return false;
	if (bytesPerPixel != 1 && bytesPerPixel != 2 && bytesPerPixel != 4)
		return false;
	bool hit = false;
	for (int y = fPickRect.top; y <= fPickRect.bottom; y++) {
		uint8_t* pixel = fTarget.fData + ptrdiff_t(y) * fTarget.fRowBytes
			+ ptrdiff_t(fPickRect.left) * bytesPerPixel;
		for (int x = fPickRect.left; x <= fPickRect.right; x++, pixel += bytesPerPixel) {
			if (ReadPixelValue(pixel, bytesPerPixel) != fPickValue) {
				WritePixelValue(pixel, bytesPerPixel, fPickValue);
				hit = true;
			}
		}
	}
	return hit;
}

void
QE_Graphics::ResetBounds()
{
	fBounds[0] = 1000000.0f;
	fBounds[1] = 1000000.0f;
	fBounds[2] = -1000000.0f;
	fBounds[3] = -1000000.0f;
}

void
QE_Graphics::GetBounds(float& minX, float& minY, float& maxX, float& maxY) const
{
	minX = fBounds[0];
	minY = fBounds[1];
	maxX = fBounds[2];
	maxY = fBounds[3];
}
