// tests/support/psd_report.h: reads a PSD file back through the independent
// Python reader psd_read.py and answers its report lines split at tabs.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

using PsdReport = std::vector<std::vector<std::string>>;

// Empty when the reader failed, with its message in error.
inline PsdReport
ReadPsdReport(const std::string& path, std::string* error)
{
	struct stat info;
	std::string python = stat("/usr/bin/python3", &info) == 0 ? "/usr/bin/python3" : "python3";
	std::string script = std::string(VANU_TEST_DATA_DIR) + "/../support/psd_read.py";
	std::string command = python + " '" + script + "' '" + path + "' 2>&1";
	std::string output;
	FILE* pipe = popen(command.c_str(), "r");
	if (pipe == nullptr)
		return PsdReport();
	char buffer[4096];
	size_t count;
	while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
		output.append(buffer, count);
	int status = pclose(pipe);
	PsdReport lines;
	if (status != 0) {
		*error = output;
		return lines;
	}
	std::istringstream text(output);
	std::string line;
	while (std::getline(text, line)) {
		std::vector<std::string> fields;
		std::istringstream split(line);
		std::string field;
		while (std::getline(split, field, '\t'))
			fields.push_back(field);
		lines.push_back(fields);
	}
	return lines;
}

// The report lines of one kind ("size", "layer", "pixels", "merged").
inline PsdReport
PsdLinesOf(const PsdReport& lines, const char* kind)
{
	PsdReport found;
	for (const std::vector<std::string>& fields : lines) {
		if (!fields.empty() && fields[0] == kind)
			found.push_back(fields);
	}
	return found;
}
