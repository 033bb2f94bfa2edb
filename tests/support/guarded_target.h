// tests/support/guarded_target.h: a rasterizer target of 1, 2 or 4 bytes per
// pixel inside a larger block whose border must survive every draw.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/qe_bitmapinfo.h"

// Keeps a raster inside a larger block whose border holds guard bytes, so that a draw straying
// outside the raster shows afterwards. The constructor fills the block with the guard byte, aims
// fTarget at the inner pixels and sets those to fill; a test then draws through fTarget and asks
// BorderIntact. fTarget points into fBytes, so that vector must not be resized while the target is
// in use.
struct GuardedTarget {
	static constexpr int kBorder = 2;
	static constexpr uint8_t kGuardByte = 0xEB;

	GuardedTarget(int width, int height, uint32_t fill = 0, int bytesPerPixel = 4)
		: fBytesPerPixel(bytesPerPixel),
		  fBlockWidth(width + 2 * kBorder),
		  fBytes(size_t(fBlockWidth) * size_t(height + 2 * kBorder) * size_t(bytesPerPixel),
		  	kGuardByte)
	{
		fTarget.fWidth = width;
		fTarget.fHeight = height;
		fTarget.fBytesPerPixel = bytesPerPixel;
		// Two-byte pixels are described as 15 bits deep, so the depth is not simply eight times
		// the byte count.
		fTarget.fDepth = bytesPerPixel == 1 ? 8 : (bytesPerPixel == 2 ? 15 : 32);
		// A row step crosses both side borders: 10 pixels of 4 bytes give (10 + 4) * 4 = 56 bytes.
		fTarget.fRowBytes = fBlockWidth * bytesPerPixel;
		fTarget.fData = Address(0, 0);
		for (int y = 0; y < height; y++)
			for (int x = 0; x < width; x++)
				Set(x, y, fill);
	}

	uint32_t At(int x, int y) const
	{
		// Narrow pixels overwrite only part of value, so the remaining bytes must start at zero.
		uint32_t value = 0;
		std::memcpy(&value, Address(x, y), size_t(fBytesPerPixel));
		return value;
	}

	void Set(int x, int y, uint32_t value)
	{
		std::memcpy(Address(x, y), &value, size_t(fBytesPerPixel));
	}

	bool BorderIntact() const
	{
		for (int y = -kBorder; y < fTarget.fHeight + kBorder; y++)
			for (int x = -kBorder; x < fTarget.fWidth + kBorder; x++) {
				if (x >= 0 && x < fTarget.fWidth && y >= 0 && y < fTarget.fHeight)
					continue;
				const uint8_t* pixel = Address(x, y);
				for (int i = 0; i < fBytesPerPixel; i++)
					if (pixel[i] != kGuardByte)
						return false;
			}
		return true;
	}

	// How many pixels differ from background.
	int CountNot(uint32_t background) const
	{
		int count = 0;
		for (int y = 0; y < fTarget.fHeight; y++)
			for (int x = 0; x < fTarget.fWidth; x++)
				count += At(x, y) != background ? 1 : 0;
		return count;
	}

	int fBytesPerPixel;
	// Must stay declared before fBytes, whose initializer uses it; members are initialized in
	// declaration order.
	int fBlockWidth;
	std::vector<uint8_t> fBytes;	// exactly the block, so writing past it fails under ASan
	QE_BitmapInfo fTarget;

private:
	uint8_t* Address(int x, int y)
	{
		// The border is added before the cast, so coordinates down to -kBorder never turn into
		// huge unsigned values. With 10 pixels of 4 bytes per row, (0, 0) lies at (2 * 14 + 2) * 4
		// = 120.
		return fBytes.data() + (size_t(y + kBorder) * size_t(fBlockWidth) + size_t(x + kBorder))
			* size_t(fBytesPerPixel);
	}

	const uint8_t* Address(int x, int y) const
	{
		return const_cast<GuardedTarget*>(this)->Address(x, y);
	}
};
