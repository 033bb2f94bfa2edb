// tests/render/swfoutput_test.cpp: the SWF output of vector and image layers,
// rendered through the render job into a movie that the independent parsers
// of swf_check.py read back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/qe_bitmapops.h"
#include "core/qe_blendtables.h"
#include "core/qe_imagecodec.h"
#include "core/qe_pixelbuffer.h"
#include "lib_vanu/imagelayer.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanudoc.h"
#include "platform/swf/swf.h"
#include "render/gradienteffect.h"
#include "render/layerrenderer.h"
#include "render/renderjob.h"
#include "render/shapeeffectfactory.h"
#include "render/swflayerclip.h"
#include "tests/support/mesh_text.h"
#include "tests/support/swf_report.h"

namespace swfoutput_test {

namespace {

const int kSize = 240;
const float kPeaked = 0.0f;

class SwfLayerOutput : public ::testing::Test {
protected:
	void SetUp() override
	{
		BuildBlendTables();
		InitImageCodecs();
		InstallShapeEffects();
		InstallLayerRenderer();
		fDoc.SetShape(kSize, kSize);
		fDoc.SetAllow3D(false);
		fDoc.SetStartFrame(1);
		fDoc.SetEndFrame(1);
	}

	void TearDown() override { FreeImageCodecs(); }

	// A layer of squares of half side h (layer units) centred on the given
	// points, one closed curve each.
	MeshLayer* AddSquares(const char* name, float h, std::vector<std::pair<float, float>> centres,
		bool outline = false)
	{
		std::vector<std::pair<float, float>> points;
		std::vector<CurveText> curves;
		std::vector<ShapeText> shapes;
		for (size_t i = 0; i < centres.size(); i++) {
			float x = centres[i].first;
			float y = centres[i].second;
			int base = int(points.size());
			points.insert(points.end(), {{x - h, y - h}, {x + h, y - h}, {x + h, y + h},
				{x - h, y + h}});
			curves.push_back(CurveText{{base, base + 1, base + 2, base + 3}, true,
				{kPeaked, kPeaked, kPeaked, kPeaked}});
			int c = int(i);
			shapes.push_back(ShapeText{{{c, 0}, {c, 1}, {c, 2}, {c, 3}}, true, outline});
		}
		return AddMesh(name, MeshText(points, curves, shapes));
	}

	MeshLayer* AddMesh(const char* name, const std::string& text)
	{
		MeshLayer* layer = new MeshLayer;
		EXPECT_TRUE(ReadMeshText(layer->Mesh(), text));
		layer->SetName(name);
		EXPECT_TRUE(fDoc.AddLayer(layer));
		layer->SetCurFrame(0);
		return layer;
	}

	void SetLook(MeshLayer* layer, int shape, rgb_color fill, rgb_color line, float width)
	{
		M_Style& style = layer->Mesh().GetShape(shape)->fMyStyle;
		style.fFillCol.SetValue(0, fill);
		style.fDefineFillCol = true;
		style.fLineCol.SetValue(0, line);
		style.fDefineLineCol = true;
		style.fLineWidth = width;
		style.fDefineLineWidth = true;
		layer->SetCurFrame(layer->CurFrame());
	}

	// Renders frames first..last into a new movie through the render job and
	// checks the saved file; every item is removed after its frame.
	SwfReport Render(const std::string& name, int first, int last)
	{
		SWFMovie movie = newSWFMovie();
		SWFMovie_setDimension(movie, float(kSize), float(kSize));
		SWFMovie_setNumberOfFrames(movie, last - first + 1);
		QE_PixelBuffer output;
		EXPECT_EQ(QE_OK, output.Allocate(kSize, kSize, 32));
		RenderSettings settings;
		InitRenderSettings(settings);
		settings.fDocument = &fDoc;
		settings.fOutput = &output;
		settings.fStartFrame = first;
		settings.fEndFrame = last;
		settings.fSwfMovie = movie;
		fDoc.SetCurFrame(first - 1 < 0 ? 0 : first - 1);
		RenderJob job;
		job.SetSettings(&settings);
		while (job.Step()) {
		}
		std::string path = std::string(VANU_TEST_TMP_DIR) + "/layers_" + name + ".swf";
		EXPECT_GT(SWFMovie_save(movie, path.c_str(), 9), 0);
		destroySWFMovie(movie);
		std::string error;
		SwfReport report = CheckSwf(path, true, &error);
		EXPECT_FALSE(report.empty()) << error;
		return report;
	}

	VanuDoc fDoc;
};

int
Field(const std::vector<std::string>& line, size_t index)
{
	return index < line.size() ? std::atoi(line[index].c_str()) : -999999;
}

TEST(SwfCoordinates, AreHeldToTheLimit)
{
	EXPECT_EQ(1638.0f, ClampSWFCoordinate(5000.0f));
	EXPECT_EQ(-1638.0f, ClampSWFCoordinate(-1638.5f));
	EXPECT_EQ(12.25f, ClampSWFCoordinate(12.25f));
	EXPECT_EQ(0.0f, ClampSWFCoordinate(std::nanf("")));
}

// A flat layer is written once, into a clip placed in every frame at the
// pixel position of the layer origin.
TEST_F(SwfLayerOutput, FlatLayerMovedBetweenFramesIsWrittenOnce)
{
	MeshLayer* layer = AddSquares("Moving", 0.25f, {{0.0f, 0.0f}});
	layer->fTranslation.SetValue(1, QE_Vector3(0.0f, 0.0f, 0.0f));
	layer->fTranslation.SetValue(3, QE_Vector3(0.5f, 0.0f, 0.0f));
	fDoc.SetEndFrame(3);
	SwfReport report = Render("moved", 1, 3);
	ASSERT_EQ(1u, SwfLinesOf(report, "sprite").size());
	EXPECT_EQ("Moving", SwfLinesOf(report, "sprite")[0][3]);
	EXPECT_EQ(1u, SwfLinesOf(report, "shape").size());
	SwfReport places = SwfLinesOf(report, "place");
	ASSERT_EQ(3u, places.size());
	EXPECT_EQ(2400, Field(places[0], 8));	// the middle of the movie, in twips
	EXPECT_EQ(2400, Field(places[0], 9));
	EXPECT_EQ(3600, Field(places[2], 8));	// half a unit (60 pixels) to the right
	EXPECT_EQ(2400, Field(places[2], 9));
	for (const auto& place : places)
		EXPECT_EQ(places[0][3], place[3]) << "every frame places the one clip";
}

TEST_F(SwfLayerOutput, FlatLayerMirroredLaterGetsANegativeXScale)
{
	MeshLayer* layer = AddSquares("Mirrored", 0.25f, {{0.3f, 0.0f}});
	layer->fFlipH.SetValue(2, true);
	fDoc.SetEndFrame(2);
	SwfReport places = SwfLinesOf(Render("mirrored", 1, 2), "place");
	ASSERT_EQ(2u, places.size());
	EXPECT_EQ((std::vector<int>{65536, 0, 0, 65536}), (std::vector<int>{Field(places[0], 4),
		Field(places[0], 5), Field(places[0], 6), Field(places[0], 7)}));
	EXPECT_EQ((std::vector<int>{-65536, 0, 0, 65536}), (std::vector<int>{Field(places[1], 4),
		Field(places[1], 5), Field(places[1], 6), Field(places[1], 7)}));
}

// Which edges each pass draws: the record counts are one style change (with
// the first move), two records per edge (each cubic is split in two) and one
// move wherever the edges do not join.
struct PassCase {
	const char* name;
	int danglingPoint;	// -1 none
	int offSegment;		// -1 none
	std::vector<std::vector<int>> shapes;	// per SWF shape: fills, lines, records
};

class SwfPasses : public SwfLayerOutput, public ::testing::WithParamInterface<PassCase> {};

TEST_P(SwfPasses, DrawTheEdgesOfEachPass)
{
	const PassCase& c = GetParam();
	// A square, then a tail from its third corner to a point that may dangle,
	// then an edge of no length from a point onto its twin.
	std::vector<std::pair<float, float>> points = {{-0.5f, -0.5f}, {0.5f, -0.5f},
		{0.5f, 0.5f}, {-0.5f, 0.5f}, {0.9f, 0.9f}, {-0.5f, -0.5f}};
	std::vector<CurveText> curves = {
		CurveText{{0, 1, 2, 3}, true, {kPeaked, kPeaked, kPeaked, kPeaked}},
		CurveText{{2, 4}, false, {kPeaked, kPeaked}},
		CurveText{{5, 0}, false, {kPeaked, kPeaked}}};
	std::vector<ShapeText> shapes = {
		ShapeText{{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {2, 0}}, true, true}};
	if (c.danglingPoint >= 0)
		shapes[0].edges.push_back({1, 0});
	MeshLayer* layer = AddMesh("Passes", MeshText(points, curves, shapes));
	if (c.danglingPoint >= 0)
		layer->Mesh().PointAt(c.danglingPoint)->fDangling = true;
	if (c.offSegment >= 0)
		layer->Mesh().CurveAt(0)->SetSegmentOn(c.offSegment, false);
	SetLook(layer, 0, MakeColor(200, 0, 0, 255), MakeColor(0, 0, 200, 255), 2.0f / kSize);
	layer->fRotationX.SetValue(0, 0.01f);	// not flat: the shapes go straight into the movie
	SwfReport found = SwfLinesOf(Render(c.name, 1, 1), "shape");
	std::vector<std::vector<int>> counts;
	for (const auto& shape : found)
		counts.push_back({Field(shape, 2), Field(shape, 3), Field(shape, 4)});
	EXPECT_EQ(c.shapes, counts);
}

INSTANTIATE_TEST_SUITE_P(Edges, SwfPasses, ::testing::Values(
	// the edge of no length is drawn in neither pass: one normal shape
	PassCase{"Plain", -1, -1, {{1, 1, 9}}},
	// fill without the tail, outline with it after a move
	PassCase{"Dangling", 4, -1, {{1, 0, 9}, {0, 1, 12}}},
	// the fill keeps the segment switched off; the outline moves past it
	PassCase{"SwitchedOff", -1, 1, {{1, 0, 9}, {0, 1, 8}}}),
	[](const ::testing::TestParamInfo<PassCase>& info) { return info.param.name; });

TEST_F(SwfLayerOutput, ThinOutlineIsOnePixelWide)
{
	MeshLayer* layer = AddSquares("Thin", 0.25f, {{0.0f, 0.0f}}, true);
	SetLook(layer, 0, MakeColor(200, 0, 0, 255), MakeColor(0, 0, 200, 255), 0.4f / kSize);
	SwfReport shapes = SwfLinesOf(Render("thin", 1, 1), "shape");
	ASSERT_EQ(1u, shapes.size());
	EXPECT_EQ("20", shapes[0][5]);	// one pixel in twips
}

TEST_F(SwfLayerOutput, CoordinatesBeyondTheLimitAreHeld)
{
	AddSquares("Huge", 20.0f, {{0.0f, 0.0f}});	// 2400 pixels from the origin
	SwfReport shapes = SwfLinesOf(Render("huge", 1, 1), "shape");
	ASSERT_EQ(1u, shapes.size());
	EXPECT_EQ((std::vector<int>{-32760, 32760, -32760, 32760}), (std::vector<int>{
		Field(shapes[0], 6), Field(shapes[0], 7), Field(shapes[0], 8), Field(shapes[0], 9)}));
}

TEST_F(SwfLayerOutput, GradientTakesTheFillAlpha)
{
	MeshLayer* layer = AddSquares("Gradient", 0.5f, {{0.0f, 0.0f}});
	SetLook(layer, 0, MakeColor(10, 20, 30, 255), MakeColor(0, 0, 0, 255), 0.0f);
	GradientEffect* gradient = new GradientEffect;
	gradient->fColor1.SetValue(0, MakeColor(255, 0, 0, 255));
	gradient->fColor2.SetValue(0, MakeColor(0, 0, 255, 0));
	gradient->fRadial = true;
	layer->Mesh().GetShape(0)->fMyStyle.SetEffect(0, gradient);
	SwfReport gradients = SwfLinesOf(Render("gradient", 1, 1), "gradient");
	ASSERT_EQ(1u, gradients.size());
	EXPECT_EQ((std::vector<std::string>{"gradient", "1", "18", "255,0,0,255", "0,0,255,255"}),
		gradients[0]);
}

// Half opacity: a layer that is not flat writes half the alpha into its
// colours, a flat one full colours and an alpha multiplier on its item.
TEST_F(SwfLayerOutput, HalfOpacityGoesIntoTheColoursOrTheItem)
{
	for (bool flat : {true, false}) {
		SCOPED_TRACE(flat ? "flat" : "not flat");
		while (fDoc.CountLayers() > 0) {
			VanuLayer* old = fDoc.Layer(0);
			fDoc.RemoveLayer(old);
			delete old;
		}
		MeshLayer* layer = AddSquares("Half", 0.25f, {{0.0f, 0.0f}});
		SetLook(layer, 0, MakeColor(200, 0, 0, 255), MakeColor(0, 0, 0, 255), 0.0f);
		layer->fAlpha.SetValue(0, 0.5f);
		if (!flat)
			layer->fRotationX.SetValue(0, 0.01f);
		layer->SetCurFrame(0);
		SwfReport report = Render(flat ? "half_flat" : "half_bent", 1, 1);
		SwfReport fills = SwfLinesOf(report, "fill");
		SwfReport places = SwfLinesOf(report, "place");
		ASSERT_EQ(1u, fills.size());
		ASSERT_EQ(1u, places.size());
		EXPECT_EQ(flat ? "255" : "128", fills[0][6]);	// 255 x round(127.5) / 255
		EXPECT_EQ(flat ? "128" : "-", places[0][10]);
	}
}

// A second export into another movie defines the layer's clip there again.
TEST_F(SwfLayerOutput, SecondExportDefinesTheClipAgain)
{
	AddSquares("Again", 0.25f, {{0.0f, 0.0f}});
	Render("first", 1, 1);
	SwfReport report = Render("second", 1, 1);	// the checker fails an undefined character
	EXPECT_EQ(1u, SwfLinesOf(report, "sprite").size());
	EXPECT_EQ(1u, SwfLinesOf(report, "place").size());
}

TEST_F(SwfLayerOutput, ExtraFrameAtTheEndIsEmpty)
{
	AddSquares("Extra", 0.25f, {{0.0f, 0.0f}});
	fDoc.SetEndFrame(2);
	fDoc.SetExtraSwfFrame(true);
	SwfReport report = Render("extra", 1, 2);
	EXPECT_EQ("3", SwfLinesOf(report, "header")[0][7]);
	EXPECT_EQ(2u, SwfLinesOf(report, "place").size());
}

// Image layers: a clip with the picture's rectangle, placed under the layer.
struct ImageCase {
	const char* name;
	const char* picture;	// "png", "tga", or "missing"
	bool flat;
	bool flipped;
	float alpha;
	const char* fills;		// of the rectangle; "" for nothing written
	std::vector<int> terms;	// A B C D TX TY
	const char* alphaMult;
};

class SwfImages : public SwfLayerOutput, public ::testing::WithParamInterface<ImageCase> {};

TEST_P(SwfImages, PlaceThePictureRectangle)
{
	const ImageCase& c = GetParam();
	std::string path = std::string(VANU_TEST_TMP_DIR) + "/picture_" + c.name + "." + c.picture;
	if (std::string(c.picture) != "missing") {
		QE_PixelBuffer picture;
		ASSERT_EQ(QE_OK, picture.Allocate(200, 100, 32));
		FillBitmap(picture.Bitmap(), MakeColor(0, 128, 255, 255));
		int format = std::string(c.picture) == "png" ? gPngFormat : gTargaFormat;
		ASSERT_EQ(QE_OK, SaveImage(QE_Path(path.c_str()), &picture, format, 95));
	}
	ImageLayer* layer = new ImageLayer;
	layer->SetSourceImage(path.c_str());
	layer->SetName("Picture");
	layer->fAlpha.SetValue(0, c.alpha);
	if (c.flipped)
		layer->fFlipH.SetValue(0, true);
	if (!c.flat)
		layer->fRotationX.SetValue(0, 0.01f);
	ASSERT_TRUE(fDoc.AddLayer(layer));
	layer->SetCurFrame(0);
	SwfReport report = Render(c.name, 1, 1);
	SwfReport places = SwfLinesOf(report, "place");
	if (std::string(c.fills).empty()) {
		EXPECT_TRUE(places.empty());
		EXPECT_TRUE(SwfLinesOf(report, "sprite").empty());
		return;
	}
	SwfReport shapes = SwfLinesOf(report, "shape");
	ASSERT_EQ(1u, shapes.size());
	EXPECT_EQ(c.fills, shapes[0][2]);
	EXPECT_EQ((std::vector<int>{-2000, 2000, -1000, 1000}), (std::vector<int>{
		Field(shapes[0], 6), Field(shapes[0], 7), Field(shapes[0], 8), Field(shapes[0], 9)}));
	ASSERT_EQ(1u, places.size());
	std::vector<int> terms;
	for (size_t i = 4; i < 10; i++)
		terms.push_back(Field(places[0], i));
	EXPECT_EQ(c.terms, terms);
	EXPECT_EQ(c.alphaMult, places[0][10]);
	EXPECT_EQ(std::string(c.picture) == "png" ? 1u : 0u, SwfLinesOf(report, "bitmap").size());
}

INSTANTIATE_TEST_SUITE_P(Pictures, SwfImages, ::testing::Values(
	// 200 x 100 on a 240-pixel document at its own size: scale 1
	ImageCase{"Png", "png", true, false, 1.0f, "1", {65536, 0, 0, 65536, 2400, 2400}, "256"},
	ImageCase{"Targa", "tga", true, false, 1.0f, "0", {65536, 0, 0, 65536, 2400, 2400}, "256"},
	ImageCase{"Flipped", "png", true, true, 1.0f, "1", {-65536, 0, 0, 65536, 2400, 2400},
		"256"},
	ImageCase{"ThirtyPercent", "png", true, false, 0.3f, "1",
		{65536, 0, 0, 65536, 2400, 2400}, "77"},
	ImageCase{"NotFlat", "png", false, false, 1.0f, "", {}, ""},
	ImageCase{"Missing", "missing", true, false, 1.0f, "", {}, ""}),
	[](const ::testing::TestParamInfo<ImageCase>& info) { return info.param.name; });

TEST_F(SwfLayerOutput, ImageWithMovedOriginKeepsItsCentre)
{
	std::string path = std::string(VANU_TEST_TMP_DIR) + "/picture_origin.png";
	QE_PixelBuffer picture;
	ASSERT_EQ(QE_OK, picture.Allocate(200, 100, 32));
	FillBitmap(picture.Bitmap(), MakeColor(0, 128, 255, 255));
	ASSERT_EQ(QE_OK, SaveImage(QE_Path(path.c_str()), &picture, gPngFormat, 95));
	ImageLayer* layer = new ImageLayer;
	layer->SetSourceImage(path.c_str());
	layer->SetOrigin(0.5f, 0.0f);
	layer->fRotationZ.SetValue(0, 3.14159265f / 2.0f);	// a quarter turn about the origin
	ASSERT_TRUE(fDoc.AddLayer(layer));
	layer->SetCurFrame(0);
	SwfReport places = SwfLinesOf(Render("origin", 1, 1), "place");
	ASSERT_EQ(1u, places.size());
	// The centre turns about (0.5, 0) to (0.5, -0.5): 60 pixels right and down.
	EXPECT_NEAR(3600, Field(places[0], 8), 2);
	EXPECT_NEAR(3600, Field(places[0], 9), 2);
	EXPECT_NEAR(0, Field(places[0], 4), 2);	// a quarter turn
	EXPECT_NEAR(-65536, Field(places[0], 5), 2);
}

}	// namespace

}  // namespace swfoutput_test
