/*
 * Computes the products and quotients of all pairs of 8-bit values once, then lays a translucent
 * colour over single pixels by table lookup. A static object triggers FillTables during start-up,
 * and the once flag turns further calls into no-ops. Each pixel function unpacks what lies under
 * the colour to 8-bit channels, adds the two weighted shares and packs the sum again.
 */
#include "core/qe_blendtables.h"

#include <atomic>
#include <mutex>

#include "core/qe_color.h"
#include "core/qe_palette.h"
#include "core/qe_pixelaccess.h"

static uint8_t sProduct[65536];
static uint8_t sQuotient[65536];
static std::once_flag sBuildOnce;
static std::atomic<bool> sBuilt{false};

const uint8_t* const gProductTable = sProduct;
const uint8_t* const gQuotientTable = sQuotient;

static void
FillTables()
{
	// The float nearest to 1/255 lies slightly above it, so a product that should come out whole,
	// such as 255 * 255 / 255, lands just over 255 and truncates to 255 instead of 254.
	const double inverse255 = double(1.0f / 255.0f);
	for (int a = 0; a < 256; a++) {
		double scale = a == 0 ? 0.0 : 255.0 / a;
		for (int b = 0; b < 256; b++) {
			sProduct[a << 8 | b] = uint8_t(int(a * inverse255 * b));
			int quotient = a == 0 ? b : int(b * scale);
			sQuotient[a << 8 | b] = uint8_t(quotient > 255 ? 255 : quotient);
		}
	}
}

void
BuildBlendTables()
{
	std::call_once(sBuildOnce, [] {
		FillTables();
		sBuilt.store(true, std::memory_order_release);
	});
}

bool
BlendTablesBuilt()
{
	return sBuilt.load(std::memory_order_acquire);
}

// The tables are built during start-up, before any window or worker exists.
static const struct BlendTablesAtStartUp {
	BlendTablesAtStartUp() { BuildBlendTables(); }
} sAtStartUp;

void
BlendPixel8(uint8_t* pixel, rgb_color color, const QE_Palette* palette)
{
	if (palette == nullptr)
		palette = &DefaultPalette();
	if (palette->fColors == nullptr || *pixel >= palette->fCount)
		return;
	uint32_t under = palette->fColors[*pixel];
	int ia = 255 - color.a;
	// Both shares are rounded down and their weights add up to 255, so the sum never passes 255
	// but can fall one short: grey 100 at alpha 128 over grey 100 gives 50 + 49 = 99.
	int r = BlendProduct(color.a, color.r) + BlendProduct(ia, (under >> 16) & 0xFF);
	int g = BlendProduct(color.a, color.g) + BlendProduct(ia, (under >> 8) & 0xFF);
	int b = BlendProduct(color.a, color.b) + BlendProduct(ia, under & 0xFF);
	*pixel = palette->NearestIndex(uint8_t(r), uint8_t(g), uint8_t(b));
}

void
BlendPixel555(uint8_t* pixel, rgb_color color)
{
	uint16_t under = LoadPixel16(pixel);
	int ia = 255 - color.a;
	// A 5-bit channel is widened by a plain shift, so 31 counts as 248; with color.a 0 the product
	// keeps 248 and the shift back restores 31.
	int r = (BlendProduct(color.a, color.r) + BlendProduct(ia, ((under >> 10) & 31) << 3)) >> 3;
	int g = (BlendProduct(color.a, color.g) + BlendProduct(ia, ((under >> 5) & 31) << 3)) >> 3;
	int b = (BlendProduct(color.a, color.b) + BlendProduct(ia, (under & 31) << 3)) >> 3;
	StorePixel16(pixel, uint16_t(r << 10 | g << 5 | b));
}

void
BlendPixel565(uint8_t* pixel, rgb_color color)
{
	uint16_t under = LoadPixel16(pixel);
	int ia = 255 - color.a;
	int r = (BlendProduct(color.a, color.r) + BlendProduct(ia, ((under >> 11) & 31) << 3)) >> 3;
	int g = (BlendProduct(color.a, color.g) + BlendProduct(ia, ((under >> 5) & 63) << 2)) >> 2;
	int b = (BlendProduct(color.a, color.b) + BlendProduct(ia, (under & 31) << 3)) >> 3;
	StorePixel16(pixel, uint16_t(r << 11 | g << 5 | b));
}

void
BlendPixel32(uint8_t* pixel, rgb_color color)
{
	uint32_t under = LoadPixel32(pixel);
	int ia = 255 - color.a;
	int r = BlendProduct(color.a, color.r) + BlendProduct(ia, (under >> 16) & 0xFF);
	int g = BlendProduct(color.a, color.g) + BlendProduct(ia, (under >> 8) & 0xFF);
	int b = BlendProduct(color.a, color.b) + BlendProduct(ia, under & 0xFF);
	// Alpha is added, not mixed: 200 under a colour of alpha 100 would be 300 and is held at 255.
	int alpha = int(under >> 24) + color.a;
	if (alpha > 255)
		alpha = 255;
	StorePixel32(pixel, uint32_t(alpha) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b));
}
