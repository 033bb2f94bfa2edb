// tests/fuzz/fuzz_roundtrip.h: the check both document fuzz targets make of a
// document that read: what the writer writes of it must read back.
#pragma once

#include <cstdlib>

#include "core/qe_memorystream.h"
#include "core/qe_status.h"
#include "lib_vanu/vanudoc.h"

inline void
RequireRoundTrip(VanuDoc& doc)
{
	QE_MemoryStream copy;
	if (copy.Open(0) != QE_OK)
		return;
	doc.Write(copy, nullptr);
	copy.Rewind();
	VanuDoc again(&copy);
	if (again.LoadFailed())
		std::abort();
}
