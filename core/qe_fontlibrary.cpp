/*
 * Keeps the process's FreeType instance in a static pointer that is null while none runs, which
 * makes a repeated start or end a no-op.
 */
#include "core/qe_fontlibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "core/qe_status.h"

static FT_Library sLibrary = nullptr;	// owned; see EndFontLibrary

int
StartFontLibrary()
{
	if (sLibrary != nullptr)
		return QE_OK;
	if (FT_Init_FreeType(&sLibrary) != 0) {
		sLibrary = nullptr;
		return QE_NO_MEMORY;
	}
	return QE_OK;
}

void
EndFontLibrary()
{
	if (sLibrary == nullptr)
		return;
	FT_Done_FreeType(sLibrary);
	sLibrary = nullptr;
}

FT_LibraryRec_*
FontLibrary()
{
	return sLibrary;
}
