// lib_vanu/filereport.h: the report of files a document names that could not be
// used (missing, not a regular file, or not readable as what they should be).
// The loaders report each failure here and go on with their placeholder; the
// command-line renderer installs a sink that tells the user, the editor none.
#pragma once

// What a reported file was to be for the layer that names it.
enum NamedFileKind {
	FILE_PICTURE = 0,
	FILE_MOVIE,
	FILE_SOUND,
	FILE_MODEL,
	FILE_TEXTURE,
	FILE_SWITCH_DATA,
	FILE_HSV_IMAGE,
	FILE_SCRIPT
};

// The kind in words: "picture", "movie", "sound", "model", "texture",
// "switch data", "HSV image", "script".
const char* NamedFileKindName(NamedFileKind kind);

// Hears of every failed load, as often as a loader tries; a sink that tells a
// user once per file keeps its own record of what it has told.
class FileReportSink {
public:
	virtual ~FileReportSink() = default;
	virtual void ReportUnusableFile(NamedFileKind kind, const char* path) = 0;
};

// Installs the sink (not owned; the installer keeps it alive while installed)
// and returns the previous one. Null removes it.
FileReportSink* SetFileReportSink(FileReportSink* sink);

// Hands the failure to the installed sink; without one nothing happens. An
// empty path names no file and is not reported.
void ReportUnusableFile(NamedFileKind kind, const char* path);
