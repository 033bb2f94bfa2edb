// tests/render/imagelayerdrawing_test.cpp: the image layer's movie frames,
// its flat quad or grid, its pictures in the editor and in renders with and
// without super-sampling, and the placeholder for files it cannot read.
#include "render/imagelayerdrawing.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/aviwriter.h"
#include "core/moviewriter.h"
#include "core/qe_bitmapops.h"
#include "core/qe_blendtables.h"
#include "core/qe_imagecodec.h"
#include "core/qe_matrix.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "core/quicktime.h"
#include "lib_vanu/bonelayer.h"
#include "lib_vanu/m_bone.h"
#include "lib_vanu/imagelayer.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanudoc.h"
#include "render/layerrenderer.h"
#include "render/placeholderpicture.h"
#include "render/xgraphics.h"
#include "tests/support/bitmap32.h"
#include "tests/support/image_files.h"
#include "tests/support/movie_tools.h"

namespace imagelayerdrawing_test {

namespace {

// ---- the movie frame of a layer frame ----

struct MovieFrameCase {
	// Becomes the tail of the test's name through the lambda at the end of the suite, so it has to
	// be unique among the cases and made of letters, digits or underscores.
	const char* name;
	// Frame and value of each key, set in this order; an empty list leaves the channel as the
	// layer's constructor made it.
	std::vector<std::pair<int, bool>> visibilityKeys;
	int startFrame;
	int layerFrame;
	int expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures in
// place of the struct's bytes.
void
PrintTo(const MovieFrameCase& c, std::ostream* out)
{
	*out << c.name;
}

class ImageLayerMovieFrame : public ::testing::TestWithParam<MovieFrameCase> {};

TEST_P(ImageLayerMovieFrame, CountsFromTheStartOrFromBeingSwitchedVisible)
{
	const MovieFrameCase& c = GetParam();
	VanuDoc doc;
	doc.SetStartFrame(c.startFrame);
	ImageLayer layer;
	for (const auto& key : c.visibilityKeys)
		layer.fVisibility.SetValue(key.first, key.second);
	layer.SetCurFrame(c.layerFrame);
	// No graphics target is passed: MovieFrameIndex has to manage with the layer's keys and frame
	// and the document's start frame.
	ImageLayerDrawing drawing(layer, &doc, nullptr, nullptr);
	EXPECT_EQ(c.expected, drawing.MovieFrameIndex());
}

// Without a switch-on the index is the layer frame less the start frame, not below 0: 12 - 1 = 11,
// while 0 - 1 gives 0. Once a key at 30 has switched the layer on, it counts from there: 31 - 30 =
// 1, but frame 29 still gives 29 - 1 = 28. A visible key at frame 0 is no switch-on, or the first
// case would give 12.
INSTANTIATE_TEST_SUITE_P(Cases, ImageLayerMovieFrame, ::testing::Values(
	MovieFrameCase{"FromTheStartFrame", {{0, true}}, 1, 12, 11},
	MovieFrameCase{"BeforeTheStartIsFrame0", {{0, true}}, 1, 0, 0},
	MovieFrameCase{"OnAt30ShowsFrame0", {{0, false}, {30, true}}, 1, 30, 0},
	MovieFrameCase{"OnAt30ThenFrame1", {{0, false}, {30, true}}, 1, 31, 1},
	MovieFrameCase{"BeforeTheKeyFromTheStart", {{0, false}, {30, true}}, 1, 29, 28},
	MovieFrameCase{"OffKeyCountsFromTheStart", {{0, true}, {20, false}}, 1, 25, 24},
	MovieFrameCase{"NoKeysAtAll", {}, 3, 10, 7}),
	[](const ::testing::TestParamInfo<MovieFrameCase>& info) { return info.param.name; });

// ---- one quad or a grid ----

struct FlatnessCase {
	const char* name;
	bool allow3D;
	float rotationY;
	bool inBoneLayer;
	// -3 binds each vertex to the bones, -2 binds to the origin, and 0 or more names one bone. The
	// value matters only inside a bone layer.
	int parentBone;
	bool flat;
};

void
PrintTo(const FlatnessCase& c, std::ostream* out)
{
	*out << c.name;
}

class ImageLayerFlatness : public ::testing::TestWithParam<FlatnessCase> {};

TEST_P(ImageLayerFlatness, GridOnlyForPerspectiveAndPerVertexBones)
{
	const FlatnessCase& c = GetParam();
	VanuDoc doc;
	doc.SetShape(64, 48);
	doc.SetAllow3D(c.allow3D);
	// Declared before the layer, so it is destroyed after it and the layer's parent pointer stays
	// valid to the end.
	BoneLayer bones;
	ImageLayer layer;
	if (c.inBoneLayer)
		layer.SetParent(&bones);
	layer.SetLayerParentBone(c.parentBone);
	layer.SetShape(1.0f, 1.0f);
	layer.fRotationY.SetValue(0, c.rotationY);
	layer.SetCurFrame(0);

	Bitmap32 pixels(64, 48);
	XGraphics g;
	ASSERT_EQ(QE_OK, g.SetBuffer(pixels.Info()));
	g.SetViewMode(2);
	g.BeginDraw();
	QE_Matrix transform;
	// The layer's transform has to be on g before DrawsFlat is asked, since the drawing object is
	// handed g and not the matrix.
	layer.GetLayerTransform(0, transform, &doc);
	g.ApplyMatrix(transform);
	ImageLayerDrawing drawing(layer, &doc, &g, nullptr);
	EXPECT_EQ(c.flat, drawing.DrawsFlat());
}

// The same turn of 0.7 needs a grid with 3D allowed and a single quad without it. Binding -3
// leaves the first case flat because that layer has no bone layer as its parent.
INSTANTIATE_TEST_SUITE_P(Cases, ImageLayerFlatness, ::testing::Values(
	FlatnessCase{"FacingTheCamera", true, 0.0f, false, -3, true},
	FlatnessCase{"TurnedIn3D", true, 0.7f, false, -3, false},
	FlatnessCase{"TurnedWith3DOff", false, 0.7f, false, -3, true},
	FlatnessCase{"BoundVertexByVertex", false, 0.0f, true, -3, false},
	FlatnessCase{"BoundToOneBone", false, 0.0f, true, 0, true}),
	[](const ::testing::TestParamInfo<FlatnessCase>& info) { return info.param.name; });

// ---- when the grid follows the bones ----

struct BindingCase {
	const char* name;
	// Frame 0 is the rest pose; there the tool decides whether the grid is bound.
	int frame;
	const char* tool;
	int parentBone;
	bool binds;
};

void
PrintTo(const BindingCase& c, std::ostream* out)
{
	*out << c.name;
}

class ImageLayerBinding : public ::testing::TestWithParam<BindingCase> {};

TEST_P(ImageLayerBinding, AtRestOnlyWhileABoneToolPreviews)
{
	const BindingCase& c = GetParam();
	VanuDoc doc;
	doc.fToolName = c.tool;
	BoneLayer bones;
	ImageLayer layer;
	layer.SetParent(&bones);
	layer.SetLayerParentBone(c.parentBone);
	layer.SetCurFrame(c.frame);
	ImageLayerDrawing drawing(layer, &doc, nullptr, nullptr);
	EXPECT_EQ(c.binds, drawing.BindsVertices());
}

// Past frame 0 a layer bound vertex by vertex follows the bones whatever the tool. At frame 0 it
// does so only with one of the two bone tools, and a layer bound to the origin has no vertices to
// bind even at frame 5.
INSTANTIATE_TEST_SUITE_P(Cases, ImageLayerBinding, ::testing::Values(
	BindingCase{"Animated", 5, "QE_Translate", -3, true},
	BindingCase{"AtRest", 0, "QE_Translate", -3, false},
	BindingCase{"AtRestManipulatingBones", 0, "QE_ManipulateBones", -3, true},
	BindingCase{"AtRestOffsettingABone", 0, "QE_OffsetBone", -3, true},
	BindingCase{"BoundByTheOrigin", 5, "QE_Translate", -2, false}),
	[](const ::testing::TestParamInfo<BindingCase>& info) { return info.param.name; });

// ---- pictures drawn and rendered ----

const int kDocWidth = 64;
// The document is two units high, so one unit is 24 pixels, and the origin falls on the middle at
// (32, 24). The pixel positions expected in the tests below follow from this.
const int kDocHeight = 48;

// Common ground for the drawing tests: WritePicture makes a source file, and Render or
// DrawInEditor sends a layer through one of its two drawing paths into a fresh buffer, which the
// test then samples. Both use fSettings, so a test changes its fields before the call.
class ImageLayerPictures : public ::testing::Test {
protected:
	// GoogleTest runs this once for each suite, and each derived fixture is a suite of its own, so
	// the codecs are set up and freed again around every one of them.
	static void SetUpTestSuite() { InitImageCodecs(); }
	static void TearDownTestSuite() { FreeImageCodecs(); }

	void SetUp() override
	{
		BuildBlendTables();
		InstallLayerRenderer();
		fDoc.SetShape(kDocWidth, kDocHeight);
		// With 3D off a layer outside a bone layer is one flat quad, which keeps the expected
		// pixel positions simple.
		fDoc.SetAllow3D(false);
		InitRenderSettings(fSettings);
	}

	// A PNG in the test's scratch folder: the left half of every row in
	// left, the right half in right.
	std::string WritePicture(int width, int height, Rgba left, Rgba right)
	{
		QE_PixelBuffer picture;
		// EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
		// method returns a string.
		EXPECT_EQ(QE_OK, picture.Allocate(width, height, 32));
		// With an odd width the middle column belongs to the right half, as width / 2 rounds down.
		for (int y = 0; y < height; y++)
			for (int x = 0; x < width; x++)
				SetPixel(&picture, x, y, x < width / 2 ? left : right);
		std::string path = TempPath("picture.png");
		EXPECT_EQ(QE_OK, SaveImage(QE_Path(path.c_str()), &picture, gPngFormat, 90));
		return path;
	}

	// A render pass of the layer straight into an output of the document's
	// size, through a job-like target with no margin.
	void Render(ImageLayer& layer, QE_PixelBuffer& output)
	{
		// A failing ASSERT leaves only this helper, and the calling test carries on. The
		// allocation also has to come before SetBuffer, which takes the bitmap it makes.
		ASSERT_EQ(QE_OK, output.Allocate(kDocWidth, kDocHeight, 32));
		// Starting from full transparency means that any alpha found in the output came from the
		// layer.
		FillBitmap(output.Bitmap(), rgb_color{0, 0, 0, 0});
		XGraphics g;
		ASSERT_EQ(QE_OK, g.SetBuffer(output.Bitmap()));
		g.SetViewMode(2);
		g.BeginDraw();
		fSettings.fDocument = &fDoc;
		// The settings go on pointing at the caller's buffer after the return, so the pointer is
		// good only while that buffer lives; the next Render replaces it.
		fSettings.fOutput = &output;
		layer.SetDocument(&fDoc);
		layer.RenderItem(&fDoc, &g, output.Bitmap(), nullptr, 0, &fSettings);
	}

	// The editor's drawing (mode 4) onto opaque white with the quality flags.
	void DrawInEditor(ImageLayer& layer, QE_PixelBuffer& screen, int depth, int flags)
	{
		ASSERT_EQ(QE_OK, screen.Allocate(kDocWidth, kDocHeight, depth));
		// Opaque white lets a test tell copying from compositing: a copied pixel brings its own
		// alpha, a composited one is mixed with white.
		FillBitmap(screen.Bitmap(), rgb_color{255, 255, 255, 255});
		XGraphics g;
		ASSERT_EQ(QE_OK, g.SetBuffer(screen.Bitmap()));
		g.SetViewMode(2);
		g.BeginDraw();
		fSettings.fQualityFlags = flags;
		layer.SetDocument(&fDoc);
		int mode = 4;
		layer.Draw(&fDoc, &g, mode, nullptr, &fSettings);
	}

	VanuDoc fDoc;
	RenderSettings fSettings;
};

// The smallest rectangle of pixels with alpha above half.
QE_Rect
OpaqueBounds(const QE_PixelBuffer& buffer)
{
	// The rectangle starts inside out, so the first opaque pixel sets all four sides. If there is
	// none, right stays below left.
	QE_Rect bounds(buffer.Width(), buffer.Height(), -1, -1);
	for (int y = 0; y < buffer.Height(); y++) {
		for (int x = 0; x < buffer.Width(); x++) {
			if (PixelAt(buffer, x, y).a <= 128)
				continue;
			bounds.left = std::min(bounds.left, x);
			bounds.top = std::min(bounds.top, y);
			bounds.right = std::max(bounds.right, x);
			bounds.bottom = std::max(bounds.bottom, y);
		}
	}
	return bounds;
}

TEST_F(ImageLayerPictures, RendersAtItsPixelSizeInTheDocument)
{
	Rgba red{200, 20, 20, 255};
	ImageLayer layer;
	layer.SetSourceImage(WritePicture(16, 12, red, red).c_str());
	QE_PixelBuffer output;
	Render(layer, output);
	// 12 of 48 rows: a quarter of the document's two units of height.
	EXPECT_FLOAT_EQ(0.5f, layer.fShapeHeight);
	// 16 pixels at 24 to the unit.
	EXPECT_FLOAT_EQ(0.6666667f, layer.fShapeWidth);
	// The picture is centred: columns (64 - 16) / 2 = 24 to 39 and rows (48 - 12) / 2 = 18 to 29.
	// One pixel of slack allows for how the rasterizer rounds the edges.
	QE_Rect bounds = OpaqueBounds(output);
	EXPECT_NEAR(24, bounds.left, 1);
	EXPECT_NEAR(39, bounds.right, 1);
	EXPECT_NEAR(18, bounds.top, 1);
	EXPECT_NEAR(29, bounds.bottom, 1);
	EXPECT_TRUE(NearColor(red, PixelAt(output, 32, 24), 2));
	EXPECT_EQ(0, PixelAt(output, 10, 10).a);
}

struct SuperSamplingCase {
	const char* name;
	bool spare;
	bool antialias;
	bool extraSmooth;
	int factor;		// the spare buffer's size over the output's; 0 when untouched
};

void
PrintTo(const SuperSamplingCase& c, std::ostream* out)
{
	*out << c.name;
}

// The fixture is already a GoogleTest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class ImageLayerSuperSampling : public ImageLayerPictures,
	public ::testing::WithParamInterface<SuperSamplingCase> {};

// A picture turned by a small angle: its edges cut through pixels, which
// only super-sampling covers partly.
TEST_P(ImageLayerSuperSampling, SmoothsTheEdgesOnlyWithASpareBuffer)
{
	const SuperSamplingCase& c = GetParam();
	Rgba blue{20, 40, 220, 255};
	ImageLayer layer;
	layer.SetSourceImage(WritePicture(24, 24, blue, blue).c_str());
	layer.fRotationZ.SetValue(0, 0.3f);
	layer.SetCurFrame(0);
	QE_PixelBuffer spare;
	fSettings.fSpareBuffer = c.spare ? &spare : nullptr;
	fSettings.fAntialias = c.antialias;
	fSettings.fExtraSmooth = c.extraSmooth;
	QE_PixelBuffer output;
	Render(layer, output);

	// -1 is the size of a buffer that was never allocated, which shows that the spare was left
	// alone. With factor 2 it becomes 128 x 96, with factor 4 it is 256 x 192.
	EXPECT_EQ(c.factor == 0 ? -1 : c.factor * kDocWidth, spare.Width());
	EXPECT_EQ(c.factor == 0 ? -1 : c.factor * kDocHeight, spare.Height());
	int partial = 0;
	int opaque = 0;
	for (int y = 0; y < kDocHeight; y++) {
		for (int x = 0; x < kDocWidth; x++) {
			int alpha = PixelAt(output, x, y).a;
			// The band leaves out alphas close to 0 and 255, so that rounding is not taken for a
			// partly covered pixel.
			if (alpha > 16 && alpha < 240)
				partial++;
			if (alpha == 255)
				opaque++;
		}
	}
	// The turned picture covers about 24 x 24 = 576 pixels, and its four sides run along some 96
	// of them. More than 300 opaque and more than 20 partial pixels are therefore loose lower
	// limits.
	EXPECT_GT(opaque, 300);
	if (c.factor == 0)
		EXPECT_EQ(0, partial);
	else
		EXPECT_GT(partial, 20);
	// The colour inside stays the picture's after averaging and un-premultiplying.
	EXPECT_TRUE(NearColor(blue, PixelAt(output, 32, 24), 2));
}

// Extra smoothing only raises the factor from 2 to 4; without anti-aliasing or without a spare
// buffer it has no effect.
INSTANTIATE_TEST_SUITE_P(Cases, ImageLayerSuperSampling, ::testing::Values(
	SuperSamplingCase{"TwoByTwo", true, true, false, 2},
	SuperSamplingCase{"FourByFourWhenExtraSmooth", true, true, true, 4},
	SuperSamplingCase{"NoneWithoutASpareBuffer", false, true, true, 0},
	SuperSamplingCase{"NoneWithoutAntialiasing", true, false, true, 0}),
	[](const ::testing::TestParamInfo<SuperSamplingCase>& info) { return info.param.name; });

TEST_F(ImageLayerPictures, SuperSamplingLeavesWhatIsUnderTheLayer)
{
	ImageLayer layer;
	layer.SetSourceImage(WritePicture(16, 12, Rgba{200, 20, 20, 255},
		Rgba{200, 20, 20, 255}).c_str());
	QE_PixelBuffer spare;
	fSettings.fSpareBuffer = &spare;
	QE_PixelBuffer output;
	ASSERT_EQ(QE_OK, output.Allocate(kDocWidth, kDocHeight, 32));
	XGraphics g;
	ASSERT_EQ(QE_OK, g.SetBuffer(output.Bitmap()));
	g.SetViewMode(2);
	g.BeginDraw();
	// The Render helper would clear the output to transparent, so this test sets up its own target
	// and fills it with an opaque colour.
	FillBitmap(output.Bitmap(), rgb_color{10, 200, 30, 255});
	layer.RenderItem(&fDoc, &g, output.Bitmap(), nullptr, 0, &fSettings);
	// No tolerance here: the smoothed picture has to be laid over the output, and pixels outside
	// it must not change at all.
	EXPECT_TRUE(NearColor(Rgba{10, 200, 30, 255}, PixelAt(output, 5, 5), 0));
	EXPECT_TRUE(NearColor(Rgba{200, 20, 20, 255}, PixelAt(output, 32, 24), 2));
}

TEST_F(ImageLayerPictures, UnreadableFilesShowThePlaceholder)
{
	QE_PixelBuffer placeholder;
	ASSERT_EQ(QE_OK, PaintPlaceholderPicture(placeholder));
	std::string folder = TempPath("a_folder.png");
	mkdir(folder.c_str(), 0700);
	std::string notPicture = TempPath("not_a_picture.png");
	ASSERT_TRUE(WriteFileBytes(notPicture, {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}));
	std::string brokenMovie = std::string(VANU_TEST_DATA_DIR) + "/movies/not_a_movie.avi";
	// Four kinds of failure: no such file, a folder with a picture's name, bytes that are no PNG,
	// and a movie that cannot be opened.
	for (const std::string& path : {TempPath("missing.png"), folder, notPicture, brokenMovie}) {
		SCOPED_TRACE(path);
		ImageLayer layer;
		layer.SetSourceImage(path.c_str());
		QE_PixelBuffer output;
		Render(layer, output);
		// The sizes are fatal checks because the loop below reads the layer's raster by the
		// placeholder's dimensions.
		ASSERT_EQ(kPlaceholderWidth, layer.PixelWidth());
		ASSERT_EQ(kPlaceholderHeight, layer.PixelHeight());
		EXPECT_FALSE(layer.fIsMovie);
		// Every sixth pixel each way gives 11 x 13 = 143 samples, enough to tell the pictures
		// apart.
		for (int y = 0; y < kPlaceholderHeight; y += 6)
			for (int x = 0; x < kPlaceholderWidth; x += 6)
				ASSERT_EQ(PixelAt(placeholder, x, y), PixelAt(layer.Raster(), x, y));
		// Shown like a picture of 65 x 73 pixels: taller than the document.
		EXPECT_FLOAT_EQ(2.0f * 73.0f / 48.0f, layer.fShapeHeight);
		// 73 rows centred on 48 begin about 12 rows above the output, so row 40 shows the
		// placeholder's row 52 or so, inside the page.
		EXPECT_GT(PixelAt(output, 32, 40).a, 128);
	}
}

TEST(PlaceholderPicture, APageOnATransparentBackground)
{
	QE_PixelBuffer picture;
	ASSERT_EQ(QE_OK, PaintPlaceholderPicture(picture));
	ASSERT_EQ(65, picture.Width());
	ASSERT_EQ(73, picture.Height());
	EXPECT_EQ(32, picture.Depth());
	for (auto corner : {std::make_pair(0, 0), std::make_pair(64, 0), std::make_pair(0, 72),
			std::make_pair(64, 72)})
		EXPECT_EQ(0, PixelAt(picture, corner.first, corner.second).a);
	int opaque = 0;
	for (int y = 0; y < 73; y++)
		for (int x = 0; x < 65; x++)
			opaque += PixelAt(picture, x, y).a == 255;
	// More than 2372 of the 4745 pixels.
	EXPECT_GT(opaque, 65 * 73 / 2);
}

TEST_F(ImageLayerPictures, EditorCopiesOrBlendsByTheImageQualityFlags)
{
	// Left half nearly transparent, right half mostly opaque.
	Rgba faint{200, 0, 0, 100};
	Rgba strong{0, 0, 200, 200};
	ImageLayer layer;
	layer.SetSourceImage(WritePicture(32, 24, faint, strong).c_str());
	// 48 x 36 pixels about the middle: columns 8 to 31 show the left half and 32 to 55 the right,
	// so the samples at columns 20 and 44 lie well inside each.
	layer.SetShape(2.0f, 1.5f);
	QE_PixelBuffer screen;
	Rgba white{255, 255, 255, 255};

	// Alpha 100 is below half, so the left half is skipped and stays white. Alpha 200 is above it,
	// and the pixel is copied with its alpha, unmixed.
	DrawInEditor(layer, screen, 32, 0x10);	// images without smoothing: copied above half alpha
	EXPECT_EQ(white, PixelAt(screen, 20, 24));
	EXPECT_TRUE(NearColor(Rgba{0, 0, 200, 200}, PixelAt(screen, 44, 24), 1));

	DrawInEditor(layer, screen, 32, 0x30);	// smooth images: composited
	// Each half laid over white by its alpha.
	Rgba blendedLeft = PixelAt(screen, 20, 24);
	// 78 + 155 = 233 for red, and 155 for green, which comes from the white alone. On the right,
	// blue is 156 + 55 = 211.
	EXPECT_NEAR(200 * 100 / 255 + 255 * 155 / 255, blendedLeft.r, 3);
	EXPECT_NEAR(255 * 155 / 255, blendedLeft.g, 3);
	Rgba blendedRight = PixelAt(screen, 44, 24);
	EXPECT_NEAR(255 * 55 / 255, blendedRight.r, 3);
	EXPECT_NEAR(200 * 200 / 255 + 255 * 55 / 255, blendedRight.b, 3);

	// 0x0E has neither of the bits 0x10 and 0x20 that the two draws above used.
	DrawInEditor(layer, screen, 32, 0x0E);	// no image flag: nothing
	EXPECT_EQ(white, PixelAt(screen, 44, 24));
}

TEST_F(ImageLayerPictures, RasterFollowsTheTargetsDepth)
{
	ImageLayer layer;
	layer.SetSourceImage(WritePicture(16, 12, Rgba{0, 0, 255, 255},
		Rgba{0, 0, 255, 255}).c_str());
	QE_PixelBuffer screen;
	DrawInEditor(layer, screen, 15, 0x10);
	EXPECT_EQ(15, layer.Raster().Depth());
	// 555 blue in the middle of the picture, its top bit the opaque texel's.
	EXPECT_EQ(0x801F, *reinterpret_cast<const uint16_t*>(screen.PixelAddress(32, 24)));
	// The mask drops the top bit, which the white fill need not have set; only the fifteen colour
	// bits count.
	EXPECT_EQ(0x7FFF, *reinterpret_cast<const uint16_t*>(screen.PixelAddress(2, 2)) & 0x7FFF);
	// The same layer goes on to a 32-bit target, so its raster has to change depth again.
	QE_PixelBuffer output;
	Render(layer, output);
	EXPECT_EQ(32, layer.Raster().Depth());
	EXPECT_TRUE(NearColor(Rgba{0, 0, 255, 255}, PixelAt(output, 32, 24), 0));
}

TEST_F(ImageLayerPictures, TintOnLoadFadesTheTracingPicture)
{
	ImageLayer layer;
	layer.SetSourceImage(WritePicture(16, 12, Rgba{0, 0, 0, 0}, Rgba{0, 0, 0, 0}).c_str());
	// Set before the first draw, because the tint is applied as the picture is read.
	layer.SetTintOnLoad(true);
	QE_PixelBuffer output;
	Render(layer, output);
	// Made opaque, then the light background laid over it at alpha 192.
	Rgba pixel = PixelAt(layer.Raster(), 4, 4);
	EXPECT_EQ(255, pixel.a);
	// Black adds nothing beneath the background, so a red of about 240 comes out at 240 * 192 /
	// 255 = 180.
	EXPECT_NEAR(240 * 192 / 255, pixel.r, 2);
}

// ---- movies ----

const int kMovieWidth = 8;
const int kMovieHeight = 6;
const int kMovieFrames = 5;

Rgba
MovieColor(int k)
{
	// Neighbouring frames differ by 40 in red and green, far beyond the tolerances, so a wrong
	// frame shows. For k from 0 to 4 every channel stays within 0 to 255. The half alpha reveals
	// whether the file's alpha was kept.
	return Rgba{40 * k + 20, 230 - 40 * k, 90, 0x80};
}

class ImageLayerMovie : public ImageLayerPictures {
protected:
	void SetUp() override
	{
		ImageLayerPictures::SetUp();
		InitQuickTime();
		AviOptions options;
		options.fDepth = 32;	// uncompressed frames with their alpha
		// The options have to be in place before the writer opens the file.
		RememberAviOptions(options);
		fPath = TempPath("movie.avi");
		QE_PixelBuffer frame;
		ASSERT_EQ(QE_OK, frame.Allocate(kMovieWidth, kMovieHeight, 32));
		MovieWriter writer;
		ASSERT_EQ(0, writer.Open(fPath.c_str(), 24.0f, kMovieFrames, &frame, 0, nullptr, true));
		for (int k = 0; k < kMovieFrames; k++) {
			for (int y = 0; y < kMovieHeight; y++)
				for (int x = 0; x < kMovieWidth; x++)
					SetPixel(&frame, x, y, MovieColor(k));
			writer.AddFrame(frame.Bitmap());
		}
		ASSERT_EQ(0, writer.Close());
		// From here layer frame f shows movie frame f - 1, unless a visibility key starts the
		// movie later.
		fDoc.SetStartFrame(1);
	}

	// As a member it is constructed before SetUp runs InitQuickTime and lives until the test is
	// over.
	FakeAppServices fServices;
	std::string fPath;
};

TEST_F(ImageLayerMovie, StartsPlayingWhenSwitchedVisible)
{
	ImageLayer layer;
	layer.SetSourceImage(fPath.c_str());
	layer.fVisibility.SetValue(0, false);
	layer.fVisibility.SetValue(30, true);
	// The next frame, a skipped one and a step back, so decoding cannot rely on frames arriving in
	// order.
	for (int frame : {30, 31, 33, 31}) {
		SCOPED_TRACE(frame);
		layer.SetCurFrame(frame);
		QE_PixelBuffer output;
		Render(layer, output);
		ASSERT_TRUE(layer.fIsMovie);
		EXPECT_TRUE(layer.fIsAvi);
		EXPECT_EQ(frame - 30, layer.fLastMovieFrame);
		Rgba expected = MovieColor(frame - 30);
		expected.a = 255;	// AVI frames are opaque without AVI alpha
		EXPECT_EQ(expected, PixelAt(layer.Raster(), 3, 3));
		EXPECT_TRUE(NearColor(expected, PixelAt(output, 32, 24), 1));
	}
	// The movie's pixel size in the document.
	EXPECT_FLOAT_EQ(2.0f * kMovieHeight / kDocHeight, layer.fShapeHeight);
}

TEST_F(ImageLayerMovie, AviAlphaKeepsTheFramesOwnAlpha)
{
	ImageLayer layer;
	layer.SetSourceImage(fPath.c_str());
	layer.SetAviAlpha(true);
	// Frame 3 less the start frame 1 is movie frame 2.
	layer.SetCurFrame(3);
	QE_PixelBuffer output;
	Render(layer, output);
	EXPECT_EQ(MovieColor(2), PixelAt(layer.Raster(), 1, 1));
}

TEST_F(ImageLayerMovie, EditorShowsTheSameFrame)
{
	ImageLayer layer;
	layer.SetSourceImage(fPath.c_str());
	// 5 - 1 = 4, the last of the five frames.
	layer.SetCurFrame(5);
	QE_PixelBuffer screen;
	DrawInEditor(layer, screen, 32, 0x10);
	Rgba expected = MovieColor(4);
	expected.a = 255;
	EXPECT_EQ(expected, PixelAt(screen, 32, 24));
}

uint16_t
Pixel16(const QE_PixelBuffer& buffer, int x, int y)
{
	// Reads a raw 16-bit word, so the buffer must be 15 bits deep and (x, y) must lie inside it.
	return *reinterpret_cast<const uint16_t*>(buffer.PixelAddress(x, y));
}

// A QuickTime movie with alpha: in frame k the half on side k mod 2 (left
// for even k) is fully transparent, the other half opaque in OpaqueHalf(k).
Rgba
OpaqueHalf(int k)
{
	return Rgba{200 - 60 * k, 40 + 50 * k, 220, 255};
}

class ImageLayerAlphaMovie : public ImageLayerPictures {
protected:
	void SetUp() override
	{
		ImageLayerPictures::SetUp();
		InitQuickTime();
		QuickTimeSettings settings;
		settings.fCodecType = QuickTimeCode("png ");	// lossless, with alpha
		settings.fDepth = 32;
		ReplaceQuickTimeSettings(settings);
		fPath = TempPath("alpha.mov");
		QE_PixelBuffer frame;
		ASSERT_EQ(QE_OK, frame.Allocate(kMovieWidth, kMovieHeight, 32));
		MovieWriter writer;
		ASSERT_EQ(0, writer.Open(fPath.c_str(), 24.0f, 2, &frame, 1, nullptr, true));
		for (int k = 0; k < 2; k++) {
			// The transparent half gets the same colour with alpha 0, so a draw that ignored the
			// alpha would show it on both sides.
			Rgba opaque = OpaqueHalf(k);
			for (int y = 0; y < kMovieHeight; y++)
				for (int x = 0; x < kMovieWidth; x++)
					SetPixel(&frame, x, y, (x < kMovieWidth / 2) == (k % 2 == 0)
						? Rgba{opaque.r, opaque.g, opaque.b, 0} : opaque);
			writer.AddFrame(frame.Bitmap());
		}
		ASSERT_EQ(0, writer.Close());
		// With start frame 0 the layer frame and the movie frame are the same number.
		fDoc.SetStartFrame(0);
	}

	FakeAppServices fServices;
	std::string fPath;
};

// Frame after frame onto a coloured background, the layer filling the
// document: where the frame is transparent the background stays, also where
// the frame before was opaque.
TEST_F(ImageLayerAlphaMovie, FramesAreDrawnOverWhatLiesBeneath)
{
	const Rgba background{10, 200, 30, 255};
	ImageLayer layer;
	layer.SetSourceImage(fPath.c_str());
	// 2 * 64 / 48 = 2.667 units wide and 2 high, the whole document.
	layer.SetShape(2.0f * kDocWidth / kDocHeight, 2.0f);
	// The transparent side changes from left to right and back, so pixels left over from the
	// previous frame would show up at the clear column.
	for (int k : {0, 1, 0}) {
		SCOPED_TRACE(k);
		layer.SetCurFrame(k);
		QE_PixelBuffer output;
		ASSERT_EQ(QE_OK, output.Allocate(kDocWidth, kDocHeight, 32));
		XGraphics g;
		ASSERT_EQ(QE_OK, g.SetBuffer(output.Bitmap()));
		g.SetViewMode(2);
		g.BeginDraw();
		FillBitmap(output.Bitmap(), rgb_color{10, 200, 30, 255});
		layer.SetDocument(&fDoc);
		layer.RenderItem(&fDoc, &g, output.Bitmap(), nullptr, 0, &fSettings);
		ASSERT_TRUE(layer.fIsMovie);
		ASSERT_FALSE(layer.fIsAvi);
		// Column 8 is transparent in even frames and column 56 in odd ones; covered is the other
		// of the two.
		int clear = k % 2 == 0 ? 8 : kDocWidth - 8;
		int covered = kDocWidth - clear;
		EXPECT_TRUE(NearColor(background, PixelAt(output, clear, 24), 0));
		EXPECT_TRUE(NearColor(OpaqueHalf(k), PixelAt(output, covered, 24), 1));

		QE_PixelBuffer screen;
		DrawInEditor(layer, screen, 32, 0x30);	// smooth images: composited over white
		EXPECT_EQ((Rgba{255, 255, 255, 255}), PixelAt(screen, clear, 24));
		EXPECT_TRUE(NearColor(OpaqueHalf(k), PixelAt(screen, covered, 24), 1));

		// A 15-bit screen: the frame in 5:5:5 pixels whose top bit is the
		// opaque texel's; the transparent half leaves the white screen.
		DrawInEditor(layer, screen, 15, 0x10);
		EXPECT_EQ(0x7FFF, Pixel16(screen, clear, 24) & 0x7FFF);
		int pixel = Pixel16(screen, covered, 24);
		EXPECT_NE(0, pixel & 0x8000);
		// Dithering adds 0..7 before the cut: a channel may land one step up.
		EXPECT_NEAR(OpaqueHalf(k).r >> 3, (pixel >> 10) & 0x1F, 1);
		EXPECT_NEAR(OpaqueHalf(k).g >> 3, (pixel >> 5) & 0x1F, 1);
		// Blue 220 >> 3 is 27, but with 7 added 227 >> 3 is 28, hence the tolerance of 1.
		EXPECT_NEAR(OpaqueHalf(k).b >> 3, pixel & 0x1F, 1);
	}
}

// ---- bones ----

// One bone whose points move a quarter unit (6 pixels) to the right.
class ImageLayerBones : public ImageLayerPictures {
protected:
	void SetUp() override
	{
		ImageLayerPictures::SetUp();
		M_Bone* bone = fBones.Skeleton()->AddBone(0);
		ASSERT_NE(nullptr, bone);
		bone->fPtMatrix.Identity();
		// 0.25 units at 24 pixels each are the 6 pixels that the test below expects.
		bone->fPtMatrix.Translate(0.25f, 0.0f, 0.0f);
	}

	BoneLayer fBones;
};

TEST_F(ImageLayerBones, GridFollowsTheBonesOncePosed)
{
	Rgba red{200, 20, 20, 255};
	std::string path = WritePicture(16, 12, red, red);
	// Frame 0 is at rest and no bone tool is active, so the bone's offset is ignored; at frame 1
	// the grid follows it.
	for (int frame : {0, 1}) {
		SCOPED_TRACE(frame);
		ImageLayer layer;
		layer.SetSourceImage(path.c_str());
		layer.SetParent(&fBones);
		layer.SetCurFrame(frame);
		QE_PixelBuffer output;
		Render(layer, output);
		QE_Rect bounds = OpaqueBounds(output);
		int shift = frame == 0 ? 0 : 6;
		EXPECT_NEAR(24 + shift, bounds.left, 1);
		EXPECT_NEAR(39 + shift, bounds.right, 1);
		EXPECT_NEAR(18, bounds.top, 1);
		// Detached while both still exist; the fixture's bone layer is used again in the next
		// round.
		layer.SetParent(nullptr);
	}
}

// ---- the editor's other modes ----

struct EditorModeCase {
	const char* name;
	int mode;
	// Whether the drawn layer itself or another one is passed to Draw as the current layer; only
	// mode 9 depends on it here.
	bool currentIsLayer;
	bool swf;
	bool inBoneLayer;
	bool edges;		// the rectangle's outline in the object colour
	bool picture;
};

void
PrintTo(const EditorModeCase& c, std::ostream* out)
{
	*out << c.name;
}

class ImageLayerEditorModes : public ImageLayerPictures,
	public ::testing::WithParamInterface<EditorModeCase> {};

// A half-unit square picture (24 pixels) about the middle: its edge runs
// through column 20, its inside through (32, 24).
TEST_P(ImageLayerEditorModes, DrawWhatTheModeAsks)
{
	const EditorModeCase& c = GetParam();
	Rgba blue{0, 0, 200, 255};
	ImageLayer layer;
	layer.SetSourceImage(WritePicture(8, 8, blue, blue).c_str());
	// 24 x 24 pixels about the middle: columns 20 to 43 and rows 12 to 35.
	layer.SetShape(1.0f, 1.0f);
	layer.ShowConstructionCurves(true);
	BoneLayer bones;
	if (c.inBoneLayer)
		layer.SetParent(&bones);
	// The preferences are shared by the whole process, so the flags are saved here and put back
	// right after Draw, before any check.
	int savedFlags = VanuPreferences().fQualityFlags;
	VanuPreferences().fQualityFlags = 0x5E;
	// Only its address is used, to make fSwfMovie non-null.
	int marker = 0;
	fSettings.fSwfMovie = c.swf ? &marker : nullptr;

	QE_PixelBuffer screen;
	ASSERT_EQ(QE_OK, screen.Allocate(kDocWidth, kDocHeight, 32));
	FillBitmap(screen.Bitmap(), rgb_color{255, 255, 255, 255});
	XGraphics g;
	ASSERT_EQ(QE_OK, g.SetBuffer(screen.Bitmap()));
	g.SetViewMode(2);
	g.BeginDraw();
	ImageLayer other;
	int mode = c.mode;
	layer.SetDocument(&fDoc);
	layer.Draw(&fDoc, &g, mode, c.currentIsLayer ? &layer : &other, &fSettings);
	VanuPreferences().fQualityFlags = savedFlags;
	// The bone layer was declared after the layer and is therefore destroyed first; without this
	// the layer would still point at it in its own destructor.
	layer.SetParent(nullptr);

	rgb_color object = VanuPreferences().fColObj;
	Rgba edge = PixelAt(screen, 20, 24);
	// The check works both ways: a case without edges fails if the outline appears.
	EXPECT_EQ(c.edges, (edge == Rgba{object.r, object.g, object.b, 255}));
	EXPECT_EQ(c.picture, (PixelAt(screen, 32, 24) == blue));
}

// Modes 2 and 8 outline the layer whichever one is current, mode 9 only the current one. In an SWF
// draft a flat layer shows its picture, while one bent by bones draws neither picture nor outline.
INSTANTIATE_TEST_SUITE_P(Cases, ImageLayerEditorModes, ::testing::Values(
	EditorModeCase{"Overlay", 2, false, false, false, true, false},
	EditorModeCase{"OnionSkin", 8, false, false, false, true, false},
	EditorModeCase{"OnionSkinOfTheCurrentLayer", 9, true, false, false, true, false},
	EditorModeCase{"OnionSkinOfAnotherLayer", 9, false, false, false, false, false},
	EditorModeCase{"Below", 0, false, false, false, false, true},
	EditorModeCase{"SwfDraftOfAFlatLayer", 4, false, true, false, false, true},
	EditorModeCase{"SwfDraftOfABentLayer", 4, false, true, true, false, false}),
	[](const ::testing::TestParamInfo<EditorModeCase>& info) { return info.param.name; });

}	// namespace

}  // namespace imagelayerdrawing_test
