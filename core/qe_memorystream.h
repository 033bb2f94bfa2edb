// core/qe_memorystream.h: QE_MemoryStream, a QE_Stream over a growable block
// of memory; undo snapshots, layer copies and document conversion are written
// into one, rewound and read back. Numbers and words are read by collecting a
// run of characters first (see ReadInt), so reads differ from a file's.
#pragma once

#include <cstdint>

#include "core/qe_stream.h"

class QE_MemoryStream : public QE_Stream {
public:
	QE_MemoryStream() = default;
	~QE_MemoryStream() override;	// frees the block

	// Discards any data and starts an empty block (2048 bytes when capacity is
	// below 1); the error message is kept. 0, or QE_NO_MEMORY.
	int Open(int64_t capacity);
	int64_t Capacity() const { return fCapacity; }

	bool IsFileStream() const override;
	bool IsOpen() const override;
	void Close() override;
	void Mark() override;
	void Reset() override;
	void Rewind() override;
	int64_t Size() const override;
	int64_t Position() const override;
	void Seek(int64_t offset) override;	// at or past the end: onto the last byte
	bool AtEnd() const override;
	int32_t ReadBytes(void* buffer, int32_t count) override;
	bool SkipLine() override;
	bool SkipTo(char c) override;
	bool ReadChar(char& c) override;
	// Numbers: a run of digits and "-" (and "." for floats) is consumed whole
	// and parsed; no "+" and no exponent.
	bool ReadInt(int32_t& value) override;
	bool ReadFloat(float& value) override;	// non-finite values are refused
	bool ReadBool(bool& value) override;	// by prefix: "true"/"1", "false"/"0"
	bool ReadWord(int maxLength, char* buffer) override;
	bool ReadQuoted(int maxLength, char* buffer) override;
	bool ReadLine(int maxLength, char* buffer) override;
	bool ReadRestOfLine(QE_String& line, int32_t maxLength = kMaxLineLength) override;
	int32_t WriteBytes(const void* buffer, int32_t count) override;

	// The bytes held, Size() of them; null when closed.
	const char* Data() const { return fData; }
	// Whether both hold the same bytes; neither position moves.
	bool HoldsSameBytesAs(const QE_MemoryStream& other) const;

	using QE_Stream::ReadQuoted;
	using QE_Stream::ReadWord;

private:
	char* fData = nullptr;		// owned (malloc, so that growing can realloc); null when closed
	int64_t fPosition = 0;
	int64_t fLength = 0;		// bytes of data; two spare bytes always follow
	int64_t fCapacity = 0;		// bytes of fData
	int64_t fMark = 0;
};
