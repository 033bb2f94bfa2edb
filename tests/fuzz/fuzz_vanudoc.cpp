// The document reader under libFuzzer: the input is read as a document from a
// memory stream, then written back and read again, which must succeed. The
// seams are the program's, so styles with effects are read as well.
#include <cstdint>
#include <cstdlib>

#include "core/qe_memorystream.h"
#include "core/qe_status.h"
#include "lib_vanu/vanudoc.h"
#include "render/documentseams.h"
#include "tests/fuzz/fuzz_roundtrip.h"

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
	QE_MemoryStream input;
	if (input.Open(0) != QE_OK)
		return 0;
	input.WriteBytes(data, int32_t(size));
	input.Rewind();
	VanuDoc doc(&input);
	if (doc.LoadFailed())
		return 0;

	RequireRoundTrip(doc);
	return 0;
}
