// platform/host_quieterrors.h: HostQuietErrors, a scope in which what
// libraries print on the standard error (the audio library's probing of
// sound servers and cards, for example) goes nowhere instead of to the
// user's terminal.
#pragma once

// The standard error is a process-wide file, so whatever other threads print
// while the scope lasts is lost too: keep such scopes around single library
// calls. Scopes nest; each puts back what it found.
class HostQuietErrors {
public:
	HostQuietErrors();	// points the standard error at the null device
	~HostQuietErrors();	// puts the previous standard error back
	HostQuietErrors(const HostQuietErrors&) = delete;
	HostQuietErrors& operator=(const HostQuietErrors&) = delete;

private:
	int fSaved = -1;	// duplicate of the previous standard error, owned; -1 when none
};
