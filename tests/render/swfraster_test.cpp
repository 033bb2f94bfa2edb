// tests/render/swfraster_test.cpp: a movie written by the SWF output, drawn by
// the reference rasteriser swf_raster.py, covers the pixels that the PNG
// render of the same frame covers. This checks what a parser cannot: edge
// orientation and chaining, fill sides, line widths, clip and item matrices.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/qe_blendtables.h"
#include "core/qe_color.h"
#include "core/qe_imagecodec.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanudoc.h"
#include "platform/swf/swf.h"
#include "render/layerrenderer.h"
#include "render/renderjob.h"
#include "render/shapeeffectfactory.h"
#include "tests/support/mesh_text.h"
#include "tests/support/swf_report.h"

namespace swfraster_test {

namespace {

const int kWidth = 160;
const int kHeight = 120;
// Pixels are sampled at their centres in the movie and taken at alpha 128 in
// the anti-aliased picture, so the edges disagree by about a pixel.
const double kMinOverlap = 0.9;

MeshLayer*
AddLayer(VanuDoc& doc, const char* name, const std::vector<std::pair<float, float>>& points,
	float curvature, rgb_color fill, rgb_color line, float lineWidth)
{
	std::vector<int> ids;
	for (size_t i = 0; i < points.size(); i++)
		ids.push_back(int(i));
	std::vector<std::pair<int, int>> edges;
	for (size_t i = 0; i < points.size(); i++)
		edges.push_back({0, int(i)});
	MeshLayer* layer = new MeshLayer;
	EXPECT_TRUE(ReadMeshText(layer->Mesh(), MeshText(points,
		{CurveText{ids, true, std::vector<float>(points.size(), curvature)}},
		{ShapeText{edges, true, lineWidth > 0.0f}})));
	layer->SetName(name);
	M_Style& style = layer->Mesh().GetShape(0)->fMyStyle;
	style.fFillCol.SetValue(0, fill);
	style.fDefineFillCol = true;
	style.fLineCol.SetValue(0, line);
	style.fDefineLineCol = true;
	style.fLineWidth = lineWidth;
	style.fDefineLineWidth = true;
	EXPECT_TRUE(doc.AddLayer(layer));
	return layer;
}

// Curved and straight edges, an outline, a flat layer moved, turned and
// scaled after its clip was built, a mirrored one, and one that is not flat.
void
BuildDocument(VanuDoc& doc)
{
	doc.SetShape(kWidth, kHeight);
	doc.SetAllow3D(false);
	doc.SetStartFrame(1);
	doc.SetEndFrame(3);
	MeshLayer* blob = AddLayer(doc, "Blob", {{-0.3f, -0.2f}, {0.25f, -0.3f}, {0.35f, 0.2f},
		{0.0f, 0.4f}, {-0.35f, 0.15f}}, 0.3f, MakeColor(220, 40, 30, 255),
		MakeColor(20, 20, 160, 255), 4.0f / kHeight);
	blob->fTranslation.SetValue(1, QE_Vector3(-0.6f, 0.2f, 0.0f));
	blob->fTranslation.SetValue(3, QE_Vector3(-0.4f, 0.0f, 0.0f));
	blob->fRotationZ.SetValue(1, 0.0f);
	blob->fRotationZ.SetValue(3, 0.7f);
	blob->fScale.SetValue(1, QE_Vector3(1.0f, 1.0f, 1.0f));
	blob->fScale.SetValue(3, QE_Vector3(1.3f, 0.8f, 1.0f));

	MeshLayer* triangle = AddLayer(doc, "Triangle", {{-0.1f, -0.3f}, {0.4f, -0.2f},
		{0.0f, 0.3f}}, 0.0f, MakeColor(30, 180, 60, 255), MakeColor(0, 0, 0, 255), 0.0f);
	triangle->fTranslation.SetValue(0, QE_Vector3(0.5f, 0.3f, 0.0f));
	triangle->fFlipH.SetValue(0, true);

	MeshLayer* bent = AddLayer(doc, "Bent", {{-0.2f, -0.2f}, {0.2f, -0.2f}, {0.2f, 0.2f},
		{-0.2f, 0.2f}}, 0.0f, MakeColor(200, 160, 20, 255), MakeColor(0, 0, 0, 255),
		2.0f / kHeight);
	bent->fTranslation.SetValue(0, QE_Vector3(0.6f, -0.5f, 0.0f));
	bent->fRotationX.SetValue(0, 0.6f);
	bent->fRotationZ.SetValue(1, 0.2f);
	bent->fRotationZ.SetValue(3, 0.5f);
	for (int i = 0; i < doc.CountLayers(); i++)
		doc.Layer(i)->SetCurFrame(0);
}

void
RenderRange(VanuDoc& doc, RenderSettings& settings, int first, int last)
{
	QE_PixelBuffer output;
	ASSERT_EQ(QE_OK, output.Allocate(kWidth, kHeight, 32));
	settings.fDocument = &doc;
	settings.fOutput = &output;
	settings.fStartFrame = first;
	settings.fEndFrame = last;
	doc.SetCurFrame(0);
	RenderJob job;
	job.SetSettings(&settings);
	while (job.Step()) {
	}
	delete settings.fGraphics;
	settings.fGraphics = nullptr;
}

// The overlap the rasteriser reports for frame index of the movie against the
// picture; -1 when it could not compare.
double
Overlap(const std::string& movie, int index, const std::string& picture, std::string* output)
{
	std::string command = "timeout 300 " + TestPython() + " '" + SupportScript("swf_raster.py")
		+ "' '" + movie + "' " + std::to_string(index) + " '" + picture + "' 0 2>&1";
	int status = 0;
	*output = RunCommand(command, &status);
	SwfReport lines = SwfLinesOf(SplitReport(*output), "overlap");
	if (status != 0 || lines.empty() || lines[0].size() < 2)
		return -1.0;
	return std::atof(lines[0][1].c_str());
}

}	// namespace

TEST(SwfRaster, CoversThePixelsOfThePngRender)
{
	BuildBlendTables();
	InitImageCodecs();
	InstallShapeEffects();
	InstallLayerRenderer();
	std::string folder = std::string(VANU_TEST_TMP_DIR);
	std::string movie = folder + "/raster.swf";
	{
		VanuDoc doc;
		BuildDocument(doc);
		SWFMovie swf = newSWFMovie();
		SWFMovie_setDimension(swf, float(kWidth), float(kHeight));
		SWFMovie_setNumberOfFrames(swf, 3);
		RenderSettings settings;
		InitRenderSettings(settings);
		settings.fSwfMovie = swf;
		RenderRange(doc, settings, 1, 3);
		ASSERT_GT(SWFMovie_save(swf, movie.c_str(), 9), 0);
		destroySWFMovie(swf);
	}
	std::string error;
	ASSERT_FALSE(CheckSwf(movie, true, &error).empty()) << error;
	{
		VanuDoc doc;
		BuildDocument(doc);
		RenderSettings settings;
		InitRenderSettings(settings);
		settings.fFormat = gPngFormat;
		settings.fPath = (folder + "/raster.png").c_str();
		RenderRange(doc, settings, 3, 3);
	}
	std::string picture = folder + "/raster0003.png";
	std::string output;
	double last = Overlap(movie, 2, picture, &output);
	EXPECT_GE(last, kMinOverlap) << output;
	// The first frame, before the layers moved, does not pass for the last.
	double first = Overlap(movie, 0, picture, &output);
	EXPECT_GE(first, 0.0) << output;
	EXPECT_LT(first, kMinOverlap) << output;
	FreeImageCodecs();
}

}  // namespace swfraster_test
