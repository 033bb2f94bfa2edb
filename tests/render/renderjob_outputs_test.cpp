// tests/render/renderjob_outputs_test.cpp: the files of the render job as the
// programs people open them with read them: Pillow and ImageMagick for the
// pictures, ffmpeg and ffprobe for the movies.
#include "render/renderjob.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "core/aviwriter.h"
#include "core/moviewriter.h"
#include "core/qe_bitmapops.h"
#include "core/qe_blendmodes.h"
#include "core/qe_imagecodec.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_rect.h"
#include "core/qe_status.h"
#include "core/quicktime.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "tests/support/image_files.h"
#include "tests/support/movie_tools.h"
#include "tests/support/picture_readers.h"

namespace renderjob_outputs_test {

namespace {

// Fills the columns left..right of the frame with its colour in its own
// off-screen buffer, which the job then composites by the layer's blend mode.
class FillLayer : public VanuLayer {
public:
	FillLayer(rgb_color color, int left, int right) : fColor(color), fLeft(left), fRight(right) {}

	int CountRenderItems() override { return 1; }

	bool BeginRender(VanuDoc*, QE_Graphics*, QE_BitmapInfo*, QE_BitmapInfo* aux,
		QE_PixelBuffer* offscreen, RenderSettings*) override
	{
		if (offscreen->Allocate(aux->fWidth, aux->fHeight, 32) != QE_OK)
			return false;
		FillBitmap(offscreen->Bitmap(), rgb_color{0, 0, 0, 0});
		return true;
	}

	void EndRender(VanuDoc*, QE_Graphics*, QE_BitmapInfo*, QE_PixelBuffer*, QE_BitmapInfo*,
		RenderSettings*) override
	{
	}

	void RenderItem(VanuDoc*, QE_Graphics*, QE_BitmapInfo* target, QE_BitmapInfo*, int,
		RenderSettings* settings) override
	{
		int margin = (target->fWidth - settings->fOutput->Width()) / 2;
		QE_Rect rect(fLeft + margin, margin, fRight + margin,
			settings->fOutput->Height() - 1 + margin);
		QE_BitmapInfo part;
		if (GetSubBitmap(target, &rect, &part) == QE_OK)
			FillBitmap(&part, fColor);
	}

	void Draw(VanuDoc*, QE_Graphics*, int&, VanuLayer*, RenderSettings*) override {}

private:
	rgb_color fColor;
	int fLeft;
	int fRight;
};

const rgb_color kBackground = {10, 20, 30, 255};
// The job writes movies through their writer; the format id names no picture.
const int kMovieFormatId = 5000;

// How long the movie's sound lasts as ffmpeg decodes it (AVI files of PCM
// sound declare no duration of their own).
double
DecodedSoundSeconds(const std::string& path, int sampleRate)
{
	std::string samples = RunCommand("ffmpeg -v error -i '" + path + "' -map 0:a:0 -f s16le "
		"-ac 1 -ar " + std::to_string(sampleRate) + " - 2>/dev/null");
	return double(samples.size() / 2) / sampleRate;
}

class RenderedFiles : public ::testing::Test {
protected:
	void SetUp() override
	{
		InitImageCodecs();
		fDoc.SetShape(16, 8);
		fDoc.SetBackColor(kBackground);
		fOutput.Allocate(16, 8, 32);
	}

	void TearDown() override { FreeImageCodecs(); }

	FillLayer* AddFill(rgb_color color, int left, int right, int mode = BM_NORMAL)
	{
		FillLayer* layer = new FillLayer(color, left, right);
		layer->SetBlendingMode(mode);
		fDoc.AddLayer(layer);
		return layer;
	}

	// Renders frame 1 as name (which receives the frame number) and answers
	// the file written.
	std::string Render(int format, const std::string& stem, const char* extension,
		bool straight = false, MovieWriter* movie = nullptr)
	{
		RenderSettings settings;
		InitRenderSettings(settings);
		settings.fDocument = &fDoc;
		settings.fOutput = &fOutput;
		settings.fFormat = format;
		settings.fStartFrame = 1;
		settings.fEndFrame = movie != nullptr ? fMovieFrames : 1;
		settings.fNoPremultiply = straight;
		settings.fMovieWriter = movie;
		std::string path = TempPath((stem + "." + extension).c_str());
		settings.fPath.Set(path.c_str());
		RenderJob job;
		job.SetSettings(&settings);
		while (job.Step()) {
		}
		return movie != nullptr ? path : TempPath((stem + "0001." + extension).c_str());
	}

	VanuDoc fDoc;
	QE_PixelBuffer fOutput;
	int fMovieFrames = 1;
};

class TargaFiles : public RenderedFiles {};

// Both Targa forms say that their fourth byte is alpha; the straight one is
// the PNG render as other programs show it.
TEST_F(TargaFiles, StraightTargaIsThePngAndBothFormsCarryEightAlphaBits)
{
	if (!HavePictureReaders())
		GTEST_SKIP() << "Pillow or ImageMagick is not installed";
	AddFill(rgb_color{200, 100, 50, 128}, 0, 7);
	AddFill(rgb_color{40, 220, 90, 64}, 4, 11);
	std::string png = Render(gPngFormat, "render", "png");
	std::string straight = Render(gTargaFormat, "straight", "tga", true);
	std::string mixed = Render(gTargaFormat, "mixed", "tga");
	Picture expected = ReadWithPillow(png);
	EXPECT_TRUE(SamePicture(expected, ReadWithImageMagick(straight), 2));
	EXPECT_TRUE(SamePicture(expected, ReadWithPillow(straight), 2));
	for (const std::string& path : {straight, mixed}) {
		std::vector<uint8_t> bytes = ReadFileBytes(path);
		ASSERT_GT(bytes.size(), 18u);
		EXPECT_EQ(8, bytes[17] & 0x0F) << path;
		EXPECT_EQ(0x20, bytes[17] & 0x30) << path;	// still top-left first
	}
	// The default form: colours over the background, the frame's alpha beside them.
	Picture shown = ReadWithImageMagick(mixed);
	ASSERT_EQ(16, shown.width);
	EXPECT_TRUE(NearRgba(Rgba{10, 20, 30, 0}, shown.At(14, 3), 0));
	EXPECT_TRUE(NearRgba(Rgba{104, 59, 39, 128}, shown.At(1, 3), 1));
}

// Our own reader reads both forms as before: colours kept, every pixel opaque.
TEST_F(TargaFiles, OwnReaderStillReadsTheColoursOpaque)
{
	AddFill(rgb_color{200, 100, 50, 128}, 0, 7);
	std::string mixed = Render(gTargaFormat, "mixed", "tga");
	QE_PixelBuffer back;
	ASSERT_EQ(QE_OK, LoadImage(QE_Path(mixed.c_str()), &back, 0));
	EXPECT_EQ((Rgba{104, 59, 39, 255}), PixelAt(back, 1, 3));
	EXPECT_EQ((Rgba{10, 20, 30, 255}), PixelAt(back, 14, 3));
}

enum Canvas { kEmpty, kHalf, kOpaque };

struct BlendCase {
	const char* name;
	int mode;
	Rgba backdrop;
	Rgba layer;
	Rgba overOpaque;	// the mode's own formula
};

void
PrintTo(const BlendCase& c, std::ostream* out)
{
	*out << c.name;
}

// The separable modes mix (200, 100, 50) under (100, 150, 250); the HSL modes
// red under a dark blue of hue 240, saturation 1 and lightness 0.25.
const BlendCase kBlendCases[] = {
	{"Normal", BM_NORMAL, {200, 100, 50, 255}, {100, 150, 250, 255}, {100, 150, 250, 255}},
	{"Multiply", BM_MULTIPLY, {200, 100, 50, 255}, {100, 150, 250, 255}, {78, 58, 49, 255}},
	{"Screen", BM_SCREEN, {200, 100, 50, 255}, {100, 150, 250, 255}, {222, 192, 251, 255}},
	{"Overlay", BM_OVERLAY, {200, 100, 50, 255}, {100, 150, 250, 255}, {189, 117, 97, 255}},
	{"Add", BM_ADD, {200, 100, 50, 255}, {100, 150, 250, 255}, {255, 250, 255, 255}},
	{"Difference", BM_DIFFERENCE, {200, 100, 50, 255}, {100, 150, 250, 255},
		{100, 50, 200, 255}},
	{"Hue", BM_HUE, {255, 0, 0, 255}, {0, 0, 128, 255}, {0, 0, 255, 255}},
	{"Saturation", BM_SATURATION, {255, 0, 0, 255}, {0, 0, 128, 255}, {255, 0, 0, 255}},
	{"Color", BM_COLOR, {255, 0, 0, 255}, {0, 0, 128, 255}, {0, 0, 255, 255}},
	{"Luminosity", BM_LUMINOSITY, {255, 0, 0, 255}, {0, 0, 128, 255}, {128, 0, 0, 255}},
};

struct CanvasCase {
	const char* name;
	Canvas canvas;
	bool png;	// else BMP
};

class BlendModeFiles : public RenderedFiles,
	public ::testing::WithParamInterface<std::tuple<BlendCase, CanvasCase>> {};

// An opaque layer of every mode over nothing shows itself; over a backdrop of
// alpha a the mode's mix is weighed by a: (1 - a) x layer + a x B(backdrop,
// layer); over opaque canvas the mode's formula holds as it is. The PNG
// (straight alpha) and the BMP (over the background colour) agree.
TEST_P(BlendModeFiles, LayerOverCanvasAsOtherProgramsShowIt)
{
	if (!HavePictureReaders())
		GTEST_SKIP() << "Pillow is not installed";
	const BlendCase& c = std::get<0>(GetParam());
	const CanvasCase& canvas = std::get<1>(GetParam());
	int backdropAlpha = canvas.canvas == kEmpty ? 0 : canvas.canvas == kHalf ? 128 : 255;
	if (backdropAlpha > 0)
		AddFill(rgb_color{uint8_t(c.backdrop.r), uint8_t(c.backdrop.g), uint8_t(c.backdrop.b),
			uint8_t(backdropAlpha)}, 0, 15);
	AddFill(rgb_color{uint8_t(c.layer.r), uint8_t(c.layer.g), uint8_t(c.layer.b), 255}, 0, 11,
		c.mode);
	std::string path = canvas.png ? Render(gPngFormat, "blend", "png")
		: Render(gBmpFormat, "blend", "bmp");
	Picture shown = ReadWithPillow(path);
	ASSERT_EQ(16, shown.width) << path;
	auto weigh = [backdropAlpha](int layer, int mixed) {
		return int(std::lround((layer * (255 - backdropAlpha) + mixed * backdropAlpha) / 255.0));
	};
	Rgba expected{weigh(c.layer.r, c.overOpaque.r), weigh(c.layer.g, c.overOpaque.g),
		weigh(c.layer.b, c.overOpaque.b), 255};
	EXPECT_TRUE(NearRgba(expected, shown.At(3, 4), 3));
}

INSTANTIATE_TEST_SUITE_P(Modes, BlendModeFiles, ::testing::Combine(
	::testing::ValuesIn(kBlendCases),
	::testing::Values(CanvasCase{"EmptyPng", kEmpty, true}, CanvasCase{"HalfPng", kHalf, true},
		CanvasCase{"OpaquePng", kOpaque, true}, CanvasCase{"EmptyBmp", kEmpty, false},
		CanvasCase{"HalfBmp", kHalf, false}, CanvasCase{"OpaqueBmp", kOpaque, false})),
	[](const ::testing::TestParamInfo<std::tuple<BlendCase, CanvasCase>>& info) {
		return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
	});

class PngFiles : public RenderedFiles {};

// A PNG picture tall enough for several blocks and pieces of rows, of a width
// that is no multiple of the four-pixel groups, with every kind of row the
// writer may filter either way: flat runs, rows like the one above, empty
// rows, noise and partial alpha. Both programs read every pixel exactly.
TEST_F(PngFiles, OtherProgramsReadEveryPixelAndItsAlphaExactly)
{
	if (!HavePictureReaders())
		GTEST_SKIP() << "Pillow or ImageMagick is not installed";
	const int width = 301;
	const int height = 1300;
	QE_PixelBuffer source;
	ASSERT_EQ(QE_OK, source.Allocate(width, height, 32));
	Picture expected;
	expected.width = width;
	expected.height = height;
	uint32_t noise = 4242;
	for (int y = 0; y < height; y++) {
		for (int x = 0; x < width; x++) {
			noise = noise * 1664525u + 1013904223u;
			Rgba pixel{x / 30 * 25, 200 - y / 10, 60, 255};
			if (y % 100 >= 90)
				pixel = Rgba{int(noise >> 24), int(noise >> 16) & 0xFF, int(noise >> 8) & 0xFF,
					int(noise & 0xFF) | 1};
			else if (y % 100 >= 70)
				pixel = Rgba{0, 0, 0, 0};
			else if (y % 100 >= 40)
				pixel = Rgba{(x * 5) & 0xFF, 17, 99, x % 2 == 0 ? 128 : 7};
			SetPixel(&source, x, y, pixel);
			expected.pixels.push_back(pixel);
		}
	}
	std::string path = TempPath("exact.png");
	ASSERT_EQ(QE_OK, SaveImage(QE_Path(path.c_str()), &source, gPngFormat, 95));
	EXPECT_TRUE(SamePicture(expected, ReadWithPillow(path), 0));
	EXPECT_TRUE(SamePicture(expected, ReadWithImageMagick(path), 0));
}

class PsdFiles : public RenderedFiles {};

// What viewers and thumbnails show of a PSD file is the frame as the BMP
// render has it: the layers over the background.
TEST_F(PsdFiles, MergedImageIsTheFlattenedFrame)
{
	if (!HavePictureReaders())
		GTEST_SKIP() << "Pillow is not installed";
	AddFill(rgb_color{200, 100, 50, 128}, 0, 7);
	AddFill(rgb_color{40, 220, 90, 255}, 4, 9);
	AddFill(rgb_color{128, 200, 255, 255}, 6, 13, BM_MULTIPLY);
	Picture bmp = ReadWithPillow(Render(gBmpFormat, "flat", "bmp"));
	Picture merged = ReadWithPillow(Render(kPsdFormatId, "layered", "psd"));
	EXPECT_TRUE(SamePicture(bmp, merged, 4));
}

struct MovieCase {
	const char* name;
	int format;		// 0 AVI, 1 QuickTime
	bool straight;	// -premultiply no
};

void
PrintTo(const MovieCase& c, std::ostream* out)
{
	*out << c.name;
}

// Movies are written with the options a user would find chosen first: AVI
// uncompressed, QuickTime at 24 bits.
class MovieFiles : public RenderedFiles {
protected:
	void SetUp() override
	{
		RenderedFiles::SetUp();
		InitQuickTime();
		RememberAviOptions(AviOptions());
		ReplaceQuickTimeSettings(QuickTimeSettings());
	}

	FakeAppServices fServices;
};

class MoviesWithoutAlpha : public MovieFiles, public ::testing::WithParamInterface<MovieCase> {};

TEST_P(MoviesWithoutAlpha, ShowTheFrameOverTheBackground)
{
	if (!HaveFfmpegTools())
		GTEST_SKIP() << "ffmpeg is not installed";
	const MovieCase& c = GetParam();
	AddFill(rgb_color{200, 100, 50, 128}, 0, 7);
	MovieWriter writer;
	std::string path = TempPath(c.format == 0 ? "flat.avi" : "flat.mov");
	ASSERT_EQ(0, writer.Open(path.c_str(), 12.0f, 1, &fOutput, c.format, nullptr, true));
	Render(kMovieFormatId, "flat", c.format == 0 ? "avi" : "mov", c.straight, &writer);
	ASSERT_EQ(0, writer.Close());
	std::vector<uint32_t> words = DecodeWithFfmpeg(path);
	ASSERT_EQ(size_t(16 * 8), words.size());
	auto rgba = [&words](int x, int y) {
		uint32_t w = words[size_t(y * 16 + x)];
		return Rgba{int(w >> 16 & 0xFF), int(w >> 8 & 0xFF), int(w & 0xFF), int(w >> 24)};
	};
	EXPECT_TRUE(NearRgba(Rgba{104, 59, 39, 255}, rgba(3, 4), 4));
	EXPECT_TRUE(NearRgba(Rgba{10, 20, 30, 255}, rgba(12, 4), 4));
}

INSTANTIATE_TEST_SUITE_P(Formats, MoviesWithoutAlpha, ::testing::Values(
	MovieCase{"Avi", 0, false}, MovieCase{"AviStraight", 0, true},
	MovieCase{"QuickTime", 1, false}, MovieCase{"QuickTimeStraight", 1, true}),
	[](const ::testing::TestParamInfo<MovieCase>& info) { return std::string(info.param.name); });

struct RateCase {
	const char* name;
	int format;
	float fps;
	int frames;
	const char* rate;	// as ffprobe reports it
	double seconds;
};

void
PrintTo(const RateCase& c, std::ostream* out)
{
	*out << c.name;
}

class MovieRates : public MovieFiles, public ::testing::WithParamInterface<RateCase> {};

// The document's rate exactly, and the soundtrack (longer than the movie)
// for as long as the frames last.
TEST_P(MovieRates, RateDurationAndSoundAreExact)
{
	if (!HaveFfmpegTools())
		GTEST_SKIP() << "ffmpeg is not installed";
	const RateCase& c = GetParam();
	std::string tone = TempPath("tone.wav");
	RunCommand("ffmpeg -v error -y -f lavfi -i sine=frequency=440:sample_rate=8000:duration=3 "
		"-ac 1 -c:a pcm_s16le '" + tone + "'");
	AddFill(rgb_color{200, 100, 50, 255}, 0, 7);
	fMovieFrames = c.frames;
	MovieWriter writer;
	std::string path = TempPath(c.format == 0 ? "rate.avi" : "rate.mov");
	ASSERT_EQ(0, writer.Open(path.c_str(), c.fps, c.frames, &fOutput, c.format, nullptr, true));
	Render(kMovieFormatId, "rate", c.format == 0 ? "avi" : "mov", false, &writer);
	ASSERT_TRUE(writer.AddSound(tone.c_str()));
	ASSERT_EQ(0, writer.Close());

	EXPECT_EQ(c.rate, ProbeStream(path, "v", "r_frame_rate"));
	EXPECT_EQ(std::to_string(c.frames), ProbeStream(path, "v", "nb_read_frames", true));
	EXPECT_NEAR(c.seconds, std::atof(ProbeStream(path, "v", "duration").c_str()), 1e-6);
	EXPECT_NEAR(c.seconds, DecodedSoundSeconds(path, 8000), 1.0 / 8000 + 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Rates, MovieRates, ::testing::Values(
	RateCase{"AviTwelveAndAHalf", 0, 12.5f, 10, "25/2", 0.8},
	RateCase{"AviNtsc", 0, 29.97f, 30, "2997/100", 30 * 100 / 2997.0},
	RateCase{"QuickTimeTwelveAndAHalf", 1, 12.5f, 10, "25/2", 0.8},
	RateCase{"QuickTimeNtsc", 1, 29.97f, 30, "2997/100", 30 * 100 / 2997.0}),
	[](const ::testing::TestParamInfo<RateCase>& info) { return std::string(info.param.name); });

// An MP3 soundtrack reaches the AVI file as PCM samples, as long as the frames.
TEST_F(MovieFiles, AviTakesAnMp3SoundtrackAsPcm)
{
	if (!HaveFfmpegTools())
		GTEST_SKIP() << "ffmpeg is not installed";
	std::string tone = TempPath("tone.mp3");
	RunCommand("ffmpeg -v error -y -f lavfi -i sine=frequency=440:sample_rate=22050:duration=3 "
		"-ac 1 -c:a libmp3lame '" + tone + "'");
	AddFill(rgb_color{200, 100, 50, 255}, 0, 7);
	fMovieFrames = 12;
	MovieWriter writer;
	std::string path = TempPath("mp3.avi");
	ASSERT_EQ(0, writer.Open(path.c_str(), 12.0f, 12, &fOutput, 0, nullptr, true));
	Render(kMovieFormatId, "mp3", "avi", false, &writer);
	ASSERT_TRUE(writer.AddSound(tone.c_str()));
	ASSERT_EQ(0, writer.Close());
	EXPECT_EQ("pcm_s16le", ProbeStream(path, "a", "codec_name"));
	EXPECT_EQ("22050", ProbeStream(path, "a", "sample_rate"));
	EXPECT_NEAR(1.0, DecodedSoundSeconds(path, 22050), 1.0 / 22050 + 1e-6);
}

}	// namespace

}	// namespace renderjob_outputs_test
