/*
 * Holds two process-wide pointers through which core code reaches services and dialogs installed
 * from above. They are plain pointers without a lock, so installing must not overlap with use on
 * another thread.
 */
#include "core/qe_seams.h"

static QE_AppServices* sAppServices = nullptr;		// not owned
static QE_MovieDialogs* sMovieDialogs = nullptr;	// not owned

QE_AppServices*
SetAppServices(QE_AppServices* services)
{
	QE_AppServices* previous = sAppServices;
	sAppServices = services;
	return previous;
}

QE_Message*
UserSettings()
{
	return sAppServices != nullptr ? sAppServices->UserSettings() : nullptr;
}

QE_Path
AppFolder()
{
	return sAppServices != nullptr ? sAppServices->AppFolder() : QE_Path();
}

QE_MovieDialogs*
SetMovieDialogs(QE_MovieDialogs* dialogs)
{
	QE_MovieDialogs* previous = sMovieDialogs;
	sMovieDialogs = dialogs;
	return previous;
}

QE_MovieDialogs*
MovieDialogs()
{
	return sMovieDialogs;
}
