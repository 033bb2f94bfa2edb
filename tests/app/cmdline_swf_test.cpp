// tests/app/cmdline_swf_test.cpp: "vanu -r -f swf": the movie's header, frames
// and sound as the independent parsers of swf_check.py read them, and the
// document preparation of PrepareSWFLayers.
#include "app/cmdline_renderer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/vanu_preferences.h"
#include "app/vanuapp.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "gui/qe_startup.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanudoc.h"
#include "tests/support/swf_report.h"
#include "tests/support/temp_home.h"

namespace cmdline_swf_test {

namespace {

// Runs the program's command-line entry point in-process to render a small document as SWF, then
// compares the movie's header, frames and sound with what an independent parser reports. A test on
// this fixture works on its own copy of the document, may edit that copy before rendering, and
// afterwards finds the captured standard output and error in the fixture's strings. The last suite
// leaves the command line out and calls the layer preparation directly on a document built in
// memory.
class CommandLineSwf : public ::testing::Test {
protected:
	void SetUp() override
	{
		fFolder = fHome.Root() + "/work";
		std::filesystem::create_directories(fFolder);
		fDoc = fFolder + "/square.vanu";
		std::filesystem::copy_file(std::string(VANU_TEST_DATA_DIR) + "/render/square.vanu", fDoc);
	}

	// ResetPreferences takes no object, so what it resets outlives the fixture; without the call,
	// one render's settings could reach the next test.
	void TearDown() override { ResetPreferences(); }

	int Render(std::vector<std::string> arguments)
	{
		// The pointers borrow from the strings in arguments, which is a by-value parameter and so
		// lives until the program call has returned.
		std::vector<const char*> argv = {"vanu", "-r"};
		for (const std::string& argument : arguments)
			argv.push_back(argument.c_str());
		// GoogleTest allows one active capture per stream, so both are ended before returning; a
		// test may then call Render again.
		testing::internal::CaptureStdout();
		testing::internal::CaptureStderr();
		int status = ProgramMain(int(argv.size()), argv.data(), AppMain);
		fErrors = testing::internal::GetCapturedStderr();
		fOutput = testing::internal::GetCapturedStdout();
		return status;
	}

	// A line of the document replaced by the text.
	void EditDocument(const std::string& line, const std::string& text)
	{
		std::string document = TempHome::ReadFile(fDoc);
		// Replaces the first match only. If the text is missing, find gives npos and replace
		// throws, so the test fails instead of rendering an unedited document.
		document.replace(document.find(line), line.size(), text);
		TempHome::WriteFile(fDoc, document);
	}

	SwfReport Check(const std::string& path)
	{
		std::string error;
		SwfReport report = CheckSwf(path, true, &error);
		// A non-fatal check: the empty report is still returned, so callers must test the size or
		// use at() before they index into it.
		EXPECT_FALSE(report.empty()) << error;
		return report;
	}

	std::string Path(const std::string& name) const { return fFolder + "/" + name; }

	TempHome fHome;
	std::string fFolder;
	std::string fDoc;
	std::string fOutput;
	std::string fErrors;
};

// Frames 1 to 3 of a 64 x 48 document at 12 frames a second.
struct SwfRangeCase {
	const char* name;
	// Appended after "-f swf", so CaseOfTheWord passes -f twice, with the upper-case word second.
	std::vector<std::string> options;
	bool extraFrame;
	// Frames a second in 8.8 fixed point, as SWF stores it: 12 * 256 = 3072, and 6 * 256 = 1536 at
	// half rate.
	const char* rate88;
	const char* frameCount;
	// Extents are in twips, twenty to a pixel: 64 * 20 = 1280 and 48 * 20 = 960, and half of each
	// with -halfsize.
	const char* xMax;
	const char* yMax;
};

class CommandLineSwfRanges : public CommandLineSwf,
	public ::testing::WithParamInterface<SwfRangeCase> {};

TEST_P(CommandLineSwfRanges, WriteAMovieTheParsersRead)
{
	const SwfRangeCase& c = GetParam();
	// The stereo_separation line serves only as an anchor: it is written back unchanged with the
	// new setting on the line after it.
	if (c.extraFrame)
		EditDocument("stereo_separation -1", "stereo_separation -1\nextra_swf_frame true");
	std::vector<std::string> arguments = {fDoc, "-f", "swf"};
	arguments.insert(arguments.end(), c.options.begin(), c.options.end());
	ASSERT_EQ(0, Render(arguments)) << fOutput;
	EXPECT_EQ("", fOutput);
	// No -o was given, so the movie is expected beside the document, under its name with the
	// extension changed.
	SwfReport report = Check(Path("square.swf"));
	SwfReport header = SwfLinesOf(report, "header");
	// Fatal, because the checks below index header[0]. Values are compared as the text the parser
	// printed, not as numbers.
	ASSERT_EQ(1u, header.size());
	EXPECT_EQ(c.xMax, header[0][4]);
	EXPECT_EQ(c.yMax, header[0][5]);
	EXPECT_EQ(c.rate88, header[0][6]);
	EXPECT_EQ(c.frameCount, header[0][7]);
	EXPECT_EQ((std::vector<std::string>{"background", "255", "255", "255"}),
		SwfLinesOf(report, "background").at(0));
	EXPECT_FALSE(SwfLinesOf(report, "place").empty());
}

// HalfRateOfTwo depends on integer division: (2 - 1) / 2 + 1 = 1, so a single frame is left. The
// lambda turns each case name into part of the test name, so names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Ranges, CommandLineSwfRanges, ::testing::Values(
	SwfRangeCase{"Whole", {}, false, "3072", "3", "1280", "960"},
	SwfRangeCase{"CaseOfTheWord", {"-f", "SWF"}, false, "3072", "3", "1280", "960"},
	// frames 1 and 3 at 6 frames a second: (3 - 1) / 2 + 1
	SwfRangeCase{"HalfRate", {"-halffps", "yes"}, false, "1536", "2", "1280", "960"},
	SwfRangeCase{"HalfRateOfTwo", {"-halffps", "yes", "-end", "2"}, false, "1536", "1",
		"1280", "960"},
	SwfRangeCase{"ExtraFrame", {}, true, "3072", "4", "1280", "960"},
	SwfRangeCase{"HalfSize", {"-halfsize", "yes"}, false, "3072", "3", "640", "480"}),
	[](const ::testing::TestParamInfo<SwfRangeCase>& info) { return info.param.name; });

// The MP3 soundtrack of a render from the document's first frame becomes a
// sound stream; a later start has none, and a rate SWF cannot carry gives a
// movie without sound and a note on standard error.
struct SwfSoundCase {
	const char* name;
	const char* file;
	// Kept as text because it goes straight onto the command line as the value of -start.
	const char* start;
	bool sound;
	// Separate from the sound flag: a later start loses the sound without this note, while an
	// unsupported rate loses it and gives the note.
	bool note;
};

class CommandLineSwfSound : public CommandLineSwf,
	public ::testing::WithParamInterface<SwfSoundCase> {};

TEST_P(CommandLineSwfSound, StreamsTheSoundtrack)
{
	const SwfSoundCase& c = GetParam();
	std::string sound = Path("tone.mp3");
	// Every case's file is copied to the same name, tone.mp3, so the document edit below doesn't
	// depend on which recording is used.
	std::filesystem::copy_file(std::string(VANU_TEST_DATA_DIR) + "/swf/" + c.file, sound);
	EditDocument("stereo_separation -1", "stereo_separation -1\nsoundtrack \"" + sound + "\"");
	ASSERT_EQ(0, Render({fDoc, "-f", "swf", "-start", c.start, "-o", Path("sound.swf")}))
		<< fOutput;
	SwfReport report = Check(Path("sound.swf"));
	SwfReport streams = SwfLinesOf(report, "sound");
	ASSERT_EQ(c.sound ? 1u : 0u, streams.size());
	if (c.sound) {
		EXPECT_EQ("mp3", streams[0][4]);
	}
	// Comparing with the flag checks both directions, so a note that appears for a supported rate
	// fails the test too.
	EXPECT_EQ(c.note, fErrors.find("cannot carry this sample rate") != std::string::npos)
		<< fErrors;
}

INSTANTIATE_TEST_SUITE_P(Soundtracks, CommandLineSwfSound, ::testing::Values(
	SwfSoundCase{"FirstFrame", "tone_44100_stereo.mp3", "1", true, false},
	SwfSoundCase{"LaterStart", "tone_44100_stereo.mp3", "2", false, false},
	SwfSoundCase{"RateSwfCannotCarry", "tone_48000_stereo.mp3", "1", false, true}),
	[](const ::testing::TestParamInfo<SwfSoundCase>& info) { return info.param.name; });

TEST_F(CommandLineSwf, UnwritableOutputIsReported)
{
	// The folder "none" is never created, so the output file can't be opened. The message is
	// expected on standard output, with exit status 1.
	EXPECT_EQ(1, Render({fDoc, "-f", "swf", "-o", Path("none/x.swf")}));
	EXPECT_EQ("Error writing file: " + Path("none/x.swf") + "\n", fOutput);
}

// A document larger than 1024 pixels on a side is scaled to 1024 on its
// longer side, the output buffer with it.
struct PrepareCase {
	int width, height;
	int preparedWidth, preparedHeight;
};

class PrepareSwfLayers : public ::testing::TestWithParam<PrepareCase> {};

TEST_P(PrepareSwfLayers, ScalesTheDocumentToTheLimit)
{
	const PrepareCase& c = GetParam();
	VanuDoc doc;
	doc.SetShape(c.width, c.height);
	QE_PixelBuffer output;
	// The buffer starts at the document's own size, so the checks below can tell whether it was
	// resized along with the document.
	ASSERT_EQ(QE_OK, output.Allocate(c.width, c.height, 32));
	RenderSettings settings;
	InitRenderSettings(settings);
	// Settings only point at the two locals, and the preparation changes both in place; that is
	// why the results are read from doc and output.
	settings.fDocument = &doc;
	settings.fOutput = &output;
	PrepareSWFLayers(settings, nullptr);
	EXPECT_EQ(c.preparedWidth, doc.Width());
	EXPECT_EQ(c.preparedHeight, doc.Height());
	EXPECT_EQ(c.preparedWidth, output.Width());
	EXPECT_EQ(c.preparedHeight, output.Height());
}

// The shorter side is scaled by 1024 / longer side and rounded to nearest: for 1000 x 3000, 1000 *
// 1024 / 3000 = 341.33 gives 341. Documents already within the limit keep their size and are never
// enlarged, and 1024 itself counts as within it.
INSTANTIATE_TEST_SUITE_P(Sizes, PrepareSwfLayers, ::testing::Values(
	PrepareCase{2000, 1000, 1024, 512},
	PrepareCase{1000, 500, 1000, 500},		// what -halfsize leaves of 2000 x 1000
	PrepareCase{1000, 3000, 341, 1024},
	PrepareCase{1500, 1500, 1024, 1024},
	PrepareCase{1024, 1024, 1024, 1024},
	PrepareCase{2050, 1025, 1024, 512},		// 512.0 exactly
	PrepareCase{3000, 1001, 1024, 342},		// 341.67 rounds up
	PrepareCase{2048, 3, 1024, 2}));		// 1.5 rounds away from zero

}	// namespace

}  // namespace cmdline_swf_test
