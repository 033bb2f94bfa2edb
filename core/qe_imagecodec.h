// core/qe_imagecodec.h: the registry of still-image codec modules, and LoadImage
// and SaveImage, through which every image file is read and written.
#pragma once

#include <cstdio>

#include "core/qe_string.h"

class QE_FileReplacement;
class QE_Path;
class QE_PixelBuffer;
struct QE_BitmapInfo;

// One codec module: plain functions that know a few formats, and the registry's
// copies of its format lists. A module reads and writes at most 8 formats each.
struct ImageCodec {
	int fReadCount = 0;
	char fReadTypes[8][32] = {};	// MIME types of the readable formats
	int (*CountRead)() = nullptr;
	const char* (*ReadType)(int index) = nullptr;		// null past the end
	const char* (*ReadExtension)(int index) = nullptr;	// without the dot
	int fWriteCount = 0;
	char fWriteNames[8][16] = {};
	char fWriteExtensions[8][8] = {};
	int (*CountWrite)() = nullptr;
	const char* (*WriteName)(int index) = nullptr;
	const char* (*WriteExtension)(int index) = nullptr;
	// Opens a file of readable format index and reports the size Read delivers.
	// The handle is the module's own reader state: Read or Close frees it; on
	// failure nothing stays open.
	bool (*Open)(int index, const char* path, int maxSize, void** handle, int* width,
		int* height, bool* hasAlpha) = nullptr;
	// Decodes the whole image into destination, then frees the handle.
	bool (*Read)(int index, void* handle, const QE_BitmapInfo* destination) = nullptr;
	void (*Close)(int index, void* handle) = nullptr;
	// Encodes into file, open for writing, which stays open (its last bytes
	// may still be buffered). threads: at most that many threads for a module
	// that encodes on several (PNG), 0 for as many as the process's cores
	// allow; quality 0..100 is used by JPEG.
	bool (*Write)(int index, FILE* file, const QE_BitmapInfo* source, int threads,
		int quality) = nullptr;
};

// Open-dialog pattern: "*.jpg;*.bmp;*.gif;*.tga;*.png;*.jpeg".
extern QE_String gImageFilter;
// Overall write indices of the formats written as "jpg", "bmp", "tga" and "png".
extern int gJpegFormat;
extern int gBmpFormat;
extern int gTargaFormat;
extern int gPngFormat;
// Layered PSD output, handled outside the registry: never a valid write index.
extern int gPsdFormat;
extern int gImageCodecCount;

void InitImageCodecs();
void FreeImageCodecs();

// The writable formats of all modules numbered from 0, module by module.
int CountImageWriteFormats();
const char* ImageWriteFormatName(int index);		// "" when out of range
const char* ImageWriteFormatExtension(int index);	// "" when out of range

// Reads the file as 32-bit pixels into buffer; a maxSize above 0 shrinks the
// image to fit a square of that many pixels. QE_OK, QE_UNKNOWN_TYPE (no module
// reads the MIME type), QE_OPEN_FAILED, QE_NO_MEMORY or QE_READ_FAILED.
int LoadImage(const QE_Path& path, QE_PixelBuffer* buffer, int maxSize);
// Writes buffer in overall write index format, through a replacement of the
// file at path. QE_OK, QE_WRITE_FAILED or QE_UNKNOWN_TYPE.
int SaveImage(const QE_Path& path, const QE_PixelBuffer* buffer, int format, int quality);
// The same on at most threads threads (0: as the process's cores allow), for
// callers that encode several images at once.
int SaveImage(const QE_Path& path, const QE_PixelBuffer* buffer, int format, int quality,
	int threads);
// Writes the image into the temporary of file, which the caller commits:
// QE_OK, QE_WRITE_FAILED (the cause noted in file) or QE_UNKNOWN_TYPE.
int SaveImage(QE_FileReplacement& file, const QE_PixelBuffer* buffer, int format, int quality,
	int threads);
