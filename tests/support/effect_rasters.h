// tests/support/effect_rasters.h: what the shape effect tests share: shape
// rasters, a document of a given height, and the arithmetic of the core calls
// the effects are built on (the alpha box blur, the alpha-over composite, the
// alpha remap), written out plainly so that expected pixels come from the
// formulas rather than from the code under test.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/qe_rect.h"
#include "core/qe_vector2.h"
#include "lib_vanu/vanudoc.h"
#include "tests/support/bitmap32.h"

inline uint32_t
Word(int r, int g, int b, int a)
{
	return uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}

// Rounded half away from zero, then held to 0..255.
inline int
RampByte(double value)
{
	double rounded = value < 0.0 ? -std::floor(-value + 0.5) : std::floor(value + 0.5);
	return int(std::max(0.0, std::min(255.0, rounded)));
}

// A document whose height converts the stored lengths.
struct EffectDoc {
	explicit EffectDoc(int height = 240) { fDoc.SetShape(height * 4 / 3, height); }
	VanuDoc* operator&() { return &fDoc; }
	VanuDoc fDoc;
};

// The alpha box blur: the box is size / 2 rounded, made odd, held to 3..128
// (size first held to 1..256); two passes along each row, then two along
// each column; output k is the floor of the mean of k - half .. k + width -
// half - 1, the edge pixels repeating. Only the pixels inside area change.
inline void
ReferenceBoxBlurAlpha(Bitmap32& raster, const QE_Rect& area, int size)
{
	size = std::max(1, std::min(256, size));
	int width = (size + 1) / 2;
	if (width % 2 == 0)
		width++;
	width = std::max(3, std::min(128, width));
	int half = width / 2;
	auto pass = [&](std::vector<int>& line) {
		std::vector<int> old = line;
		int n = int(old.size());
		for (int k = 0; k < n; k++) {
			int sum = 0;
			for (int i = k - half; i < k + width - half; i++)
				sum += old[size_t(std::max(0, std::min(n - 1, i)))];
			line[size_t(k)] = sum / width;
		}
	};
	auto setAlpha = [&](int x, int y, int a) {
		raster.At(x, y) = (raster.At(x, y) & 0x00FFFFFFu) | uint32_t(a) << 24;
	};
	for (int y = area.top; y <= area.bottom; y++) {
		std::vector<int> line;
		for (int x = area.left; x <= area.right; x++)
			line.push_back(AlphaOf(raster.At(x, y)));
		pass(line);
		pass(line);
		for (int x = area.left; x <= area.right; x++)
			setAlpha(x, y, line[size_t(x - area.left)]);
	}
	for (int x = area.left; x <= area.right; x++) {
		std::vector<int> line;
		for (int y = area.top; y <= area.bottom; y++)
			line.push_back(AlphaOf(raster.At(x, y)));
		pass(line);
		pass(line);
		for (int y = area.top; y <= area.bottom; y++)
			setAlpha(x, y, line[size_t(y - area.top)]);
	}
}

inline void
ReferenceBoxBlurAlpha(Bitmap32& raster, int size)
{
	ReferenceBoxBlurAlpha(raster, QE_Rect(0, 0, raster.fInfo.fWidth - 1,
		raster.fInfo.fHeight - 1), size);
}

// Alpha scaled to max: round(alpha x max / 255).
inline void
ReferenceRemapAlpha(Bitmap32& raster, int max)
{
	for (uint32_t& word : raster.fWords)
		word = (word & 0x00FFFFFFu) | uint32_t(RampByte(double(AlphaOf(word)) * max / 255.0)) << 24;
}

// over onto under without changing under's alpha: each colour channel the
// floor of over x a / 255 plus the floor of under x (255 - a) / 255.
inline uint32_t
ReferenceOver(uint32_t over, uint32_t under)
{
	uint32_t a = over >> 24;
	uint32_t out = under & 0xFF000000u;
	for (int shift = 0; shift <= 16; shift += 8) {
		uint32_t s = over >> shift & 0xFF;
		uint32_t d = under >> shift & 0xFF;
		out |= (s * a / 255 + d * (255 - a) / 255) << shift;
	}
	return out;
}

// over's colour with the smaller of the two alphas.
inline uint32_t
ReferenceMinAlpha(uint32_t over, uint32_t under)
{
	uint32_t a = std::min(over >> 24, under >> 24);
	return a << 24 | (over & 0x00FFFFFFu);
}

// A rectangle of colour rgb, fully covered inside and with the given alpha on
// its one-pixel rim, on transparent black.
inline void
PaintBlock(Bitmap32& raster, const QE_Rect& block, uint32_t rgb, int rimAlpha)
{
	for (int y = block.top; y <= block.bottom; y++) {
		for (int x = block.left; x <= block.right; x++) {
			bool rim = x == block.left || x == block.right || y == block.top || y == block.bottom;
			raster.At(x, y) = uint32_t(rim ? rimAlpha : 255) << 24 | rgb;
		}
	}
}

// The coverage of an anti-aliased band along points[0..3] (a cubic) as the
// layer drawing hands an outline to the effects: colour rgb, alpha the
// coverage, transparent elsewhere.
Bitmap32 StrokeCoverage(int size, const QE_Vector2 points[4], float width, uint32_t rgb);

// raster against the committed picture at path, every channel within
// tolerance; VANU_UPDATE_GOLDEN=1 writes the picture instead (look at it
// before committing).
void ExpectMatchesGoldenPicture(const std::string& path, const Bitmap32& raster, int tolerance);

#ifdef VANU_TEST_DATA_DIR
// The same for tests/data/effects/name.png.
inline void
ExpectMatchesEffectGolden(const char* name, const Bitmap32& raster, int tolerance)
{
	ExpectMatchesGoldenPicture(std::string(VANU_TEST_DATA_DIR) + "/effects/" + name + ".png",
		raster, tolerance);
}
#endif
