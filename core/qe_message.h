// core/qe_message.h: QE_Message, a "what" code and a set of uniquely named
// fields whose values are stored as text. It is the event record handed to the
// toolkit's handlers and the in-memory form of a settings store; typed setters
// and getters convert to and from the text forms, so settings files stay
// readable and editable by hand.
#pragma once

#include <cstdint>

#include "core/qe_string.h"
#include "platform/host_file.h"

class QE_Point;
class QE_Stream;
struct rgb_color;

class QE_Message {
public:
	QE_Message() = default;
	explicit QE_Message(int32_t what) : fWhat(what) {}
	~QE_Message();	// deletes both arrays
	QE_Message(const QE_Message&) = delete;
	QE_Message& operator=(const QE_Message&) = delete;

	int32_t CountEntries() const { return fCount; }
	int32_t Capacity() const { return fCapacity; }

	// Replaces the value of the named field or appends a new field; returns the
	// entry count. Names are case-sensitive; a null name sets nothing.
	int32_t SetString(const char* name, const char* value);
	int32_t SetBool(const char* name, bool value);			// "TRUE" or "FALSE"
	int32_t SetInt(const char* name, int32_t value);		// "%ld"
	int32_t SetFloat(const char* name, float value);		// "%f": 0.25 is "0.250000"
	int32_t SetColor(const char* name, const rgb_color& color);	// "r g b a"
	int32_t SetPoint(const char* name, int32_t x, int32_t y);	// "x y"

	// Every getter answers whether the field exists and leaves the out value
	// untouched when it does not, so callers set the default first.
	// The text stays valid until the field changes.
	bool GetString(const char* name, const char*& value) const;
	// True for "true" in any case and for "1"; false for any other text.
	bool GetBool(const char* name, bool& value) const;
	// A value that is not a number leaves the out value as it was.
	bool GetInt(const char* name, int32_t& value) const;
	bool GetFloat(const char* name, float& value) const;	// finite values only
	// Each of the four numbers is clamped into 0..255; channels without a
	// number keep their value.
	bool GetColor(const char* name, rgb_color& color) const;
	bool GetPoint(const char* name, QE_Point& point) const;	// missing numbers keep theirs

	// Drops every entry, then reads quoted name and value pairs of any length
	// up to the end or the first damaged pair (one holding a line end); the
	// pair named "what" sets fWhat instead.
	void Read(QE_Stream& stream);
	// One line per entry: the quoted name, a TAB and the quoted value. An
	// entry with a line end in its name or value is left out, since reading
	// would stop there.
	void Write(QE_Stream& stream) const;

	// A file that cannot be opened leaves the message as it was. A file whose
	// reading stopped at damage the stream names (a NUL byte, with its line)
	// gives that error when error is not null; otherwise error is emptied.
	void ReadFile(const char* path, QE_String* error = nullptr);
	// Writes through a temporary file beside the target and renames it over
	// the target, so the target is never half written. An empty message
	// writes nothing and leaves an existing file alone; so does any failure.
	// False when the file could not be written (an empty message is no
	// failure), with why in problem (when not null) as far as the system told
	// it.
	bool WriteFile(const char* path, host_path_problem* problem = nullptr) const;

	int32_t fWhat = 0;	// the message code; 0 for a settings store

private:
	int32_t IndexOf(const char* name) const;	// -1 when absent
	bool Grow();

	int32_t fCount = 0;
	int32_t fCapacity = 2;						// slots in each array
	QE_String* fNames = new QE_String[2];		// owned
	QE_String* fValues = new QE_String[2];		// owned; fValues[i] belongs to fNames[i]
};
