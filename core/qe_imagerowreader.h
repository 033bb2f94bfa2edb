// core/qe_imagerowreader.h: ImageRowReader, the common shape of the BMP, GIF and
// Targa readers: a header parser and a source of rows of red, green, blue (or
// grey) bytes, with bounded reads that treat a premature end as an error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

class ImageRowReader {
public:
	explicit ImageRowReader(FILE* file);	// not owned; read from its current position
	virtual ~ImageRowReader();
	ImageRowReader(const ImageRowReader&) = delete;
	ImageRowReader& operator=(const ImageRowReader&) = delete;

	// Parses the header and sets the image size and components; false for a
	// file this reader refuses. Nothing is allocated for a refused header.
	virtual bool Start() = 0;
	// Fills row with Width() x Components() bytes: red, green, blue, or one grey
	// byte per pixel. Rows come top row first; false when the file is damaged.
	virtual bool NextRow(uint8_t* row) = 0;
	virtual void Finish() {}

	int Width() const { return fWidth; }
	int Height() const { return fHeight; }
	int Components() const { return fComponents; }	// 3, or 1 for grey
	int NextRowIndex() const { return fNextRow; }
	void CountRow() { fNextRow++; }

	// Images above this many pixels are refused before anything is allocated.
	static constexpr int64_t kMaxPixels = int64_t(1) << 28;

protected:
	bool ReadBytes(void* out, size_t count);	// false at a premature end
	bool ReadByte(uint8_t* out);
	bool Skip(int64_t count);
	// Bytes left after the current position; INT64_MAX when the file's size is
	// unknown (a stream that cannot seek).
	int64_t Remaining() const;
	// Checks 0 < width, height and width x height <= kMaxPixels, then sets them.
	bool SetImageSize(int64_t width, int64_t height, int components);

private:
	FILE* fFile;				// not owned
	int64_t fPosition = 0;		// bytes consumed since construction
	int64_t fSize = -1;			// bytes from the start position to the end; -1 unknown
	int fWidth = 0;
	int fHeight = 0;
	int fComponents = 3;
	int fNextRow = 0;			// rows delivered so far
};

// Each creates a reader on file (not owned); the caller deletes the reader.
// Null when memory is exhausted.
ImageRowReader* CreateBmpReader(FILE* file);
ImageRowReader* CreateGifReader(FILE* file);
ImageRowReader* CreateTargaReader(FILE* file);

inline unsigned
GetLE16(const uint8_t* p)
{
	return unsigned(p[0]) | unsigned(p[1]) << 8;
}

inline uint32_t
GetLE32(const uint8_t* p)
{
	return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
