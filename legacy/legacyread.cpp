/*
 * Turns words of an old document into checked values: a count that can fit in the rest of the
 * stream, a quoted text cut to no more than a fixed buffer takes, and a path with the current
 * separators. The helpers share no state, and the count and text outputs are set only on success.
 */
#include "legacy/legacyread.h"

#include "core/qe_filestream.h"
#include "core/qe_stream.h"
#include "core/qe_string.h"
#include "core/regularfile.h"

bool
ReadLegacyCount(QE_Stream& stream, int minWords, int32_t& count)
{
	int32_t value = 0;
	if (!stream.ReadInt(value) || value < 0 || value > kLegacyMaxCount)
		return false;
	// Words are separated by white space, so n words take at least 2n - 1 bytes.
	int64_t size = stream.Size();
	// With 9 bytes left at most 5 words can follow, so at 2 words an item a count of 2 passes and
	// 3 fails. A stream that reports no size gets only the fixed limit.
	if (size > 0) {
		int64_t remaining = size - stream.Position();
		int64_t wordsLeft = remaining > 0 ? (remaining + 1) / 2 : 0;
		if (minWords < 1)
			minWords = 1;
		if (int64_t(value) * minWords > wordsLeft)
			return false;
	}
	count = value;
	return true;
}

bool
ReadLegacyQuoted(QE_Stream& stream, int maxChars, QE_String& text)
{
	// The buffer form takes at most its size - 2 characters.
	char buffer[kLegacyMaxQuoted + 2];
	if (maxChars > kLegacyMaxQuoted)
		maxChars = kLegacyMaxQuoted;
	if (!stream.ReadQuoted(maxChars + 2, buffer))
		return false;
	text.Set(buffer);
	return true;
}

static bool
IsAbsolute(const QE_String& path)
{
	char first = path.CharAt(0);
	bool letter = (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z');
	return first == '/' || (letter && path.CharAt(1) == ':');
}

QE_Path
ResolveLegacyPath(QE_Stream& stream, const QE_String& text)
{
	if (text.IsEmpty())
		return QE_Path();
	QE_Path path(text);
	// Must be tested before ToSlashes, which removes the backslashes it looks for.
	bool foreign = path.FindFirst('\\') >= 0;
	path.ToSlashes();
	foreign = foreign || (IsAbsolute(path) && path.CharAt(0) != '/');
	if (!stream.IsFileStream())
		return path;

	QE_Path folder = static_cast<QE_FileStream&>(stream).FilePath().Folder();
	QE_Path resolved;
	if (IsAbsolute(path)) {
		resolved = path;
	} else {
		resolved = folder;
		resolved.AddComponent(path);
	}
	// For "art\a.png" in folder /docs this tries /docs/art/a.png, then /docs/a.png; if neither
	// exists the first is returned.
	if (foreign && !IsRegularFile(resolved.CStr())) {
		QE_Path beside = folder;
		beside.AddComponent(path.LeafName());
		if (IsRegularFile(beside.CStr()))
			return beside;
	}
	return resolved;
}
