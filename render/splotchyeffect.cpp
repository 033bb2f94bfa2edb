#include "render/splotchyeffect.h"

#include <cmath>

#include "core/qe_bitmapinfo.h"
#include "core/qe_bitmapops.h"
#include "core/qe_color.h"
#include "core/qe_noise.h"
#include "core/qe_pixelaccess.h"
#include "core/qe_rect.h"
#include "core/qe_status.h"
#include "core/qe_stream.h"
#include "core/qe_vector3.h"
#include "lib_vanu/vanudoc.h"
#include "render/shapeeffectdialog.h"

// A channel moved by noise: truncated towards zero and held to 0..255, in
// float first, so that any magnitude read from a file converts safely.
static uint32_t
MovedChannel(uint32_t channel, float change)
{
	float value = float(channel) + change;
	if (!(value > 0.0f))
		return 0;	// NaN too
	if (value >= 255.0f)
		return 255;
	return uint32_t(value);
}

// The last colour conversions of a row: a shape's fill is mostly one colour
// and the noise moves the lightness slowly, so neighbouring pixels mostly
// convert the same values. Both conversions are functions of their inputs alone.
struct LightnessMemo {
	uint32_t fColour = 0;	// 0x00RRGGBB
	uint8_t fH = 0, fS = 0, fL = 0;
	bool fHaveColour = false;
	uint32_t fMoved = 0;	// h << 16 | s << 8 | moved lightness
	uint8_t fR = 0, fG = 0, fB = 0;
	bool fHaveMoved = false;

	void ToHSL(uint32_t colour, uint8_t& h, uint8_t& s, uint8_t& l)
	{
		if (!fHaveColour || colour != fColour) {
			RGBToHSL(uint8_t(colour >> 16), uint8_t(colour >> 8), uint8_t(colour), fH, fS, fL);
			fColour = colour;
			fHaveColour = true;
		}
		h = fH;
		s = fS;
		l = fL;
	}

	void ToRGB(uint8_t h, uint8_t s, uint8_t l, uint8_t& r, uint8_t& g, uint8_t& b)
	{
		uint32_t key = uint32_t(h) << 16 | uint32_t(s) << 8 | l;
		if (!fHaveMoved || key != fMoved) {
			HSLToRGB(h, s, l, fR, fG, fB);
			fMoved = key;
			fHaveMoved = true;
		}
		r = fR;
		g = fG;
		b = fB;
	}
};

static uint32_t
MottledPixel(uint32_t word, const QE_Vector3& noise, bool monochrome, LightnessMemo& memo)
{
	uint8_t r = uint8_t(word >> 16), g = uint8_t(word >> 8), b = uint8_t(word);
	if (monochrome) {
		uint8_t h, s, l;
		memo.ToHSL(word & 0xFFFFFFu, h, s, l);
		memo.ToRGB(h, s, uint8_t(MovedChannel(l, noise.x)), r, g, b);
	} else {
		r = uint8_t(MovedChannel(r, noise.x));
		g = uint8_t(MovedChannel(g, noise.y));
		b = uint8_t(MovedChannel(b, noise.z));
	}
	return (word & 0xFF000000u) | uint32_t(r) << 16 | uint32_t(g) << 8 | b;
}

int
SplotchyEffect::EffectType() const
{
	return SHAPE_EFFECT_SPLOTCHY;
}

bool
SplotchyEffect::Read(QE_Stream& stream)
{
	return stream.ReadInt(fMagnitude)
		&& stream.ReadFloat(fScale)
		&& stream.ReadBool(fMonochrome);
}

void
SplotchyEffect::Write(QE_Stream& stream)
{
	stream.WriteInt(fMagnitude);
	stream.WriteSpace();
	stream.WriteFloat(fScale);
	stream.WriteSpace();
	stream.WriteBool(fMonochrome);
	stream.WriteSpace();
}

// Only the pixels inside bounds change, never an alpha; work is not used. The
// noise is read at coordinates counted from the bounds' corner, so the pattern
// travels with the shape and is the same in every frame.
void
SplotchyEffect::Render(const QE_BitmapInfo* dst, const QE_Rect* bounds, const QE_BitmapInfo*,
	VanuDoc* document, float scale)
{
	if (dst == nullptr || bounds == nullptr || document == nullptr || dst->fData == nullptr
			|| dst->fDepth != 32)
		return;
	// A wavelength of 0 or less (a scale read from a file) has no noise to read.
	float wavelength = float(document->Height()) * fScale * scale;
	float frequency = 1.0f / wavelength;
	if (!(wavelength > 0.0f) || !std::isfinite(wavelength) || !std::isfinite(frequency))
		return;

	QE_Rect corner = *bounds;
	corner.Normalize();
	QE_Rect clipped = corner;
	QE_BitmapInfo target = *dst;
	QE_BitmapInfo area;
	if (GetSubBitmap(&target, &clipped, &area) != QE_OK)
		return;
	// Doubles: the corner may lie far outside dst when the bounds are clipped.
	float startX = float(double(clipped.left) - double(corner.left));
	float startY = float(double(clipped.top) - double(corner.top));
	float magnitude = float(fMagnitude);
	LightnessMemo memo;
	for (int y = 0; y < area.fHeight; y++) {
		uint8_t* pixel = RowAddress(area, y);
		for (int x = 0; x < area.fWidth; x++, pixel += 4) {
			QE_Vector3 point(startX + float(x), startY + float(y), 0.0f);
			point = point + TurbulenceVector3(point, 2.0f * wavelength, frequency);
			QE_Vector3 noise = NoiseVector3(point, magnitude, frequency);
			StorePixel32(pixel, MottledPixel(LoadPixel32(pixel), noise, fMonochrome, memo));
		}
	}
}

void
SplotchyEffect::Edit(rgb_color fill, rgb_color background, float lineWidth, QE_Wnd* owner,
	VanuDoc* document)
{
	RunShapeEffectDialog(new SplotchyEffectDialog(owner, document, fill, background, lineWidth,
		this));
}
