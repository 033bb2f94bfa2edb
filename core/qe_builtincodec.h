// core/qe_builtincodec.h: codec module 0, reading JPEG, BMP, GIF and Targa and
// writing JPEG, BMP and Targa. Pixels cross it as 4-byte blue, green, red, alpha.
#pragma once

#include <cstdio>

struct ImageCodec;
struct QE_BitmapInfo;

// Puts the module's functions into codec; the registry copies the lists.
void InstallBuiltinCodec(ImageCodec* codec);

int ReturnFour();
int ReturnThree();
const char* BuiltinCodecReadMime(int index);
const char* BuiltinCodecReadExt(int index);
const char* BuiltinCodecWriteName(int index);
const char* BuiltinCodecWriteExt(int index);
bool BuiltinCodecOpen(int index, const char* path, int maxSize, void** handle, int* width,
	int* height, bool* hasAlpha);
// Every pixel it delivers has alpha 255.
bool BuiltinCodecRead(int index, void* handle, const QE_BitmapInfo* destination);
void BuiltinCodecClose(int index, void* handle);
bool BuiltinCodecWrite(int index, FILE* file, const QE_BitmapInfo* source, int threads,
	int quality);

// JPEG through libjpeg. A maxSize above 0 lets the library decode at 1/2, 1/4 or
// 1/8 when the image is at least that many times larger than maxSize.
bool JpegOpen(const char* path, int maxSize, void** handle, int* width, int* height,
	bool* hasAlpha);
bool JpegRead(void* handle, const QE_BitmapInfo* destination);	// frees the handle
void JpegClose(void* handle);
bool JpegWrite(FILE* file, const QE_BitmapInfo* source, int quality);

// BMP, GIF and Targa through the row readers of core/qe_imagerowreader.h.
bool BmpOpen(const char* path, void** handle, int* width, int* height, bool* hasAlpha);
bool GifOpen(const char* path, void** handle, int* width, int* height, bool* hasAlpha);
bool TargaOpen(const char* path, void** handle, int* width, int* height, bool* hasAlpha);
bool SampleImageRead(void* handle, const QE_BitmapInfo* destination);	// frees the handle
void SampleImageClose(void* handle);

// Uncompressed 24-bit bottom-up BMP and 32-bit top-down Targa.
// Each writes into file, which stays open.
bool BmpWrite(FILE* file, const QE_BitmapInfo* source);
bool TargaWrite(FILE* file, const QE_BitmapInfo* source);
