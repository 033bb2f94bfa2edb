// core/qe_utf8.h: QE_Utf8, the reading and writing of UTF-8, the encoding of
// every name and text the program shows or gives the desktop. Text stored
// before the program spoke UTF-8 holds Latin-1 bytes, so a byte that starts
// no complete, shortest-form sequence reads as the Latin-1 letter it codes.
#pragma once

#include "core/qe_string.h"

class QE_Utf8 {
public:
	static const int kMaxBytes = 4;	// of one encoded character

	// The character that starts at text[index] (index inside 0..length-1);
	// bytes receives how many bytes it takes (at least 1).
	static int Decode(const char* text, int length, int index, int* bytes);
	// Writes the code's bytes to out and answers their count; 0, and nothing
	// written, for a surrogate, a negative code or one beyond U+10FFFF.
	static int Encode(int code, char out[kMaxBytes]);
	// The start of the character after the one at index, or length.
	static int NextBoundary(const char* text, int length, int index);
	// The start of the character before index, or 0.
	static int PreviousBoundary(const char* text, int length, int index);
	// The text as valid UTF-8: each stray byte becomes its Latin-1 letter.
	static QE_String Repaired(const char* text);
};
