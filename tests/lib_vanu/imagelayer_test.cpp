// tests/lib_vanu/imagelayer_test.cpp: the image layer's defaults, flatness in
// a bone layer, its section of the layer block, and the loading and sizing
// helpers it gives the drawing code.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/qe_imagecodec.h"
#include "core/qe_memorystream.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "lib_vanu/bonelayer.h"
#include "lib_vanu/imagelayer.h"
#include "lib_vanu/vanu_prefs.h"
#include "tests/support/image_files.h"
#include "tests/support/stream_helpers.h"

namespace imagelayer_test {

namespace {

class ImageLayerFiles : public ::testing::Test {
protected:
	// The framework runs this once before the first test of the fixture. The codecs have to be
	// there before WritePicture saves a PNG or a layer loads one.
	static void SetUpTestSuite() { InitImageCodecs(); }

	// A PNG of the size in the test's scratch folder, every pixel the colour.
	std::string WritePicture(const char* leaf, int width, int height, Rgba color)
	{
		QE_PixelBuffer picture;
		// 32 bits per pixel, so that the colour's alpha reaches the file; the tint test depends on
		// a fully clear picture.
		EXPECT_EQ(QE_OK, picture.Allocate(width, height, 32));
		for (int y = 0; y < height; y++) {
			for (int x = 0; x < width; x++)
				SetPixel(&picture, x, y, color);
		}
		std::string path = TestTempPath(leaf);
		EXPECT_EQ(QE_OK, SaveImage(QE_Path(path.c_str()), &picture, gPngFormat, 90));
		return path;
	}
};

TEST(ImageLayer, Defaults)
{
	ImageLayer layer;
	EXPECT_EQ(LT_IMAGE, layer.LayerType());
	// -3 binds the layer vertex by vertex inside a bone layer, as the next test shows.
	EXPECT_EQ(-3, layer.LayerParentBone());
	EXPECT_EQ(-1, layer.PixelWidth());
	EXPECT_EQ(-1, layer.PixelHeight());
	// -1 marks a size that is not known yet. DeriveShape fills it in once a picture is loaded.
	EXPECT_FLOAT_EQ(-1.0f, layer.fShapeWidth);
	EXPECT_FLOAT_EQ(-1.0f, layer.fShapeHeight);
	EXPECT_FALSE(layer.AviAlpha());
	EXPECT_FALSE(layer.fIsMovie);
	EXPECT_EQ(1, layer.CountRenderItems());
}

TEST(ImageLayer, NotFlatWhileBoundVertexByVertexInABoneLayer)
{
	BoneLayer bones;
	ImageLayer layer;
	EXPECT_TRUE(layer.IsFlat());
	// The parent is set directly, without adding the layer to the group, because the layer lives
	// on the stack and must not be adopted.
	layer.SetParent(&bones);
	EXPECT_FALSE(layer.IsFlat());
	layer.SetLayerParentBone(0);
	EXPECT_TRUE(layer.IsFlat());
	// Outside a bone layer -3 means nothing.
	GroupLayer group;
	layer.SetLayerParentBone(-3);
	layer.SetParent(&group);
	EXPECT_TRUE(layer.IsFlat());
}

TEST(ImageLayer, BlockRoundTrip)
{
	ImageLayer layer;
	layer.SetSourceImage("pictures/sky.png");
	layer.SetAviAlpha(true);
	// One side is given and the other left at -1, to see that the mark for "derive this" survives
	// the file as it is.
	layer.SetShape(2.5f, -1.0f);
	QE_MemoryStream stream;
	ASSERT_EQ(QE_OK, stream.Open(0));
	layer.Write(stream);
	stream.Rewind();
	std::string text = RestOf(stream);
	EXPECT_NE(std::string::npos, text.find("\n\n\t### image layer values\n"
		"\timage \"pictures/sky.png\"\n\tavi_alpha true\n\tshape 2.5 -1\n}\n")) << text;
	// RestOf has read the stream to its end, so it goes back to the start for the layer.
	stream.Rewind();
	ImageLayer read;
	ASSERT_TRUE(read.Read(stream)) << stream.ErrorMessage().CStr();
	EXPECT_STREQ("pictures/sky.png", read.SourceImage());
	EXPECT_TRUE(read.AviAlpha());
	EXPECT_FLOAT_EQ(2.5f, read.fShapeWidth);
	EXPECT_FLOAT_EQ(-1.0f, read.fShapeHeight);
	EXPECT_EQ(-1, read.PixelWidth());	// reading loads nothing
}

TEST(ImageLayer, BadShapeIsAReadError)
{
	QE_MemoryStream stream;
	// The first number is good and the second is a word, so the failure comes in the middle of the
	// shape line.
	OpenMemoryOver(stream, "{\n\tshape 1 wide\n}\n");
	ImageLayer layer;
	EXPECT_FALSE(layer.Read(stream));
	EXPECT_NE(std::string::npos,
		std::string(stream.ErrorMessage().CStr()).find("qe_tree\\lib_vanu\\imagelayer"));
}

TEST_F(ImageLayerFiles, SizeOfAPictureInA240PixelDocument)
{
	ImageLayer layer;
	layer.SetSourceImage(WritePicture("picture.png", 640, 480, Rgba{1, 2, 3, 255}).c_str());
	EXPECT_EQ(-1, layer.PixelWidth());
	// Loading into the layer's own raster is what gives PixelWidth and PixelHeight their values.
	ASSERT_EQ(QE_OK, layer.LoadImage(&layer.Raster()));
	EXPECT_EQ(640, layer.PixelWidth());
	EXPECT_EQ(480, layer.PixelHeight());
	layer.DeriveShape(240);
	// A unit is half the document's 240 pixels, so 640 / 120 = 5.33 and 480 / 120 = 4. The second
	// picture gives 320 / 120 = 2.67 and 240 / 120 = 2.
	EXPECT_FLOAT_EQ(5.3333335f, layer.fShapeWidth);
	EXPECT_FLOAT_EQ(4.0f, layer.fShapeHeight);

	// A new picture frees the old one and sizes itself again.
	layer.SetSourceImage(WritePicture("second.png", 320, 240, Rgba{1, 2, 3, 255}).c_str());
	EXPECT_EQ(-1, layer.PixelWidth());
	EXPECT_FLOAT_EQ(-1.0f, layer.fShapeWidth);
	ASSERT_EQ(QE_OK, layer.LoadImage(&layer.Raster()));
	layer.DeriveShape(240);
	EXPECT_FLOAT_EQ(2.6666667f, layer.fShapeWidth);
	EXPECT_FLOAT_EQ(2.0f, layer.fShapeHeight);
}

TEST_F(ImageLayerFiles, StoredHeightGivesTheWidthByProportion)
{
	ImageLayer layer;
	layer.SetSourceImage(WritePicture("picture.png", 200, 100, Rgba{1, 2, 3, 255}).c_str());
	layer.SetShape(-1.0f, 3.0f);
	layer.DeriveShape(240);	// nothing loaded yet: nothing to derive from
	EXPECT_FLOAT_EQ(-1.0f, layer.fShapeWidth);
	ASSERT_EQ(QE_OK, layer.LoadImage(&layer.Raster()));
	layer.DeriveShape(240);
	// The picture is twice as wide as high, so a stored height of 3 gives a width of 6; the
	// document's size plays no part.
	EXPECT_FLOAT_EQ(6.0f, layer.fShapeWidth);
	EXPECT_FLOAT_EQ(3.0f, layer.fShapeHeight);
	layer.SetShape(1.0f, 1.0f);
	layer.DeriveShape(240);	// a stored size stays
	EXPECT_FLOAT_EQ(1.0f, layer.fShapeWidth);
}

TEST_F(ImageLayerFiles, TintOnLoadGivesAnOpaqueFadedCopy)
{
	ImageLayer layer;
	layer.SetSourceImage(WritePicture("clear.png", 4, 4, Rgba{0, 0, 0, 0}).c_str());
	layer.SetTintOnLoad(true);
	QE_PixelBuffer raster;
	rgb_color saved = VanuPreferences().fColBack;
	VanuPreferences().fColBack = rgb_color{200, 100, 0, 255};	// the views' background
	int status = layer.LoadImage(&raster);
	// The preferences are shared by the whole process, so the colour is put back before the
	// assertion, which would leave the function on failure.
	VanuPreferences().fColBack = saved;
	ASSERT_EQ(QE_OK, status);
	Rgba pixel = PixelAt(raster, 1, 1);
	// The file is fully transparent, so an alpha of 255 comes from the tinting. The colour is 200
	// * 192 / 255 = 151 and 100 * 192 / 255 = 75, with 2 allowed for rounding.
	EXPECT_EQ(255, pixel.a);
	// Black under the colour at 192/255.
	EXPECT_TRUE(NearColor(Rgba{151, 75, 0, 255}, pixel, 2));
}

TEST_F(ImageLayerFiles, OnlyRegularFilesAreLoaded)
{
	std::string folder = TestTempPath("folder.png");
	std::filesystem::create_directories(folder);
	std::string fifo = TestTempPath("pipe.png");
	// A pipe left by an earlier run would make mkfifo fail.
	unlink(fifo.c_str());
	ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
	// All three names end in .png, so the extension cannot be what turns them away. Opening a pipe
	// for reading normally waits for a writer, so a loader that tried it would hang here.
	for (const std::string& path : {folder, fifo, TestTempPath("absent.png")}) {
		ImageLayer layer;
		layer.SetSourceImage(path.c_str());
		EXPECT_EQ(QE_OPEN_FAILED, layer.LoadImage(&layer.Raster())) << path;
		EXPECT_FALSE(layer.OpenMovie()) << path;
		EXPECT_FALSE(layer.fIsMovie);
	}
	unlink(fifo.c_str());
}

TEST(ImageLayerMovie, AnAviOpensAsAMovie)
{
	if (system("ffmpeg -version >/dev/null 2>&1") != 0)
		GTEST_SKIP() << "ffmpeg is not installed";
	std::string path = TestTempPath("clip.avi");
	// Two frames of 16 x 8 pixels (0.2 s at 10 per second). -y overwrites a clip from an earlier
	// run, and the input from /dev/null keeps ffmpeg from waiting on the terminal.
	std::string command = "ffmpeg -v error -y -f lavfi -i color=c=red:s=16x8:d=0.2:r=10 "
		"-c:v rawvideo -pix_fmt bgra '" + path + "' </dev/null";
	ASSERT_EQ(0, system(command.c_str()));
	ImageLayer layer;
	layer.SetSourceImage(path.c_str());
	// A leftover frame number, to show that opening a movie resets it to -1.
	layer.fLastMovieFrame = 3;
	ASSERT_TRUE(layer.OpenMovie());
	EXPECT_TRUE(layer.fIsMovie);
	EXPECT_TRUE(layer.fIsAvi);
	EXPECT_EQ(-1, layer.fLastMovieFrame);
	EXPECT_EQ(16, layer.fMovie.Width());
	EXPECT_EQ(8, layer.fMovie.Height());
	// A new path closes it again.
	layer.SetSourceImage("other.png");
	EXPECT_FALSE(layer.fIsMovie);
	EXPECT_EQ(8, layer.fMovie.Width());	// the closed reader's size
}

}	// namespace

}  // namespace imagelayer_test
