// lib_vanu/epssection.h: EPSSection, the bytes of an EPS or Illustrator file
// that hold its PostScript, as the import's tokenizer reads them: the whole
// file, or only the PostScript section that a DOS EPS header names (the binary
// header Windows programs put before the PostScript, with a TIFF or WMF
// preview beside it); the bytes of a binary data section are passed over.
#pragma once

#include <cstdint>
#include <string>

class QE_Stream;

class EPSSection {
public:
	// The PostScript of the stream (not owned), which must stay open while
	// the section is read; reading starts at its first byte.
	explicit EPSSection(QE_Stream& stream);
	EPSSection(const EPSSection&) = delete;
	EPSSection& operator=(const EPSSection&) = delete;

	// The next byte of the PostScript; false at its end.
	bool ReadChar(char& c);
	// When line (trimmed, as the tokenizer gives it) opens a binary data
	// section, "%%BeginBinary: n" or "%%BeginData: n Binary" counted in
	// bytes, passes over the n bytes after the line's end and answers true.
	bool SkipBinaryData(const std::string& line);
	bool HasDOSHeader() const { return fDOSHeader; }
	int64_t Position() const { return fPosition; }	// in the stream

private:
	void Skip(int64_t count);

	QE_Stream& fStream;
	int64_t fPosition = 0;
	int64_t fEnd = INT64_MAX;	// where the PostScript ends
	bool fDOSHeader = false;
	char fLast = 0;				// the byte read last
};
