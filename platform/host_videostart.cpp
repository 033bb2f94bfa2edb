#include "platform/host_videostart.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/host_events.h"
#include "platform/host_sdl.h"
#include "platform/host_xlib.h"

namespace {

// The standard error goes to a temporary file from construction until End,
// which answers what was written meanwhile. Nothing is held back when the
// file cannot be made.
class HeldBackError {
public:
	HeldBackError()
	{
		fflush(stderr);
		fFile = tmpfile();
		if (fFile == nullptr)
			return;
		fSaved = dup(STDERR_FILENO);
		if (fSaved < 0 || dup2(fileno(fFile), STDERR_FILENO) < 0) {
			End();
			return;
		}
	}
	~HeldBackError() { End(); }

	std::string End()
	{
		std::string text;
		fflush(stderr);
		if (fSaved >= 0) {
			dup2(fSaved, STDERR_FILENO);
			close(fSaved);
			fSaved = -1;
		}
		if (fFile != nullptr) {
			rewind(fFile);
			char chunk[512];
			size_t count;
			while ((count = fread(chunk, 1, sizeof(chunk), fFile)) > 0)
				text.append(chunk, count);
			fclose(fFile);
			fFile = nullptr;
		}
		return text;
	}

private:
	FILE* fFile = nullptr;
	int fSaved = -1;
};

}	// namespace

static bool
IsSet(const char* name)
{
	const char* value = getenv(name);
	return value != nullptr && value[0] != '\0';
}

// The first line of text without its white space at either end.
static std::string
FirstLine(const std::string& text)
{
	size_t begin = text.find_first_not_of(" \t\r\n");
	if (begin == std::string::npos)
		return std::string();
	size_t end = text.find_first_of("\r\n", begin);
	std::string line = text.substr(begin, end == std::string::npos ? end : end - begin);
	size_t last = line.find_last_not_of(" \t");
	return line.substr(0, last + 1);
}

// One attempt of our own at the X display, for its answer: the libraries
// print why the server refused, once. Empty without Xlib.
static std::string
XDisplayAnswer()
{
	if (!HostXlibReady())
		return std::string();
	HeldBackError held;
	Display* display = Xlib().XOpenDisplay(nullptr);
	if (display != nullptr)
		Xlib().XCloseDisplay(display);
	std::string answer = FirstLine(held.End());
	if (answer.empty() && display == nullptr)
		answer = "the connection failed";
	return answer;
}

static std::string
Problem()
{
	if (!HostSdlReady())
		return HostSdlProblem();
	const char* driver = getenv("SDL_VIDEODRIVER");
	bool x11 = driver == nullptr || driver[0] == '\0' || Sdl().SDL_strcasecmp(driver, "x11") == 0;
	if (x11 && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY"))
		return "DISPLAY is not set";
	if (x11 && IsSet("DISPLAY")) {
		std::string answer = XDisplayAnswer();
		if (!answer.empty())
			return std::string("cannot open the display ") + getenv("DISPLAY") + ": " + answer;
	}
	return std::string("the video system did not start: ") + Sdl().SDL_GetError();
}

// SDL falls back on drivers that show nothing when no display answers; only
// a driver asked for by name may be one of those.
static bool
ShowsNothingUnasked()
{
	const char* current = Sdl().SDL_GetCurrentVideoDriver();
	if (current == nullptr || IsSet("SDL_VIDEODRIVER"))
		return false;
	return Sdl().SDL_strcasecmp(current, "offscreen") == 0
		|| Sdl().SDL_strcasecmp(current, "dummy") == 0;
}

bool
HostStartVideoOrExplain(std::string* problem)
{
	if (HostVideoStarted() && !ShowsNothingUnasked())
		return true;
	HeldBackError held;
	bool started = HostStartVideo() && !ShowsNothingUnasked();
	std::string printed = held.End();
	if (started) {
		fputs(printed.c_str(), stderr);
		return true;
	}
	if (problem != nullptr)
		*problem = Problem();
	return false;
}
