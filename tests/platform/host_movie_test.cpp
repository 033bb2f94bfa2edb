// The movie layer opens local regular files only, and refuses empty streams.
#include "platform/host_movie.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace host_movie_test {

namespace {

std::string
Temp(const char* name)
{
	return std::string(VANU_TEST_TMP_DIR) + "/" + name;
}

// An uncompressed AVI of the given number of 2 x 2 frames.
std::string
WriteAvi(const char* name, int frames)
{
	std::string path = Temp(name);
	HostVideoFormat format;
	format.fWidth = 2;
	format.fHeight = 2;
	format.fTimeScale = 24;
	HostEncoderSettings settings;
	int result = 1;
	int fd = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
	HostMovieWriter* writer = HostMovieCreate(fd, path.c_str(), HOST_MOVIE_AVI, &format,
		&settings, &result);
	if (fd >= 0)
		close(fd);	// the writer has its own copy
	if (writer == nullptr)
		return "";
	const uint32_t pixels[4] = {0xFF000000, 0xFFFFFFFF, 0xFF102030, 0xFF405060};
	for (int i = 0; i < frames; i++)
		HostMovieWriteFrame(writer, reinterpret_cast<const uint8_t*>(pixels), 8);
	return HostMovieFinish(writer) == HOST_MOVIE_OK ? path : "";
}

void
WriteText(const std::string& path, const char* text)
{
	FILE* file = fopen(path.c_str(), "w");
	fputs(text, file);
	fclose(file);
}

TEST(HostMovieOpen, ReadsARegularFile)
{
	std::string path = WriteAvi("regular.avi", 3);
	ASSERT_FALSE(path.empty());
	HostMovieReader* reader = HostMovieOpen(path.c_str(), HOST_MOVIE_AVI);
	ASSERT_NE(nullptr, reader);
	EXPECT_EQ(3, HostMovieFrameCount(reader));
	uint32_t pixels[4] = {};
	EXPECT_TRUE(HostMovieReadFrame(reader, 2, 32, reinterpret_cast<uint8_t*>(pixels), 8));
	EXPECT_EQ(0xFF405060u, pixels[3]);
	EXPECT_FALSE(HostMovieReadFrame(reader, 3, 32, reinterpret_cast<uint8_t*>(pixels), 8));
	EXPECT_FALSE(HostMovieReadFrame(reader, -1, 32, reinterpret_cast<uint8_t*>(pixels), 8));
	HostMovieClose(reader);
}

TEST(HostMovieOpen, RefusesAStreamWithoutFrames)
{
	std::string path = WriteAvi("empty.avi", 0);
	ASSERT_FALSE(path.empty());
	EXPECT_EQ(nullptr, HostMovieOpen(path.c_str(), HOST_MOVIE_AVI));
	EXPECT_EQ(nullptr, HostMovieOpen(path.c_str(), HOST_MOVIE_QUICKTIME));
}

TEST(HostMovieOpen, RefusesEverythingButLocalRegularFiles)
{
	std::string movie = WriteAvi("target.avi", 1);
	ASSERT_FALSE(movie.empty());
	std::string fifo = Temp("fifo.avi");
	unlink(fifo.c_str());
	ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
	std::string deviceLink = Temp("device.avi");
	unlink(deviceLink.c_str());
	ASSERT_EQ(0, symlink("/dev/zero", deviceLink.c_str()));
	// Playlists naming the real movie: their demuxers are never used.
	std::string concat = Temp("playlist.avi");
	WriteText(concat, ("ffconcat version 1.0\nfile '" + movie + "'\n").c_str());
	std::string hls = Temp("playlist.mov");
	WriteText(hls, ("#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nfile:" + movie
		+ "\n#EXT-X-ENDLIST\n").c_str());
	std::vector<std::string> refused = {fifo, deviceLink, "/dev/zero", VANU_TEST_TMP_DIR,
		"http://127.0.0.1:1/movie.avi", "file:" + movie, concat, hls, "", Temp("missing.avi")};
	for (const std::string& path : refused)
		for (host_movie_kind kind : {HOST_MOVIE_AVI, HOST_MOVIE_QUICKTIME})
			EXPECT_EQ(nullptr, HostMovieOpen(path.c_str(), kind)) << path;
	EXPECT_EQ(nullptr, HostMovieOpen(nullptr, HOST_MOVIE_AVI));
	unlink(fifo.c_str());
	unlink(deviceLink.c_str());
}

TEST(HostMovieEncoders, ListsWhatEachContainerHolds)
{
	EXPECT_TRUE(HostMovieHasEncoder(HOST_MOVIE_AVI, "ffv1"));
	EXPECT_FALSE(HostMovieHasEncoder(HOST_MOVIE_AVI, "qtrle"));
	EXPECT_TRUE(HostMovieHasEncoder(HOST_MOVIE_QUICKTIME, "qtrle"));
	EXPECT_FALSE(HostMovieHasEncoder(HOST_MOVIE_QUICKTIME, "ffv1"));
	int count = HostCountMovieEncoders(HOST_MOVIE_AVI);
	ASSERT_GT(count, 0);
	EXPECT_NE(nullptr, HostMovieEncoderName(HOST_MOVIE_AVI, count - 1));
	EXPECT_EQ(nullptr, HostMovieEncoderName(HOST_MOVIE_AVI, count));
	EXPECT_EQ(nullptr, HostMovieEncoderName(HOST_MOVIE_AVI, -1));
	EXPECT_EQ(nullptr, HostMovieEncoderDescription("no-such-encoder"));
}


// The trial opens answer what the encoders themselves allow: Sorenson Video
// takes 1 to 4095 pixels a side; an encoder outside its container, or a
// depth without a pixel format, is refused.
TEST(HostMovieEncoders, TakeWhatATrialOpenAllows)
{
	struct Case {
		host_movie_kind kind;
		const char* encoder;
		int width;
		int height;
		int depth;
		bool keepAlpha;
		bool takes;
	} cases[] = {
		{HOST_MOVIE_QUICKTIME, "svq1", 1, 1, 32, false, true},
		{HOST_MOVIE_QUICKTIME, "svq1", 161, 121, 32, false, true},
		{HOST_MOVIE_QUICKTIME, "svq1", 4095, 4095, 32, false, true},
		{HOST_MOVIE_QUICKTIME, "svq1", 4096, 16, 32, false, false},
		{HOST_MOVIE_QUICKTIME, "svq1", 16, 4096, 32, false, false},
		{HOST_MOVIE_QUICKTIME, "svq1", 16, 16, 8, false, false},	// no palette format
		{HOST_MOVIE_QUICKTIME, "qtrle", 16, 16, 32, true, true},
		{HOST_MOVIE_AVI, "qtrle", 16, 16, 32, true, false},		// not held by AVI
		{HOST_MOVIE_AVI, "rawvideo", 16, 16, 8, false, true},
		{HOST_MOVIE_AVI, "rawvideo", 16, 16, 16, false, false},	// no such depth
		{HOST_MOVIE_AVI, "rawvideo", 0, 16, 32, true, false},
		{HOST_MOVIE_AVI, "no-such-encoder", 16, 16, 32, true, false},
	};
	for (const Case& c : cases) {
		// Asked twice: the kept answer is the same.
		for (int pass = 0; pass < 2; pass++)
			EXPECT_EQ(c.takes, HostMovieEncoderTakes(c.kind, c.encoder, c.width, c.height, c.depth,
				c.keepAlpha)) << c.encoder << " " << c.width << "x" << c.height << " " << c.depth;
	}
}

struct EncoderQuestion {
	host_movie_kind kind;
	std::string encoder;
	int depth;
};

// How long one answer may take: well above the writer's own limit for a
// trial open, and longer for slow (sanitized) builds.
int
AnswerMilliseconds()
{
	const char* factor = getenv("VANU_TEST_TIME_FACTOR");
	double scale = factor != nullptr ? strtod(factor, nullptr) : 1.0;
	return int(15000 * (scale > 1.0 ? scale : 1.0));
}

// In a child: every question in turn, one byte through the pipe per answer.
[[noreturn]] void
AnswerAll(const std::vector<EncoderQuestion>& questions, int pipeOut)
{
	for (const EncoderQuestion& q : questions) {
		char answer = HostMovieEncoderTakes(q.kind, q.encoder.c_str(), 160, 120, q.depth,
			q.depth == 32) ? 'y' : 'n';
		if (write(pipeOut, &answer, 1) != 1)
			_exit(1);
	}
	_exit(0);
}

// Every encoder of this machine's AVI and QuickTime lists says whether it
// takes 160 x 120 frames at 24 and 32 bits within seconds (one AV1 encoder
// opens at that size and then never returns from being closed). A child asks
// and reports each answer as it comes, so that an answer that never comes
// fails the test, naming its encoder, instead of stalling the suite.
TEST(HostMovieEncoders, EveryListedEncoderAnswersWithinSeconds)
{
	std::vector<EncoderQuestion> questions;
	for (host_movie_kind kind : {HOST_MOVIE_AVI, HOST_MOVIE_QUICKTIME})
		for (int i = 0; i < HostCountMovieEncoders(kind); i++)
			for (int depth : {24, 32})
				questions.push_back({kind, HostMovieEncoderName(kind, i), depth});
	ASSERT_FALSE(questions.empty());
	int ends[2];
	ASSERT_EQ(0, pipe(ends));
	pid_t child = fork();
	ASSERT_GE(child, 0);
	if (child == 0) {
		close(ends[0]);
		AnswerAll(questions, ends[1]);
	}
	close(ends[1]);
	size_t answered = 0;
	while (answered < questions.size()) {
		struct pollfd wait = {ends[0], POLLIN, 0};
		char answer = 0;
		if (poll(&wait, 1, AnswerMilliseconds()) != 1 || read(ends[0], &answer, 1) != 1)
			break;
		answered++;
	}
	if (answered < questions.size())
		kill(child, SIGKILL);
	int status = 0;
	waitpid(child, &status, 0);
	close(ends[0]);
	ASSERT_EQ(questions.size(), answered)
		<< (questions[answered].kind == HOST_MOVIE_AVI ? "AVI " : "QuickTime ")
		<< questions[answered].encoder << " at " << questions[answered].depth
		<< " bits gave no answer within " << AnswerMilliseconds() << " ms";
	EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(HostMovieEncoders, KeepAlphaOnlyWithAnAlphaPixelFormat)
{
	struct Case {
		const char* encoder;
		bool keeps;
	} cases[] = {{"png", true}, {"qtrle", true}, {"rawvideo", true}, {"svq1", false},
		{"mjpeg", false}, {"no-such-encoder", false}};
	for (const Case& c : cases)
		EXPECT_EQ(c.keeps, HostMovieEncoderKeepsAlpha(c.encoder)) << c.encoder;
}

// Frames larger than Sorenson Video takes fit into 4095 a side; the side that
// fits keeps its size.
TEST(HostMovieEncoders, FitFramesIntoTheEncodersLimits)
{
	struct Case {
		const char* encoder;
		int width;
		int height;
		bool fits;
		int fittedWidth;
		int fittedHeight;
	} cases[] = {
		{"svq1", 160, 120, true, 160, 120},
		{"svq1", 5000, 100, true, 4095, 100},
		{"svq1", 100, 4096, true, 100, 4095},
		{"svq1", 9000, 5000, true, 4095, 4095},
		{"no-such-encoder", 100, 100, false, 100, 100},
	};
	for (const Case& c : cases) {
		int width = c.width;
		int height = c.height;
		EXPECT_EQ(c.fits, HostMovieFitFrame(HOST_MOVIE_QUICKTIME, c.encoder, 32, false, &width,
			&height)) << c.width << "x" << c.height;
		EXPECT_EQ(c.fittedWidth, width) << c.width << "x" << c.height;
		EXPECT_EQ(c.fittedHeight, height) << c.width << "x" << c.height;
	}
}

}	// namespace

}  // namespace host_movie_test
