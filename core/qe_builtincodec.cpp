/*
 * Fills a codec's function table with one set of readers and writers and forwards each call by
 * format index to the JPEG, BMP, GIF or Targa code. An image is opened into an opaque handle,
 * which is then either read, which frees it, or closed unread. The same index must be passed to
 * all of these calls, because it selects the code that understands the handle.
 */
#include "core/qe_builtincodec.h"

#include <cstddef>
#include <cstdint>

#include "core/qe_bitmapinfo.h"
#include "core/qe_imagecodec.h"

// The count is a function because the codec table holds function pointers. It has to agree with
// the read lists and with the cases in BuiltinCodecOpen.
int
ReturnFour()
{
	return 4;
}

int
ReturnThree()
{
	return 3;
}

// Read and write indexes are numbered separately: 2 is GIF when reading but Targa when writing, as
// there is no GIF writer. Each order must match its switch below.
static const char* const kReadMimes[] = {"image/jpeg", "image/x-bmp", "image/gif", "image/x-targa"};
static const char* const kReadExtensions[] = {"jpg", "bmp", "gif", "tga"};
static const char* const kWriteNames[] = {"JPEG", "BMP", "Targa"};
static const char* const kWriteExtensions[] = {"jpg", "bmp", "tga"};

const char*
BuiltinCodecReadMime(int index)
{
	return index >= 0 && index < 4 ? kReadMimes[index] : nullptr;
}

const char*
BuiltinCodecReadExt(int index)
{
	return index >= 0 && index < 4 ? kReadExtensions[index] : nullptr;
}

const char*
BuiltinCodecWriteName(int index)
{
	return index >= 0 && index < 3 ? kWriteNames[index] : nullptr;
}

const char*
BuiltinCodecWriteExt(int index)
{
	return index >= 0 && index < 3 ? kWriteExtensions[index] : nullptr;
}

bool
BuiltinCodecOpen(int index, const char* path, int maxSize, void** handle, int* width,
	int* height, bool* hasAlpha)
{
	switch (index) {
		// Only JPEG can use maxSize to decode at a reduced size; the other formats open at full
		// size.
		case 0: return JpegOpen(path, maxSize, handle, width, height, hasAlpha);
		case 1: return BmpOpen(path, handle, width, height, hasAlpha);
		case 2: return GifOpen(path, handle, width, height, hasAlpha);
		case 3: return TargaOpen(path, handle, width, height, hasAlpha);
		default: return false;
	}
}

bool
BuiltinCodecRead(int index, void* handle, const QE_BitmapInfo* destination)
{
	bool read = false;
	if (index == 0)
		read = JpegRead(handle, destination);
	else if (index >= 1 && index <= 3)
		read = SampleImageRead(handle, destination);
	// A failed read is passed on before any alpha is touched, and a destination without 4-byte
	// pixels has no alpha byte to set.
	if (!read || destination == nullptr || destination->fBytesPerPixel != 4
			|| destination->fData == nullptr)
		return read;
	// None of these formats carries alpha: every pixel is opaque.
	for (int y = 0; y < destination->fHeight; y++) {
		uint8_t* pixel = destination->fData + ptrdiff_t(y) * destination->fRowBytes;
		for (int x = 0; x < destination->fWidth; x++, pixel += 4)
			pixel[3] = 255;
	}
	return true;
}

void
BuiltinCodecClose(int index, void* handle)
{
	// Each handle is closed by the reader that made it.
	if (index == 0)
		JpegClose(handle);
	else if (index >= 1 && index <= 3)
		SampleImageClose(handle);
}

bool
BuiltinCodecWrite(int index, FILE* file, const QE_BitmapInfo* source, int threads,
	int quality)
{
	(void)threads;
	// These are write indexes, and quality matters to JPEG alone.
	switch (index) {
		case 0: return JpegWrite(file, source, quality);
		case 1: return BmpWrite(file, source);
		case 2: return TargaWrite(file, source);
		default: return false;
	}
}

void
InstallBuiltinCodec(ImageCodec* codec)
{
	codec->CountRead = ReturnFour;
	codec->ReadType = BuiltinCodecReadMime;
	codec->ReadExtension = BuiltinCodecReadExt;
	codec->CountWrite = ReturnThree;
	codec->WriteName = BuiltinCodecWriteName;
	codec->WriteExtension = BuiltinCodecWriteExt;
	codec->Open = BuiltinCodecOpen;
	codec->Read = BuiltinCodecRead;
	codec->Close = BuiltinCodecClose;
	codec->Write = BuiltinCodecWrite;
}
