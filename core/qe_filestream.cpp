#include "core/qe_filestream.h"

#include <cmath>
#include <cstring>
#include <string>

#include "core/qe_clocalescope.h"
#include "core/qe_status.h"
#include "platform/host_file.h"

static bool
IsStreamSpace(int c)
{
	return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Copies the first maxLength - 1 characters of text; text may be the buffer.
static void
CopyCut(const char* text, int maxLength, char* buffer)
{
	size_t length = std::strlen(text);
	if (length > size_t(maxLength - 1))
		length = size_t(maxLength - 1);
	std::memmove(buffer, text, length);
	buffer[length] = '\0';
}

QE_FileStream::~QE_FileStream()
{
	Close();
}

int
QE_FileStream::Open(const char* path, bool forReading)
{
	if (path == nullptr)
		return QE_BAD_ARGUMENT;
	Close();
	ClearError();
	fIndent = 0;
	fReadOnly = forReading;
	fPath.Set(path);
	std::string linked;
	fLinkedPath.Set(HostFollowLinks(path, linked) ? linked.c_str() : path);
	// Binary either way: WriteBytes itself turns LF into CR LF on disk.
	fFile = std::fopen(path, forReading ? "rb" : "w+b");
	if (fFile == nullptr)
		return QE_OPEN_FAILED;
	fMark = 0;
	return QE_OK;
}

bool
QE_FileStream::IsFileStream() const
{
	return true;
}

bool
QE_FileStream::IsOpen() const
{
	return fFile != nullptr;
}

void
QE_FileStream::Close()
{
	if (fFile != nullptr) {
		std::fclose(fFile);
		fFile = nullptr;
	}
	fPath.Set("");
	fLinkedPath.Set("");
}

void
QE_FileStream::Mark()
{
	if (fFile != nullptr)
		fMark = ftello(fFile);
}

void
QE_FileStream::Reset()
{
	if (fFile != nullptr)
		fseeko(fFile, off_t(fMark), SEEK_SET);
}

void
QE_FileStream::Rewind()
{
	if (fFile != nullptr)
		fseeko(fFile, 0, SEEK_SET);
}

int64_t
QE_FileStream::Size() const
{
	if (fFile == nullptr)
		return 0;
	bool wasAtEnd = std::feof(fFile) != 0;
	off_t position = ftello(fFile);
	fseeko(fFile, 0, SEEK_END);
	off_t size = ftello(fFile);
	fseeko(fFile, position, SEEK_SET);
	// Seeking cleared the end indicator; a read at the end sets it again.
	if (wasAtEnd)
		std::getc(fFile);
	return size;
}

int64_t
QE_FileStream::Position() const
{
	return fFile != nullptr ? int64_t(ftello(fFile)) : 0;
}

void
QE_FileStream::Seek(int64_t offset)
{
	if (fFile != nullptr)
		fseeko(fFile, off_t(offset), SEEK_SET);
}

bool
QE_FileStream::AtEnd() const
{
	return fFile != nullptr && std::feof(fFile) != 0;
}

int32_t
QE_FileStream::ReadBytes(void* buffer, int32_t count)
{
	if (fFile == nullptr || buffer == nullptr || count <= 0)
		return 0;
	return int32_t(std::fread(buffer, 1, size_t(count), fFile));
}

bool
QE_FileStream::SkipLine()
{
	if (fFile == nullptr)
		return false;
	for (;;) {
		int c = std::getc(fFile);
		if (c == EOF)
			return false;
		if (c == '\r' || c == '\n')
			return true;
	}
}

bool
QE_FileStream::SkipTo(char target)
{
	if (fFile == nullptr)
		return false;
	for (;;) {
		int c = std::getc(fFile);
		if (c == EOF)
			return false;
		if (char(c) == target)
			return true;
	}
}

bool
QE_FileStream::ReadChar(char& c)
{
	if (fFile == nullptr)
		return false;
	int read = std::getc(fFile);
	if (read == EOF)
		return false;
	c = char(read);
	return true;
}

bool
QE_FileStream::ReadInt(int32_t& value)
{
	if (fFile == nullptr)
		return false;
	long read = 0;
	int converted;
	{
		QE_CLocaleScope cLocale;
		converted = std::fscanf(fFile, "%ld", &read);
	}
	// A number beyond 32 bits is refused rather than wrapped.
	if (converted != 1 || read < INT32_MIN || read > INT32_MAX)
		return false;
	value = int32_t(read);
	return true;
}

bool
QE_FileStream::ReadFloat(float& value)
{
	if (fFile == nullptr)
		return false;
	float read = 0.0f;
	int converted;
	{
		QE_CLocaleScope cLocale;
		converted = std::fscanf(fFile, "%f", &read);
	}
	// "nan", "inf" and values too large for a float would poison every
	// computation downstream; they count as unreadable.
	if (converted != 1 || !std::isfinite(read))
		return false;
	value = read;
	return true;
}

bool
QE_FileStream::ReadBool(bool& value)
{
	if (fFile == nullptr)
		return false;
	int converted;
	{
		QE_CLocaleScope cLocale;
		converted = std::fscanf(fFile, "%255s", fToken);
	}
	if (converted != 1)
		return false;
	if (std::strcmp(fToken, "true") == 0 || std::strcmp(fToken, "1") == 0) {
		value = true;
		return true;
	}
	if (std::strcmp(fToken, "false") == 0 || std::strcmp(fToken, "0") == 0) {
		value = false;
		return true;
	}
	return false;
}

bool
QE_FileStream::ReadWord(int maxLength, char* buffer)
{
	if (fFile == nullptr || maxLength < 1 || buffer == nullptr)
		return false;
	int converted;
	{
		QE_CLocaleScope cLocale;
		converted = std::fscanf(fFile, "%254s", fToken);	// longer words come in pieces
	}
	if (converted != 1)
		return false;
	CopyCut(fToken, maxLength, buffer);
	return true;
}

bool
QE_FileStream::ReadQuoted(int maxLength, char* buffer)
{
	if (fFile == nullptr || maxLength < 1 || buffer == nullptr)
		return false;
	buffer[0] = '\0';
	int c;
	do {
		c = std::getc(fFile);
		if (c == EOF)
			return false;
	} while (IsStreamSpace(c));
	if (c != '"')
		return false;

	int count = 0;
	for (;;) {
		c = std::getc(fFile);
		if (c == EOF) {
			buffer[0] = '\0';
			return false;	// unterminated
		}
		if (c == '"')
			break;
		buffer[count++] = char(c);
		if (count >= maxLength - 1) {
			buffer[0] = '\0';
			return false;	// at most maxLength - 2 characters fit
		}
	}
	buffer[count] = '\0';
	return true;
}

bool
QE_FileStream::ReadLine(int maxLength, char* buffer)
{
	if (fFile == nullptr || maxLength < 1 || buffer == nullptr)
		return false;
	// Only the one CR or LF is consumed, so CR LF leaves an empty line behind.
	int count = 0;
	for (;;) {
		int c = std::getc(fFile);
		if (c == EOF)
			return false;	// a last line without its line end
		if (c == '\r' || c == '\n')
			break;
		fToken[count++] = char(c);
		if (count >= kTokenSize - 1)
			return false;
	}
	fToken[count] = '\0';
	CopyCut(fToken, maxLength, buffer);
	return true;
}

int32_t
QE_FileStream::WriteBytes(const void* buffer, int32_t count)
{
	if (fFile == nullptr || fReadOnly || buffer == nullptr || count <= 0)
		return 0;
	// Every LF goes to disk as CR LF, as the files have always had.
	const char* bytes = static_cast<const char*>(buffer);
	const char* end = bytes + count;
	const char* run = bytes;
	int32_t written = 0;
	while (run < end) {
		const char* lineFeed = static_cast<const char*>(std::memchr(run, '\n', size_t(end - run)));
		const char* runEnd = lineFeed != nullptr ? lineFeed : end;
		size_t runLength = size_t(runEnd - run);
		if (runLength > 0) {
			size_t done = std::fwrite(run, 1, runLength, fFile);
			written += int32_t(done);
			if (done != runLength)
				return written;
		}
		if (lineFeed == nullptr)
			break;
		if (std::fwrite("\r\n", 1, 2, fFile) != 2)
			return written;
		written++;
		run = lineFeed + 1;
	}
	return written;
}
