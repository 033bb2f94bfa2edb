// vanu_scriptref: writes the scripting reference, one HTML page per script
// class, for the packages of a folder: vanu_scriptref PACKAGES OUTPUT. Exits
// with 1, naming the file and why, when the dump or a page could not be
// written.
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/qe_path.h"
#include "core/qe_status.h"
#include "core/writeproblem.h"
#include "scripting/scriptingreference.h"

// The file that could not be written and why, as every writer says it.
static int
NotWritten(const char* path, int status, host_path_problem problem)
{
	fprintf(stderr, "vanu_scriptref: %s was not written: %s\n", path,
		WriteProblemText(WriteProblemOf(status, problem)));
	return 1;
}

int
main(int argc, char** argv)
{
	if (argc != 3) {
		fprintf(stderr, "usage: vanu_scriptref PACKAGE-FOLDER OUTPUT-FOLDER\n");
		return 2;
	}
	std::error_code error;
	std::filesystem::create_directories(argv[2], error);
	std::string dump = std::string(argv[2]) + "/structure.txt";
	host_path_problem problem = HOST_PATH_OK;
	int status = WriteBindingsStructure(QE_Path(argv[1]), dump.c_str(), &problem);
	if (status == QE_BAD_ARGUMENT) {
		fprintf(stderr, "vanu_scriptref: %s holds no packages\n", argv[1]);
		return 1;
	}
	if (status == QE_READ_FAILED) {
		fprintf(stderr, "vanu_scriptref: the packages of %s could not be read: the binding "
			"generator could not be started or failed on one\n", argv[1]);
		return 1;
	}
	if (status != QE_OK)
		return NotWritten(dump.c_str(), status, problem);
	QE_String page;
	status = GenerateScriptingReference(dump.c_str(), &page, &problem);
	if (status != QE_OK)
		return NotWritten(page.CStr(), status, problem);
	return 0;
}
