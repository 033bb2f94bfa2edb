#include "core/qe_depthrasterizer.h"

#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_color.h"
#include "core/qe_matrix.h"
#include "core/qe_palette.h"
#include "tests/support/guarded_target.h"

namespace qe_depthrasterizer_test {

namespace {

const uint32_t kBackground = 0x00000000;
const uint32_t kRed = 0xFFFF0000u;
const uint32_t kGreen = 0xFF00FF00u;
const uint32_t kBlue = 0xFF0000FFu;

struct ClipVertex { float x; float y; float z; float w; };

QE_RasterPolygon
MakeClipPolygon(int kind, const std::vector<ClipVertex>& vertices)
{
	QE_RasterPolygon polygon;
	polygon.fKind = uint8_t(kind);
	polygon.fCount = int(vertices.size());
	for (size_t i = 0; i < vertices.size() && i < size_t(kMaxRasterVertices); i++) {
		float* v = polygon.fVertices[i];
		v[RV_X] = vertices[i].x;
		v[RV_Y] = vertices[i].y;
		v[RV_Z] = vertices[i].z;
		v[RV_W] = vertices[i].w;
	}
	return polygon;
}

// The full square of a square target at depth z, wound clockwise on screen
// (y up) or counter-clockwise.
QE_RasterPolygon
Square(int kind, float z, bool clockwise = true)
{
	if (clockwise)
		return MakeClipPolygon(kind, {{-1, 1, z, 1}, {1, 1, z, 1}, {1, -1, z, 1}, {-1, -1, z, 1}});
	return MakeClipPolygon(kind, {{-1, -1, z, 1}, {1, -1, z, 1}, {1, 1, z, 1}, {-1, 1, z, 1}});
}

void
FillColumn(QE_RasterPolygon* polygon, int slot, const float* values)
{
	for (int i = 0; i < polygon->fCount; i++)
		polygon->fVertices[i][slot] = values[i];
}

// A rasterizer over a 32-bit target with an integer depth buffer.
struct DepthScene {
	explicit DepthScene(int width = 4, int height = 4, uint32_t fill = kBackground)
		: fPixels(width, height, fill)
	{
		fRasterizer.SetTarget(fPixels.fTarget, true, nullptr);
	}

	void Draw(QE_RasterPolygon polygon, uint32_t color)
	{
		fRasterizer.SetColor(int(color >> 16 & 0xFF), int(color >> 8 & 0xFF), int(color & 0xFF));
		fRasterizer.DrawPolygon(&polygon);
	}

	GuardedTarget fPixels;
	QE_DepthRasterizer fRasterizer;
};

struct CoverageCase {
	const char* name;
	int width;
	int height;
	std::vector<ClipVertex> vertices;
	std::function<bool(int x, int y)> covered;
};

}	// namespace

TEST(DepthRasterizerCoverage, ClipSpacePolygonsCoverThePixelCentresInside)
{
	const CoverageCase cases[] = {
		{"unit square, wide target", 200, 100,
			{{-1, 1, 0, 1}, {1, 1, 0, 1}, {1, -1, 0, 1}, {-1, -1, 0, 1}},
			[](int x, int) { return x >= 50 && x <= 149; }},
		{"unit square divided by w 2", 200, 100,
			{{-2, 2, 0, 2}, {2, 2, 0, 2}, {2, -2, 0, 2}, {-2, -2, 0, 2}},
			[](int x, int) { return x >= 50 && x <= 149; }},
		{"behind the eye plane", 12, 12, {{-1, 1, 2, 1}, {1, 1, 2, 1}, {0, -1, 3, 1}},
			[](int, int) { return false; }},
		// z reaches w at y 1/3, pixel row 4: the triangle is cut there, the
		// rows above it drawn with the triangle's own edges
		{"crossing the eye plane", 12, 12, {{-1, 1, 0, 1}, {1, 1, 0, 1}, {0, -1, 3, 1}},
			[](int x, int y) {
				float half = (float(y) + 0.5f) / 2.0f;
				return y <= 3 && float(x) + 0.5f > half && float(x) + 0.5f < 12.0f - half;
			}},
		{"above and below the view", 8, 8, {{-1, 5, 0, 1}, {1, 5, 0, 1}, {1, -5, 0, 1},
			{-1, -5, 0, 1}}, [](int, int) { return true; }},
	};
	for (const CoverageCase& c : cases) {
		SCOPED_TRACE(c.name);
		DepthScene scene(c.width, c.height);
		scene.Draw(MakeClipPolygon(RK_FLAT, c.vertices), 0xFF123456u);
		EXPECT_TRUE(scene.fPixels.BorderIntact());
		int wrong = 0;
		for (int y = 0; y < c.height; y++)
			for (int x = 0; x < c.width; x++) {
				uint32_t expected = c.covered(x, y) ? 0xFF123456u : kBackground;
				if (scene.fPixels.At(x, y) != expected && wrong++ < 5)
					ADD_FAILURE() << "pixel " << x << ", " << y;
			}
		EXPECT_EQ(0, wrong);
	}
}

TEST(DepthRasterizerClip, CutsAgainstTheEyePlaneAtTheCrossing)
{
	// w - z runs from 1 to -2 along the edges toward the last vertex: the cut
	// points lie a third of the way, where every value is interpolated.
	QE_RasterPolygon polygon = MakeClipPolygon(RK_GOURAUD,
		{{-1, 1, 0, 1}, {1, 1, 0, 1}, {0, -1, 3, 1}});
	const float red[3] = {0, 0, 0.9f};
	FillColumn(&polygon, RV_R, red);
	QE_DepthRasterizer::ClipRasterPolygon(&polygon);
	ASSERT_EQ(4, polygon.fCount);
	const float expected[4][4] = {{-1, 1, 0, 0}, {1, 1, 0, 0}, {2.0f / 3, 1.0f / 3, 1, 0.3f},
		{-2.0f / 3, 1.0f / 3, 1, 0.3f}};
	for (int i = 0; i < 4; i++) {
		SCOPED_TRACE(i);
		EXPECT_NEAR(expected[i][0], polygon.fVertices[i][RV_X], 1e-6);
		EXPECT_NEAR(expected[i][1], polygon.fVertices[i][RV_Y], 1e-6);
		EXPECT_NEAR(expected[i][2], polygon.fVertices[i][RV_Z], 1e-6);
		EXPECT_NEAR(expected[i][3], polygon.fVertices[i][RV_R], 1e-6);
		EXPECT_FLOAT_EQ(1.0f, polygon.fVertices[i][RV_W]);
	}
}

TEST(DepthRasterizerClip, ManySidedPolygonStaysInItsSlots)
{
	// An octagon reaching past all four planes: every plane cuts two corners,
	// and the result keeps at most the 8 slots, all inside the planes.
	QE_RasterPolygon polygon;
	polygon.fCount = kMaxRasterVertices;
	for (int i = 0; i < kMaxRasterVertices; i++) {
		float angle = float(i) * 0.785398f + 0.3f;
		polygon.fVertices[i][RV_Y] = 1.6f * std::sin(angle);
		polygon.fVertices[i][RV_Z] = 1.6f * std::cos(angle);
		polygon.fVertices[i][RV_W] = 1.0f;
	}
	QE_DepthRasterizer::ClipRasterPolygon(&polygon);
	ASSERT_GE(polygon.fCount, 3);
	ASSERT_LE(polygon.fCount, kMaxRasterVertices);
	for (int i = 0; i < polygon.fCount; i++) {
		const float* v = polygon.fVertices[i];
		EXPECT_LE(std::fabs(v[RV_Y]), v[RV_W] + 1e-5f) << i;
		EXPECT_LE(std::fabs(v[RV_Z]), v[RV_W] + 1e-5f) << i;
	}
}

TEST(DepthRasterizerClip, VertexAtTheEyePointClipsThePolygonAway)
{
	// A polygon through the eye is seen edge-on; dividing by its w of 0 would
	// throw its vertices to infinity.
	struct EyeCase { float w; bool kept; };
	for (const EyeCase& c : {EyeCase{0.0f, false}, EyeCase{5e-7f, false},
			EyeCase{-5e-7f, false}, EyeCase{2e-6f, true}}) {
		SCOPED_TRACE(c.w);
		QE_RasterPolygon polygon = MakeClipPolygon(RK_FLAT,
			{{0, 0, 0, c.w}, {1, 1, 0.5f, 1}, {-1, 1, 0.5f, 1}});
		QE_RasterPolygon drawn = polygon;
		QE_DepthRasterizer::ClipRasterPolygon(&polygon);
		if (c.kept) {
			EXPECT_EQ(3, polygon.fCount);
			continue;
		}
		EXPECT_LT(polygon.fCount, 3);
		DepthScene scene(8, 8);
		scene.Draw(drawn, kRed);
		EXPECT_EQ(0, scene.fPixels.CountNot(kBackground));
		EXPECT_TRUE(scene.fPixels.BorderIntact());
	}
}

TEST(DepthRasterizerClip, DrawReadsOnlyFourVertices)
{
	// Four planes can add one vertex each: only four vertices fit before the
	// cut, so slots past them are never read, whatever the count says.
	for (int count : {4, 5, 8, 100}) {
		SCOPED_TRACE(count);
		DepthScene scene(8, 8);
		QE_RasterPolygon polygon = MakeClipPolygon(RK_FLAT,
			{{-1, 1, 0, 1}, {0, 1, 0, 1}, {0, -1, 0, 1}, {-1, -1, 0, 1},
			{5, -5, 0, 1}, {5, 5, 0, 1}, {1, 5, 0, 1}, {-1, 5, 0, 1}});
		polygon.fCount = count;
		scene.Draw(polygon, kRed);
		EXPECT_EQ(32, scene.fPixels.CountNot(kBackground));	// the left half
		EXPECT_EQ(kRed, scene.fPixels.At(3, 7));
		EXPECT_EQ(kBackground, scene.fPixels.At(4, 0));
	}
}

TEST(DepthRasterizerDepthTest, OnlyAStrictlyNearerFaceReplaces)
{
	struct OrderCase { float first; float second; uint32_t expected; };
	const OrderCase cases[] = {
		{0.5f, 0.5f, kRed},		// equal depths: the first drawn stays
		{0.5f, 0.6f, kGreen},
		{0.5f, 0.4f, kRed},
		{-0.99f, -0.995f, kRed},
	};
	for (const OrderCase& c : cases) {
		SCOPED_TRACE(testing::Message() << c.first << " then " << c.second);
		DepthScene scene;
		scene.Draw(Square(RK_FLAT, c.first), kRed);
		scene.Draw(Square(RK_FLAT, c.second), kGreen);
		EXPECT_EQ(c.expected, scene.fPixels.At(0, 0));
		EXPECT_EQ(c.expected, scene.fPixels.At(3, 3));
	}
}

TEST(DepthRasterizerDepthTest, ClearedBufferTakesEverythingAboveTheFarLimit)
{
	// z -1 is held to -32760 in 16.16, the cleared depth itself: not nearer.
	struct ClearCase { float z; uint32_t expected; };
	for (const ClearCase& c : {ClearCase{-0.99f, kGreen}, ClearCase{-1.0f, kBackground}}) {
		SCOPED_TRACE(c.z);
		DepthScene scene;
		scene.Draw(Square(RK_FLAT, 0.9f), kRed);
		scene.fRasterizer.ClearDepth();
		scene.fPixels.Set(1, 1, kBackground);
		scene.Draw(Square(RK_FLAT, c.z), kGreen);
		EXPECT_EQ(c.expected, scene.fPixels.At(1, 1));
		EXPECT_EQ(c.expected == kGreen ? kGreen : kRed, scene.fPixels.At(2, 2));
	}
}

TEST(DepthRasterizerDepthTest, DepthStepsAcrossTheWholeRange)
{
	// z from -0.99 at the left to 0.99 at the right: the two ends lie further
	// apart in 16.16 than an int holds. A face at z 0 covers the columns whose
	// depth is below 0 (columns 0..3 of the 8).
	DepthScene scene(8, 8);
	QE_RasterPolygon slope = Square(RK_FLAT, 0.0f);
	const float z[4] = {-0.99f, 0.99f, 0.99f, -0.99f};
	FillColumn(&slope, RV_Z, z);
	scene.Draw(slope, kRed);
	scene.Draw(Square(RK_FLAT, 0.0f), kGreen);
	for (int y : {0, 7})
		for (int x = 0; x < 8; x++)
			EXPECT_EQ(x <= 3 ? kGreen : kRed, scene.fPixels.At(x, y)) << x << ", " << y;
}

namespace {

struct KindCase {
	int bytes;
	int kind;
	uint32_t texel;		// a 1x1 texture of the target's pixel size
	uint32_t expected;	// the pixel, or the untouched background
};

const uint32_t kUnder = 0xA5A5A5A5u;

uint32_t
Low(uint32_t value, int bytes)
{
	return bytes == 4 ? value : value & ((1u << (8 * bytes)) - 1);
}

uint32_t
To555(uint32_t color)
{
	return (color >> 19 & 0x1F) << 10 | (color >> 11 & 0x1F) << 5 | (color >> 3 & 0x1F);
}

std::vector<KindCase>
KindCases()
{
	// Colour (255, 128, 0); vertex colour (1, 0.5, 0.25) -> 255, 127, 63; shade
	// level 128 gives the palette entry of the colour itself.
	const QE_Palette& palette = DefaultPalette();
	uint8_t index = palette.fInverse[0x7E00];
	uint32_t entry = palette.fColors[index] | 0xFF000000u;
	const uint32_t gouraud555 = 31 << 10 | 15 << 5 | 7;
	std::vector<KindCase> cases = {
		{4, RK_FLAT, 0, 0xFFFF8000u},
		{4, RK_FLAT_SHADED, 0, entry},
		{4, RK_GOURAUD, 0, 0xFFFF7F3Fu},
		{4, RK_GOURAUD_ALPHA, 0, 0xFFFF7F3Fu},		// opaque: vertex alpha is not written
		{4, RK_TEXTURE, 0x80123456u, 0x80123456u},
		{4, RK_TEXTURE_ALPHA_TESTED, 0xC0123456u, 0xFF123456u},
		{4, RK_TEXTURE_PERSPECTIVE, 0x80123456u, 0x80123456u},
		{4, RK_TEXTURE_PERSPECTIVE_BILINEAR, 0x40123456u, 0xFF123456u},
		{2, RK_FLAT, 0, 31 << 11 | 32 << 5},		// 5:6:5, unlike the other kinds
		{2, RK_FLAT_SHADED, 0, To555(entry)},
		{2, RK_GOURAUD, 0, gouraud555},
		{2, RK_GOURAUD_ALPHA, 0, gouraud555},
		{2, RK_TEXTURE, 0x1234, 0x1234},
		{2, RK_TEXTURE_ALPHA_TESTED, 0x1234, 0x1234},
		{2, RK_TEXTURE_PERSPECTIVE, 0x1234, 0x1234},
		{2, RK_TEXTURE_PERSPECTIVE_BILINEAR, 0x1234, 0x1234},
		{1, RK_FLAT, 0, index},
		{1, RK_FLAT_SHADED, 0, palette.fInverse[To555(entry)]},
		{1, RK_GOURAUD, 0, palette.fInverse[gouraud555]},
		{1, RK_TEXTURE, 7, 7},
		{1, RK_TEXTURE_ALPHA_TESTED, 7, 7},
		{1, RK_TEXTURE_PERSPECTIVE, 7, 7},
		{1, RK_TEXTURE_PERSPECTIVE_BILINEAR, 7, 7},
		{3, RK_FLAT, 0, Low(kUnder, 3)},
	};
	// kinds without a depth span
	const int undrawn[] = {RK_TEXTURE_INDEX_SHADED, RK_TEXTURE_AVERAGE, RK_TEXTURE_DIFFERENCE,
		RK_TEXTURE_TRANSPARENT, RK_TEXTURE_BILINEAR, 13};
	for (int kind : undrawn)
		for (int bytes : {1, 2, 4})
			cases.push_back({bytes, kind, 7, Low(kUnder, bytes)});
	return cases;
}

}	// namespace

TEST(DepthRasterizerKinds, EachKindInEachPixelSize)
{
	for (const KindCase& c : KindCases()) {
		SCOPED_TRACE(testing::Message() << c.bytes << " bytes, kind " << c.kind);
		GuardedTarget target(4, 4, kUnder, c.bytes);
		GuardedTarget texture(1, 1, c.texel, c.bytes);
		QE_DepthRasterizer rasterizer;
		rasterizer.SetTarget(target.fTarget, true, nullptr);
		rasterizer.SetTexture(&texture.fTarget);
		rasterizer.SetColor(255, 128, 0);
		QE_RasterPolygon polygon = Square(c.kind, 0.5f);
		for (int i = 0; i < 4; i++) {
			float* v = polygon.fVertices[i];
			v[RV_R] = 1.0f;
			v[RV_G] = 0.5f;
			v[RV_B] = 0.25f;
			v[RV_A] = 0.5f;
			v[RV_SHADE] = 0.5025f;	// level 128
		}
		rasterizer.DrawPolygon(&polygon);
		EXPECT_EQ(c.expected, target.At(0, 0));
		EXPECT_EQ(c.expected, target.At(3, 3));
		EXPECT_TRUE(target.BorderIntact());
		if (c.expected == Low(kUnder, c.bytes) || c.bytes == 3)
			continue;
		// a drawn face took the depth: a farther flat face leaves it
		rasterizer.SetColor(0, 0, 0);
		QE_RasterPolygon farther = Square(RK_FLAT, 0.25f);
		rasterizer.DrawPolygon(&farther);
		EXPECT_EQ(c.expected, target.At(1, 2));
	}
}

TEST(DepthRasterizerKinds, AlphaTestedKindWritesAboveHalfAlphaOnly)
{
	// The texel left below alpha 129 leaves the pixel and its depth, so a
	// farther face drawn afterwards still shows.
	struct AlphaCase { uint32_t texel; uint32_t afterTexture; uint32_t afterFarther; };
	for (const AlphaCase& c : {AlphaCase{0x80123456u, kBlue, kRed},
			AlphaCase{0x81123456u, 0xFF123456u, 0xFF123456u}}) {
		SCOPED_TRACE(c.texel);
		DepthScene scene(4, 4, kBlue);
		GuardedTarget texture(1, 1, c.texel);
		scene.fRasterizer.SetTexture(&texture.fTarget);
		scene.Draw(Square(RK_TEXTURE_ALPHA_TESTED, 0.5f), kGreen);
		EXPECT_EQ(c.afterTexture, scene.fPixels.At(2, 2));
		scene.Draw(Square(RK_FLAT, 0.2f), kRed);
		EXPECT_EQ(c.afterFarther, scene.fPixels.At(2, 2));
	}
}

TEST(DepthRasterizerKinds, PerspectiveKindsDivideByTheInterpolatedW)
{
	// The right edge is three times as far (w 3) as the left (w 1): u/w and 1/w
	// step across the row, and column c (t = c / 7) reads u = (t/3) / (1 - 2t/3)
	// of a 4-texel row: 0, .05, .12, .2, .31, .45, .67, 1 -> texels rounded
	// 0 0 0 1 1 2 3 3 (an affine read would give 0 1 1 2 2 3 3 3). Kind 12
	// samples bilinearly there on a 4-byte target and as kind 11 on smaller ones.
	const uint32_t texels[4] = {0xFF000000u, 0xFF640000u, 0xFFC80000u, 0xFFFA0000u};
	struct PerspectiveCase { int bytes; int kind; std::vector<int> texel; std::vector<int> red; };
	const PerspectiveCase cases[] = {
		{4, RK_TEXTURE_PERSPECTIVE, {0, 0, 0, 1, 1, 2, 3, 3}, {}},
		{2, RK_TEXTURE_PERSPECTIVE, {0, 0, 0, 1, 1, 2, 3, 3}, {}},
		{2, RK_TEXTURE_PERSPECTIVE_BILINEAR, {0, 0, 0, 1, 1, 2, 3, 3}, {}},
		// x = 4u held to 0..3 between reds 0, 100, 200 and 250
		{4, RK_TEXTURE_PERSPECTIVE_BILINEAR, {}, {0, 21, 47, 80, 123, 182, 233, 250}},
	};
	for (const PerspectiveCase& c : cases) {
		SCOPED_TRACE(testing::Message() << c.bytes << " bytes, kind " << c.kind);
		GuardedTarget target(8, 8, 0, c.bytes);
		GuardedTarget texture(4, 1, 0, c.bytes);
		for (int i = 0; i < 4; i++)
			texture.Set(i, 0, c.bytes == 4 ? texels[i] : uint32_t(0x100 + i));
		QE_DepthRasterizer rasterizer;
		rasterizer.SetTarget(target.fTarget, true, nullptr);
		rasterizer.SetTexture(&texture.fTarget);
		QE_RasterPolygon polygon = MakeClipPolygon(c.kind,
			{{-1, 1, 0, 1}, {3, 3, 0, 3}, {3, -3, 0, 3}, {-1, -1, 0, 1}});
		const float u[4] = {0, 1, 1, 0};
		FillColumn(&polygon, RV_U, u);
		rasterizer.DrawPolygon(&polygon);
		for (int x = 0; x < 8; x++) {
			uint32_t pixel = target.At(x, 4);
			if (c.red.empty())
				EXPECT_EQ(c.bytes == 4 ? texels[c.texel[size_t(x)]]
					: uint32_t(0x100 + c.texel[size_t(x)]), pixel) << x;
			else
				EXPECT_NEAR(c.red[size_t(x)], int(pixel >> 16 & 0xFF), 1) << x;
		}
	}
}

TEST(DepthRasterizerKinds, FixedTexturesAreHeldInsideOrWrapped)
{
	// Kind 5 reads column u >> 16: u -1..2 of a 2-texel row is -2..4 texels in
	// steps of 1 with wrapping; without it the vertices are held to 0..1 first,
	// so only the last column reaches texel 1.
	struct WrapCase { bool wrap; const char* texels; };
	for (const WrapCase& c : {WrapCase{false, "AAAAAAB"}, WrapCase{true, "ABABABA"}}) {
		SCOPED_TRACE(c.wrap);
		DepthScene scene(7, 7);
		GuardedTarget texture(2, 1);
		texture.Set(0, 0, kRed);
		texture.Set(1, 0, kGreen);
		scene.fRasterizer.SetTexture(&texture.fTarget);
		scene.fRasterizer.SetTextureWrap(c.wrap);
		QE_RasterPolygon polygon = Square(RK_TEXTURE, 0.0f);
		const float u[4] = {-1, 2, 2, -1};
		FillColumn(&polygon, RV_U, u);
		scene.fRasterizer.DrawPolygon(&polygon);
		for (int x = 0; x < 7; x++)
			EXPECT_EQ(c.texels[x] == 'A' ? kRed : kGreen, scene.fPixels.At(x, 3)) << x;
	}
}

TEST(DepthRasterizerOutline, BackFacesVanishOrBecomeEdges)
{
	// A textured back face (clockwise on screen) at z 0, then a flat front face.
	// With thickness the back face is flat in the edge colour, moved along the
	// object's z: nearer with the identity, farther where the matrix mirrors z.
	struct OutlineCase {
		const char* name;
		bool clockwise;
		float mirrorZ;
		float thickness;
		float frontZ;
		uint32_t afterBack;
		uint32_t afterFront;
	};
	const OutlineCase cases[] = {
		{"no thickness", false, 1, 0.0f, -0.5f, kBackground, kRed},
		{"pushed forward, front behind it", false, 1, 0.05f, 0.04f, kGreen, kGreen},
		{"pushed forward, front before it", false, 1, 0.05f, 0.06f, kGreen, kRed},
		{"mirrored, front before it", false, -1, 0.05f, -0.04f, kGreen, kRed},
		{"mirrored, front behind it", false, -1, 0.05f, -0.06f, kGreen, kGreen},
		// clockwise winding is the front: the first face draws textured
		{"clockwise front", true, 1, 0.0f, 0.5f, kBlue, kBlue},
	};
	for (const OutlineCase& c : cases) {
		SCOPED_TRACE(c.name);
		DepthScene scene;
		GuardedTarget texture(1, 1, kBlue);
		scene.fRasterizer.SetTexture(&texture.fTarget);
		QE_Matrix matrix;
		matrix.Scale(1, 1, c.mirrorZ);
		scene.fRasterizer.SetObjectState(c.clockwise, matrix, MakeColor(0, 255, 0, 0),
			c.thickness);
		EXPECT_TRUE(scene.fRasterizer.IsOutline());
		// one SetColor for both: the front face gets it back after the edge
		scene.fRasterizer.SetColor(255, 0, 0);
		QE_RasterPolygon back = Square(RK_TEXTURE, 0.0f, true);
		scene.fRasterizer.DrawPolygon(&back);
		EXPECT_EQ(c.afterBack, scene.fPixels.At(1, 1));
		QE_RasterPolygon front = Square(RK_FLAT, c.frontZ, false);
		scene.fRasterizer.DrawPolygon(&front);
		EXPECT_EQ(c.afterFront, scene.fPixels.At(1, 1));
		EXPECT_EQ(c.afterFront, scene.fPixels.At(3, 0));
	}
}

TEST(DepthRasterizerTarget, BufferIsKeptOnlyForTheSameSizeAndKind)
{
	struct TargetCase {
		const char* name;
		int width;
		bool integerDepth;
		uint32_t expected;		// after a farther face on the new target
	};
	const TargetCase cases[] = {
		{"same size and kind: depths kept", 4, true, kRed},
		{"another size: a cleared buffer", 6, true, kGreen},
		{"float depths: a cleared buffer", 4, false, kGreen},
	};
	for (const TargetCase& c : cases) {
		SCOPED_TRACE(c.name);
		DepthScene scene;
		scene.Draw(Square(RK_FLAT, 0.5f), kRed);
		GuardedTarget other(c.width, 4);
		for (int y = 0; y < 4; y++)
			for (int x = 0; x < 4; x++)
				other.Set(x, y, kRed);
		scene.fRasterizer.SetTarget(other.fTarget, c.integerDepth, nullptr);
		EXPECT_EQ(c.integerDepth, scene.fRasterizer.IsIntegerDepth());
		// 4 x 4 targets show the whole square; columns 1..3 lie inside it on both
		scene.Draw(MakeClipPolygon(RK_FLAT, {{-1, 1, 0.2f, 1}, {1, 1, 0.2f, 1},
			{1, -1, 0.2f, 1}, {-1, -1, 0.2f, 1}}), kGreen);
		EXPECT_EQ(c.expected, other.At(2, 1));
		EXPECT_TRUE(other.BorderIntact());
	}
}

TEST(DepthRasterizerTarget, WithoutABufferNothingIsDrawn)
{
	GuardedTarget target(4, 4);
	QE_DepthRasterizer rasterizer;
	EXPECT_FALSE(rasterizer.HasDepthBuffer());
	// the base target alone gives no depth buffer
	static_cast<QE_PolygonRasterizer&>(rasterizer).SetTarget(target.fTarget, nullptr);
	rasterizer.SetColor(255, 0, 0);
	QE_RasterPolygon polygon = Square(RK_FLAT, 0.5f);
	rasterizer.DrawPolygon(&polygon);
	EXPECT_EQ(0, target.CountNot(kBackground));
}

TEST(DepthRasterizerTarget, LargerTargetBehindTheBuffersBackIsDrawnWhereBothAre)
{
	// The base SetTarget changes the target but not the depth buffer: rows and
	// columns past the buffer are left, never written through it.
	GuardedTarget small(4, 4), large(8, 8);
	QE_DepthRasterizer rasterizer;
	rasterizer.SetTarget(small.fTarget, true, nullptr);
	static_cast<QE_PolygonRasterizer&>(rasterizer).SetTarget(large.fTarget, nullptr);
	rasterizer.SetColor(255, 0, 0);
	QE_RasterPolygon polygon = Square(RK_FLAT, 0.5f);
	rasterizer.DrawPolygon(&polygon);
	EXPECT_EQ(16, large.CountNot(kBackground));
	EXPECT_EQ(kRed, large.At(3, 3));
	EXPECT_EQ(kBackground, large.At(4, 3));
	EXPECT_EQ(kBackground, large.At(3, 4));
	EXPECT_TRUE(large.BorderIntact());
}

TEST(DepthRasterizerFloatDepth, FlatSpansAreDepthTested)
{
	// Float rows start past the left edge: the full square of a 4-wide target
	// covers columns 1..3. Only the flat kind draws there.
	GuardedTarget target(4, 4);
	QE_DepthRasterizer rasterizer;
	rasterizer.SetTarget(target.fTarget, false, nullptr);
	ASSERT_TRUE(rasterizer.HasDepthBuffer());
	EXPECT_FALSE(rasterizer.IsIntegerDepth());
	rasterizer.SetColor(255, 0, 0);
	QE_RasterPolygon red = Square(RK_FLAT, 0.5f);
	rasterizer.DrawPolygon(&red);
	for (int y = 0; y < 4; y++) {
		EXPECT_EQ(kBackground, target.At(0, y));
		for (int x = 1; x < 4; x++)
			EXPECT_EQ(kRed, target.At(x, y)) << x << ", " << y;
	}
	rasterizer.SetColor(0, 255, 0);
	QE_RasterPolygon equal = Square(RK_FLAT, 0.5f);
	rasterizer.DrawPolygon(&equal);
	EXPECT_EQ(kRed, target.At(2, 2));
	QE_RasterPolygon gouraud = Square(RK_GOURAUD, 0.9f);
	rasterizer.DrawPolygon(&gouraud);
	EXPECT_EQ(kRed, target.At(2, 2));
	QE_RasterPolygon nearer = Square(RK_FLAT, 0.6f);
	rasterizer.DrawPolygon(&nearer);
	EXPECT_EQ(kGreen, target.At(2, 2));
	rasterizer.ClearDepth();
	rasterizer.SetColor(0, 0, 255);
	QE_RasterPolygon far = Square(RK_FLAT, -0.9f);
	rasterizer.DrawPolygon(&far);
	EXPECT_EQ(kBlue, target.At(2, 2));
}

}  // namespace qe_depthrasterizer_test
