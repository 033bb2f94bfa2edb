// The settings reader under libFuzzer: the input is a settings file that is
// read into a store, whose colour scheme keys are then taken. What the store
// writes must read back to as many entries.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/qe_message.h"
#include "gui/qe_colorscheme.h"
#include "tests/fuzz/fuzz_files.h"

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	if (size > (1 << 20))
		return 0;
	std::string path = FuzzWriteFile("input.settings", data, size);
	QE_Message settings;
	settings.ReadFile(path.c_str());
	ReadColorScheme(settings);
	ResetColorScheme();

	static const std::string copyPath = FuzzFolder() + "/copy.settings";
	if (settings.CountEntries() == 0 || !settings.WriteFile(copyPath.c_str()))
		return 0;
	QE_Message again;
	again.ReadFile(copyPath.c_str());
	if (again.CountEntries() != settings.CountEntries())
		abort();	// what the writer wrote must read back whole
	return 0;
}
