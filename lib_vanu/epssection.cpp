#include "lib_vanu/epssection.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/qe_stream.h"

// The DOS EPS header: C5 D0 D3 C6, then six little-endian 32-bit words (the
// offset and length of the PostScript, of the WMF preview and of the TIFF
// preview) and a 16-bit checksum.
static constexpr int kDOSHeaderSize = 30;
static constexpr uint8_t kDOSMagic[] = {0xC5, 0xD0, 0xD3, 0xC6};
static constexpr int kPostScriptOffsetAt = 4;
static constexpr int kPostScriptLengthAt = 8;

static uint32_t
LittleWord(const uint8_t* bytes)
{
	return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16
		| uint32_t(bytes[3]) << 24;
}

static bool
IsBlank(char c)
{
	return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// True when the text begins with the word (lower case) in any letter case.
static bool
StartsWithWord(const std::string& text, const char* word)
{
	size_t n = strlen(word);
	if (text.size() < n)
		return false;
	for (size_t i = 0; i < n; i++) {
		char c = text[i] >= 'A' && text[i] <= 'Z' ? char(text[i] - 'A' + 'a') : text[i];
		if (c != word[i])
			return false;
	}
	return true;
}

static bool
IsWord(const std::string& text, const char* word)
{
	return text.size() == strlen(word) && StartsWithWord(text, word);
}

static std::vector<std::string>
Words(const std::string& text)
{
	std::vector<std::string> words;
	size_t at = 0;
	while (at < text.size()) {
		while (at < text.size() && IsBlank(text[at]))
			at++;
		size_t end = at;
		while (end < text.size() && !IsBlank(text[end]))
			end++;
		if (end > at)
			words.push_back(text.substr(at, end - at));
		at = end;
	}
	return words;
}

// A count of decimal digits only; -1 for any other word. A count beyond 64
// bits reaches past any file.
static int64_t
ByteCount(const std::string& word)
{
	if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos)
		return -1;
	errno = 0;
	long long count = strtoll(word.c_str(), nullptr, 10);
	return errno == ERANGE ? INT64_MAX : int64_t(count);
}

// The bytes of binary data after the line: n for "%%BeginBinary: n", and for
// "%%BeginData: n Binary" or "%%BeginData: n Binary Bytes"; -1 for any other
// line, data of hexadecimal or ASCII text and data counted in lines among
// them, which the tokenizer reads as it reads PostScript.
static int64_t
BinaryDataLength(const std::string& line)
{
	const char* kBinary = "%%beginbinary:";
	const char* kData = "%%begindata:";
	bool binary = StartsWithWord(line, kBinary);
	if (!binary && !StartsWithWord(line, kData))
		return -1;
	std::vector<std::string> words = Words(line.substr(strlen(binary ? kBinary : kData)));
	if (words.empty())
		return -1;
	int64_t count = ByteCount(words[0]);
	if (binary)
		return words.size() == 1 ? count : -1;
	if (words.size() < 2 || !IsWord(words[1], "binary"))
		return -1;
	return words.size() == 2 || IsWord(words[2], "bytes") ? count : -1;
}

EPSSection::EPSSection(QE_Stream& stream)
	:
	fStream(stream)
{
	uint8_t header[kDOSHeaderSize] = {};
	fDOSHeader = stream.ReadBytes(header, kDOSHeaderSize) == kDOSHeaderSize
		&& memcmp(header, kDOSMagic, sizeof kDOSMagic) == 0;
	int64_t start = 0;
	if (fDOSHeader) {
		start = LittleWord(header + kPostScriptOffsetAt);
		fEnd = start + LittleWord(header + kPostScriptLengthAt);
	}
	int64_t size = stream.Size();
	if (size > 0 && fEnd > size)
		fEnd = size;
	fPosition = start < fEnd ? start : fEnd;
	stream.Seek(fPosition);
}

bool
EPSSection::ReadChar(char& c)
{
	if (fPosition >= fEnd || !fStream.ReadChar(c))
		return false;
	fPosition++;
	fLast = c;
	return true;
}

bool
EPSSection::SkipBinaryData(const std::string& line)
{
	int64_t count = BinaryDataLength(line);
	if (count < 0)
		return false;
	// The data starts after the line's end, of which the tokenizer took the
	// CR of a CR LF only.
	char next = 0;
	if (fLast == '\r' && ReadChar(next) && next != '\n') {
		fPosition--;
		fStream.Seek(fPosition);
	}
	Skip(count);
	return true;
}

void
EPSSection::Skip(int64_t count)
{
	if (count >= fEnd - fPosition) {
		fPosition = fEnd;	// a memory stream would not seek to its end
		return;
	}
	fPosition += count;
	fStream.Seek(fPosition);
}
