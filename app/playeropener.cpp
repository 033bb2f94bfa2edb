#include "app/playeropener.h"

#include <cerrno>
#include <cstring>

#include "core/qe_message.h"
#include "gui/qe_alert.h"
#include "gui/qe_wnd.h"
#include "lib_vanu/vanu_seams.h"
#include "platform/host_shell.h"

namespace {

// Often enough that a failing opener is told while the user still waits
// for the player; an opener that runs on with its player costs one look.
const float kLookSeconds = 0.2f;

}	// namespace

PlayerOpener::PlayerOpener() = default;

PlayerOpener::~PlayerOpener()
{
	StopWatching();
}

bool
PlayerOpener::Open(QE_Wnd* window, const char* path)
{
	StopWatching();
	fWindow = window;
	fPath = path != nullptr ? path : "";
	fOpener.reset(new HostOpener);
	bool started = fOpener->Start(path);
	fFailed = !started;
	if (!fOpener->Path().empty())
		fPath = fOpener->Path().c_str();
	if (fOpener->State() == HOST_OPENER_SUCCEEDED)
		return true;
	// Even a start that failed is told at the window's next tick, so that the
	// alert never runs inside the caller (a window going away, a render).
	if (fWindow != nullptr)
		fTimer = fWindow->AddTimer(kLookSeconds, this, MSG_PLAYER_TICK);
	if (fTimer == 0 && !started)
		Report();
	return started;
}

void
PlayerOpener::MessageReceived(const QE_Message& message)
{
	if (message.fWhat != MSG_PLAYER_TICK || fOpener == nullptr) {
		QE_Handler::MessageReceived(message);
		return;
	}
	host_opener_state state = fOpener->Poll();
	if (state == HOST_OPENER_RUNNING)
		return;
	// The timer goes before the alert: its modal loop serves timers too.
	StopWatching();
	if (state == HOST_OPENER_FAILED) {
		fFailed = true;
		Report();
	}
}

void
PlayerOpener::StopWatching()
{
	if (fTimer != 0 && fWindow != nullptr)
		fWindow->RemoveTimer(fTimer);
	fTimer = 0;
}

void
PlayerOpener::Report()
{
	QE_String text = FailureText(*fOpener);
	ShowAlert(fWindow, ALERT_WARNING,
		AppString(6520, "The movie player could not be opened for").CStr(), fPath.CStr(),
		text.CStr(), AppString(100, "OK").CStr(), nullptr, nullptr);
}

// Translations are plain texts, never formats: numbers and the system's
// words are appended to them.
QE_String
PlayerOpener::FailureText(const HostOpener& opener)
{
	if (opener.StartError() == ENOENT)
		return AppString(6521, "xdg-open was not found: install xdg-utils to open movies.");
	QE_String text;
	if (opener.StartError() != 0) {
		text = AppString(6522, "xdg-open could not be started: ");
		text.Append(strerror(opener.StartError()));
		return text;
	}
	if (opener.ExitStatus() < 0)
		return AppString(6523, "xdg-open was stopped before it ended.");
	text = AppString(6524, "xdg-open ended with error ");
	text.AppendInt(opener.ExitStatus());
	text.Append(".");
	return text;
}
