// tests/fuzz/fuzz_files.h: the per-process folder of the fuzz targets that
// read files: each input becomes a file there, beside whatever small files
// the target placed for it to name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// $TMPDIR/vanu-fuzz-PID (or /tmp/...), made on first use and removed when the
// process exits normally; the process aborts when it cannot be made, as no
// input could be read.
const std::string& FuzzFolder();

// Writes the bytes into the folder under name and returns the file's path;
// aborts when the file cannot be written.
std::string FuzzWriteFile(const char* name, const uint8_t* data, size_t size);
std::string FuzzWriteFile(const char* name, const std::string& text);
