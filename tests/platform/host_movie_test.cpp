// The movie layer opens local regular files only, and refuses empty streams.
#include "platform/host_movie.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/host_childquestion.h"
#include "platform/host_clock.h"
#include "platform/host_encoderquestion.h"
#include "platform/host_quieterrors.h"

extern char** environ;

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
	HostMovieWriter* writer = HostMovieCreate(fd, HOST_MOVIE_AVI, &format, &settings, &result);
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
double
TimeFactor()
{
	const char* factor = getenv("VANU_TEST_TIME_FACTOR");
	double scale = factor != nullptr ? strtod(factor, nullptr) : 1.0;
	return scale > 1.0 ? scale : 1.0;
}

int
AnswerMilliseconds()
{
	return int(15000 * TimeFactor());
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

int64_t
NowMilliseconds()
{
	struct timespec now;
	clock_gettime(CLOCK_MONOTONIC, &now);
	return int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Busy loops on the processor the calling thread is held to, each ending by
// itself after kMostSeconds should the test never end it, and ended by pid
// when the scope closes.
class BusyLoops {
public:
	static const int kMostSeconds = 300;

	explicit BusyLoops(int count)
	{
		for (int i = 0; i < count; i++) {
			pid_t pid = fork();
			if (pid == 0)
				Spin();
			if (pid > 0)
				fPids.push_back(pid);
		}
	}

	~BusyLoops()
	{
		for (pid_t pid : fPids)
			kill(pid, SIGKILL);
		for (pid_t pid : fPids)
			waitpid(pid, nullptr, 0);
	}

	size_t Count() const { return fPids.size(); }

private:
	// Only the clock and _exit: nothing that another thread of the test
	// program could have held at the fork.
	[[noreturn]] static void Spin()
	{
		int64_t end = NowMilliseconds() + kMostSeconds * 1000;
		while (NowMilliseconds() < end) {
		}
		_exit(0);
	}

	std::vector<pid_t> fPids;
};

// Runs this test program on the tests named, its own sharding turned off;
// their output, or empty when the program could not start or hung.
bool
RunTheseTests(const char* filter, std::string* output, int* status)
{
	char self[PATH_MAX];
	ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
	if (length <= 0)
		return false;
	self[length] = '\0';
	std::vector<char*> environment;
	for (char** e = environ; *e != nullptr; e++)
		if (strncmp(*e, "GTEST_", 6) != 0)
			environment.push_back(*e);
	environment.push_back(nullptr);
	std::string filterArgument = std::string("--gtest_filter=") + filter;
	char* const arguments[] = {self, &filterArgument[0], nullptr};
	int ends[2];
	if (pipe2(ends, O_CLOEXEC) != 0)
		return false;
	posix_spawn_file_actions_t actions;
	posix_spawn_file_actions_init(&actions);
	posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
	posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
	pid_t child = -1;
	int started = posix_spawn(&child, self, &actions, nullptr, arguments, environment.data());
	posix_spawn_file_actions_destroy(&actions);
	close(ends[1]);
	if (started != 0) {
		close(ends[0]);
		return false;
	}
	int64_t deadline = NowMilliseconds() + int64_t(600000 * TimeFactor());
	bool ended = false;
	while (!ended) {
		int64_t left = deadline - NowMilliseconds();
		struct pollfd wait = {ends[0], POLLIN, 0};
		if (left <= 0 || poll(&wait, 1, int(left)) <= 0)
			break;
		char buffer[4096];
		ssize_t got = read(ends[0], buffer, sizeof(buffer));
		if (got > 0)
			output->append(buffer, size_t(got));
		ended = got == 0;
	}
	close(ends[0]);
	if (!ended)
		kill(child, SIGKILL);
	waitpid(child, status, 0);
	return ended;
}

// The table of trial opens and the frame fitting give the same answers with
// this program, its helpers and four busy loops all on one processor: a
// helper that is slow to start on a loaded machine is not taken for an
// encoder that never answers.
TEST(HostMovieEncoders, AnswerOnOneBusyProcessor)
{
	cpu_set_t allowed;
	ASSERT_EQ(0, sched_getaffinity(0, sizeof(allowed), &allowed));
	int processor = 0;
	while (processor < CPU_SETSIZE && !CPU_ISSET(processor, &allowed))
		processor++;
	ASSERT_LT(processor, CPU_SETSIZE);
	cpu_set_t one;
	CPU_ZERO(&one);
	CPU_SET(processor, &one);
	ASSERT_EQ(0, sched_setaffinity(0, sizeof(one), &one));	// this thread and what it starts
	std::string output;
	int status = -1;
	bool ended = false;
	size_t busy = 0;
	{
		BusyLoops loops(4);
		busy = loops.Count();
		ended = RunTheseTests(
			"HostMovieEncoders.TakeWhatATrialOpenAllows:HostMovieEncoders.FitFramesIntoTheEncodersLimits",
			&output, &status);
	}
	sched_setaffinity(0, sizeof(allowed), &allowed);
	EXPECT_EQ(4u, busy);
	ASSERT_TRUE(ended) << output;
	EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
	EXPECT_NE(std::string::npos, output.find("[  PASSED  ] 2 tests.")) << output;
}

// Whether the thread is asleep (waiting on a lock, here), as the system
// shows it; waits until it is or a generous limit passes.
bool
WaitUntilAsleep(const std::atomic<long>& thread)
{
	int64_t deadline = NowMilliseconds() + int64_t(30000 * TimeFactor());
	while (NowMilliseconds() < deadline) {
		long id = thread.load();
		if (id != 0) {
			std::ifstream stat("/proc/self/task/" + std::to_string(id) + "/stat");
			std::string text((std::istreambuf_iterator<char>(stat)),
				std::istreambuf_iterator<char>());
			size_t close = text.rfind(')');
			if (close != std::string::npos && close + 2 < text.size() && text[close + 2] == 'S')
				return true;
		}
		struct timespec pause = {0, 1000000};
		nanosleep(&pause, nullptr);
	}
	return false;
}

// Another thread writes a movie whose encoder refuses its frames, and the
// library's report of that waits for the standard error, which a third holds
// (flockfile): the library's own log lock stays held meanwhile. Questions
// asked then still get their answers, since the helper is a process of its
// own and not a copy of this one with that lock taken.
TEST(HostMovieEncoders, AnswerWhileAnotherThreadHoldsTheLibrarysLogLock)
{
	ASSERT_TRUE(HostMovieHasEncoder(HOST_MOVIE_QUICKTIME, "svq1"));
	struct Case {
		const char* encoder;
		int width;
		int height;
		bool takes;
	} cases[] = {{"svq1", 4097, 23, false}, {"svq1", 23, 23, true}, {"qtrle", 23, 23, true}};
	std::string path = Temp("too-large.mov");
	std::vector<bool> answers;
	bool asleep = false;
	{
		HostQuietErrors quiet;	// the report, when it comes at last
		flockfile(stderr);
		std::atomic<long> writerThread{0};
		std::thread writer([&] {
			writerThread = long(syscall(SYS_gettid));
			HostVideoFormat format;
			format.fWidth = 5000;	// Sorenson Video takes 4095 a side
			format.fHeight = 16;
			format.fTimeScale = 24;
			HostEncoderSettings settings;
			settings.fEncoder = "svq1";
			int fd = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
			HostMovieWriter* movie = HostMovieCreate(fd, HOST_MOVIE_QUICKTIME, &format,
				&settings, nullptr);
			if (fd >= 0)
				close(fd);	// the writer has its own copy
			if (movie != nullptr)
				HostMovieDiscard(movie);
		});
		asleep = WaitUntilAsleep(writerThread);
		for (const Case& c : cases)
			answers.push_back(HostMovieEncoderTakes(HOST_MOVIE_QUICKTIME, c.encoder, c.width,
				c.height, 32, false));
		funlockfile(stderr);
		writer.join();
	}
	unlink(path.c_str());
	EXPECT_TRUE(asleep) << "the writing thread never waited for the standard error";
	for (size_t i = 0; i < answers.size(); i++)
		EXPECT_EQ(cases[i].takes, answers[i]) << cases[i].encoder << " " << cases[i].width << "x"
			<< cases[i].height;
}

uint32_t sTicks = 0;

uint32_t
Ticks()
{
	return sTicks;
}

// An encoder that gave no answer in time (here because the limit is 0) is
// refused unasked for a minute, then asked again: the answer it gives then
// counts, and the silence was never kept as a refusal of those frames.
TEST(HostMovieEncoders, AnEncoderThatGaveNoAnswerIsAskedAgainLater)
{
	const uint32_t kHold = 60000;
	HostSetTickSource(Ticks);
	sTicks = UINT32_MAX - 1000;	// the minute runs across the tick count's wrap
	HostSetEncoderAnswerLimit(0);
	bool silent = HostMovieEncoderTakes(HOST_MOVIE_AVI, "ffv1", 29, 29, 24, false);
	HostSetEncoderAnswerLimit(-1);
	sTicks += kHold - 1;
	bool held = HostMovieEncoderTakes(HOST_MOVIE_AVI, "ffv1", 29, 29, 24, false);
	bool heldOther = HostMovieEncoderTakes(HOST_MOVIE_AVI, "ffv1", 31, 31, 24, false);
	sTicks += 1;
	bool askedAgain = HostMovieEncoderTakes(HOST_MOVIE_AVI, "ffv1", 29, 29, 24, false);
	HostSetTickSource(nullptr);
	EXPECT_FALSE(silent);
	EXPECT_FALSE(held);
	EXPECT_FALSE(heldOther);
	EXPECT_TRUE(askedAgain);
}

// A helper that cannot answer is named with why: every encoder then refuses,
// and the helper beside the program answers again once it is asked for.
TEST(HostMovieEncoders, AHelperThatCannotAnswerSaysWhy)
{
	char beside[PATH_MAX];
	ASSERT_TRUE(HostProgramBeside("vanutrialopen", beside, int(sizeof(beside))));
	std::string plain = Temp("helper_not_executable");
	std::string ending = Temp("helper_ending_at_once");
	{
		std::ofstream(plain) << "#!/bin/sh\nexit 0\n";
		std::ofstream(ending) << "#!/bin/sh\nexit 0\n";
	}
	ASSERT_EQ(0, chmod(plain.c_str(), 0644));
	ASSERT_EQ(0, chmod(ending.c_str(), 0755));
	struct Case {
		std::string helper;			// empty: the one beside the program
		host_helper_state before;	// what its file tells before a question
		host_helper_state state;	// after a question
		bool takes;					// rawvideo, which takes any small frame
	} cases[] = {
		{Temp("no_such_helper"), HOST_HELPER_MISSING, HOST_HELPER_MISSING, false},
		{plain, HOST_HELPER_NOT_EXECUTABLE, HOST_HELPER_NOT_EXECUTABLE, false},
		{ending, HOST_HELPER_READY, HOST_HELPER_FAILED, false},
		{"", HOST_HELPER_READY, HOST_HELPER_READY, true},
	};
	int side = 40;
	for (const Case& c : cases) {
		SCOPED_TRACE(c.helper);
		HostSetEncoderHelper(c.helper.empty() ? nullptr : c.helper.c_str());
		char path[PATH_MAX] = "x";
		EXPECT_EQ(c.before, HostEncoderHelperState(path, int(sizeof(path))));
		side++;	// a question no earlier one answered
		EXPECT_EQ(c.takes, HostMovieEncoderTakes(HOST_MOVIE_AVI, "rawvideo", side, side, 24,
			false));
		EXPECT_EQ(c.state, HostEncoderHelperState(path, int(sizeof(path))));
		EXPECT_STREQ(c.helper.empty() ? beside : c.helper.c_str(), path);
	}
	char tiny[4] = "x";
	HostEncoderHelperState(tiny, int(sizeof(tiny)));
	EXPECT_STREQ("", tiny) << "a path that does not fit";
	HostSetEncoderHelper(nullptr);
}

// The helper beside the program answers each line it is given; a line that
// is no question of the six words is refused, and the next is answered as
// ever.
TEST(HostMovieEncoders, TheHelperAnswersEachLine)
{
	char program[PATH_MAX];
	ASSERT_TRUE(HostProgramBeside("vanutrialopen", program, int(sizeof(program))));
	struct Case {
		std::string line;
		host_child_answer answer;
	} cases[] = {
		{"mov svq1 16 16 32 0", HOST_CHILD_YES},
		{"mov svq1 4096 16 32 0", HOST_CHILD_NO},
		{"avi rawvideo 16 16 8 0", HOST_CHILD_YES},
		{"avi qtrle 16 16 32 1", HOST_CHILD_NO},		// not held by AVI
		{"mkv svq1 16 16 32 0", HOST_CHILD_NO},
		{"mov svq1 16 16 32", HOST_CHILD_NO},
		{"mov svq1 16 16 32 0 0", HOST_CHILD_NO},
		{"mov svq1 -16 16 32 0", HOST_CHILD_NO},
		{"mov svq1 16 16 32 2", HOST_CHILD_NO},
		{"mov svq1 16x 16 32 0", HOST_CHILD_NO},
		{"mov svq1 16 16 16 0", HOST_CHILD_NO},
		{"mov svq1 16 99999999999 32 0", HOST_CHILD_NO},
		{"mov " + std::string(400, 'a') + " 16 16 32 0", HOST_CHILD_NO},
		{"mov svq1 16 16 32 0", HOST_CHILD_YES},
	};
	HostChildQuestions helper({program}, int(60000 * TimeFactor()));
	for (const Case& c : cases)
		EXPECT_EQ(c.answer, helper.Ask(c.line, AnswerMilliseconds())) << c.line.substr(0, 40);
}

// A helper stuck in a trial that never returns (SVT-AV1 waits forever when
// closed without a frame) ends as soon as the program that asked closes its
// end, as it does by ending: no helper outlives the program.
TEST(HostMovieEncoders, AStuckHelperEndsWithItsAsker)
{
	if (!HostMovieHasEncoder(HOST_MOVIE_QUICKTIME, "libsvtav1"))
		GTEST_SKIP() << "no SVT-AV1 encoder here";
	char program[PATH_MAX];
	ASSERT_TRUE(HostProgramBeside("vanutrialopen", program, int(sizeof(program))));
	int ends[2];
	ASSERT_EQ(0, socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends));
	posix_spawn_file_actions_t actions;
	posix_spawn_file_actions_init(&actions);
	posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
	posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
	posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
	char* const arguments[] = {program, nullptr};
	pid_t helper = -1;
	int started = posix_spawn(&helper, program, &actions, nullptr, arguments, environ);
	posix_spawn_file_actions_destroy(&actions);
	close(ends[1]);
	ASSERT_EQ(0, started);
	const int limit = int(60000 * TimeFactor());
	struct pollfd wait = {ends[0], POLLIN, 0};
	char byte = 0;
	bool ready = poll(&wait, 1, limit) == 1 && read(ends[0], &byte, 1) == 1 && byte == 'r';
	const char question[] = "mov libsvtav1 160 120 32 1\n";
	const size_t length = sizeof(question) - 1;
	bool sent = ready && write(ends[0], question, length) == ssize_t(length);
	const int kAnswerLimit = 5000;	// the program's own: no answer by then is stuck
	bool stuck = sent && poll(&wait, 1, kAnswerLimit) == 0;
	close(ends[0]);
	int64_t deadline = NowMilliseconds() + limit;
	int status = 0;
	pid_t ended = 0;
	while (ended == 0 && NowMilliseconds() < deadline) {
		ended = waitpid(helper, &status, WNOHANG);
		struct timespec pause = {0, 10000000};
		if (ended == 0)
			nanosleep(&pause, nullptr);
	}
	if (ended == 0) {
		kill(helper, SIGKILL);
		waitpid(helper, nullptr, 0);
	}
	ASSERT_TRUE(ready);
	ASSERT_TRUE(sent);
	if (!stuck)
		GTEST_SKIP() << "this SVT-AV1 answers";
	EXPECT_EQ(helper, ended) << "the helper outlived its asker";
	EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}	// namespace

}  // namespace host_movie_test
