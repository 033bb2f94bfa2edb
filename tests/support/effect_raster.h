// tests/support/effect_raster.h: what the shape effect tests share: a shape
// raster with its work raster (a longer row and garbage on entry, as the
// contract allows), pixels as bytes, and the alpha-over of the composites
// worked out exactly.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "core/qe_imagecodec.h"
#include "core/qe_path.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_rect.h"
#include "core/qe_status.h"
#include "tests/support/bitmap32.h"

inline uint32_t
Argb(int a, int r, int g, int b)
{
	return uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}

// Source over destination with the destination's alpha kept, each channel
// s x a + d x (255 - a), divided by 255 and rounded.
inline uint32_t
OverKeepingAlpha(uint32_t source, uint32_t destination)
{
	double a = AlphaOf(source) / 255.0;
	auto mix = [a](int s, int d) { return int(std::lround(s * a + d * (1.0 - a))); };
	return Argb(AlphaOf(destination), mix(RedOf(source), RedOf(destination)),
		mix(GreenOf(source), GreenOf(destination)), mix(BlueOf(source), BlueOf(destination)));
}

// Colour channels within tolerance, alpha exact.
inline ::testing::AssertionResult
NearPixel(uint32_t expected, uint32_t actual, int tolerance)
{
	if (AlphaOf(expected) == AlphaOf(actual)
			&& std::abs(RedOf(expected) - RedOf(actual)) <= tolerance
			&& std::abs(GreenOf(expected) - GreenOf(actual)) <= tolerance
			&& std::abs(BlueOf(expected) - BlueOf(actual)) <= tolerance)
		return ::testing::AssertionSuccess();
	char text[96];
	snprintf(text, sizeof(text), "expected %08X within %d, got %08X", unsigned(expected),
		tolerance, unsigned(actual));
	return ::testing::AssertionFailure() << text;
}

// dst, and a work raster three pixels longer per row whose pixels start as
// seeded garbage; bounds default to the whole of dst.
struct EffectBuffers {
	EffectBuffers(int width, int height, uint32_t fill = 0)
		: fDst(width, height, fill), fWorkStore(width + 3, height),
		  fBounds(0, 0, width - 1, height - 1)
	{
		std::mt19937 garbage(uint32_t(width) * 7919u + uint32_t(height));
		for (uint32_t& word : fWorkStore.fWords)
			word = uint32_t(garbage());
		fWork = *fWorkStore.Info();
		fWork.fWidth = width;
	}

	Bitmap32 fDst;
	Bitmap32 fWorkStore;
	QE_BitmapInfo fWork;
	QE_Rect fBounds;
};

// Compares dst with the PNG tests/data/effects/NAME.png, each channel within
// tolerance; VANU_WRITE_GOLDENS=1 writes the picture instead (look at it
// before committing). Needs the image codecs installed.
inline void
ExpectMatchesGolden(const std::string& name, Bitmap32& dst, int tolerance)
{
	std::string path = std::string(VANU_TEST_DATA_DIR) + "/effects/" + name + ".png";
	int width = dst.fInfo.fWidth, height = dst.fInfo.fHeight;
	QE_PixelBuffer picture;
	ASSERT_EQ(QE_OK, picture.Allocate(width, height, 32));
	for (int y = 0; y < height; y++) {
		for (int x = 0; x < width; x++)
			std::memcpy(picture.PixelAddress(x, y), &dst.At(x, y), 4);
	}
	if (std::getenv("VANU_WRITE_GOLDENS") != nullptr) {
		ASSERT_EQ(QE_OK, SaveImage(QE_Path(path.c_str()), &picture, gPngFormat, 100)) << path;
		return;
	}
	QE_PixelBuffer golden;
	ASSERT_EQ(QE_OK, LoadImage(QE_Path(path.c_str()), &golden, 0)) << path;
	ASSERT_EQ(width, golden.Width());
	ASSERT_EQ(height, golden.Height());
	int differing = 0;
	for (int y = 0; y < height; y++) {
		for (int x = 0; x < width; x++) {
			uint32_t expected;
			std::memcpy(&expected, golden.PixelAddress(x, y), 4);
			::testing::AssertionResult near = NearPixel(expected, dst.At(x, y), tolerance);
			if (!near && differing++ < 5)
				ADD_FAILURE() << name << " at (" << x << ", " << y << "): " << near.message();
		}
	}
	EXPECT_EQ(0, differing) << name;
}
