// tests/render/renderjob_stereo_test.cpp: stereo renders of the examples as
// Pillow and ffmpeg read them. The anaglyph is an opaque picture over the
// document's background in every format and with either premultiply setting;
// PSD and SWF never render in stereo.
#include "render/renderjob.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/aviwriter.h"
#include "core/moviewriter.h"
#include "core/qe_imagecodec.h"
#include "core/qe_path.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "core/quicktime.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanudoc.h"
#include "platform/swf/swf.h"
#include "render/documentseams.h"
#include "tests/support/document_file.h"
#include "tests/support/image_files.h"
#include "tests/support/movie_tools.h"
#include "tests/support/picture_readers.h"
#include "tests/support/render_settings.h"

namespace renderjob_stereo_test {

namespace {

const float kSeparation = 0.1f;
// The format id of a movie render: the job writes through the writer.
const int kMovieFormatId = 5000;
// JPEG pictures are compared with the expected picture through the same
// encoder, since it loses much on the anaglyph's red and cyan edges (where
// colour is stored at half resolution).
const int kJpegQuality = 95;
// A frame drawn without premultiplied colours and laid over the background
// against the frame drawn over it: rounding only, as without stereo.
const int kStraightTolerance = 4;
// JPEG spreads those few levels over the blocks of 8 x 8 pixels it codes.
const int kJpegStraightTolerance = 12;

// The ball drawn with a black outline over a near white; the arm over a
// background that is not white at all.
struct StereoDocument {
	const char* file;	// in examples/
	int frame;
	rgb_color background;
};

const StereoDocument kBall = {"ball_path.vanu", 12, {250, 250, 255, 255}};
const StereoDocument kArm = {"arm.vanu", 7, {240, 236, 220, 255}};

enum Output { kPng, kTarga, kBmp, kJpeg, kAvi, kPsd, kSwf };

// The picture laid over the background, as a viewer shows a PNG over it.
Picture
OverBackground(const Picture& picture, rgb_color background)
{
	Picture over = picture;
	for (Rgba& p : over.pixels) {
		auto mix = [&p](int c, int under) {
			return (c * p.a + under * (255 - p.a) + 127) / 255;
		};
		p = Rgba{mix(p.r, background.r), mix(p.g, background.g), mix(p.b, background.b), 255};
	}
	return over;
}

// The picture as the program's JPEG writer stores it, read back.
Picture
ThroughJpeg(const Picture& picture, const std::string& path)
{
	QE_PixelBuffer pixels;
	if (pixels.Allocate(picture.width, picture.height, 32) != QE_OK)
		return Picture();
	for (int y = 0; y < picture.height; y++)
		for (int x = 0; x < picture.width; x++)
			SetPixel(&pixels, x, y, picture.At(x, y));
	if (SaveImage(QE_Path(path.c_str()), &pixels, gJpegFormat, kJpegQuality) != QE_OK)
		return Picture();
	return ReadWithPillow(path);
}

// Frames of a movie decoded by ffmpeg, the first of them as a picture.
Picture
FirstMovieFrame(const std::string& path, int width, int height)
{
	std::vector<uint32_t> words = DecodeWithFfmpeg(path);
	Picture picture;
	if (words.size() < size_t(width) * size_t(height))
		return picture;
	picture.width = width;
	picture.height = height;
	for (size_t i = 0; i < size_t(width) * size_t(height); i++) {
		uint32_t w = words[i];
		picture.pixels.push_back(Rgba{int(w >> 16 & 0xFF), int(w >> 8 & 0xFF), int(w & 0xFF),
			int(w >> 24)});
	}
	return picture;
}

class StereoRenders : public ::testing::Test {
protected:
	void SetUp() override
	{
		InitImageCodecs();
		InstallDocumentSeams();
		InitQuickTime();
		RememberAviOptions(AviOptions());	// uncompressed frames at 24 bits
	}

	void TearDown() override { FreeImageCodecs(); }

	// The example as read from its file, in stereo when asked.
	std::unique_ptr<VanuDoc> Open(const StereoDocument& d, bool stereo)
	{
		std::unique_ptr<VanuDoc> doc = OpenDocumentFile(std::string(VANU_TEST_DATA_DIR)
			+ "/../../examples/" + d.file);
		if (doc == nullptr)
			return nullptr;
		doc->SetAllow3D(stereo || doc->Is3DAllowed());
		doc->SetStereoSeparation(stereo ? kSeparation : -1.0f);
		return doc;
	}

	// Renders the document's frame to the output; answers the file written.
	std::string Render(VanuDoc* doc, int frame, Output output, bool straight, const char* stem)
	{
		static const char* const kExtensions[] = {"png", "tga", "bmp", "jpg", "avi", "psd",
			"swf"};
		static const int* const kFormats[] = {&gPngFormat, &gTargaFormat, &gBmpFormat,
			&gJpegFormat, nullptr, nullptr, nullptr};
		std::string base = TempPath((std::string(stem) + "." + kExtensions[output]).c_str());
		QE_PixelBuffer picture;
		EXPECT_EQ(QE_OK, picture.Allocate(doc->Width(), doc->Height(), 32));
		QE_PixelBuffer spare;
		RenderSettings settings = FramesInto(doc, &picture, &spare, frame, frame);
		settings.fNoPremultiply = straight;
		settings.fPath.Set(base.c_str());
		settings.fFormat = kFormats[output] != nullptr ? *kFormats[output]
			: output == kPsd ? kPsdFormatId : kMovieFormatId;
		MovieWriter movie;
		if (output == kAvi) {
			EXPECT_EQ(0, movie.Open(base.c_str(), 24.0f, 1, &picture, 0, nullptr, true));
			settings.fMovieWriter = &movie;
		}
		SWFMovie swf = output == kSwf ? newSWFMovie() : nullptr;
		if (swf != nullptr) {
			SWFMovie_setDimension(swf, float(doc->Width()), float(doc->Height()));
			SWFMovie_setNumberOfFrames(swf, 1);
			settings.fSwfMovie = swf;
		}
		RenderJob job;
		job.SetSettings(&settings);
		while (job.Step()) {
		}
		EXPECT_FALSE(job.Failed()) << job.FailureMessage().CStr();
		EXPECT_EQ(0, job.CountWriteFailures()) << job.FailedPath().CStr();
		if (output == kAvi) {
			EXPECT_EQ(0, movie.Close());
			return base;
		}
		if (swf != nullptr) {
			EXPECT_GT(SWFMovie_save(swf, base.c_str(), 9), 0);
			destroySWFMovie(swf);
			return base;
		}
		char number[16];
		snprintf(number, sizeof(number), "%04d.", frame);
		return TempPath((std::string(stem) + number + kExtensions[output]).c_str());
	}

	// The frame of the example in stereo as the reader of the output shows it.
	Picture RenderStereo(const StereoDocument& d, Output output, bool straight, const char* stem)
	{
		std::unique_ptr<VanuDoc> doc = Open(d, true);
		if (doc == nullptr)
			return Picture();
		std::string path = Render(doc.get(), d.frame, output, straight, stem);
		if (output == kAvi)
			return FirstMovieFrame(path, doc->Width(), doc->Height());
		return ReadWithPillow(path);
	}

	// The frame without stereo, the camera keyed half the separation to the
	// side (-1 left, 1 right): what one eye sees. The examples' cameras
	// neither roll nor turn, so that side is along x.
	Picture RenderEye(const StereoDocument& d, int side, Output output, const char* stem)
	{
		std::unique_ptr<VanuDoc> doc = Open(d, false);
		if (doc == nullptr)
			return Picture();
		QE_Vector3 camera = doc->fCameraTrack.GetValue(d.frame);
		EXPECT_EQ(0.0f, doc->fCameraRoll.GetValue(d.frame));
		EXPECT_EQ(0.0f, doc->fCameraPanTilt.GetValue(d.frame).y);
		camera.x += float(side) * kSeparation * 0.5f;
		doc->fCameraTrack.SetValue(d.frame, camera);
		return ReadWithPillow(Render(doc.get(), d.frame, output, false, stem));
	}
};

struct StereoCase {
	const char* name;
	StereoDocument document;
	Output output;
	bool straight;	// -premultiply no
	int tolerance;	// every channel of every pixel
};

void
PrintTo(const StereoCase& c, std::ostream* out)
{
	*out << c.name;
}

std::string
StereoCaseName(const ::testing::TestParamInfo<StereoCase>& info)
{
	return info.param.name;
}

class StereoFrames : public StereoRenders, public ::testing::WithParamInterface<StereoCase> {};

// Whatever the format and the premultiply setting, the anaglyph is the one
// the stereo Targa with premultiplied colours shows: both eyes over the
// background, opaque (the PNG seen over the background too). Black outlines
// stay visible and the empty parts are the background, not black.
TEST_P(StereoFrames, AreThePremultipliedTargasPicture)
{
	if (!HavePictureReaders() || !HaveFfmpegTools())
		GTEST_SKIP() << "Pillow, ImageMagick or ffmpeg is not installed";
	const StereoCase& c = GetParam();
	Picture expected = RenderStereo(c.document, kTarga, false, "expected");
	ASSERT_GT(expected.width, 0);
	ASSERT_TRUE(NearRgba(Rgba{c.document.background.r, c.document.background.g,
		c.document.background.b, 255}, expected.At(1, 1), 0));
	if (c.output == kJpeg)
		expected = ThroughJpeg(expected, TempPath("expected.jpg"));
	Picture shown = RenderStereo(c.document, c.output, c.straight, "stereo");
	EXPECT_TRUE(SamePicture(expected, OverBackground(shown, c.document.background),
		c.tolerance));
	EXPECT_EQ(255, shown.At(1, 1).a);
}

INSTANTIATE_TEST_SUITE_P(Outputs, StereoFrames, ::testing::Values(
	StereoCase{"BallPng", kBall, kPng, true, kStraightTolerance},
	StereoCase{"BallTargaStraight", kBall, kTarga, true, kStraightTolerance},
	StereoCase{"BallBmpStraight", kBall, kBmp, true, kStraightTolerance},
	StereoCase{"BallJpegStraight", kBall, kJpeg, true, kJpegStraightTolerance},
	StereoCase{"BallAviStraight", kBall, kAvi, true, kStraightTolerance},
	StereoCase{"BallAvi", kBall, kAvi, false, 0},
	StereoCase{"ArmPng", kArm, kPng, true, kStraightTolerance},
	StereoCase{"ArmTargaStraight", kArm, kTarga, true, kStraightTolerance},
	StereoCase{"ArmBmpStraight", kArm, kBmp, true, kStraightTolerance},
	StereoCase{"ArmJpegStraight", kArm, kJpeg, true, kJpegStraightTolerance},
	StereoCase{"ArmAviStraight", kArm, kAvi, true, kStraightTolerance},
	StereoCase{"ArmAvi", kArm, kAvi, false, 0}), StereoCaseName);

class PremultipliedStereo : public StereoRenders,
	public ::testing::WithParamInterface<StereoCase> {};

// With premultiplied colours each eye lies over the background already: the
// anaglyph takes red from the left eye's picture and green and blue from the
// right one's as they are, opaque.
TEST_P(PremultipliedStereo, IsTheAnaglyphOfTheEyesPictures)
{
	if (!HavePictureReaders())
		GTEST_SKIP() << "Pillow or ImageMagick is not installed";
	const StereoCase& c = GetParam();
	Picture left = RenderEye(c.document, -1, kTarga, "left");
	Picture right = RenderEye(c.document, 1, kTarga, "right");
	ASSERT_GT(left.width, 0);
	ASSERT_EQ(left.pixels.size(), right.pixels.size());
	Picture expected = left;
	for (size_t i = 0; i < expected.pixels.size(); i++) {
		const Rgba& r = right.pixels[i];
		expected.pixels[i] = Rgba{left.pixels[i].r, r.g, r.b, 255};
	}
	if (c.output == kJpeg)
		expected = ThroughJpeg(expected, TempPath("expected.jpg"));
	EXPECT_TRUE(SamePicture(expected, RenderStereo(c.document, c.output, false, "stereo"),
		c.tolerance));
}

INSTANTIATE_TEST_SUITE_P(Outputs, PremultipliedStereo, ::testing::Values(
	StereoCase{"BallTarga", kBall, kTarga, false, 0},
	StereoCase{"BallBmp", kBall, kBmp, false, 0},
	StereoCase{"BallJpeg", kBall, kJpeg, false, 0},
	StereoCase{"ArmTarga", kArm, kTarga, false, 0},
	StereoCase{"ArmBmp", kArm, kBmp, false, 0},
	StereoCase{"ArmJpeg", kArm, kJpeg, false, 0}), StereoCaseName);

class NeverStereo : public StereoRenders, public ::testing::WithParamInterface<StereoCase> {};

// PSD and SWF files are the same byte for byte with stereo on and off.
TEST_P(NeverStereo, FilesAreThoseWithoutStereo)
{
	const StereoCase& c = GetParam();
	std::unique_ptr<VanuDoc> plain = Open(c.document, false);
	std::unique_ptr<VanuDoc> stereo = Open(c.document, true);
	ASSERT_NE(nullptr, plain);
	ASSERT_NE(nullptr, stereo);
	std::vector<uint8_t> expected = ReadFileBytes(Render(plain.get(), c.document.frame,
		c.output, c.straight, "plain"));
	ASSERT_FALSE(expected.empty());
	EXPECT_EQ(expected, ReadFileBytes(Render(stereo.get(), c.document.frame, c.output,
		c.straight, "stereo")));
}

INSTANTIATE_TEST_SUITE_P(Outputs, NeverStereo, ::testing::Values(
	StereoCase{"BallPsd", kBall, kPsd, false, 0},
	StereoCase{"BallPsdStraight", kBall, kPsd, true, 0},
	StereoCase{"BallSwf", kBall, kSwf, false, 0},
	StereoCase{"ArmPsd", kArm, kPsd, false, 0},
	StereoCase{"ArmSwf", kArm, kSwf, false, 0}), StereoCaseName);

}	// namespace

}	// namespace renderjob_stereo_test
