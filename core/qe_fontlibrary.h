// core/qe_fontlibrary.h: the one FreeType library instance of the process, on
// which QE_Font::CreateFromFile opens its faces. The toolkit starts it during
// its global initialisation and ends it at shutdown, after deleting its fonts.
#pragma once

struct FT_LibraryRec_;

// QE_OK, or QE_NO_MEMORY when FreeType cannot start (the toolkit then creates
// no built-in fonts). Starting an instance that runs already does nothing.
int StartFontLibrary();
// Every face opened on the instance must be released first.
void EndFontLibrary();
// Null while no instance runs; opening a face on it then fails.
FT_LibraryRec_* FontLibrary();
