// legacy/legacyread.h: reading helpers shared by the classes of the older
// document model: counts checked against what is left of the file, quoted
// texts of a bounded length, and the file paths the old documents name.
#pragma once

#include <cstdint>

#include "core/qe_path.h"

class QE_Stream;
class QE_String;

// The most items of one kind an old record may announce, whatever the file's size.
constexpr int32_t kLegacyMaxCount = 1 << 24;

// The longest quoted text any old record holds (an image texture path).
constexpr int kLegacyMaxQuoted = 511;

// Reads a count of items that follow, each taking at least minWords words. A
// negative count, or one whose items could not fit in the words left in the
// stream, fails; nothing may be allocated from a count before this check.
bool ReadLegacyCount(QE_Stream& stream, int minWords, int32_t& count);

// A quoted text of at most maxChars characters; a longer one fails.
bool ReadLegacyQuoted(QE_Stream& stream, int maxChars, QE_String& text);

// The path an old document names, as stored in the converted document: an
// empty text stays empty; "\" separators become "/"; a text that starts with
// "/" or a drive letter is absolute, any other lies in the document's folder
// (file streams only). A path written with "\" separators or a drive letter
// that does not exist here is looked for by its leaf name in the document's
// folder, and taken from there when it exists.
QE_Path ResolveLegacyPath(QE_Stream& stream, const QE_String& text);
