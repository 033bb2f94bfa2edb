// lib_vanu/m_writer.h: the "keyword value" lines of the document's text blocks,
// each at the stream's current indent.
#pragma once

#include <cstdint>

class QE_Stream;

// The indent, the keyword and a space: the value follows on the same line.
void WriteKeyword(QE_Stream& stream, const char* keyword);
// The indent, the text and a line end.
void WriteIndentedLine(QE_Stream& stream, const char* text);
// Whole lines: the keyword, a space, the value and a line end.
void WriteFlag(QE_Stream& stream, const char* keyword, bool on);
void WriteInteger(QE_Stream& stream, const char* keyword, int32_t value);
void WriteNumber(QE_Stream& stream, const char* keyword, float value);
