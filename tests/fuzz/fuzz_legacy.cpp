// The converter of documents of versions 8 to 10 under libFuzzer: the input is
// an old document in the process's own folder, beside the picture and the
// switch data file it may name. A conversion that succeeds must give a
// document the current reader reads, and what that writes must read again.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/qe_memorystream.h"
#include "core/qe_status.h"
#include "legacy/legacyconverter.h"
#include "lib_vanu/vanudoc.h"
#include "render/documentseams.h"
#include "tests/fuzz/fuzz_files.h"
#include "tests/fuzz/fuzz_roundtrip.h"

extern "C" int
LLVMFuzzerInitialize(int*, char***)
{
	InstallDocumentSeams();
	FuzzWriteFile("every_layer_switch.dat", "VanuSwitch1\n0 a\n12 b\n24 a\n");
	FuzzWriteFile("picture.png", "not a picture");
	return 0;
}

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	if (size > (1 << 20))
		return 0;
	std::string path = FuzzWriteFile("input.vanu", data, size);
	QE_MemoryStream converted;
	if (converted.Open(0) != QE_OK)
		abort();
	if (!ConvertLegacyDocument(path.c_str(), converted))
		return 0;
	converted.Rewind();
	VanuDoc doc(&converted);
	if (doc.LoadFailed())
		abort();	// the converter wrote what the reader cannot read
	RequireRoundTrip(doc);
	return 0;
}
