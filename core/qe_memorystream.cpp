#include "core/qe_memorystream.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/qe_clocalescope.h"
#include "core/qe_linetext.h"
#include "core/qe_status.h"

static constexpr int64_t kDefaultCapacity = 2048;
static constexpr int kRunLimit = QE_Stream::kTokenSize - 1;	// room for the NUL

enum RunKind {
	RUN_INT,	// digits and "-"
	RUN_FLOAT,	// digits, "-" and "."
	RUN_WORD	// everything up to white space
};

static bool
IsStreamSpace(char c)
{
	return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

static bool
IsRunChar(char c, RunKind kind)
{
	switch (kind) {
		case RUN_INT:
			return (c >= '0' && c <= '9') || c == '-';
		case RUN_FLOAT:
			return (c >= '0' && c <= '9') || c == '-' || c == '.';
		case RUN_WORD:
			return !IsStreamSpace(c) && c != '\0';
	}
	return false;
}

// Skips white space, then copies the run of characters of the kind into token
// (NUL-terminated) and moves the position past it. Fails at the end of the
// data, on an empty run (the position stays on the offending character) and on
// a run that reaches kRunLimit characters before the data ends. No run takes
// a NUL byte: one that ends the run fails it with its line set as the
// stream's error, and stays unread.
static bool
CollectRun(QE_Stream& stream, const char* data, int64_t length, int64_t& position,
	RunKind kind, char* token)
{
	if (data == nullptr)
		return false;
	while (position < length && IsStreamSpace(data[position]))
		position++;
	if (position >= length)
		return false;
	int count = 0;
	while (position < length && IsRunChar(data[position], kind)) {
		token[count++] = data[position++];
		if (count == kRunLimit && position < length)
			return false;
	}
	token[count] = '\0';
	if (position < length && data[position] == '\0')
		return stream.FailNulByte();
	return count > 0;
}

// Whether the byte at the position is a NUL.
static bool
NulAt(const char* data, int64_t length, int64_t position)
{
	return data != nullptr && position < length && data[position] == '\0';
}

static bool
StartsWith(const char* text, const char* prefix)
{
	return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

QE_MemoryStream::~QE_MemoryStream()
{
	Close();
}

int
QE_MemoryStream::Open(int64_t capacity)
{
	Close();
	fIndent = 0;
	fReadOnly = false;
	if (capacity < 1)
		capacity = kDefaultCapacity;
	fData = static_cast<char*>(std::malloc(size_t(capacity)));
	if (fData == nullptr)
		return QE_NO_MEMORY;
	fCapacity = capacity;
	return QE_OK;
}

bool
QE_MemoryStream::IsFileStream() const
{
	return false;
}

bool
QE_MemoryStream::IsOpen() const
{
	return fData != nullptr;
}

void
QE_MemoryStream::Close()
{
	std::free(fData);
	fData = nullptr;
	fPosition = 0;
	fLength = 0;
	fCapacity = 0;
	fMark = 0;
}

void
QE_MemoryStream::Mark()
{
	fMark = fPosition;
}

void
QE_MemoryStream::Reset()
{
	fPosition = fMark;
}

void
QE_MemoryStream::Rewind()
{
	fPosition = 0;
}

int64_t
QE_MemoryStream::Size() const
{
	return fData != nullptr ? fLength : 0;
}

bool
QE_MemoryStream::HoldsSameBytesAs(const QE_MemoryStream& other) const
{
	int64_t length = Size();
	return length == other.Size()
		&& (length == 0 || std::memcmp(fData, other.fData, size_t(length)) == 0);
}

int64_t
QE_MemoryStream::Position() const
{
	return fData != nullptr ? fPosition : 0;
}

void
QE_MemoryStream::Seek(int64_t offset)
{
	if (offset >= fLength)
		offset = fLength - 1;
	fPosition = offset < 0 ? 0 : offset;
}

bool
QE_MemoryStream::AtEnd() const
{
	return fPosition >= fLength;
}

int32_t
QE_MemoryStream::ReadBytes(void* buffer, int32_t count)
{
	if (fData == nullptr || buffer == nullptr || count <= 0 || fPosition >= fLength)
		return 0;
	int64_t available = fLength - fPosition;
	int32_t copied = available < count ? int32_t(available) : count;
	std::memcpy(buffer, fData + fPosition, size_t(copied));
	fPosition += copied;
	return copied;
}

bool
QE_MemoryStream::SkipLine()
{
	if (fData == nullptr)
		return false;
	while (fPosition < fLength) {
		char c = fData[fPosition];
		if (c == '\0')
			return FailNulByte();
		fPosition++;
		if (c == '\r' || c == '\n')
			return true;
	}
	return false;
}

bool
QE_MemoryStream::SkipTo(char target)
{
	if (fData == nullptr)
		return false;
	while (fPosition < fLength) {
		char c = fData[fPosition];
		if (c == '\0' && target != '\0')
			return FailNulByte();
		fPosition++;
		if (c == target)
			return true;
	}
	return false;
}

bool
QE_MemoryStream::ReadChar(char& c)
{
	if (fData == nullptr || fPosition >= fLength)
		return false;
	c = fData[fPosition++];
	return true;
}

bool
QE_MemoryStream::ReadInt(int32_t& value)
{
	if (!CollectRun(*this, fData, fLength, fPosition, RUN_INT, fToken))
		return false;
	char* end = nullptr;
	long read = strtol_l(fToken, &end, 10, QE_CLocaleScope::CLocale());
	// A run without digits ("-") is refused, and so is one beyond 32 bits.
	if (end == fToken || read < INT32_MIN || read > INT32_MAX)
		return false;
	value = int32_t(read);
	return true;
}

bool
QE_MemoryStream::ReadFloat(float& value)
{
	if (!CollectRun(*this, fData, fLength, fPosition, RUN_FLOAT, fToken))
		return false;
	char* end = nullptr;
	float read = strtof_l(fToken, &end, QE_CLocaleScope::CLocale());
	if (end == fToken || !std::isfinite(read))
		return false;
	value = read;
	return true;
}

bool
QE_MemoryStream::ReadBool(bool& value)
{
	if (!CollectRun(*this, fData, fLength, fPosition, RUN_WORD, fToken))
		return false;
	if (StartsWith(fToken, "true") || StartsWith(fToken, "1")) {
		value = true;
		return true;
	}
	if (StartsWith(fToken, "false") || StartsWith(fToken, "0")) {
		value = false;
		return true;
	}
	return false;
}

bool
QE_MemoryStream::ReadWord(int maxLength, char* buffer)
{
	if (maxLength < 1 || buffer == nullptr)
		return false;
	if (!CollectRun(*this, fData, fLength, fPosition, RUN_WORD, fToken))
		return false;
	size_t length = std::strlen(fToken);
	if (length > size_t(maxLength - 1))
		length = size_t(maxLength - 1);
	std::memmove(buffer, fToken, length);	// buffer may be the token buffer
	buffer[length] = '\0';
	return true;
}

bool
QE_MemoryStream::ReadQuoted(int maxLength, char* buffer)
{
	if (fData == nullptr || maxLength < 1 || buffer == nullptr)
		return false;
	buffer[0] = '\0';
	while (fPosition < fLength && IsStreamSpace(fData[fPosition]))
		fPosition++;
	if (NulAt(fData, fLength, fPosition))
		return FailNulByte();
	if (fPosition >= fLength || fData[fPosition++] != '"')
		return false;

	int count = 0;
	for (;;) {
		if (fPosition >= fLength) {
			buffer[0] = '\0';
			return false;	// unterminated
		}
		if (fData[fPosition] == '\0') {
			buffer[0] = '\0';
			return FailNulByte();
		}
		char c = fData[fPosition++];
		if (c == '"')
			break;
		buffer[count++] = c;
		if (count >= maxLength - 1) {
			buffer[0] = '\0';
			return false;	// at most maxLength - 2 characters fit
		}
	}
	buffer[count] = '\0';
	return true;
}

bool
QE_MemoryStream::ReadLine(int maxLength, char* buffer)
{
	if (fData == nullptr || maxLength < 1 || buffer == nullptr)
		return false;
	// Only the one CR or LF is consumed, so CR LF leaves an empty line behind.
	int count = 0;
	for (;;) {
		if (fPosition >= fLength)
			return false;	// a last line without its line end
		if (fData[fPosition] == '\0')
			return FailNulByte();
		char c = fData[fPosition++];
		if (c == '\r' || c == '\n')
			break;
		fToken[count++] = c;
		if (count >= kRunLimit)
			return false;
	}
	int length = count < maxLength - 1 ? count : maxLength - 1;
	std::memcpy(buffer, fToken, size_t(length));
	buffer[length] = '\0';
	return true;
}

bool
QE_MemoryStream::ReadRestOfLine(QE_String& line, int32_t maxLength)
{
	QE_LineText text(line);
	if (fData == nullptr || fPosition >= fLength)
		return false;
	for (int32_t count = 0; fPosition < fLength; count++) {
		char c = fData[fPosition];
		if (c == '\n' || c == '\r') {
			fPosition++;
			if (c == '\r' && fPosition < fLength && fData[fPosition] == '\n')
				fPosition++;
			break;
		}
		if (count == maxLength)
			return FailLongLine(maxLength);
		if (c == '\0')
			return FailNulByte();
		text.Add(c);
		fPosition++;
	}
	return true;
}

int32_t
QE_MemoryStream::WriteBytes(const void* buffer, int32_t count)
{
	if (fData == nullptr || fReadOnly || buffer == nullptr || count <= 0)
		return 0;
	// Two spare bytes always follow the data.
	int64_t capacity = fCapacity;
	while (capacity - fPosition - 2 < count)
		capacity *= 2;
	if (capacity != fCapacity) {
		// realloc can move a large block by remapping its pages, where a
		// copy into a new block would touch every page of both.
		char* grown = static_cast<char*>(std::realloc(fData, size_t(capacity)));
		if (grown == nullptr)
			return 0;	// the block and its data stay as they were
		fData = grown;
		fCapacity = capacity;
	}
	std::memcpy(fData + fPosition, buffer, size_t(count));
	fPosition += count;
	if (fPosition > fLength)
		fLength = fPosition;
	return count;
}
