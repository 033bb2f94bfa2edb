// tests/app/hostile_documents_test.cpp: documents downloaded from anywhere,
// rendered from the command line. Every file such a document names is outside
// input: a pipe, a device or a missing file must give the user one line and a
// placeholder, never a hang. Each case runs in a child process under a
// deadline, so a render that hangs fails its case instead of the whole suite.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/vanuapp.h"
#include "app/vanu_preferences.h"
#include "core/qe_filestream.h"
#include "core/qe_status.h"
#include "gui/qe_startup.h"
#include "lib_vanu/imagelayer.h"
#include "lib_vanu/mesh3dlayer.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/switchlayer.h"
#include "lib_vanu/vanudoc.h"
#include "tests/support/core_scope.h"
#include "tests/support/temp_home.h"

namespace hostile_documents_test {

namespace {

constexpr int kDeadlineSeconds = 60;	// generous: the sanitizer build on a busy machine
constexpr int kHung = -1;

// Runs body in a child process whose standard output (with standard error
// when withErrors) is kept in output; the child's exit status, or kHung when
// it has not ended by the deadline (it is then killed).
int
RunWatched(const std::function<int()>& body, std::string& output, bool withErrors = false)
{
	output.clear();
	int pipeEnds[2];
	if (pipe(pipeEnds) != 0)
		return -2;
	fflush(stdout);
	pid_t child = fork();
	if (child < 0)
		return -2;
	if (child == 0) {
		close(pipeEnds[0]);
		dup2(pipeEnds[1], STDOUT_FILENO);
		if (withErrors)
			dup2(pipeEnds[1], STDERR_FILENO);
		int status = body();
		fflush(stdout);
		_exit(status);
	}
	close(pipeEnds[1]);
	auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kDeadlineSeconds);
	bool open = true;
	while (open) {
		auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
			deadline - std::chrono::steady_clock::now()).count();
		if (left <= 0)
			break;
		pollfd readable{pipeEnds[0], POLLIN, 0};
		if (poll(&readable, 1, int(left)) <= 0)
			continue;
		char buffer[4096];
		ssize_t count = read(pipeEnds[0], buffer, sizeof buffer);
		if (count > 0)
			output.append(buffer, size_t(count));
		else
			open = false;
	}
	close(pipeEnds[0]);
	int status = 0;
	while (std::chrono::steady_clock::now() < deadline) {
		if (waitpid(child, &status, WNOHANG) == child)
			return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
		usleep(10000);
	}
	kill(child, SIGKILL);
	waitpid(child, &status, 0);
	return kHung;
}

// What a hostile case names: a pipe, the endless device, nothing at all, or
// a regular file that is not what its name says.
enum Target { kPipe, kZero, kMissing, kGarbage };

// Where a case puts the path in the document.
enum Place { kPicture, kMovie, kSoundtrack, kSoundtrackTwin, kSwitchData, kModel,
	kModelTexture, kFillTexture, kHsvImage };

struct HostileCase {
	const char* name;
	Place place;
	Target target;
	const char* leaf;		// the file named, in the case's folder
	const char* format;		// "-f" word
	const char* kind;		// as the user reads it
	const char* reported;	// the leaf in the message; null: leaf itself
};

// A home of its own, the case's folder and the base document: a square moving
// over three frames.
class HostileFixture : public ::testing::Test {
protected:
	void SetUp() override
	{
		fFolder = fHome.Root() + "/work";
		std::filesystem::create_directories(fFolder);
		fBase = std::string(VANU_TEST_DATA_DIR) + "/render/square.vanu";
	}

	void TearDown() override { ResetPreferences(); }

	std::string Path(const std::string& leaf) const { return fFolder + "/" + leaf; }

	std::string MakeTarget(Target target, const char* leaf) const
	{
		if (target == kZero)
			return "/dev/zero";
		std::string path = Path(leaf);
		if (target == kPipe) {
			EXPECT_EQ(0, mkfifo(path.c_str(), 0600)) << path;
		} else if (target == kGarbage) {
			TempHome::WriteFile(path, "RIFF and nothing of what should follow");
		}
		return path;
	}

	// The base document with the case's path in its place, written to doc.
	static int BuildDocument(const std::string& base, const std::string& doc, Place place,
		const std::string& path, const std::string& folder)
	{
		VanuDoc document;
		QE_FileStream stream;
		if (stream.Open(base.c_str(), true) != QE_OK || !document.Read(stream))
			return 10;
		stream.Close();
		MeshLayer* square = static_cast<MeshLayer*>(document.Layer(0));
		switch (place) {
			case kPicture:
			case kMovie: {
				ImageLayer* image = new ImageLayer;
				image->SetSourceImage(path.c_str());
				document.AddLayer(image);
				break;
			}
			case kSoundtrack:
				document.SetSoundtrack(path.c_str());
				break;
			case kSoundtrackTwin:
				document.SetSoundtrack((folder + "/tone.wav").c_str());
				break;
			case kSwitchData: {
				SwitchLayer* layer = new SwitchLayer;
				layer->SetSourceFile(path.c_str());
				document.AddLayer(layer);
				break;
			}
			case kModel:
			case kModelTexture: {
				Mesh3DLayer* layer = new Mesh3DLayer;
				layer->SetSourceMesh(path.c_str());
				document.AddLayer(layer);
				break;
			}
			case kFillTexture:
				square->fFillTexturePath = path.c_str();
				break;
			case kHsvImage:
				square->SetHsvImage(path.c_str());
				break;
		}
		return document.WriteFile(doc.c_str(), "test") == 0 ? 0 : 11;
	}

	static int Render(const std::vector<std::string>& arguments)
	{
		std::vector<const char*> argv = {"vanu", "-r"};
		for (const std::string& argument : arguments)
			argv.push_back(argument.c_str());
		return ProgramMain(int(argv.size()), argv.data(), AppMain);
	}

	TempHome fHome;
	std::string fFolder;
	std::string fBase;
};

class HostileDocuments : public HostileFixture,
	public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileDocuments, RenderCompletesAndNamesTheFileOnce)
{
	const HostileCase& c = GetParam();
	std::string path = MakeTarget(c.target, c.leaf);
	std::string model = Path("model.obj");
	if (c.place == kModelTexture) {
		TempHome::WriteFile(model, "mtllib model.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\n"
			"usemtl skin\nf 1 2 3\n");
		TempHome::WriteFile(Path("model.mtl"),
			std::string("newmtl skin\nKd 1 0 0\nmap_Kd ") + c.leaf + "\n");
	}
	std::string named = c.place == kModelTexture ? model : path;
	std::string doc = Path("hostile.vanu");
	std::string out = Path(std::string("out.") + c.format);
	std::string base = fBase;
	std::string folder = fFolder;
	Place place = c.place;
	std::string format = c.format;
	std::string output;
	int status = RunWatched([&]() {
		int built = BuildDocument(base, doc, place, named, folder);
		return built != 0 ? built : Render({doc, "-f", format, "-o", out});
	}, output);
	ASSERT_NE(kHung, status) << "the render did not end: " << output;
	std::string reported = c.reported != nullptr ? Path(c.reported) : path;
	EXPECT_EQ(std::string("Could not load ") + c.kind + ": " + reported + "\n", output);
	EXPECT_EQ(0, status);
}

INSTANTIATE_TEST_SUITE_P(NamedFiles, HostileDocuments, ::testing::Values(
	HostileCase{"PicturePipe", kPicture, kPipe, "pipe.png", "png", "picture", nullptr},
	HostileCase{"PictureZero", kPicture, kZero, "", "png", "picture", nullptr},
	HostileCase{"PictureMissing", kPicture, kMissing, "gone.png", "png", "picture", nullptr},
	HostileCase{"MoviePipe", kMovie, kPipe, "pipe.mov", "png", "movie", nullptr},
	HostileCase{"SoundtrackPipe", kSoundtrack, kPipe, "pipe.wav", "qt", "sound", nullptr},
	HostileCase{"SoundtrackZero", kSoundtrack, kZero, "", "qt", "sound", nullptr},
	HostileCase{"SoundtrackGarbage", kSoundtrack, kGarbage, "noise.wav", "qt", "sound", nullptr},
	HostileCase{"PictureGarbage", kPicture, kGarbage, "noise.png", "png", "picture", nullptr},
	HostileCase{"SoundtrackTwinPipe", kSoundtrackTwin, kPipe, "tone.mp3", "qt", "sound",
		"tone.wav"},
	HostileCase{"SwitchDataPipe", kSwitchData, kPipe, "pipe.txt", "png", "switch data",
		nullptr},
	HostileCase{"SwitchDataZero", kSwitchData, kZero, "", "png", "switch data", nullptr},
	HostileCase{"ModelPipe", kModel, kPipe, "pipe.obj", "png", "model", nullptr},
	HostileCase{"ModelZero", kModel, kZero, "", "png", "model", nullptr},
	HostileCase{"ModelTexturePipe", kModelTexture, kPipe, "pipe.png", "png", "texture",
		nullptr},
	HostileCase{"FillTexturePipe", kFillTexture, kPipe, "pipe.png", "png", "texture", nullptr},
	HostileCase{"FillTextureZero", kFillTexture, kZero, "", "png", "texture", nullptr},
	HostileCase{"HsvImagePipe", kHsvImage, kPipe, "pipe.png", "png", "HSV image", nullptr},
	HostileCase{"HsvImageZero", kHsvImage, kZero, "", "png", "HSV image", nullptr}),
	[](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

// A named file that is damaged: a render on two cores, whose workers read
// copies of the document, says its damage once, and that alone.
struct DamagedCase {
	const char* name;
	Place place;
	const char* leaf;		// the file named
	std::string bytes;
	const char* damaged;	// the damaged file's leaf, when another than leaf
	const char* report;		// its report, after "<kind> file <path>: "
};

class DamagedFiles : public HostileFixture,
	public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedFiles, RenderNamesTheDamageOnce)
{
	const DamagedCase& c = GetParam();
	std::string path = Path(c.leaf);
	if (c.damaged != nullptr) {
		TempHome::WriteFile(path, "mtllib lib.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
		TempHome::WriteFile(Path(c.damaged), c.bytes);
	} else {
		TempHome::WriteFile(path, c.bytes);
	}
	std::string doc = Path("damaged.vanu");
	std::string out = Path("out.png");
	std::string base = fBase;
	std::string folder = fFolder;
	Place place = c.place;
	std::string output;	// building it reads the file too
	ASSERT_EQ(0, RunWatched([&]() { return BuildDocument(base, doc, place, path, folder); },
		output, true)) << output;
	int status = RunWatched([&]() {
		CoreScope two(2);
		return Render({doc, "-f", "png", "-o", out});
	}, output, true);
	ASSERT_NE(kHung, status) << "the render did not end: " << output;
	std::string damaged = c.damaged != nullptr ? Path(c.damaged) : path;
	EXPECT_EQ(std::string(c.report).replace(std::string(c.report).find('@'), 1, damaged) + "\n",
		output);
	EXPECT_EQ(0, status);
}

INSTANTIATE_TEST_SUITE_P(NamedFiles, DamagedFiles, ::testing::Values(
	DamagedCase{"SwitchDataNulAfterAKey", kSwitchData, "switch.txt",
		std::string("VanuSwitch1\n1 a\n2 b\0\n", 20), nullptr,
		"Switch data file @: Line 3 holds a NUL byte."},
	DamagedCase{"SwitchDataNulFirst", kSwitchData, "switch.txt", std::string("Vanu\0Switch1\n", 13),
		nullptr, "Switch data file @: Line 1 holds a NUL byte."},
	DamagedCase{"SwitchDataMarked", kSwitchData, "switch.txt", "\xEF\xBB\xBFVanuSwitch1\n1 a\n",
		nullptr, "Switch data file @: The file starts with a byte-order mark."},
	DamagedCase{"ModelNul", kModel, "model.obj", std::string("v 0 0 0\nv 1\0 0 0\n", 17), nullptr,
		"Model file @: Line 2 holds a NUL byte."},
	DamagedCase{"LibraryNul", kModel, "model.obj", std::string("newmtl red\nKd 1 0\0 0\n", 22),
		"lib.mtl", "Material file @: Line 2 holds a NUL byte."}),
	[](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

// A number in the document that is no number, or one far outside what a
// document holds: the reader refuses it with its message, or the render
// completes; it never crashes or hangs.
struct NumberCase {
	const char* name;
	const char* was;	// text of the base document
	const char* becomes;
	const char* readError;	// where the reader stops, as the user reads it; null: rendered
};

class HostileNumbers : public HostileFixture,
	public ::testing::WithParamInterface<NumberCase> {};

TEST_P(HostileNumbers, AreRefusedOrRendered)
{
	const NumberCase& c = GetParam();
	std::string text = TempHome::ReadFile(fBase);
	size_t at = text.find(c.was);
	ASSERT_NE(std::string::npos, at) << c.was;
	text.replace(at, std::string(c.was).size(), c.becomes);
	std::string doc = Path("numbers.vanu");
	TempHome::WriteFile(doc, text);
	std::string out = Path("out.png");
	std::string output;
	int status = RunWatched([&]() { return Render({doc, "-f", "png", "-o", out}); }, output);
	ASSERT_NE(kHung, status) << "the render did not end: " << output;
	if (c.readError == nullptr) {
		EXPECT_EQ("", output);
		EXPECT_EQ(0, status);
	} else {
		EXPECT_EQ(std::string("Error loading document: Read error at ") + c.readError + "\n",
			output);
		EXPECT_EQ(1, status);
	}
}

INSTANTIATE_TEST_SUITE_P(Fields, HostileNumbers, ::testing::Values(
	NumberCase{"WidthNaN", "dimensions 64 48", "dimensions nan 48",
		"line 5. In code file qe_tree\\lib_vanu\\vanudoc, line 4."},
	NumberCase{"WidthHuge", "dimensions 64 48", "dimensions 1e30 48",
		"line 5. In code file qe_tree\\lib_vanu\\vanudoc, line 4."},
	NumberCase{"SizeNegative", "dimensions 64 48", "dimensions -64 -48", nullptr},
	NumberCase{"RateNaN", "fps 12", "fps nan",
		"line 7. In code file qe_tree\\lib_vanu\\vanudoc, line 4."},
	NumberCase{"RateHuge", "fps 12", "fps 1e38", nullptr},
	NumberCase{"RateNegative", "fps 12", "fps -12", nullptr},
	NumberCase{"StereoNaN", "stereo_separation -1", "stereo_separation nan",
		"line 11. In code file qe_tree\\lib_vanu\\vanudoc, line 4."},
	NumberCase{"PointNaN", "0 1 0 0 -0.5 -0.5", "0 1 0 0 nan -0.5",
		"line 37. In code file qe_tree\\lib_vanu\\animvec2, line 67."},
	NumberCase{"PointHuge", "0 1 0 0 -0.5 -0.5", "0 1 0 0 -3e38 3e38", nullptr},
	NumberCase{"MotionInfinite", "1 1 0.1 0.5 -0.4 0 0", "1 1 0.1 0.5 inf -inf nan",
		"line 29. In code file qe_tree\\lib_vanu\\animvec3, line 67."},
	NumberCase{"CameraNaN", "0 1 0.1 0.5 0 0 1.7321", "0 1 0.1 0.5 0 0 nan",
		"line 19. In code file qe_tree\\lib_vanu\\animvec3, line 67."},
	NumberCase{"CameraAtTheEye", "0 1 0.1 0.5 0 0 1.7321", "0 1 0.1 0.5 0 0 0", nullptr},
	NumberCase{"KeyFrameHuge", "3 1 0.1 0.5 0.4 0 0", "2147483647 1 0.1 0.5 0.4 0 0", nullptr}),
	[](const ::testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

// A frame beyond the largest the program renders is rendered at the largest,
// and the user is told both sizes.
TEST_F(HostileFixture, FrameBeyondTheLargestSaysWhatItRendersAt)
{
	std::string text = TempHome::ReadFile(fBase);
	size_t at = text.find("dimensions 64 48");
	ASSERT_NE(std::string::npos, at);
	text.replace(at, 16, "dimensions 20000 6");
	std::string doc = Path("wide.vanu");
	TempHome::WriteFile(doc, text);
	std::string out = Path("out.png");
	std::string output;
	int status = RunWatched([&]() { return Render({doc, "-f", "png", "-o", out}); }, output,
		true);
	ASSERT_NE(kHung, status) << "the render did not end: " << output;
	EXPECT_EQ("The document's frame of 20000 x 6 pixels is larger than 16384 x 16384; it is "
		"rendered at 16384 x 6.\n", output);
	EXPECT_EQ(0, status);
}

// One animated value of a layer block, keyed at frame 0.
std::string
Keyed(const char* keyword, const char* value)
{
	return std::string("\t") + keyword + "\n\t[\n\t\tkeys 1\n\t\t\t0 1 0.1 0.5 " + value
		+ "\n\t]\n";
}

// Values a file holds that drive work (copies, passes, blur radii, noise
// octaves), in the square's layer block: at the largest the dialogs make
// (for fractions of the frame height, 256 of the 48 pixels, 5.34) and past
// it. Each render completes.
struct BoundCase {
	const char* name;
	std::string block;	// lines added to the layer block after its name
};

void
PrintTo(const BoundCase& c, std::ostream* os)
{
	*os << c.name;
}

class HostileBounds : public HostileFixture,
	public ::testing::WithParamInterface<BoundCase> {};

TEST_P(HostileBounds, RenderInTime)
{
	std::string text = TempHome::ReadFile(fBase);
	const std::string name = "\tname \"Square\"\n";
	size_t at = text.find(name);
	ASSERT_NE(std::string::npos, at);
	text.insert(at + name.size(), GetParam().block);
	std::string doc = Path("bounds.vanu");
	TempHome::WriteFile(doc, text);
	std::string out = Path("out.png");
	std::string output;
	int status = RunWatched([&]() { return Render({doc, "-f", "png", "-o", out}); }, output);
	ASSERT_NE(kHung, status) << "the render did not end: " << output;
	EXPECT_EQ("", output);
	EXPECT_EQ(0, status);
}

const std::string kMotionBlur = Keyed("motion_blur_on", "true");
const std::string kNoisy = "\tnoisy_lines true\n\tnoisy_shapes true\n";

INSTANTIATE_TEST_SUITE_P(Values, HostileBounds, ::testing::Values(
	BoundCase{"ExtraLinesMost", kNoisy + "\textra_lines 8\n"},
	BoundCase{"ExtraLinesPast", kNoisy + "\textra_lines 9\n"},
	BoundCase{"ExtraLinesHuge", kNoisy + "\textra_lines 2147483647\n"},
	BoundCase{"NoiseMost", kNoisy + "\tnoise_amp 21.3\n\tnoise_scale 0.0208\n\textra_lines 8\n"},
	BoundCase{"NoiseHuge", kNoisy + "\tnoise_amp 3e38\n\tnoise_scale 1e-38\n\textra_lines 8\n"},
	BoundCase{"MotionBlurFramesMost", kMotionBlur + Keyed("motion_blur_frames", "1024")},
	BoundCase{"MotionBlurFramesHuge", kMotionBlur + Keyed("motion_blur_frames", "2147483647")},
	BoundCase{"MotionBlurSkipHuge", kMotionBlur + Keyed("motion_blur_frames", "8")
		+ Keyed("motion_blur_skip", "2147483647")},
	BoundCase{"MotionBlurRadiusMost", kMotionBlur + Keyed("motion_blur_radius", "5.34")},
	BoundCase{"MotionBlurRadiusHuge", kMotionBlur + Keyed("motion_blur_radius", "3e38")},
	BoundCase{"BlurMost", Keyed("blur", "5.34")},
	BoundCase{"BlurHuge", Keyed("blur", "3e38")},
	BoundCase{"ShadowMost", Keyed("layer_shadow_on", "true")
		+ Keyed("layer_shadow_offset", "21.3") + Keyed("layer_shadow_blur", "5.34")
		+ Keyed("layer_shadow_expansion", "0.625")},
	BoundCase{"ShadowHuge", Keyed("layer_shadow_on", "true")
		+ Keyed("layer_shadow_offset", "3e38") + Keyed("layer_shadow_blur", "3e38")
		+ Keyed("layer_shadow_expansion", "3e38")},
	BoundCase{"ShadingHuge", Keyed("layer_shading_on", "true")
		+ Keyed("layer_shading_offset", "3e38") + Keyed("layer_shading_blur", "3e38")
		+ Keyed("layer_shading_contraction", "3e38")}),
	[](const ::testing::TestParamInfo<BoundCase>& info) { return std::string(info.param.name); });

}	// namespace

}  // namespace hostile_documents_test
