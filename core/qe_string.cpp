/*
 * Keeps a byte text in one owned heap block with its length and capacity, so most operations work
 * by length and not by searching for the NUL. Replacing the text goes through Reserve, which may
 * drop the old contents; lengthening it goes through GrowForAppend and Grow, which carry them
 * over. Allocation uses nothrow new and reports nothing, so callers of these helpers test fText
 * and fCapacity again before they write. A string without a buffer has length 0 and reads as ""
 * through CStr.
 */
#include "core/qe_string.h"

#include <cstdint>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <new>

static const int kDefaultCapacity = 32;
static const int kMaxLength = INT32_MAX - 1;	// leaves room for the NUL in a 32-bit size

// A fixed ASCII set, independent of the locale; bytes above 127 can be passed although char may be
// signed, which isspace does not allow.
static bool
IsWhiteSpace(char c)
{
	return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// True when p points into the block [start, start + size); compared as integers
// because the pointers may belong to unrelated objects.
static bool
PointsInto(const char* p, const char* start, int size)
{
	if (start == nullptr)
		return false;
	uintptr_t address = reinterpret_cast<uintptr_t>(p);
	uintptr_t first = reinterpret_cast<uintptr_t>(start);
	// The range is half-open: with a size of 32, offsets 0 to 31 are inside and 32 is not.
	return address >= first && address < first + uintptr_t(size);
}

QE_String::QE_String()
{
	// If this fails, the members keep their defaults (null, 0, 0), which is the same state that
	// Free leaves.
	fText = new (std::nothrow) char[kDefaultCapacity];
	if (fText != nullptr) {
		fText[0] = '\0';
		fCapacity = kDefaultCapacity;
	}
}

QE_String::QE_String(const QE_String& other)
	:
	QE_String(other.CStr(), other.fLength)
{
}

QE_String::QE_String(QE_String&& other) noexcept
	:
	fLength(other.fLength),
	fCapacity(other.fCapacity),
	fText(other.fText)
{
	// The source must give up the pointer, or both destructors would delete the same block. It can
	// still be used: its next append allocates a new buffer.
	other.fLength = 0;
	other.fCapacity = 0;
	other.fText = nullptr;
}

QE_String::QE_String(const char* text)
	:
	QE_String(text != nullptr ? text : "", text != nullptr ? int(strlen(text)) : 0)
{
}

QE_String::QE_String(const char* bytes, int count)
{
	// An out-of-range count gives an empty string, and the cast to size_t below never sees a
	// negative number.
	if (count < 0 || count > kMaxLength)
		count = 0;
	fText = new (std::nothrow) char[size_t(count) + 1];
	if (fText == nullptr)
		return;
	memcpy(fText, bytes, size_t(count));
	fText[count] = '\0';
	fLength = count;
	fCapacity = count + 1;
}

QE_String::~QE_String()
{
	Free();
}

QE_String&
QE_String::operator=(const QE_String& other)
{
	return Set(other);
}

QE_String&
QE_String::operator=(QE_String&& other) noexcept
{
	// Without this test a self-move would free the buffer and then copy the nulls that Free left
	// behind.
	if (&other == this)
		return *this;
	Free();
	fLength = other.fLength;
	fCapacity = other.fCapacity;
	fText = other.fText;
	other.fLength = 0;
	other.fCapacity = 0;
	other.fText = nullptr;
	return *this;
}

QE_String&
QE_String::Set(const QE_String& other)
{
	if (&other == this)
		return *this;
	// A buffer that is already large enough is reused: with a capacity of 32, a text of 31
	// characters stays in place and one of 32 gets a new block of 33 bytes.
	Reserve(other.fLength);
	if (fText == nullptr || fCapacity <= other.fLength)
		return *this;	// out of memory: the string stays empty
	// The extra byte is the NUL. CStr supplies one even when the other string has no buffer.
	memcpy(fText, other.CStr(), size_t(other.fLength) + 1);
	fLength = other.fLength;
	return *this;
}

QE_String&
QE_String::Set(const char* text)
{
	if (text == nullptr)
		text = "";
	size_t length = strlen(text);
	// A text too long for a 32-bit length leaves the string unchanged.
	if (length > size_t(kMaxLength))
		return *this;
	int n = int(length);
	// A text inside this buffer is shorter than the capacity, so Reserve keeps
	// the buffer and the overlapping copy below is safe.
	Reserve(n);
	if (fText == nullptr || fCapacity <= n)
		return *this;
	memmove(fText, text, size_t(n) + 1);
	fLength = n;
	return *this;
}

QE_String&
QE_String::SetInt(int n)
{
	char digits[16];
	// The longest result, "-2147483648", takes 12 bytes with its NUL.
	snprintf(digits, sizeof(digits), "%i", n);
	return Set(digits);
}

const char*
QE_String::CStr() const
{
	return fText != nullptr ? fText : "";
}

void
QE_String::Free()
{
	delete[] fText;
	fText = nullptr;
	fLength = 0;
	fCapacity = 0;
}

// Frees the old block before allocating, so the two never exist together, but a failure leaves the
// string empty. When the present buffer suffices, text and length stay untouched until the caller
// overwrites them. An n above kMaxLength changes nothing, so callers must check fCapacity.
void
QE_String::Reserve(int n)
{
	if (n < 0)
		n = 0;
	if (n > kMaxLength)
		return;
	if (fText != nullptr && fCapacity > n)
		return;
	Free();
	fText = new (std::nothrow) char[size_t(n) + 1];
	if (fText == nullptr)
		return;
	fText[0] = '\0';
	fCapacity = n + 1;
}

// Allocates before it releases, the reverse of Reserve, so that a failure costs no text. Callers
// notice the failure by fCapacity still being at most n.
void
QE_String::Grow(int n)
{
	if (n < 0 || n > kMaxLength)
		return;
	if (fText != nullptr && fCapacity > n)
		return;
	char* text = new (std::nothrow) char[size_t(n) + 1];
	if (text == nullptr)
		return;	// the old text stays as it was
	if (fText != nullptr)
		memcpy(text, fText, size_t(fLength) + 1);
	else {
		text[0] = '\0';
		fLength = 0;
	}
	delete[] fText;
	fText = text;
	fCapacity = n + 1;
}

void
QE_String::GrowForAppend(int n)
{
	if (fText != nullptr && fCapacity > n)
		return;
	// At least double the buffer, so that text built up a character or a
	// word at a time costs time in proportion to its length.
	int doubled = fCapacity > kMaxLength / 2 ? kMaxLength : 2 * fCapacity - 1;
	// A full 32-byte buffer that needs 32 characters gets doubled = 63 and so a capacity of 64.
	// Without a buffer doubled is -1 and n wins. The test against half of kMaxLength keeps the
	// multiplication from overflowing.
	Grow(n > doubled ? n : doubled);
	if (fText == nullptr || fCapacity <= n)
		Grow(n);	// no room for the doubled buffer: try the exact size
}

char
QE_String::CharAt(int position) const
{
	if (position < 0 || position >= fLength)
		return '\0';
	return fText[position];
}

void
QE_String::SetCharAt(int position, char c)
{
	if (position >= 0 && position < fLength)
		fText[position] = c;
}

void
QE_String::InsertChar(int position, char c)
{
	if (fLength >= kMaxLength)
		return;
	if (position < 0)
		position = 0;
	if (position > fLength)
		position = fLength;
	int newLength = fLength + 1;
	GrowForAppend(newLength);
	if (fText == nullptr || fCapacity <= newLength)
		return;
	// Moves the tail together with its NUL: inserting at 1 in "abc" shifts the 3 bytes of "bc" and
	// the NUL up by one.
	memmove(fText + position + 1, fText + position, size_t(fLength - position) + 1);
	fText[position] = c;
	fLength = newLength;
}

void
QE_String::DeleteChar(int position)
{
	if (position < 0)
		position = 0;
	if (position >= fLength)
		return;
	// The count covers the characters after the deleted one plus the NUL: for position 1 in "abcd"
	// it is 3.
	memmove(fText + position, fText + position + 1, size_t(fLength - position));
	fLength--;
}

void
QE_String::ToUpper()
{
	for (int i = 0; i < fLength; i++) {
		// Only the ASCII letters change, so the bytes of a multi-byte UTF-8 character stay intact.
		if (fText[i] >= 'a' && fText[i] <= 'z')
			fText[i] = char(fText[i] - 'a' + 'A');
	}
}

void
QE_String::ToLower()
{
	for (int i = 0; i < fLength; i++) {
		if (fText[i] >= 'A' && fText[i] <= 'Z')
			fText[i] = char(fText[i] - 'A' + 'a');
	}
}

void
QE_String::TrimLeading()
{
	int start = 0;
	while (start < fLength && IsWhiteSpace(fText[start]))
		start++;
	if (start == 0)
		return;
	memmove(fText, fText + start, size_t(fLength - start) + 1);
	fLength -= start;
}

void
QE_String::TrimTrailing()
{
	int end = fLength;
	// Testing end first keeps the index from reaching -1 when the text is all white space or
	// empty.
	while (end > 0 && IsWhiteSpace(fText[end - 1]))
		end--;
	if (end == fLength)
		return;
	fText[end] = '\0';
	fLength = end;
}

// Compacts in place: kept never passes i, so no byte is overwritten before it is read. Removing
// '-' from "a-b-c" ends with kept at 3 and the text "abc".
void
QE_String::RemoveChar(char c)
{
	int kept = 0;
	for (int i = 0; i < fLength; i++) {
		if (fText[i] != c)
			fText[kept++] = fText[i];
	}
	// This also catches a string without a buffer, where storing the NUL below would write through
	// null.
	if (kept == fLength)
		return;
	fText[kept] = '\0';
	fLength = kept;
}

void
QE_String::AppendBytes(const char* bytes, int count)
{
	// Comparing with the room that is left, instead of adding first, avoids overflowing the sum.
	if (count <= 0 || count > kMaxLength - fLength)
		return;
	// Appending a part of this string: Grow may free the buffer the bytes are
	// in, so remember where they are and find them again afterwards.
	bool inside = PointsInto(bytes, fText, fCapacity);
	size_t offset = inside ? size_t(bytes - fText) : 0;
	int newLength = fLength + count;
	GrowForAppend(newLength);
	if (fText == nullptr || fCapacity <= newLength)
		return;
	if (inside)
		bytes = fText + offset;
	memmove(fText + fLength, bytes, size_t(count));
	// The copied bytes bring no NUL, and the first of them has overwritten the old one.
	fText[newLength] = '\0';
	fLength = newLength;
}

QE_String&
QE_String::Append(const QE_String& other)
{
	AppendBytes(other.CStr(), other.fLength);
	return *this;
}

QE_String&
QE_String::Append(const char* text)
{
	if (text == nullptr)
		return *this;
	size_t length = strlen(text);
	if (length <= size_t(kMaxLength))
		AppendBytes(text, int(length));
	return *this;
}

QE_String&
QE_String::AppendChar(char c)
{
	// c is a local copy, so its address is never inside the buffer, even for a character taken
	// from this string.
	AppendBytes(&c, 1);
	return *this;
}

QE_String&
QE_String::AppendInt(int n)
{
	char digits[16];
	int count = snprintf(digits, sizeof(digits), "%i", n);
	AppendBytes(digits, count);
	return *this;
}

int
QE_String::FindFirst(char c) const
{
	for (int i = 0; i < fLength; i++) {
		if (fText[i] == c)
			return i;
	}
	return -1;
}

int
QE_String::FindLast(char c) const
{
	for (int i = fLength - 1; i >= 0; i--) {
		if (fText[i] == c)
			return i;
	}
	return -1;
}

QE_String
QE_String::Left(int n) const
{
	if (n <= 0)
		return QE_String("", 0);
	if (n > fLength)
		n = fLength;
	return QE_String(CStr(), n);
}

QE_String
QE_String::Right(int n) const
{
	if (n <= 0)
		return QE_String("", 0);
	if (n > fLength)
		n = fLength;
	return QE_String(CStr() + fLength - n, n);
}

// When c is absent, this and its three siblings return an empty string, not the whole text.
QE_String
QE_String::LeftOfFirst(char c) const
{
	int index = FindFirst(c);
	return index < 0 ? QE_String("", 0) : Left(index);
}

QE_String
QE_String::LeftOfLast(char c) const
{
	int index = FindLast(c);
	return index < 0 ? QE_String("", 0) : Left(index);
}

QE_String
QE_String::RightOfFirst(char c) const
{
	int index = FindFirst(c);
	return index < 0 ? QE_String("", 0) : Right(fLength - index - 1);
}

QE_String
QE_String::RightOfLast(char c) const
{
	int index = FindLast(c);
	// For "a/b/c" and '/', the index is 3 and Right(5 - 3 - 1) gives "c".
	return index < 0 ? QE_String("", 0) : Right(fLength - index - 1);
}

QE_String
QE_String::Substring(int start, int end) const
{
	// Callers keep 0 <= start <= end <= length; clamping makes a slip harmless.
	if (end > fLength)
		end = fLength;
	if (end < 0)
		end = 0;
	if (start < 0)
		start = 0;
	// Start is clamped last, against the corrected end, so the count cannot be negative:
	// Substring(4, 9) of "abc" becomes (3, 3), which is empty.
	if (start > end)
		start = end;
	return QE_String(CStr() + start, end - start);
}

int
QE_String::Compare(const char* text) const
{
	if (text == nullptr)
		text = "";
	int result = strcmp(CStr(), text);	// strcmp compares the bytes as unsigned char
	// strcmp promises only the sign of its result, so it is reduced to -1, 0 or 1 here.
	return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

bool
operator==(const QE_String& a, const QE_String& b)
{
	// Equal lengths are required first, so memcmp stays within both buffers. It compares the full
	// length, whereas Compare stops at the first NUL.
	return a.Length() == b.Length() && memcmp(a.CStr(), b.CStr(), size_t(a.Length())) == 0;
}

bool
operator==(const QE_String& a, const char* b)
{
	if (b == nullptr)
		return a.IsEmpty();
	size_t length = strlen(b);
	return length == size_t(a.Length()) && memcmp(a.CStr(), b, length) == 0;
}

bool
operator==(const char* a, const QE_String& b)
{
	// The swapped operands select the overload above that takes the string first, so this does not
	// call itself.
	return b == a;
}

bool
operator!=(const QE_String& a, const QE_String& b)
{
	return !(a == b);
}

bool
operator!=(const QE_String& a, const char* b)
{
	return !(a == b);
}

bool
operator!=(const char* a, const QE_String& b)
{
	return !(b == a);
}

bool
operator<(const QE_String& a, const QE_String& b)
{
	return a.Compare(b.CStr()) < 0;
}

QE_String
operator+(const QE_String& a, const QE_String& b)
{
	// The copy's buffer is exactly full, so appending a non-empty text reallocates once. If that
	// fails, the result is a alone.
	QE_String result(a);
	result.Append(b);
	return result;
}

QE_String
operator+(const QE_String& a, const char* b)
{
	QE_String result(a);
	result.Append(b);
	return result;
}
