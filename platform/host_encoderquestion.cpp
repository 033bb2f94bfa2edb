#include "platform/host_encoderquestion.h"

#include <errno.h>
#include <limits.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <tuple>

#include "platform/host_childquestion.h"
#include "platform/host_clock.h"

static const char kTrialOpenProgram[] = "vanutrialopen";
static const char kAviWord[] = "avi";
static const char kQuickTimeWord[] = "mov";
static const char kReadyAnswer = 'r';
static const int kQuestionWords = 6;			// container, encoder, width, height, depth, alpha
static const int kLineChars = 256;				// longer than any question
static const size_t kLongestEncoderName = 128;	// keeps a question within kLineChars
static const int kLargestSide = 16384;			// no encoder takes frames larger than this a side
// Loading the movie libraries takes the helper a fraction of a second of
// processor time; a loaded machine may stretch that far.
static const int kStartMilliseconds = 60000;

// An open takes well under a second; an encoder still busy after this long is
// taken for one that never returns.
static const int kDefaultAnswerMilliseconds = 5000;
// An encoder that gave no answer is refused unasked for this long after, so
// that a hanging one costs the answer limit once per spell, not once per
// question of a list or a search; then it is asked again, since a loaded
// machine can make any encoder miss the limit.
static const uint32_t kSilenceHoldMilliseconds = 60000;

static std::mutex sLock;
static int sAnswerMilliseconds = kDefaultAnswerMilliseconds;	// under sLock
static std::string sHelperPath;		// under sLock; empty: the program beside this one
static bool sHelperStartFailed = false;	// under sLock; the last question found no helper

static bool
ValidQuestion(host_movie_kind kind, const char* encoder, int width, int height, int depth)
{
	return encoder != nullptr && width > 0 && height > 0 && width <= kLargestSide
		&& height <= kLargestSide && (depth == 32 || depth == 24 || depth == 8)
		&& HostMovieHasEncoder(kind, encoder);
}

// --- The helper's side -----------------------------------------------------

// A whole decimal number in 0..INT_MAX, nothing before or after it.
static bool
ParseCount(const char* text, int* value)
{
	if (text == nullptr || text[0] < '0' || text[0] > '9')
		return false;
	char* end = nullptr;
	long parsed = strtol(text, &end, 10);
	if (*end != '\0' || parsed > INT_MAX)
		return false;
	*value = int(parsed);
	return true;
}

// One question's line, its line end removed: whether the encoder takes it.
static bool
AnswerLine(char* line)
{
	const char* words[kQuestionWords];
	int count = 0;
	char* rest = nullptr;
	for (char* word = strtok_r(line, " ", &rest); word != nullptr;
			word = strtok_r(nullptr, " ", &rest)) {
		if (count == kQuestionWords)
			return false;
		words[count++] = word;
	}
	if (count != kQuestionWords)
		return false;
	host_movie_kind kind = HOST_MOVIE_AVI;
	if (strcmp(words[0], kQuickTimeWord) == 0)
		kind = HOST_MOVIE_QUICKTIME;
	else if (strcmp(words[0], kAviWord) != 0)
		return false;
	int width = 0;
	int height = 0;
	int depth = 0;
	int keepAlpha = 0;
	return ParseCount(words[2], &width) && ParseCount(words[3], &height)
		&& ParseCount(words[4], &depth) && ParseCount(words[5], &keepAlpha) && keepAlpha <= 1
		&& ValidQuestion(kind, words[1], width, height, depth)
		&& HostMovieTrialOpen(kind, words[1], width, height, depth, keepAlpha == 1);
}

static bool
WriteAnswer(char answer)
{
	return write(STDOUT_FILENO, &answer, 1) == 1;
}

// Ends the helper once the asking program has closed its end of the socket,
// as its ending does: a trial that never returns must not outlive it.
static void
WatchAsker()
{
	struct pollfd wait = {STDIN_FILENO, POLLRDHUP, 0};
	while (poll(&wait, 1, -1) < 0 && errno == EINTR) {
	}
	_exit(0);
}

int
HostTrialOpenMain()
{
	std::thread(WatchAsker).detach();
	HostCountMovieEncoders(HOST_MOVIE_AVI);	// loads the libraries before the first question
	if (!WriteAnswer(kReadyAnswer))
		return 1;
	char line[kLineChars];
	while (fgets(line, sizeof(line), stdin) != nullptr) {
		size_t length = strlen(line);
		bool whole = length > 0 && line[length - 1] == '\n';
		if (whole)
			line[length - 1] = '\0';
		else
			for (int c = getchar(); c != EOF && c != '\n'; c = getchar()) {
			}
		if (!WriteAnswer(whole && AnswerLine(line) ? 'y' : 'n'))
			return 1;
	}
	return 0;
}

// --- The asking side -------------------------------------------------------

void
HostSetEncoderAnswerLimit(int milliseconds)
{
	std::lock_guard<std::mutex> hold(sLock);
	sAnswerMilliseconds = milliseconds < 0 ? kDefaultAnswerMilliseconds : milliseconds;
}

void
HostSetEncoderHelper(const char* path)
{
	std::lock_guard<std::mutex> hold(sLock);
	sHelperPath = path != nullptr ? path : "";
	sHelperStartFailed = false;
}

// The helper's path; empty when the one beside the program does not fit.
static std::string
HelperPath()
{
	{
		std::lock_guard<std::mutex> hold(sLock);
		if (!sHelperPath.empty())
			return sHelperPath;
	}
	char program[PATH_MAX];
	if (!HostProgramBeside(kTrialOpenProgram, program, int(sizeof(program))))
		return std::string();
	return program;
}

host_helper_state
HostEncoderHelperState(char* path, int size)
{
	std::string program = HelperPath();
	if (path != nullptr && size > 0) {
		bool fits = program.size() < size_t(size);
		memcpy(path, program.c_str(), fits ? program.size() + 1 : 1);
		if (!fits)
			path[0] = '\0';
	}
	if (program.empty())
		return HOST_HELPER_MISSING;
	if (access(program.c_str(), F_OK) != 0)
		return HOST_HELPER_MISSING;
	if (access(program.c_str(), X_OK) != 0)
		return HOST_HELPER_NOT_EXECUTABLE;
	std::lock_guard<std::mutex> hold(sLock);
	return sHelperStartFailed ? HOST_HELPER_FAILED : HOST_HELPER_READY;
}

// One helper answers every question in turn. Made on the first question and
// kept to the end of the process, or until the helper to ask changes; the
// helper ends with this process.
static host_child_answer
AskHelper(const std::string& question, int milliseconds)
{
	static std::mutex sAskLock;
	static HostChildQuestions* sHelper = nullptr;	// under sAskLock
	static std::string sAsked;						// sHelper's program; under sAskLock
	std::lock_guard<std::mutex> hold(sAskLock);
	std::string program = HelperPath();
	if (sHelper != nullptr && program != sAsked) {
		delete sHelper;
		sHelper = nullptr;
	}
	if (sHelper == nullptr && !program.empty()) {
		sHelper = new (std::nothrow) HostChildQuestions({program}, kStartMilliseconds);
		sAsked = program;
	}
	host_child_answer answer = sHelper != nullptr ? sHelper->Ask(question, milliseconds)
		: HOST_CHILD_NOT_ASKED;
	std::lock_guard<std::mutex> holdState(sLock);
	sHelperStartFailed = answer == HOST_CHILD_NOT_ASKED;
	return answer;
}

static std::string
QuestionLine(host_movie_kind kind, const char* encoder, int width, int height, int depth,
	bool keepAlpha)
{
	char line[kLineChars];
	snprintf(line, sizeof(line), "%s %s %d %d %d %d",
		kind == HOST_MOVIE_AVI ? kAviWord : kQuickTimeWord, encoder, width, height, depth,
		keepAlpha ? 1 : 0);
	return line;
}

bool
HostMovieEncoderTakes(host_movie_kind kind, const char* encoder, int width, int height,
	int depth, bool keepAlpha)
{
	if (!ValidQuestion(kind, encoder, width, height, depth)
			|| strlen(encoder) > kLongestEncoderName || strchr(encoder, ' ') != nullptr)
		return false;
	typedef std::tuple<int, std::string, int, int, int, bool> Key;
	static std::map<Key, bool> sAnswers;				// under sLock
	static std::map<std::string, uint32_t> sSilentAt;	// tick of the last silence; under sLock
	keepAlpha = keepAlpha && depth == 32;
	Key key(int(kind), encoder, width, height, depth, keepAlpha);
	int milliseconds = 0;
	{
		std::lock_guard<std::mutex> hold(sLock);
		auto silent = sSilentAt.find(encoder);
		if (silent != sSilentAt.end()) {
			if (HostTickCount() - silent->second < kSilenceHoldMilliseconds)
				return false;
			sSilentAt.erase(silent);
		}
		auto known = sAnswers.find(key);
		if (known != sAnswers.end())
			return known->second;
		milliseconds = sAnswerMilliseconds;
	}
	host_child_answer answer = AskHelper(QuestionLine(kind, encoder, width, height, depth,
		keepAlpha), milliseconds);
	bool takes = answer == HOST_CHILD_YES;
	std::lock_guard<std::mutex> hold(sLock);
	if (answer == HOST_CHILD_SILENT)
		sSilentAt[encoder] = HostTickCount();
	else if (answer != HOST_CHILD_NOT_ASKED)
		sAnswers[key] = takes;	// a helper that could not be started may be had next time
	return takes;
}

// --- Fitting frames --------------------------------------------------------

// The largest value in 1..most for which takes() holds, when the answers
// hold up to some limit and not above it; 0 when even 1 is refused.
template <typename Takes>
static int
LargestTaken(int most, const Takes& takes)
{
	if (takes(most))
		return most;
	int low = 0;		// taken (or 0)
	int high = most;	// refused
	while (high - low > 1) {
		int middle = low + (high - low) / 2;
		if (takes(middle))
			low = middle;
		else
			high = middle;
	}
	return low;
}

bool
HostMovieFitFrame(host_movie_kind kind, const char* encoder, int depth, bool keepAlpha,
	int* width, int* height)
{
	if (width == nullptr || height == nullptr || *width <= 0 || *height <= 0)
		return false;
	int w = *width;
	int h = *height;
	auto takes = [&](int x, int y) {
		return HostMovieEncoderTakes(kind, encoder, x, y, depth, keepAlpha);
	};
	if (!takes(w, h)) {
		// Each side's limit against a small other side, then both together,
		// stepping down to the alignments encoders ask for.
		const int probeW = w < 16 ? w : 16;
		const int probeH = h < 16 ? h : 16;
		int mostW = LargestTaken(w, [&](int x) { return takes(x, probeH); });
		int mostH = LargestTaken(h, [&](int y) { return takes(probeW, y); });
		bool found = false;
		for (int align = 1; align <= 16 && !found; align *= 2) {
			int x = mostW / align * align;
			int y = mostH / align * align;
			if (x > 0 && y > 0 && takes(x, y)) {
				w = x;
				h = y;
				found = true;
			}
		}
		if (!found)
			return false;
	}
	*width = w;
	*height = h;
	return true;
}
