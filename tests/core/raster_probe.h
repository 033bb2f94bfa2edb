// tests/core/raster_probe.h: RasterProbe, a QE_Graphics that opens the raster
// back end and the shape state to the tests, and small helpers that read and
// compare the pixels of a 32-bit target.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_pixelbuffer.h"
#include "tests/core/graphics_probe.h"

class RasterProbe : public GraphicsProbe {
public:
	using QE_Graphics::AddEdge;
	using QE_Graphics::BlendAALineX;
	using QE_Graphics::DottedXorHLine;
	using QE_Graphics::DottedXorVLine;
	using QE_Graphics::DrawAALine;
	using QE_Graphics::DrawPixelLine;
	using QE_Graphics::DrawThickPixelLine;
	using QE_Graphics::DrawWideSegment;
	using QE_Graphics::FillCurveBand;
	using QE_Graphics::FillHSpan;
	using QE_Graphics::FillShape;
	using QE_Graphics::FillVSpan;
	using QE_Graphics::FlattenCurve;
	using QE_Graphics::FloodFillAt;
	using QE_Graphics::HatchShape;
	using QE_Graphics::MovePixelPen;
	using QE_Graphics::PixelLineTo;
	using QE_Graphics::StrokePixelCurve;
	using QE_Graphics::fCurveCount;
	using QE_Graphics::fCurves;
	using QE_Graphics::fEyeCount;
	using QE_Graphics::fEyePoints;
	using QE_Graphics::fPixelPen;
	using QE_Graphics::fRowMax;
	using QE_Graphics::fRowMin;
	using QE_Graphics::fRows;
	using QE_Graphics::fShapeClipped;
	using QE_Graphics::fSmoothing;

	// AddEdge takes its points by reference; tests pass them by value.
	void Edge(float x0, float y0, float x1, float y1)
	{
		QE_Vector2 a(x0, y0);
		QE_Vector2 b(x1, y1);
		AddEdge(a, b);
	}

	// The centre x of every crossing of a row, in list order.
	std::vector<int> Centres(int row) const
	{
		return std::vector<int>(fRows.Centre(row), fRows.Centre(row) + fRows.Count(row));
	}
};

inline uint32_t
Pixel32At(const QE_PixelBuffer& buffer, int x, int y)
{
	uint32_t value;
	std::memcpy(&value, buffer.PixelAddress(x, y), 4);
	return value;
}

inline void
FillWords(QE_PixelBuffer& buffer, uint32_t value)
{
	const QE_BitmapInfo* info = buffer.Bitmap();
	for (int y = 0; y < info->fHeight; y++) {
		for (int x = 0; x < info->fWidth; x++)
			std::memcpy(buffer.PixelAddress(x, y), &value, 4);
	}
}

// The pixels of a 32-bit target that differ from value, as "x,y" texts, for
// failure messages that show the shape.
inline std::vector<std::string>
ChangedPixels(const QE_PixelBuffer& buffer, uint32_t value)
{
	std::vector<std::string> changed;
	const QE_BitmapInfo* info = buffer.Bitmap();
	for (int y = 0; y < info->fHeight; y++) {
		for (int x = 0; x < info->fWidth; x++) {
			if (Pixel32At(buffer, x, y) != value)
				changed.push_back(std::to_string(x) + "," + std::to_string(y));
		}
	}
	return changed;
}

// The pixels of the inclusive rectangles, as ChangedPixels lists them.
struct PixelBox {
	int left, top, right, bottom;
};

inline std::vector<std::string>
BoxPixels(std::initializer_list<PixelBox> boxes, int width, int height)
{
	std::vector<std::string> pixels;
	for (int y = 0; y < height; y++) {
		for (int x = 0; x < width; x++) {
			for (const PixelBox& box : boxes) {
				if (x >= box.left && x <= box.right && y >= box.top && y <= box.bottom) {
					pixels.push_back(std::to_string(x) + "," + std::to_string(y));
					break;
				}
			}
		}
	}
	return pixels;
}
