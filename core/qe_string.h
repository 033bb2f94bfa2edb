// core/qe_string.h: QE_String, the byte string that holds every piece of text
// in the program. Characters are single bytes; the buffer is always
// NUL-terminated. Setting and copying size it exactly; appending and inserting
// at least double it when it is full, so that growing text stays linear.
#pragma once

#include <cstdint>

class QE_String {
public:
	QE_String();							// empty, with a 32-byte buffer
	QE_String(const QE_String& other);		// buffer of exactly length + 1 bytes
	QE_String(QE_String&& other) noexcept;	// takes the buffer; other becomes empty
	QE_String(const char* text);			// null gives an empty string
	virtual ~QE_String();

	QE_String& operator=(const QE_String& other);		// deep copy, as Set
	QE_String& operator=(QE_String&& other) noexcept;

	QE_String& Set(const QE_String& other);
	QE_String& Set(const char* text);	// null empties; text may point into this string
	QE_String& SetInt(int n);

	int Length() const { return fLength; }
	bool IsEmpty() const { return fLength == 0; }
	const char* CStr() const;			// valid until the next change
	int Capacity() const { return fCapacity; }	// bytes allocated, NUL included

	void Free();
	void Reserve(int n);	// room for n characters; the text is not kept
	void Grow(int n);		// room for exactly n characters; text and length are kept

	char CharAt(int position) const;	// 0 outside 0..length-1
	void SetCharAt(int position, char c);
	void InsertChar(int position, char c);	// position clamped to 0..length
	void DeleteChar(int position);			// negative counts as 0; at or past the end: nothing
	void ToUpper();
	void ToLower();
	void TrimLeading();
	void TrimTrailing();
	void RemoveChar(char c);
	QE_String& Append(const QE_String& other);
	QE_String& Append(const char* text);	// null appends nothing
	QE_String& AppendChar(char c);
	QE_String& AppendInt(int n);

	int FindFirst(char c) const;	// -1 when absent
	int FindLast(char c) const;
	QE_String Left(int n) const;
	QE_String Right(int n) const;
	QE_String LeftOfFirst(char c) const;
	QE_String LeftOfLast(char c) const;
	QE_String RightOfFirst(char c) const;
	QE_String RightOfLast(char c) const;
	QE_String Substring(int start, int end) const;	// [start, end)

	int Compare(const char* text) const;	// -1, 0 or 1; bytes compared unsigned

private:
	QE_String(const char* bytes, int count);	// copies count bytes and adds the NUL
	void AppendBytes(const char* bytes, int count);
	void GrowForAppend(int n);	// room for n characters, at least doubling a full buffer

	int32_t fLength = 0;
	int32_t fCapacity = 0;		// bytes of fText; at least fLength + 1 while fText is set
	char* fText = nullptr;		// owned; null only after Free or a failed allocation
};

bool operator==(const QE_String& a, const QE_String& b);
bool operator==(const QE_String& a, const char* b);
bool operator==(const char* a, const QE_String& b);
bool operator!=(const QE_String& a, const QE_String& b);
bool operator!=(const QE_String& a, const char* b);
bool operator!=(const char* a, const QE_String& b);
bool operator<(const QE_String& a, const QE_String& b);
QE_String operator+(const QE_String& a, const QE_String& b);
QE_String operator+(const QE_String& a, const char* b);
