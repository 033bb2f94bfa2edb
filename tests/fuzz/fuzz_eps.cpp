// The EPS importer under libFuzzer: the input is a file that a document
// imports as a new vector layer.
#include <cstdint>

#include "lib_vanu/vanudoc.h"
#include "render/documentseams.h"
#include "tests/fuzz/fuzz_files.h"

extern "C" int
LLVMFuzzerInitialize(int*, char***)
{
	InstallDocumentSeams();
	return 0;
}

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	if (size > (1 << 20))
		return 0;
	std::string path = FuzzWriteFile("input.eps", data, size);
	VanuDoc doc;
	doc.ImportEPS(path.c_str(), nullptr);
	return 0;
}
