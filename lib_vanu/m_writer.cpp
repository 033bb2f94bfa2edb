/*
 * Writes single lines of a text block through the stream; the three value writers share
 * WriteKeyword for the start of the line, then add the value in its own format and close the line.
 */
#include "lib_vanu/m_writer.h"

#include "core/qe_stream.h"

void
WriteKeyword(QE_Stream& stream, const char* keyword)
{
	stream.WriteIndent();
	stream.WriteString(keyword);
	stream.WriteSpace();
}

void
WriteIndentedLine(QE_Stream& stream, const char* text)
{
	stream.WriteIndent();
	stream.WriteString(text);
	stream.WriteNewline();
}

void
WriteFlag(QE_Stream& stream, const char* keyword, bool on)
{
	WriteKeyword(stream, keyword);
	stream.WriteBool(on);
	stream.WriteNewline();
}

void
WriteInteger(QE_Stream& stream, const char* keyword, int32_t value)
{
	WriteKeyword(stream, keyword);
	stream.WriteInt(value);
	stream.WriteNewline();
}

void
WriteNumber(QE_Stream& stream, const char* keyword, float value)
{
	WriteKeyword(stream, keyword);
	stream.WriteFloat(value);
	stream.WriteNewline();
}
