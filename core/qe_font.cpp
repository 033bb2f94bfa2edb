/*
 * Measures and draws UTF-8 text with two kinds of font: bitmap fonts, whose glyphs stand side by
 * side in one 8-bit atlas, and FreeType faces, whose glyphs are rendered each time they are drawn.
 * Both take their characters from CodeReader and end in BlendGlyph, which clips the glyph and
 * picks a row blender for the target's depth. A face holds one size and one current glyph as
 * shared state, so the font's mutex stays held from loading a glyph until its slot has been used.
 * MakeBitmapFont turns the second kind into the first by rendering 256 codes into a new atlas.
 */
#include "core/qe_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BITMAP_H

#include <climits>
#include <cstring>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include "core/qe_bitmapinfo.h"
#include "core/qe_bitmapops.h"
#include "core/qe_blendtables.h"
#include "core/qe_builtinfonts.h"
#include "core/qe_color.h"
#include "core/qe_fontlibrary.h"
#include "core/qe_palette.h"
#include "core/qe_pixelaccess.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "core/qe_utf8.h"

static const int kTab = 9;
static const int kSpace = 32;
static const int kFailedCellWidth = 8;	// an empty cell for a glyph that does not render
static const int kLastBitmapCode = 255;	// bitmap fonts hold the Latin-1 letters only
static const int kStandInSample = '0';	// a stand-in box is as wide as this glyph

namespace {

// The characters of UTF-8 text one by one (a stray byte as its Latin-1 letter).
class CodeReader {
public:
	// The text must be non-null and zero-terminated, and must outlive the reader, which keeps only
	// the pointer.
	explicit CodeReader(const uint8_t* text)
		:
		fText(reinterpret_cast<const char*>(text)),
		fLength(int(strlen(fText)))
	{
	}

	// False at the end of the text.
	bool Next(int* code)
	{
		if (fAt >= fLength)
			return false;
		int bytes = 1;
		*code = QE_Utf8::Decode(fText, fLength, fAt, &bytes);
		fAt += bytes;
		return true;
	}

private:
	const char* fText;	// not owned
	int fLength;
	int fAt = 0;
};

// Holds a font's mutex for a scope; every FreeType call on a face runs under it.
class FaceLock {
public:
	// Locking can fail, so users test IsHeld before they touch the face. MakeBitmapFont holds the
	// lock while FillBitmapAtlas calls Height and Ascent, which take it again on the same thread,
	// so the mutex has to allow nested locking.
	explicit FaceLock(QE_Mutex& mutex) : fMutex(mutex), fHeld(mutex.Lock(-1)) {}
	~FaceLock()
	{
		if (fHeld)
			fMutex.Unlock();
	}
	FaceLock(const FaceLock&) = delete;
	FaceLock& operator=(const FaceLock&) = delete;

	bool IsHeld() const { return fHeld; }

private:
	QE_Mutex& fMutex;	// not owned
	bool fHeld;
};

// The bitmap of the glyph just rendered into a slot, as 8-bit coverage. Faces
// with embedded bitmaps hand over 1-, 2- or 4-bit glyphs; those are widened into
// a copy here. Colour and sub-pixel bitmaps are not drawable.
class GlyphCoverage {
public:
	explicit GlyphCoverage(FT_GlyphSlot slot);
	~GlyphCoverage();
	GlyphCoverage(const GlyphCoverage&) = delete;
	GlyphCoverage& operator=(const GlyphCoverage&) = delete;

	// A width, rows and pixels, in a form we can draw.
	bool IsDrawable() const { return fInfo.fData != nullptr; }
	const QE_BitmapInfo& Bitmap() const { return fInfo; }

private:
	bool Widen(const FT_Bitmap& source);

	FT_Library fLibrary;	// not owned
	FT_Bitmap fCopy;		// owned pixels when fConverted
	bool fConverted = false;
	QE_BitmapInfo fInfo;
};

// An empty glyph, such as a space, or an unsupported pixel mode leaves fInfo without data, which
// IsDrawable reports. An 8-bit bitmap is not copied: fInfo then points into the slot, so the
// object is good only until the next glyph is loaded into that face.
GlyphCoverage::GlyphCoverage(FT_GlyphSlot slot)
	:
	fLibrary(slot->library)
{
	// FT_Bitmap_Convert needs an initialised target, so this comes before any call to Widen.
	FT_Bitmap_Init(&fCopy);
	const FT_Bitmap* bitmap = &slot->bitmap;
	if (bitmap->width == 0 || bitmap->rows == 0 || bitmap->buffer == nullptr)
		return;
	if (bitmap->pixel_mode != FT_PIXEL_MODE_GRAY) {
		if (!Widen(*bitmap))
			return;
		bitmap = &fCopy;
	}
	// A negative pitch means rows run upwards from the buffer's start.
	ptrdiff_t pitch = bitmap->pitch;
	// With a pitch of -8 and 3 rows, the top row starts at buffer + 16, and the negative fRowBytes
	// then leads down to buffer + 8 and buffer.
	fInfo.fData = pitch < 0 ? bitmap->buffer - pitch * ptrdiff_t(bitmap->rows - 1)
		: bitmap->buffer;
	fInfo.fWidth = int(bitmap->width);
	fInfo.fHeight = int(bitmap->rows);
	fInfo.fDepth = 8;
	fInfo.fBytesPerPixel = 1;
	fInfo.fRowBytes = int(pitch);
}

GlyphCoverage::~GlyphCoverage()
{
	if (fConverted)
		FT_Bitmap_Done(fLibrary, &fCopy);
}

bool
GlyphCoverage::Widen(const FT_Bitmap& source)
{
	if (source.pixel_mode != FT_PIXEL_MODE_MONO && source.pixel_mode != FT_PIXEL_MODE_GRAY2
		&& source.pixel_mode != FT_PIXEL_MODE_GRAY4)
		return false;
	if (FT_Bitmap_Convert(fLibrary, &source, &fCopy, 1) != 0)
		return false;
	// Set before the checks below, so that the destructor frees the copy even when one of them
	// fails.
	fConverted = true;
	// The copy holds levels 0 .. num_grays - 1; coverage runs to 255.
	int top = fCopy.num_grays - 1;
	if (top <= 0 || fCopy.buffer == nullptr)
		return false;
	// The absolute pitch gives the size of the whole block whichever way the rows run, so one flat
	// loop reaches all pixels.
	size_t count = size_t(fCopy.rows) * size_t(fCopy.pitch < 0 ? -fCopy.pitch : fCopy.pitch);
	// A 1-bit glyph has top 1, so its levels become 0 and 255. With 4 bits top is 15, and level 7
	// becomes 7 * 255 / 15 = 119.
	for (size_t i = 0; i < count; i++)
		fCopy.buffer[i] = uint8_t(fCopy.buffer[i] * 255 / top);
	return true;
}

}	// namespace

// Coverage d of one pixel: 0 leaves it, 255 writes the colour, any other value
// mixes each channel as product[d][colour] + product[255 - d][pixel].
static inline int
Mix(int d, int colorChannel, int pixelChannel)
{
	return BlendProduct(d, colorChannel) + BlendProduct(255 - d, pixelChannel);
}

static void
BlendRow8(const uint8_t* coverage, uint8_t* pixel, int count, const rgb_color& color)
{
	// Existing pixels are looked up in the default palette and results are matched to it; the
	// target bitmap itself is not asked for a palette.
	const QE_Palette& palette = DefaultPalette();
	uint8_t full = ColorToIndex8(color);
	for (int i = 0; i < count; i++, pixel++) {
		int d = coverage[i];
		if (d == 0)
			continue;
		// Without palette colours there is nothing to mix with, so even faint coverage writes the
		// full colour.
		if (d == 255 || palette.fColors == nullptr) {
			*pixel = full;
			continue;
		}
		uint32_t under = palette.fColors[*pixel];
		*pixel = palette.NearestIndex(uint8_t(Mix(d, color.r, under >> 16 & 0xFF)),
			uint8_t(Mix(d, color.g, under >> 8 & 0xFF)), uint8_t(Mix(d, color.b, under & 0xFF)));
	}
}

static void
BlendRow555(const uint8_t* coverage, uint8_t* pixel, int count, const rgb_color& color)
{
	uint16_t full = ColorTo555(color);
	for (int i = 0; i < count; i++, pixel += 2) {
		int d = coverage[i];
		if (d == 0)
			continue;
		if (d == 255) {
			StorePixel16(pixel, full);
			continue;
		}
		uint16_t word = LoadPixel16(pixel);
		// A 5-bit channel is widened by a shift for mixing, so 31 counts as 248, and the result
		// drops back to its top five bits.
		int r = Mix(d, color.r, (word >> 10 & 0x1F) << 3) >> 3;
		int g = Mix(d, color.g, (word >> 5 & 0x1F) << 3) >> 3;
		int b = Mix(d, color.b, (word & 0x1F) << 3) >> 3;
		StorePixel16(pixel, uint16_t(r << 10 | g << 5 | b));
	}
}

static void
BlendRow565(const uint8_t* coverage, uint8_t* pixel, int count, const rgb_color& color)
{
	uint16_t full = ColorTo565(color);
	for (int i = 0; i < count; i++, pixel += 2) {
		int d = coverage[i];
		if (d == 0)
			continue;
		if (d == 255) {
			StorePixel16(pixel, full);
			continue;
		}
		uint16_t word = LoadPixel16(pixel);
		int r = Mix(d, color.r, (word >> 11 & 0x1F) << 3) >> 3;
		// Green has six bits here, hence shifts of 2: 63 counts as 252.
		int g = Mix(d, color.g, (word >> 5 & 0x3F) << 2) >> 2;
		int b = Mix(d, color.b, (word & 0x1F) << 3) >> 3;
		StorePixel16(pixel, uint16_t(r << 11 | g << 5 | b));
	}
}

// The pixel's alpha becomes the coverage, so text drawn into a clear layer
// carries its own edges.
static void
BlendRow32(const uint8_t* coverage, uint8_t* pixel, int count, const rgb_color& color)
{
	uint32_t full = 0xFF000000u | uint32_t(color.r) << 16 | uint32_t(color.g) << 8 | color.b;
	for (int i = 0; i < count; i++, pixel += 4) {
		int d = coverage[i];
		if (d == 0)
			continue;
		if (d == 255) {
			StorePixel32(pixel, full);
			continue;
		}
		uint32_t word = LoadPixel32(pixel);
		uint32_t r = Mix(d, color.r, word >> 16 & 0xFF);
		uint32_t g = Mix(d, color.g, word >> 8 & 0xFF);
		uint32_t b = Mix(d, color.b, word & 0xFF);
		// The pixel's old alpha plays no part: coverage 100 over an opaque pixel leaves an alpha
		// of 100.
		StorePixel32(pixel, uint32_t(d) << 24 | r << 16 | g << 8 | b);
	}
}

QE_Font::QE_Font() = default;

QE_Font::~QE_Font()
{
	// Only fonts from MakeBitmapFont own their tables; built-in fonts point at the shared ones in
	// gBuiltInFaces. Tables that were not obtained are null, which delete[] accepts.
	if (fOwnsTables) {
		delete[] fOffsets;
		delete[] fCellWidths;
		delete[] fAdvances;
		delete[] fBearings;
		delete[] fAtlas;
	}
	if (fFace != nullptr)
		FT_Done_Face(fFace);
}

QE_Font*
QE_Font::CreateBuiltIn(int index)
{
	// An unknown index falls back to the first face, so null is returned only when memory runs
	// out.
	if (index < 0 || index >= BUILTIN_FACE_COUNT)
		index = 0;
	QE_Font* font = new (std::nothrow) QE_Font;
	if (font == nullptr)
		return nullptr;
	const QE_BuiltInFace& face = gBuiltInFaces[index];
	font->fKind = FONT_BITMAP;
	font->fAtlasWidth = face.fAtlasWidth;
	font->fLineHeight = face.fLineHeight;
	font->fAscent = face.fAscent;
	font->fOffsets = face.fOffsets;
	font->fCellWidths = face.fCellWidths;
	font->fAdvances = face.fAdvances;
	font->fBearings = face.fBearings;
	font->fAtlas = face.fAtlas;
	return font;
}

QE_Font*
QE_Font::CreateFromFile(const char* path)
{
	if (path == nullptr)
		return nullptr;
	std::unique_ptr<QE_Font> font(new (std::nothrow) QE_Font);
	if (font == nullptr)
		return nullptr;
	font->fKind = FONT_FREETYPE;
	FT_Face face = nullptr;
	if (FT_New_Face(FontLibrary(), path, 0, &face) != 0)
		return nullptr;
	font->fFace = face;
	// FreeType selects a Unicode charmap on its own. A face without one, as some symbol fonts are,
	// would map every code to glyph 0, so its first charmap is taken instead.
	if (face->charmap == nullptr && face->num_charmaps > 0)
		FT_Set_Charmap(face, face->charmaps[0]);
	// A scalable face needs a size before glyphs can be loaded or metrics scaled. SetPixelSize
	// does nothing unless fKind is already FONT_FREETYPE, so the kind is set first.
	font->SetPixelSize(12);
	return font.release();
}

QE_Font*
QE_Font::MakeBitmapFont() const
{
	if (fKind != FONT_FREETYPE)
		return nullptr;
	// Held over both fill steps: the tables and the atlas load the same glyphs separately, and a
	// size change in between would make the cell widths disagree with the bitmaps.
	FaceLock lock(fMutex);
	if (!lock.IsHeld())
		return nullptr;
	std::unique_ptr<QE_Font> font(new (std::nothrow) QE_Font);
	if (font == nullptr)
		return nullptr;
	font->fKind = FONT_BITMAP;
	font->fOwnsTables = true;
	// The tables come first because the atlas needs their offsets and total width. On failure the
	// smart pointer destroys the new font along with whatever tables it got.
	if (!FillBitmapTables(font.get()) || !FillBitmapAtlas(font.get()))
		return nullptr;
	return font.release();
}

bool
QE_Font::FillBitmapTables(QE_Font* bitmapFont) const
{
	int* offsets = new (std::nothrow) int[256];
	int* cellWidths = new (std::nothrow) int[256];
	int* advances = new (std::nothrow) int[256];
	int* bearings = new (std::nothrow) int[256];
	// The new font owns whatever was obtained, also on failure.
	bitmapFont->fOffsets = offsets;
	bitmapFont->fCellWidths = cellWidths;
	bitmapFont->fAdvances = advances;
	bitmapFont->fBearings = bearings;
	if (offsets == nullptr || cellWidths == nullptr || advances == nullptr
		|| bearings == nullptr)
		return false;

	// The offset is the running sum of the cell widths: cells 8, 1 and 6 wide start at 0, 8 and 9
	// and make an atlas 15 wide.
	int64_t offset = 0;
	for (int k = 0; k < 256; k++) {
		FT_UInt glyphIndex = FT_Get_Char_Index(fFace, k);
		offsets[k] = int(offset);
		// A glyph that fails to load still takes up room in the atlas, but with an advance of 0 it
		// adds nothing to the width of a text.
		if (FT_Load_Glyph(fFace, glyphIndex, FT_LOAD_RENDER) != 0) {
			cellWidths[k] = kFailedCellWidth;
			advances[k] = 0;
			bearings[k] = 0;
		} else {
			const FT_GlyphSlot slot = fFace->glyph;
			// Advances are in 1/64 pixel and the shift rounds down: 480, or 7.5 pixels, becomes 7.
			advances[k] = int(slot->advance.x >> 6);
			// An empty glyph gets a one-pixel cell, so that no cell has a width of 0.
			cellWidths[k] = slot->bitmap.width > 0 ? int(slot->bitmap.width) : 1;
			bearings[k] = slot->bitmap_left;
		}
		offset += cellWidths[k];
		// Checked after each addition, so the offset stored for the next code fits an int, and so
		// does a row of the atlas at four bytes per pixel.
		if (offset > INT_MAX / 4)
			return false;	// no buffer that wide could be allocated
	}
	bitmapFont->fAtlasWidth = int(offset);
	return true;
}

bool
QE_Font::FillBitmapAtlas(QE_Font* bitmapFont) const
{
	int width = bitmapFont->fAtlasWidth;
	int height = Height();
	int ascent = Ascent();
	bitmapFont->fLineHeight = height;
	bitmapFont->fAscent = ascent;
	// The 32-bit work buffer is four times the size of the atlas, so its byte count is what has to
	// fit an int.
	if (height <= 0 || int64_t(width) * height * 4 > INT_MAX)
		return false;
	uint8_t* atlas = new (std::nothrow) uint8_t[size_t(width) * height];
	bitmapFont->fAtlas = atlas;	// owned by the new font
	QE_PixelBuffer buffer;
	if (atlas == nullptr || buffer.Allocate(width, height, 32) != QE_OK)
		return false;
	FillBitmap(buffer.Bitmap(), MakeColor(255, 255, 255, 255));

	// Black glyphs over white: the red channel then carries 255 - coverage.
	// The bearing is not applied here but when drawing.
	const rgb_color black = MakeColor(0, 0, 0, 255);
	// The slot holds one glyph at a time, so each is rendered again here after the measuring pass.
	// The space is skipped and its cell stays white, which reads back as coverage 0.
	for (int k = 0; k < 256; k++) {
		if (k == kSpace || FT_Load_Glyph(fFace, FT_Get_Char_Index(fFace, k), FT_LOAD_RENDER) != 0)
			continue;
		GlyphCoverage coverage(fFace->glyph);
		// Each glyph starts at its cell's left edge and is as wide as the cell, so it cannot run
		// into the next one. With an ascent of 12, a glyph whose top is 9 above the baseline
		// starts in row 3.
		if (coverage.IsDrawable())
			BlendGlyph(coverage.Bitmap(), *buffer.Bitmap(), bitmapFont->fOffsets[k],
				ascent - fFace->glyph->bitmap_top, black);
	}
	for (int y = 0; y < height; y++) {
		const uint8_t* pixel = buffer.PixelAddress(0, y);
		// Untouched white gives 255 - 255 = 0, and a fully covered black pixel gives 255 - 0 =
		// 255.
		for (int x = 0; x < width; x++, pixel += 4)
			atlas[size_t(y) * width + x] = uint8_t(255 - (LoadPixel32(pixel) >> 16 & 0xFF));
	}
	return true;
}

void
QE_Font::SetCharSize(int points, int dpi)
{
	if (fKind != FONT_FREETYPE)
		return;
	FaceLock lock(fMutex);
	if (!lock.IsHeld())
		return;
	// FreeType takes sizes in 1/64 point, so 12 points are passed as 768.
	FT_F26Dot6 size = FT_F26Dot6(points) * 64;
	FT_Set_Char_Size(fFace, size, size, FT_UInt(dpi), FT_UInt(dpi));
}

void
QE_Font::SetPixelSize(int pixels)
{
	if (fKind != FONT_FREETYPE)
		return;
	FaceLock lock(fMutex);
	if (!lock.IsHeld())
		return;
	// A width of 0 tells FreeType to use the height for both directions.
	FT_Set_Pixel_Sizes(fFace, 0, FT_UInt(pixels));
}

int
QE_Font::StringWidth(const char* text) const
{
	// A null text is measured as an empty one and gives 0 for both kinds of font.
	const uint8_t* codes = reinterpret_cast<const uint8_t*>(text != nullptr ? text : "");
	switch (fKind) {
		case FONT_BITMAP:
			return BitmapStringWidth(codes);
		case FONT_FREETYPE:
			return FaceStringWidth(codes);
		default:
			return 1;
	}
}

int
QE_Font::BitmapStringWidth(const uint8_t* text) const
{
	int width = 0;
	CodeReader reader(text);
	int code = 0;
	// A tab is a fixed step of four spaces, not a move to the next tab stop. DrawBitmapString uses
	// the same step, and the two must agree for measured text to match drawn text.
	while (reader.Next(&code))
		width += code == kTab ? 4 * fAdvances[kSpace] : BitmapAdvance(code);
	return width;
}

int
QE_Font::FaceStringWidth(const uint8_t* text) const
{
	FaceLock lock(fMutex);
	if (!lock.IsHeld())
		return 1;
	bool kerning = FT_HAS_KERNING(fFace);
	FT_UInt previous = 0;
	int width = 0;
	CodeReader reader(text);
	int code = 0;
	while (reader.Next(&code)) {
		// Tabs get no special treatment here: code 9 is looked up like any other character. The
		// pen moves by the same kerning and advance rules as in DrawFaceString, so a change to one
		// belongs in both.
		FT_UInt glyphIndex = FT_Get_Char_Index(fFace, FT_ULong(code));
		FT_Vector delta;
		// Glyph 0 stands for a missing character, so no kerning is asked for on either side of it.
		// Kerning is in 1/64 pixel, and -64 moves the next glyph one pixel closer.
		if (kerning && previous != 0 && glyphIndex != 0
			&& FT_Get_Kerning(fFace, previous, glyphIndex, FT_KERNING_DEFAULT, &delta) == 0)
			width += int(delta.x >> 6);
		// Only the advance is needed, so the glyph is loaded without being rendered.
		if (FT_Load_Glyph(fFace, glyphIndex, FT_LOAD_DEFAULT) == 0) {
			width += int(fFace->glyph->advance.x >> 6);
			previous = glyphIndex;
		}
	}
	return width;
}

int
QE_Font::Ascent() const
{
	if (fKind == FONT_BITMAP)
		return fAscent;
	if (fKind != FONT_FREETYPE)
		return 1;
	FaceLock lock(fMutex);
	if (!lock.IsHeld())
		return 1;
	// Faces made up only of fixed bitmaps have no scalable metrics, so a fixed 12 is answered,
	// here and in Height.
	if (!FT_IS_SCALABLE(fFace))
		return 12;
	// The scale turns font units into 1/64 pixel. With 2048 units per em at 12 pixels it is 0.375
	// in 16.16 form, so an ascender of 1536 gives 576, which is 9 pixels.
	return int(FT_MulFix(fFace->ascender, fFace->size->metrics.y_scale) >> 6);
}

int
QE_Font::Height() const
{
	if (fKind == FONT_BITMAP)
		return fLineHeight;
	if (fKind != FONT_FREETYPE)
		return 1;
	FaceLock lock(fMutex);
	if (!lock.IsHeld())
		return 1;
	if (!FT_IS_SCALABLE(fFace))
		return 12;
	return int(FT_MulFix(fFace->height, fFace->size->metrics.y_scale) >> 6);
}

QE_String
QE_Font::GetName() const
{
	if (fKind == FONT_BITMAP)
		return QE_String("Bitmap Font");
	if (fKind != FONT_FREETYPE)
		return QE_String("<Unknown Font>");
	QE_String name(fFace->family_name);
	name.AppendChar(' ');
	name.Append(fFace->style_name);
	return name;
}

void
QE_Font::DrawString(QE_BitmapInfo& dst, const char* text, int x, int y,
	const rgb_color& color) const
{
	if (text == nullptr)
		return;
	const uint8_t* codes = reinterpret_cast<const uint8_t*>(text);
	if (fKind == FONT_BITMAP)
		DrawBitmapString(dst, codes, x, y, color);
	else if (fKind == FONT_FREETYPE)
		DrawFaceString(dst, codes, x, y, color);
}

void
QE_Font::DrawBitmapString(QE_BitmapInfo& dst, const uint8_t* text, int x, int y,
	const rgb_color& color) const
{
	// y is the baseline, so the cells begin fAscent rows above it. The 64-bit sum cannot overflow,
	// and the test below bounds top before it is narrowed to an int.
	int64_t top = int64_t(y) - fAscent;
	if (x >= dst.fWidth || top < -fLineHeight || top >= dst.fHeight)
		return;
	QE_BitmapInfo cell;
	// Height and row bytes are the same for all cells; only the data pointer and width change per
	// character. The row bytes span the whole atlas, so one step leads to the same cell's next
	// row.
	cell.fHeight = fLineHeight;
	cell.fDepth = 8;
	cell.fBytesPerPixel = 1;
	cell.fRowBytes = fAtlasWidth;
	CodeReader reader(text);
	int k = 0;
	while (reader.Next(&k)) {
		if (k == kTab) {
			x += 4 * fAdvances[kSpace];
			continue;
		}
		if (k > kLastBitmapCode) {
			DrawStandIn(dst, x, y, color);
			x += BitmapAdvance(k);
			continue;
		}
		// The atlas is only read; QE_BitmapInfo simply has no read-only form.
		cell.fData = const_cast<uint8_t*>(fAtlas + fOffsets[k]);
		cell.fWidth = fCellWidths[k];
		BlendGlyph(cell, dst, x + fBearings[k], int(top), color);
		x += fAdvances[k];
	}
}

void
QE_Font::DrawFaceString(QE_BitmapInfo& dst, const uint8_t* text, int x, int y,
	const rgb_color& color) const
{
	// Held for the whole string, so that another thread cannot change the size or replace the
	// current glyph halfway through.
	FaceLock lock(fMutex);
	if (!lock.IsHeld())
		return;
	bool kerning = FT_HAS_KERNING(fFace);
	FT_UInt previous = 0;
	CodeReader reader(text);
	int code = 0;
	while (reader.Next(&code)) {
		FT_UInt glyphIndex = FT_Get_Char_Index(fFace, FT_ULong(code));
		FT_Vector delta;
		if (kerning && previous != 0 && glyphIndex != 0
			&& FT_Get_Kerning(fFace, previous, glyphIndex, FT_KERNING_DEFAULT, &delta) == 0)
			x += int(delta.x >> 6);
		// A glyph that fails is passed over without moving the pen, and the next one is kerned
		// against the last glyph that loaded.
		if (FT_Load_Glyph(fFace, glyphIndex, FT_LOAD_RENDER) != 0)
			continue;
		const FT_GlyphSlot slot = fFace->glyph;
		// A space is not drawn but still moves the pen below.
		if (code != kSpace) {
			GlyphCoverage coverage(slot);
			// bitmap_top counts upwards from the baseline while rows count downwards: with y = 20
			// and a top of 9, the glyph starts in row 11.
			if (coverage.IsDrawable())
				BlendGlyph(coverage.Bitmap(), dst, x + slot->bitmap_left, y - slot->bitmap_top,
					color);
		}
		x += int(slot->advance.x >> 6);
		previous = glyphIndex;
	}
}

int
QE_Font::BitmapAdvance(int code) const
{
	return code <= kLastBitmapCode ? fAdvances[code] : fAdvances[kStandInSample];
}

// A character the bitmap font has no glyph for shows as an outlined box from
// the baseline up to the height of the capitals, as wide as a digit.
void
QE_Font::DrawStandIn(QE_BitmapInfo& dst, int x, int y, const rgb_color& color) const
{
	// Two columns less than the advance leave a gap on each side: an advance of 8 gives a box 6
	// wide at x + 1 .. x + 6. An ascent of 12 gives a height of 9, in rows y - 9 .. y - 1.
	int width = fAdvances[kStandInSample] - 2;
	int height = fAscent - fAscent / 4;
	// A smaller box would have no hollow inside and is left out; the caller still moves on by its
	// advance.
	if (width < 3 || height < 3)
		return;
	std::vector<uint8_t> box(size_t(width) * size_t(height), 0);
	for (int column = 0; column < width; column++) {
		box[size_t(column)] = 255;
		box[size_t(height - 1) * size_t(width) + size_t(column)] = 255;
	}
	for (int row = 0; row < height; row++) {
		box[size_t(row) * size_t(width)] = 255;
		box[size_t(row) * size_t(width) + size_t(width - 1)] = 255;
	}
	QE_BitmapInfo glyph;
	glyph.fData = box.data();
	glyph.fWidth = width;
	glyph.fHeight = height;
	glyph.fDepth = 8;
	glyph.fBytesPerPixel = 1;
	glyph.fRowBytes = width;
	BlendGlyph(glyph, dst, x + 1, y - height, color);
}

void
QE_Font::BlendGlyph(const QE_BitmapInfo& glyph, QE_BitmapInfo& dst, int x, int y,
	const rgb_color& color)
{
	if (glyph.fData == nullptr || dst.fData == nullptr)
		return;
	if (x >= dst.fWidth || y >= dst.fHeight)
		return;
	void (*blendRow)(const uint8_t*, uint8_t*, int, const rgb_color&);
	int pixelBytes;
	// Depths 15 and 16 both take two bytes but divide the bits differently, so the choice goes by
	// depth and not by pixel size.
	switch (dst.fDepth) {
		case 8:
			blendRow = BlendRow8;
			pixelBytes = 1;
			break;
		case 15:
			blendRow = BlendRow555;
			pixelBytes = 2;
			break;
		case 16:
			blendRow = BlendRow565;
			pixelBytes = 2;
			break;
		case 32:
			blendRow = BlendRow32;
			pixelBytes = 4;
			break;
		default:
			return;	// 24-bit targets are left as they are
	}
	// Where the glyph sticks out left or above, its first columns and rows are
	// skipped; the rest runs while both the glyph and the target last.
	int64_t glyphColumn = x < 0 ? -int64_t(x) : 0;
	int64_t glyphRow = y < 0 ? -int64_t(y) : 0;
	int dstColumn = x < 0 ? 0 : x;
	int dstRow = y < 0 ? 0 : y;
	// A glyph 10 wide at x = -3 has 7 columns left after the skipped ones; a target 5 wide cuts
	// them to 5. A glyph wholly to the left gives 0 or less and ends below.
	int64_t columns = glyph.fWidth - glyphColumn;
	if (dst.fWidth - dstColumn < columns)
		columns = dst.fWidth - dstColumn;
	if (columns <= 0)
		return;
	for (; glyphRow < glyph.fHeight && dstRow < dst.fHeight; glyphRow++, dstRow++) {
		// The row offset is signed, so the negative row bytes of an upward-running glyph work here
		// as well.
		const uint8_t* coverage = glyph.fData + glyphRow * glyph.fRowBytes + glyphColumn;
		uint8_t* pixel = RowAddress(dst, dstRow) + ptrdiff_t(dstColumn) * pixelBytes;
		blendRow(coverage, pixel, int(columns), color);
	}
}
