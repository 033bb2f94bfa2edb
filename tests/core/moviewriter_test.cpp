// MovieWriter: format numbers, the facade's handling of closed writers, and
// the file at the movie's path, which only a movie closed whole replaces.
#include "core/moviewriter.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/aviwriter.h"
#include "core/moviereader.h"
#include "core/qe_filereplacement.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "core/quicktime.h"
#include "tests/support/bitmap32.h"
#include "tests/support/movie_tools.h"

namespace moviewriter_test {

namespace {

TEST(MovieWriterOpen, RefusesUnknownFormats)
{
	QE_PixelBuffer buffer;
	ASSERT_EQ(0, buffer.Allocate(4, 4, 32));
	MovieWriter writer;
	EXPECT_EQ(-1, writer.Open(TempPath("x.avi").c_str(), 24.0f, 1, &buffer, 2, nullptr, true));
	EXPECT_EQ(-1, writer.Open(TempPath("x.avi").c_str(), 24.0f, 1, &buffer, -1, nullptr, true));
	EXPECT_EQ(0, writer.Close());
	Bitmap32 frame(4, 4);
	EXPECT_FALSE(writer.AddFrame(frame.Info()));	// closed: nothing written
}

std::string
Bytes(const std::string& path)
{
	std::ifstream in(path, std::ios::binary);
	return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string>
Names(const std::string& folder)
{
	std::vector<std::string> names;
	for (const auto& entry : std::filesystem::directory_iterator(folder))
		names.push_back(entry.path().filename().string());
	std::sort(names.begin(), names.end());
	return names;
}

// Frames of noise, which no encoder makes small.
void
FillNoise(Bitmap32& frame, uint32_t& seed)
{
	for (uint32_t& word : frame.fWords) {
		seed ^= seed << 13;
		seed ^= seed >> 17;
		seed ^= seed << 5;
		word = seed | 0xFF000000u;
	}
}

class MovieWriterTarget : public ::testing::TestWithParam<int> {
protected:
	void SetUp() override
	{
		InitQuickTime();
		fPath = TempPath(GetParam() == 0 ? "movie.avi" : "movie.mov");
		fFolder = fPath.substr(0, fPath.rfind('/'));
		std::ofstream(fPath) << "old bytes";
		ASSERT_EQ(QE_OK, fBuffer.Allocate(64, 48, 32));
	}

	QE_PixelBuffer fBuffer;
	std::string fPath;
	std::string fFolder;
};

// A movie given up, or one that the disk cannot take, leaves the file at its
// path as it was and nothing beside it.
TEST_P(MovieWriterTarget, FailedOrDiscardedMovieKeepsTheOldFile)
{
	FakeAppServices services;
	std::vector<std::string> before = Names(fFolder);
	Bitmap32 frame(64, 48);
	uint32_t seed = 2463534242u;
	MovieWriter writer;
	ASSERT_EQ(0, writer.Open(fPath.c_str(), 24.0f, 3, &fBuffer, GetParam(), nullptr, true));
	FillNoise(frame, seed);
	EXPECT_TRUE(writer.AddFrame(frame.Info()));
	writer.Discard();
	EXPECT_EQ("old bytes", Bytes(fPath));
	EXPECT_EQ(before, Names(fPath.substr(0, fPath.rfind('/'))));

	// A file size limit fails the writes as a full disk does.
	ASSERT_EQ(0, writer.Open(fPath.c_str(), 24.0f, 40, &fBuffer, GetParam(), nullptr, true));
	struct rlimit saved;
	ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &saved));
	struct rlimit small = saved;
	small.rlim_cur = 16384;
	sighandler_t previous = signal(SIGXFSZ, SIG_IGN);
	ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
	bool added = true;
	for (int i = 0; i < 40 && added; i++) {
		FillNoise(frame, seed);
		added = writer.AddFrame(frame.Info());
	}
	int closed = writer.Close();
	setrlimit(RLIMIT_FSIZE, &saved);
	signal(SIGXFSZ, previous);
	EXPECT_TRUE(!added || closed != QE_OK);
	EXPECT_EQ("old bytes", Bytes(fPath));
	EXPECT_EQ(before, Names(fFolder));

	// A movie closed whole takes the old file's place.
	ASSERT_EQ(0, writer.Open(fPath.c_str(), 24.0f, 2, &fBuffer, GetParam(), nullptr, true));
	for (int i = 0; i < 2; i++) {
		FillNoise(frame, seed);
		EXPECT_TRUE(writer.AddFrame(frame.Info()));
	}
	EXPECT_EQ(QE_OK, writer.Close());
	EXPECT_EQ(before, Names(fFolder));
	MovieReader reader;
	ASSERT_TRUE(reader.Open(fPath.c_str()));
	EXPECT_EQ(64, reader.Width());
}

// What is at the path and is no regular file is refused before anything is
// written: a movie written into a device would be lost, and one renamed over
// it would replace the device.
TEST_P(MovieWriterTarget, PathThatIsNoRegularFileIsRefused)
{
	FakeAppServices services;
	std::string device = fFolder + "/device";
	std::string folder = fFolder + "/folder";
	std::filesystem::remove(device);	// left by an earlier run
	std::filesystem::create_directories(folder);
	if (geteuid() != 0 || mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)) != 0)
		std::filesystem::create_symlink("/dev/null", device);
	std::vector<std::string> before = Names(fFolder);
	MovieWriter writer;
	for (const std::string& path : {device, folder}) {
		EXPECT_EQ(QE_OPEN_FAILED,
			writer.Open(path.c_str(), 24.0f, 1, &fBuffer, GetParam(), nullptr, true))
			<< path;
		EXPECT_FALSE(writer.IsOpen());
	}
	EXPECT_EQ(before, Names(fFolder));
	EXPECT_EQ(std::filesystem::file_type::character, std::filesystem::status(device).type());
	EXPECT_TRUE(std::filesystem::is_directory(folder));
}

INSTANTIATE_TEST_SUITE_P(Formats, MovieWriterTarget, ::testing::Values(0, 1),
	[](const ::testing::TestParamInfo<int>& info) {
		return std::string(info.param == 0 ? "Avi" : "QuickTime");
	});

// The bytes this process has handed to write calls so far.
int64_t
BytesWritten()
{
	std::ifstream io("/proc/self/io");
	std::string key;
	int64_t value = -1;
	while (io >> key >> value) {
		if (key == "wchar:")
			return value;
	}
	return -1;
}

// What the target held when each temporary beside it was made.
std::string sWatched;
std::vector<std::string> sSeenAtCreation;

void
RecordTarget(const char*, int)
{
	sSeenAtCreation.push_back(Bytes(sWatched));
}

// 100 frames at 20 a second, with 5 s of sound.
const int kSoundFrames = 100;
const float kSoundRate = 20.0f;

class MovieWriterSound : public MovieWriterTarget {
protected:
	// The movie of the frames of seed, with the sound when it is not empty;
	// written is what Close wrote.
	void Write(const std::string& path, const std::string& sound, int64_t* written)
	{
		Bitmap32 frame(64, 48);
		uint32_t seed = 88172645u;
		MovieWriter writer;
		ASSERT_EQ(0, writer.Open(path.c_str(), kSoundRate, kSoundFrames, &fBuffer, GetParam(),
			nullptr, true));
		for (int i = 0; i < kSoundFrames; i++) {
			FillNoise(frame, seed);
			ASSERT_TRUE(writer.AddFrame(frame.Info()));
		}
		if (!sound.empty()) {
			ASSERT_TRUE(writer.AddSound(sound.c_str()));
		}
		int64_t before = BytesWritten();
		ASSERT_EQ(QE_OK, writer.Close());
		*written = BytesWritten() - before;
	}
};

// The sound goes in as the movie is written once more, beside the silent one
// and read from it: the finished movie is written once, the old file stays as
// it was until then, and the movie holds the silent one's video packets
// unchanged beside the whole sound.
TEST_P(MovieWriterSound, IsWrittenOnceBesideTheSilentMovie)
{
	if (!HaveFfmpegTools())
		GTEST_SKIP() << "ffmpeg is not installed";
	FakeAppServices services;
	RememberAviOptions(AviOptions());		// uncompressed, whatever an earlier test chose
	ReplaceQuickTimeSettings(QuickTimeSettings());
	std::string tone = TempPath("tone.wav");
	RunCommand("ffmpeg -v error -y -f lavfi -i sine=frequency=440:sample_rate=8000:duration=5 "
		"-ac 1 -c:a pcm_s16le '" + tone + "'");
	std::string silent = TempPath(GetParam() == 0 ? "silent.avi" : "silent.mov");
	int64_t written = 0;
	Write(silent, "", &written);
	std::vector<std::string> before = Names(fFolder);

	sWatched = fPath;
	sSeenAtCreation.clear();
	QE_FileReplacement::SetCreationHook(RecordTarget);
	Write(fPath, tone, &written);
	QE_FileReplacement::SetCreationHook(nullptr);
	for (const std::string& seen : sSeenAtCreation)
		EXPECT_EQ("old bytes", seen);
	EXPECT_EQ(before, Names(fFolder));
	int64_t size = int64_t(std::filesystem::file_size(fPath));
	EXPECT_LT(written, size + size / 2) << "the movie of " << size << " bytes";

	auto videoPackets = [](const std::string& path) {
		return RunCommand("ffprobe -v error -select_streams v:0 -show_entries "
			"packet=pts,dts,duration,size,flags -show_data_hash md5 -of csv '" + path + "'");
	};
	auto soundHash = [](const std::string& path) {
		return RunCommand("ffmpeg -v error -i '" + path + "' -map 0:a:0 -f md5 -");
	};
	EXPECT_NE("", videoPackets(fPath));
	EXPECT_EQ(videoPackets(silent), videoPackets(fPath));
	EXPECT_NE("", soundHash(tone));
	EXPECT_EQ(soundHash(tone), soundHash(fPath));
}

INSTANTIATE_TEST_SUITE_P(Formats, MovieWriterSound, ::testing::Values(0, 1),
	[](const ::testing::TestParamInfo<int>& info) {
		return std::string(info.param == 0 ? "Avi" : "QuickTime");
	});

TEST(MovieReaderOpen, UnknownTypesAndClosedReaders)
{
	MovieReader reader;
	EXPECT_FALSE(reader.Open(TempPath("picture.png").c_str()));
	EXPECT_FALSE(reader.Open(TempPath("missing.mov").c_str()));
	EXPECT_EQ(8, reader.Width());
	EXPECT_EQ(8, reader.Height());
	Bitmap32 frame(4, 4, 9);
	reader.GetFrame(0, frame.Info());
	EXPECT_EQ(9u, frame.At(0, 0));
}

}	// namespace

}  // namespace moviewriter_test
