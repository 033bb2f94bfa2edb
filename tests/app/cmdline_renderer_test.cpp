// tests/app/cmdline_renderer_test.cpp
#include "app/cmdline_renderer.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/vanuapp.h"
#include "app/vanu_preferences.h"
#include "core/qe_filereplacement.h"
#include "core/qe_filestream.h"
#include "core/qe_imagecodec.h"
#include "core/qe_path.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "core/qe_thread.h"
#include "core/qe_blendmodes.h"
#include "gui/qe_startup.h"
#include "gui/qe_startup_hooks.h"
#include "lib_vanu/animinterp.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/imagelayer.h"
#include "lib_vanu/particlelayer.h"
#include "lib_vanu/vanudoc.h"
#include "render/framecrew.h"
#include "render/renderjob.h"
#include "tests/support/core_scope.h"
#include "tests/support/full_disk.h"
#include "tests/support/image_files.h"
#include "tests/support/memory_groups.h"
#include "tests/support/psd_report.h"
#include "tests/support/shared_folder_moves.h"
#include "tests/support/temp_home.h"

namespace cmdline_renderer_test {

namespace {

std::string
RunShell(const std::string& command, int* status = nullptr)
{
	std::string output;
	FILE* pipe = popen(command.c_str(), "r");
	if (pipe == nullptr)
		return output;
	char buffer[4096];
	size_t count;
	while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0)
		output.append(buffer, count);
	int result = pclose(pipe);
	if (status != nullptr)
		*status = result;
	return output;
}

bool
HaveProgram(const char* name)
{
	int status = -1;
	RunShell(std::string("command -v ") + name + " >/dev/null 2>&1", &status);
	return status == 0;
}

// The picture as ImageMagick reads it: "FORMAT WIDTH HEIGHT".
std::string
Identify(const std::string& path)
{
	return RunShell("identify -format '%m %w %h' '" + path + "[0]' 2>/dev/null");
}

class CommandLineRender : public ::testing::Test {
protected:
	void SetUp() override
	{
		fFolder = fHome.Root() + "/work";
		std::filesystem::create_directories(fFolder);
		fDoc = fFolder + "/square.vanu";
		std::filesystem::copy_file(std::string(VANU_TEST_DATA_DIR) + "/render/square.vanu", fDoc);
	}

	void TearDown() override { ResetPreferences(); }

	// The whole program as "vanu -r" and the arguments, standard output kept.
	int Render(std::vector<std::string> arguments)
	{
		std::vector<const char*> argv = {"vanu", "-r"};
		for (const std::string& argument : arguments)
			argv.push_back(argument.c_str());
		testing::internal::CaptureStdout();
		int status = ProgramMain(int(argv.size()), argv.data(), AppMain);
		fOutput = testing::internal::GetCapturedStdout();
		return status;
	}

	std::string Path(const std::string& name) const { return fFolder + "/" + name; }
	bool Exists(const std::string& name) const { return std::filesystem::exists(Path(name)); }

	std::vector<std::string> Files() const
	{
		std::vector<std::string> names;
		for (const auto& entry : std::filesystem::directory_iterator(fFolder))
			names.push_back(entry.path().filename().string());
		std::sort(names.begin(), names.end());
		return names;
	}

	// A picture written by the render, through the program's own reader.
	bool Load(const std::string& name, QE_PixelBuffer* buffer)
	{
		InitImageCodecs();
		bool loaded = LoadImage(QE_Path(Path(name).c_str()), buffer, 0) == QE_OK;
		FreeImageCodecs();
		return loaded;
	}

	TempHome fHome;
	std::string fFolder;
	std::string fDoc;
	std::string fOutput;
};

TEST_F(CommandLineRender, VerboseRenderWritesNumberedPicturesAndReportsProgress)
{
	std::filesystem::create_directories(Path("out"));
	ASSERT_EQ(0, Render({fDoc, "-f", "png", "-o", Path("out/x.png"), "-start", "1", "-end", "3",
		"-v"})) << fOutput;
	std::regex report(
		"Frame 1 \\(1/3\\)\n"
		"Frame 2 \\(2/3\\)\t[0-9]+\\.[0-9]{2} secs/frame\t[0-9]+\\.[0-9]{2} secs remaining\n"
		"Frame 3 \\(3/3\\)\t[0-9]+\\.[0-9]{2} secs/frame\t[0-9]+\\.[0-9]{2} secs remaining\n"
		"Done!\n");
	EXPECT_TRUE(std::regex_match(fOutput, report)) << fOutput;
	for (const char* name : {"out/x0001.png", "out/x0002.png", "out/x0003.png"}) {
		QE_PixelBuffer picture;
		ASSERT_TRUE(Load(name, &picture)) << name;
		EXPECT_EQ(64, picture.Width());
		EXPECT_EQ(48, picture.Height());
	}
	EXPECT_FALSE(Exists("out/x0004.png"));
	EXPECT_FALSE(Exists("out/x0000.png"));
}

TEST_F(CommandLineRender, QuietRenderPrintsNothing)
{
	EXPECT_EQ(0, Render({fDoc, "-f", "bmp"}));
	EXPECT_EQ("", fOutput);
	EXPECT_TRUE(Exists("square0003.bmp"));
}

struct FormatCase {
	const char* word;
	const char* file;		// derived from the document's name
	const char* identified;	// ImageMagick's format name
};

class CommandLineFormats : public CommandLineRender,
	public ::testing::WithParamInterface<FormatCase> {};

TEST_P(CommandLineFormats, WritesFilesOtherReadersAccept)
{
	if (!HaveProgram("identify"))
		GTEST_SKIP() << "ImageMagick's identify is not installed";
	const FormatCase& c = GetParam();
	ASSERT_EQ(0, Render({fDoc, "-f", c.word, "-start", "2", "-end", "2"})) << fOutput;
	EXPECT_EQ(std::string(c.identified) + " 64 48", Identify(Path(c.file)));
}

INSTANTIATE_TEST_SUITE_P(Words, CommandLineFormats, ::testing::Values(
	FormatCase{"JPEG", "square0002.jpg", "JPEG"},
	FormatCase{"bmp", "square0002.bmp", "BMP3"},
	FormatCase{"tga", "square0002.tga", "TGA"},
	FormatCase{"png", "square0002.png", "PNG"},
	FormatCase{"Psd", "square0002.psd", "PSD"}));

TEST_F(CommandLineRender, PsdHasOneLayerRecordWithPixelsPerDrawnLayer)
{
	ASSERT_EQ(0, Render({fDoc, "-f", "psd", "-start", "1", "-end", "1", "-layerfx", "no"}));
	std::string error;
	PsdReport report = ReadPsdReport(Path("square0001.psd"), &error);
	ASSERT_FALSE(report.empty()) << error;
	PsdReport size = PsdLinesOf(report, "size");
	ASSERT_EQ(1u, size.size());
	EXPECT_EQ("64", size[0][1]);
	PsdReport layers = PsdLinesOf(report, "layer");
	ASSERT_EQ(1u, layers.size());
	EXPECT_EQ("Square", layers[0][2]);
	EXPECT_EQ(1u, PsdLinesOf(report, "pixels").size());
}

// The straight-alpha pixels of one PSD layer, one word 0xAARRGGBB each.
std::vector<uint32_t>
PsdLayerPixels(const PsdReport& report, size_t layer)
{
	std::vector<uint32_t> words;
	PsdReport pixels = PsdLinesOf(report, "pixels");
	if (layer >= pixels.size() || pixels[layer].size() < 3)
		return words;
	std::istringstream text(pixels[layer][2]);
	std::string word;
	while (text >> word)
		words.push_back(uint32_t(std::stoul(word, nullptr, 16)));
	return words;
}

bool
Within(uint32_t a, uint32_t b, int tolerance)
{
	for (int shift = 0; shift < 32; shift += 8) {
		if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance)
			return false;
	}
	return true;
}

// A half-transparent fill on a half-opaque layer: the layer's pixels in the
// PSD file are straight alpha whether or not layer effects are on (a layer
// without them used to reach the file premultiplied), and the layer's
// opacity goes into its record, not into the pixels.
TEST_F(CommandLineRender, PsdLayerPixelsAreStraightWithAndWithoutLayerEffects)
{
	std::string text = TempHome::ReadFile(fDoc);
	text.replace(text.find("0.9 0.2 0.1 1"), 13, "0.9 0.2 0.1 0.5");
	text.replace(text.find("\tname \"Square\"\n"), 15,
		"\tname \"Square\"\n\talpha\n\t[\n\t\tkeys 1\n\t\t\t0 1 0 0 0.5\n\t]\n");
	TempHome::WriteFile(fDoc, text);
	ASSERT_EQ(0, Render({fDoc, "-f", "psd", "-end", "2", "-start", "2", "-layerfx", "no",
		"-o", Path("plain.psd")})) << fOutput;
	ASSERT_EQ(0, Render({fDoc, "-f", "psd", "-end", "2", "-start", "2", "-o", Path("fx.psd")}))
		<< fOutput;

	std::string error;
	PsdReport plain = ReadPsdReport(Path("plain0002.psd"), &error);
	ASSERT_FALSE(plain.empty()) << error;
	PsdReport effects = ReadPsdReport(Path("fx0002.psd"), &error);
	ASSERT_FALSE(effects.empty()) << error;
	for (const PsdReport* report : {&plain, &effects}) {
		PsdReport layers = PsdLinesOf(*report, "layer");
		ASSERT_EQ(1u, layers.size());
		EXPECT_EQ("128", layers[0][4]);
	}
	std::vector<uint32_t> without = PsdLayerPixels(plain, 0);
	std::vector<uint32_t> with = PsdLayerPixels(effects, 0);
	ASSERT_EQ(size_t(64 * 48), without.size());
	ASSERT_EQ(without.size(), with.size());
	int differing = 0;
	for (size_t i = 0; i < with.size(); i++)
		differing += Within(without[i], with[i], 1) ? 0 : 1;
	EXPECT_EQ(0, differing);
	// The middle of the square holds the fill colour itself, half transparent
	// (premultiplied it would be 0x80731A0D), within the rounding of drawing at
	// half alpha and straightening again.
	uint32_t middle = without[size_t(24 * 64 + 32)];
	EXPECT_TRUE(Within(0x80E6331Au, middle, 3)) << std::hex << middle;
}

// The system's Python, which has the distribution's Pillow, before any other
// on PATH.
std::string
Python()
{
	struct stat info;
	return stat("/usr/bin/python3", &info) == 0 ? "/usr/bin/python3" : "python3";
}

// Pillow's "pixels far-off worst" for two pictures of one size: how many
// pixels have a channel more than 4 apart, and the largest difference.
const char* const kPillowCompare =
	"import sys\n"
	"from PIL import Image, ImageChops\n"
	"a = Image.open(sys.argv[1]).convert('RGB')\n"
	"b = Image.open(sys.argv[2]).convert('RGB')\n"
	"if a.size != b.size:\n"
	"    sys.exit('sizes %s and %s' % (a.size, b.size))\n"
	"d = list(ImageChops.difference(a, b).getdata())\n"
	"print(len(d), sum(1 for p in d if max(p) > 4), max(max(p) for p in d))\n";

// The merged image, what viewers and thumbnails show of a PSD file, is the
// frame the BMP render gives, for layers of every blend mode at 60 %, a
// picture layer in Overlay at 70 % and a layer with a shadow; each record
// keeps its mode and opacity for the programs that compose the layers.
TEST_F(CommandLineRender, PsdMergedImageIsTheFrameForEveryBlendMode)
{
	if (RunShell(Python() + " -c 'import PIL' 2>/dev/null && echo yes") != "yes\n")
		GTEST_SKIP() << "Pillow is not installed";
	std::string doc = Path("blend_modes.vanu");
	std::filesystem::copy_file(std::string(VANU_TEST_DATA_DIR) + "/render/blend_modes.vanu", doc);
	std::filesystem::create_directories(fHome.Root() + "/images");
	std::filesystem::copy_file(std::string(VANU_TEST_DATA_DIR) + "/images/picture_320x240.png",
		fHome.Root() + "/images/picture_320x240.png");
	ASSERT_EQ(0, Render({doc, "-f", "bmp", "-o", Path("frame.bmp")})) << fOutput;
	ASSERT_EQ(0, Render({doc, "-f", "psd", "-o", Path("frame.psd")})) << fOutput;

	TempHome::WriteFile(Path("compare.py"), kPillowCompare);
	std::string compared = RunShell(Python() + " '" + Path("compare.py") + "' '"
		+ Path("frame0001.bmp") + "' '" + Path("frame0001.psd") + "' 2>&1");
	EXPECT_EQ("19200 0", compared.substr(0, compared.rfind(' '))) << compared;

	std::string error;
	PsdReport report = ReadPsdReport(Path("frame0001.psd"), &error);
	ASSERT_FALSE(report.empty()) << error;
	std::vector<std::string> records;
	for (const std::vector<std::string>& layer : PsdLinesOf(report, "layer"))
		records.push_back(layer[2] + " " + layer[3] + " " + layer[4]);
	std::vector<std::string> expected = {"Ground norm 255", "Multiply mul  153",
		"Screen scrn 153", "Overlay over 153", "Add norm 153", "Difference diff 153",
		"Hue hue  153", "Saturation sat  153", "Color colr 153", "Luminosity lum  153",
		"Shadowed norm 255", "Picture over 179"};
	EXPECT_EQ(expected, records);
}

// What a stepped render saw: the job's frame once frame 1 was finished.
int sFrameAfterStop = 0;

// Starts the command-line render of the kept command line, steps its job
// until the first frame is finished, and stops it there.
int
RenderFirstFrameOnly()
{
	VanuApp app;
	CommandLineRenderer renderer;
	int status = renderer.Start();
	if (status != RENDER_EXIT_OK)
		return status;
	int first = renderer.Job()->CurrentFrame();
	while (renderer.Job()->CurrentFrame() == first && renderer.Step()) {
	}
	sFrameAfterStop = renderer.Job()->CurrentFrame();
	return renderer.Finish();
}

class CommandLineLongRange : public CommandLineRender,
	public ::testing::WithParamInterface<const char*> {};

// A range up to the largest int or beyond it: the last frame is held at the
// last one a document can have, and nothing is done per frame of the range
// before the first frame renders.
TEST_P(CommandLineLongRange, StartsAtOnceAndCountsTheWholeRange)
{
	std::string doc = Path("ball_path.vanu");
	std::filesystem::copy_file(std::string(VANU_TEST_DATA_DIR) + "/../../examples/ball_path.vanu",
		doc);
	std::string out = Path("h.png");
	std::vector<const char*> argv = {"vanu", "-r", doc.c_str(), "-f", "png", "-o", out.c_str(),
		"-end", GetParam(), "-v"};
	sFrameAfterStop = 0;
	testing::internal::CaptureStdout();
	int status = ProgramMain(int(argv.size()), argv.data(), RenderFirstFrameOnly);
	fOutput = testing::internal::GetCapturedStdout();
	ASSERT_EQ(0, status) << fOutput;
	EXPECT_EQ(2, sFrameAfterStop);
	EXPECT_EQ(std::string("Frame ") + GetParam() + " is beyond the last frame a document can "
		"have: frame 1000000 is used.\nFrame 1 (1/1000000)\n", fOutput);
	EXPECT_EQ((std::vector<std::string>{"ball_path.vanu", "h0001.png", "square.vanu"}), Files());
}

INSTANTIATE_TEST_SUITE_P(Ends, CommandLineLongRange, ::testing::Values("2147483647",
	"99999999999"));

// A document without simulation goes straight to a far frame instead of
// through every frame before it.
TEST_F(CommandLineRender, AFrameNearTheIntLimitRendersAtTheLastFrameADocumentCanHave)
{
	ASSERT_EQ(0, Render({fDoc, "-f", "png", "-o", Path("far.png"), "-start", "2147483647",
		"-end", "2147483647"})) << fOutput;
	EXPECT_NE(std::string::npos, fOutput.find("Frame 2147483647 is beyond the last frame a "
		"document can have: frame 1000000 is used.\n"));
	EXPECT_TRUE(Exists("far1000000.png")) << fOutput;
}

TEST_F(CommandLineRender, MoviesDeclareTheFramesTheyGet)
{
	if (!HaveProgram("ffprobe"))
		GTEST_SKIP() << "ffprobe is not installed";
	// Frames 1, 3 and 5 at half frame rate.
	ASSERT_EQ(0, Render({fDoc, "-f", "qt", "-start", "1", "-end", "5", "-halffps", "yes",
		"-o", Path("clip.mov")})) << fOutput;
	std::string probe = RunShell("ffprobe -v error -count_frames -select_streams v:0 "
		"-show_entries stream=nb_read_frames,width,height -of csv=p=0 '" + Path("clip.mov") + "'");
	EXPECT_EQ("64,48,3\n", probe);
}

struct MessageCase {
	const char* name;
	std::vector<std::string> arguments;	// "DOC" stands for the test document
	std::string output;					// "DOC" likewise
	int status;
};

void
PrintTo(const MessageCase& c, std::ostream* out)
{
	*out << c.name;
}

class CommandLineMessages : public CommandLineRender,
	public ::testing::WithParamInterface<MessageCase> {};

TEST_P(CommandLineMessages, PrintsTheMessageAndExitsWithItsStatus)
{
	const MessageCase& c = GetParam();
	TempHome::WriteFile(Path("broken.vanu"), "application/x-vnd.qe_vanudoc\nversion 14\nbogus\n");
	std::filesystem::create_directories(Path("folder.vanu"));
	std::vector<std::string> arguments;
	for (const std::string& argument : c.arguments)
		arguments.push_back(argument == "DOC" ? fDoc : (argument[0] == '@' ? Path(argument.substr(1))
			: argument));
	EXPECT_EQ(c.status, Render(arguments));
	std::string expected = std::regex_replace(c.output, std::regex("@"), fFolder + "/");
	EXPECT_EQ(expected, fOutput);
	EXPECT_EQ((std::vector<std::string>{"broken.vanu", "folder.vanu", "square.vanu"}), Files());
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLineMessages, ::testing::Values(
	MessageCase{"NoInput", {"-v", "-f", "png"}, "No input file specified.\n", 2},
	MessageCase{"WrongType", {"picture.png"}, "Unrecognized argument: picture.png\n", 2},
	MessageCase{"SecondDocument", {"DOC", "Other.VANU"}, "Unrecognized argument: Other.VANU\n", 2},
	MessageCase{"Missing", {"@missing.vanu"}, "File could not be opened: @missing.vanu\n", 1},
	MessageCase{"Folder", {"@folder.vanu"}, "File could not be opened: @folder.vanu\n", 1},
	MessageCase{"Broken", {"@broken.vanu", "-f", "png"},
		"Error loading document: Unknown keyword: bogus at line 3\n", 1},
	MessageCase{"NoFolder", {"DOC", "-f", "png", "-o", "@none/x.png"},
		"Error writing file: @none/x0001.png\n", 1},
	MessageCase{"MovieOverInput", {"DOC", "-f", "qt", "-o", "@square.vanu"},
		"The output would overwrite the document: @square.vanu\n", 2},
	MessageCase{"UnknownFormatAvi", {"DOC", "-f", "avi", "-o", "@x.avi"},
		"Unknown output format: \"avi\" (the formats are jpeg, bmp, tga, png, psd, qt and swf)\n",
		2},
	MessageCase{"UnknownFormatGif", {"DOC", "-f", "gif"},
		"Unknown output format: \"gif\" (the formats are jpeg, bmp, tga, png, psd, qt and swf)\n",
		2},
	MessageCase{"UnknownAfterKnown", {"DOC", "-f", "png", "-f", "GIF"},
		"Unknown output format: \"GIF\" (the formats are jpeg, bmp, tga, png, psd, qt and swf)\n",
		2}),
	[](const ::testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.name); });

struct KeptOutputCase {
	const char* name;
	const char* format;
	const char* target;		// "file" (holding "old bytes"), "device" or "folder"
	const char* fps;		// of the document
	const char* said;		// "@" stands for the output path
};

void
PrintTo(const KeptOutputCase& c, std::ostream* out)
{
	*out << c.name;
}

class CommandLineKeptOutput : public CommandLineRender,
	public ::testing::WithParamInterface<KeptOutputCase> {};

// A movie that cannot be made leaves what is at its path as it was: a file
// keeps its bytes, a device node (or a folder) stays what it is, and nothing
// else is left beside it.
TEST_P(CommandLineKeptOutput, MovieThatCannotBeMadeLeavesThePathAlone)
{
	const KeptOutputCase& c = GetParam();
	std::string text = TempHome::ReadFile(fDoc);
	text = std::regex_replace(text, std::regex("\nfps 12\r?\n"), std::string("\nfps ") + c.fps
		+ "\n");
	TempHome::WriteFile(fDoc, text);
	std::string out = Path("out");
	std::string target = c.target;
	std::filesystem::file_type kind = std::filesystem::file_type::regular;
	if (target == "file") {
		TempHome::WriteFile(out, "old bytes");
	} else if (target == "folder") {
		std::filesystem::create_directories(out);
		kind = std::filesystem::file_type::directory;
	} else {
		if (geteuid() != 0 || mknod(out.c_str(), S_IFCHR | 0600, makedev(1, 3)) != 0)
			GTEST_SKIP() << "a device node needs root";
		kind = std::filesystem::file_type::character;
	}
	EXPECT_EQ(RENDER_EXIT_FAILED, Render({fDoc, "-f", c.format, "-o", out}));
	EXPECT_EQ(std::regex_replace(c.said, std::regex("@"), out), fOutput);
	EXPECT_EQ(kind, std::filesystem::symlink_status(out).type());
	if (target == "file") {
		EXPECT_EQ("old bytes", TempHome::ReadFile(out));
	}
	EXPECT_EQ((std::vector<std::string>{"out", "square.vanu"}), Files());
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLineKeptOutput, ::testing::Values(
	KeptOutputCase{"QuickTimeTooFastOverAFile", "qt", "file", "1000000000",
		"Error creating output movie.\n"},
	KeptOutputCase{"QuickTimeOverADevice", "qt", "device", "12", "Error creating output movie.\n"},
	KeptOutputCase{"QuickTimeOverAFolder", "qt", "folder", "12", "Error creating output movie.\n"},
	KeptOutputCase{"SwfOverADevice", "swf", "device", "12", "Error writing file: @\n"},
	KeptOutputCase{"SwfOverAFolder", "swf", "folder", "12", "Error writing file: @\n"}),
	[](const ::testing::TestParamInfo<KeptOutputCase>& info) {
		return std::string(info.param.name);
	});

// The render with standard error kept as well, where the cause of a write
// error goes.
class CommandLineWriteErrors : public CommandLineRender {
protected:
	int RenderKeepingErrors(std::vector<std::string> arguments)
	{
		testing::internal::CaptureStderr();
		int status = Render(std::move(arguments));
		fErrors = testing::internal::GetCapturedStderr();
		return status;
	}

	std::string fErrors;
};

// Another user's link in a shared sticky folder, at a picture's, a movie's
// or an SWF movie's path, to a file or nowhere: it is not followed, as the
// system would not follow it, so the file keeps its bytes and nothing is
// made where the link leads.
struct PlantedLinkCase {
	const char* name;
	const char* format;
	const char* output;		// in the shared folder
	const char* linked;		// the name the link has there
	bool dangling;
	const char* said;		// "@" stands for the shared folder
};

void
PrintTo(const PlantedLinkCase& c, std::ostream* out)
{
	*out << c.name;
}

class CommandLinePlantedLinks : public CommandLineWriteErrors,
	public ::testing::WithParamInterface<PlantedLinkCase> {};

TEST_P(CommandLinePlantedLinks, AreNotFollowed)
{
	if (geteuid() != 0)
		GTEST_SKIP() << "needs root, to give the link to user nobody";
	const PlantedLinkCase& c = GetParam();
	std::string shared = Path("shared");
	ASSERT_EQ(0, mkdir(shared.c_str(), 0700));
	ASSERT_EQ(0, chmod(shared.c_str(), 01777));
	std::string victim = Path("victim");
	TempHome::WriteFile(victim, "root's own bytes");
	std::string to = c.dangling ? Path("created") : victim;
	std::string link = shared + "/" + c.linked;
	ASSERT_EQ(0, symlink(to.c_str(), link.c_str()));
	ASSERT_EQ(0, lchown(link.c_str(), 65534, 65534));
	EXPECT_EQ(RENDER_EXIT_FAILED, RenderKeepingErrors({fDoc, "-f", c.format, "-o",
		shared + "/" + c.output}));
	EXPECT_EQ(std::regex_replace(c.said, std::regex("@"), shared + "/"), fOutput);
	EXPECT_EQ("Permission denied.\n", fErrors);
	EXPECT_EQ("root's own bytes", TempHome::ReadFile(victim));
	EXPECT_FALSE(std::filesystem::exists(Path("created")));
	EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(shared),
		std::filesystem::directory_iterator()));
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLinePlantedLinks, ::testing::Values(
	PlantedLinkCase{"Picture", "png", "frame.png", "frame0001.png", false,
		"Error writing file: @frame0001.png\n"},
	PlantedLinkCase{"DanglingPicture", "png", "frame.png", "frame0001.png", true,
		"Error writing file: @frame0001.png\n"},
	PlantedLinkCase{"Jpeg", "jpeg", "frame.jpg", "frame0001.jpg", false,
		"Error writing file: @frame0001.jpg\n"},
	PlantedLinkCase{"Bmp", "bmp", "frame.bmp", "frame0001.bmp", false,
		"Error writing file: @frame0001.bmp\n"},
	PlantedLinkCase{"Targa", "tga", "frame.tga", "frame0001.tga", false,
		"Error writing file: @frame0001.tga\n"},
	PlantedLinkCase{"Psd", "psd", "frame.psd", "frame0001.psd", false,
		"Error writing file: @frame0001.psd\n"},
	PlantedLinkCase{"Movie", "qt", "out.mov", "out.mov", false, "Error creating output movie.\n"},
	PlantedLinkCase{"DanglingMovie", "qt", "out.mov", "out.mov", true,
		"Error creating output movie.\n"},
	PlantedLinkCase{"Swf", "swf", "out.swf", "out.swf", false, "Error writing file: @out.swf\n"},
	PlantedLinkCase{"DanglingSwf", "swf", "out.swf", "out.swf", true,
		"Error writing file: @out.swf\n"}),
	[](const ::testing::TestParamInfo<PlantedLinkCase>& info) {
		return std::string(info.param.name);
	});

// A render into a shared folder removes the temporaries its own user's
// killed saves left there, of any file, and never another user's file named
// like one.
TEST_F(CommandLineRender, RenderRemovesOnlyItsOwnUsersLeftovers)
{
	if (geteuid() != 0)
		GTEST_SKIP() << "needs root, to give a file to user nobody";
	std::string shared = Path("shared");
	ASSERT_EQ(0, mkdir(shared.c_str(), 0700));
	ASSERT_EQ(0, chmod(shared.c_str(), 01777));
	std::string theirs = LeftoverOfEndedWriter(shared, "t0001.png");
	std::vector<std::string> mine = {LeftoverOfEndedWriter(shared, "t0002.png"),
		LeftoverOfEndedWriter(shared, "notes.txt")};
	ASSERT_FALSE(theirs.empty() || mine[0].empty() || mine[1].empty());
	TempHome::WriteFile(theirs, "nobody's");
	ASSERT_EQ(0, chown(theirs.c_str(), 65534, 65534));
	ASSERT_EQ(0, Render({fDoc, "-f", "png", "-start", "1", "-end", "3", "-o",
		shared + "/t.png"})) << fOutput;
	EXPECT_EQ("nobody's", TempHome::ReadFile(theirs));
	for (const std::string& left : mine)
		EXPECT_FALSE(std::filesystem::exists(left)) << left;
	for (const char* frame : {"t0001.png", "t0002.png", "t0003.png"})
		EXPECT_TRUE(std::filesystem::exists(shared + "/" + frame)) << frame;
}

// The error line stays as it was; one line on standard error says why, in
// the words of the save alert.
struct WriteCauseCase {
	std::string name;
	std::string format;
	std::string output;		// in the folder
	QE_FileReplacement::CreationHook hook;
	std::string said;		// the error line; "@" stands for the folder
	const char* cause;
};

void
PrintTo(const WriteCauseCase& c, std::ostream* out)
{
	*out << c.name;
}

// Every format onto a full disk, into a missing folder and under a name too
// long, and the failures of one file's own: a folder in its way, its folder
// swapped for a link during the write.
std::vector<WriteCauseCase>
WriteCauseCases()
{
	struct Format { const char* word; const char* extension; bool numbered; bool movie; };
	const Format formats[] = {{"png", ".png", true, false}, {"jpeg", ".jpg", true, false},
		{"bmp", ".bmp", true, false}, {"tga", ".tga", true, false}, {"psd", ".psd", true, false},
		{"qt", ".mov", false, true}, {"swf", ".swf", false, false}};
	const std::string longStem(252, 'n');
	std::vector<WriteCauseCase> cases;
	for (const Format& f : formats) {
		// A movie that cannot be made (its beginning meets the full disk too)
		// says so; the others name the file.
		auto said = [&](const std::string& stem) {
			if (f.movie)
				return std::string("Error creating output movie.");
			return "Error writing file: @" + stem + (f.numbered ? "0001" : "") + f.extension;
		};
		std::string word = f.word;
		cases.push_back({"FullDisk_" + word, word, "full" + std::string(f.extension),
			FillTheDisk, said("full"), "The disk is full."});
		cases.push_back({"NoFolder_" + word, word, "none/x" + std::string(f.extension), nullptr,
			said("none/x"), "No such folder."});
		cases.push_back({"NameTooLong_" + word, word, longStem + f.extension, nullptr,
			said(longStem), "The file name is too long."});
	}
	cases.push_back({"NotARegularFile", "swf", "folder.swf", nullptr,
		"Error writing file: @folder.swf", "Not a regular file."});
	cases.push_back({"FolderSwapped", "png", "out/g.png", SwapFolderForLink,
		"Error writing file: @out/g0001.png", "The folder changed during the write."});
	cases.push_back({"FolderSwappedSwf", "swf", "out/g.swf", SwapFolderForLink,
		"Error writing file: @out/g.swf", "The folder changed during the write."});
	cases.push_back({"FolderSwappedMovie", "qt", "out/g.mov", SwapFolderForLink,
		"Error writing file: @out/g.mov", "The folder changed during the write."});
	return cases;
}

class CommandLineWriteCauses : public CommandLineWriteErrors,
	public ::testing::WithParamInterface<WriteCauseCase> {};

TEST_P(CommandLineWriteCauses, FollowTheErrorLine)
{
	const WriteCauseCase& c = GetParam();
	std::filesystem::create_directories(Path("folder.swf"));
	std::filesystem::create_directories(Path("out"));
	std::filesystem::create_directories(Path("elsewhere"));
	PlannedFolderSwap() = FolderSwap{Path("out"), Path("swapped"), Path("elsewhere")};
	// One frame: with more, the workers' frames would meet the swap in any
	// order.
	QE_FileReplacement::SetCreationHook(c.hook);
	int status = RenderKeepingErrors({fDoc, "-f", c.format, "-start", "1", "-end", "1", "-o",
		Path(c.output)});
	QE_FileReplacement::SetCreationHook(nullptr);
	EXPECT_EQ(RENDER_EXIT_FAILED, status);
	EXPECT_EQ(std::regex_replace(c.said, std::regex("@"), fFolder + "/") + "\n", fOutput);
	EXPECT_EQ(std::string(c.cause) + "\n", fErrors);
	EXPECT_TRUE(std::filesystem::is_empty(Path("elsewhere")));
	// (A full disk is made by taking the temporary's descriptor away.)
	if (c.hook != FillTheDisk) {
		for (const auto& entry : std::filesystem::recursive_directory_iterator(fFolder))
			EXPECT_EQ(std::string::npos, entry.path().string().find(".save-")) << entry.path();
	}
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLineWriteCauses, ::testing::ValuesIn(WriteCauseCases()),
	[](const ::testing::TestParamInfo<WriteCauseCase>& info) { return info.param.name; });

// Names of 244 bytes are written where they are: the temporary's own name
// is kept within the system's limit.
TEST_F(CommandLineRender, NamesOfTwoHundredFortyFourBytesAreWritten)
{
	std::string swf = std::string(240, 's') + ".swf";
	EXPECT_EQ(0, Render({fDoc, "-f", "swf", "-o", Path(swf)})) << fOutput;
	EXPECT_GT(std::filesystem::file_size(Path(swf)), 0u);
	std::string png = std::string(236, 'p') + ".png";
	EXPECT_EQ(0, Render({fDoc, "-f", "png", "-start", "1", "-end", "1", "-o", Path(png)}))
		<< fOutput;
	std::string frame = std::string(236, 'p') + "0001.png";
	ASSERT_EQ(244u, frame.size());
	EXPECT_GT(std::filesystem::file_size(Path(frame)), 0u);
}

// A soundtrack the document names is only taken from a regular file: a pipe
// would block the render for good, a folder is no sound.
TEST_F(CommandLineRender, SoundtrackThatIsNoRegularFileIsLeftOut)
{
	std::string text = TempHome::ReadFile(fDoc);
	text.replace(text.find("stereo_separation -1"), 20, "stereo_separation -1\nsoundtrack \"pipe.wav\"");
	TempHome::WriteFile(fDoc, text);
	ASSERT_EQ(0, mkfifo(Path("pipe.wav").c_str(), 0600));
	EXPECT_EQ(0, Render({fDoc, "-f", "qt", "-o", Path("with_pipe.mov")})) << fOutput;
	EXPECT_GT(std::filesystem::file_size(Path("with_pipe.mov")), 0u);
}

// The soundtrack belongs to the document's first frame: a movie that starts
// later would play it out of step, so it gets none.
TEST_F(CommandLineRender, SoundtrackOnlyWhenTheRenderStartsAtTheFirstFrame)
{
	if (!HaveProgram("ffmpeg") || !HaveProgram("ffprobe"))
		GTEST_SKIP() << "ffmpeg or ffprobe is not installed";
	RunShell("ffmpeg -v error -y -f lavfi -i sine=frequency=440:sample_rate=8000:duration=1 "
		"-ac 1 -c:a pcm_s16le '" + Path("tone.wav") + "'");
	ASSERT_TRUE(Exists("tone.wav"));
	std::string text = TempHome::ReadFile(fDoc);
	text.replace(text.find("stereo_separation -1"), 20,
		"stereo_separation -1\nsoundtrack \"" + Path("tone.wav") + "\"");
	TempHome::WriteFile(fDoc, text);
	ASSERT_EQ(0, Render({fDoc, "-f", "qt", "-o", Path("first.mov")})) << fOutput;
	ASSERT_EQ(0, Render({fDoc, "-f", "qt", "-start", "2", "-o", Path("later.mov")})) << fOutput;
	auto audio = [this](const char* name) {
		return RunShell("ffprobe -v error -select_streams a -show_entries stream=codec_type "
			"-of csv=p=0 '" + Path(name) + "'");
	};
	EXPECT_EQ("audio\n", audio("first.mov"));
	EXPECT_EQ("", audio("later.mov"));
}

struct SoundtrackNoticeCase {
	const char* name;
	const char* format;
	const char* start;	// null: the document's own
	bool soundtrack;
	bool told;
};

class SoundtrackNotice : public CommandLineRender,
	public ::testing::WithParamInterface<SoundtrackNoticeCase> {};

// A movie or SWF movie that gets no soundtrack because it starts after the
// document's first frame says so in one line; pictures carry no sound, and a
// document without one has nothing to leave out.
TEST_P(SoundtrackNotice, OneLineOnlyWhenAMovieLeavesTheSoundtrackOut)
{
	const SoundtrackNoticeCase& c = GetParam();
	if (c.soundtrack) {
		std::filesystem::copy_file(VANU_TEST_DATA_DIR "/fuzz/tone.wav", Path("tone.wav"));
		std::string text = TempHome::ReadFile(fDoc);
		text.replace(text.find("stereo_separation -1"), 20,
			"stereo_separation -1\nsoundtrack \"" + Path("tone.wav") + "\"");
		TempHome::WriteFile(fDoc, text);
	}
	std::vector<std::string> arguments = {fDoc, "-f", c.format, "-o",
		Path(std::string("out.") + c.format)};
	if (c.start != nullptr)
		arguments.insert(arguments.end(), {"-start", c.start});
	testing::internal::CaptureStderr();
	int status = Render(arguments);
	std::string errors = testing::internal::GetCapturedStderr();
	EXPECT_EQ(0, status) << fOutput;
	const std::string line = "No soundtrack: the render does not start at the document's "
		"first frame (1).\n";
	// A movie with sound gets a line of the movie library's own besides.
	if (c.told) {
		EXPECT_EQ(line, errors);
	} else {
		EXPECT_EQ(std::string::npos, errors.find("No soundtrack")) << errors;
	}
}

INSTANTIATE_TEST_SUITE_P(Renders, SoundtrackNotice, ::testing::Values(
	SoundtrackNoticeCase{"MovieFromALaterFrame", "qt", "2", true, true},
	SoundtrackNoticeCase{"SwfFromALaterFrame", "swf", "3", true, true},
	SoundtrackNoticeCase{"MovieFromAnEarlierFrame", "qt", "0", true, true},
	SoundtrackNoticeCase{"MovieFromTheFirstFrame", "qt", "1", true, false},
	SoundtrackNoticeCase{"MovieWithTheDocumentsRange", "qt", nullptr, true, false},
	SoundtrackNoticeCase{"PicturesFromALaterFrame", "png", "2", true, false},
	SoundtrackNoticeCase{"MovieWithoutASoundtrack", "qt", "2", false, false}),
	[](const ::testing::TestParamInfo<SoundtrackNoticeCase>& info) {
		return std::string(info.param.name);
	});

struct OverwriteCase {
	const char* name;
	std::vector<std::string> options;
	int status;
	std::vector<std::string> files;
};

void
PrintTo(const OverwriteCase& c, std::ostream* out)
{
	*out << c.name;
}

class CommandLineOverwrite : public CommandLineRender,
	public ::testing::WithParamInterface<OverwriteCase> {};

// The document walk0002.vanu is refused as the output walk.vanu only while
// the range gives some frame the number 2, and then before anything is written.
TEST_P(CommandLineOverwrite, NumberedPictureOverTheInputIsRefused)
{
	const OverwriteCase& c = GetParam();
	std::string doc = Path("walk0002.vanu");
	std::filesystem::rename(fDoc, doc);
	std::string before = TempHome::ReadFile(doc);
	std::vector<std::string> arguments = {doc, "-f", "png", "-o", Path("walk.vanu")};
	arguments.insert(arguments.end(), c.options.begin(), c.options.end());
	EXPECT_EQ(c.status, Render(arguments));
	if (c.status != 0) {
		EXPECT_EQ("The output would overwrite the document: " + doc + "\n", fOutput);
	}
	EXPECT_EQ(before, TempHome::ReadFile(doc));
	EXPECT_EQ(c.files, Files());
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLineOverwrite, ::testing::Values(
	OverwriteCase{"InTheRange", {}, 2, {"walk0002.vanu"}},
	OverwriteCase{"HalfRateNumberTwo", {"-start", "2", "-halffps", "yes"}, 2, {"walk0002.vanu"}},
	OverwriteCase{"AfterTheRange", {"-start", "3"}, 0, {"walk0002.vanu", "walk0003.vanu"}},
	OverwriteCase{"HalfRateStopsAtNumberOne", {"-end", "2", "-halffps", "yes"}, 0,
		{"walk0001.vanu", "walk0002.vanu"}}),
	[](const ::testing::TestParamInfo<OverwriteCase>& info) { return std::string(info.param.name); });

// A numbered name that links to the document stops the render before that
// frame's file is written; the frames before it stay.
TEST_F(CommandLineRender, NumberedPictureLinkedToTheInputStopsBeforeItsFrame)
{
	std::string before = TempHome::ReadFile(fDoc);
	std::filesystem::create_symlink(fDoc, Path("x0002.png"));
	EXPECT_EQ(2, Render({fDoc, "-f", "png", "-o", Path("x.png")}));
	EXPECT_EQ("The output would overwrite the document: " + fDoc + "\n", fOutput);
	EXPECT_EQ(before, TempHome::ReadFile(fDoc));
	EXPECT_EQ((std::vector<std::string>{"square.vanu", "x0001.png", "x0002.png"}), Files());
}

struct RangeCase {
	const char* name;
	std::vector<std::string> options;
	std::vector<std::string> files;
};

void
PrintTo(const RangeCase& c, std::ostream* out)
{
	*out << c.name;
}

class CommandLineRanges : public CommandLineRender,
	public ::testing::WithParamInterface<RangeCase> {};

TEST_P(CommandLineRanges, WritesTheFramesOfTheRange)
{
	const RangeCase& c = GetParam();
	std::vector<std::string> arguments = {fDoc, "-f", "bmp"};
	for (const std::string& option : c.options)
		arguments.push_back(option[0] == '@' ? Path(option.substr(1)) : option);
	ASSERT_EQ(0, Render(arguments)) << fOutput;
	std::vector<std::string> expected = c.files;
	expected.push_back("square.vanu");
	std::sort(expected.begin(), expected.end());
	EXPECT_EQ(expected, Files());
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLineRanges, ::testing::Values(
	RangeCase{"DocumentRange", {}, {"square0001.bmp", "square0002.bmp", "square0003.bmp"}},
	RangeCase{"StartNotANumber", {"-start", "two", "-end", "1"}, {"square0001.bmp"}},
	RangeCase{"NegativeStart", {"-start", "-5", "-end", "1"}, {"square0001.bmp"}},
	RangeCase{"StartZero", {"-START", "0", "-end", "0"}, {"square0000.bmp"}},
	RangeCase{"EndBeforeStart", {"-start", "3", "-end", "2"}, {"square0003.bmp"}},
	RangeCase{"HalfRate", {"-halffps", "YES"}, {"square0001.bmp", "square0002.bmp"}},
	RangeCase{"NoExtension", {"-o", "@walk", "-end", "1"}, {"walk0001"}},
	RangeCase{"OutputLastToken", {"-end", "1", "-o"}, {"square0001.bmp"}}),
	[](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

TEST_F(CommandLineRender, DottedFolderKeepsItsDot)
{
	std::filesystem::create_directories(Path("out.d"));
	ASSERT_EQ(0, Render({fDoc, "-f", "png", "-o", Path("out.d/walk"), "-end", "1"}));
	EXPECT_TRUE(Exists("out.d/walk0001"));
}

TEST_F(CommandLineRender, HalfSizeHalvesThePictures)
{
	ASSERT_EQ(0, Render({fDoc, "-f", "png", "-halfsize", "yes", "-end", "1"}));
	QE_PixelBuffer picture;
	ASSERT_TRUE(Load("square0001.png", &picture));
	EXPECT_EQ(32, picture.Width());
	EXPECT_EQ(24, picture.Height());
}

TEST_F(CommandLineRender, OddWidthPicturesKeepTheDocumentWidth)
{
	std::string text = TempHome::ReadFile(fDoc);
	text.replace(text.find("dimensions 64 48"), 16, "dimensions 37 21");
	TempHome::WriteFile(fDoc, text);
	ASSERT_EQ(0, Render({fDoc, "-f", "bmp", "-end", "1"}));
	QE_PixelBuffer picture;
	ASSERT_TRUE(Load("square0001.bmp", &picture));
	EXPECT_EQ(37, picture.Width());
	EXPECT_EQ(21, picture.Height());
	// The white background reaches the last column: no padding column crept in.
	EXPECT_EQ((Rgba{255, 255, 255, 255}), PixelAt(picture, 36, 0));
}

// The first pixel of a top-down 32-bit Targa file as stored: blue, green,
// red, alpha after the 18-byte header.
Rgba
FirstTargaPixel(const std::string& path)
{
	std::string bytes = TempHome::ReadFile(path);
	if (bytes.size() < 22 || uint8_t(bytes[16]) != 32)
		return Rgba{-1, -1, -1, -1};
	return Rgba{uint8_t(bytes[20]), uint8_t(bytes[19]), uint8_t(bytes[18]), uint8_t(bytes[21])};
}

TEST_F(CommandLineRender, PremultiplyNoGivesATransparentBackground)
{
	ASSERT_EQ(0, Render({fDoc, "-f", "tga", "-premultiply", "no", "-end", "1",
		"-o", Path("straight.tga")}));
	ASSERT_EQ(0, Render({fDoc, "-f", "tga", "-premultiply", "yes", "-end", "1",
		"-o", Path("over.tga")}));
	EXPECT_EQ((Rgba{0, 0, 0, 0}), FirstTargaPixel(Path("straight0001.tga")));
	EXPECT_EQ((Rgba{255, 255, 255, 0}), FirstTargaPixel(Path("over0001.tga")));
}

TEST_F(CommandLineRender, NtscSafeKeepsEveryChannelInRange)
{
	ASSERT_EQ(0, Render({fDoc, "-f", "png", "-ntscsafe", "yes", "-end", "1",
		"-premultiply", "yes"}));
	QE_PixelBuffer picture;
	ASSERT_TRUE(Load("square0001.png", &picture));
	for (int y = 0; y < picture.Height(); y++) {
		for (int x = 0; x < picture.Width(); x++) {
			Rgba p = PixelAt(picture, x, y);
			for (int channel : {p.r, p.g, p.b}) {
				ASSERT_GE(channel, 16) << x << "," << y;
				ASSERT_LE(channel, 235) << x << "," << y;
			}
		}
	}
}

struct WorkerCase {
	const char* word;
	std::vector<std::string> extra;
};

class CommandLineWorkers : public CommandLineRender,
	public ::testing::WithParamInterface<WorkerCase> {
protected:
	// The square moving over particles that each show the checker picture
	// from an emitter turning by noise, the picture as a layer of its own
	// below, and grain, over eight frames.
	void WriteCrewDocument(const std::string& path)
	{
		QE_FileStream stream;
		ASSERT_EQ(QE_OK, stream.Open(fDoc.c_str(), true));
		std::unique_ptr<VanuDoc> doc(new VanuDoc(&stream));
		ASSERT_FALSE(doc->LoadFailed());
		std::string picture = std::string(VANU_TEST_DATA_DIR) + "/render/checker.png";
		ImageLayer* below = new ImageLayer;
		below->SetSourceImage(picture.c_str());
		below->SetShape(0.6f, 0.6f);
		ASSERT_TRUE(doc->AddLayer(below));
		ParticleLayer* particles = new ParticleLayer;
		ImageLayer* shown = new ImageLayer;
		shown->SetSourceImage(picture.c_str());
		shown->SetShape(0.2f, 0.2f);
		ASSERT_TRUE(particles->AddLayer(shown));
		particles->SetNumParticles(12, 12);
		particles->SetLifetime(5);
		particles->SetVelocity(0.3f, 0.8f);
		particles->SetDirection(0.0f, 3.0f);
		particles->SetRandomSeed(7);
		// Noise takes its channel's phase: the emitter's turn differs between
		// documents whose phases differ.
		particles->fRotationZ.SetValue(1, 0.0f);
		particles->fRotationZ.SetValue(8, 0.5f);
		particles->fRotationZ.SetKeyInterp(1, INTERP_NOISY, 1.5f, 0.7f);
		ASSERT_TRUE(doc->AddLayer(particles));
		doc->SetEndFrame(8);
		doc->SetNoiseGrain(20);
		ASSERT_EQ(QE_OK, doc->WriteFile(path.c_str(), "test"));
	}

	// Every file of the folder with its bytes.
	std::map<std::string, std::string> Contents(const std::string& folder)
	{
		std::map<std::string, std::string> files;
		for (const auto& entry : std::filesystem::directory_iterator(Path(folder))) {
			std::ifstream in(entry.path(), std::ios::binary);
			std::stringstream bytes;
			bytes << in.rdbuf();
			files[entry.path().filename().string()] = bytes.str();
		}
		return files;
	}

	int RenderInto(const std::string& folder, const char* name)
	{
		std::filesystem::create_directories(Path(folder));
		const WorkerCase& c = GetParam();
		std::vector<std::string> arguments = {Path("crew.vanu"), "-f", c.word, "-o",
			Path(folder + "/" + name)};
		arguments.insert(arguments.end(), c.extra.begin(), c.extra.end());
		return Render(arguments);
	}
};

// The same range rendered on one core and on several gives the same files,
// byte for byte: particles, pictures, grain and the movie's frame order.
TEST_P(CommandLineWorkers, SeveralWorkersWriteTheBytesOfOne)
{
	if (AvailableCores() < 2)
		GTEST_SKIP() << "one core";
	const WorkerCase& c = GetParam();
	if (std::string(c.word) == "qt" && !QuickTimeAvailableHook())
		GTEST_SKIP() << "no movie writer";
	WriteCrewDocument(Path("crew.vanu"));
	std::string name = std::string("c.") + (std::string(c.word) == "qt" ? "mov" : c.word);
	{
		CoreScope one(1);
		ASSERT_EQ(1, AvailableCores());
		ASSERT_EQ(0, RenderInto("one", name.c_str())) << fOutput;
	}
	{
		CoreScope several(4);
		ASSERT_GT(AvailableCores(), 1);
		ASSERT_EQ(0, RenderInto("several", name.c_str())) << fOutput;
	}
	std::map<std::string, std::string> one = Contents("one");
	std::map<std::string, std::string> several = Contents("several");
	EXPECT_GE(one.size(), 1u);
	EXPECT_EQ(one.size(), several.size());
	for (const auto& file : one) {
		auto other = several.find(file.first);
		ASSERT_NE(several.end(), other) << file.first;
		EXPECT_TRUE(file.second == other->second) << file.first << " differs";
	}
}

INSTANTIATE_TEST_SUITE_P(Formats, CommandLineWorkers, ::testing::Values(
	WorkerCase{"png", {}},
	WorkerCase{"png", {"-halffps", "yes", "-start", "2"}},
	WorkerCase{"tga", {}},
	WorkerCase{"psd", {}},
	WorkerCase{"qt", {}}));

// Sixty groups nested in one another, each multiplying onto its parent, need
// more off-screen buffers at 1000 x 1000 than the render allows: the frame
// fails with its message, nothing is written, and the exit status is 1.
TEST_F(CommandLineRender, AFrameThatCannotBeRenderedExitsOneWithItsMessage)
{
	std::string deep = Path("deep.vanu");
	{
		VanuDoc doc;
		doc.SetShape(1000, 1000);
		GroupLayer* parent = nullptr;
		for (int i = 0; i < 60; i++) {
			GroupLayer* group = new GroupLayer;
			group->SetBlendingMode(BM_MULTIPLY);
			if (parent == nullptr)
				doc.AddLayer(group);
			else
				parent->AddLayer(group);
			parent = group;
		}
		ASSERT_EQ(QE_OK, doc.WriteFile(deep.c_str(), "test"));
	}
	EXPECT_EQ(RENDER_EXIT_FAILED, Render({deep, "-f", "png", "-start", "2", "-end", "3"}));
	EXPECT_EQ("Frame 2 could not be rendered: its layers nest too deep for the 256 MB that this"
		" frame size allows their off-screen buffers\n", fOutput);
	EXPECT_FALSE(Exists("deep0002.png"));
	EXPECT_FALSE(Exists("deep0003.png"));
}


struct RoomCase {
	const char* format;
	const char* written;	// the file a render with room writes first
};

void
PrintTo(const RoomCase& c, std::ostream* out)
{
	*out << c.format;
}

class CommandLineMemoryRoom : public CommandLineRender,
	public ::testing::WithParamInterface<RoomCase> {};

// The process's control group leaves 8 MiB, less than a 1000 x 1000 frame's
// work buffers: the render says which frame could not be rendered, writes
// nothing and exits with 1. With the room the frame needs, the same command
// renders.
TEST_P(CommandLineMemoryRoom, AFrameThatFitsNoWorkerIsRefused)
{
	const RoomCase& c = GetParam();
	if (std::string(c.format) == "qt" && !QuickTimeAvailableHook())
		GTEST_SKIP() << "no movie writer";
	std::string big = Path("big.vanu");
	{
		VanuDoc doc;
		doc.SetShape(1000, 1000);
		ASSERT_EQ(QE_OK, doc.WriteFile(big.c_str(), "test"));
	}
	MemoryGroupTree tree;
	tree.WriteMemAvailable(uint64_t(16) << 30);
	tree.Write("/proc/self/cgroup", "0::/render.slice/job\n");
	tree.Write("/proc/self/mountinfo",
		"30 23 0:26 / /sys/fs/cgroup rw,relatime - cgroup2 cgroup2 rw\n");
	tree.Write("/sys/fs/cgroup/render.slice/memory.max", std::to_string(uint64_t(1) << 30) + "\n");
	tree.Write("/sys/fs/cgroup/render.slice/memory.current",
		std::to_string((uint64_t(1) << 30) - (uint64_t(8) << 20)) + "\n");
	std::string out = Path(std::string("big.") + c.format);
	{
		MemoryRootScope room(tree.Root());
		EXPECT_EQ(RENDER_EXIT_FAILED, Render({big, "-f", c.format, "-o", out, "-start", "3",
			"-end", "5"}));
	}
	EXPECT_EQ("Frame 3 could not be rendered: out of memory\n", fOutput);
	EXPECT_EQ(std::vector<std::string>({"big.vanu", "square.vanu"}), Files());

	tree.Write("/sys/fs/cgroup/render.slice/memory.current", "0\n");
	{
		MemoryRootScope room(tree.Root());
		EXPECT_EQ(RENDER_EXIT_OK, Render({big, "-f", c.format, "-o", out, "-start", "3",
			"-end", "5"}));
	}
	EXPECT_TRUE(Exists(c.written)) << fOutput;
}

INSTANTIATE_TEST_SUITE_P(Formats, CommandLineMemoryRoom, ::testing::Values(
	RoomCase{"png", "big0003.png"}, RoomCase{"qt", "big.qt"}));

}	// namespace

}  // namespace cmdline_renderer_test
