#include "core/qe_message.h"

#include <charconv>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "core/qe_color.h"
#include "core/qe_filereplacement.h"
#include "core/qe_filestream.h"
#include "core/qe_memorystream.h"
#include "core/qe_point.h"
#include "core/qe_status.h"
#include "core/qe_stream.h"
#include "core/writeproblem.h"

static bool
IsSpace(char c)
{
	return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Parses a "%ld" number at text the way the runtime's scanner does, skipping
// leading white space, in the "C" locale whatever the process's locale is.
// Values beyond 32 bits saturate. Returns the position after the number, or
// nullptr when no number starts there.
static const char*
ParseInt(const char* text, int32_t& value)
{
	while (IsSpace(*text))
		text++;
	bool negative = *text == '-';
	if (*text == '-' || *text == '+')
		text++;
	if (*text < '0' || *text > '9')
		return nullptr;
	int64_t magnitude = 0;
	for (; *text >= '0' && *text <= '9'; text++) {
		if (magnitude <= int64_t(INT32_MAX) + 1)
			magnitude = magnitude * 10 + (*text - '0');
	}
	if (negative)
		value = magnitude > int64_t(INT32_MAX) + 1 ? INT32_MIN : int32_t(-magnitude);
	else
		value = magnitude > INT32_MAX ? INT32_MAX : int32_t(magnitude);
	return text;
}

// "%f" input in the "C" locale: white space, an optional sign, then a decimal
// number with an optional exponent. Refuses what is not a finite float.
static bool
ParseFloat(const char* text, float& value)
{
	while (IsSpace(*text))
		text++;
	if (*text == '+' && text[1] != '-')
		text++;
	float parsed = 0.0f;
	std::from_chars_result result = std::from_chars(text, text + strlen(text), parsed,
		std::chars_format::general);
	if (result.ec != std::errc() || !std::isfinite(parsed))
		return false;
	value = parsed;
	return true;
}

static uint8_t
ClampChannel(int32_t value)
{
	return uint8_t(value < 0 ? 0 : (value > 255 ? 255 : value));
}

// A name or value of a settings line, of any length but without a line end,
// which only a quote missing at the end of a line can bring in.
static bool
IsLineText(const QE_String& text)
{
	return strpbrk(text.CStr(), "\r\n") == nullptr;
}

QE_Message::~QE_Message()
{
	delete[] fNames;
	delete[] fValues;
}

int32_t
QE_Message::IndexOf(const char* name) const
{
	for (int32_t i = 0; i < fCount; i++) {
		if (fNames[i] == name)
			return i;
	}
	return -1;
}

bool
QE_Message::Grow()
{
	int32_t capacity = fCapacity * 2;
	std::unique_ptr<QE_String[]> names(new (std::nothrow) QE_String[capacity]);
	std::unique_ptr<QE_String[]> values(new (std::nothrow) QE_String[capacity]);
	if (names == nullptr || values == nullptr)
		return false;
	for (int32_t i = 0; i < fCount; i++) {
		names[i] = fNames[i];
		values[i] = fValues[i];
	}
	delete[] fNames;
	delete[] fValues;
	fNames = names.release();
	fValues = values.release();
	fCapacity = capacity;
	return true;
}

int32_t
QE_Message::SetString(const char* name, const char* value)
{
	if (name == nullptr)
		return fCount;
	// The full arrays grow before the search, even when the name is present.
	if (fCount == fCapacity && !Grow())
		return fCount;	// out of memory: the message stays as it was

	int32_t index = IndexOf(name);
	if (index < 0) {
		index = fCount++;
		fNames[index].Set(name);
	}
	fValues[index].Set(value != nullptr ? value : "");
	return fCount;
}

int32_t
QE_Message::SetBool(const char* name, bool value)
{
	return SetString(name, value ? "TRUE" : "FALSE");
}

int32_t
QE_Message::SetInt(const char* name, int32_t value)
{
	char text[16];
	std::to_chars_result result = std::to_chars(text, text + sizeof(text) - 1, value);
	*result.ptr = '\0';
	return SetString(name, text);
}

int32_t
QE_Message::SetFloat(const char* name, float value)
{
	// "%f" of the largest float takes 39 digits before the point.
	char text[64];
	std::to_chars_result result = std::to_chars(text, text + sizeof(text) - 1, value,
		std::chars_format::fixed, 6);
	if (result.ec != std::errc())
		return SetString(name, "0.000000");
	*result.ptr = '\0';
	return SetString(name, text);
}

int32_t
QE_Message::SetColor(const char* name, const rgb_color& color)
{
	std::string text = std::to_string(color.r) + " " + std::to_string(color.g) + " "
		+ std::to_string(color.b) + " " + std::to_string(color.a);
	return SetString(name, text.c_str());
}

int32_t
QE_Message::SetPoint(const char* name, int32_t x, int32_t y)
{
	std::string text = std::to_string(x) + " " + std::to_string(y);
	return SetString(name, text.c_str());
}

bool
QE_Message::GetString(const char* name, const char*& value) const
{
	int32_t index = name != nullptr ? IndexOf(name) : -1;
	if (index < 0)
		return false;
	value = fValues[index].CStr();
	return true;
}

bool
QE_Message::GetBool(const char* name, bool& value) const
{
	const char* text = nullptr;
	if (!GetString(name, text))
		return false;
	QE_String lower(text);
	lower.ToLower();
	value = lower == "true" || lower == "1";
	return true;
}

bool
QE_Message::GetInt(const char* name, int32_t& value) const
{
	const char* text = nullptr;
	if (!GetString(name, text))
		return false;
	ParseInt(text, value);
	return true;
}

bool
QE_Message::GetFloat(const char* name, float& value) const
{
	const char* text = nullptr;
	if (!GetString(name, text))
		return false;
	ParseFloat(text, value);
	return true;
}

bool
QE_Message::GetColor(const char* name, rgb_color& color) const
{
	const char* text = nullptr;
	if (!GetString(name, text))
		return false;
	uint8_t* channels[4] = {&color.r, &color.g, &color.b, &color.a};
	for (uint8_t* channel : channels) {
		int32_t number = 0;
		text = ParseInt(text, number);
		if (text == nullptr)
			break;
		*channel = ClampChannel(number);
	}
	return true;
}

bool
QE_Message::GetPoint(const char* name, QE_Point& point) const
{
	const char* text = nullptr;
	if (!GetString(name, text))
		return false;
	text = ParseInt(text, point.x);
	if (text != nullptr)
		ParseInt(text, point.y);
	return true;
}

void
QE_Message::Read(QE_Stream& stream)
{
	fCount = 0;
	QE_String name;
	QE_String value;
	// A quote missing at a line's end would swallow the line break and pair
	// the rest wrongly, so a text with a line end stops reading as well.
	while (stream.ReadQuoted(name) && stream.ReadQuoted(value) && IsLineText(name)
			&& IsLineText(value)) {
		if (name == "what")
			ParseInt(value.CStr(), fWhat);
		else
			SetString(name.CStr(), value.CStr());
	}
}

void
QE_Message::Write(QE_Stream& stream) const
{
	for (int32_t i = 0; i < fCount; i++) {
		// An entry the reader would refuse would also lose every line after
		// it on the next start, so it is left out.
		if (!IsLineText(fNames[i]) || !IsLineText(fValues[i]))
			continue;
		stream.WriteQuoted(fNames[i].CStr());
		stream.WriteTab();
		stream.WriteQuoted(fValues[i].CStr());
		stream.WriteNewline();
	}
}

void
QE_Message::ReadFile(const char* path, QE_String* error)
{
	if (error != nullptr)
		error->Set("");
	QE_FileStream file;
	if (file.Open(path, true) != QE_OK)
		return;
	// An editor may have saved the file with a byte-order mark; it would hide
	// the first quote, and every setting after it.
	file.SkipByteOrderMark();
	Read(file);
	if (error != nullptr)
		error->Set(file.ErrorMessage());
	file.Close();
}

// The settings text as it goes to a file stream, LFs not yet turned into CR LF.
static bool
FormatText(const QE_Message& message, std::string& text)
{
	QE_MemoryStream memory;
	if (memory.Open(0) != QE_OK)
		return false;
	message.Write(memory);
	int64_t size = memory.Size();
	if (size <= 0 || size > INT32_MAX)
		return false;
	text.resize(size_t(size));
	memory.Rewind();
	return memory.ReadBytes(&text[0], int32_t(size)) == int32_t(size);
}

// True when the file at the path already holds the text as WriteFile stores
// it, every LF as CR LF.
static bool
FileHolds(const char* path, const std::string& text)
{
	std::string stored;
	stored.reserve(text.size() + text.size() / 8);
	for (char c : text) {
		if (c == '\n')
			stored += '\r';
		stored += c;
	}
	FILE* file = fopen(path, "rb");
	if (file == nullptr)
		return false;
	std::string bytes(stored.size() + 1, '\0');	// one more, to see a longer file
	size_t got = fread(&bytes[0], 1, bytes.size(), file);
	fclose(file);
	return got == stored.size() && bytes.compare(0, got, stored) == 0;
}

bool
QE_Message::WriteFile(const char* path, host_path_problem* problem) const
{
	host_path_problem ignored = HOST_PATH_OK;
	if (problem == nullptr)
		problem = &ignored;
	*problem = HOST_PATH_OK;
	if (path == nullptr)
		return false;
	if (fCount == 0)
		return true;
	std::string text;
	if (!FormatText(*this, text))
		return false;
	// Most runs change no setting: the file stays as it is, and nothing waits
	// for the disk to make a new one durable.
	if (FileHolds(path, text))
		return true;

	QE_FileReplacement replacement(path);
	QE_FileStream file;
	if (replacement.InitCheck() != QE_OK || file.Open(replacement) != QE_OK) {
		*problem = replacement.Problem();
		return false;
	}
	int32_t written = file.WriteBytes(text.data(), int32_t(text.size()));
	file.Close();

	// The stream reports a short write only for what it could not buffer, so
	// the size on disk (every LF stored as CR LF) proves the whole text landed.
	int64_t lineFeeds = 0;
	for (char c : text)
		lineFeeds += c == '\n';
	int status = written == int32_t(text.size())
		? replacement.Commit(int64_t(text.size()) + lineFeeds) : QE_WRITE_FAILED;
	*problem = WriteProblemOf(status, replacement.Problem());
	return status == QE_OK;
}
