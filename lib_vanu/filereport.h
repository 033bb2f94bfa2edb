// lib_vanu/filereport.h: the report of files a document names that could not be
// used (missing, not a regular file, or not readable as what they should be).
// The loaders report each failure here and go on with their placeholder; the
// command-line renderer installs a sink that tells the user, the editor none.
// A damaged file is reported with its damage instead, to the script console.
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

// A file the document names that is damaged; message names the file and the
// damage ("Switch data file F: Line 2 holds a NUL byte."), which says more
// than ReportUnusableFile would. It goes to ReportScriptError.
void ReportDamagedFile(const char* message);

// While one lives, the two reports above say nothing for its thread. A
// document read again from the text of one that was read from its file (a
// render copy), or whose file is read again in the current syntax (an old
// document's conversion), reads the files it names again: their reports were
// made once already. Holds nest.
class FileReportHold {
public:
	FileReportHold();
	~FileReportHold();
	FileReportHold(const FileReportHold&) = delete;
	FileReportHold& operator=(const FileReportHold&) = delete;
};
