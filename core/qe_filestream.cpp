#include "core/qe_filestream.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "core/qe_clocalescope.h"
#include "core/qe_filereplacement.h"
#include "core/qe_linetext.h"
#include "core/qe_status.h"
#include "platform/host_file.h"

// A stream belongs to one thread at a time, so the bytes are taken from the
// runtime's buffer without its per-call lock. Numbers and words are scanned
// here exactly as the formatted input "%ld", "%f" and "%Ns" of the C library
// scans them in the "C" locale (which bytes are consumed, which one is left
// for the next read, when the end indicator is set), and the text is then
// converted with the C library's own strtol and strtof in the "C" locale, so
// the values are those formatted input gives, without its cost and without
// switching the thread's locale for every number.

static bool
IsStreamSpace(int c)
{
	return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

static bool
IsDigit(int c)
{
	return c >= '0' && c <= '9';
}

static bool
IsHexDigit(int c)
{
	return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

static int
ToLower(int c)
{
	return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

// Leaves c to be read again; nothing for the end of the file.
static void
PutBack(int c, FILE* file)
{
	if (c != EOF)
		std::ungetc(c, file);
}

// The bytes of one number or word as the scanners take them, noting a NUL
// byte among them. No NUL can continue a number or a word, so one that is
// met ends the scan, and the read that scanned it fails.
class ScanInput {
public:
	explicit ScanInput(FILE* file) : fFile(file) {}

	int Get()
	{
		int c = getc_unlocked(fFile);
		if (c == '\0')
			fSawNul = true;
		return c;
	}
	void PutBack(int c) { ::PutBack(c, fFile); }
	bool SawNul() const { return fSawNul; }

private:
	FILE* fFile;	// not owned
	bool fSawNul = false;
};

// Consumes white space; answers the first other byte, consumed, or EOF.
static int
SkipSpace(ScanInput& in)
{
	int c;
	do {
		c = in.Get();
	} while (c != EOF && IsStreamSpace(c));
	return c;
}

// The characters of one number as they are scanned: in the stream's token
// buffer while they fit, on the heap beyond it (a number may have any length).
class ScanText {
public:
	explicit ScanText(char* buffer) : fShort(buffer) {}

	void Add(int c)
	{
		if (fLong.empty() && fLength < QE_Stream::kTokenSize - 1) {
			fShort[fLength++] = char(c);
			return;
		}
		if (fLong.empty())
			fLong.assign(fShort, size_t(fLength));
		fLong.push_back(char(c));
		fLength++;
	}

	int Length() const { return fLength; }
	char Last() const
	{
		if (fLength == 0)
			return '\0';
		return fLong.empty() ? fShort[fLength - 1] : fLong.back();
	}
	const char* Text()
	{
		if (!fLong.empty())
			return fLong.c_str();
		fShort[fLength] = '\0';
		return fShort;
	}

private:
	char* fShort;		// kTokenSize bytes; not owned
	int fLength = 0;
	std::string fLong;	// all of the text once it outgrows the buffer
};

// Scans one integer as "%ld": white space, an optional sign, the digits.
// False when there is no digit; the sign, if any, stays consumed.
static bool
ScanInteger(ScanInput& in, ScanText& text)
{
	int c = SkipSpace(in);
	if (c == EOF)
		return false;
	bool sign = c == '-' || c == '+';
	if (sign) {
		text.Add(c);
		c = in.Get();
	}
	while (IsDigit(c)) {
		text.Add(c);
		c = in.Get();
	}
	in.PutBack(c);
	return text.Length() > (sign ? 1 : 0);
}

// The scanned integer text as strtol in the "C" locale converts it (a value
// beyond 64 bits saturates); false when it holds no number. Short texts, all
// that files hold, are added up directly.
static bool
ConvertInteger(ScanText& text, int64_t& value)
{
	const char* digits = text.Text();
	bool negative = digits[0] == '-';
	if (digits[0] == '-' || digits[0] == '+')
		digits++;
	int length = text.Length() - int(digits - text.Text());
	if (length < 1)
		return false;
	if (length <= 18) {	// 10^18 - 1 fits a 64-bit integer
		int64_t sum = 0;
		for (int i = 0; i < length; i++)
			sum = sum * 10 + (digits[i] - '0');
		value = negative ? -sum : sum;
		return true;
	}
	char* end = nullptr;
	long converted = strtol_l(text.Text(), &end, 10, QE_CLocaleScope::CLocale());
	value = converted;
	return end != text.Text();
}

// The scanned float text, without its sign, as strtof in the "C" locale
// converts it; false when it holds no number. from_chars rounds decimal text
// exactly as strtof does and is much faster; any text it does not take whole
// and in range (hexadecimal, nan and infinity, an exponent without digits,
// overflow and underflow) goes to strtof itself.
static bool
ConvertFloat(ScanText& text, float& value)
{
	const char* begin = text.Text();
	const char* end = begin + text.Length();
	std::from_chars_result result = std::from_chars(begin, end, value,
		std::chars_format::general);
	if (result.ec == std::errc() && result.ptr == end)
		return true;
	char* converted = nullptr;
	value = strtof_l(begin, &converted, QE_CLocaleScope::CLocale());
	return converted != begin;
}

// Matches the letters of word (lower case) after the first, which is taken;
// a byte that does not match stays consumed, unless it is a NUL, which stays
// for the reads after as every NUL does.
static bool
ScanLetters(ScanInput& in, ScanText& text, const char* word)
{
	for (const char* p = word + 1; *p != '\0'; p++) {
		int c = in.Get();
		if (ToLower(c) != *p) {
			if (c == '\0')
				in.PutBack(c);
			return false;
		}
		text.Add(c);
	}
	return true;
}

// "nan", "inf" or "infinity" in any letter case, c being its first letter.
static bool
ScanSpecialFloat(ScanInput& in, ScanText& text, int c)
{
	text.Add(c);
	if (ToLower(c) == 'n')
		return ScanLetters(in, text, "nan");
	if (!ScanLetters(in, text, "inf"))
		return false;
	c = in.Get();
	if (ToLower(c) != 'i') {
		in.PutBack(c);
		return true;
	}
	text.Add(c);
	return ScanLetters(in, text, "inity");
}

// Scans one float as "%f" does, the sign apart: decimal digits with one point
// and an exponent that needs a digit before it, or "0x" and hexadecimal digits
// with a "p" exponent, or nan and infinity. The first byte that cannot
// continue the number stays unread. False when no number can begin; what was
// taken up to there stays consumed.
static bool
ScanFloat(ScanInput& in, ScanText& text, bool& negative)
{
	int c = SkipSpace(in);
	if (c == EOF)
		return false;
	negative = c == '-';
	if (c == '-' || c == '+') {
		c = in.Get();
		if (c == EOF)
			return false;
	}
	if (ToLower(c) == 'n' || ToLower(c) == 'i')
		return ScanSpecialFloat(in, text, c);

	bool hex = false;
	bool gotDigit = false;
	bool gotDot = false;
	bool gotExponent = false;
	char exponent = 'e';
	if (c == '0') {
		text.Add(c);
		c = in.Get();
		if (ToLower(c) == 'x') {
			text.Add(c);
			hex = true;
			exponent = 'p';
			c = in.Get();
		} else {
			gotDigit = true;
		}
	}
	for (;;) {
		if (IsDigit(c) || (hex && !gotExponent && IsHexDigit(c))) {
			text.Add(c);
			gotDigit = true;
		} else if (gotExponent && text.Last() == exponent && (c == '-' || c == '+')) {
			text.Add(c);
		} else if (gotDigit && !gotExponent && ToLower(c) == exponent) {
			text.Add(exponent);
			gotExponent = true;
			gotDot = true;
		} else if (!gotDot && c == '.') {
			text.Add(c);
			gotDot = true;
		} else {
			in.PutBack(c);
			break;
		}
		c = in.Get();
		if (c == EOF)
			break;
	}
	return text.Length() > (hex ? 2 : 0);
}

// Scans a word as "%Ns" with N = limit: white space, then up to limit bytes
// before the next white space, which stays unread. False at the end of the
// file before any byte, and at a NUL byte, which stays unread too.
static bool
ScanWord(ScanInput& in, int limit, char* word)
{
	int c = SkipSpace(in);
	if (c == EOF)
		return false;
	int count = 0;
	for (;;) {
		if (IsStreamSpace(c) || c == '\0') {
			in.PutBack(c);
			break;
		}
		word[count++] = char(c);
		if (count >= limit)
			break;
		c = in.Get();
		if (c == EOF)
			break;
	}
	word[count] = '\0';
	return !in.SawNul();
}

// Scans a word of at most limit bytes into the stream's token buffer; a NUL
// byte fails the read with its line.
static bool
ScanToken(FILE* file, int limit, char* token, QE_Stream& stream)
{
	ScanInput in(file);
	if (ScanWord(in, limit, token))
		return true;
	return in.SawNul() ? stream.FailNulByte() : false;
}

// The NUL byte just taken stays unread, and the read fails with its line.
static bool
RefuseNul(FILE* file, QE_Stream& stream)
{
	std::ungetc('\0', file);
	return stream.FailNulByte();
}

static constexpr size_t kBufferSize = 64 * 1024;
static constexpr int32_t kShortWrite = 32;	// bytes written one at a time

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
	Begin(forReading);
	return QE_OK;
}

int
QE_FileStream::Open(QE_FileReplacement& file)
{
	Close();
	ClearError();
	fIndent = 0;
	fReadOnly = false;
	fFile = file.OpenStream();
	if (fFile == nullptr)
		return QE_OPEN_FAILED;
	fPath.Set(file.TargetPath());
	fLinkedPath.Set(file.TargetPath());
	Begin(false);
	return QE_OK;
}

void
QE_FileStream::Begin(bool forReading)
{
	// Documents run to megabytes; a larger buffer than the runtime's few
	// kilobytes saves most of the system calls.
	fBuffer = new (std::nothrow) char[kBufferSize];
	if (fBuffer != nullptr)
		setvbuf(fFile, fBuffer, _IOFBF, kBufferSize);
	fMark = 0;
	// A file opened for reading keeps its size; readers ask for it before
	// every count they read, and seeking to the end each time would throw
	// the read buffer away.
	fReadSize = forReading ? HostRegularFileSize(fileno(fFile)) : -1;
	if (fReadSize >= 0) {
		// Until its first seek the runtime does not know the file offset, and
		// every Position would then ask the system for it.
		fseeko(fFile, 0, SEEK_SET);
	}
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
	delete[] fBuffer;	// only after the file that used it is closed
	fBuffer = nullptr;
	fPath.Set("");
	fLinkedPath.Set("");
	fReadSize = -1;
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
	if (fReadSize >= 0)
		return fReadSize;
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
		int c = getc_unlocked(fFile);
		if (c == EOF)
			return false;
		if (c == '\r' || c == '\n')
			return true;
		if (c == '\0')
			return RefuseNul(fFile, *this);
	}
}

bool
QE_FileStream::SkipTo(char target)
{
	if (fFile == nullptr)
		return false;
	for (;;) {
		int c = getc_unlocked(fFile);
		if (c == EOF)
			return false;
		if (char(c) == target)
			return true;
		if (c == '\0')
			return RefuseNul(fFile, *this);
	}
}

bool
QE_FileStream::ReadChar(char& c)
{
	if (fFile == nullptr)
		return false;
	int read = getc_unlocked(fFile);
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
	ScanText text(fToken);
	ScanInput in(fFile);
	bool scanned = ScanInteger(in, text);
	if (in.SawNul())
		return FailNulByte();
	if (!scanned)
		return false;
	int64_t read = 0;
	if (!ConvertInteger(text, read) || read < INT32_MIN || read > INT32_MAX)
		return false;	// beyond 32 bits: refused rather than wrapped
	value = int32_t(read);
	return true;
}

bool
QE_FileStream::ReadFloat(float& value)
{
	if (fFile == nullptr)
		return false;
	ScanText text(fToken);
	ScanInput in(fFile);
	bool negative = false;
	bool scanned = ScanFloat(in, text, negative);
	if (in.SawNul())
		return FailNulByte();
	if (!scanned)
		return false;
	float read = 0.0f;
	// "nan", "inf" and values too large for a float would poison every
	// computation downstream; they count as unreadable.
	if (!ConvertFloat(text, read) || !std::isfinite(read))
		return false;
	value = negative ? -read : read;
	return true;
}

bool
QE_FileStream::ReadBool(bool& value)
{
	if (fFile == nullptr || !ScanToken(fFile, kTokenSize - 1, fToken, *this))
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
	if (!ScanToken(fFile, kTokenSize - 2, fToken, *this))	// longer words come in pieces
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
		c = getc_unlocked(fFile);
		if (c == EOF)
			return false;
	} while (IsStreamSpace(c));
	if (c == '\0')
		return RefuseNul(fFile, *this);
	if (c != '"')
		return false;

	int count = 0;
	for (;;) {
		c = getc_unlocked(fFile);
		if (c == EOF) {
			buffer[0] = '\0';
			return false;	// unterminated
		}
		if (c == '"')
			break;
		if (c == '\0') {
			buffer[0] = '\0';
			return RefuseNul(fFile, *this);
		}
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
		int c = getc_unlocked(fFile);
		if (c == EOF)
			return false;	// a last line without its line end
		if (c == '\r' || c == '\n')
			break;
		if (c == '\0')
			return RefuseNul(fFile, *this);
		fToken[count++] = char(c);
		if (count >= kTokenSize - 1)
			return false;
	}
	fToken[count] = '\0';
	CopyCut(fToken, maxLength, buffer);
	return true;
}

bool
QE_FileStream::ReadRestOfLine(QE_String& line, int32_t maxLength)
{
	QE_LineText text(line);
	if (fFile == nullptr)
		return false;
	int c = getc_unlocked(fFile);
	if (c == EOF)
		return false;
	for (int32_t count = 0; c != EOF && c != '\n'; count++) {
		if (c == '\r') {
			int next = getc_unlocked(fFile);
			if (next != '\n')
				PutBack(next, fFile);
			break;
		}
		if (count == maxLength) {
			std::ungetc(c, fFile);
			return FailLongLine(maxLength);
		}
		if (c == '\0')
			return RefuseNul(fFile, *this);
		text.Add(char(c));
		c = getc_unlocked(fFile);
	}
	return true;
}

int32_t
QE_FileStream::WriteBytes(const void* buffer, int32_t count)
{
	if (fFile == nullptr || fReadOnly || buffer == nullptr || count <= 0)
		return 0;
	// Every LF goes to disk as CR LF, as the files have always had. Records
	// are written a few bytes at a time, so the runtime's buffer is filled
	// without its per-call lock (the stream belongs to one thread).
	const char* bytes = static_cast<const char*>(buffer);
	if (count <= kShortWrite) {
		// Tokens and indents: byte by byte into the buffer is cheaper than
		// searching them for line ends and handing them over as a block.
		int32_t written = 0;
		for (int32_t i = 0; i < count; i++) {
			if (bytes[i] == '\n' && putc_unlocked('\r', fFile) == EOF)
				return written;
			if (putc_unlocked(bytes[i], fFile) == EOF)
				return written;
			written++;
		}
		return written;
	}
	const char* end = bytes + count;
	const char* run = bytes;
	int32_t written = 0;
	while (run < end) {
		const char* lineFeed = static_cast<const char*>(std::memchr(run, '\n', size_t(end - run)));
		const char* runEnd = lineFeed != nullptr ? lineFeed : end;
		size_t runLength = size_t(runEnd - run);
		if (runLength > 0) {
			size_t done = fwrite_unlocked(run, 1, runLength, fFile);
			written += int32_t(done);
			if (done != runLength)
				return written;
		}
		if (lineFeed == nullptr)
			break;
		if (fwrite_unlocked("\r\n", 1, 2, fFile) != 2)
			return written;
		written++;
		run = lineFeed + 1;
	}
	return written;
}
