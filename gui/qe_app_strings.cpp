// The string table of QE_App: localised texts by number, read from a text
// file of entries of a number and a double-quoted text.
#include "gui/qe_app.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <memory>
#include <new>

#include "core/qe_filestream.h"

static const int kInitialCapacity = 32;
static const int kMaxTextLength = 1022;

// Holds a mutex for one scope.
class StringTableLock {
public:
	explicit StringTableLock(qe_mutex_handle mutex) : fMutex(mutex) { LockMutex(fMutex, -1); }
	~StringTableLock() { UnlockMutex(fMutex); }

private:
	qe_mutex_handle fMutex;	// not owned
};

void
QE_App::ResetStringTable()
{
	int* ids = new (std::nothrow) int[kInitialCapacity];
	QE_String* texts = new (std::nothrow) QE_String[kInitialCapacity];
	delete[] fStringIds;
	delete[] fStringTexts;
	fStringCount = 0;
	fStringIds = ids;
	fStringTexts = texts;
	fStringCapacity = ids != nullptr && texts != nullptr ? kInitialCapacity : 0;
}

void
QE_App::AddStringLocked(int id, const char* text)
{
	for (int i = 0; i < fStringCount; i++) {
		if (fStringIds[i] == id) {
			fStringTexts[i].Set(text);
			return;
		}
	}
	if (fStringCount == fStringCapacity) {
		int capacity = fStringCapacity > 0 ? fStringCapacity * 2 : kInitialCapacity;
		std::unique_ptr<int[]> ids(new (std::nothrow) int[capacity]);
		std::unique_ptr<QE_String[]> texts(new (std::nothrow) QE_String[capacity]);
		if (ids == nullptr || texts == nullptr)
			return;	// out of memory: the entry is not kept, the table stays whole
		for (int i = 0; i < fStringCount; i++) {
			ids[i] = fStringIds[i];
			texts[i] = std::move(fStringTexts[i]);
		}
		delete[] fStringIds;
		delete[] fStringTexts;
		fStringIds = ids.release();
		fStringTexts = texts.release();
		fStringCapacity = capacity;
	}
	fStringIds[fStringCount] = id;
	fStringTexts[fStringCount].Set(text);
	fStringCount++;
}

void
QE_App::AddString(int id, const char* text)
{
	StringTableLock lock(fStringLock);
	AddStringLocked(id, text);
}

// A copy, so the text stays valid whatever another thread adds meanwhile.
QE_String
QE_App::GetString(int id, const char* defaultText)
{
	StringTableLock lock(fStringLock);
	for (int i = 0; i < fStringCount; i++) {
		if (fStringIds[i] == id)
			return fStringTexts[i];
	}
	AddStringLocked(id, defaultText);
	return QE_String(defaultText);
}

int
QE_App::CountStrings() const
{
	StringTableLock lock(fStringLock);
	return fStringCount;
}

int
QE_App::StringCapacity() const
{
	StringTableLock lock(fStringLock);
	return fStringCapacity;
}

QE_Path
QE_App::StringTablePath() const
{
	QE_Path path = AppFolder();
	path.AddComponent(fName + "." + fVersion.Left(3) + ".strings");
	return path;
}

static bool
IsBlank(char c)
{
	return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Reads an optionally signed decimal number at pos; false (pos unchanged)
// when none starts there or it does not fit an int.
static bool
ParseId(const QE_String& data, int& pos, int& id)
{
	int at = pos;
	bool negative = false;
	if (data.CharAt(at) == '+' || data.CharAt(at) == '-')
		negative = data.CharAt(at++) == '-';
	if (!isdigit(static_cast<unsigned char>(data.CharAt(at))))
		return false;
	long long value = 0;
	while (at < data.Length() && isdigit(static_cast<unsigned char>(data.CharAt(at)))) {
		value = value * 10 + (data.CharAt(at++) - '0');
		if (value > (long long)INT_MAX + 1)
			return false;
	}
	value = negative ? -value : value;
	if (value > INT_MAX || value < INT_MIN)
		return false;
	id = int(value);
	pos = at;
	return true;
}

static void
SkipLine(const QE_String& data, int& pos)
{
	while (pos < data.Length() && data.CharAt(pos) != '\n' && data.CharAt(pos) != '\r')
		pos++;
}

// The text up to the first NUL byte, if any: a table cut short or
// zero-filled by an interrupted write ends there, and error names the line.
static bool
ReadWholeFile(const QE_Path& path, QE_String& data, QE_String& error)
{
	QE_FileStream file;
	if (file.Open(path.CStr(), true) != 0)
		return false;
	int64_t size = file.Size();
	if (size <= 0 || size > INT_MAX - 1)
		return false;
	std::unique_ptr<char[]> bytes(new (std::nothrow) char[size_t(size) + 1]);
	if (bytes == nullptr)
		return false;
	int32_t count = file.ReadBytes(bytes.get(), int32_t(size));
	count = count > 0 ? count : 0;
	bytes[count] = '\0';
	const char* nul = static_cast<const char*>(std::memchr(bytes.get(), '\0', size_t(count)));
	if (nul != nullptr) {
		int32_t line = 1 + int32_t(std::count(static_cast<const char*>(bytes.get()), nul, '\n'));
		error = QE_Stream::NulByteError(line);
	}
	data.Set(bytes.get());	// the entry the NUL stands in has no end, and is dropped
	return true;
}

void
QE_App::LoadStringTable(QE_String* error)
{
	StringTableLock lock(fStringLock);
	ResetStringTable();
	QE_String data;
	QE_String damage;
	bool read = ReadWholeFile(StringTablePath(), data, damage);
	if (error != nullptr)
		error->Set(damage);
	if (!read)
		return;

	int pos = 0;
	int length = data.Length();
	while (pos < length) {
		while (pos < length && IsBlank(data.CharAt(pos)))
			pos++;
		if (pos >= length)
			break;
		int id = 0;
		if (!ParseId(data, pos, id)) {
			SkipLine(data, pos);	// a comment, or anything else that is no entry
			continue;
		}
		while (pos < length && IsBlank(data.CharAt(pos)))
			pos++;
		if (data.CharAt(pos) != '"')
			continue;	// no text: the number is dropped, reading goes on from here
		int start = pos + 1;
		int end = start;
		while (end < length && data.CharAt(end) != '"')
			end++;
		if (end >= length)
			break;	// no closing quote: the entry is dropped and nothing follows
		if (end - start <= kMaxTextLength)
			AddStringLocked(id, data.Substring(start, end).CStr());
		pos = end + 1;
	}
}
