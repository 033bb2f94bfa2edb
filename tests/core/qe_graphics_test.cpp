// tests/core/qe_graphics_test.cpp: the drawing context's settings, target, clip,
// pixel reads and the anti-aliasing objects it binds to the target.
#include "core/qe_graphics.h"

#include <cmath>

#include <gtest/gtest.h>

#include "core/qe_graphics_agg.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "tests/core/graphics_probe.h"

namespace qe_graphics_test {

// Drives a drawing context through its public calls and reads the outcome back through its getters
// and the fields GraphicsProbe opens to the tests. Most tests allocate a small QE_PixelBuffer,
// pass its Bitmap() to SetBitmap and then check what follows from it: the clip, the colour form,
// the pixel reads. That order matters, since SetClip and GetSubBitmap refuse to work without a
// target. The parameterised suites run one sequence of calls over a table whose rows hold inputs
// beside expected numbers.
TEST(GraphicsState, ConstructionGivesTheDocumentedDefaults)
{
	GraphicsProbe g;
	rgb_color color = g.GetColor();
	EXPECT_EQ(0, color.r);
	EXPECT_EQ(0, color.g);
	EXPECT_EQ(0, color.b);
	EXPECT_EQ(255, color.a);
	EXPECT_EQ(0xFF000000u, g.fColorARGB);
	EXPECT_EQ(1, g.fPenWidth);
	EXPECT_EQ(1, g.fFillMode);
	EXPECT_FLOAT_EQ(5.0f, g.GetCurveStep());
	EXPECT_EQ(128, g.fMaxCurveSegments);
	EXPECT_FALSE(g.fLineNoise);
	EXPECT_EQ(8, g.fNoiseAmplitude);
	EXPECT_EQ(32, g.fNoiseScale);
	EXPECT_EQ(0, g.fNoiseSeed);
	EXPECT_EQ(1, g.fViewMode);
	EXPECT_FLOAT_EQ(1.0f, g.GetZoom());
	EXPECT_FALSE(g.GetSmoothing());
	EXPECT_FALSE(g.GetAntialiasedFill());
	EXPECT_EQ(nullptr, g.Bitmap()->fData);
	// The indices 0, 5, 10 and 15 are the diagonal of a 4 x 4 matrix, so a new context must start
	// with the identity.
	for (int i = 0; i < 16; i++)
		EXPECT_EQ(i % 5 == 0 ? 1.0f : 0.0f, g.CurrentTransform().m[i]) << i;
}

TEST(GraphicsState, SetDefaultsUndoesEverySetting)
{
	GraphicsProbe g;
	QE_PixelBuffer target;
	AllocateFilled(target, 20, 10, 32, 0);
	ASSERT_EQ(QE_OK, g.SetBitmap(target.Bitmap()));
	g.SetColor(1, 2, 3, 4);
	g.SetPenWidth(5);
	// Any non-null address will do: no text is drawn here, and the test only checks that
	// SetDefaults puts the pointer back to null.
	g.SetFont(reinterpret_cast<QE_Font*>(&target));
	g.SetClip(2, 2, 5, 5);
	g.SetSmoothing(true);
	g.SetFillMode(2);
	g.SetCurveStep(2.0f);
	g.SetMaxCurveSegments(10);
	g.SetLineNoise(3, 4, 5);
	g.SetAntialiasedFill(true);

	g.SetDefaults();
	EXPECT_EQ(0xFF000000u, g.fColorARGB);
	EXPECT_EQ(1, g.fPenWidth);
	EXPECT_EQ(nullptr, g.fFont);
	// The clip returns to the whole target, which stays bound. Its edges are inclusive, so 20 x 10
	// pixels give 0..19 and 0..9.
	EXPECT_EQ(0, g.fClip.left);
	EXPECT_EQ(19, g.fClip.right);
	EXPECT_EQ(9, g.fClip.bottom);
	EXPECT_FALSE(g.GetSmoothing());
	EXPECT_EQ(1, g.fFillMode);
	EXPECT_FLOAT_EQ(5.0f, g.fCurveStep);
	EXPECT_EQ(128, g.fMaxCurveSegments);
	EXPECT_FALSE(g.fLineNoise);
	EXPECT_EQ(8, g.fNoiseAmplitude);
	EXPECT_EQ(32, g.fNoiseScale);
	EXPECT_EQ(0, g.fNoiseSeed);
	EXPECT_FALSE(g.GetAntialiasedFill());
	// Smoothing and anti-aliased fill were both on before, so a null pointer here means
	// SetDefaults also dropped the rasterizer.
	EXPECT_EQ(nullptr, g.fRasterizer);
}

// BeginDraw rebuilds the matrices; this test holds it and EndDraw to leaving the other settings as
// the caller chose them.
TEST(GraphicsState, DrawingLeavesColourPenClipAndFillAlone)
{
	GraphicsProbe g;
	QE_PixelBuffer target;
	AllocateFilled(target, 20, 10, 32, 0);
	ASSERT_EQ(QE_OK, g.SetBitmap(target.Bitmap()));
	g.SetColor(10, 20, 30, 40);
	g.SetPenWidth(3);
	g.SetClip(1, 1, 4, 4);
	g.SetFillMode(2);
	g.BeginDraw();
	g.EndDraw();
	// The word is packed as alpha, red, green, blue: 40, 10, 20, 30 are 0x28, 0x0A, 0x14, 0x1E.
	EXPECT_EQ(0x280A141Eu, g.fColorARGB);
	EXPECT_EQ(3, g.fPenWidth);
	EXPECT_EQ(4, g.fClip.right);
	EXPECT_EQ(2, g.fFillMode);
}

TEST(GraphicsState, NumericSettingsAreHeldToTheirLimits)
{
	GraphicsProbe g;
	// The arguments are amplitude, scale and seed. Only the scale has a floor: 0 here and -7 below
	// both end as 1, while amplitude and seed are stored as given.
	g.SetLineNoise(8, 0, 0);
	EXPECT_TRUE(g.fLineNoise);
	EXPECT_EQ(1, g.fNoiseScale);
	g.SetLineNoise(4, -7, 9);
	EXPECT_EQ(1, g.fNoiseScale);
	EXPECT_EQ(4, g.fNoiseAmplitude);
	EXPECT_EQ(9, g.fNoiseSeed);
	g.ClearLineNoise();
	EXPECT_FALSE(g.fLineNoise);
	EXPECT_EQ(4, g.fNoiseAmplitude);	// the numbers stay
	EXPECT_EQ(9, g.fNoiseSeed);

	// The segment limit has a floor of 2, so 1 and -5 are raised to it and 3 passes unchanged.
	g.SetMaxCurveSegments(1);
	EXPECT_EQ(2, g.fMaxCurveSegments);
	g.SetMaxCurveSegments(-5);
	EXPECT_EQ(2, g.fMaxCurveSegments);
	g.SetMaxCurveSegments(3);
	EXPECT_EQ(3, g.fMaxCurveSegments);
	g.SetPenWidth(-2);	// no clamping
	EXPECT_EQ(-2, g.fPenWidth);
}

// One colour with the value it must take in each pixel form. The 16-bit forms keep the top bits of
// each channel: 128 becomes 16 in five bits and 32 in the six green bits of form565, which gives
// 0x4210 and 0x8410.
struct ColorFormsCase {
	rgb_color color;
	uint8_t index;
	uint16_t form555;
	uint16_t form565;
	uint32_t argb;
};

class GraphicsColorForms : public ::testing::TestWithParam<ColorFormsCase> {};

TEST_P(GraphicsColorForms, SetRGBColorStoresEveryPixelForm)
{
	const ColorFormsCase& c = GetParam();
	GraphicsProbe g;
	g.SetRGBColor(c.color);
	EXPECT_EQ(c.form555, g.fColor555);
	EXPECT_EQ(c.form565, g.fColor565);
	EXPECT_EQ(c.argb, g.fColorARGB);
	// Neither 16-bit form carries the alpha, so it has to survive in the stored colour and the
	// ARGB word.
	EXPECT_EQ(c.color.a, g.GetColor().a);

	// This context gets its colour while it has no target, so the loop below also shows that
	// SetBitmap picks the right form for a colour set earlier.
	GraphicsProbe viaInts;
	viaInts.SetColor(c.color.r, c.color.g, c.color.b, c.color.a);
	EXPECT_EQ(c.argb, viaInts.fColorARGB);

	// Each target depth paints its own form; the palette index is looked up
	// for an 8-bit target, also when it comes after the colour.
	const int depths[] = {8, 15, 16, 32};
	// Runs parallel to depths: entry i is the value that a target of depths[i] bits must be
	// painted with.
	const uint32_t forms[] = {c.index, c.form555, c.form565, c.argb};
	for (int i = 0; i < 4; i++) {
		QE_PixelBuffer target;
		AllocateFilled(target, 2, 2, depths[i], 0);
		ASSERT_EQ(QE_OK, viaInts.SetBitmap(target.Bitmap())) << depths[i];
		EXPECT_EQ(forms[i], viaInts.TargetColor()) << depths[i];
	}
}

// Red and blue carry the alphas 128 and 0, which may show up in the ARGB word alone. In the last
// row 0x12, 0x34 and 0x56 shifted right by 3 give 2, 6 and 10; green keeps one more bit in form565
// and becomes 13.
INSTANTIATE_TEST_SUITE_P(Colors, GraphicsColorForms, ::testing::Values(
	ColorFormsCase{{255, 255, 255, 255}, 63, 0x7FFF, 0xFFFF, 0xFFFFFFFF},
	ColorFormsCase{{0, 0, 0, 255}, 0, 0x0000, 0x0000, 0xFF000000},
	ColorFormsCase{{255, 0, 0, 128}, 42, 0x7C00, 0xF800, 0x80FF0000},
	ColorFormsCase{{0, 255, 0, 255}, 52, 0x03E0, 0x07E0, 0xFF00FF00},
	ColorFormsCase{{0, 0, 255, 0}, 32, 0x001F, 0x001F, 0x000000FF},
	ColorFormsCase{{128, 128, 128, 255}, 16, 0x4210, 0x8410, 0xFF808080},
	ColorFormsCase{{255, 255, 0, 255}, 250, 0x7FE0, 0xFFE0, 0xFFFFFF00},
	ColorFormsCase{{0x12, 0x34, 0x56, 0x78}, 221, (2 << 10) | (6 << 5) | 10,
		(2 << 11) | (13 << 5) | 10, 0x78123456}));

TEST(GraphicsState, SetColorKeepsTheLowEightBits)
{
	GraphicsProbe g;
	// Out-of-range channels wrap instead of saturating: 256 becomes 0x00, -1 becomes 0xFF and 300
	// becomes 0x2C.
	g.SetColor(256, -1, 300, 255);
	EXPECT_EQ(0xFF00FF2Cu, g.fColorARGB);
}

// What is copied is the description of the bitmap, not its pixels: the context points into the
// caller's buffer, which must therefore outlive its use as a target. The clip bitmap starts out as
// a view of the whole target.
TEST(GraphicsTarget, SetBitmapCopiesTheTargetAndResetsTheClip)
{
	GraphicsProbe g;
	QE_PixelBuffer target;
	AllocateFilled(target, 7, 5, 16, 0);
	EXPECT_EQ(QE_OK, g.SetBitmap(target.Bitmap()));
	EXPECT_EQ(target.Bitmap()->fData, g.Bitmap()->fData);
	EXPECT_EQ(7, g.Width());
	EXPECT_EQ(5, g.Height());
	EXPECT_EQ(2, g.BytesPerPixel());
	EXPECT_EQ(6, g.fClip.right);
	EXPECT_EQ(4, g.fClip.bottom);
	EXPECT_EQ(target.Bitmap()->fData, g.fClipBitmap.fData);
	EXPECT_EQ(7, g.fClipBitmap.fWidth);
}

TEST(GraphicsTarget, SetBitmapWithoutPixelsLeavesNoTarget)
{
	GraphicsProbe g;
	EXPECT_EQ(QE_BAD_ARGUMENT, g.SetBitmap(nullptr));
	EXPECT_EQ(nullptr, g.Bitmap()->fData);

	QE_PixelBuffer target;
	AllocateFilled(target, 4, 4, 32, 0);
	ASSERT_EQ(QE_OK, g.SetBitmap(target.Bitmap()));
	QE_BitmapInfo empty;
	// A failed SetBitmap does not keep the previous target; the context ends up as if none had
	// ever been bound.
	EXPECT_EQ(QE_BAD_ARGUMENT, g.SetBitmap(&empty));
	EXPECT_EQ(nullptr, g.Bitmap()->fData);
	// Nothing keeps pointing into the old pixels, the clip bitmap included.
	EXPECT_EQ(nullptr, g.fClipBitmap.fData);
	QE_BitmapInfo out;
	EXPECT_EQ(QE_NO_PIXELS, g.GetSubBitmap(&out, QE_Rect(0, 0, 1, 1)));
	EXPECT_EQ(QE_NO_PIXELS, g.SetClip(0, 0, 1, 1));
}

// Corners in, and the clipped view out as its top-left pixel and size. Rectangle edges are
// inclusive, so 0..4 is five pixels wide.
struct SubBitmapCase {
	QE_Rect rect;
	int status;
	int left, top, width, height;
};

class GraphicsSubBitmap : public ::testing::TestWithParam<SubBitmapCase> {};

TEST_P(GraphicsSubBitmap, ClipsToTheTarget)
{
	const SubBitmapCase& c = GetParam();
	GraphicsProbe g;
	QE_PixelBuffer target;
	AllocateFilled(target, 5, 5, 32, 0);
	ASSERT_EQ(QE_OK, g.SetBitmap(target.Bitmap()));
	QE_BitmapInfo out;
	ASSERT_EQ(c.status, g.GetSubBitmap(&out, c.rect));
	// A refused rectangle yields no view, so the remaining columns of such a row hold no
	// expectation.
	if (c.status != QE_OK)
		return;
	EXPECT_EQ(target.PixelAddress(c.left, c.top), out.fData);
	EXPECT_EQ(c.width, out.fWidth);
	EXPECT_EQ(c.height, out.fHeight);
	// The view shares the target's pixels, so stepping to its next row still takes the full row
	// length of the target, however narrow the view is.
	EXPECT_EQ(target.RowBytes(), out.fRowBytes);
}

// Corners may come in either order: (9, 9) to (2, 2) is cut to 2..4 on both axes, 3 x 3 pixels. A
// rectangle that misses the 5 x 5 target altogether is an error, not an empty view.
INSTANTIATE_TEST_SUITE_P(Rects, GraphicsSubBitmap, ::testing::Values(
	SubBitmapCase{QE_Rect(9, 9, 2, 2), QE_OK, 2, 2, 3, 3},
	SubBitmapCase{QE_Rect(0, 0, 4, 4), QE_OK, 0, 0, 5, 5},
	SubBitmapCase{QE_Rect(-3, 1, 1, 1), QE_OK, 0, 1, 2, 1},
	SubBitmapCase{QE_Rect(7, 7, 9, 9), QE_BAD_ARGUMENT, 0, 0, 0, 0},
	SubBitmapCase{QE_Rect(-4, 0, -1, 3), QE_BAD_ARGUMENT, 0, 0, 0, 0}));

struct ClipCase {
	float left, top, right, bottom;
	QE_Rect expected;
};

class GraphicsClip : public ::testing::TestWithParam<ClipCase> {};

TEST_P(GraphicsClip, MapsRoundsClampsAndNormalises)
{
	const ClipCase& c = GetParam();
	GraphicsProbe g;
	QE_PixelBuffer target;
	AllocateFilled(target, 200, 100, 32, 0);
	ASSERT_EQ(QE_OK, g.SetBitmap(target.Bitmap()));
	// BeginDraw has to come before Translate, because it rebuilds the base matrix and would
	// discard the shift.
	g.BeginDraw();
	g.Translate(10, 20);	// the corners are world points
	EXPECT_EQ(QE_OK, g.SetClip(c.left, c.top, c.right, c.bottom));
	EXPECT_EQ(c.expected.left, g.fClip.left);
	EXPECT_EQ(c.expected.top, g.fClip.top);
	EXPECT_EQ(c.expected.right, g.fClip.right);
	EXPECT_EQ(c.expected.bottom, g.fClip.bottom);
	// The clip bitmap is a view that begins at the clip's top-left pixel, so it has to move
	// whenever the clip does.
	EXPECT_EQ(target.PixelAddress(c.expected.left, c.expected.top), g.fClipBitmap.fData);
	EXPECT_EQ(c.expected.Width(), g.fClipBitmap.fWidth);
	EXPECT_EQ(c.expected.Height(), g.fClipBitmap.fHeight);

	// ResetClip takes no account of the matrix: the translation is still in force, yet the clip
	// covers the target from its first pixel.
	g.ResetClip();
	EXPECT_EQ(199, g.fClip.right);
	EXPECT_EQ(99, g.fClip.bottom);
	EXPECT_EQ(target.Bitmap()->fData, g.fClipBitmap.fData);
}

// Each corner is shifted by (10, 20), rounded, clamped and then sorted. In the third row x 0.5 and
// 2.4 become 10.5 and 12.4, hence 11 and 12, and y 1.5 and -0.5 become 21.5 and 19.5, hence 22 and
// 20. Unlike GetSubBitmap, a clip wholly to the right of the target is accepted and shrinks to its
// last column, 199.
INSTANTIATE_TEST_SUITE_P(Corners, GraphicsClip, ::testing::Values(
	ClipCase{0, 0, 9, 9, QE_Rect(10, 20, 19, 29)},
	ClipCase{9, 9, 0, 0, QE_Rect(10, 20, 19, 29)},
	ClipCase{0.5f, 1.5f, 2.4f, -0.5f, QE_Rect(11, 20, 12, 22)},
	ClipCase{-50, -50, 500, 500, QE_Rect(0, 0, 199, 99)},
	ClipCase{300, 10, 400, 20, QE_Rect(199, 30, 199, 40)}));

TEST(GraphicsClip, FarCornersAreClampedIntoTheTarget)
{
	GraphicsProbe g;
	QE_PixelBuffer target;
	AllocateFilled(target, 20, 10, 32, 0);
	ASSERT_EQ(QE_OK, g.SetBitmap(target.Bitmap()));
	// Converting a float beyond the int range is undefined in C++, so the clamping must happen
	// before the conversion. Here x = 1e30 has to end at 19 and y = -1e30 at 0, which leaves a
	// single pixel.
	g.Scale(1e30f, -1e30f);	// far beyond the int range
	EXPECT_EQ(QE_OK, g.SetClip(1, 1, 2, 2));
	EXPECT_EQ(19, g.fClip.left);
	EXPECT_EQ(0, g.fClip.top);
	EXPECT_EQ(19, g.fClip.right);
	EXPECT_EQ(0, g.fClip.bottom);
}

struct PixelCase {
	int depth;
	uint32_t stored;	// the low 1, 2 or 4 bytes are the pixel
	rgb_color read;
	// Kept apart from read because the two disagree at low depths: white in 15 bits reads as 248
	// per channel and still counts as full white.
	bool fullWhite;
};

class GraphicsPixels : public ::testing::TestWithParam<PixelCase> {};

TEST_P(GraphicsPixels, GetPixelAndIsFullWhiteReadEachDepth)
{
	const PixelCase& c = GetParam();
	GraphicsProbe g;
	QE_PixelBuffer target;
	AllocateFilled(target, 3, 2, c.depth, 0);
	int bytes = target.BytesPerPixel();
	// Copying the first bytes of the word yields its low bytes on a little-endian machine. The
	// pixel is the last one of the 3 x 2 target, so both the column and the row step enter into
	// its address.
	std::memcpy(target.PixelAddress(2, 1), &c.stored, size_t(bytes));
	ASSERT_EQ(QE_OK, g.SetBitmap(target.Bitmap()));
	rgb_color color = g.GetPixel(2, 1);
	EXPECT_EQ(c.read.r, color.r);
	EXPECT_EQ(c.read.g, color.g);
	EXPECT_EQ(c.read.b, color.b);
	EXPECT_EQ(c.read.a, color.a);
	EXPECT_EQ(c.fullWhite, g.IsFullWhite(2, 1));
}

// Channels are widened by shifting, so 31 reads as 248 and a green of 63 as 252. At 16 bits a
// green of 62 still passes as white and 61 does not. A 24-bit target reads as all zero and is not
// white, and at 32 bits the alpha must be 255 too.
INSTANTIATE_TEST_SUITE_P(Depths, GraphicsPixels, ::testing::Values(
	PixelCase{8, 42, {255, 0, 0, 255}, false},
	PixelCase{8, 63, {255, 255, 255, 255}, true},
	PixelCase{8, 255, {255, 255, 255, 255}, true},
	PixelCase{8, 31, {0xF8, 0xF8, 0xF8, 255}, false},
	PixelCase{15, 0x7FFF, {248, 248, 248, 255}, true},
	PixelCase{15, 0x03E0, {0, 248, 0, 255}, false},
	PixelCase{15, 0xFFFF, {248, 248, 248, 255}, true},	// bit 15 is ignored
	PixelCase{16, 0xFFFF, {248, 252, 248, 255}, true},
	PixelCase{16, 0xF800, {248, 0, 0, 255}, false},
	PixelCase{16, (31 << 11) | (62 << 5) | 31, {248, 248, 248, 255}, true},
	PixelCase{16, (31 << 11) | (61 << 5) | 31, {248, 244, 248, 255}, false},
	PixelCase{24, 0xFFFFFF, {0, 0, 0, 0}, false},
	PixelCase{32, 0x80112233, {0x11, 0x22, 0x33, 0x80}, false},
	PixelCase{32, 0xFFFFFFFF, {255, 255, 255, 255}, true},
	PixelCase{32, 0xFEFFFFFF, {255, 255, 255, 254}, false}));

TEST(GraphicsPixels, OutsideTheTargetNothingIsRead)
{
	GraphicsProbe g;
	EXPECT_FALSE(g.IsFullWhite(0, 0));	// no target at all
	QE_PixelBuffer target;
	// Filling with 0xFF makes the whole target white, so a false answer below can only come from
	// the bounds check. GetPixel signals an outside point with alpha 0.
	AllocateFilled(target, 3, 2, 32, 0xFF);
	ASSERT_EQ(QE_OK, g.SetBitmap(target.Bitmap()));
	EXPECT_TRUE(g.IsFullWhite(0, 0));
	EXPECT_TRUE(g.IsFullWhite(2, 1));
	EXPECT_FALSE(g.IsFullWhite(-1, 0));
	EXPECT_FALSE(g.IsFullWhite(3, 0));
	EXPECT_FALSE(g.IsFullWhite(0, 2));
	EXPECT_EQ(0, g.GetPixel(0, -1).a);
	EXPECT_EQ(0, g.GetPixel(5, 5).a);
}

TEST(GraphicsPixels, RowsRunningBottomUpAreReadTopDown)
{
	GraphicsProbe g;
	QE_PixelBuffer storage;
	AllocateFilled(storage, 2, 3, 32, 0);
	uint32_t lastStoredRow = 0xFF0000FF;
	std::memcpy(storage.PixelAddress(0, 2), &lastStoredRow, 4);
	QE_BitmapInfo upsideDown = *storage.Bitmap();
	// For rows stored bottom-up, fData points at the row shown first, which is the last in memory,
	// and the negative row length steps back from there. Row 0 thus reads the blue pixel and row 2
	// the zeroed first row of the storage.
	upsideDown.fData = storage.PixelAddress(0, 2);
	upsideDown.fRowBytes = -storage.RowBytes();
	ASSERT_EQ(QE_OK, g.SetBitmap(&upsideDown));
	EXPECT_EQ(255, g.GetPixel(0, 0).b);
	EXPECT_EQ(0, g.GetPixel(0, 2).b);
}

// A requested mode, the number of mask planes pushed beforehand and the mode that must be kept.
struct FillModeCase {
	int planes;
	int mode;
	int stored;
};

class GraphicsFillMode : public ::testing::TestWithParam<FillModeCase> {};

TEST_P(GraphicsFillMode, KeepsMaskBitsOnlyWithAPlane)
{
	const FillModeCase& c = GetParam();
	GraphicsProbe g;
	QE_PixelBuffer target;
	AllocateFilled(target, 4, 4, 32, 0);
	ASSERT_EQ(QE_OK, g.SetBitmap(target.Bitmap()));
	// The planes have to exist before SetFillMode, which decides at the time of the call whether
	// mask bits may stay.
	for (int i = 0; i < c.planes; i++)
		g.PushMask(true);
	g.SetFillMode(c.mode);
	EXPECT_EQ(c.stored, g.fFillMode);
}

// Without a plane only the low two bits survive, and a result of 0 becomes 1: 6 is 4 + 2 and gives
// 2, while 12 is 8 + 4 and gives 1. With a plane the value is kept whole, except that 0 still
// becomes 1.
INSTANTIATE_TEST_SUITE_P(Modes, GraphicsFillMode, ::testing::Values(
	FillModeCase{0, 12, 1}, FillModeCase{0, 3, 3}, FillModeCase{0, 6, 2},
	FillModeCase{0, 0, 1}, FillModeCase{0, 4, 1}, FillModeCase{0, 20, 1},
	FillModeCase{1, 12, 12}, FillModeCase{1, 20, 20}, FillModeCase{1, 4, 4},
	FillModeCase{1, 0, 1}, FillModeCase{2, 8, 8}));

TEST(GraphicsBounds, ResetWidensNothingYet)
{
	GraphicsProbe g;
	float minX, minY, maxX, maxY;
	g.GetBounds(minX, minY, maxX, maxY);
	EXPECT_EQ(0.0f, minX);
	EXPECT_EQ(0.0f, maxY);
	// After the reset each minimum lies above its maximum, which describes an empty box. Comparing
	// a first point such as x = 3 against these limits would make 3 both the minimum and the
	// maximum.
	g.ResetBounds();
	g.GetBounds(minX, minY, maxX, maxY);
	EXPECT_EQ(1000000.0f, minX);
	EXPECT_EQ(1000000.0f, minY);
	EXPECT_EQ(-1000000.0f, maxX);
	EXPECT_EQ(-1000000.0f, maxY);
}

}  // namespace qe_graphics_test
