#include "render/spotseffect.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <mutex>

#include "core/qe_bitmapinfo.h"
#include "core/qe_bitmapops.h"
#include "core/qe_composite.h"
#include "core/qe_filters.h"
#include "core/qe_noise.h"
#include "core/qe_pixelaccess.h"
#include "core/qe_round.h"
#include "core/qe_stream.h"
#include "core/qe_vector2.h"
#include "lib_vanu/vanudoc.h"
#include "render/shapeeffectdialog.h"

// The alpha of the blurred spots steepened so that their edges stay crisp:
// (a - 64) x 255 / 64, rounded and held to 0..255, so 0 up to 64 and 255
// from 128 on.
static uint8_t sSpotsRamp[256];
static std::once_flag sSpotsRampBuilt;

static void
BuildSpotsRamp()
{
	for (int a = 0; a < 256; a++)
		sSpotsRamp[a] = RoundToByte(float(a - 64) * 255.0f / 64.0f);
}

SpotsEffect::SpotsEffect()
{
	std::call_once(sSpotsRampBuilt, BuildSpotsRamp);
}

const uint8_t*
SpotsEffect::Ramp()
{
	std::call_once(sSpotsRampBuilt, BuildSpotsRamp);
	return sSpotsRamp;
}

int
SpotsEffect::EffectType() const
{
	return SHAPE_EFFECT_SPOTS;
}

bool
SpotsEffect::Read(QE_Stream& stream)
{
	return stream.ReadFloat(fSpotLength)
		&& stream.ReadFloat(fSpotWidth)
		&& stream.ReadFloat(fLengthSpacing)
		&& stream.ReadFloat(fWidthSpacing)
		&& stream.ReadFloat(fAngle)
		&& stream.ReadColor(fSpotColor);
}

void
SpotsEffect::Write(QE_Stream& stream)
{
	stream.WriteFloat(fSpotLength);
	stream.WriteSpace();
	stream.WriteFloat(fSpotWidth);
	stream.WriteSpace();
	stream.WriteFloat(fLengthSpacing);
	stream.WriteSpace();
	stream.WriteFloat(fWidthSpacing);
	stream.WriteSpace();
	stream.WriteFloat(fAngle);
	stream.WriteSpace();
	stream.WriteColor(fSpotColor);
	stream.WriteSpace();
}

// The pixel lengths of one render. A size or spacing that comes to 0 or is not
// finite (read from a file; the dialog never gives one) has no grid to draw.
struct SpotGrid {
	float fCos, fSin;
	float fHalfLength, fHalfWidth;	// a and b: the spot's half axes
	float fLengthSpacing, fWidthSpacing;
	float fShift;			// odd rows, whole pixels
	float fJitter;			// amplitude of both noises
	float fFrequency;		// of the noise that bends the grid

	bool IsDrawable() const
	{
		for (float length : {fHalfLength, fHalfWidth, fLengthSpacing, fWidthSpacing}) {
			if (length == 0.0f || !std::isfinite(length))
				return false;
		}
		return std::isfinite(fCos) && std::isfinite(fSin);
	}
};

static SpotGrid
GridOf(const SpotsEffect& effect, float pixelsPerHeight)
{
	SpotGrid grid;
	grid.fCos = std::cos(effect.fAngle);
	grid.fSin = std::sin(effect.fAngle);
	grid.fHalfLength = pixelsPerHeight * effect.fSpotLength / 2.0f;
	grid.fHalfWidth = pixelsPerHeight * effect.fSpotWidth / 2.0f;
	grid.fLengthSpacing = pixelsPerHeight * effect.fLengthSpacing;
	grid.fWidthSpacing = pixelsPerHeight * effect.fWidthSpacing;
	grid.fShift = std::round(grid.fLengthSpacing / 2.0f);
	grid.fJitter = std::fmin(grid.fHalfLength, grid.fHalfWidth);
	grid.fFrequency = 1.0f / std::fmax(grid.fHalfLength, grid.fHalfWidth);
	return grid;
}

// The jitter of the last spot centre looked up: neighbouring pixels mostly
// share their nearest spot, and the jitter is a function of the centre alone.
struct JitterMemo {
	uint32_t fCentreX = 0;
	uint32_t fCentreY = 0;
	QE_Vector2 fJitter;
	bool fValid = false;

	QE_Vector2 Of(const SpotGrid& grid, float cx, float cy)
	{
		uint32_t bitsX, bitsY;
		std::memcpy(&bitsX, &cx, sizeof(bitsX));
		std::memcpy(&bitsY, &cy, sizeof(bitsY));
		if (!fValid || bitsX != fCentreX || bitsY != fCentreY) {
			fJitter = NoiseVector2(QE_Vector2(cx, cy), grid.fJitter, 1.6234f, 0);
			fCentreX = bitsX;
			fCentreY = bitsY;
			fValid = true;
		}
		return fJitter;
	}
};

// Whether pixel (x, y) lies inside its nearest jittered spot. Row and column
// numbers stay floats: a huge quotient of a tiny spacing must not overflow an
// integer, and only the row's parity is needed (every float beyond 2^24 is even).
static bool
InsideSpot(const SpotGrid& grid, float x, float y, JitterMemo& memo)
{
	float u = x * grid.fCos - y * grid.fSin;
	float v = x * grid.fSin + y * grid.fCos;
	QE_Vector2 bend = NoiseVector2(QE_Vector2(u, v), grid.fJitter, grid.fFrequency, 0);
	u += bend.x;
	v += bend.y;
	float row = std::round(v / grid.fWidthSpacing);
	float cy = row * grid.fWidthSpacing;
	if (std::fmod(row, 2.0f) != 0.0f)
		u += grid.fShift;
	float cx = std::round(u / grid.fLengthSpacing) * grid.fLengthSpacing;
	QE_Vector2 jitter = memo.Of(grid, cx, cy);
	cx += jitter.x;
	cy += jitter.y;
	float du = (u - cx) / grid.fHalfLength;
	float dv = (v - cy) / grid.fHalfWidth;
	return du * du + dv * dv < 1.0f;
}

// The grid is anchored at dst's top-left pixel, so bounds are not needed.
void
SpotsEffect::Render(const QE_BitmapInfo* dst, const QE_Rect*, const QE_BitmapInfo* work,
	VanuDoc* document, float scale)
{
	if (dst == nullptr || work == nullptr || document == nullptr || dst->fData == nullptr
			|| work->fData == nullptr || dst->fDepth != 32 || work->fDepth != 32
			|| work->fWidth < dst->fWidth || work->fHeight < dst->fHeight)
		return;
	const uint8_t* ramp = Ramp();
	SpotGrid grid = GridOf(*this, float(document->Height()) * scale);
	if (!grid.IsDrawable())
		return;

	QE_BitmapInfo spots = *work;
	spots.fWidth = dst->fWidth;
	spots.fHeight = dst->fHeight;
	uint32_t colour = uint32_t(fSpotColor.r) << 16 | uint32_t(fSpotColor.g) << 8 | fSpotColor.b;
	JitterMemo memo;
	for (int y = 0; y < spots.fHeight; y++) {
		uint8_t* pixel = RowAddress(spots, y);
		for (int x = 0; x < spots.fWidth; x++, pixel += 4) {
			bool inside = InsideSpot(grid, float(x), float(y), memo);
			StorePixel32(pixel, inside ? 0xFF000000u | colour : colour);
		}
	}
	BoxBlurAlpha(&spots, 2);
	for (int y = 0; y < spots.fHeight; y++) {
		uint8_t* pixel = RowAddress(spots, y);
		for (int x = 0; x < spots.fWidth; x++, pixel += 4) {
			uint32_t word = LoadPixel32(pixel);
			StorePixel32(pixel, uint32_t(ramp[word >> 24]) << 24 | (word & 0xFFFFFFu));
		}
	}
	if (fSpotColor.a < 255)
		RemapBitmapAlpha(&spots, 0, 255, fSpotColor.a);
	CompositeBitmap(&spots, dst, 0, 0, false);
}

void
SpotsEffect::Edit(rgb_color fill, rgb_color background, float lineWidth, QE_Wnd* owner,
	VanuDoc* document)
{
	RunShapeEffectDialog(new SpotsEffectDialog(owner, document, fill, background, lineWidth,
		this));
}
