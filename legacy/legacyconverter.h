// legacy/legacyconverter.h: the document reader's converter of files of
// versions 8 to 10, installed at start-up by the program.
#pragma once

class QE_Stream;

// Converts the file at path into output through a LegacyDoc; false when the
// file cannot be opened or read as an old document, with the reading's error
// (a NUL byte's line) set on output when it names one.
bool ConvertLegacyDocument(const char* path, QE_Stream& output);

// Installs the converter the document reader hands old files to. Call once
// at start-up; the converter lives as long as the program.
void InstallLegacyConverter();
