// The view transform, the matrix stack and the conversions between world and
// screen of QE_Graphics.
#include "core/qe_graphics.h"

#include <cmath>

#include "core/qe_round.h"

static const int kAxisZ = 2;

// p' = matrix x (x, y, 0, 1), the projection every drawing operation uses.
static void
Project(const QE_Matrix& matrix, float x, float y, float out[4])
{
	for (int i = 0; i < 4; i++)
		out[i] = matrix.m[i] * x + matrix.m[4 + i] * y + matrix.m[12 + i];
}

void
QE_Graphics::BeginDraw()
{
	fAxisAligned = true;
	fMatrixLevel = 0;
	QE_Matrix& view = fMatrices[0];
	view.Identity();
	if (fViewMode == 2) {
		// Origin at the centre, y up, one unit is half the target height.
		float halfHeight = 0.5f * fTarget.fHeight;
		view.Translate(0.5f * fTarget.fWidth, halfHeight, 0.0f);
		view.Scale(halfHeight, -halfHeight, 1.0f);
	}
	if (std::fabs(fRotation) > 1e-6f) {
		view.Rotate(kAxisZ, fRotation);
		fAxisAligned = false;
	}
	view.Scale(fZoom, fZoom, 1.0f);
	view.Translate(fPan.x, fPan.y, 0.0f);
	fMaskPlanes = 0;	// the buffer stays for the planes of this drawing
}

void
QE_Graphics::EndDraw()
{
	fMatrixLevel = 0;
	fAxisAligned = true;
}

void
QE_Graphics::Push()
{
	if (fMatrixLevel == kMatrixLevels - 1)
		return;
	fMatrices[fMatrixLevel + 1] = fMatrices[fMatrixLevel];
	fMatrixLevel++;
}

void
QE_Graphics::Pop()
{
	if (fMatrixLevel > 0)
		fMatrixLevel--;
}

void
QE_Graphics::Translate(float x, float y)
{
	fMatrices[fMatrixLevel].Translate(x, y, 0.0f);
}

void
QE_Graphics::Scale(float x, float y)
{
	// A mirror keeps the axes parallel to the edges, so fAxisAligned stays.
	fMatrices[fMatrixLevel].Scale(x, y, 1.0f);
}

void
QE_Graphics::Rotate(float radians)
{
	fMatrices[fMatrixLevel].Rotate(kAxisZ, radians);
	fAxisAligned = false;
}

void
QE_Graphics::ApplyMatrix(const QE_Matrix& matrix)
{
	fMatrices[fMatrixLevel].Multiply(matrix);
	fAxisAligned = false;
}

void
QE_Graphics::ScreenToWorld(const QE_Point& screen, QE_Vector2& world) const
{
	QE_Matrix inverse = fMatrices[fMatrixLevel];
	inverse.Invert();
	world.Set(float(screen.x), float(screen.y));
	inverse.Transform(world);
}

void
QE_Graphics::ScreenToWorld(const QE_Point& screen, QE_Vector3& world) const
{
	QE_Matrix inverse = fMatrices[fMatrixLevel];
	inverse.Invert();
	world.Set(float(screen.x), float(screen.y), 0.0f);
	inverse.Transform(world);
}

bool
QE_Graphics::WorldToScreen(const QE_Vector2& world, QE_Point& screen) const
{
	float p[4];
	Project(fMatrices[fMatrixLevel], world.x, world.y, p);
	if (p[3] <= 0.0f) {
		screen.Set(-10, -10);
		return false;
	}
	screen.Set(RoundToInt(p[0] / p[3]), RoundToInt(p[1] / p[3]));
	return true;
}

bool
QE_Graphics::WorldToScreen(const QE_Vector2& world, QE_Vector2& screen) const
{
	float p[4];
	Project(fMatrices[fMatrixLevel], world.x, world.y, p);
	if (p[3] <= 0.0f) {
		screen.Set(-2.0f, 1.1f);
		return false;
	}
	float halfWidth = 0.5f * fTarget.fWidth;
	float halfHeight = 0.5f * fTarget.fHeight;
	screen.Set((p[0] / p[3] - halfWidth) / halfHeight, (halfHeight - p[1] / p[3]) / halfHeight);
	return true;
}

bool
QE_Graphics::WorldToScreenScaled(const QE_Vector2& world, QE_Point& screen, float dx, float dy,
	float scale) const
{
	float p[4];
	Project(fMatrices[fMatrixLevel], world.x, world.y, p);
	if (p[3] <= 0.0f) {
		screen.Set(-10, -10);
		return false;
	}
	screen.Set(RoundToInt(scale * (p[0] / p[3] + dx)), RoundToInt(scale * (p[1] / p[3] + dy)));
	return true;
}

float
QE_Graphics::CurrentScale(bool divideByZoom) const
{
	return ScaleAt(divideByZoom, 0.0f, 0.0f);
}

float
QE_Graphics::ScaleAt(bool divideByZoom, float x, float y) const
{
	if (fTarget.fHeight <= 0)
		return 0.0f;	// no target to measure against
	// Two points 0.02 world units apart along the diagonal.
	const float kHalfStep = 0.00707107f;
	float a[4], b[4];
	Project(fMatrices[fMatrixLevel], x + kHalfStep, y + kHalfStep, a);
	Project(fMatrices[fMatrixLevel], x - kHalfStep, y - kHalfStep, b);
	// Behind the eye the measurement means little, so it is kept small.
	float cap = (a[3] - a[2] >= 0.0f && b[3] - b[2] >= 0.0f) ? 1000000.0f : 10.0f;
	float factorA = std::fabs(a[3]) < 1e-6f ? 10.0f : 1.0f / a[3];
	float factorB = std::fabs(b[3]) < 1e-6f ? 10.0f : 1.0f / b[3];
	float dx = a[0] * factorA - b[0] * factorB;
	float dy = a[1] * factorA - b[1] * factorB;
	float dz = a[2] * factorA - b[2] * factorB;
	float scale = std::sqrt(dx * dx + dy * dy + dz * dz) / (0.01f * fTarget.fHeight);
	if (scale > cap)
		scale = cap;
	if (divideByZoom)
		scale /= fZoom;
	return scale;
}
