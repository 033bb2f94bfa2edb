// core/qe_filestream.h: QE_FileStream, a QE_Stream over a buffered file on
// disk. Numbers and words are read as the runtime's formatted input reads them
// in the "C" locale; lines are written with CR LF ends, and both CR LF and LF
// are read.
#pragma once

#include <cstdint>
#include <cstdio>

#include "core/qe_path.h"
#include "core/qe_stream.h"

class QE_FileReplacement;

class QE_FileStream : public QE_Stream {
public:
	QE_FileStream() = default;
	~QE_FileStream() override;	// closes the file

	// 0, QE_BAD_ARGUMENT for a null path, QE_OPEN_FAILED when the file cannot
	// be opened. Writing creates or truncates the file.
	int Open(const char* path, bool forReading);
	// Opens the temporary of file for writing, through its descriptor; paths
	// written count from the folder of file's target. 0, or QE_OPEN_FAILED.
	int Open(QE_FileReplacement& file);
	const QE_Path& FilePath() const { return fPath; }
	// The file the path leads to, symbolic links followed: paths written in
	// the file count from its folder, so that a document opened or saved
	// through a link finds what lies beside the real file.
	const QE_Path& LinkedPath() const { return fLinkedPath; }

	bool IsFileStream() const override;
	bool IsOpen() const override;
	void Close() override;
	void Mark() override;
	void Reset() override;
	void Rewind() override;
	int64_t Size() const override;
	int64_t Position() const override;
	void Seek(int64_t offset) override;
	bool AtEnd() const override;	// set only once a read has tried to go past the end
	int32_t ReadBytes(void* buffer, int32_t count) override;
	bool SkipLine() override;
	bool SkipTo(char c) override;
	bool ReadChar(char& c) override;
	bool ReadInt(int32_t& value) override;
	bool ReadFloat(float& value) override;
	bool ReadBool(bool& value) override;
	bool ReadWord(int maxLength, char* buffer) override;
	bool ReadQuoted(int maxLength, char* buffer) override;
	bool ReadLine(int maxLength, char* buffer) override;
	bool ReadRestOfLine(QE_String& line, int32_t maxLength = kMaxLineLength) override;
	int32_t WriteBytes(const void* buffer, int32_t count) override;

	using QE_Stream::ReadQuoted;
	using QE_Stream::ReadWord;

private:
	// The buffer, mark and size of the stream fFile just opened.
	void Begin(bool forReading);

	QE_Path fPath;				// as given to Open, any length; empty when closed
	QE_Path fLinkedPath;		// fPath with its links followed; empty when closed
	FILE* fFile = nullptr;		// owned; null when closed
	char* fBuffer = nullptr;	// owned; the file's buffer while it is open
	int64_t fMark = 0;			// file offset saved by Mark
	int64_t fReadSize = -1;		// size of a regular file opened for reading; -1 otherwise
};
