// app/cmdline_filereport.h: CommandLineFileReport, which tells the user of a
// command-line render which files named by the document could not be used:
// one line on standard output per file, however often it is tried.
#pragma once

#include <mutex>
#include <set>
#include <string>

#include "lib_vanu/filereport.h"

class CommandLineFileReport : public FileReportSink {
public:
	CommandLineFileReport();		// installs itself
	~CommandLineFileReport() override;	// puts the previous sink back
	CommandLineFileReport(const CommandLineFileReport&) = delete;
	CommandLineFileReport& operator=(const CommandLineFileReport&) = delete;

	// Prints "Could not load <kind>: <path>" the first time the file is reported.
	void ReportUnusableFile(NamedFileKind kind, const char* path) override;

private:
	std::mutex fLock;				// the layers may load on more than one thread
	std::set<std::string> fTold;	// kind and path of every line printed
	FileReportSink* fPrevious;		// not owned
};
