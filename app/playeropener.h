// app/playeropener.h: PlayerOpener, how the program opens a movie it made in
// the desktop's player (an export's movie, the preview movie). A player that
// cannot be started, or an opener that ends with an error, is told to the
// user in an alert over the window that asked, naming the file.
#pragma once

#include <memory>

#include "core/qe_string.h"
#include "gui/qe_handler.h"

class HostOpener;
class QE_Wnd;

enum {
	MSG_PLAYER_TICK = 6530	// the opener is looked at, until it has ended
};

class PlayerOpener : public QE_Handler {
public:
	PlayerOpener();
	// Stops looking; an opener still running is left to end on its own.
	~PlayerOpener() override;
	PlayerOpener(const PlayerOpener&) = delete;
	PlayerOpener& operator=(const PlayerOpener&) = delete;

	// Starts the player on path and looks after it with a timer of window
	// (not owned; it must outlive this object or take its timers first). An
	// opening still looked after is let go. False when the player could not
	// be started. Failures are told at the window's next tick, or at once
	// without a window.
	bool Open(QE_Wnd* window, const char* path);
	void MessageReceived(const QE_Message& message) override;

	// The file of the last opening (absolute once started) and whether it
	// has failed so far.
	const QE_String& Path() const { return fPath; }
	bool Failed() const { return fFailed; }
	bool IsWatching() const { return fTimer != 0; }

	// The alert's third line for how the opener failed (its state, exit
	// status and start error as HostOpener tells them).
	static QE_String FailureText(const HostOpener& opener);

private:
	void StopWatching();
	void Report();

	QE_Wnd* fWindow = nullptr;				// not owned
	std::unique_ptr<HostOpener> fOpener;	// owned; null when none was started
	QE_String fPath;
	int fTimer = 0;
	bool fFailed = false;
};
