/*
 * Keeps what depends on the target bitmap in step with it: the centre and half height of polygon
 * space and the depth renderer. SetBuffer stores the sizes that textured polygons and brush stamps
 * convert with, and BeginDraw readies an existing depth renderer for the frame. SetTexture
 * prepares the row addresses that the polygon spans read texels through.
 */
#include "render/xgraphics.h"

#include <cmath>
#include <cstddef>
#include <new>

#include "core/qe_depthrasterizer.h"
#include "core/qe_status.h"

// The grid covers the square -25..25 world units.
static const float kGridReach = 25.0f;

XGraphics::XGraphics()
{
}

XGraphics::~XGraphics()
{
	delete[] fTextureRows;
	delete fDepthRasterizer;
}

int
XGraphics::SetBuffer(const QE_BitmapInfo* bitmap)
{
	int status = QE_Graphics::SetBitmap(bitmap);
	if (status != QE_OK)
		return status;
	fCentreX = float(fTarget.fWidth) * 0.5f;
	fHalfHeight = float(fTarget.fHeight) * 0.5f;
	return QE_OK;
}

int
XGraphics::SetBitmap(const QE_BitmapInfo* target)
{
	// SetBuffer is virtual, so an override of it also catches calls made through SetBitmap.
	return SetBuffer(target);
}

void
XGraphics::BeginDraw()
{
	QE_Graphics::BeginDraw();
	if (fDepthRasterizer != nullptr && fTarget.fData != nullptr) {
		fDepthRasterizer->SetTarget(fTarget, true, nullptr);
		fDepthRasterizer->ClearDepth();
	}
}

void
XGraphics::DrawOrigin(float x, float y)
{
	DrawLine(x - 0.1f, y, x + 0.1f, y);
	DrawLine(x + 0.1f, y, x + 0.08f, y + 0.02f);
	DrawLine(x + 0.1f, y, x + 0.08f, y - 0.02f);
	DrawLine(x, y - 0.1f, x, y + 0.1f);
	DrawLine(x, y + 0.1f, x + 0.02f, y + 0.08f);
	DrawLine(x, y + 0.1f, x - 0.02f, y + 0.08f);
}

void
XGraphics::DrawGrid(float spacing)
{
	// Written as a negation so that NaN is refused too.
	if (!(spacing > 0.0f))
		return;
	float low = -kGridReach / spacing;
	float high = kGridReach / spacing;
	// Beyond this the count of lines is no grid anyone could see.
	if (!(high < 1000000.0f))
		return;
	// The conversion truncates towards zero, so each end is moved one step outwards. Spacing 10
	// gives -2.5 and 2.5, which become -3 and 3: the walk starts at -30 and stops before 30.
	int lo = int(low);
	if (low < 0.0f)
		lo--;
	int hi = int(high);
	if (high >= 0.0f)
		hi++;
	float start = float(lo) * spacing;
	float end = float(hi) * spacing;
	// The lines advance by float addition; a step too small to change the sum
	// ends the walk instead of looping for ever.
	for (float x = start; x < end; ) {
		DrawLine(x, -kGridReach, x, kGridReach);
		float next = x + spacing;
		if (next == x)
			break;
		x = next;
	}
	for (float y = start; y < end; ) {
		DrawLine(-kGridReach, y, kGridReach, y);
		float next = y + spacing;
		if (next == y)
			break;
		y = next;
	}
}

bool
XGraphics::SetTexture(const QE_BitmapInfo* texture)
{
	bool rebuild = false;
	if (texture != nullptr) {
		rebuild = fTexture.fData == nullptr || fTextureRowCount != texture->fHeight;
		fTexture = *texture;
		if (fTexture.fHeight < 0)
			fTexture.fHeight = 0;
	} else {
		// The row table stays allocated; the next texture finds fData null and rebuilds it.
		fTexture.fData = nullptr;
	}
	if (fTextureRows == nullptr || rebuild) {
		delete[] fTextureRows;
		fTextureRows = nullptr;
		fTextureRowCount = 0;
	}
	if (fTexture.fData == nullptr)
		return true;
	if (fTextureRows == nullptr) {
		fTextureRows = new (std::nothrow) uint8_t*[size_t(fTexture.fHeight) + 1];
		if (fTextureRows == nullptr) {
			fTexture.fData = nullptr;	// no texture rather than rows that are not there
			return false;
		}
		fTextureRowCount = fTexture.fHeight;
	}
	// Refilled even when the table is reused, since a texture of equal height can have other
	// pixels or row bytes.
	for (int i = 0; i < fTexture.fHeight; i++)
		fTextureRows[i] = fTexture.fData + ptrdiff_t(i) * fTexture.fRowBytes;
	return true;
}

QE_DepthRasterizer*
XGraphics::DepthRasterizer()
{
	if (fDepthRasterizer == nullptr) {
		fDepthRasterizer = new (std::nothrow) QE_DepthRasterizer;
		if (fDepthRasterizer == nullptr)
			return nullptr;
		// Depth is cleared only on creation here. Clearing on later calls would lose the depths
		// already drawn in this frame.
		if (fTarget.fData != nullptr) {
			fDepthRasterizer->SetTarget(fTarget, true, nullptr);
			fDepthRasterizer->ClearDepth();
		}
		return fDepthRasterizer;
	}
	if (fTarget.fData != nullptr)
		fDepthRasterizer->SetTarget(fTarget, true, nullptr);
	return fDepthRasterizer;
}

void
XGraphics::GetProjection(QE_Matrix& out, bool withView) const
{
	float width = float(fTarget.fWidth);
	float height = float(fTarget.fHeight);
	QE_Matrix viewport;
	// Rebuilds the pixel viewport so that its inverse can cancel it from the current matrix. Both
	// axes scale by half the height, which keeps shapes undistorted: on an 800 x 600 target the
	// right edge lies at 400 / 300, about 1.33. The inverse needs a height other than 0.
	viewport.Translate(width * 0.5f, height * 0.5f, 0.0f);
	viewport.Scale(height * 0.5f, -height * 0.5f, 1.0f);
	if (withView) {
		viewport.Scale(fZoom, fZoom, 1.0f);
		viewport.Translate(fPan.x, fPan.y, 0.0f);
	}
	viewport.Invert();
	out.Set(viewport);
	out.Multiply(fMatrices[fMatrixLevel]);
}
