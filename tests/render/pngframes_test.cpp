// tests/render/pngframes_test.cpp: the PNG files a render writes read back to
// exactly the pixels the job handed to the writer, for frames of every kind:
// empty, opaque, translucent, grainy, pictures and 3-D meshes; and bitmaps
// covering every alpha at widths around the writer's four-pixel groups.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_blendtables.h"
#include "core/qe_imagecodec.h"
#include "core/qe_memorystream.h"
#include "core/qe_path.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanudoc.h"
#include "render/layerrenderer.h"
#include "render/renderjob.h"
#include "render/shapeeffectfactory.h"

namespace vanu_pngframes_test {
namespace {

// These tests push bitmaps through the PNG writer, load the files again and compare the two as
// flat byte runs. Pixels() packs a buffer's rows into one vector, and FirstDifference() turns the
// first mismatched byte into a pixel index that a failure can report. One test drives a whole
// RenderJob and compares its output buffer with the numbered file it wrote; the others call
// SaveImage() directly, for bitmaps that must survive and for saves that must fail. The fixture
// prepares the codecs and a scratch folder before each test.
std::vector<uint8_t>
Pixels(const QE_PixelBuffer& buffer)
{
	std::vector<uint8_t> bytes;
	for (int y = 0; y < buffer.Height(); y++) {
		const uint8_t* row = buffer.PixelAddress(0, y);
		// Takes four bytes per pixel and no more, so any padding at the end of a row stays out of
		// the comparison.
		bytes.insert(bytes.end(), row, row + 4 * buffer.Width());
	}
	return bytes;
}

// The index of the first pixel that differs, or -1.
long
FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
	for (size_t i = 0; i < a.size() && i < b.size(); i++) {
		if (a[i] != b[i])
			return long(i / 4);
	}
	// When one run is a prefix of the other, the answer is the pixel where the shorter ends: 8
	// bytes against 12 give 2.
	return a.size() == b.size() ? -1 : long(a.size() < b.size() ? a.size() : b.size()) / 4;
}

class PngFrames : public ::testing::Test {
protected:
	void SetUp() override
	{
		BuildBlendTables();
		InitImageCodecs();
		InstallShapeEffects();
		InstallLayerRenderer();
		// The process id keeps test processes running at the same time out of each other's
		// folders.
		fFolder = std::string(VANU_TEST_TMP_DIR) + "/pngframes-" + std::to_string(getpid());
		std::filesystem::create_directories(fFolder);
	}

	void TearDown() override
	{
		// With an error code, remove_all reports a failed removal here instead of throwing out of
		// the teardown.
		std::error_code ignored;
		std::filesystem::remove_all(fFolder, ignored);
		FreeImageCodecs();
	}

	// Writes source through the PNG codec and reads the file back.
	std::vector<uint8_t> RoundTrip(const QE_PixelBuffer& source, const char* name)
	{
		std::string path = fFolder + "/" + name;
		// EXPECT rather than ASSERT, because ASSERT needs a function that returns void.
		EXPECT_EQ(QE_OK, SaveImage(QE_Path(path.c_str()), &source, gPngFormat, 0)) << name;
		QE_PixelBuffer back;
		EXPECT_EQ(QE_OK, LoadImage(QE_Path(path.c_str()), &back, 0)) << name;
		EXPECT_EQ(source.Width(), back.Width()) << name;
		EXPECT_EQ(source.Height(), back.Height()) << name;
		return Pixels(back);
	}

	std::string fFolder;
};

// The name also becomes the test's name, so it may hold only letters, digits and underscores.
struct FrameCase {
	const char* name;
	const char* document;	// under the project folder; null: an empty document
	int frame;
};

class PngFrameFiles : public PngFrames, public ::testing::WithParamInterface<FrameCase> {};

// GoogleTest finds this by the argument's namespace and prints the name instead of the struct's
// raw bytes.
void
PrintTo(const FrameCase& c, std::ostream* out)
{
	*out << c.name;
}

TEST_P(PngFrameFiles, ReadBackToThePixelsTheJobWrote)
{
	const FrameCase& c = GetParam();
	VanuDoc doc;
	if (c.document != nullptr) {
		std::ifstream file(std::string(VANU_TEST_DATA_DIR) + "/../../" + c.document,
			std::ios::binary);
		std::ostringstream text;
		text << file.rdbuf();
		std::string contents = text.str();
		QE_MemoryStream stream;
		ASSERT_EQ(0, stream.Open(int(contents.size()) + 16));
		stream.WriteBytes(contents.data(), int32_t(contents.size()));
		// Reading has to start at the first byte, not where the writing stopped.
		stream.Rewind();
		ASSERT_TRUE(doc.Read(stream)) << c.document;
	} else {
		doc.SetShape(37, 11);
	}
	QE_PixelBuffer output;
	ASSERT_EQ(QE_OK, output.Allocate(doc.Width(), doc.Height(), 32));
	RenderSettings settings;
	InitRenderSettings(settings);
	settings.fDocument = &doc;
	settings.fOutput = &output;
	settings.fStartFrame = c.frame;
	// A single frame, so output still holds that frame's pixels when the job is done.
	settings.fEndFrame = c.frame;
	settings.fFormat = gPngFormat;
	std::string path = fFolder + "/" + c.name + ".png";
	settings.fPath.Set(path.c_str());
	RenderJob job;
	job.SetSettings(&settings);
	while (job.Step()) {
	}
	ASSERT_EQ(0, job.CountWriteFailures());
	QE_PixelBuffer back;
	// The job adds the frame number to the file name, so the path set above is not the one to
	// load.
	QE_Path written = RenderJob::NumberedPath(settings, c.frame);
	ASSERT_EQ(QE_OK, LoadImage(written, &back, 0)) << written.CStr();
	// Sizes are checked first, since 2 by 4 and 4 by 2 pixels give equally long runs.
	ASSERT_EQ(output.Width(), back.Width());
	ASSERT_EQ(output.Height(), back.Height());
	std::vector<uint8_t> expected = Pixels(output);
	EXPECT_EQ(-1, FirstDifference(expected, Pixels(back)));
}

INSTANTIATE_TEST_SUITE_P(Documents, PngFrameFiles, ::testing::Values(
	FrameCase{"empty", nullptr, 1},
	FrameCase{"overlap", "tests/data/render/overlap.vanu", 1},
	FrameCase{"square", "tests/data/render/square.vanu", 3},
	FrameCase{"grain", "tests/data/render/grain.vanu", 2},
	FrameCase{"arm", "examples/arm.vanu", 13},
	FrameCase{"rich", "tests/data/vanudoc/rich.vanu", 12},
	FrameCase{"image_still", "tests/data/render/image_still.vanu", 1},
	FrameCase{"cube", "tests/data/render/cube.vanu", 1}),
	[](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

// Every alpha with colours at and around it (straight colours may exceed
// their alpha), and opaque and empty bitmaps, at widths that end inside,
// before and after a group of four pixels.
TEST_F(PngFrames, EveryAlphaAndWidthReadsBack)
{
	for (int width : {1, 3, 4, 5, 7, 64, 257}) {
		for (int kind = 0; kind < 3; kind++) {
			QE_PixelBuffer source;
			// The height leaves room for at least 256 * 3 pixels at each width: 257 gives 2 + 2
			// rows, or 1028 pixels.
			ASSERT_EQ(QE_OK, source.Allocate(width, 256 * 3 / width + 2, 32));
			int index = 0;
			for (int y = 0; y < source.Height(); y++) {
				uint8_t* row = source.PixelAddress(0, y);
				for (int x = 0; x < width; x++, index++, row += 4) {
					// Kind 0 holds each alpha for three pixels, kind 1 is opaque and kind 2 has
					// alpha 0 throughout.
					int alpha = kind == 0 ? index / 3 % 256 : kind == 1 ? 255 : 0;
					// Gives one below, at and one above alpha: index 5 has alpha 1 and colour 2.
					// At the ends the cast to a byte wraps, -1 to 255 and 256 to 0.
					int colour = kind == 2 ? 0 : alpha + index % 3 - 1;
					row[0] = uint8_t(colour);
					// Varies in kind 2 as well, so colour under zero alpha has to survive the file
					// too.
					row[1] = uint8_t(index * 37);
					row[2] = uint8_t(255 - colour);
					row[3] = uint8_t(alpha);
				}
			}
			std::string name = "bitmap" + std::to_string(width) + "_" + std::to_string(kind)
				+ ".png";
			EXPECT_EQ(-1, FirstDifference(Pixels(source), RoundTrip(source, name.c_str())))
				<< name;
		}
	}
}

TEST_F(PngFrames, SourcesThatCannotBeWrittenAreRefused)
{
	QE_PixelBuffer source;
	ASSERT_EQ(QE_OK, source.Allocate(4, 4, 32));
	std::string missing = fFolder + "/no/such/folder/x.png";
	EXPECT_EQ(QE_WRITE_FAILED, SaveImage(QE_Path(missing.c_str()), &source, gPngFormat, 0));
	// The folder exists this time, which leaves the 16-bit depth as the reason for the refusal.
	QE_PixelBuffer narrow;
	ASSERT_EQ(QE_OK, narrow.Allocate(4, 4, 16));
	std::string path = fFolder + "/narrow.png";
	EXPECT_EQ(QE_WRITE_FAILED, SaveImage(QE_Path(path.c_str()), &narrow, gPngFormat, 0));
}

}	// namespace
}	// namespace vanu_pngframes_test
