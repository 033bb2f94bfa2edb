// vanu_scriptref: writes the scripting reference, one HTML page per script
// class, for the packages of a folder: vanu_scriptref PACKAGES OUTPUT. Exits
// with 1, naming the file, when the dump or a page could not be written.
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/qe_path.h"
#include "core/qe_status.h"
#include "scripting/scriptingreference.h"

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
	int status = WriteBindingsStructure(QE_Path(argv[1]), dump.c_str());
	if (status == QE_READ_FAILED || status == QE_BAD_ARGUMENT) {
		fprintf(stderr, "vanu_scriptref: the packages of %s could not be read (%d)\n", argv[1],
			status);
		return 1;
	}
	if (status != QE_OK) {
		fprintf(stderr, "vanu_scriptref: %s was not written (%d)\n", dump.c_str(), status);
		return 1;
	}
	QE_String page;
	status = GenerateScriptingReference(dump.c_str(), &page);
	if (status != QE_OK) {
		fprintf(stderr, "vanu_scriptref: %s was not written (%d)\n", page.CStr(), status);
		return 1;
	}
	return 0;
}
