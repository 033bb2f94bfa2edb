// tests/support/reader_seams.h: the seams a test installs to read documents
// as the program reads them: the renderer's shape effects and layer drawing.
// For the test programs of folders that may not include the renderer.
#pragma once

#include "render/documentseams.h"

inline void
InstallReaderSeams()
{
	InstallDocumentSeams();
}
