#include "legacy/legacyconverter.h"

#include "lib_vanu/vanu_seams.h"
#include "legacy/legacydoc.h"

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
	if (doc.HasError())
		return false;
	doc.Write(output);
	return true;
}

void
InstallLegacyConverter()
{
	static LegacyDocConverter sConverter;
	SetLegacyConverter(&sConverter);
}
