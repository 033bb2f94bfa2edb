// tests/render/mesh3dlayerdrawing_test.cpp: the 3D layer's drawing in the
// editor and in renders, its cutting of slanted faces, and the camera
// projection its back faces are moved through.
#include "render/mesh3dlayerdrawing.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_bitmapops.h"
#include "core/qe_depthrasterizer.h"
#include "core/qe_imagecodec.h"
#include "core/qe_matrix.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "lib_vanu/bonelayer.h"
#include "lib_vanu/m_bone.h"
#include "lib_vanu/m_skeleton.h"
#include "lib_vanu/m_mesh3d.h"
#include "lib_vanu/mesh3dlayer.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanudoc.h"
#include "render/layerrenderer.h"
#include "render/xgraphics.h"
#include "tests/support/bitmap32.h"

namespace mesh3dlayerdrawing_test {

namespace {

const uint32_t kWhite = 0xFFFFFFFF;
const uint32_t kRed = 0xFFFF0000;
const uint32_t kBlue = 0xFF0000FF;
const uint32_t kGreen = 0xFF00FF00;
const uint32_t kEdge = 0xFF101010;
const int kAllQuality = 0x3FE;

// Test names from the cases' own names.
template<typename Case>
std::string
CaseName(const ::testing::TestParamInfo<Case>& info)
{
	return info.param.name;
}

// Counts and keeps the polygons it is handed instead of drawing them.
class RecordingRasterizer : public QE_DepthRasterizer {
public:
	void DrawPolygon(QE_RasterPolygon* polygon) override { fDrawn.push_back(*polygon); }

	std::vector<QE_RasterPolygon> fDrawn;
};

// A polygon of count corners with the given depths, x and y on the unit circle.
QE_RasterPolygon
PolygonWithDepths(const std::vector<float>& depths)
{
	QE_RasterPolygon polygon;
	polygon.fKind = RK_TEXTURE;
	polygon.fCount = int(depths.size());
	for (int i = 0; i < polygon.fCount; i++) {
		float* v = polygon.fVertices[i];
		for (int k = 0; k < RV_COUNT; k++)
			v[k] = 7.0f;	// fields a piece must not carry over
		float angle = float(i) * 6.2831853f / float(polygon.fCount);
		v[RV_X] = std::cos(angle);
		v[RV_Y] = std::sin(angle);
		v[RV_Z] = depths[size_t(i)];
		v[RV_W] = 1.0f;
		v[RV_U] = float(i);
		v[RV_V] = float(i) * 2.0f;
	}
	return polygon;
}

struct SubdivideCase {
	const char* name;
	std::vector<float> depths;
	float threshold;
	size_t pieces;
};

void
PrintTo(const SubdivideCase& c, std::ostream* out)
{
	*out << c.name;
}

class SubdivideFace : public ::testing::TestWithParam<SubdivideCase> {};

TEST_P(SubdivideFace, CutsWhileTheDepthRangeIsLarge)
{
	const SubdivideCase& c = GetParam();
	RecordingRasterizer renderer;
	QE_RasterPolygon polygon = PolygonWithDepths(c.depths);
	Mesh3DLayerDrawing::SubdivideFace(renderer, polygon, 0, c.threshold);
	EXPECT_EQ(c.pieces, renderer.fDrawn.size());
	for (const QE_RasterPolygon& piece : renderer.fDrawn) {
		EXPECT_EQ(RK_TEXTURE, piece.fKind);
		EXPECT_EQ(int(c.depths.size()), piece.fCount);
	}
}

INSTANTIATE_TEST_SUITE_P(Faces, SubdivideFace, ::testing::Values(
	SubdivideCase{"FacingTheCamera", {0.2f, 0.2f, 0.2f}, 0.3f, 1},
	SubdivideCase{"JustBelowTheThreshold", {0.0f, 0.29f, 0.1f, 0.0f}, 0.3f, 1},
	SubdivideCase{"AtTheThresholdOneCut", {0.0f, 0.3f, 0.0f}, 0.3f, 4},
	SubdivideCase{"QuadTwoCuts", {0.0f, 0.0f, 1.0f, 1.0f}, 0.3f, 16},
	// Nearly parallel to the view: the range never falls below the threshold.
	SubdivideCase{"EdgeOnTriangleFiveCuts", {-50.0f, 50.0f, 0.0f}, 0.1f, 1024},
	SubdivideCase{"EdgeOnQuadFiveCuts", {-50.0f, -50.0f, 50.0f, 50.0f}, 0.1f, 1024},
	SubdivideCase{"PentagonDroppedWhenCut", {0.0f, 1.0f, 0.0f, 1.0f, 0.0f}, 0.3f, 0}),
	CaseName<SubdivideCase>);

TEST(SubdivideFaceTest, PiecesInterpolateSixFieldsAndClearTheRest)
{
	RecordingRasterizer renderer;
	QE_RasterPolygon polygon = PolygonWithDepths({0.0f, 1.0f, 0.0f});
	Mesh3DLayerDrawing::SubdivideFace(renderer, polygon, 4, 0.3f);
	ASSERT_EQ(4u, renderer.fDrawn.size());
	// The first piece is (c0, m01, m20); m01 is the second corner.
	const float* c0 = renderer.fDrawn[0].fVertices[0];
	const float* m01 = renderer.fDrawn[0].fVertices[1];
	EXPECT_FLOAT_EQ(1.0f, c0[RV_X]);
	EXPECT_FLOAT_EQ(7.0f, c0[RV_SHADE]);	// a corner is copied whole
	EXPECT_FLOAT_EQ(0.5f, m01[RV_Z]);
	EXPECT_FLOAT_EQ(0.5f, m01[RV_U]);
	EXPECT_FLOAT_EQ(1.0f, m01[RV_V]);
	EXPECT_FLOAT_EQ(1.0f, m01[RV_W]);
	EXPECT_FLOAT_EQ((1.0f + std::cos(2.0943951f)) * 0.5f, m01[RV_X]);
	for (int field : {int(RV_SHADE), int(RV_R), int(RV_G), int(RV_B), int(RV_A)})
		EXPECT_EQ(0.0f, m01[field]) << field;
}

struct CameraCase {
	const char* name;
	bool allow3D;
	bool outside;
	float zoom;
	float fieldOfView;	// 0: the identity
};

void
PrintTo(const CameraCase& c, std::ostream* out)
{
	*out << c.name;
}

class CameraProjection : public ::testing::TestWithParam<CameraCase> {};

TEST_P(CameraProjection, FollowsTheCameraZoomWithinItsLimits)
{
	const CameraCase& c = GetParam();
	VanuDoc doc;
	doc.SetAllow3D(c.allow3D);
	doc.fCameraZoom.SetValue(0, c.zoom);
	if (c.outside) {
		doc.SetOutsideView(0.3f, 0.2f, 5.0f);
		doc.EnableOutsideView(true);
	}
	QE_Matrix m;
	Mesh3DLayerDrawing::CameraProjection(&doc, m);
	QE_Matrix expected;
	if (c.fieldOfView > 0.0f)
		expected.Perspective(c.fieldOfView, 0.1f, 10000.0f, 1.0f);
	for (int i = 0; i < 16; i++)
		EXPECT_NEAR(expected.m[i], m.m[i], 1e-3f * std::fabs(expected.m[i]) + 1e-6f) << i;
}

INSTANTIATE_TEST_SUITE_P(Cameras, CameraProjection, ::testing::Values(
	CameraCase{"Without3D", false, false, 2.0f, 0.0f},
	CameraCase{"ZoomOne", true, false, 1.0f, 1.0471976f},
	CameraCase{"ZoomTwo", true, false, 2.0f, 0.5235988f},
	CameraCase{"LongLensHeldToQuarterDegree", true, false, 1000.0f, 0.004363323f},
	CameraCase{"NegativeZoomHeldToQuarterDegree", true, false, -1.0f, 0.004363323f},
	CameraCase{"ZoomZeroHeldTo160Degrees", true, false, 0.0f, 2.792527f},
	CameraCase{"WideHeldTo160Degrees", true, false, 0.1f, 2.792527f},
	CameraCase{"OutsideViewIgnoresZoom", true, true, 2.0f, 1.0471976f}),
	CaseName<CameraCase>);

// A square of half side h at depth z facing the viewer (counter-clockwise),
// with texture corners, in a new material of the colour.
M_Material3D*
AddSquare(Mesh3DLayer& layer, float h, float z, uint32_t color)
{
	M_Mesh3D& mesh = layer.Mesh();
	int first = mesh.CountPoints();
	mesh.AddPoint(QE_Vector3(-h, -h, z));
	mesh.AddPoint(QE_Vector3(h, -h, z));
	mesh.AddPoint(QE_Vector3(h, h, z));
	mesh.AddPoint(QE_Vector3(-h, h, z));
	for (float t : {0.0f, 1.0f})
		mesh.AddTexturePoint(QE_Vector2(t, t));
	M_Material3D* material = mesh.CreateNewMaterial();
	material->color = rgb_color{uint8_t(color >> 16), uint8_t(color >> 8), uint8_t(color),
		255};
	mesh.AddFace(first, first + 1, first + 2, first + 3);
	M_Face3D* face = mesh.Face(mesh.CountFaces() - 1);
	for (int k = 0; k < 4; k++)
		face->SetTextureCorner(k, k < 2 ? 0 : 1);
	mesh.SetEdgeColor(rgb_color{0x10, 0x10, 0x10, 255});
	layer.SetCurFrame(0);
	return material;
}

// A 3D layer without a document: its transform is the identity, so world
// points land orthographically with z as their depth (one unit is half the
// target's height).
class Mesh3DDrawingTest : public ::testing::Test {
protected:
	static constexpr int kSize = 32;

	void SetUp() override
	{
		InstallLayerRenderer();
		InitRenderSettings(fSettings);
		fSettings.fQualityFlags = kAllQuality;
		ASSERT_EQ(QE_OK, fG.SetBuffer(fBitmap.Info()));
		fG.SetViewMode(2);
		fG.BeginDraw();
	}

	void Draw(Mesh3DLayer& layer, int mode, VanuLayer* current = nullptr)
	{
		layer.Draw(nullptr, &fG, mode, current, &fSettings);
	}

	uint32_t Centre() { return fBitmap.At(kSize / 2, kSize / 2); }

	Bitmap32 fBitmap{kSize, kSize, kWhite};
	XGraphics fG;
	RenderSettings fSettings;
};

struct ModeCase {
	int mode;
	bool drawn;
};

class Mesh3DDrawingModes : public Mesh3DDrawingTest,
	public ::testing::WithParamInterface<ModeCase> {};

TEST_P(Mesh3DDrawingModes, FacesDrawOutsideTheOverlaySwfAndOnionModes)
{
	const ModeCase& c = GetParam();
	Mesh3DLayer layer;
	AddSquare(layer, 0.5f, 0.0f, kRed);
	Draw(layer, c.mode, &layer);
	EXPECT_EQ(c.drawn ? kRed : kWhite, Centre()) << "mode " << c.mode;
}

INSTANTIATE_TEST_SUITE_P(Modes, Mesh3DDrawingModes, ::testing::Values(
	ModeCase{0, true}, ModeCase{1, true}, ModeCase{2, false}, ModeCase{3, true},
	ModeCase{4, true}, ModeCase{5, false}, ModeCase{8, false}, ModeCase{9, false}));

TEST_F(Mesh3DDrawingTest, FillsOffDrawsNoFaces)
{
	Mesh3DLayer layer;
	AddSquare(layer, 0.5f, 0.0f, kRed);
	fSettings.fQualityFlags = kAllQuality & ~0x4;
	Draw(layer, 0);
	EXPECT_EQ(kWhite, Centre());
}

struct FlipCase {
	bool horizontal;
	bool vertical;
};

class Mesh3DDrawingFlips : public Mesh3DDrawingTest,
	public ::testing::WithParamInterface<FlipCase> {};

// A mirrored face winds the other way on screen; without turning the winding
// over it would be taken for a back face and drawn in the edge colour.
TEST_P(Mesh3DDrawingFlips, MirroredLayersKeepTheirFrontFaces)
{
	const FlipCase& c = GetParam();
	Mesh3DLayer layer;
	AddSquare(layer, 0.5f, 0.0f, kRed);
	layer.fFlipH.SetValue(0, c.horizontal);
	layer.fFlipV.SetValue(0, c.vertical);
	layer.SetCurFrame(0);
	Draw(layer, 0);
	EXPECT_EQ(kRed, Centre());
	EXPECT_FALSE(layer.Mesh().Clockwise()) << "the winding is put back";
}

INSTANTIATE_TEST_SUITE_P(Flips, Mesh3DDrawingFlips, ::testing::Values(
	FlipCase{false, false}, FlipCase{true, false}, FlipCase{false, true},
	FlipCase{true, true}));

TEST_F(Mesh3DDrawingTest, BackFacesDrawInTheEdgeColourOrNotAtAll)
{
	Mesh3DLayer layer;
	AddSquare(layer, 0.5f, 0.0f, kRed);
	layer.Mesh().SetClockwise(true);	// the square now faces away
	Draw(layer, 0);
	EXPECT_EQ(kEdge, Centre());

	fG.BeginDraw();
	fBitmap.At(kSize / 2, kSize / 2) = kWhite;
	layer.SetEdgeOffset(0.0f);
	Draw(layer, 0);
	EXPECT_EQ(kWhite, Centre());
}

TEST_F(Mesh3DDrawingTest, TexturedFacesNeedTheImagesQualityFlag)
{
	Mesh3DLayer layer;
	M_Material3D* material = AddSquare(layer, 0.5f, 0.0f, kRed);
	ASSERT_EQ(QE_OK, material->fTexture.Allocate(4, 4, 32));
	FillBitmap(material->fTexture.Bitmap(), rgb_color{0, 255, 0, 255});

	for (int images : {0x10, 0x20}) {
		fSettings.fQualityFlags = (kAllQuality & ~0x30) | images;
		fG.BeginDraw();
		Draw(layer, 0);
		EXPECT_EQ(kGreen, Centre()) << images;
	}
	fSettings.fQualityFlags = kAllQuality & ~0x30;
	fG.BeginDraw();
	Draw(layer, 0);
	EXPECT_EQ(kRed, Centre());
}

TEST_F(Mesh3DDrawingTest, TwoLayersHideEachOtherUnlessTheSecondResetsDepth)
{
	Mesh3DLayer nearLayer;
	Mesh3DLayer farLayer;
	AddSquare(nearLayer, 0.5f, 0.5f, kRed);
	AddSquare(farLayer, 0.75f, -0.5f, kBlue);
	Draw(nearLayer, 0);
	Draw(farLayer, 0);
	EXPECT_EQ(kRed, Centre());
	EXPECT_EQ(kBlue, fBitmap.At(kSize / 2 + 10, kSize / 2)) << "outside the near square";

	fG.BeginDraw();
	farLayer.SetResetZ(true);
	Draw(nearLayer, 0);
	Draw(farLayer, 0);
	EXPECT_EQ(kBlue, Centre());
}

int
CountColour(const Bitmap32& bitmap, uint32_t colour)
{
	int count = 0;
	for (uint32_t word : bitmap.fWords)
		count += word == colour ? 1 : 0;
	return count;
}

// The overlay marks every point in the object colour, and only when the layer
// shows its construction curves.
TEST_F(Mesh3DDrawingTest, TheOverlayMarksThePoints)
{
	const uint32_t object = 0xFF336666;	// the default object colour
	Mesh3DLayer layer;
	AddSquare(layer, 0.5f, 0.0f, kRed);
	Draw(layer, 2);
	EXPECT_EQ(0, CountColour(fBitmap, object)) << "construction curves are off by default";
	layer.SetQualityFlags(kAllQuality);
	Draw(layer, 2);
	EXPECT_EQ(0, CountColour(fBitmap, kRed)) << "no faces in the overlay";
	EXPECT_EQ(4 * 16, CountColour(fBitmap, object));	// four outlined squares of 5 x 5
	EXPECT_NE(kWhite, Centre()) << "the origin marker";
}

struct BoneToolCase {
	const char* tool;
	bool follows;	// the points follow their bone at frame 0
};

class Mesh3DBoneBinding : public Mesh3DDrawingTest,
	public ::testing::WithParamInterface<BoneToolCase> {};

// The bone moves the points a quarter unit (4 pixels) to the right; at frame
// 0 only while a bone tool is held, and the model itself stays as it was.
TEST_P(Mesh3DBoneBinding, PointsFollowTheirBones)
{
	const BoneToolCase& c = GetParam();
	BoneLayer bones;
	M_Bone* bone = bones.Skeleton()->AddBone(0);
	ASSERT_NE(nullptr, bone);
	bone->fPtMatrix.Identity();
	bone->fPtMatrix.Translate(0.25f, 0.0f, 0.0f);
	Mesh3DLayer layer;
	AddSquare(layer, 0.25f, 0.0f, kRed);
	layer.SetParent(&bones);
	ASSERT_EQ(-3, layer.LayerParentBone());
	VanuDoc doc;
	doc.fToolName.Set(c.tool);
	int mode = 0;
	layer.Draw(&doc, &fG, mode, nullptr, &fSettings);
	layer.SetParent(nullptr);
	EXPECT_EQ(c.follows, fBitmap.At(kSize / 2 + 6, kSize / 2) == kRed);
	EXPECT_EQ(!c.follows, fBitmap.At(kSize / 2 - 3, kSize / 2) == kRed);
	EXPECT_FLOAT_EQ(-0.25f, layer.Mesh().Point(0).x);
}

INSTANTIATE_TEST_SUITE_P(Tools, Mesh3DBoneBinding, ::testing::Values(
	BoneToolCase{"QE_ManipulateBones", true},
	BoneToolCase{"QE_OffsetBone", true},
	BoneToolCase{"QE_TranslatePoints", false}));

// A model edited after its faces were made: a removed point leaves corners of
// -1, a removed material an index past the list. Such faces must neither read
// outside the projected points nor stop the others.
TEST_F(Mesh3DDrawingTest, DamagedFacesAreSkipped)
{
	Mesh3DLayer layer;
	AddSquare(layer, 0.25f, 0.0f, kRed);
	M_Mesh3D& mesh = layer.Mesh();
	M_Face3D* broken = new M_Face3D;
	broken->numP = 3;
	broken->p1 = 0;
	broken->p2 = -1;
	broken->p3 = 99;
	mesh.AppendFace(broken);
	M_Face3D* tooMany = new M_Face3D;
	tooMany->numP = 9;
	tooMany->p1 = 0;
	tooMany->p2 = 1;
	tooMany->p3 = 2;
	tooMany->p4 = 3;
	mesh.AppendFace(tooMany);
	mesh.AddPoint(QE_Vector3(-0.9f, -0.9f, 0.0f));
	mesh.AddPoint(QE_Vector3(-0.6f, -0.9f, 0.0f));
	mesh.AddPoint(QE_Vector3(-0.9f, -0.6f, 0.0f));
	mesh.AddFace(4, 5, 6);
	mesh.Face(mesh.CountFaces() - 1)->matID = 7;	// no such material
	mesh.SetDefaultColor(rgb_color{0, 255, 0, 255});
	layer.SetCurFrame(0);
	Draw(layer, 0);
	EXPECT_EQ(kRed, Centre());
	// A material index past the list is no material: the default colour, not
	// the colour of the material drawn before it.
	EXPECT_EQ(kGreen, fBitmap.At(3, kSize - 3));
}

struct DepthCase {
	int depth;
	int bytes;
};

class Mesh3DTextureDepth : public ::testing::TestWithParam<DepthCase> {};

// The editor reads a material's texture at the depth of the screen it draws
// on; a render reads it again at 32 bits.
TEST_P(Mesh3DTextureDepth, TexturesAreReadAtTheTargetDepth)
{
	const DepthCase& c = GetParam();
	InstallLayerRenderer();
	InitImageCodecs();
	RenderSettings settings;
	InitRenderSettings(settings);
	settings.fQualityFlags = kAllQuality;
	Mesh3DLayer layer;
	M_Material3D* material = layer.Mesh().CreateNewMaterial();
	material->fTexturePath.Set(VANU_TEST_DATA_DIR "/render/checker.png");

	std::vector<uint8_t> pixels(size_t(16 * 16 * c.bytes), 0);
	QE_BitmapInfo screen;
	screen.fData = pixels.data();
	screen.fWidth = 16;
	screen.fHeight = 16;
	screen.fDepth = c.depth;
	screen.fBytesPerPixel = c.bytes;
	screen.fRowBytes = 16 * c.bytes;
	XGraphics g;
	ASSERT_EQ(QE_OK, g.SetBuffer(&screen));
	g.BeginDraw();
	int mode = 0;
	layer.Draw(nullptr, &g, mode, nullptr, &settings);
	ASSERT_TRUE(material->fTexture.IsValid());
	EXPECT_EQ(c.depth, material->fTexture.Depth());
	EXPECT_EQ(8, material->fTexture.Width());

	Bitmap32 output(16, 16);
	XGraphics work;
	ASSERT_EQ(QE_OK, work.SetBuffer(output.Info()));
	work.BeginDraw();
	layer.RenderItem(nullptr, &work, &output.fInfo, nullptr, 0, &settings);
	EXPECT_EQ(32, material->fTexture.Depth());
	delete settings.fDepthRasterizer;
	FreeImageCodecs();
}

INSTANTIATE_TEST_SUITE_P(Depths, Mesh3DTextureDepth, ::testing::Values(
	DepthCase{8, 1}, DepthCase{15, 2}, DepthCase{16, 2}, DepthCase{32, 4}));

// A pipe would hold the render until something wrote to it.
TEST(Mesh3DTextureFiles, OnlyRegularFilesAreRead)
{
	InstallLayerRenderer();
	InitImageCodecs();
	std::string pipe = std::string(VANU_TEST_TMP_DIR) + "/texture_pipe_" + std::to_string(getpid());
	unlink(pipe.c_str());
	ASSERT_EQ(0, mkfifo(pipe.c_str(), 0600));
	RenderSettings settings;
	InitRenderSettings(settings);
	Mesh3DLayer layer;
	M_Material3D* folder = layer.Mesh().CreateNewMaterial();
	folder->fTexturePath.Set(VANU_TEST_DATA_DIR "/render");
	M_Material3D* missing = layer.Mesh().CreateNewMaterial();
	missing->fTexturePath.Set(VANU_TEST_DATA_DIR "/render/no_such_texture.png");
	M_Material3D* fifo = layer.Mesh().CreateNewMaterial();
	fifo->fTexturePath.Set(pipe.c_str());
	Bitmap32 output(8, 8);
	XGraphics work;
	ASSERT_EQ(QE_OK, work.SetBuffer(output.Info()));
	work.BeginDraw();
	layer.RenderItem(nullptr, &work, &output.fInfo, nullptr, 0, &settings);
	EXPECT_FALSE(folder->fTexture.IsValid());
	EXPECT_FALSE(missing->fTexture.IsValid());
	EXPECT_FALSE(fifo->fTexture.IsValid());
	delete settings.fDepthRasterizer;
	unlink(pipe.c_str());
	FreeImageCodecs();
}

// Renders: the job's drawing target over a work buffer margin pixels larger on
// every side, zoomed so that the document keeps its size in it.
class Mesh3DRenderTest : public ::testing::Test {
protected:
	static constexpr int kSize = 48;
	static constexpr int kMargin = 8;

	void SetUp() override
	{
		InstallLayerRenderer();
		InitRenderSettings(fSettings);
		fSettings.fMargin = kMargin;
		ASSERT_EQ(QE_OK, fG.SetBuffer(fWork.Info()));
		fG.SetViewMode(2);
		fG.SetZoom(float(kSize) / float(kSize + 2 * kMargin));
		fG.BeginDraw();
	}

	void TearDown() override { delete fSettings.fDepthRasterizer; }

	void Render(Mesh3DLayer& layer, Bitmap32& target)
	{
		layer.RenderItem(nullptr, &fG, &target.fInfo, nullptr, 0, &fSettings);
	}

	Bitmap32 fWork{kSize + 2 * kMargin, kSize + 2 * kMargin};
	XGraphics fG;
	RenderSettings fSettings;
};

TEST_F(Mesh3DRenderTest, TheFirstLayerMakesTheSharedRendererAndTheNextKeepsIt)
{
	Mesh3DLayer nearLayer;
	Mesh3DLayer farLayer;
	AddSquare(nearLayer, 0.25f, 0.5f, kRed);
	AddSquare(farLayer, 0.5f, -0.5f, kBlue);
	Bitmap32 output(kSize, kSize, kWhite);
	ASSERT_EQ(nullptr, fSettings.fDepthRasterizer);
	Render(nearLayer, output);
	QE_DepthRasterizer* made = fSettings.fDepthRasterizer;
	ASSERT_NE(nullptr, made);
	Render(farLayer, output);
	EXPECT_EQ(made, fSettings.fDepthRasterizer);
	EXPECT_EQ(kRed, output.At(kSize / 2, kSize / 2));
	EXPECT_EQ(kBlue, output.At(kSize / 2 + 9, kSize / 2));

	// A new frame clears the depths; then reset z lets the far layer over.
	fSettings.fDepthRasterizer->ClearDepth();
	farLayer.SetResetZ(true);
	Render(nearLayer, output);
	Render(farLayer, output);
	EXPECT_EQ(kBlue, output.At(kSize / 2, kSize / 2));
}

// A square of half side 0.5 spans a quarter of the document's height on each
// side of the centre: 6 pixels in the 48-pixel output, and as many in the
// layer buffer of the work buffer's size with its margin.
TEST_F(Mesh3DRenderTest, TheLayerKeepsItsSizeInTheOutputAndInABufferWithMargins)
{
	Mesh3DLayer layer;
	AddSquare(layer, 0.25f, 0.0f, kRed);
	Bitmap32 output(kSize, kSize, kWhite);
	Render(layer, output);
	EXPECT_EQ(kRed, output.At(kSize / 2 + 5, kSize / 2));
	EXPECT_EQ(kWhite, output.At(kSize / 2 + 7, kSize / 2));

	fSettings.fDepthRasterizer->ClearDepth();
	int side = kSize + 2 * kMargin;
	Bitmap32 layerBuffer(side, side, kWhite);
	Render(layer, layerBuffer);
	EXPECT_EQ(kRed, layerBuffer.At(side / 2 + 5, side / 2));
	EXPECT_EQ(kWhite, layerBuffer.At(side / 2 + 7, side / 2)) << "drawn at the unzoomed size";
}

TEST_F(Mesh3DRenderTest, SuperSamplesIntoTheSpareBuffer)
{
	Mesh3DLayer layer;
	AddSquare(layer, 0.27f, 0.0f, kRed);
	QE_PixelBuffer spare;
	fSettings.fSpareBuffer = &spare;
	for (bool extra : {false, true}) {
		fSettings.fExtraSmooth = extra;
		Bitmap32 output(kSize, kSize, kWhite);
		Render(layer, output);
		int factor = extra ? 4 : 2;
		EXPECT_EQ(kSize * factor, spare.Width());
		EXPECT_EQ(kSize * factor, spare.Height());
		EXPECT_EQ(kRed, output.At(kSize / 2, kSize / 2));
		EXPECT_EQ(kWhite, output.At(2, 2));
		// The square's edge 6.5 pixels from the centre falls inside a pixel:
		// the averaged edge is a mix of red and white.
		uint32_t edge = output.At(kSize / 2 + 6, kSize / 2);
		EXPECT_EQ(0xFFu, (edge >> 16) & 0xFF);
		EXPECT_LT(edge & 0xFF, 0xFFu);
		EXPECT_GT(edge & 0xFF, 0u);
		fSettings.fDepthRasterizer->ClearDepth();
	}
}

TEST_F(Mesh3DRenderTest, WithoutASpareBufferDrawsStraightIntoTheTarget)
{
	Mesh3DLayer layer;
	AddSquare(layer, 0.25f, 0.0f, kRed);
	Bitmap32 output(kSize, kSize, kWhite);
	Render(layer, output);
	EXPECT_EQ(kRed, output.At(kSize / 2, kSize / 2));
	EXPECT_EQ(kRed, output.At(kSize / 2 + 5, kSize / 2));
}

}	// namespace

}  // namespace mesh3dlayerdrawing_test
