/*
 * Offers a picture to other programs through the clipboard, as PNG, BMP or both.
 * HostPublishClipboardPicture hands the bytes to an installed sink if there is one; otherwise the
 * video driver decides. Under X11 a SelectionServer takes the CLIPBOARD selection and answers
 * requests on its own thread, with xclip as the fallback, while Wayland uses wl-copy. Both helpers
 * get only the PNG, through a pipe. At most one server is kept in sServer, guarded by sServerLock,
 * and it serves until it is replaced, stopped or loses the selection.
 */
#include "platform/clipboard_picture.h"

#include <X11/Xatom.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/host_events.h"
#include "platform/host_sdl.h"
#include "platform/host_threadcheck.h"
#include "platform/host_xlib.h"

extern char** environ;

namespace {

const char* const kPngType = "image/png";
const char* const kBmpType = "image/bmp";

std::atomic<clipboard_picture_sink> sSink{nullptr};

// The CLIPBOARD selection of our own display connection. The window thread
// takes the selection and hands the connection over; from then on only the
// server's thread uses it, until Stop joins that thread.
class SelectionServer {
public:
	~SelectionServer() { Stop(); }

	// Works on the caller's thread until the last step. A false return leaves no thread running,
	// and the caller may try another way.
	bool Start(const std::string& png, const std::string& bmp)
	{
		fPng = png;
		fBmp = bmp;
		if (!HostXlibReady())
			return false;
		fDisplay = Xlib().XOpenDisplay(nullptr);
		if (fDisplay == nullptr)
			return false;
		fClipboard = Xlib().XInternAtom(fDisplay, "CLIPBOARD", False);
		fTargets = Xlib().XInternAtom(fDisplay, "TARGETS", False);
		fPngAtom = Xlib().XInternAtom(fDisplay, kPngType, False);
		fBmpAtom = Xlib().XInternAtom(fDisplay, kBmpType, False);
		fWindow = Xlib().XCreateSimpleWindow(fDisplay, DefaultRootWindow(fDisplay), 0, 0, 1, 1, 0,
			0, 0);
		// The selection is taken at the server's time of an event of ours, not
		// at CurrentTime, as owners are meant to.
		Xlib().XSelectInput(fDisplay, fWindow, PropertyChangeMask);
		Atom stamp = Xlib().XInternAtom(fDisplay, "VANU_TIMESTAMP", False);
		// Appending zero bytes changes no data but still makes the server send a PropertyNotify.
		// XWindowEvent waits for it, and its time field is the timestamp needed.
		Xlib().XChangeProperty(fDisplay, fWindow, stamp, XA_STRING, 8, PropModeAppend, nullptr, 0);
		XEvent event;
		Xlib().XWindowEvent(fDisplay, fWindow, PropertyChangeMask, &event);
		Time when = event.xproperty.time;
		Xlib().XSetSelectionOwner(fDisplay, fClipboard, fWindow, when);
		// XSetSelectionOwner reports no failure, and the server ignores a request older than the
		// current owner's. Asking back is how to learn whether it worked.
		if (Xlib().XGetSelectionOwner(fDisplay, fClipboard) != fWindow) {
			Close();
			return false;
		}
		// The extended size is 0 when the server lacks big requests. Sizes count units of 4 bytes:
		// 65535 units are 262140 bytes, and keeping 1024 back for the request itself leaves
		// 261116.
		long units = Xlib().XExtendedMaxRequestSize(fDisplay);
		if (units == 0)
			units = Xlib().XMaxRequestSize(fDisplay);
		fMaxBytes = size_t(units) * 4 > 1024 ? size_t(units) * 4 - 1024 : 0;
		Xlib().XFlush(fDisplay);
		// Writing to this pipe is how Stop wakes the thread out of its poll.
		if (pipe(fWake) != 0) {
			Close();
			return false;
		}
		// Set before the thread starts: set afterwards, it could overwrite the false that Serve
		// stores when the selection is lost at once.
		fOwns.store(true);
		fThread = std::thread([this] { Serve(); });
		return true;
	}

	void Stop()
	{
		// The thread stays joinable after Serve has returned by itself, so it is joined here in
		// that case too, and the byte just goes unread. Close must wait for the join, because the
		// thread uses the display and the pipe.
		if (fThread.joinable()) {
			char byte = 0;
			ssize_t written = write(fWake[1], &byte, 1);
			(void)written;
			fThread.join();
		}
		Close();
	}

	bool Owns() const { return fOwns.load(); }

private:
	// Cleans up after a half-finished Start as well as after a full run. Resetting the fields
	// makes a second call do nothing more.
	void Close()
	{
		if (fDisplay != nullptr) {
			if (fWindow != 0)
				Xlib().XDestroyWindow(fDisplay, fWindow);
			Xlib().XCloseDisplay(fDisplay);
		}
		fDisplay = nullptr;
		fWindow = 0;
		for (int& end : fWake) {
			if (end >= 0)
				close(end);
			end = -1;
		}
		fOwns.store(false);
	}

	void Serve()
	{
		for (;;) {
			// The queue is emptied before poll because Xlib may already have read events from the
			// socket, and poll would not report those.
			while (Xlib().XPending(fDisplay) > 0) {
				XEvent event;
				Xlib().XNextEvent(fDisplay, &event);
				if (event.type == SelectionRequest)
					Answer(event.xselectionrequest);
				else if (event.type == SelectionClear) {
					// Another client holds the clipboard now.
					fOwns.store(false);
					// The bytes are of no more use, so their memory goes now; the connection and
					// window stay until Stop.
					fPng.clear();
					fBmp.clear();
					return;
				}
			}
			pollfd waits[2] = {{ConnectionNumber(fDisplay), POLLIN, 0}, {fWake[0], POLLIN, 0}};
			if (poll(waits, 2, -1) < 0 && errno != EINTR)
				return;
			if ((waits[1].revents & POLLIN) != 0)
				return;
		}
	}

	// Sends the bytes in a single request. Empty or too large data gives false, which Answer turns
	// into a refusal.
	bool Put(const XSelectionRequestEvent& request, Atom property, Atom type,
		const std::string& bytes)
	{
		if (bytes.empty() || bytes.size() > fMaxBytes)
			return false;
		Xlib().XChangeProperty(fDisplay, request.requestor, property, type, 8, PropModeReplace,
			reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
		return true;
	}

	void Answer(const XSelectionRequestEvent& request)
	{
		// Clients of the oldest kind name no property: the target is then used.
		Atom property = request.property != None ? request.property : request.target;
		bool answered = false;
		if (request.selection == fClipboard) {
			if (request.target == fTargets) {
				// TARGETS asks which formats can be had, so a format without bytes is left out of
				// the list.
				std::vector<Atom> offered = {fTargets};
				if (!fPng.empty())
					offered.push_back(fPngAtom);
				if (!fBmp.empty())
					offered.push_back(fBmpAtom);
				// For format 32 Xlib expects an array of long-sized items, which Atom is, so the
				// vector can be passed as it stands.
				Xlib().XChangeProperty(fDisplay, request.requestor, property, XA_ATOM, 32,
					PropModeReplace, reinterpret_cast<const unsigned char*>(offered.data()),
					int(offered.size()));
				answered = true;
			} else if (request.target == fPngAtom) {
				answered = Put(request, property, fPngAtom, fPng);
			} else if (request.target == fBmpAtom) {
				answered = Put(request, property, fBmpAtom, fBmp);
			}
		}
		// The reply goes out for refused requests too, with None as the property, since the
		// requestor would otherwise wait for an answer.
		XEvent notify;
		memset(&notify, 0, sizeof notify);
		notify.xselection.type = SelectionNotify;
		notify.xselection.display = fDisplay;
		notify.xselection.requestor = request.requestor;
		notify.xselection.selection = request.selection;
		notify.xselection.target = request.target;
		notify.xselection.property = answered ? property : None;
		notify.xselection.time = request.time;
		Xlib().XSendEvent(fDisplay, request.requestor, False, NoEventMask, &notify);
		Xlib().XFlush(fDisplay);
	}

	Display* fDisplay = nullptr;
	Window fWindow = 0;
	Atom fClipboard = None;
	Atom fTargets = None;
	Atom fPngAtom = None;
	Atom fBmpAtom = None;
	size_t fMaxBytes = 0;
	std::string fPng;
	std::string fBmp;
	int fWake[2] = {-1, -1};
	std::thread fThread;
	std::atomic<bool> fOwns{false};
};

std::mutex sServerLock;
std::unique_ptr<SelectionServer> sServer;

void
StopServer()
{
	std::unique_ptr<SelectionServer> server;
	{
		std::lock_guard<std::mutex> lock(sServerLock);
		// Only the pointer is moved under the lock. The destructor joins the server's thread, and
		// HostOwnsClipboardPicture need not wait for that.
		server = std::move(sServer);
	}
	server.reset();
}

// The SDL video driver's name; empty before the video started.
std::string
VideoDriver()
{
	if (!HostVideoStarted())
		return std::string();
	HOST_WINDOW_THREAD_ONLY("HostClipboardPictureWay");
	const char* driver = Sdl().SDL_GetCurrentVideoDriver();
	return driver != nullptr ? std::string(driver) : std::string();
}

// Starts the program with the argument vector, its standard input a pipe
// that gets the bytes, and reaps it on a thread of its own. The helpers put
// themselves into the background once they have read everything.
bool
RunWithInput(const std::string& program, std::vector<std::string> arguments,
	const std::string& bytes)
{
	int ends[2];
	if (pipe(ends) != 0)
		return false;
	// Without this the child would inherit the write end of its own input and never see it end.
	fcntl(ends[1], F_SETFD, FD_CLOEXEC);
	posix_spawn_file_actions_t actions;
	posix_spawn_file_actions_init(&actions);
	posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
	posix_spawn_file_actions_addclose(&actions, ends[0]);
	std::vector<char*> argv;
	// argv points into the strings of arguments, so that vector must stay unchanged until the
	// spawn is done.
	for (std::string& argument : arguments)
		argv.push_back(&argument[0]);
	argv.push_back(nullptr);
	pid_t child = 0;
	int started = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(),
		environ);
	posix_spawn_file_actions_destroy(&actions);
	// With the parent's read end closed, a write after the child's death fails instead of filling
	// a pipe nobody reads.
	close(ends[0]);
	if (started != 0) {
		close(ends[1]);
		return false;
	}
	// A helper that dies early must not take the program with it: SIGPIPE is
	// held back on this thread while writing and a pending one is consumed.
	sigset_t pipeSignal;
	sigset_t previous;
	sigemptyset(&pipeSignal);
	sigaddset(&pipeSignal, SIGPIPE);
	pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
	bool complete = true;
	size_t done = 0;
	while (done < bytes.size()) {
		ssize_t wrote = write(ends[1], bytes.data() + done, bytes.size() - done);
		if (wrote < 0 && errno == EINTR)
			continue;
		if (wrote <= 0) {
			complete = false;
			break;
		}
		// A pipe may take only part of the bytes at once, so the loop goes on from where the last
		// write ended.
		done += size_t(wrote);
	}
	close(ends[1]);
	timespec none = {0, 0};
	// The zero timeout makes this return at once when nothing is pending. It must come before the
	// old mask is restored, which would deliver a waiting SIGPIPE.
	while (sigtimedwait(&pipeSignal, nullptr, &none) > 0) {
	}
	pthread_sigmask(SIG_SETMASK, &previous, nullptr);
	// waitpid keeps the ended child from staying a zombie, and the detached thread spares the
	// caller the wait.
	std::thread([child]() {
		int status = 0;
		waitpid(child, &status, 0);
	}).detach();
	// True means that the helper's input took every byte; its exit status is not looked at.
	return complete;
}

}	// namespace

std::string
HostFindProgram(const char* name)
{
	if (name == nullptr || name[0] == '\0')
		return std::string();
	const char* path = getenv("PATH");
	std::string folders = path != nullptr ? path : "/usr/bin:/bin";
	size_t start = 0;
	// The comparison includes the end, so an empty piece after a trailing colon still counts. An
	// empty piece stands for the current folder: "/usr/bin:" searches /usr/bin, then ".".
	while (start <= folders.size()) {
		size_t end = folders.find(':', start);
		if (end == std::string::npos)
			end = folders.size();
		std::string folder = folders.substr(start, end - start);
		if (folder.empty())
			folder = ".";
		std::string candidate = folder + "/" + name;
		struct stat info;
		if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode)
				&& access(candidate.c_str(), X_OK) == 0)
			return candidate;
		start = end + 1;
	}
	return std::string();
}

clipboard_picture_sink
HostSetClipboardPictureSink(clipboard_picture_sink sink)
{
	// Returns the sink that was set before, so a caller can put it back; null turns the sink off.
	return sSink.exchange(sink);
}

clipboard_picture_way
HostClipboardPictureWay()
{
	// An installed sink wins before the video driver is even asked, so it also works without
	// video.
	if (sSink.load() != nullptr)
		return CLIPBOARD_PICTURE_SINK;
	std::string driver = VideoDriver();
	if (driver == "x11")
		return getenv("DISPLAY") != nullptr ? CLIPBOARD_PICTURE_SELECTION : CLIPBOARD_PICTURE_NONE;
	if (driver == "wayland")
		return HostFindProgram("wl-copy").empty() ? CLIPBOARD_PICTURE_NONE
			: CLIPBOARD_PICTURE_WL_COPY;
	return CLIPBOARD_PICTURE_NONE;
}

clipboard_picture_way
HostPublishClipboardPicture(const std::string& png, const std::string& bmp)
{
	if (png.empty() && bmp.empty())
		return CLIPBOARD_PICTURE_NONE;
	if (clipboard_picture_sink sink = sSink.load()) {
		sink(png, bmp);
		return CLIPBOARD_PICTURE_SINK;
	}
	clipboard_picture_way way = HostClipboardPictureWay();
	if (way == CLIPBOARD_PICTURE_SELECTION) {
		// The old server goes first, so its selection and thread are gone before the new one asks
		// for ownership.
		StopServer();
		std::unique_ptr<SelectionServer> server(new SelectionServer);
		// Start waits for the X server, so it runs on a local object, and the lock is taken only
		// to store the finished one.
		if (server->Start(png, bmp)) {
			std::lock_guard<std::mutex> lock(sServerLock);
			sServer = std::move(server);
			return CLIPBOARD_PICTURE_SELECTION;
		}
		std::string xclip = HostFindProgram("xclip");
		if (!xclip.empty() && !png.empty()
				&& RunWithInput(xclip, {"xclip", "-selection", "clipboard", "-t", kPngType, "-i"},
					png))
			return CLIPBOARD_PICTURE_XCLIP;
		return CLIPBOARD_PICTURE_NONE;
	}
	if (way == CLIPBOARD_PICTURE_WL_COPY && !png.empty()) {
		StopServer();
		if (RunWithInput(HostFindProgram("wl-copy"), {"wl-copy", "--type", kPngType}, png))
			return CLIPBOARD_PICTURE_WL_COPY;
	}
	return CLIPBOARD_PICTURE_NONE;
}

bool
HostOwnsClipboardPicture()
{
	std::lock_guard<std::mutex> lock(sServerLock);
	// A server that lost the selection stays in sServer until the next publish or stop, so the
	// pointer alone does not prove ownership.
	return sServer != nullptr && sServer->Owns();
}

void
HostStopClipboardPicture()
{
	StopServer();
}
