// tests/core/qe_imagecodec_test.cpp
#include "core/qe_imagecodec.h"

#include <gtest/gtest.h>

#include "core/qe_path.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "tests/support/image_files.h"

namespace qe_imagecodec_test {

// Exercises the image codec registry and the LoadImage and SaveImage calls that go through it. The
// registry is global state shared by the tests: this environment is registered during static
// initialisation, its set-up runs before the first test, and a test that empties the registry has
// to fill it again. Loading picks a module by the file's extension, while saving picks a writer by
// format index. Files the tests write go to ScratchPath; the ready-made ones come from
// ImageFixture. GoogleTest takes ownership of the environment object.
static ::testing::Environment* const sCodecs =
	::testing::AddGlobalTestEnvironment(new ImageCodecEnvironment);

TEST(ImageCodecRegistry, ListsTheFormatsInRegistrationOrder)
{
	InitImageCodecs();	// a second registration replaces the first
	EXPECT_EQ(2, gImageCodecCount);
	// The read filter lists more than can be written: gif appears here but not among the four
	// write formats.
	EXPECT_STREQ("*.jpg;*.bmp;*.gif;*.tga;*.png;*.jpeg", gImageFilter.CStr());
	EXPECT_EQ(4, CountImageWriteFormats());
	const char* names[] = {"JPEG", "BMP", "Targa", "PNG"};
	const char* extensions[] = {"jpg", "bmp", "tga", "png"};
	for (int i = 0; i < 4; i++) {
		EXPECT_STREQ(names[i], ImageWriteFormatName(i)) << i;
		EXPECT_STREQ(extensions[i], ImageWriteFormatExtension(i)) << i;
	}
	EXPECT_EQ(0, gJpegFormat);
	EXPECT_EQ(1, gBmpFormat);
	EXPECT_EQ(2, gTargaFormat);
	EXPECT_EQ(3, gPngFormat);
	// This number lies outside the write indices 0 to 3, so it has no name or extension there and
	// SaveImage refuses it.
	EXPECT_EQ(4096, gPsdFormat);
}

TEST(ImageCodecRegistry, OutOfRangeWriteIndicesGiveEmptyText)
{
	// The indices just outside the range on both sides, and the PSD number. The answer is an empty
	// string and not null, so a caller can use it as text without a check.
	for (int index : {-1, 4, 4096}) {
		EXPECT_STREQ("", ImageWriteFormatName(index)) << index;
		EXPECT_STREQ("", ImageWriteFormatExtension(index)) << index;
	}
}

TEST(ImageCodecRegistry, FreeEmptiesTheRegistry)
{
	FreeImageCodecs();
	EXPECT_EQ(0, gImageCodecCount);
	EXPECT_EQ(0, CountImageWriteFormats());
	QE_PixelBuffer buffer;
	EXPECT_EQ(QE_UNKNOWN_TYPE, LoadImage(QE_Path(ImageFixture("bmp24_win.bmp").c_str()),
		&buffer, 0));
	// The registry has to be restored, because the tests that run after this one in the same
	// process load and save through it. The load that follows proves that it works again.
	InitImageCodecs();
	EXPECT_EQ(QE_OK, LoadImage(QE_Path(ImageFixture("bmp24_win.bmp").c_str()), &buffer, 0));
}

// Writes a width x height image, blue but for a red top-left pixel.
static std::string
WriteTestImage(int width, int height, const char* name)
{
	QE_PixelBuffer source;
	EXPECT_EQ(QE_OK, source.Allocate(width, height, 32));
	for (int y = 0; y < height; y++) {
		for (int x = 0; x < width; x++)
			SetPixel(&source, x, y, x + y == 0 ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 255, 255});
	}
	std::string path = ScratchPath(name);
	// Targa returns colours exactly, as the round trip at the end of the file requires, so any
	// change seen later comes from the scaling.
	EXPECT_EQ(QE_OK, SaveImage(QE_Path(path.c_str()), &source, gTargaFormat, 95));
	return path;
}

struct FitCase { int width, height, maxSize, fitWidth, fitHeight; };

// GoogleTest finds this overload by the argument's namespace and uses it to describe a failing
// case in readable form.
static void
PrintTo(const FitCase& c, std::ostream* out)
{
	*out << c.width << "x" << c.height << " max " << c.maxSize;
}

class LoadImageFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(LoadImageFit, ShrinksToTheSquareKeepingTheAspect)
{
	const FitCase& c = GetParam();
	std::string path = WriteTestImage(c.width, c.height, "fit.tga");
	QE_PixelBuffer buffer;
	ASSERT_EQ(QE_OK, LoadImage(QE_Path(path.c_str()), &buffer, c.maxSize));
	EXPECT_EQ(c.fitWidth, buffer.Width());
	EXPECT_EQ(c.fitHeight, buffer.Height());
	EXPECT_EQ(32, buffer.Depth());
	// The blue body survives the scaling with full alpha.
	EXPECT_TRUE(NearColor(Rgba{0, 0, 255, 255}, PixelAt(buffer, buffer.Width() - 1,
		buffer.Height() - 1), 0));
}

// The longer side is brought down to the limit and the other follows in proportion: 400 x 200 with
// limit 100 is scaled by 1/4 to 100 x 50. At 1000 x 1 the height would be 0.1, too little for a
// row.
INSTANTIATE_TEST_SUITE_P(Sizes, LoadImageFit, ::testing::Values(
	FitCase{400, 200, 100, 100, 50},
	FitCase{200, 400, 100, 50, 100},
	FitCase{1000, 1, 100, 100, 1},		// the height is raised to 1
	FitCase{1, 1000, 100, 1, 100},
	FitCase{80, 60, 100, 80, 60},		// already fits
	FitCase{300, 300, 100, 100, 100},
	FitCase{401, 200, 0, 401, 200},		// 0: no shrinking
	FitCase{150, 100, 101, 101, 67}));	// 100 / 150 x 101 = 67.33

// Counts the allocations made through the virtual Allocate, so a test can tell whether LoadImage
// replaced the storage or kept it.
class CountingBuffer : public QE_PixelBuffer {
public:
	int Allocate(int width, int height, int depth) override
	{
		fAllocations++;
		return QE_PixelBuffer::Allocate(width, height, depth);
	}
	int fAllocations = 0;
};

TEST(LoadImage, ReusesABufferOfTheRightShape)
{
	CountingBuffer buffer;
	ASSERT_EQ(QE_OK, buffer.Allocate(3, 2, 32));
	const uint8_t* pixels = buffer.Bitmap()->fData;
	ASSERT_EQ(QE_OK, LoadImage(QE_Path(ImageFixture("bmp24_win.bmp").c_str()), &buffer, 0));
	// The one allocation is the test's own. The same pixel address together with the red corner
	// shows that the image was written into the existing memory.
	EXPECT_EQ(1, buffer.fAllocations);
	EXPECT_EQ(pixels, buffer.Bitmap()->fData);
	EXPECT_EQ((Rgba{255, 0, 0, 255}), PixelAt(buffer, 0, 0));
}

TEST(LoadImage, ReallocatesABufferOfAnotherShape)
{
	CountingBuffer buffer;
	// The size already fits the 3 x 2 image and only the depth differs, which must be enough for a
	// second allocation, since images are loaded at 32 bits.
	ASSERT_EQ(QE_OK, buffer.Allocate(3, 2, 16));
	ASSERT_EQ(QE_OK, LoadImage(QE_Path(ImageFixture("bmp24_win.bmp").c_str()), &buffer, 0));
	EXPECT_EQ(2, buffer.fAllocations);
	EXPECT_EQ(32, buffer.Depth());
}

struct PathCase { const char* name; int status; };

// Prints the file name alone, so a failure report shows which extension was being tried.
static void
PrintTo(const PathCase& c, std::ostream* out)
{
	*out << c.name;
}

class LoadImageByPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(LoadImageByPath, ChoosesTheModuleByMimeType)
{
	// Copies of one JPEG under several names; the extension alone decides.
	const PathCase& c = GetParam();
	std::string path = ScratchPath(c.name);
	ASSERT_TRUE(WriteFileBytes(path, ReadFileBytes(ImageFixture("jpeg_rgb.jpg"))));
	QE_PixelBuffer buffer;
	EXPECT_EQ(c.status, LoadImage(QE_Path(path.c_str()), &buffer, 0));
}

// The two failures differ: QE_UNKNOWN_TYPE means that no module claims the extension,
// QE_OPEN_FAILED that one was chosen but could not read the contents. Case is ignored, so JPG
// works like jpg.
INSTANTIATE_TEST_SUITE_P(Extensions, LoadImageByPath, ::testing::Values(
	PathCase{"a.jpg", QE_OK},
	PathCase{"a.jpeg", QE_OK},
	PathCase{"a.JPG", QE_OK},
	PathCase{"a.bin", QE_UNKNOWN_TYPE},
	PathCase{"noextension", QE_UNKNOWN_TYPE},
	PathCase{"a.png", QE_OPEN_FAILED},		// a JPEG is no PNG
	PathCase{"a.bmp", QE_OPEN_FAILED}));

TEST(LoadImage, MissingFileFailsToOpen)
{
	QE_PixelBuffer buffer;
	for (const char* name : {"missing.jpg", "missing.bmp", "missing.gif", "missing.tga",
			"missing.png"})
		EXPECT_EQ(QE_OPEN_FAILED, LoadImage(QE_Path(ScratchPath(name).c_str()), &buffer, 0))
			<< name;
	// The same buffer went through all five failures and must still be without pixels, so a failed
	// load leaves nothing half allocated.
	EXPECT_FALSE(buffer.IsValid());
}

TEST(SaveImage, RefusesUnknownFormatsAndOtherPixelSizes)
{
	QE_PixelBuffer buffer;
	ASSERT_EQ(QE_OK, buffer.Allocate(4, 4, 32));
	QE_Path path(ScratchPath("out.img").c_str());
	EXPECT_EQ(QE_UNKNOWN_TYPE, SaveImage(path, &buffer, gPsdFormat, 95));
	// 4 is the first index past the writers, and -1 checks the lower end.
	EXPECT_EQ(QE_UNKNOWN_TYPE, SaveImage(path, &buffer, 4, 95));
	EXPECT_EQ(QE_UNKNOWN_TYPE, SaveImage(path, &buffer, -1, 95));

	QE_PixelBuffer shallow;
	ASSERT_EQ(QE_OK, shallow.Allocate(4, 4, 16));
	// Each writer insists on 32-bit pixels. The format is known here, so the status is
	// QE_WRITE_FAILED rather than QE_UNKNOWN_TYPE; the buffer without pixels below is refused in
	// the same way.
	for (int format = 0; format < 4; format++)
		EXPECT_EQ(QE_WRITE_FAILED, SaveImage(path, &shallow, format, 95)) << format;
	QE_PixelBuffer empty;
	for (int format = 0; format < 4; format++)
		EXPECT_EQ(QE_WRITE_FAILED, SaveImage(path, &empty, format, 95)) << format;
}

TEST(SaveImage, FailsWhenTheFileCannotBeCreated)
{
	QE_PixelBuffer buffer;
	ASSERT_EQ(QE_OK, buffer.Allocate(4, 4, 32));
	// The test relies on this folder not existing: the buffer is valid and the format known, so
	// only creating the file can fail.
	std::string folder = ScratchPath("no-such-folder/");
	const char* names[] = {"x.jpg", "x.bmp", "x.tga", "x.png"};
	for (int format = 0; format < 4; format++)
		EXPECT_EQ(QE_WRITE_FAILED, SaveImage(QE_Path((folder + names[format]).c_str()), &buffer,
			format, 95)) << format;
}

TEST(SaveImage, WritesEachFormatReadableAgain)
{
	QE_PixelBuffer source;
	ASSERT_EQ(QE_OK, source.Allocate(16, 16, 32));
	for (int y = 0; y < 16; y++) {
		for (int x = 0; x < 16; x++)
			SetPixel(&source, x, y, Rgba{200, 100, 50, 255});
	}
	// In the order of the format indices, so that LoadImage, which goes by the extension, reads
	// each file with the matching module.
	const char* names[] = {"rt.jpg", "rt.bmp", "rt.tga", "rt.png"};
	for (int format = 0; format < 4; format++) {
		QE_Path path(ScratchPath(names[format]).c_str());
		ASSERT_EQ(QE_OK, SaveImage(path, &source, format, 95)) << format;
		QE_PixelBuffer back;
		ASSERT_EQ(QE_OK, LoadImage(path, &back, 0)) << format;
		EXPECT_EQ(16, back.Width());
		EXPECT_EQ(16, back.Height());
		// JPEG is lossy and may be off by 3; the other formats must return the colour exactly. The
		// image is a single flat colour, which keeps the JPEG error small.
		EXPECT_TRUE(NearColor(Rgba{200, 100, 50, 255}, PixelAt(back, 7, 9), format == 0 ? 3 : 0))
			<< format;
	}
}

}  // namespace qe_imagecodec_test
