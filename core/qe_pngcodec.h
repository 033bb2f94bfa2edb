// core/qe_pngcodec.h: codec module 1, PNG files of every colour type and depth
// read as 32-bit pixels with alpha through libpng, and written as 8-bit RGBA.
#pragma once

#include <cstdio>
#include <string>

struct ImageCodec;
struct QE_BitmapInfo;

// Puts the module's functions into codec; the registry copies the lists.
void InstallPngCodec(ImageCodec* codec);

const char* PngCodecReadMime(int index);
const char* PngCodecExt(int index);
const char* PngCodecWriteName(int index);
// maxSize is ignored. hasAlpha is true only for the colour types with alpha.
bool PngCodecOpen(int index, const char* path, int maxSize, void** handle, int* width,
	int* height, bool* hasAlpha);
bool PngCodecRead(int index, void* handle, const QE_BitmapInfo* destination);
void PngCodecClose(int index, void* handle);
// Large images are deflated on up to threads threads (0: as many as the
// process's cores allow, and at most four); quality is ignored. The file is
// the same whatever the number of threads.
bool PngCodecWrite(int index, FILE* file, const QE_BitmapInfo* source, int threads, int quality);
// The threads an image of that size is deflated on when the writer may use
// threads of them (0: the process's cores).
int PngWriteThreads(int width, int height, int threads);
// The same PNG file into bytes instead of a file; false for a source the
// writer does not take.
bool PngEncode(const QE_BitmapInfo* source, std::string* bytes);
