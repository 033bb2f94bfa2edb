// tests/fuzz/fuzz_image.h: the body shared by the image reader fuzz targets:
// the input becomes a file, which one reader opens and, when the image is of a
// size worth decoding, reads into a 32-bit buffer.
#pragma once

#include <cstddef>
#include <cstdint>

enum FuzzModule { kFuzzBuiltin, kFuzzPng };

// Images above this many pixels are opened but not decoded, so one input's
// buffer stays at 64 MB at most; the readers' own limits are far higher.
constexpr long kFuzzDecodeLimit = 1L << 24;

// Runs the reader of read index readIndex of the module on the input; images
// of more than decodeLimit pixels are only opened.
int FuzzImageReader(const uint8_t* data, size_t size, FuzzModule module, int readIndex,
	const char* extension, long decodeLimit = kFuzzDecodeLimit);
