// lib_vanu/m_reader.h: helpers shared by the readers of the vector geometry:
// item counts that are checked before anything is allocated for them, and the
// "Read error" message that names the failing reader step.
#pragma once

#include <cstdint>

class QE_Stream;
class QE_String;

// The document format version the geometry records are written in.
constexpr int32_t kCurrentFileVersion = 14;

// The most items of one kind a single record may announce.
constexpr int32_t kMaxReadCount = 1 << 24;

// Reads a count of items that follow in the stream, each written in at least
// minBytes characters. A negative count, one above kMaxReadCount, or one more
// than the stream's remaining bytes could hold fails.
bool ReadItemCount(QE_Stream& stream, int minBytes, int32_t* count);

// A block-relative index read from a file, shifted past the items that were
// there before: -1 for a negative index or a sum outside the int range, which
// the mesh's checks after the block then treat as invalid.
int32_t ShiftIndex(int32_t index, int32_t offset);

// The outcome of NextBlockKeyword.
enum BlockWord {
	BLOCK_KEYWORD,	// a keyword to act on is in word
	BLOCK_END,		// "]" or the end of the data: the block is done
	BLOCK_FAILED	// the word could not be read; the error is in the stream
};

// The next keyword of a "[ ... ]" block: skips "[" and "#" comment lines. A
// failed read that is not the end of the data (a NUL byte among them) fails
// with reader step wordStep of sourceFile.
BlockWord NextBlockKeyword(QE_Stream& stream, QE_String& word, const char* sourceFile,
	int wordStep);

// Sets "Unknown keyword: <word> at line N" as the stream's error, or for a
// word holding a character no message can show, the stream's error naming it
// ("Line N holds the byte 0x1A."); returns false.
bool FailUnknownKeyword(QE_Stream& stream, const char* word);

// Sets "Read error at line N. In code file qe_tree\lib_vanu\<sourceFile>, line
// <step>." as the stream's error (kept only when it is the first); returns false.
bool FailReadStep(QE_Stream& stream, const char* sourceFile, int step);
