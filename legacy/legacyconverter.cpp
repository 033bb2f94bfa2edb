/*
 * Bridges the document reader to the older model: a LegacyDoc reads the whole file before anything
 * is written, so a failed conversion puts no document text into output, at most an error.
 */
#include "legacy/legacyconverter.h"

#include "core/qe_stream.h"
#include "legacy/legacydoc.h"
#include "lib_vanu/vanu_seams.h"

namespace {

class LegacyDocConverter : public LegacyConverter {
public:
	bool Convert(const char* path, QE_Stream& output) override
	{
		return ConvertLegacyDocument(path, output);
	}
};

}	// namespace

bool
ConvertLegacyDocument(const char* path, QE_Stream& output)
{
	LegacyDoc doc(path);
	if (doc.HasError()) {
		if (!doc.ReadError().IsEmpty())
			output.SetError(doc.ReadError().CStr());
		return false;
	}
	doc.Write(output);
	return true;
}

void
InstallLegacyConverter()
{
	static LegacyDocConverter sConverter;
	SetLegacyConverter(&sConverter);
}
