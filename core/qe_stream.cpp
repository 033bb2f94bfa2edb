#include "core/qe_stream.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/qe_color.h"
#include "core/qe_colorvector.h"
#include "core/qe_filestream.h"
#include "core/qe_path.h"
#include "core/qe_utf8.h"
#include "core/qe_vector2.h"
#include "core/qe_vector3.h"

static bool
IsStreamSpace(char c)
{
	return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

static int32_t
ClampToByte(int32_t value)
{
	return value < 0 ? 0 : (value > 255 ? 255 : value);
}

// Relative paths are written and resolved against the folder of the file the
// stream is on; a path is inside that folder only when a separator follows
// the folder's text, so "/anim2/x" is not taken as lying in "/anim".
static bool
LiesInFolder(const QE_Path& path, const QE_Path& folder)
{
	if (folder.IsEmpty() || path.Length() <= folder.Length())
		return false;
	QE_Path pathFolder = path.Folder();
	if (pathFolder.Length() < folder.Length()
		|| std::strncmp(pathFolder.CStr(), folder.CStr(), folder.Length()) != 0)
		return false;
	char separator = path.CharAt(folder.Length());
	return separator == '/' || separator == '\\';
}

static bool
IsRelativePath(const QE_String& text)
{
	return text.CharAt(0) != '/' && text.CharAt(1) != ':';
}

QE_Stream::~QE_Stream() = default;

bool
QE_Stream::IsFileStream() const
{
	return false;
}

bool
QE_Stream::IsOpen() const
{
	return false;
}

void
QE_Stream::Close()
{
}

void
QE_Stream::Mark()
{
}

void
QE_Stream::Reset()
{
}

void
QE_Stream::Rewind()
{
}

int64_t
QE_Stream::Size() const
{
	return 0;
}

int64_t
QE_Stream::Position() const
{
	return 0;
}

void
QE_Stream::Seek(int64_t)
{
}

bool
QE_Stream::AtEnd() const
{
	return false;
}

int32_t
QE_Stream::ReadBytes(void*, int32_t)
{
	return 0;
}

bool
QE_Stream::SkipLine()
{
	return false;
}

bool
QE_Stream::SkipTo(char)
{
	return false;
}

bool
QE_Stream::ReadChar(char&)
{
	return false;
}

bool
QE_Stream::ReadInt(int32_t&)
{
	return false;
}

bool
QE_Stream::ReadFloat(float&)
{
	return false;
}

bool
QE_Stream::ReadBool(bool&)
{
	return false;
}

bool
QE_Stream::ReadWord(int, char*)
{
	return false;
}

bool
QE_Stream::ReadQuoted(int, char*)
{
	return false;
}

bool
QE_Stream::ReadLine(int, char*)
{
	return false;
}

bool
QE_Stream::ReadRestOfLine(QE_String& line, int32_t)
{
	line.Set("");
	return false;
}

int32_t
QE_Stream::WriteBytes(const void*, int32_t)
{
	return 0;
}

bool
QE_Stream::FailLongLine(int32_t maxLength)
{
	QE_String message("Line ");
	message.AppendInt(LineNumber());
	message.Append(" is longer than ").AppendInt(maxLength).Append(" characters.");
	SetError(message.CStr());
	return false;
}

QE_String
QE_Stream::NulByteError(int32_t line)
{
	QE_String message("Line ");
	message.AppendInt(line).Append(" holds a NUL byte.");
	return message;
}

// C0 controls, DEL and the C1 controls, which the interface fonts have no
// letter for.
static bool
IsControlCharacter(int code)
{
	return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

QE_String
QE_Stream::ControlCharacterError(const char* word)
{
	QE_String message;
	int length = int(std::strlen(word));
	for (int i = 0; i < length;) {
		int bytes = 1;
		int code = QE_Utf8::Decode(word, length, i, &bytes);
		if (IsControlCharacter(code)) {
			char name[24];
			std::snprintf(name, sizeof name, bytes == 1 ? "byte 0x%02X" : "character U+%04X",
				unsigned(code));
			message.Set("Line ");
			message.AppendInt(LineNumber()).Append(" holds the ").Append(name).Append(".");
			return message;
		}
		i += bytes;
	}
	return message;
}

bool
QE_Stream::StartsWithByteOrderMark(const char* text)
{
	return text != nullptr && std::strncmp(text, kByteOrderMark, 3) == 0;
}

void
QE_Stream::SkipByteOrderMark()
{
	int64_t start = Position();
	char bytes[4] = {};
	if (ReadBytes(bytes, 3) != 3 || !StartsWithByteOrderMark(bytes))
		Seek(start);
}

bool
QE_Stream::FailByteOrderMark()
{
	SetError("The file starts with a byte-order mark.");
	return false;
}

bool
QE_Stream::FailNulByte()
{
	// A NUL is no line end, so the position just after it lies on its line.
	SetError(NulByteError(LineNumber()).CStr());
	return false;
}

// Fails for the NUL byte just read with ReadChar, which stays unread, as the
// other reads leave it.
bool
QE_Stream::RefuseNulRead()
{
	Seek(Position() - 1);
	return FailNulByte();
}

void
QE_Stream::SetError(const char* message)
{
	if (fError.IsEmpty())
		fError.Set(message);
}

void
QE_Stream::ClearError()
{
	fError.Set("");
}

int32_t
QE_Stream::LineNumber()
{
	int64_t saved = Position();
	bool wasAtEnd = AtEnd();
	int32_t lineFeeds = 0;
	char c;
	Seek(0);
	while (Position() < saved && ReadChar(c)) {
		if (c == '\n')
			lineFeeds++;
	}
	// Seeking clears a file's end indicator, and a memory stream seeks to its
	// end as onto its last byte. One read puts either back at its end: the
	// memory stream moves past the last byte, the file sets the indicator.
	Seek(saved);
	if (wasAtEnd && !AtEnd())
		ReadChar(c);
	return lineFeeds + 1;
}

bool
QE_Stream::ReadWord(QE_String& word)
{
	if (!ReadWord(kTokenSize, fToken))
		return false;
	word.Set(fToken);
	return true;
}

bool
QE_Stream::ReadQuoted(QE_String& text)
{
	// Same rules as the buffer form without its length limit. Short strings
	// are gathered in the token buffer; only longer ones need the heap.
	char c;
	do {
		if (!ReadChar(c))
			return false;
	} while (IsStreamSpace(c));
	if (c == '\0')
		return RefuseNulRead();
	if (c != '"')
		return false;

	std::string longText;
	int count = 0;
	for (;;) {
		if (!ReadChar(c))
			return false;	// unterminated
		if (c == '"')
			break;
		if (c == '\0')
			return RefuseNulRead();
		if (count == kTokenSize - 1) {
			longText.append(fToken, count);
			count = 0;
		}
		fToken[count++] = c;
	}
	fToken[count] = '\0';
	if (longText.empty()) {
		text.Set(fToken);
	} else {
		longText.append(fToken, count);
		text.Set(longText.c_str());
	}
	return true;
}

const char*
QE_Stream::NextWord()
{
	return ReadWord(kTokenSize, fToken) ? fToken : nullptr;
}

bool
QE_Stream::ReadPath(QE_Path& path)
{
	QE_String text;
	if (!ReadQuoted(text))
		return false;
	if (!IsFileStream() || text.IsEmpty()) {
		path = text;
		return true;
	}

	// Documents written on Windows carry "\" separators.
	QE_Path read(text);
	read.ToSlashes();
	if (!IsRelativePath(read)) {
		path = read;
		return true;
	}
	QE_Path resolved = static_cast<const QE_FileStream*>(this)->LinkedPath().Folder();
	resolved.ToSlashes();
	resolved.AddComponent(read);
	path = resolved;
	return true;
}

bool
QE_Stream::ReadVector2(QE_Vector2& v)
{
	float x, y;
	if (!ReadFloat(x) || !ReadFloat(y))
		return false;
	v.x = x;
	v.y = y;
	return true;
}

bool
QE_Stream::ReadVector3(QE_Vector3& v)
{
	float x, y, z;
	if (!ReadFloat(x) || !ReadFloat(y) || !ReadFloat(z))
		return false;
	v.x = x;
	v.y = y;
	v.z = z;
	return true;
}

bool
QE_Stream::ReadColor(rgb_color& color)
{
	int32_t r, g, b, a;
	if (!ReadInt(r) || !ReadInt(g) || !ReadInt(b) || !ReadInt(a))
		return false;
	color.r = uint8_t(ClampToByte(r));
	color.g = uint8_t(ClampToByte(g));
	color.b = uint8_t(ClampToByte(b));
	color.a = uint8_t(ClampToByte(a));
	return true;
}

bool
QE_Stream::ReadColorVector(QE_ColorVector& color)
{
	float r, g, b, a;
	if (!ReadFloat(r) || !ReadFloat(g) || !ReadFloat(b) || !ReadFloat(a))
		return false;
	color.r = r;
	color.g = g;
	color.b = b;
	color.a = a;
	return true;
}

void
QE_Stream::WriteChar(char c)
{
	WriteBytes(&c, 1);
}

void
QE_Stream::WriteString(const char* text)
{
	if (text != nullptr)
		WriteBytes(text, int32_t(std::strlen(text)));
}

void
QE_Stream::WriteSpace()
{
	WriteChar(' ');
}

void
QE_Stream::WriteTab()
{
	WriteChar('\t');
}

void
QE_Stream::WriteNewline()
{
	WriteChar('\n');
}

void
QE_Stream::Unindent()
{
	if (fIndent > 0)
		fIndent--;
}

void
QE_Stream::WriteIndent()
{
	// One write for a whole indent: a document is mostly indented lines.
	static const char kTabs[] = "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t";
	const int32_t most = int32_t(sizeof kTabs) - 1;
	for (int32_t left = fIndent; left > 0; left -= most)
		WriteBytes(kTabs, left < most ? left : most);
}

void
QE_Stream::WriteInt(int32_t value)
{
	// Decimal digits with a leading "-", as "%ld", and no locale involved.
	std::to_chars_result result = std::to_chars(fToken, fToken + kTokenSize - 1, value);
	WriteBytes(fToken, int32_t(result.ptr - fToken));
}

void
QE_Stream::WriteFloat(float value)
{
	if (!std::isfinite(value))
		value = 0.0f;
	if (fExactFloats) {
		std::to_chars_result exact = std::to_chars(fToken, fToken + kTokenSize - 1, value,
			std::chars_format::fixed);
		WriteBytes(fToken, int32_t(exact.ptr - fToken));
		return;
	}
	double v = value;
	if (std::fabs(v) < 2147483648.0) {
		// Whole numbers (within 1e-6) are written without a decimal point.
		int32_t k = v > 0 ? int32_t(v + 0.5) : int32_t(v - 0.5);
		if (std::fabs(v - k) < 1e-6) {
			WriteInt(k);
			return;
		}
	}
	// Six decimals as "%f" gives them (to_chars with a precision is defined as
	// printf in the "C" locale), then the trailing zeros go; the point stays.
	std::to_chars_result result = std::to_chars(fToken, fToken + kTokenSize - 1, v,
		std::chars_format::fixed, 6);
	char* end = result.ptr;
	while (end > fToken && end[-1] == '0')
		end--;
	WriteBytes(fToken, int32_t(end - fToken));
}

void
QE_Stream::WriteBool(bool value)
{
	WriteString(value ? "true" : "false");
}

void
QE_Stream::WriteQuoted(const char* text)
{
	// The format has no escape, so a '"' inside would end the string early
	// and leave the rest as stray tokens; it is dropped instead.
	WriteChar('"');
	if (text != nullptr) {
		const char* run = text;
		for (const char* p = text; ; p++) {
			if (*p == '"' || *p == '\0') {
				if (p > run)
					WriteBytes(run, int32_t(p - run));
				if (*p == '\0')
					break;
				run = p + 1;
			}
		}
	}
	WriteChar('"');
}

void
QE_Stream::WritePath(const char* path)
{
	if (!IsFileStream() || path == nullptr) {
		WriteQuoted(path);
		return;
	}
	QE_Path written(path);
	QE_Path folder = static_cast<const QE_FileStream*>(this)->LinkedPath().Folder();
	if (LiesInFolder(written, folder))
		written = written.Right(written.Length() - folder.Length() - 1);
	written.ToSlashes();
	WriteQuoted(written.CStr());
}

void
QE_Stream::WriteVector2(const QE_Vector2& v)
{
	WriteFloat(v.x);
	WriteSpace();
	WriteFloat(v.y);
}

void
QE_Stream::WriteVector3(const QE_Vector3& v)
{
	WriteFloat(v.x);
	WriteSpace();
	WriteFloat(v.y);
	WriteSpace();
	WriteFloat(v.z);
}

void
QE_Stream::WriteColor(const rgb_color& color)
{
	WriteInt(color.r);
	WriteSpace();
	WriteInt(color.g);
	WriteSpace();
	WriteInt(color.b);
	WriteSpace();
	WriteInt(color.a);
}

void
QE_Stream::WriteColorVector(const QE_ColorVector& color)
{
	WriteFloat(color.r);
	WriteSpace();
	WriteFloat(color.g);
	WriteSpace();
	WriteFloat(color.b);
	WriteSpace();
	WriteFloat(color.a);
}
