/*
 * Converts between UTF-8 bytes and character codes. Decode carries the rules: NextBoundary steps
 * by the byte count it reports, PreviousBoundary repeats NextBoundary from the start, and Repaired
 * decodes the text and encodes its stray bytes anew. A byte that fails a check counts as one
 * character one byte long, so a walk over damaged text still advances.
 */
#include "core/qe_utf8.h"

#include <cstring>

static const int kLastCode = 0x10FFFF;
static const int kFirstSurrogate = 0xD800;
static const int kLastSurrogate = 0xDFFF;

static bool
IsContinuation(unsigned char byte)
{
	return (byte & 0xC0) == 0x80;
}

int
QE_Utf8::Decode(const char* text, int length, int index, int* bytes)
{
	const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
	unsigned char lead = s[index];
	*bytes = 1;
	int extra = 0;
	int code = lead;
	int least = 0;
	// C0 and C1 could only start overlong forms and F5 upwards only codes beyond 0x10FFFF, so they
	// stay single bytes, as do stray continuation bytes.
	if (lead >= 0xC2 && lead <= 0xDF) {
		extra = 1; code = lead & 0x1F; least = 0x80;
	} else if (lead >= 0xE0 && lead <= 0xEF) {
		extra = 2; code = lead & 0x0F; least = 0x800;
	} else if (lead >= 0xF0 && lead <= 0xF4) {
		extra = 3; code = lead & 0x07; least = 0x10000;
	}
	if (extra == 0)
		return lead;
	int decoded = code;
	for (int k = 1; k <= extra; k++) {
		if (index + k >= length || !IsContinuation(s[index + k]))
			return lead;
		decoded = decoded << 6 | (s[index + k] & 0x3F);
	}
	// The bytes E0 80 AF decode to 0x2F, below the 0x800 that three bytes must reach, so E0 is
	// answered alone.
	if (decoded < least || decoded > kLastCode
		|| (decoded >= kFirstSurrogate && decoded <= kLastSurrogate))
		return lead;
	*bytes = extra + 1;
	return decoded;
}

int
QE_Utf8::Encode(int code, char out[kMaxBytes])
{
	if (code < 0 || code > kLastCode || (code >= kFirstSurrogate && code <= kLastSurrogate))
		return 0;
	if (code < 0x80) {
		out[0] = char(code);
		return 1;
	}
	if (code < 0x800) {
		// 0xE9 gives 0xC0 | 3 = C3, then 0x80 | 0x29 = A9.
		out[0] = char(0xC0 | code >> 6);
		out[1] = char(0x80 | (code & 0x3F));
		return 2;
	}
	if (code < 0x10000) {
		out[0] = char(0xE0 | code >> 12);
		out[1] = char(0x80 | (code >> 6 & 0x3F));
		out[2] = char(0x80 | (code & 0x3F));
		return 3;
	}
	out[0] = char(0xF0 | code >> 18);
	out[1] = char(0x80 | (code >> 12 & 0x3F));
	out[2] = char(0x80 | (code >> 6 & 0x3F));
	out[3] = char(0x80 | (code & 0x3F));
	return 4;
}

int
QE_Utf8::NextBoundary(const char* text, int length, int index)
{
	if (index < 0)
		return 0;
	if (index >= length)
		return length;
	int bytes = 1;
	Decode(text, length, index, &bytes);
	return index + bytes;
}

// Stray bytes make the boundaries depend on what comes before, so they are
// found walking forward from the start.
int
QE_Utf8::PreviousBoundary(const char* text, int length, int index)
{
	if (index > length)
		index = length;
	int at = 0;
	int previous = 0;
	// An index inside a character answers that character's own start: for E2 82 AC and index 2, at
	// jumps from 0 to 3 and previous stays 0.
	while (at < index) {
		previous = at;
		at = NextBoundary(text, length, at);
	}
	return previous;
}

QE_String
QE_Utf8::Repaired(const char* text)
{
	QE_String result;
	if (text == nullptr)
		return result;
	int length = int(strlen(text));
	for (int at = 0; at < length;) {
		int bytes = 1;
		int code = Decode(text, length, at, &bytes);
		char encoded[kMaxBytes];
		// A valid sequence is copied unchanged. A single byte has a code below 0x100, so Encode
		// makes one or two bytes of it.
		int count = bytes > 1 ? bytes : Encode(code, encoded);
		const char* from = bytes > 1 ? text + at : encoded;
		for (int k = 0; k < count; k++)
			result.AppendChar(from[k]);
		at += bytes;
	}
	return result;
}
