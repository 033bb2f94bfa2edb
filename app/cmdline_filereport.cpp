/*
 * Prints each unusable file once per kind while the object is the installed sink.
 */
#include "app/cmdline_filereport.h"

#include <cstdio>

CommandLineFileReport::CommandLineFileReport()
	: fPrevious(SetFileReportSink(this))
{
}

CommandLineFileReport::~CommandLineFileReport()
{
	// Nested sinks must end in reverse order, or a destroyed one is put back.
	SetFileReportSink(fPrevious);
}

void
CommandLineFileReport::ReportUnusableFile(NamedFileKind kind, const char* path)
{
	std::lock_guard<std::mutex> guard(fLock);
	const char* name = NamedFileKindName(kind);
	if (!fTold.insert(std::string(name) + '\t' + path).second)
		return;
	printf("Could not load %s: %s\n", name, path);
}
