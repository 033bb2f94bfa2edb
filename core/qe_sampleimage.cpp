// Opening and reading BMP, GIF and Targa files through their row readers.
#include "core/qe_builtincodec.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>

#include "core/qe_bitmapinfo.h"
#include "core/qe_imagerowreader.h"

namespace {

// The handle of one open file.
struct SampleImage {
	// The body runs before the members are destroyed, so without the explicit reset the reader
	// would outlive the open file it reads from.
	~SampleImage()
	{
		fReader.reset();
		if (fFile != nullptr)
			fclose(fFile);
	}

	FILE* fFile = nullptr;					// owned
	std::unique_ptr<ImageRowReader> fReader;	// reads fFile
};

}	// namespace

// Returns true only once the reader has started; the outputs are written after that, so a failure
// leaves them untouched. Until release() the local pointer owns everything, and an early return
// closes the file.
static bool
OpenSampleImage(const char* path, ImageRowReader* (*create)(FILE*), void** handle,
	int* width, int* height, bool* hasAlpha)
{
	if (path == nullptr)
		return false;
	std::unique_ptr<SampleImage> image(new (std::nothrow) SampleImage);
	if (image == nullptr)
		return false;
	image->fFile = fopen(path, "rb");
	if (image->fFile == nullptr)
		return false;
	image->fReader.reset(create(image->fFile));
	if (image->fReader == nullptr || !image->fReader->Start())
		return false;
	*width = image->fReader->Width();
	*height = image->fReader->Height();
	*hasAlpha = false;
	*handle = image.release();
	return true;
}

bool
BmpOpen(const char* path, void** handle, int* width, int* height, bool* hasAlpha)
{
	return OpenSampleImage(path, CreateBmpReader, handle, width, height, hasAlpha);
}

bool
GifOpen(const char* path, void** handle, int* width, int* height, bool* hasAlpha)
{
	return OpenSampleImage(path, CreateGifReader, handle, width, height, hasAlpha);
}

bool
TargaOpen(const char* path, void** handle, int* width, int* height, bool* hasAlpha)
{
	return OpenSampleImage(path, CreateTargaReader, handle, width, height, hasAlpha);
}

// Copies a row of components-byte pixels into a 4-byte destination row as blue,
// green, red and alpha 0; one component is grey.
static void
CopyRow(const uint8_t* in, int components, int width, uint8_t* out)
{
	for (int x = 0; x < width; x++, in += components, out += 4) {
		if (components == 1) {
			out[0] = out[1] = out[2] = in[0];
		} else {
			// Three components 10, 20, 30 come out as 30, 20, 10, 0.
			out[0] = in[2];
			out[1] = in[1];
			out[2] = in[0];
		}
		out[3] = 0;
	}
}

// Takes over the handle: it is freed on every return, failures included, so it must not be read
// again or passed to SampleImageClose afterwards.
bool
SampleImageRead(void* handle, const QE_BitmapInfo* destination)
{
	std::unique_ptr<SampleImage> image(static_cast<SampleImage*>(handle));
	if (image == nullptr || destination == nullptr)
		return false;
	ImageRowReader* reader = image->fReader.get();
	int width = reader->Width();
	int components = reader->Components();
	std::unique_ptr<uint8_t[]> row(new (std::nothrow) uint8_t[size_t(width) * components]);
	if (row == nullptr)
		return false;
	// Rows beyond a smaller destination are decoded and dropped.
	bool copy = destination->fBytesPerPixel == 4 && destination->fData != nullptr;
	// Pixels to the right of a narrower image keep what the destination held.
	int copyWidth = width < destination->fWidth ? width : destination->fWidth;
	while (reader->NextRowIndex() < reader->Height()) {
		// Taken before NextRow and CountRow, which may move the reader's index on.
		int y = reader->NextRowIndex();
		// Rows copied before a failure stay in the destination.
		if (!reader->NextRow(row.get()))
			return false;
		reader->CountRow();
		if (copy && y < destination->fHeight) {
			// Widened first, so that a large row offset is not multiplied as int.
			uint8_t* out = destination->fData + ptrdiff_t(y) * destination->fRowBytes;
			CopyRow(row.get(), components, copyWidth, out);
		}
	}
	reader->Finish();
	return true;
}

// For a handle that was opened but never passed to SampleImageRead; null does nothing.
void
SampleImageClose(void* handle)
{
	delete static_cast<SampleImage*>(handle);
}
