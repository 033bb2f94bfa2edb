/*
 * Passes loaders' file failures to one sink shared by the whole process and damage messages to the
 * script console, and drops both while the calling thread has a hold, since holds are counted per
 * thread.
 */
#include "lib_vanu/filereport.h"

#include "lib_vanu/vanu_seams.h"

static FileReportSink* sFileReportSink = nullptr;	// not owned
// The holds living on the thread; render workers read their copies at once.
static thread_local int tHolds = 0;

const char*
NamedFileKindName(NamedFileKind kind)
{
	switch (kind) {
		case FILE_PICTURE:
			return "picture";
		case FILE_MOVIE:
			return "movie";
		case FILE_SOUND:
			return "sound";
		case FILE_MODEL:
			return "model";
		case FILE_TEXTURE:
			return "texture";
		case FILE_SWITCH_DATA:
			return "switch data";
		case FILE_HSV_IMAGE:
			return "HSV image";
		case FILE_SCRIPT:
			return "script";
	}
	// Reached only by a value outside the enumeration.
	return "file";
}

FileReportSink*
SetFileReportSink(FileReportSink* sink)
{
	FileReportSink* previous = sFileReportSink;
	sFileReportSink = sink;
	return previous;
}

void
ReportUnusableFile(NamedFileKind kind, const char* path)
{
	if (path == nullptr || path[0] == '\0' || sFileReportSink == nullptr || tHolds > 0)
		return;
	sFileReportSink->ReportUnusableFile(kind, path);
}

void
ReportDamagedFile(const char* message)
{
	if (tHolds == 0)
		ReportScriptError(message);
}

FileReportHold::FileReportHold()
{
	// A count, so that ending an inner hold (2 back to 1) leaves the outer one in force.
	tHolds++;
}

FileReportHold::~FileReportHold()
{
	tHolds--;
}
