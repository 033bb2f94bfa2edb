// The string table reader under libFuzzer: the input is the table file beside
// the program file, which the application loads.
#include <cstdint>
#include <cstdlib>

#include "gui/qe_app.h"
#include "platform/host_folders.h"
#include "tests/fuzz/fuzz_files.h"

static QE_App* sApp = nullptr;

extern "C" int
LLVMFuzzerInitialize(int*, char***)
{
	// The table is looked for beside the program file, so the program file is
	// placed in the process's own folder.
	HostSetProgramFile((FuzzFolder() + "/vanu").c_str());
	sApp = new QE_App("Vanu", "5.4", true);
	return 0;
}

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	if (size > (1 << 20))
		return 0;
	FuzzWriteFile("Vanu.5.4.strings", data, size);
	sApp->LoadStringTable();
	if (sApp->CountStrings() > sApp->StringCapacity())
		abort();
	return 0;
}
