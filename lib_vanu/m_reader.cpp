/*
 * Guards the geometry readers against malformed records and words their errors. A reader checks
 * its item count and shifts its indices here, and takes block keywords one at a time until the
 * block ends or fails. The failure helpers store a message in the stream and return false, so a
 * caller can return their result directly.
 */
#include "lib_vanu/m_reader.h"

#include "core/qe_stream.h"
#include "core/qe_string.h"

bool
ReadItemCount(QE_Stream& stream, int minBytes, int32_t* count)
{
	int32_t value = 0;
	if (!stream.ReadInt(value) || value < 0 || value > kMaxReadCount)
		return false;
	// Streams that do not know their size answer 0 for both.
	int64_t size = stream.Size();
	if (size > 0) {
		int64_t remaining = size - stream.Position();
		if (minBytes < 1)
			minBytes = 1;
		// The extra one allows for a last item without its separator: "0 1", a line end and "0 1"
		// make 7 bytes, and at 4 bytes an item 7 / 4 + 1 gives the 2 that are there.
		if (value > remaining / minBytes + 1)
			return false;
	}
	*count = value;
	return true;
}

int32_t
ShiftIndex(int32_t index, int32_t offset)
{
	if (index < 0)
		return -1;
	// The sum is formed in 64 bits, so it cannot overflow before the range test.
	int64_t shifted = int64_t(index) + offset;
	return shifted > INT32_MAX || shifted < 0 ? -1 : int32_t(shifted);
}

bool
FailReadStep(QE_Stream& stream, const char* sourceFile, int step)
{
	QE_String message("Read error at line ");
	message.AppendInt(stream.LineNumber());
	message.Append(". In code file qe_tree\\lib_vanu\\").Append(sourceFile);
	message.Append(", line ").AppendInt(step).Append(".");
	stream.SetError(message.CStr());
	return false;
}

BlockWord
NextBlockKeyword(QE_Stream& stream, QE_String& word, const char* sourceFile, int wordStep)
{
	for (;;) {
		if (!stream.ReadWord(word)) {
			// The end of the data ends the block like "]".
			if (stream.AtEnd())
				return BLOCK_END;
			FailReadStep(stream, sourceFile, wordStep);
			return BLOCK_FAILED;
		}
		if (word == "[")
			continue;
		if (word == "]")
			return BLOCK_END;
		if (word.CharAt(0) == '#') {
			stream.SkipLine();
			continue;
		}
		return BLOCK_KEYWORD;
	}
}

bool
FailUnknownKeyword(QE_Stream& stream, const char* word)
{
	QE_String message = stream.ControlCharacterError(word);
	if (message.IsEmpty()) {
		message.Set("Unknown keyword: ");
		message.Append(word).Append(" at line ").AppendInt(stream.LineNumber());
	}
	stream.SetError(message.CStr());
	return false;
}
