#include "lib_vanu/filereport.h"

static FileReportSink* sFileReportSink = nullptr;	// not owned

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
	if (path == nullptr || path[0] == '\0' || sFileReportSink == nullptr)
		return;
	sFileReportSink->ReportUnusableFile(kind, path);
}
