// tests/support/swf_report.h: checks an SWF file with the independent parsers
// of swf_check.py (Debian's yaswfp, and the npm swf-parser when ./test.sh has
// installed it) and answers the report lines split at tabs.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

using SwfReport = std::vector<std::vector<std::string>>;

// The folder of the npm parsers, or empty (said once on standard error) when
// ./test.sh could not install them.
inline std::string
SwfNodeTools()
{
	static bool sTold = false;
	std::string folder = VANU_SWF_TOOLS_DIR;
	struct stat info;
	if (stat((folder + "/node_modules/swf-parser/lib/index.mjs").c_str(), &info) == 0
			&& stat("/usr/bin/node", &info) == 0)
		return folder;
	if (!sTold) {
		std::fprintf(stderr, "SWF checks: swf-parser is not installed in %s (npm or its "
			"registry was unavailable to ./test.sh); checking with yaswfp alone\n",
			folder.c_str());
		sTold = true;
	}
	return std::string();
}

inline std::string
RunCommand(const std::string& command, int* status)
{
	std::string output;
	FILE* pipe = popen(command.c_str(), "r");
	if (pipe == nullptr) {
		*status = -1;
		return output;
	}
	char buffer[4096];
	size_t count;
	while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
		output.append(buffer, count);
	*status = pclose(pipe);
	return output;
}

inline std::string
SupportScript(const char* name)
{
	return std::string(VANU_TEST_DATA_DIR) + "/../support/" + name;
}

inline std::string
TestPython()
{
	struct stat info;
	return stat("/usr/bin/python3", &info) == 0 ? "/usr/bin/python3" : "python3";
}

inline SwfReport
SplitReport(const std::string& output)
{
	SwfReport lines;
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

// The report; empty when a check failed, with the checker's output in error.
inline SwfReport
CheckSwf(const std::string& path, bool removedEveryFrame, std::string* error)
{
	std::string command = "timeout 300 " + TestPython() + " '" + SupportScript("swf_check.py")
		+ "' '" + path + "'";
	if (removedEveryFrame)
		command += " --removed-every-frame";
	std::string tools = SwfNodeTools();
	if (!tools.empty())
		command += " --node-tools '" + tools + "'";
	command += " 2>&1";
	int status = 0;
	std::string output = RunCommand(command, &status);
	if (status != 0) {
		*error = output;
		return SwfReport();
	}
	return SplitReport(output);
}

inline SwfReport
SwfLinesOf(const SwfReport& lines, const char* kind)
{
	SwfReport found;
	for (const std::vector<std::string>& fields : lines) {
		if (!fields.empty() && fields[0] == kind)
			found.push_back(fields);
	}
	return found;
}
