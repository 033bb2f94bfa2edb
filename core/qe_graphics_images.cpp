// Operations of QE_Graphics placed at one projected point: images copied or
// composited into the part of the target inside the clip rectangle, the
// markers of the editing views, and the flood fill from a target pixel.
#include "core/qe_graphics.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/qe_blit.h"
#include "core/qe_composite.h"
#include "core/qe_graphics_homogeneous.h"
#include "core/qe_round.h"

// The rounded pixel position of a world point; false behind the eye.
static bool
ProjectToPixel(const QE_Matrix& matrix, float x, float y, float z, QE_Point& pixel)
{
	Homogeneous p = Project(matrix, x, y, z);
	if (p.v[3] <= 0.0f)
		return false;
	QE_Vector2 position = p.Pixel();
	pixel.Set(RoundToInt(position.x), RoundToInt(position.y));
	return true;
}

void
QE_Graphics::DrawImage(const QE_BitmapInfo& image, float x, float y)
{
	QE_Point pixel;
	if (WorldToScreen(QE_Vector2(x, y), pixel))
		BlitBitmap(&image, &fClipBitmap, pixel.x - fClip.left, pixel.y - fClip.top);
}

// On an axis-aligned transform the image covers the mapped rectangle, which a
// mirroring transform (the y-up view) turns over: its corners are ordered so
// that the size stays positive and the image upright.
void
QE_Graphics::DrawImageScaled(const QE_BitmapInfo& image, float x, float y, float width,
	float height, bool filter)
{
	const QE_Matrix& matrix = fMatrices[fMatrixLevel];
	QE_Point corner;
	int w;
	int h;
	if (fAxisAligned) {
		QE_Point farCorner;
		if (!ProjectToPixel(matrix, x, y, 0.0f, corner)
				|| !ProjectToPixel(matrix, x + width - 1.0f, y + height - 1.0f, 0.0f, farCorner))
			return;
		if (farCorner.x < corner.x)
			std::swap(corner.x, farCorner.x);
		if (farCorner.y < corner.y)
			std::swap(corner.y, farCorner.y);
		w = farCorner.x - corner.x + 1;
		h = farCorner.y - corner.y + 1;
	} else {
		if (!ProjectToPixel(matrix, x, y, 0.0f, corner))
			return;
		w = RoundToInt(width);
		h = RoundToInt(height);
	}
	BlitBitmapScaled(&image, &fClipBitmap, corner.x - fClip.left, corner.y - fClip.top, w, h,
		filter);
}

void
QE_Graphics::DrawImageAlpha(const QE_BitmapInfo& image, float x, float y, bool accumulate)
{
	QE_Point pixel;
	if (WorldToScreen(QE_Vector2(x, y), pixel))
		CompositeBitmap(&image, &fClipBitmap, pixel.x - fClip.left, pixel.y - fClip.top,
			accumulate);
}

void
QE_Graphics::DrawImageFaded(const QE_BitmapInfo& image, float x, float y, int alphaOffset,
	bool accumulate)
{
	QE_Point pixel;
	if (WorldToScreen(QE_Vector2(x, y), pixel))
		CompositeBitmapFaded(&image, &fClipBitmap, pixel.x - fClip.left, pixel.y - fClip.top,
			alphaOffset, accumulate);
}

void
QE_Graphics::DrawImageMinAlpha(const QE_BitmapInfo& image, float x, float y)
{
	QE_Point pixel;
	if (WorldToScreen(QE_Vector2(x, y), pixel))
		BlitMinAlpha(&image, &fClipBitmap, pixel.x - fClip.left, pixel.y - fClip.top);
}

void
QE_Graphics::DrawMarker(float x, float y)
{
	DrawMarker3D(x, y, 0.0f);
}

// Markers are skipped unless their centre is near the clip rectangle; the
// spans clip the rest.
void
QE_Graphics::DrawMarker3D(float x, float y, float z)
{
	QE_Point p;
	if (!ProjectToPixel(fMatrices[fMatrixLevel], x, y, z, p))
		return;
	if (!(fClip.left - 2 < p.x && p.x < fClip.right + 2 && fClip.top - 2 < p.y
			&& p.y < fClip.bottom + 2))
		return;
	FillHSpan(p.x - 2, p.x + 2, p.y - 2);
	FillHSpan(p.x - 2, p.x + 2, p.y + 2);
	FillVSpan(p.y - 2, p.y + 2, p.x - 2);
	FillVSpan(p.y - 2, p.y + 2, p.x + 2);
}

void
QE_Graphics::DrawFatMarker(float x, float y, float size)
{
	QE_Point p;
	if (!ProjectToPixel(fMatrices[fMatrixLevel], x, y, 0.0f, p))
		return;
	// In 64 bits and held to the clip rectangle, so that no size can overflow
	// the square's edges or make the walk over its rows long.
	int64_t s = RoundToInt(size);
	int64_t first = std::max<int64_t>(int64_t(p.y) - s, fClip.top);
	int64_t last = std::min<int64_t>(int64_t(p.y) + s - 1, fClip.bottom);
	int64_t left = std::max<int64_t>(int64_t(p.x) - s, int64_t(fClip.left) - 1);
	int64_t right = std::min<int64_t>(int64_t(p.x) + s - 1, int64_t(fClip.right) + 1);
	if (left > right)
		return;
	for (int64_t row = first; row <= last; row++)
		FillHSpan(int(left), int(right), int(row));
}

bool
QE_Graphics::FloodFill(const QE_Point& point)
{
	if (fTarget.fData == nullptr || point.x < 0 || point.y < 0 || point.x >= fTarget.fWidth
			|| point.y >= fTarget.fHeight)
		return false;
	return FloodFillAt(point.x, point.y, GetPixel(point.x, point.y));
}
