// tools/fontgen/vanu_fontgen.cpp: writes core/qe_builtinfonts_data.cpp, the
// glyph atlases and metrics of the six built-in bitmap fonts, rendered with
// FreeType from DejaVu Sans (package fonts-dejavu-core).
//
//   vanu_fontgen FONT_FOLDER OUTPUT_FILE
//
// Every glyph is hinted on both axes (the full bytecode hinting of the
// monochrome target), so stems land on whole pixels, and then rendered to 8-bit
// anti-aliased coverage. The fixed metrics of each face (line height, ascent,
// atlas width, the missing-glyph box, the space and the 'A' and 'i' cells) are
// imposed on the rendered glyphs; the atlas width is then met exactly by
// padding cells with empty columns on their right (or, should the rendering
// be too wide, by dropping the faintest edge columns). The program fails
// instead of writing a file that misses any of those metrics.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Pin {
	int code;
	int cell;
	int advance;
	int bearing;
};

struct FaceSpec {
	const char* name;		// the identifiers' stem in the output
	const char* file;		// inside the font folder
	int pixels;				// rendering size in pixels per em
	int lineHeight;
	int ascent;
	int atlasWidth;
	int boxCell;			// the missing-glyph box of codes 0-31 and 127-159
	int boxAdvance;
	int spaceAdvance;
	Pin pins[2];
	int helloWidth;			// the advances of "Hello" must sum to it
};

const FaceSpec kFaces[6] = {
	{"SmallRegular", "DejaVuSans.ttf", 11, 15, 11, 1522, 8, 11, 4,
		{{'A', 8, 8, 0}, {'i', 1, 3, 1}}, 28},
	{"SmallBold", "DejaVuSans-Bold.ttf", 11, 15, 11, 1689, 8, 11, 4,
		{{'A', 9, 9, 0}, {'i', 2, 4, 1}}, 33},
	{"SmallItalic", "DejaVuSans-Oblique.ttf", 11, 15, 11, 1768, 8, 11, 4,
		{{'A', 7, 8, -1}, {'i', 4, 3, -1}}, 0},
	{"LargeRegular", "DejaVuSans.ttf", 12, 18, 13, 1820, 10, 13, 5,
		{{'A', 9, 9, 0}, {'i', 1, 3, 1}}, 31},
	{"LargeBold", "DejaVuSans-Bold.ttf", 13, 18, 13, 2011, 10, 13, 4,
		{{'A', 10, 10, 0}, {'i', 2, 4, 1}}, 0},
	{"LargeItalic", "DejaVuSans-Oblique.ttf", 13, 18, 13, 2048, 10, 13, 5,
		{{'A', 8, 8, -1}, {'i', 4, 3, -1}}, 0},
};

// One cell: its columns of coverage, each lineHeight bytes from the top row.
struct Glyph {
	std::vector<std::vector<uint8_t>> columns;
	int advance = 0;
	int bearing = 0;
	bool fixed = false;		// a box, a blank or a pinned cell: never padded or cut
};

bool
IsMissing(int code)
{
	return code < 32 || (code >= 127 && code < 160);
}

bool
Fail(const std::string& message)
{
	std::fprintf(stderr, "vanu_fontgen: %s\n", message.c_str());
	return false;
}

int
ColumnSum(const std::vector<uint8_t>& column)
{
	int sum = 0;
	for (uint8_t value : column)
		sum += value;
	return sum;
}

// A rectangle outline from the capital height down to the baseline.
Glyph
MakeBox(const FaceSpec& spec, int capTop)
{
	Glyph glyph;
	glyph.advance = spec.boxAdvance;
	glyph.bearing = 1;
	glyph.fixed = true;
	for (int x = 0; x < spec.boxCell; x++) {
		std::vector<uint8_t> column(spec.lineHeight, 0);
		for (int y = capTop; y < spec.ascent; y++) {
			bool edge = x == 0 || x == spec.boxCell - 1 || y == capTop || y == spec.ascent - 1;
			column[y] = edge ? 255 : 0;
		}
		glyph.columns.push_back(column);
	}
	return glyph;
}

bool
RenderGlyph(FT_Face face, const FaceSpec& spec, int code, Glyph* glyph)
{
	// Codes are ISO 8859-1, whose code points equal their Unicode ones.
	if (FT_Load_Char(face, code, FT_LOAD_TARGET_MONO) != 0
		|| FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
		return Fail("cannot render code " + std::to_string(code));
	const FT_GlyphSlot slot = face->glyph;
	const FT_Bitmap& bitmap = slot->bitmap;
	glyph->advance = int((slot->advance.x + 32) >> 6);
	glyph->bearing = slot->bitmap_left;
	for (unsigned x = 0; x < bitmap.width; x++) {
		std::vector<uint8_t> column(spec.lineHeight, 0);
		for (unsigned row = 0; row < bitmap.rows; row++) {
			int y = spec.ascent - slot->bitmap_top + int(row);
			if (y >= 0 && y < spec.lineHeight)
				column[y] = bitmap.buffer[row * bitmap.pitch + x];
		}
		glyph->columns.push_back(column);
	}
	// Empty edge columns cost atlas width and show nothing.
	while (glyph->columns.size() > 1 && ColumnSum(glyph->columns.back()) == 0)
		glyph->columns.pop_back();
	while (glyph->columns.size() > 1 && ColumnSum(glyph->columns.front()) == 0) {
		glyph->columns.erase(glyph->columns.begin());
		glyph->bearing++;
	}
	if (glyph->columns.empty()) {
		glyph->columns.push_back(std::vector<uint8_t>(spec.lineHeight, 0));
		glyph->bearing = 0;
	}
	return true;
}

// Moves the image into a cell of the pinned width and bearing, keeping where
// its pixels fall relative to the pen.
void
ApplyPin(const FaceSpec& spec, const Pin& pin, Glyph* glyph)
{
	std::vector<std::vector<uint8_t>> columns;
	for (int x = 0; x < pin.cell; x++) {
		int source = x + pin.bearing - glyph->bearing;
		if (source >= 0 && source < int(glyph->columns.size()))
			columns.push_back(glyph->columns[source]);
		else
			columns.push_back(std::vector<uint8_t>(spec.lineHeight, 0));
	}
	glyph->columns = columns;
	glyph->advance = pin.advance;
	glyph->bearing = pin.bearing;
	glyph->fixed = true;
}

int
AtlasWidth(const std::vector<Glyph>& glyphs)
{
	int width = 0;
	for (const Glyph& glyph : glyphs)
		width += int(glyph.columns.size());
	return width;
}

// Drops the faintest edge column of any free glyph wider than one column.
bool
CutFaintestColumn(std::vector<Glyph>& glyphs)
{
	int bestCode = -1;
	bool bestLeft = false;
	int bestSum = 0;
	for (int code = 0; code < 256; code++) {
		Glyph& glyph = glyphs[code];
		if (glyph.fixed || glyph.columns.size() < 2)
			continue;
		int left = ColumnSum(glyph.columns.front());
		int right = ColumnSum(glyph.columns.back());
		if (bestCode < 0 || right < bestSum) {
			bestCode = code;
			bestLeft = false;
			bestSum = right;
		}
		if (left < bestSum) {
			bestCode = code;
			bestLeft = true;
			bestSum = left;
		}
	}
	if (bestCode < 0)
		return false;
	Glyph& glyph = glyphs[bestCode];
	if (bestLeft) {
		glyph.columns.erase(glyph.columns.begin());
		glyph.bearing++;
	} else {
		glyph.columns.pop_back();
	}
	return true;
}

bool
FitAtlasWidth(const FaceSpec& spec, std::vector<Glyph>& glyphs)
{
	while (AtlasWidth(glyphs) > spec.atlasWidth) {
		if (!CutFaintestColumn(glyphs))
			return Fail(std::string(spec.name) + ": glyphs too wide for the atlas");
	}
	bool padded = true;
	while (AtlasWidth(glyphs) < spec.atlasWidth && padded) {
		padded = false;
		for (int code = 0; code < 256 && AtlasWidth(glyphs) < spec.atlasWidth; code++) {
			if (glyphs[code].fixed)
				continue;
			glyphs[code].columns.push_back(std::vector<uint8_t>(spec.lineHeight, 0));
			padded = true;
		}
	}
	return AtlasWidth(glyphs) == spec.atlasWidth
		|| Fail(std::string(spec.name) + ": no cell to pad");
}

bool
BuildFace(FT_Library library, const std::string& folder, const FaceSpec& spec,
	std::vector<Glyph>* glyphs)
{
	FT_Face face = nullptr;
	std::string path = folder + "/" + spec.file;
	if (FT_New_Face(library, path.c_str(), 0, &face) != 0)
		return Fail("cannot open " + path);
	bool ok = FT_Set_Pixel_Sizes(face, 0, spec.pixels) == 0;
	int capTop = 2;
	if (ok && FT_Load_Char(face, 'H', FT_LOAD_TARGET_MONO) == 0)
		capTop = spec.ascent - face->glyph->metrics.horiBearingY / 64;
	glyphs->assign(256, Glyph());
	for (int code = 0; code < 256 && ok; code++) {
		Glyph& glyph = (*glyphs)[code];
		if (IsMissing(code)) {
			glyph = MakeBox(spec, capTop);
		} else {
			ok = RenderGlyph(face, spec, code, &glyph);
			if (code == ' ' || code == 0xA0)
				glyph.fixed = true;
		}
	}
	FT_Done_Face(face);
	if (!ok)
		return false;
	(*glyphs)[' '].advance = spec.spaceAdvance;
	for (const Pin& pin : spec.pins)
		ApplyPin(spec, pin, &(*glyphs)[pin.code]);
	return FitAtlasWidth(spec, *glyphs);
}

bool
CheckFace(const FaceSpec& spec, const std::vector<Glyph>& glyphs)
{
	std::string name = spec.name;
	if (AtlasWidth(glyphs) != spec.atlasWidth)
		return Fail(name + ": atlas width");
	for (int code = 0; code < 256; code++) {
		if (IsMissing(code) && (int(glyphs[code].columns.size()) != spec.boxCell
				|| glyphs[code].advance != spec.boxAdvance))
			return Fail(name + ": missing-glyph box of code " + std::to_string(code));
	}
	if (glyphs[' '].advance != spec.spaceAdvance)
		return Fail(name + ": space advance");
	for (const Pin& pin : spec.pins) {
		const Glyph& glyph = glyphs[pin.code];
		if (int(glyph.columns.size()) != pin.cell || glyph.advance != pin.advance
			|| glyph.bearing != pin.bearing)
			return Fail(name + ": pinned cell");
	}
	int hello = 0;
	for (const char* c = "Hello"; *c != 0; c++)
		hello += glyphs[uint8_t(*c)].advance;
	if (spec.helloWidth != 0 && hello != spec.helloWidth)
		return Fail(name + ": width of Hello is " + std::to_string(hello));
	return true;
}

void
WriteIntTable(FILE* out, const std::string& name, const int* values)
{
	std::fprintf(out, "static const int %s[256] = {\n", name.c_str());
	for (int row = 0; row < 256; row += 16) {
		std::fprintf(out, "\t");
		for (int i = row; i < row + 16; i++)
			std::fprintf(out, "%d,%s", values[i], i + 1 < row + 16 ? " " : "\n");
	}
	std::fprintf(out, "};\n\n");
}

void
WriteAtlas(FILE* out, const FaceSpec& spec, const std::vector<Glyph>& glyphs)
{
	std::vector<uint8_t> atlas;
	for (int y = 0; y < spec.lineHeight; y++) {
		for (const Glyph& glyph : glyphs) {
			for (const std::vector<uint8_t>& column : glyph.columns)
				atlas.push_back(column[y]);
		}
	}
	std::fprintf(out, "static const uint8_t k%sAtlas[%d * %d] = {\n", spec.name,
		spec.lineHeight, spec.atlasWidth);
	std::string line;
	for (uint8_t value : atlas) {
		std::string item = std::to_string(value) + ",";
		if (line.size() + item.size() > 92) {
			std::fprintf(out, "\t%s\n", line.c_str());
			line.clear();
		}
		line += item;
	}
	std::fprintf(out, "\t%s\n};\n\n", line.c_str());
}

void
WriteFace(FILE* out, const FaceSpec& spec, const std::vector<Glyph>& glyphs)
{
	int offsets[256];
	int cells[256];
	int advances[256];
	int bearings[256];
	int offset = 0;
	for (int code = 0; code < 256; code++) {
		offsets[code] = offset;
		cells[code] = int(glyphs[code].columns.size());
		advances[code] = glyphs[code].advance;
		bearings[code] = glyphs[code].bearing;
		offset += cells[code];
	}
	std::string stem = std::string("k") + spec.name;
	WriteIntTable(out, stem + "Offsets", offsets);
	WriteIntTable(out, stem + "CellWidths", cells);
	WriteIntTable(out, stem + "Advances", advances);
	WriteIntTable(out, stem + "Bearings", bearings);
	WriteAtlas(out, spec, glyphs);
}

bool
WriteOutput(const char* path, const std::vector<Glyph> (&faces)[6])
{
	FILE* out = std::fopen(path, "w");
	if (out == nullptr)
		return Fail(std::string("cannot write ") + path);
	std::fprintf(out,
		"// core/qe_builtinfonts_data.cpp: the glyph atlases and metrics of the six\n"
		"// built-in bitmap fonts. Written by tools/fontgen/vanu_fontgen from DejaVu Sans\n"
		"// (fonts-dejavu-core; Bitstream Vera and DejaVu licences) with FreeType %d.%d.%d;\n"
		"// do not edit, run the generator:\n"
		"//   build/tools/vanu_fontgen /usr/share/fonts/truetype/dejavu "
		"core/qe_builtinfonts_data.cpp\n"
		"#include \"core/qe_builtinfonts.h\"\n\n",
		FREETYPE_MAJOR, FREETYPE_MINOR, FREETYPE_PATCH);
	for (int i = 0; i < 6; i++)
		WriteFace(out, kFaces[i], faces[i]);
	std::fprintf(out, "const QE_BuiltInFace gBuiltInFaces[BUILTIN_FACE_COUNT] = {\n");
	for (const FaceSpec& spec : kFaces) {
		std::fprintf(out, "\t{%d, %d, %d, k%sOffsets, k%sCellWidths, k%sAdvances,\n"
			"\t\tk%sBearings, k%sAtlas},\n", spec.lineHeight, spec.ascent,
			spec.atlasWidth, spec.name, spec.name, spec.name, spec.name, spec.name);
	}
	std::fprintf(out, "};\n");
	return std::fclose(out) == 0 || Fail(std::string("cannot write ") + path);
}

}	// namespace

int
main(int argc, char** argv)
{
	if (argc != 3) {
		std::fprintf(stderr, "usage: vanu_fontgen FONT_FOLDER OUTPUT_FILE\n");
		return 2;
	}
	FT_Library library = nullptr;
	if (FT_Init_FreeType(&library) != 0) {
		Fail("FreeType does not start");
		return 1;
	}
	std::vector<Glyph> faces[6];
	bool ok = true;
	for (int i = 0; i < 6 && ok; i++)
		ok = BuildFace(library, argv[1], kFaces[i], &faces[i]) && CheckFace(kFaces[i], faces[i]);
	FT_Done_FreeType(library);
	if (!ok || !WriteOutput(argv[2], faces))
		return 1;
	return 0;
}
