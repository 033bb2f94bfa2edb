// core/qe_stream.h: QE_Stream, the text serialisation every document, undo
// snapshot and settings file goes through: tokens separated by white space,
// numbers in decimal (always with "." as the decimal point), strings in double
// quotes, one keyword-led record per line, nesting shown by TAB indentation.
// The subclasses QE_FileStream and QE_MemoryStream supply the storage and the
// primitive reads; typed reads and every write are built here on top of them.
#pragma once

#include <cstdint>

#include "core/qe_string.h"

class QE_ColorVector;
class QE_Path;
class QE_Vector2;
class QE_Vector3;
struct rgb_color;

class QE_Stream {
public:
	// Size of the token buffer; the usual maximum length of the text reads.
	static constexpr int kTokenSize = 256;
	// The longest line ReadRestOfLine takes by default from files made
	// outside the program, such as switch data files.
	static constexpr int32_t kMaxLineLength = 64 * 1024;

	QE_Stream() = default;
	virtual ~QE_Stream();

	QE_Stream(const QE_Stream&) = delete;
	QE_Stream& operator=(const QE_Stream&) = delete;

	virtual bool IsFileStream() const;
	virtual bool IsOpen() const;
	virtual void Close();
	virtual void Mark();
	virtual void Reset();
	virtual void Rewind();
	virtual int64_t Size() const;
	virtual int64_t Position() const;
	virtual void Seek(int64_t offset);	// from the start
	virtual bool AtEnd() const;
	// Every read below except ReadBytes and ReadChar, which take the bytes as
	// they are, refuses a NUL byte: no text the program reads may hold one
	// (it comes from a file cut short or zero-filled by an interrupted write,
	// and the C strings read would end at it). The read fails, the NUL stays
	// unread and the error "Line N holds a NUL byte." is set.
	virtual int32_t ReadBytes(void* buffer, int32_t count);	// returns the bytes read
	virtual bool SkipLine();
	virtual bool SkipTo(char c);
	virtual bool ReadChar(char& c);
	virtual bool ReadInt(int32_t& value);
	virtual bool ReadFloat(float& value);	// non-finite values are refused
	virtual bool ReadBool(bool& value);
	// The maximum length of the three text reads counts the terminating NUL.
	virtual bool ReadWord(int maxLength, char* buffer);
	virtual bool ReadQuoted(int maxLength, char* buffer);
	virtual bool ReadLine(int maxLength, char* buffer);
	// The rest of the current line, without its line end, which is consumed
	// (CR, LF or CR LF); the end of the data ends a last line without one.
	// False at the end of the data with nothing left, and for a line longer
	// than maxLength bytes: reading stops after maxLength bytes and the error
	// "Line N is longer than M characters." is set.
	virtual bool ReadRestOfLine(QE_String& line, int32_t maxLength = kMaxLineLength);
	virtual int32_t WriteBytes(const void* buffer, int32_t count);	// returns the bytes written

	void SetVersion(int32_t version) { fVersion = version; }
	int32_t Version() const { return fVersion; }
	// With exact floats on, WriteFloat writes the shortest decimal that reads
	// back as the very same float (no exponent, so that every stream reads it)
	// instead of the six decimals that files keep: for a copy in memory that
	// must hold what its original holds. Off by default.
	void SetExactFloats(bool on) { fExactFloats = on; }
	bool WritesExactFloats() const { return fExactFloats; }
	void SetError(const char* message);		// keeps the first message only
	const QE_String& ErrorMessage() const { return fError; }
	void ClearError();
	int32_t LineNumber();	// 1 + the LFs before the position; rereads from the start
	// Sets the error "Line N holds a NUL byte." for the line of the position,
	// where a NUL byte was just read or is about to be; false. For readers
	// that take their bytes with ReadChar.
	bool FailNulByte();
	// "Line N holds a NUL byte.", for readers that count their own lines.
	static QE_String NulByteError(int32_t line);
	// For a word of the file that a reader's error would quote: "Line N holds
	// the byte 0x1A." for its first control character, which a message could
	// not show (a DOS end-of-file mark, say, or a stray byte that reads as a
	// Latin-1 control; "the character U+0085" for one encoded in UTF-8).
	// Empty when every character of the word shows.
	QE_String ControlCharacterError(const char* word);

	// The UTF-8 byte-order mark that some programs write at the start of a
	// text file; the formats the program reads have none.
	static constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";
	static bool StartsWithByteOrderMark(const char* text);
	// Passes over a byte-order mark at the position; elsewhere the position
	// stays.
	void SkipByteOrderMark();
	// Sets the error "The file starts with a byte-order mark."; false. For the
	// readers of the program's own files, which refuse it.
	bool FailByteOrderMark();

	bool ReadWord(QE_String& word);
	bool ReadQuoted(QE_String& text);	// any length, unlike the buffer form
	const char* NextWord();		// the token buffer, valid until the next read; null on failure
	bool ReadPath(QE_Path& path);
	bool ReadVector2(QE_Vector2& v);
	bool ReadVector3(QE_Vector3& v);
	bool ReadColor(rgb_color& color);
	bool ReadColorVector(QE_ColorVector& color);
	bool Read(int32_t& value) { return ReadInt(value); }
	bool Read(float& value) { return ReadFloat(value); }
	bool Read(bool& value) { return ReadBool(value); }
	bool Read(QE_Vector2& v) { return ReadVector2(v); }
	bool Read(QE_Vector3& v) { return ReadVector3(v); }
	bool Read(rgb_color& color) { return ReadColor(color); }
	bool Read(QE_ColorVector& color) { return ReadColorVector(color); }

	void WriteChar(char c);
	void WriteString(const char* text);
	void WriteSpace();
	void WriteTab();
	void WriteNewline();
	void Indent() { fIndent++; }
	void Unindent();
	void WriteIndent();
	void WriteInt(int32_t value);
	void WriteFloat(float value);	// non-finite values are written as 0; see SetExactFloats
	void WriteBool(bool value);
	void WriteQuoted(const char* text);	// a '"' inside the text is left out
	void WritePath(const char* path);
	void WriteVector2(const QE_Vector2& v);
	void WriteVector3(const QE_Vector3& v);
	void WriteColor(const rgb_color& color);
	void WriteColorVector(const QE_ColorVector& color);
	void Write(char c) { WriteChar(c); }
	void Write(int32_t value) { WriteInt(value); }
	void Write(float value) { WriteFloat(value); }
	void Write(bool value) { WriteBool(value); }
	void Write(const char* text) { WriteString(text); }
	void Write(const QE_Vector2& v) { WriteVector2(v); }
	void Write(const QE_Vector3& v) { WriteVector3(v); }
	void Write(const rgb_color& color) { WriteColor(color); }
	void Write(const QE_ColorVector& color) { WriteColorVector(color); }

protected:
	bool FailLongLine(int32_t maxLength);	// sets the error of ReadRestOfLine; false
	bool RefuseNulRead();

	bool fReadOnly = false;		// while set, every write does nothing
	int32_t fVersion = 1;		// format version of the data read or written
	int32_t fIndent = 0;		// TABs written by WriteIndent
	bool fExactFloats = false;
	char fToken[kTokenSize] = {};	// last token read or number formatted
	QE_String fError;			// first error since Open or ClearError
};
