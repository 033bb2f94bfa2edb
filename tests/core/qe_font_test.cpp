// tests/core/qe_font_test.cpp
#include "core/qe_font.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "core/qe_bitmapinfo.h"
#include "core/qe_bitmapops.h"
#include "core/qe_builtinfonts.h"
#include "core/qe_color.h"
#include "core/qe_fontlibrary.h"
#include "core/qe_pixelbuffer.h"

namespace qe_font_test {

namespace {

const char* const kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const rgb_color kBlack = {0, 0, 0, 255};
const uint32_t kWhite32 = 0xFFFFFFFFu;

uint32_t
Pixel32(const QE_PixelBuffer& buffer, int x, int y)
{
	uint32_t word;
	std::memcpy(&word, buffer.PixelAddress(x, y), 4);
	return word;
}

// An opaque white 32-bit buffer.
void
AllocateWhite(QE_PixelBuffer& buffer, int width, int height)
{
	ASSERT_EQ(0, buffer.Allocate(width, height, 32));
	FillBitmap(buffer.Bitmap(), MakeColor(255, 255, 255, 255));
}

// The columns that hold a pixel other than white: [first, last], or first -1.
struct InkSpan {
	int first = -1;
	int last = -1;
};

InkSpan
InkedColumns(const QE_PixelBuffer& buffer)
{
	InkSpan span;
	for (int x = 0; x < buffer.Width(); x++) {
		for (int y = 0; y < buffer.Height(); y++) {
			if (Pixel32(buffer, x, y) != kWhite32) {
				if (span.first < 0)
					span.first = x;
				span.last = x;
				break;
			}
		}
	}
	return span;
}

bool
SamePixels(const QE_PixelBuffer& a, const QE_PixelBuffer& b)
{
	for (int y = 0; y < a.Height(); y++) {
		if (std::memcmp(a.PixelAddress(0, y), b.PixelAddress(0, y), size_t(a.Width()) * 4) != 0)
			return false;
	}
	return true;
}

// An 8-bit coverage image of one value.
struct Coverage {
	Coverage(int width, int height, uint8_t value)
		:
		fBytes(size_t(width) * height, value)
	{
		fInfo.fData = fBytes.data();
		fInfo.fWidth = width;
		fInfo.fHeight = height;
		fInfo.fDepth = 8;
		fInfo.fBytesPerPixel = 1;
		fInfo.fRowBytes = width;
	}

	std::vector<uint8_t> fBytes;
	QE_BitmapInfo fInfo;
};

// ---- built-in fonts

struct WidthCase {
	int face;
	const char* text;
	int width;
};

void
PrintTo(const WidthCase& c, std::ostream* os)
{
	*os << "face " << c.face << ", codes";
	for (const char* code = c.text; *code != 0; code++)
		*os << " " << int(uint8_t(*code));
	*os << ", width " << c.width;
}

class BuiltInWidth : public ::testing::TestWithParam<WidthCase> {};

TEST_P(BuiltInWidth, SumsTheAdvances)
{
	const WidthCase& c = GetParam();
	std::unique_ptr<QE_Font> font(QE_Font::CreateBuiltIn(c.face));
	ASSERT_NE(nullptr, font);
	EXPECT_EQ(c.width, font->StringWidth(c.text));
}

INSTANTIATE_TEST_SUITE_P(Words, BuiltInWidth, ::testing::Values(
	WidthCase{0, "Hello", 28}, WidthCase{1, "Hello", 33}, WidthCase{3, "Hello", 31},
	WidthCase{0, "\t", 16}, WidthCase{3, "\t", 20}, WidthCase{0, "", 0},
	WidthCase{0, "A", 8}, WidthCase{2, "A", 8}, WidthCase{4, "i", 4},
	WidthCase{0, "\x01", 11}, WidthCase{5, "\x7F\x9F", 26},
	WidthCase{0, "Hello\tHello", 28 + 16 + 28}, WidthCase{4, " ", 4},
	WidthCase{7, "Hello", 28}, WidthCase{-1, "Hello", 28}));

struct MetricsCase {
	int index;
	int height;
	int ascent;
};

void
PrintTo(const MetricsCase& c, std::ostream* os)
{
	*os << "index " << c.index;
}

class BuiltInMetrics : public ::testing::TestWithParam<MetricsCase> {};

TEST_P(BuiltInMetrics, AnswerTheFace)
{
	const MetricsCase& c = GetParam();
	std::unique_ptr<QE_Font> font(QE_Font::CreateBuiltIn(c.index));
	ASSERT_NE(nullptr, font);
	EXPECT_EQ(c.height, font->Height());
	EXPECT_EQ(c.ascent, font->Ascent());
	EXPECT_STREQ("Bitmap Font", font->GetName().CStr());
}

INSTANTIATE_TEST_SUITE_P(Indices, BuiltInMetrics, ::testing::Values(
	MetricsCase{0, 15, 11}, MetricsCase{1, 15, 11}, MetricsCase{2, 15, 11},
	MetricsCase{3, 18, 13}, MetricsCase{4, 18, 13}, MetricsCase{5, 18, 13},
	MetricsCase{6, 15, 11}, MetricsCase{-3, 15, 11}));

TEST(BuiltInFont, MeasuresHighCodesWithTheirOwnCells)
{
	const QE_BuiltInFace& face = gBuiltInFaces[0];
	std::unique_ptr<QE_Font> font(QE_Font::CreateBuiltIn(0));
	EXPECT_EQ(face.fAdvances[233], font->StringWidth("\xE9"));
	EXPECT_EQ(face.fAdvances[255] + face.fAdvances[160], font->StringWidth("\xFF\xA0"));
}

TEST(BuiltInFont, DrawsHighCodesFromTheirOwnCells)
{
	const QE_BuiltInFace& face = gBuiltInFaces[0];
	std::unique_ptr<QE_Font> font(QE_Font::CreateBuiltIn(0));
	QE_PixelBuffer buffer;
	AllocateWhite(buffer, 20, 15);
	font->DrawString(*buffer.Bitmap(), "\xE9", 5, 11, kBlack);
	InkSpan span = InkedColumns(buffer);
	ASSERT_GE(span.first, 0);
	EXPECT_GE(span.first, 5 + face.fBearings[233]);
	EXPECT_LT(span.last, 5 + face.fBearings[233] + face.fCellWidths[233]);
}

TEST(BuiltInFont, ReadsUtf8AndShowsABoxBeyondLatin1)
{
	const QE_BuiltInFace& face = gBuiltInFaces[0];
	std::unique_ptr<QE_Font> font(QE_Font::CreateBuiltIn(0));
	// "\xC3\xA9" is the UTF-8 of the Latin-1 letter 233; a Greek letter has no cell.
	EXPECT_EQ(face.fAdvances[233], font->StringWidth("\xC3\xA9"));
	EXPECT_EQ(face.fAdvances[int('0')], font->StringWidth("\xCE\xBB"));

	QE_PixelBuffer utf8;
	QE_PixelBuffer latin1;
	AllocateWhite(utf8, 20, 15);
	AllocateWhite(latin1, 20, 15);
	font->DrawString(*utf8.Bitmap(), "\xC3\xA9", 5, 11, kBlack);
	font->DrawString(*latin1.Bitmap(), "\xE9", 5, 11, kBlack);
	EXPECT_TRUE(SamePixels(utf8, latin1));

	QE_PixelBuffer box;
	AllocateWhite(box, 20, 15);
	font->DrawString(*box.Bitmap(), "\xCE\xBB", 5, 11, kBlack);
	InkSpan span = InkedColumns(box);
	EXPECT_EQ(6, span.first);
	EXPECT_EQ(5 + face.fAdvances[int('0')] - 2, span.last);
}

TEST(BuiltInFont, DrawsACellAtItsBearing)
{
	// 'i' of face 0: a cell one pixel wide, one pixel right of the pen.
	std::unique_ptr<QE_Font> font(QE_Font::CreateBuiltIn(0));
	QE_PixelBuffer buffer;
	AllocateWhite(buffer, 12, 15);
	font->DrawString(*buffer.Bitmap(), "i", 4, 11, kBlack);
	InkSpan span = InkedColumns(buffer);
	EXPECT_EQ(5, span.first);
	EXPECT_EQ(5, span.last);
}

TEST(BuiltInFont, TabAdvancesFourSpacesAndDrawsNothing)
{
	std::unique_ptr<QE_Font> font(QE_Font::CreateBuiltIn(3));
	QE_PixelBuffer tabbed;
	QE_PixelBuffer plain;
	AllocateWhite(tabbed, 60, 18);
	AllocateWhite(plain, 60, 18);
	font->DrawString(*tabbed.Bitmap(), "\t", 2, 13, kBlack);
	EXPECT_EQ(-1, InkedColumns(tabbed).first);

	font->DrawString(*tabbed.Bitmap(), "\tAi", 2, 13, kBlack);
	font->DrawString(*plain.Bitmap(), "Ai", 2 + 20, 13, kBlack);
	EXPECT_TRUE(SamePixels(tabbed, plain));
}

// Where the line lies against a 30 x 20 target: whether anything is drawn.
struct FontPlaceCase {
	int x;
	int y;		// baseline; face 0 has ascent 11 and line height 15
	bool draws;
};

void
PrintTo(const FontPlaceCase& c, std::ostream* os)
{
	*os << "at " << c.x << ", " << c.y;
}

class BuiltInPlacement : public ::testing::TestWithParam<FontPlaceCase> {};

TEST_P(BuiltInPlacement, DrawsOnlyWhereTheLineMeetsTheTarget)
{
	const FontPlaceCase& c = GetParam();
	std::unique_ptr<QE_Font> font(QE_Font::CreateBuiltIn(0));
	QE_PixelBuffer buffer;
	AllocateWhite(buffer, 30, 20);
	font->DrawString(*buffer.Bitmap(), "HHHH", c.x, c.y, kBlack);
	EXPECT_EQ(c.draws, InkedColumns(buffer).first >= 0);
}

INSTANTIATE_TEST_SUITE_P(Edges, BuiltInPlacement, ::testing::Values(
	FontPlaceCase{0, 11, true},
	FontPlaceCase{30, 11, false},		// x at the width
	FontPlaceCase{28, 11, true},		// 'H' starts one pixel right of the pen
	FontPlaceCase{-20, 11, true},		// the later letters reach in
	FontPlaceCase{0, 20 + 11, false},	// line top at the last row + 1
	FontPlaceCase{0, 12 + 11, true},	// line top at row 12: the cap shows
	FontPlaceCase{0, -4, false},		// line top 15 rows above: only the descender rows
	FontPlaceCase{0, 1, true}));		// the baseline row shows

TEST(BuiltInFont, DrawsGlyphPixelsAsCoverageOfTheColour)
{
	// Opaque black over white keeps, in every channel, 255 minus the coverage,
	// and the coverage as alpha: the cell of 'A' is copied out of the atlas.
	const QE_BuiltInFace& face = gBuiltInFaces[1];
	std::unique_ptr<QE_Font> font(QE_Font::CreateBuiltIn(1));
	QE_PixelBuffer buffer;
	AllocateWhite(buffer, 12, 15);
	font->DrawString(*buffer.Bitmap(), "A", 1, 11, kBlack);
	int offset = face.fOffsets['A'];
	for (int y = 0; y < 15; y++) {
		for (int x = 0; x < face.fCellWidths['A']; x++) {
			int d = face.fAtlas[y * face.fAtlasWidth + offset + x];
			uint32_t expected = d == 0 ? kWhite32
				: uint32_t(d) << 24 | uint32_t(255 - d) * 0x010101u;
			ASSERT_EQ(expected, Pixel32(buffer, 1 + face.fBearings['A'] + x, y))
				<< x << ", " << y;
		}
	}
}

// ---- a font of no kind

TEST(EmptyFont, MeasuresOneAndDrawsNothing)
{
	QE_Font font;
	EXPECT_EQ(1, font.StringWidth("Hello"));
	EXPECT_EQ(1, font.Ascent());
	EXPECT_EQ(1, font.Height());
	EXPECT_STREQ("<Unknown Font>", font.GetName().CStr());
	EXPECT_EQ(nullptr, font.MakeBitmapFont());
	font.SetPixelSize(30);
	EXPECT_EQ(1, font.Height());

	QE_PixelBuffer buffer;
	AllocateWhite(buffer, 10, 10);
	font.DrawString(*buffer.Bitmap(), "Hello", 0, 8, kBlack);
	EXPECT_EQ(-1, InkedColumns(buffer).first);
}

// ---- BlendGlyph

struct BlendCase {
	const char* name;
	int depth;
	uint32_t before;	// the pixel's value, in its own form
	uint8_t coverage;
	rgb_color color;
	uint32_t after;
};

void
PrintTo(const BlendCase& c, std::ostream* os)
{
	*os << c.name;
}

class BlendGlyphPixel : public ::testing::TestWithParam<BlendCase> {};

TEST_P(BlendGlyphPixel, MixesByCoverage)
{
	const BlendCase& c = GetParam();
	QE_PixelBuffer buffer;
	ASSERT_EQ(0, buffer.Allocate(1, 1, c.depth));
	uint8_t* pixel = buffer.PixelAddress(0, 0);
	int bytes = buffer.BytesPerPixel();
	std::memcpy(pixel, &c.before, size_t(bytes));
	Coverage glyph(1, 1, c.coverage);
	QE_Font::BlendGlyph(glyph.fInfo, *buffer.Bitmap(), 0, 0, c.color);
	uint32_t after = 0;
	std::memcpy(&after, pixel, size_t(bytes));
	EXPECT_EQ(c.after, after);
}

// 15 and 16 bits: white is widened to 248 (252 for 6-bit green), and
// 128 x 248 / 255 = 124 (126 for 252) before narrowing back.
INSTANTIATE_TEST_SUITE_P(Depths, BlendGlyphPixel, ::testing::Values(
	BlendCase{"half32", 32, 0xFFFFFFFF, 128, {0, 0, 0, 255}, 0x807F7F7F},
	BlendCase{"full32", 32, 0xFFFFFFFF, 255, {0, 0, 0, 255}, 0xFF000000},
	BlendCase{"none32", 32, 0x12345678, 0, {0, 0, 0, 255}, 0x12345678},
	BlendCase{"alphaUnused32", 32, 0x00000000, 255, {10, 20, 30, 0}, 0xFF0A141E},
	BlendCase{"half32OverClear", 32, 0x00000000, 51, {255, 255, 255, 255}, 0x33333333},
	BlendCase{"fullRed8", 8, 63, 255, {255, 0, 0, 255}, 42},
	BlendCase{"mix8", 8, 63, 127, {0, 0, 0, 255}, 16},
	BlendCase{"none8", 8, 63, 0, {0, 0, 0, 255}, 63},
	BlendCase{"full555", 15, 0x0000, 255, {255, 0, 0, 255}, 0x7C00},
	BlendCase{"half555", 15, 0x7FFF, 127, {0, 0, 0, 255}, 0x3DEF},
	BlendCase{"full565", 16, 0x0000, 255, {255, 0, 0, 255}, 0xF800},
	BlendCase{"half565", 16, 0xFFFF, 127, {0, 0, 0, 255}, 0x7BEF},
	BlendCase{"untouched24", 24, 0xABCDEF, 255, {0, 0, 0, 255}, 0xABCDEF}),
	[](const ::testing::TestParamInfo<BlendCase>& info) { return info.param.name; });

// A 3 x 3 block of full coverage placed on a 4 x 4 target: the inked rectangle.
struct FontClipCase {
	int x;
	int y;
	int left;	// -1: nothing inked
	int top;
	int right;
	int bottom;
};

void
PrintTo(const FontClipCase& c, std::ostream* os)
{
	*os << "at " << c.x << ", " << c.y;
}

class BlendGlyphClip : public ::testing::TestWithParam<FontClipCase> {};

TEST_P(BlendGlyphClip, InksOnlyTheOverlap)
{
	const FontClipCase& c = GetParam();
	QE_PixelBuffer buffer;
	AllocateWhite(buffer, 4, 4);
	Coverage glyph(3, 3, 255);
	QE_Font::BlendGlyph(glyph.fInfo, *buffer.Bitmap(), c.x, c.y, kBlack);
	for (int y = 0; y < 4; y++) {
		for (int x = 0; x < 4; x++) {
			bool inside = x >= c.left && x <= c.right && y >= c.top && y <= c.bottom;
			EXPECT_EQ(inside ? 0xFF000000u : kWhite32, Pixel32(buffer, x, y)) << x << ", " << y;
		}
	}
}

INSTANTIATE_TEST_SUITE_P(Positions, BlendGlyphClip, ::testing::Values(
	FontClipCase{0, 0, 0, 0, 2, 2}, FontClipCase{-1, -1, 0, 0, 1, 1}, FontClipCase{3, 3, 3, 3, 3, 3},
	FontClipCase{2, -2, 2, 0, 3, 0}, FontClipCase{4, 0, -1, -1, -1, -1},
	FontClipCase{0, 4, -1, -1, -1, -1}, FontClipCase{-3, 0, -1, -1, -1, -1},
	FontClipCase{0, -3, -1, -1, -1, -1}));

TEST(BlendGlyph, ReadsTheGlyphByItsRowBytes)
{
	// A 2 x 2 glyph cut out of a 3-byte-wide image: 255 255 0 / 0 255 0.
	uint8_t image[] = {255, 255, 7, 0, 255, 7};
	QE_BitmapInfo glyph;
	glyph.fData = image;
	glyph.fWidth = 2;
	glyph.fHeight = 2;
	glyph.fDepth = 8;
	glyph.fBytesPerPixel = 1;
	glyph.fRowBytes = 3;
	QE_PixelBuffer buffer;
	AllocateWhite(buffer, 3, 2);
	QE_Font::BlendGlyph(glyph, *buffer.Bitmap(), 0, 0, kBlack);
	EXPECT_EQ(0xFF000000u, Pixel32(buffer, 1, 0));
	EXPECT_EQ(kWhite32, Pixel32(buffer, 0, 1));
	EXPECT_EQ(kWhite32, Pixel32(buffer, 2, 0));	// beyond the glyph's width
}

TEST(BlendGlyph, FollowsBottomUpTargets)
{
	// Rows stored bottom-up: fData at the last stored row, negative row bytes.
	uint16_t storage[2][2] = {{0, 0}, {0, 0}};
	QE_BitmapInfo dst;
	dst.fData = reinterpret_cast<uint8_t*>(storage[1]);
	dst.fWidth = 2;
	dst.fHeight = 2;
	dst.fDepth = 16;
	dst.fBytesPerPixel = 2;
	dst.fRowBytes = -4;
	Coverage glyph(1, 1, 255);
	QE_Font::BlendGlyph(glyph.fInfo, dst, 1, 0, MakeColor(0, 0, 255, 255));
	EXPECT_EQ(0x001F, storage[1][1]);
	EXPECT_EQ(0, storage[0][1]);
}

TEST(BlendGlyph, IgnoresMissingPixels)
{
	QE_BitmapInfo none;
	none.fWidth = 4;
	none.fHeight = 4;
	none.fDepth = 32;
	none.fBytesPerPixel = 4;
	none.fRowBytes = 16;
	Coverage glyph(2, 2, 255);
	QE_Font::BlendGlyph(glyph.fInfo, none, 0, 0, kBlack);	// must not write anywhere
	QE_PixelBuffer buffer;
	AllocateWhite(buffer, 2, 2);
	QE_BitmapInfo empty = glyph.fInfo;
	empty.fData = nullptr;
	QE_Font::BlendGlyph(empty, *buffer.Bitmap(), 0, 0, kBlack);
	EXPECT_EQ(kWhite32, Pixel32(buffer, 0, 0));
}

// ---- FreeType fonts

class FreeTypeFont : public ::testing::Test {
protected:
	void SetUp() override
	{
		ASSERT_EQ(0, StartFontLibrary());
		fFont.reset(QE_Font::CreateFromFile(kDejaVuSans));
		ASSERT_NE(nullptr, fFont);
	}

	void TearDown() override
	{
		fFont.reset();
		EndFontLibrary();
	}

	// A copy of the first bytes of DejaVu Sans.
	static std::string TruncatedCopy(size_t count)
	{
		std::string path = std::string(VANU_TEST_TMP_DIR) + "/truncated.ttf";
		std::vector<char> bytes(count);
		FILE* in = std::fopen(kDejaVuSans, "rb");
		FILE* out = std::fopen(path.c_str(), "wb");
		if (in != nullptr && out != nullptr && std::fread(bytes.data(), 1, count, in) == count)
			std::fwrite(bytes.data(), 1, count, out);
		if (in != nullptr)
			std::fclose(in);
		if (out != nullptr)
			std::fclose(out);
		return path;
	}

	std::unique_ptr<QE_Font> fFont;
};

TEST_F(FreeTypeFont, OpensAtTwelvePixels)
{
	// DejaVu Sans: 2048 units an em, ascender 1901, line height 2384 units.
	// 12 px: 1901 * 12 / 2048 = 11.1 and 2384 * 12 / 2048 = 13.97.
	EXPECT_STREQ("DejaVu Sans Book", fFont->GetName().CStr());
	EXPECT_EQ(11, fFont->Ascent());
	EXPECT_EQ(13, fFont->Height());
}

struct SizeCase {
	bool points;	// SetCharSize at 96 dpi, else SetPixelSize
	int size;
	int ascent;
	int height;
};

void
PrintTo(const SizeCase& c, std::ostream* os)
{
	*os << c.size << (c.points ? " pt" : " px");
}

class FreeTypeSize : public FreeTypeFont, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(FreeTypeSize, ScalesTheFaceMetrics)
{
	const SizeCase& c = GetParam();
	if (c.points)
		fFont->SetCharSize(c.size, 96);
	else
		fFont->SetPixelSize(c.size);
	EXPECT_EQ(c.ascent, fFont->Ascent());
	EXPECT_EQ(c.height, fFont->Height());
}

// 8 pt at 96 dpi is 10.67 px: 9.9 and 12.4; 24 px: 22.3 and 27.9; 10 pt: 13.3
// px: 12.4 and 15.5.
INSTANTIATE_TEST_SUITE_P(Sizes, FreeTypeSize, ::testing::Values(
	SizeCase{true, 8, 9, 12}, SizeCase{false, 24, 22, 27}, SizeCase{true, 10, 12, 15}));

TEST_F(FreeTypeFont, MeasuresAdvancesAndKerning)
{
	// DejaVu's advances of H, e, l, l, o: 5191 units, 30.4 px at 12 px an em and
	// 60.8 at 24; hinting rounds each of the five by up to half a pixel.
	EXPECT_NEAR(30.4, fFont->StringWidth("Hello"), 2.5);
	fFont->SetPixelSize(24);
	EXPECT_NEAR(60.8, fFont->StringWidth("Hello"), 2.5);
	// DejaVu Sans kerns the pair "AV" closer.
	EXPECT_LT(fFont->StringWidth("AV"), fFont->StringWidth("A") + fFont->StringWidth("V"));
	EXPECT_EQ(0, fFont->StringWidth(""));
}

TEST_F(FreeTypeFont, DrawsTextAtItsBaseline)
{
	QE_PixelBuffer buffer;
	AllocateWhite(buffer, 40, 20);
	fFont->DrawString(*buffer.Bitmap(), "H", 3, 14, kBlack);
	// 'H' stands on the baseline: ink on row 13, none below it.
	bool onBaselineRow = false;
	bool below = false;
	for (int x = 0; x < 40; x++) {
		onBaselineRow |= Pixel32(buffer, x, 13) != kWhite32;
		for (int y = 14; y < 20; y++)
			below |= Pixel32(buffer, x, y) != kWhite32;
	}
	EXPECT_TRUE(onBaselineRow);
	EXPECT_FALSE(below);
	EXPECT_GE(InkedColumns(buffer).first, 3);
}

TEST_F(FreeTypeFont, RefusesFilesThatAreNotFaces)
{
	EXPECT_EQ(nullptr, QE_Font::CreateFromFile(nullptr));
	EXPECT_EQ(nullptr, QE_Font::CreateFromFile("/nonexistent/font.ttf"));
	EXPECT_EQ(nullptr, QE_Font::CreateFromFile(TruncatedCopy(1000).c_str()));
	std::string text = std::string(VANU_TEST_DATA_DIR) + "/fonts/not_a_font.ttf";
	EXPECT_EQ(nullptr, QE_Font::CreateFromFile(text.c_str()));
}

TEST_F(FreeTypeFont, NeedsTheLibraryStarted)
{
	fFont.reset();
	EndFontLibrary();
	EXPECT_EQ(nullptr, QE_Font::CreateFromFile(kDejaVuSans));
	ASSERT_EQ(0, StartFontLibrary());
	std::unique_ptr<QE_Font> font(QE_Font::CreateFromFile(kDejaVuSans));
	EXPECT_NE(nullptr, font);
}

TEST_F(FreeTypeFont, ConvertsIntoABitmapFont)
{
	// The toolkit's conversion of a settings font at its small size.
	fFont->SetCharSize(8, 96);
	std::unique_ptr<QE_Font> bitmap(fFont->MakeBitmapFont());
	ASSERT_NE(nullptr, bitmap);
	EXPECT_STREQ("Bitmap Font", bitmap->GetName().CStr());
	EXPECT_EQ(9, bitmap->Ascent());
	EXPECT_EQ(12, bitmap->Height());
	EXPECT_EQ(fFont->StringWidth("Hello"), bitmap->StringWidth("Hello"));
	EXPECT_EQ(nullptr, bitmap->MakeBitmapFont());

	// The converted font is independent of the face's later sizes.
	fFont->SetCharSize(10, 96);
	std::unique_ptr<QE_Font> large(fFont->MakeBitmapFont());
	ASSERT_NE(nullptr, large);
	EXPECT_EQ(15, large->Height());
	EXPECT_EQ(12, bitmap->Height());
	EXPECT_GT(large->StringWidth("Hello"), bitmap->StringWidth("Hello"));
}

TEST_F(FreeTypeFont, ConvertedFontDrawsAsTheFace)
{
	// The atlas holds each glyph's own coverage, placed by its bearing and top,
	// so both kinds lay the same pixels (no kerning in these texts).
	fFont->SetCharSize(10, 96);
	std::unique_ptr<QE_Font> bitmap(fFont->MakeBitmapFont());
	ASSERT_NE(nullptr, bitmap);
	for (const char* text : {"H", "g", "\xE9", "Hello", "A j\xC5!"}) {
		QE_PixelBuffer direct;
		QE_PixelBuffer converted;
		AllocateWhite(direct, 80, 24);
		AllocateWhite(converted, 80, 24);
		fFont->DrawString(*direct.Bitmap(), text, 4, 16, kBlack);
		bitmap->DrawString(*converted.Bitmap(), text, 4, 16, kBlack);
		EXPECT_NE(-1, InkedColumns(direct).first) << text;
		EXPECT_TRUE(SamePixels(direct, converted)) << text;
	}
}

TEST_F(FreeTypeFont, ServesSeveralThreadsOneCallAtATime)
{
	int expected = fFont->StringWidth("The quick brown fox");
	auto measure = [this, expected](int* wrong) {
		for (int i = 0; i < 200; i++) {
			if (fFont->StringWidth("The quick brown fox") != expected)
				(*wrong)++;
			QE_PixelBuffer buffer;
			if (buffer.Allocate(30, 16, 32) == 0)
				fFont->DrawString(*buffer.Bitmap(), "fox", 0, 12, kBlack);
		}
	};
	int wrong[2] = {0, 0};
	std::thread first(measure, &wrong[0]);
	std::thread second(measure, &wrong[1]);
	first.join();
	second.join();
	EXPECT_EQ(0, wrong[0] + wrong[1]);
}

TEST_F(FreeTypeFont, DrawsOneBitGlyphsAsFullCoverage)
{
	// A bitmap-only face: its glyph 'A' is a 4 x 4 one-bit outline standing on
	// the baseline one pixel right of the pen, advancing 8.
	std::string path = std::string(VANU_TEST_DATA_DIR) + "/fonts/box_a.bdf";
	std::unique_ptr<QE_Font> font(QE_Font::CreateFromFile(path.c_str()));
	ASSERT_NE(nullptr, font);
	EXPECT_EQ(12, font->Ascent());	// faces that do not scale answer 12
	EXPECT_EQ(12, font->Height());
	EXPECT_EQ(16, font->StringWidth("AA"));

	std::unique_ptr<QE_Font> converted(font->MakeBitmapFont());
	ASSERT_NE(nullptr, converted);
	EXPECT_EQ(16, converted->StringWidth("AA"));
	for (const QE_Font* drawing : {font.get(), converted.get()}) {
		QE_PixelBuffer buffer;
		AllocateWhite(buffer, 10, 12);
		drawing->DrawString(*buffer.Bitmap(), "A", 0, 10, kBlack);
		EXPECT_EQ(0xFF000000u, Pixel32(buffer, 1, 6));
		EXPECT_EQ(0xFF000000u, Pixel32(buffer, 4, 9));
		EXPECT_EQ(kWhite32, Pixel32(buffer, 2, 7));
		EXPECT_EQ(kWhite32, Pixel32(buffer, 5, 6));
		EXPECT_EQ(kWhite32, Pixel32(buffer, 1, 10));
		EXPECT_EQ(1, InkedColumns(buffer).first);
		EXPECT_EQ(4, InkedColumns(buffer).last);
	}
}

}	// namespace

}  // namespace qe_font_test
