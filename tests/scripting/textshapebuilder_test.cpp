// tests/scripting/textshapebuilder_test.cpp
#include "scripting/textshapebuilder.h"

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/qe_font.h"
#include "core/qe_fontlibrary.h"
#include "core/qe_status.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_shape.h"
#include "tests/support/stream_helpers.h"

namespace vanu_textshapebuilder_test {
namespace {

const char* const kSans = "DejaVu Sans Book";
const char* const kMono = "DejaVu Sans Mono Book";
const float kUnit = 4096.0f;

std::vector<std::pair<bool, float>> gReports;

void
Record(bool done, float fraction)
{
	gReports.emplace_back(done, fraction);
}

class TextShapeTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		ASSERT_EQ(QE_OK, StartFontLibrary());	// the program starts it with the toolkit
		ForgetFonts();
		gReports.clear();
	}
	void TearDown() override { ForgetFonts(); }

	// Converts the text into a fresh mesh at frame 0, not centred, line 0.
	void Convert(M_Mesh& mesh, const char* text, const char* font = kSans, bool oneFill = false,
		bool centre = false, int line = 0)
	{
		TextShapeBuilder builder(&mesh, 0);
		builder.AddText(font, text, 480.0f, oneFill, centre, line, Record);
	}

	// Advance and kerning of a font, in font units.
	static long Advance(const char* font, unsigned long code)
	{
		std::unique_ptr<QE_Font> f(OpenFontByName(font));
		FT_Face face = f->Face();
		FT_Load_Glyph(face, FT_Get_Char_Index(face, code), FT_LOAD_NO_SCALE);
		return face->glyph->advance.x;
	}
	static long Kerning(const char* font, unsigned long a, unsigned long b)
	{
		std::unique_ptr<QE_Font> f(OpenFontByName(font));
		FT_Face face = f->Face();
		FT_Vector delta{0, 0};
		if (FT_HAS_KERNING(face))
			FT_Get_Kerning(face, FT_Get_Char_Index(face, a), FT_Get_Char_Index(face, b),
				FT_KERNING_UNSCALED, &delta);
		return delta.x;
	}
};

TEST_F(TextShapeTest, FontListIsSortedAndOpensOnlyExactNames)
{
	ListFonts();
	ASSERT_GT(CountFonts(), 2);
	for (int i = 1; i < CountFonts(); i++)
		EXPECT_LE(std::string(FontNameAt(i - 1)), std::string(FontNameAt(i)));
	bool sansListed = false;
	for (int i = 0; i < CountFonts(); i++) {
		sansListed |= std::string(FontNameAt(i)) == kSans;
		EXPECT_NE(nullptr, std::strstr(FontFileAt(i), ".ttf"));
	}
	EXPECT_TRUE(sansListed);
	EXPECT_EQ(nullptr, FontNameAt(CountFonts()));
	EXPECT_EQ(nullptr, FontNameAt(-1));

	std::unique_ptr<QE_Font> sans(OpenFontByName(kSans));
	ASSERT_NE(nullptr, sans);
	EXPECT_EQ(kSans, sans->GetName());
	std::unique_ptr<QE_Font> lower(OpenFontByName("dejavu sans book"));
	EXPECT_EQ(nullptr, lower);
	EXPECT_EQ(nullptr, OpenFontByName(nullptr));
}

TEST_F(TextShapeTest, MissingFontOnlyReportsTheFinish)
{
	M_Mesh mesh;
	Convert(mesh, "Hello", "No Such Font");
	EXPECT_EQ(0, mesh.GetNumPoints());
	EXPECT_EQ(0, mesh.GetNumShapes());
	ASSERT_EQ(1u, gReports.size());
	EXPECT_TRUE(gReports[0].first);
	EXPECT_FLOAT_EQ(1.0f, gReports[0].second);
}

TEST_F(TextShapeTest, ProgressRunsFromStartThroughEachCharacterToTheFinish)
{
	M_Mesh mesh;
	Convert(mesh, "ab c");
	std::vector<std::pair<bool, float>> expected{{false, 0.0f}, {false, 0.25f}, {false, 0.5f},
		{false, 0.75f}, {false, 1.0f}, {true, 1.0f}};
	EXPECT_EQ(expected, gReports);
}

// The second glyph's points are the lone glyph's points moved by the first
// glyph's advance plus the pair's kerning, where the face has kerning.
TEST_F(TextShapeTest, SecondGlyphMovesByAdvanceAndKerning)
{
	struct Case {
		const char* font;
		bool kerned;
	};
	for (const Case& c : {Case{kSans, true}, Case{kMono, false}}) {
		SCOPED_TRACE(c.font);
		M_Mesh pair;
		Convert(pair, "AV", c.font);
		M_Mesh alone;
		Convert(alone, "V", c.font);
		M_Mesh a;
		Convert(a, "A", c.font);
		long kern = Kerning(c.font, 'A', 'V');
		EXPECT_EQ(c.kerned, kern != 0);
		float shift = float(Advance(c.font, 'A') + kern) / kUnit;
		int first = a.GetNumPoints();
		ASSERT_EQ(first + alone.GetNumPoints(), pair.GetNumPoints());
		for (int i = 0; i < alone.GetNumPoints(); i++) {
			EXPECT_NEAR(alone.PointAt(i)->fPos.x + shift, pair.PointAt(first + i)->fPos.x, 1e-5f);
			EXPECT_NEAR(alone.PointAt(i)->fPos.y, pair.PointAt(first + i)->fPos.y, 1e-6f);
		}
	}
}

TEST_F(TextShapeTest, SpaceAdvancesThePenAndMakesNoPoints)
{
	M_Mesh space;
	Convert(space, " ");
	EXPECT_EQ(0, space.GetNumPoints());
	EXPECT_EQ(0, space.GetNumShapes());

	M_Mesh gap;
	Convert(gap, "l l");
	M_Mesh one;
	Convert(one, "l");
	int n = one.GetNumPoints();
	ASSERT_EQ(2 * n, gap.GetNumPoints());
	EXPECT_EQ(2, gap.GetNumShapes());
	float shift = float(Advance(kSans, 'l') + Advance(kSans, ' ')) / kUnit;
	EXPECT_NEAR(one.PointAt(0)->fPos.x + shift, gap.PointAt(n)->fPos.x, 1e-5f);
}

TEST_F(TextShapeTest, ShapesPerGlyphOrOneForTheText)
{
	M_Mesh o;
	Convert(o, "o");
	ASSERT_EQ(2, o.GetNumCurves());
	ASSERT_EQ(1, o.GetNumShapes());
	M_Shape* shape = o.ShapeAt(0);
	EXPECT_TRUE(shape->fHasFill);
	EXPECT_FALSE(shape->fHasOutline);
	std::vector<bool> curveUsed(2, false);
	for (int e = 0; e < shape->GetNumEdges(); e++) {
		int curve = -1;
		int segment = -1;
		shape->GetEdge(e, &curve, &segment);
		curveUsed[size_t(curve)] = true;
	}
	EXPECT_TRUE(curveUsed[0] && curveUsed[1]);
	for (int c = 0; c < 2; c++)
		EXPECT_TRUE(o.CurveAt(c)->fClosed);

	M_Mesh perGlyph;
	Convert(perGlyph, "oo");
	EXPECT_EQ(2, perGlyph.GetNumShapes());
	M_Mesh oneFill;
	Convert(oneFill, "oo", kSans, true);
	ASSERT_EQ(1, oneFill.GetNumShapes());
	EXPECT_EQ(2 * shape->GetNumEdges(), oneFill.ShapeAt(0)->GetNumEdges());
	EXPECT_FALSE(oneFill.ShapeAt(0)->fHasOutline);

	M_Mesh empty;
	Convert(empty, "", kSans, true);
	EXPECT_EQ(0, empty.GetNumPoints());
	EXPECT_EQ(0, empty.GetNumShapes());
}

TEST_F(TextShapeTest, CentringCentresTheBoxOnZeroAndLeavesY)
{
	M_Mesh plain;
	Convert(plain, "Text");
	M_Mesh centred;
	Convert(centred, "Text", kSans, false, true);
	ASSERT_EQ(plain.GetNumPoints(), centred.GetNumPoints());
	float least = 1e9f;
	float most = -1e9f;
	for (int i = 0; i < centred.GetNumPoints(); i++) {
		M_Point* p = centred.PointAt(i);
		least = std::min(least, p->fPos.x);
		most = std::max(most, p->fPos.x);
		EXPECT_FLOAT_EQ(plain.PointAt(i)->fPos.y, p->fPos.y);
		EXPECT_FLOAT_EQ(p->fPos.x, p->fAnimPos.GetValue(0).x);	// keyed where it shows
	}
	EXPECT_GT(most - least, 0.1f);
	EXPECT_NEAR(0.0f, least + most, 1e-5f);
}

TEST_F(TextShapeTest, OnlyTheNewPointsEndSelected)
{
	M_Mesh mesh;
	mesh.AddLonePoint(QE_Vector2(5.0f, 5.0f));
	mesh.AppendPoint(QE_Vector2(6.0f, 5.0f), 0);
	mesh.SelectAll();
	Convert(mesh, "I");
	ASSERT_GT(mesh.GetNumPoints(), 2);
	EXPECT_FALSE(mesh.PointAt(0)->fSelected);
	EXPECT_FALSE(mesh.PointAt(1)->fSelected);
	for (int i = 2; i < mesh.GetNumPoints(); i++)
		EXPECT_TRUE(mesh.PointAt(i)->fSelected) << i;
}

TEST_F(TextShapeTest, LineIndexMovesTheBaselineDownByLineHeights)
{
	std::unique_ptr<QE_Font> font(OpenFontByName(kSans));
	float lineHeight = float(font->Face()->height) / kUnit;
	M_Mesh first;
	Convert(first, "T");
	M_Mesh third;
	Convert(third, "T", kSans, false, false, 2);
	ASSERT_EQ(first.GetNumPoints(), third.GetNumPoints());
	for (int i = 0; i < first.GetNumPoints(); i++) {
		EXPECT_NEAR(first.PointAt(i)->fPos.y - 2.0f * lineHeight, third.PointAt(i)->fPos.y,
			1e-5f);
		EXPECT_FLOAT_EQ(first.PointAt(i)->fPos.x, third.PointAt(i)->fPos.x);
	}
}

// An accented letter typed as UTF-8 is one glyph; a lone byte that is not
// UTF-8 reads as the Latin-1 letter of that code.
TEST_F(TextShapeTest, Utf8LettersAreOneGlyphAndStrayBytesLatin1)
{
	M_Mesh utf8;
	Convert(utf8, "\xC3\xA9");
	EXPECT_EQ(1, utf8.GetNumShapes());
	EXPECT_EQ(3u, gReports.size());	// start, one character, finish
	gReports.clear();
	M_Mesh latin1;
	Convert(latin1, "\xE9");
	ASSERT_EQ(utf8.GetNumPoints(), latin1.GetNumPoints());
	for (int i = 0; i < utf8.GetNumPoints(); i++)
		EXPECT_EQ(utf8.PointAt(i)->fPos.x, latin1.PointAt(i)->fPos.x);
	M_Mesh plainE;
	Convert(plainE, "e");
	EXPECT_GT(utf8.GetNumPoints(), plainE.GetNumPoints());	// the accent is there
}

// Outlines made by hand, to pin the contour rules.
class OutlineTest : public ::testing::Test {
protected:
	struct Pt {
		long x, y;
		bool on;
	};
	void Walk(const std::vector<Pt>& pts, std::vector<short> ends)
	{
		fPoints.clear();
		fTags.clear();
		for (const Pt& p : pts) {
			fPoints.push_back(FT_Vector{p.x, p.y});
			fTags.push_back(p.on ? 1 : 0);
		}
		FT_Outline outline{};
		outline.n_points = short(fPoints.size());
		outline.n_contours = short(ends.size());
		outline.points = fPoints.data();
		outline.tags = reinterpret_cast<decltype(outline.tags)>(fTags.data());
		outline.contours = reinterpret_cast<decltype(outline.contours)>(ends.data());
		TextShapeBuilder builder(&fMesh, 0);
		builder.AddOutline(outline);
		builder.CloseContour();
	}
	QE_Vector2 At(int i) const { return fMesh.PointAt(i)->fPos * kUnit; }
	float CurvatureOf(int i) const
	{
		int position = -1;
		M_Curve* curve = fMesh.PointAt(i)->GetCurve(0, &position);
		return curve->GetCurvature(position, 0);
	}

	M_Mesh fMesh;
	std::vector<FT_Vector> fPoints;
	std::vector<char> fTags;
};

TEST_F(OutlineTest, OnCurveContourIsAClosedCurveOfCorners)
{
	Walk({{0, 0, true}, {4096, 0, true}, {4096, 4096, true}, {0, 4096, true}}, {3});
	ASSERT_EQ(4, fMesh.GetNumPoints());
	ASSERT_EQ(1, fMesh.GetNumCurves());
	EXPECT_TRUE(fMesh.CurveAt(0)->fClosed);
	for (int i = 0; i < 4; i++)
		EXPECT_FLOAT_EQ(PEAKED, CurvatureOf(i)) << i;
	EXPECT_FLOAT_EQ(1.0f, At(2).x / 4096.0f);
	EXPECT_FLOAT_EQ(1.0f, At(2).y / 4096.0f);
}

TEST_F(OutlineTest, AlternatingPointsKeepQuadraticMiddles)
{
	// on, off, on, off, on, off, on, off: every control point P between S and
	// E gives the curve's middle S/4 + P/2 + E/4 before E; the closing run of
	// one control point is kept as it is.
	Walk({{0, 0, true}, {400, -400, false}, {800, 0, true}, {1200, 400, false},
		{800, 800, true}, {400, 1200, false}, {0, 800, true}, {-400, 400, false}}, {7});
	ASSERT_EQ(8, fMesh.GetNumPoints());
	EXPECT_TRUE(fMesh.CurveAt(0)->fClosed);
	const float expected[8][2] = {{0, 0}, {400, -200}, {800, 0}, {1000, 400}, {800, 800},
		{400, 1000}, {0, 800}, {-400, 400}};
	for (int i = 0; i < 8; i++) {
		EXPECT_NEAR(expected[i][0], At(i).x, 0.01f) << i;
		EXPECT_NEAR(expected[i][1], At(i).y, 0.01f) << i;
	}
	for (int i : {1, 3, 5})
		EXPECT_NE(PEAKED, CurvatureOf(i)) << i;
}

TEST_F(OutlineTest, RunsOfThreeAndMoreKeepMiddlesAndOddPoints)
{
	// A run of three keeps the controls' midpoint and its end; a run of 100
	// (beyond any fixed buffer) keeps the points at odd positions and its end.
	std::vector<Pt> pts{{0, 0, true}, {100, 100, false}, {300, 100, false}, {400, 0, true}};
	for (int k = 0; k < 100; k++)
		pts.push_back({400 + 10 * k, -long(k), k == 99});
	Walk(pts, {short(pts.size() - 1)});
	// start, midpoint, end of the first run, 49 odd points, the last.
	ASSERT_EQ(1 + 2 + 49 + 1, fMesh.GetNumPoints());
	EXPECT_NEAR(200.0f, At(1).x, 0.01f);
	EXPECT_NEAR(100.0f, At(1).y, 0.01f);
	EXPECT_NEAR(400.0f, At(2).x, 0.01f);
	EXPECT_NEAR(410.0f, At(3).x, 0.01f);	// run position 1
	EXPECT_NEAR(430.0f, At(4).x, 0.01f);	// run position 3
	EXPECT_NEAR(1390.0f, At(52).x, 0.01f);	// the run's last point
}

TEST_F(OutlineTest, EachContourBecomesItsOwnClosedCurve)
{
	Walk({{0, 0, true}, {100, 0, true}, {100, 100, true}, {200, 0, true}, {300, 0, true},
		{300, 100, true}}, {2, 5});
	ASSERT_EQ(2, fMesh.GetNumCurves());
	EXPECT_EQ(3, fMesh.CurveAt(0)->GetNumPoints());
	EXPECT_EQ(3, fMesh.CurveAt(1)->GetNumPoints());
	EXPECT_TRUE(fMesh.CurveAt(0)->fClosed);
	EXPECT_TRUE(fMesh.CurveAt(1)->fClosed);
}


// FNV-1a over the mesh as written, then each point's selection and dangling
// marks and each shape's selection, which the file leaves out.
uint64_t
MeshDigest(M_Mesh& mesh)
{
	QE_MemoryStream stream;
	EXPECT_EQ(QE_OK, stream.Open(0));
	mesh.Write(stream);
	stream.Seek(0);
	std::string bytes = RestOf(stream);
	for (int i = 0; i < mesh.GetNumPoints(); i++) {
		bytes += mesh.PointAt(i)->fSelected ? 'S' : 's';
		bytes += mesh.PointAt(i)->fDangling ? 'D' : 'd';
	}
	for (int i = 0; i < mesh.GetNumShapes(); i++)
		bytes += mesh.ShapeAt(i)->fSelected ? 'S' : 's';
	uint64_t hash = 14695981039346656037ull;
	for (unsigned char c : bytes) {
		hash ^= c;
		hash *= 1099511628211ull;
	}
	return hash;
}

// The meshes below were made while every glyph's shape building still
// scanned every point, curve and shape of the mesh; building each glyph from
// its own points and curves alone must give the same mesh, byte for byte.
TEST_F(TextShapeTest, LongTextsGiveTheSameMeshAsWholeMeshScans)
{
	const char* const text = "Vanu \xC3\xA9, the quick brown fox jumps over the lazy dog "
		"0123456789 %&@!? Ww Mm gjpqy";
	struct Case {
		const char* label;
		bool before;	// a selected triangle with a selected filled shape, and an open curve
		bool oneFill;
		bool centre;
		int line;
		uint64_t digest;
	};
	const Case cases[] = {
		{"one fill per letter, centred", false, false, true, 0, 1334285887741816807ull},
		{"one fill for the text", false, true, false, 0, 7847423978143243022ull},
		{"after a mesh of its own, on line 1", true, false, false, 1, 854750419919137427ull},
		{"after a mesh of its own, one fill", true, true, true, 0, 3469793065482542943ull},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.label);
		M_Mesh mesh;
		if (c.before) {
			mesh.AddLonePoint(QE_Vector2(-2.0f, -2.0f));
			mesh.AppendPoint(QE_Vector2(-1.0f, -2.0f), 0);
			mesh.AppendPoint(QE_Vector2(-1.5f, -1.0f), 0);
			mesh.WeldPoints(2, 0, 0);
			mesh.AddLonePoint(QE_Vector2(3.0f, 3.0f));
			mesh.AppendPoint(QE_Vector2(4.0f, 3.0f), 0);
			mesh.SelectAll();
			M_Shape* shape = new M_Shape(0);
			for (int s = 0; s < mesh.CurveAt(0)->GetNumSegments(); s++)
				shape->AddEdge(0, s);
			shape->fSelected = true;
			mesh.AddShape(shape);
		}
		Convert(mesh, text, kSans, c.oneFill, c.centre, c.line);
		EXPECT_EQ(c.digest, MeshDigest(mesh));
	}
}

}  // namespace
}  // namespace vanu_textshapebuilder_test
