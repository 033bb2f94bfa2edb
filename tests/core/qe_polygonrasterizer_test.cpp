/*
 * Draws small polygons into in-memory targets and compares the pixels with values worked out by
 * hand. A test gives a QE_PolygonRasterizer its target, then a flat colour or a texture, and
 * passes it a polygon from MakePolygon whose kind picks the fill; colours, shades and texture
 * coordinates are written into the vertices before the draw. Guarded targets also show whether
 * anything was written outside the pixel area. The sampling tests skip the target and call
 * SampleTexel directly, which needs only the texture.
 */
#include "core/qe_polygonrasterizer.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_color.h"
#include "core/qe_palette.h"
#include "tests/support/bitmap32.h"
#include "tests/support/guarded_target.h"

namespace qe_polygonrasterizer_test {

namespace {

// Has to equal what a GuardedTarget holds when it is built without a fill value, because undrawn
// pixels are compared with it. Its zero alpha byte keeps it apart from the opaque colours that are
// drawn, even very dark ones.
const uint32_t kBackground = 0x00000000;

// A position around the target's centre with y pointing up: y = 1 is the top edge and y = -1 the
// bottom. On a 200 x 100 target the unit square covers columns 50 to 149, so x is scaled by half
// the height there, not by half the width.
struct Vertex { float x; float y; };

// Sets only the kind, the count and the positions. Colour, alpha, shade and texture coordinates
// keep the values a new QE_RasterPolygon has, and tests that need others write them afterwards.
// The list has to fit the polygon's eight vertex slots, since the loop does not check its length.
QE_RasterPolygon
MakePolygon(int kind, const std::vector<Vertex>& vertices)
{
	QE_RasterPolygon polygon;
	polygon.fKind = uint8_t(kind);
	polygon.fCount = int(vertices.size());
	for (size_t i = 0; i < vertices.size(); i++) {
		polygon.fVertices[i][RV_X] = vertices[i].x;
		polygon.fVertices[i][RV_Y] = vertices[i].y;
	}
	return polygon;
}

// The full square of the target: pixel corners (0, 0) and (width, height) on a
// square target.
const std::vector<Vertex> kSquare = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};

// A texture of palette indices, or of 1-, 2- or 4-byte texels, from a row of values.
struct Texture {
	// The texture is a single row, as wide as the list is long, with pixels of the given byte
	// size. Values are written through the same Set for all sizes, so a caller passes an index, a
	// 5:5:5 value or a 32-bit colour to match bytes.
	Texture(int bytes, const std::vector<uint32_t>& texels)
		: fPixels(int(texels.size()), 1, 0, bytes)
	{
		for (size_t i = 0; i < texels.size(); i++)
			fPixels.Set(int(i), 0, texels[i]);
	}

	// Points into this object, so the Texture has to stay alive while a rasterizer may still read
	// from it.
	const QE_BitmapInfo* Info() const { return &fPixels.fTarget; }

	GuardedTarget fPixels;
};

// Keeps the top five bits of red, green and blue and drops alpha, which leaves bit 15 clear. For
// 0x00FF8000 the fields are 31, 16 and 0, giving 0x7C00 | 0x0200 = 0x7E00.
uint32_t
To555(uint32_t color)
{
	return (color >> 19 & 0x1F) << 10 | (color >> 11 & 0x1F) << 5 | (color >> 3 & 0x1F);
}


// Draws the full square of kind over a 4 x 4 target filled with under, with a
// one-texel texture, and expects every pixel tried to come out as expected.
void
ExpectTexturedSquare(int targetBytes, int textureBytes, int kind, uint32_t texel,
	uint32_t under, uint32_t expected)
{
	GuardedTarget target(4, 4, under, targetBytes);
	// With a single texel all coordinates lead to the same value, so the polygon's texture
	// coordinates can stay unset and the result depends on the combine rule alone.
	Texture texture(textureBytes, {texel});
	QE_PolygonRasterizer rasterizer;
	rasterizer.SetTarget(target.fTarget, nullptr);
	rasterizer.SetTexture(texture.Info());
	QE_RasterPolygon polygon = MakePolygon(kind, kSquare);
	rasterizer.DrawPolygon(&polygon);
	EXPECT_EQ(expected, target.At(0, 0));
	EXPECT_EQ(expected, target.At(3, 2));
	EXPECT_TRUE(target.BorderIntact());
}

// The covered function is the reference answer in pixel coordinates, with row 0 at the top. It is
// worked out by hand for the vertices beside it, so a change to the vertices needs a new function
// too.
struct CoverageCase {
	const char* name;
	int width;
	int height;
	std::vector<Vertex> vertices;
	std::function<bool(int x, int y)> covered;
};

}	// namespace

// A pixel is drawn when its centre lies inside the polygon. The unit square on the wide target
// runs from x = 50 to 150, so the centres 50.5 to 149.5 are inside. In the triangle, row 0 is cut
// at x = 7.5, exactly the centre of column 7, and that pixel still counts as covered.
TEST(PolygonRasterizerCoverage, FlatFillCoversExactlyThePixelCentresInside)
{
	const CoverageCase cases[] = {
		{"unit square, wide target", 200, 100, kSquare,
			[](int x, int) { return x >= 50 && x <= 149; }},
		{"all above the top", 8, 8, {{-1, 1.5f}, {1, 1.5f}, {1, 1.2f}, {-1, 1.2f}},
			[](int, int) { return false; }},
		{"touching the last column", 8, 8, {{0, 1}, {1, 1}, {1, -1}, {0, -1}},
			[](int x, int) { return x >= 4; }},
		{"larger than the target", 8, 8, {{-3, 3}, {3, 3}, {3, -3}, {-3, -3}},
			[](int, int) { return true; }},
		// pixel corners (0, 0), (8, 0), (0, 8): row j reaches column 7 - j
		{"triangle", 8, 8, {{-1, 1}, {1, 1}, {-1, -1}},
			[](int x, int y) { return x <= 7 - y; }},
		{"right of the target", 8, 8, {{1, 1}, {2, 1}, {2, -1}, {1, -1}},
			[](int, int) { return false; }},
	};
	for (const CoverageCase& c : cases) {
		SCOPED_TRACE(c.name);
		GuardedTarget target(c.width, c.height);
		QE_PolygonRasterizer rasterizer;
		rasterizer.SetTarget(target.fTarget, nullptr);
		rasterizer.SetColor(0x12, 0x34, 0x56);
		QE_RasterPolygon polygon = MakePolygon(RK_FLAT, c.vertices);
		rasterizer.DrawPolygon(&polygon);
		EXPECT_TRUE(target.BorderIntact());
		int wrong = 0;
		for (int y = 0; y < c.height; y++)
			for (int x = 0; x < c.width; x++) {
				// SetColor takes no alpha; a flat fill is expected to write the colour with alpha
				// 0xFF.
				uint32_t expected = c.covered(x, y) ? 0xFF123456u : kBackground;
				// The counter goes up for each wrong pixel, but only the first five are reported
				// by position, so a wholly wrong fill does not flood the log. The total is checked
				// after the loops.
				if (target.At(x, y) != expected && wrong++ < 5)
					ADD_FAILURE() << "pixel " << x << ", " << y;
			}
		EXPECT_EQ(0, wrong);
	}
}

TEST(PolygonRasterizerGouraud, InterpolatesRedAcrossAndGreenDown)
{
	GuardedTarget target(8, 8);
	QE_PolygonRasterizer rasterizer;
	rasterizer.SetTarget(target.fTarget, nullptr);
	QE_RasterPolygon polygon = MakePolygon(RK_GOURAUD, kSquare);
	// The values follow the vertex order of kSquare: top left, top right, bottom right, bottom
	// left. Red is therefore 1 along the right side and green 1 along the bottom.
	const float red[4] = {0, 1, 1, 0}, green[4] = {0, 0, 1, 1};
	for (int i = 0; i < 4; i++) {
		polygon.fVertices[i][RV_R] = red[i];
		polygon.fVertices[i][RV_G] = green[i];
	}
	rasterizer.DrawPolygon(&polygon);

	// Red 0..255 over columns 0..7 in steps of 255 * 65536 / 7 (truncated), the
	// last column exactly 255; green 0..255 over 8 rows, sampled at row centres.
	const int redByColumn[8] = {0, 36, 72, 109, 145, 182, 218, 255};
	// Pairs of a row and its green value. Row y is sampled at (y + 0.5) / 8 of the height and
	// truncated: row 0 gives 255 * 0.5 / 8 = 15.9, so 15, and row 3 gives 255 * 3.5 / 8 = 111.6,
	// so 111.
	const int greenByRow[][2] = {{0, 15}, {3, 111}, {7, 239}};
	for (const auto& row : greenByRow)
		for (int x = 0; x < 8; x++) {
			// Blue was not set on the vertices and is expected to stay 0, while this kind writes
			// alpha 0xFF.
			uint32_t expected = 0xFF000000u | uint32_t(redByColumn[x]) << 16
				| uint32_t(row[1]) << 8;
			EXPECT_EQ(expected, target.At(x, row[0])) << x << ", " << row[0];
		}
	EXPECT_TRUE(target.BorderIntact());
}

// The colour step across a row is spread over the columns minus one, as the 7 for eight columns in
// the test before shows. A span of one column leaves nothing to divide by, so it has to take the
// left colour without a step.
TEST(PolygonRasterizerGouraud, OnePixelSpanTakesTheLeftEdgesColour)
{
	GuardedTarget target(8, 8);
	QE_PolygonRasterizer rasterizer;
	rasterizer.SetTarget(target.fTarget, nullptr);
	// pixel x 3.0 to 4.2: only column 3 has its centre inside
	QE_RasterPolygon polygon = MakePolygon(RK_GOURAUD,
		{{-0.25f, 1}, {0.05f, 1}, {0.05f, -1}, {-0.25f, -1}});
	// The right side is fully red, so a result mixed from both sides, or taken from the right,
	// would differ clearly from the expected 0x3F.
	const float red[4] = {0.25f, 1, 1, 0.25f};
	for (int i = 0; i < 4; i++)
		polygon.fVertices[i][RV_R] = red[i];
	rasterizer.DrawPolygon(&polygon);
	for (int y = 0; y < 8; y++) {
		EXPECT_EQ(0xFF3F0000u, target.At(3, y)) << y;	// 0.25 * 255 = 63.75
		EXPECT_EQ(kBackground, target.At(2, y));
		EXPECT_EQ(kBackground, target.At(4, y));
	}
}

TEST(PolygonRasterizerGouraud, AlphaKindWritesAlphaWithoutBlending)
{
	struct KindCase { int kind; uint32_t expected; };
	// r 1, g 0, b 0.25, a 0.5 -> 255, 0, 63, 127
	for (const KindCase& c : {KindCase{RK_GOURAUD, 0xFFFF003Fu},
			KindCase{RK_GOURAUD_ALPHA, 0x7FFF003Fu}}) {
		SCOPED_TRACE(c.kind);
		// The target starts with a colour and a half-transparent alpha of its own, so any blending
		// with the old pixel would show in the result.
		GuardedTarget target(4, 4, 0x80123456u);
		QE_PolygonRasterizer rasterizer;
		rasterizer.SetTarget(target.fTarget, nullptr);
		QE_RasterPolygon polygon = MakePolygon(c.kind, kSquare);
		for (int i = 0; i < 4; i++) {
			polygon.fVertices[i][RV_R] = 1;
			polygon.fVertices[i][RV_B] = 0.25f;
			// Alpha 0.5 becomes 127.5, truncated to 0x7F. Only the alpha kind stores it; the plain
			// kind ignores the vertex alpha and writes 0xFF.
			polygon.fVertices[i][RV_A] = 0.5f;
		}
		rasterizer.DrawPolygon(&polygon);
		for (int y = 0; y < 4; y++)
			for (int x = 0; x < 4; x++)
				EXPECT_EQ(c.expected, target.At(x, y)) << x << ", " << y;
	}
}

TEST(PolygonRasterizerShade, LevelsRunFromBlackThroughThePaletteColourToWhite)
{
	const QE_Palette& palette = DefaultPalette();
	// A shaded flat fill starts from the palette entry nearest to the colour that was set, not
	// from that colour itself, so the expected values are built from this entry.
	uint32_t nearest = palette.fColors[palette.NearestIndex(255, 0, 0)];
	// Gives one channel at level 64, still in its place within the pixel. Below level 128 a
	// channel is scaled by level / 128 with integer division: a channel of 255 becomes 255 * 64 /
	// 128 = 127.
	auto half = [nearest](int shift) { return ((nearest >> shift & 0xFF) * 64 / 128) << shift; };
	struct ShadeCase { float shade; uint32_t expected; };
	// The level is the shade times 255. The two middle shades lie slightly above their exact
	// fractions, so they reach the wanted level whether the product is truncated or rounded:
	// 0.2528 * 255 = 64.5 less a little, and 0.5025 * 255 = 128.1.
	const ShadeCase cases[] = {
		{0.0f, 0xFF000000u},
		{0.2528f, 0xFF000000u | half(16) | half(8) | half(0)},	// level 64
		{0.5025f, 0xFF000000u | nearest},						// level 128
		{1.0f, 0xFFFFFFFFu},
	};
	for (const ShadeCase& c : cases) {
		SCOPED_TRACE(c.shade);
		GuardedTarget target(4, 4);
		QE_PolygonRasterizer rasterizer;
		rasterizer.SetTarget(target.fTarget, nullptr);
		rasterizer.SetColor(255, 0, 0);
		QE_RasterPolygon polygon = MakePolygon(RK_FLAT_SHADED, kSquare);
		for (int i = 0; i < 4; i++)
			polygon.fVertices[i][RV_SHADE] = c.shade;
		rasterizer.DrawPolygon(&polygon);
		EXPECT_EQ(c.expected, target.At(0, 0));
		EXPECT_EQ(c.expected, target.At(3, 3));
	}
}

TEST(PolygonRasterizerTargets, FlatColourInEachPixelSize)
{
	// (255, 128, 0): 5:5:5 is 31 << 10 | 16 << 5 = 0x7E00
	const QE_Palette& palette = DefaultPalette();
	struct SizeCase { int bytes; uint32_t expected; };
	// One-byte pixels hold the palette index found through the 5:5:5 value, and two-byte pixels
	// hold that value itself. Three-byte pixels are not drawn at all, so there the 0xAA fill is
	// expected back.
	for (const SizeCase& c : {SizeCase{1, palette.fInverse[0x7E00]}, SizeCase{2, 0x7E00u},
			SizeCase{3, 0xAAAAAAu}}) {
		SCOPED_TRACE(c.bytes);
		// Four rows of 16 bytes. The row length stays the same for all three pixel sizes, so
		// unused bytes follow the fourth pixel of a row.
		std::vector<uint8_t> pixels(4 * 4 * 4, 0xAA);
		QE_BitmapInfo info;
		info.fData = pixels.data();
		info.fWidth = 4;
		info.fHeight = 4;
		info.fBytesPerPixel = c.bytes;
		info.fDepth = c.bytes == 1 ? 8 : (c.bytes == 2 ? 15 : 24);
		info.fRowBytes = 4 * 4;
		QE_PolygonRasterizer rasterizer;
		rasterizer.SetTarget(info, nullptr);
		rasterizer.SetColor(255, 128, 0);
		QE_RasterPolygon polygon = MakePolygon(RK_FLAT, kSquare);
		rasterizer.DrawPolygon(&polygon);
		for (int y = 0; y < 4; y++) {
			uint32_t value = 0;
			// Reads the last pixel of the row into the low bytes of a zeroed value, which relies
			// on little-endian byte order.
			std::memcpy(&value, &pixels[size_t(y) * 16 + 3 * size_t(c.bytes)],
				size_t(c.bytes));
			EXPECT_EQ(c.expected, value) << y;
			// This byte exists only because the pixels here are narrower than four bytes. A
			// four-byte case would index 3 * 16 + 16 = 64 in the last row, one past the buffer.
			EXPECT_EQ(0xAA, pixels[size_t(y) * 16 + 4 * size_t(c.bytes)]);	// past the row
		}
	}
}

TEST(PolygonRasterizerTargets, UnknownKindDrawsNothing)
{
	GuardedTarget target(4, 4);
	QE_PolygonRasterizer rasterizer;
	rasterizer.SetTarget(target.fTarget, nullptr);
	rasterizer.SetColor(1, 2, 3);
	// The number 13 has to remain one that no drawing kind uses; if a new kind takes it, this test
	// needs another value.
	QE_RasterPolygon polygon = MakePolygon(13, kSquare);
	rasterizer.DrawPolygon(&polygon);
	EXPECT_EQ(kBackground, target.At(1, 1));
}

TEST(PolygonRasterizerTexture, CombineRulesOnFourByteTargets)
{
	struct CombineCase { int kind; uint32_t texel; uint32_t under; uint32_t expected; };
	// Average and difference copy the texel when the pixel below has alpha 0. Otherwise average
	// halves the sum of each channel, alpha included: (0x80 + 0xFF) / 2 = 0xBF and (0x40 + 0x20) /
	// 2 = 0x30. Difference takes the distance per colour channel, |0x10 - 0x60| = 0x50, with alpha
	// 0xFF expected. The transparent kind skips a texel only at alpha 0; alpha 1 already copies it
	// whole, without mixing.
	const CombineCase cases[] = {
		{RK_TEXTURE, 0x80402010u, 0xFF204060u, 0x80402010u},
		{RK_TEXTURE_AVERAGE, 0x80402010u, 0x00FFFFFFu, 0x80402010u},
		{RK_TEXTURE_AVERAGE, 0x80402010u, 0xFF204060u, 0xBF303038u},
		{RK_TEXTURE_DIFFERENCE, 0x80402010u, 0x00FFFFFFu, 0x80402010u},
		{RK_TEXTURE_DIFFERENCE, 0x80402010u, 0xFF204060u, 0xFF202050u},
		{RK_TEXTURE_TRANSPARENT, 0x01ABCDEFu, 0xFF204060u, 0x01ABCDEFu},
		{RK_TEXTURE_TRANSPARENT, 0x00ABCDEFu, 0xFF204060u, 0xFF204060u},
	};
	for (const CombineCase& c : cases) {
		SCOPED_TRACE(c.kind);
		ExpectTexturedSquare(4, 4, c.kind, c.texel, c.under, c.expected);
	}
}

TEST(PolygonRasterizerTexture, ClampedCoordinatesPickTexelsAcrossTheSpan)
{
	// u 0..1 over a 2-texel row becomes 0..2, clamped to 0..1: only the last
	// column reaches u = 1, every other one stays below it.
	GuardedTarget target(8, 8);
	Bitmap32 texture(2, 1);
	texture.At(0, 0) = 0xFF0000FFu;
	texture.At(1, 0) = 0xFFFF0000u;
	QE_PolygonRasterizer rasterizer;
	rasterizer.SetTarget(target.fTarget, nullptr);
	rasterizer.SetTexture(texture.Info());
	QE_RasterPolygon polygon = MakePolygon(RK_TEXTURE, kSquare);
	const float u[4] = {0, 1, 1, 0};
	for (int i = 0; i < 4; i++)
		polygon.fVertices[i][RV_U] = u[i];
	rasterizer.DrawPolygon(&polygon);
	// The ends are clamped before the row is stepped, so column x reads at x / 7. Column 6 is at
	// 0.857 and still takes texel 0; column 7 reaches 1. Clamping each column after stepping from
	// 0 to 2 would switch texels at column 4 instead.
	for (int x = 0; x < 7; x++)
		EXPECT_EQ(0xFF0000FFu, target.At(x, 4)) << x;
	EXPECT_EQ(0xFFFF0000u, target.At(7, 4));
}

// SetTexture is left out on purpose: a textured kind has to return without touching the target
// when there is no texture to read.
TEST(PolygonRasterizerTexture, NoTextureDrawsNothing)
{
	GuardedTarget target(4, 4);
	QE_PolygonRasterizer rasterizer;
	rasterizer.SetTarget(target.fTarget, nullptr);
	QE_RasterPolygon polygon = MakePolygon(RK_TEXTURE, kSquare);
	rasterizer.DrawPolygon(&polygon);
	EXPECT_EQ(kBackground, target.At(1, 1));
}

TEST(PolygonRasterizerTexture, BilinearSampleRoundsStraightChannels)
{
	Bitmap32 texture(2, 2);
	texture.At(0, 0) = 0xFF000000u;
	texture.At(1, 0) = 0xFF640000u;	// red 100
	texture.At(0, 1) = 0x00C80000u;	// transparent, red 200
	texture.At(1, 1) = 0x00000000u;
	QE_PolygonRasterizer rasterizer;
	// Both coordinates of SampleTexel are 16.16 fixed point in texels, so 32768 is 0.5 and 16384
	// is 0.25.
	rasterizer.SetTexture(texture.Info());
	// u 0.5, v 0.25: alpha 255 * 0.75 = 191.25; red 50 + (100 - 50) * 0.25 = 62.5
	rgb_color sample = rasterizer.SampleTexel(32768, 16384);
	// 62.5 rounds up to 63, where truncation would give 62. The red of 200 counts in full although
	// its texel is transparent, because the channels are not weighted by alpha.
	EXPECT_EQ(63, sample.r);
	EXPECT_EQ(0, sample.g);
	EXPECT_EQ(191, sample.a);

	Bitmap32 clear(2, 2, 0x00FFFFFFu);
	rasterizer.SetTexture(clear.Info());
	sample = rasterizer.SampleTexel(32768, 32768);
	// All four texels have alpha 0, so the sample comes back as zero in the colour channels too,
	// not as their white.
	EXPECT_EQ(0, sample.r + sample.g + sample.b + sample.a);
}

TEST(PolygonRasterizerTexture, BilinearKindCompositesOverTheTarget)
{
	// One texel: every sample is that texel. Half alpha over opaque white:
	// 128 * 0 / 255 + 127 * 255 / 255 per channel, alpha min(255, 128 + 255).
	struct CompositeCase { uint32_t texel; uint32_t expected; };
	// The three texels cover both ends and the middle: alpha 0 leaves the white target as it was,
	// alpha 255 replaces it, and 0x80 mixes the two.
	for (const CompositeCase& c : {CompositeCase{0x00123456u, 0xFFFFFFFFu},
			CompositeCase{0xFF123456u, 0xFF123456u}, CompositeCase{0x80000000u, 0xFF7F7F7Fu}}) {
		SCOPED_TRACE(c.texel);
		GuardedTarget target(4, 4, 0xFFFFFFFFu);
		Bitmap32 texture(1, 1, c.texel);
		QE_PolygonRasterizer rasterizer;
		rasterizer.SetTarget(target.fTarget, nullptr);
		rasterizer.SetTexture(texture.Info());
		QE_RasterPolygon polygon = MakePolygon(RK_TEXTURE_BILINEAR, kSquare);
		rasterizer.DrawPolygon(&polygon);
		EXPECT_EQ(c.expected, target.At(2, 1));
	}
}

TEST(PolygonRasterizerFloatPath, BilinearSpansStartRightOfTheLeftEdge)
{
	// Columns start at the first integer past the left x, so on the float path
	// the square from pixel x 0 to 4 covers columns 1..3. Half-alpha black over
	// white: 127 * 255 / 255 per channel, alpha min(255, 128 + 255).
	struct KindCase { int kind; uint32_t drawn; };
	// Plain RK_TEXTURE is not drawn by DrawPolygonAlpha, so its target is expected to stay white
	// in all columns.
	for (const KindCase& c : {KindCase{RK_TEXTURE_BILINEAR, 0xFF7F7F7Fu},
			KindCase{RK_TEXTURE, 0xFFFFFFFFu}}) {
		SCOPED_TRACE(c.kind);
		GuardedTarget target(4, 4, 0xFFFFFFFFu);
		Bitmap32 texture(1, 1, 0x80000000u);
		QE_PolygonRasterizer rasterizer;
		rasterizer.SetTarget(target.fTarget, nullptr);
		rasterizer.SetTexture(texture.Info());
		QE_RasterPolygon polygon = MakePolygon(c.kind, kSquare);
		rasterizer.DrawPolygonAlpha(&polygon);
		for (int y = 0; y < 4; y++) {
			// The left edge is at x = 0 and the first integer past it is 1, so column 0 stays
			// untouched. DrawPolygon does fill column 0 for the same square.
			EXPECT_EQ(0xFFFFFFFFu, target.At(0, y)) << y;
			for (int x = 1; x < 4; x++)
				EXPECT_EQ(c.drawn, target.At(x, y)) << x << ", " << y;
		}
		EXPECT_TRUE(target.BorderIntact());
	}
}


TEST(PolygonRasterizerTexture, IndexTextureIsShadedInEachPixelSize)
{
	// The texel is a palette index; level 128 gives that entry's colour, 0 black
	// and 255 white, each in the target's form.
	const QE_Palette& palette = DefaultPalette();
	const uint8_t index = 37;
	// A drawn four-byte pixel is expected to be opaque, whatever alpha byte the palette entry
	// carries.
	uint32_t entry = palette.fColors[index] | 0xFF000000u;
	struct ShadeCase { int bytes; float shade; uint32_t expected; };
	// On one-byte targets the shaded colour goes through its 5:5:5 value and back to an index. The
	// expected value is therefore looked up the same way and not written as the texel's own index,
	// since entries with the same 5:5:5 value share one result.
	const ShadeCase cases[] = {
		{4, 0.5025f, entry}, {4, 0.0f, 0xFF000000u}, {4, 1.0f, 0xFFFFFFFFu},
		{2, 0.5025f, To555(entry)}, {2, 0.0f, 0u}, {2, 1.0f, 0x7FFFu},
		{1, 0.5025f, palette.fInverse[To555(entry)]},
		{1, 0.0f, palette.fInverse[0]}, {1, 1.0f, palette.fInverse[0x7FFF]},
	};
	for (const ShadeCase& c : cases) {
		SCOPED_TRACE(testing::Message() << c.bytes << " bytes, shade " << c.shade);
		GuardedTarget target(4, 4, 0xAAAAAAAAu, c.bytes);
		Texture texture(1, {index});
		QE_PolygonRasterizer rasterizer;
		rasterizer.SetTarget(target.fTarget, nullptr);
		rasterizer.SetTexture(texture.Info());
		QE_RasterPolygon polygon = MakePolygon(RK_TEXTURE_INDEX_SHADED, kSquare);
		for (int i = 0; i < 4; i++)
			polygon.fVertices[i][RV_SHADE] = c.shade;
		rasterizer.DrawPolygon(&polygon);
		EXPECT_EQ(c.expected, target.At(0, 0));
		EXPECT_EQ(c.expected, target.At(3, 3));
		EXPECT_TRUE(target.BorderIntact());
	}
}

TEST(PolygonRasterizerTexture, IndexKindNeedsAnIndexTexture)
{
	// A four-byte texel is no palette index, so the draw is refused and the expected value is the
	// one the target was filled with.
	ExpectTexturedSquare(4, 4, RK_TEXTURE_INDEX_SHADED, 0xFF00FF00u, 0x11223344u, 0x11223344u);
}

TEST(PolygonRasterizerTexture, CombineRulesOnOneAndTwoByteTargets)
{
	// Small targets copy the texel for every combine rule; the transparent and
	// bilinear kinds skip index 0, or a 5:5:5 texel without bit 15.
	struct SmallCase { int bytes; int kind; uint32_t texel; uint32_t expected; };
	const uint32_t under1 = 0x55, under2 = 0x5555;
	// In the two-byte rows 0x1234 has bit 15 clear and is skipped by the transparent kind, while
	// 0x9234 has it set and is stored with that bit. The bilinear kind follows the same test here
	// and stores 0x8001 unchanged, without mixing it into the pixel below.
	const SmallCase cases[] = {
		{1, RK_TEXTURE, 7, 7}, {1, RK_TEXTURE_AVERAGE, 7, 7},
		{1, RK_TEXTURE_DIFFERENCE, 7, 7}, {1, RK_TEXTURE_TRANSPARENT, 0, under1},
		{1, RK_TEXTURE_TRANSPARENT, 9, 9}, {1, RK_TEXTURE_BILINEAR, 0, under1},
		{1, RK_TEXTURE_BILINEAR, 9, 9},
		{2, RK_TEXTURE, 0x1234, 0x1234}, {2, RK_TEXTURE_AVERAGE, 0x1234, 0x1234},
		{2, RK_TEXTURE_DIFFERENCE, 0x1234, 0x1234},
		{2, RK_TEXTURE_TRANSPARENT, 0x1234, under2},
		{2, RK_TEXTURE_TRANSPARENT, 0x9234, 0x9234},
		{2, RK_TEXTURE_BILINEAR, 0x7FFF, under2}, {2, RK_TEXTURE_BILINEAR, 0x8001, 0x8001},
	};
	for (const SmallCase& c : cases) {
		SCOPED_TRACE(testing::Message() << c.bytes << " bytes, kind " << c.kind);
		ExpectTexturedSquare(c.bytes, c.bytes, c.kind, c.texel,
			c.bytes == 1 ? under1 : under2, c.expected);
	}
}

TEST(PolygonRasterizerTexture, TextureOfAnotherPixelSizeDrawsNothing)
{
	for (int bytes : {1, 2}) {
		SCOPED_TRACE(bytes);
		// The same fill value is passed for both sizes, but a one-byte pixel keeps only its low
		// byte, hence the two expected values.
		ExpectTexturedSquare(bytes, 4, RK_TEXTURE, 0xFF123456u, 0x5555u,
			bytes == 1 ? 0x55u : 0x5555u);
	}
	ExpectTexturedSquare(4, 2, RK_TEXTURE, 0x1234u, 0x11223344u, 0x11223344u);
}

TEST(PolygonRasterizerTexture, WrappedCoordinatesRepeatTheTexture)
{
	// Three texels A, B and C; five columns take u from the left edge's value to
	// the right edge's in four equal steps (in texels: u times 3), and every read
	// falls inside the texture however far the coordinates run.
	const uint32_t a = 0xFF0000AAu, b = 0xFFBB0000u, c3 = 0xFF00CC00u;
	// The string holds one letter per target column, naming the texel expected there.
	struct WrapCase { int kind; float u0; float u1; const char* texels; };
	// Negative positions round down before they wrap: -1.5 falls in cell -2, which is cell 1 of
	// the three, so B. The bilinear rows move by whole texels, -3, -2, -1, 0, 1, so no neighbour
	// is blended in and the letters A B C A B are exact colours.
	const WrapCase cases[] = {
		{RK_TEXTURE, 0.0f, 1.0f, "AABCA"},			// 0, 0.75, 1.5, 2.25, 3
		{RK_TEXTURE, -1.0f, 1.0f, "ABABA"},			// -3, -1.5, 0, 1.5, 3
		{RK_TEXTURE, 1000.0f, 1001.0f, "AABCA"},
		// -20001 .. 20001: the ends lie further apart than 16.16 can hold
		{RK_TEXTURE, -6667.0f, 6667.0f, "ABABA"},
		{RK_TEXTURE_TRANSPARENT, -1.0f, 1.0f, "ABABA"},
		{RK_TEXTURE_BILINEAR, -1.0f, 1.0f / 3.0f, "ABCAB"},	// -3 .. 1
		{RK_TEXTURE_BILINEAR, 999.0f, 1000.0f + 1.0f / 3.0f, "ABCAB"},
	};
	for (const WrapCase& c : cases) {
		SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", u " << c.u0);
		GuardedTarget target(5, 5);
		Bitmap32 texture(3, 1);
		texture.At(0, 0) = a;
		texture.At(1, 0) = b;
		texture.At(2, 0) = c3;
		QE_PolygonRasterizer rasterizer;
		rasterizer.SetTarget(target.fTarget, nullptr);
		rasterizer.SetTexture(texture.Info());
		// Without this call the coordinates are clamped to the texture, and the repeats expected
		// below would not appear.
		rasterizer.SetTextureWrap(true);
		QE_RasterPolygon polygon = MakePolygon(c.kind, kSquare);
		const float u[4] = {c.u0, c.u1, c.u1, c.u0};
		for (int i = 0; i < 4; i++)
			polygon.fVertices[i][RV_U] = u[i];
		rasterizer.DrawPolygon(&polygon);
		for (int x = 0; x < 5; x++) {
			uint32_t expected = c.texels[x] == 'A' ? a : (c.texels[x] == 'B' ? b : c3);
			EXPECT_EQ(expected, target.At(x, 2)) << x;
		}
	}
}

TEST(PolygonRasterizerTexture, WrappedBilinearSampleBlendsTheFirstAndLastColumns)
{
	Bitmap32 texture(2, 1);
	texture.At(0, 0) = 0xFF000000u;
	texture.At(1, 0) = 0xFFC80000u;	// red 200
	QE_PolygonRasterizer rasterizer;
	rasterizer.SetTexture(texture.Info());
	rasterizer.SetTextureWrap(true);
	struct SampleCase { float u; int red; };
	// x 1.5 and -0.5: halfway between column 1 and column 0 again
	for (const SampleCase& c : {SampleCase{1.5f, 100}, SampleCase{-0.5f, 100},
			SampleCase{1.25f, 150}, SampleCase{-4.0f, 0}, SampleCase{7.0f, 200}}) {
		SCOPED_TRACE(c.u);
		// These positions are exact in 16.16, for example 1.25 * 65536 = 81920, so the conversion
		// loses nothing. The texture has one row, so the vertical blend mixes that row with
		// itself.
		rgb_color sample = rasterizer.SampleTexel(int32_t(c.u * 65536.0f), 0);
		EXPECT_EQ(c.red, sample.r);
		EXPECT_EQ(255, sample.a);
	}
}

TEST(PolygonRasterizerCoverage, CountIsHeldToTheVertexSlots)
{
	// The eight slots trace the full square (corners and edge midpoints): a
	// larger count draws it from the slots there are; none below 1 draws.
	const std::vector<Vertex> octagon = {{-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1},
		{-1, -1}, {-1, 0}};
	struct CountCase { int count; int covered; };
	for (const CountCase& c : {CountCase{8, 64}, CountCase{9, 64}, CountCase{1000, 64},
			CountCase{0, 0}, CountCase{-5, 0}}) {
		SCOPED_TRACE(c.count);
		GuardedTarget target(8, 8);
		QE_PolygonRasterizer rasterizer;
		rasterizer.SetTarget(target.fTarget, nullptr);
		rasterizer.SetColor(1, 2, 3);
		QE_RasterPolygon polygon = MakePolygon(RK_FLAT, octagon);
		// Has to follow MakePolygon, which sets the count to the eight vertices given. All eight
		// slots are filled, so a count of 9 or 1000 still has valid vertices to draw from.
		polygon.fCount = c.count;
		rasterizer.DrawPolygon(&polygon);
		// The drawn colour is opaque and differs from the background, so 64 means that all of the
		// 8 x 8 pixels were filled.
		EXPECT_EQ(c.covered, target.CountNot(kBackground));
		EXPECT_TRUE(target.BorderIntact());
	}
}

TEST(PolygonRasterizerCoverage, FarOutsideVerticesStayBounded)
{
	// x far beyond the 16.16 range, the right edge slanting further out: the
	// edges are held to the range row after row, and every row inside the
	// target is filled.
	GuardedTarget target(8, 8);
	QE_PolygonRasterizer rasterizer;
	rasterizer.SetTarget(target.fTarget, nullptr);
	rasterizer.SetColor(9, 9, 9);
	// One unit is four pixels here, so x = 3e6 lies about 12 million pixels to the right, while a
	// signed 16.16 number ends just below 32768.
	QE_RasterPolygon polygon = MakePolygon(RK_FLAT,
		{{-1e6f, 1}, {1e6f, 1}, {3e6f, -1}, {-1e6f, -1}});
	rasterizer.DrawPolygon(&polygon);
	EXPECT_EQ(64, target.CountNot(kBackground));
	EXPECT_TRUE(target.BorderIntact());
}

TEST(PolygonRasterizerCoverage, FarAndInvalidRowsAreNotWalked)
{
	// A top far above the target starts the walk at row 0 (not after 10^12
	// undrawn rows); a vertex that is not a number draws nothing.
	const float nan = std::nanf("");
	struct FarCase { const char* name; std::vector<Vertex> vertices; int covered; };
	// The far tops and bottoms keep their sides upright at x = -1 and 1, so all 64 pixels are
	// covered. One bad coordinate, in x or in y, is enough to drop the whole polygon.
	const FarCase cases[] = {
		{"top far above", {{-1, 1e12f}, {1, 1e12f}, {1, -1}, {-1, -1}}, 64},
		{"bottom far below", {{-1, 1}, {1, 1}, {1, -1e12f}, {-1, -1e12f}}, 64},
		{"y not a number", {{-1, 1}, {1, nan}, {1, -1}, {-1, -1}}, 0},
		{"x not a number", {{-1, 1}, {1, 1}, {nan, -1}, {-1, -1}}, 0},
	};
	for (const FarCase& c : cases) {
		SCOPED_TRACE(c.name);
		GuardedTarget target(8, 8);
		QE_PolygonRasterizer rasterizer;
		rasterizer.SetTarget(target.fTarget, nullptr);
		rasterizer.SetColor(9, 9, 9);
		QE_RasterPolygon polygon = MakePolygon(RK_FLAT, c.vertices);
		rasterizer.DrawPolygon(&polygon);
		EXPECT_EQ(c.covered, target.CountNot(kBackground));
		EXPECT_TRUE(target.BorderIntact());
	}
}

}  // namespace qe_polygonrasterizer_test
