// lib_vanu/layerscriptfile.h: reading a file that a document names, such as a
// layer script, once and safely: it is opened without blocking and read only
// when it is a regular file no larger than a limit, so that a path naming a
// device, a pipe or a folder is refused at once instead of blocking or
// flooding the reader. Layer scripts run from the bytes read here, which are
// the bytes the user's permission was checked against.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/qe_string.h"

// The largest layer script file that is read, in bytes.
enum { LAYER_SCRIPT_SIZE_LIMIT = 16 * 1024 * 1024 };

enum file_read_result {
	FILE_READ_OK = 0,
	FILE_READ_CANNOT_OPEN,	// missing, or not permitted
	FILE_READ_NOT_REGULAR,	// a folder, a device, a pipe or a socket
	FILE_READ_TOO_LARGE,	// beyond the limit, also when it grew while read
	FILE_READ_FAILED		// the system failed while reading
};

// Takes the bytes of a file in pieces, in order.
class FileBytesSink {
public:
	virtual ~FileBytesSink() = default;
	virtual void Take(const char* bytes, size_t count) = 0;
};

// Reads the file at path (links are followed) to the sink when it is a
// regular file of at most limit bytes. Never blocks on a pipe or a device:
// those are refused before anything is read from them. On a failure the sink
// may have taken the first pieces.
file_read_result ReadRegularFile(const char* path, int64_t limit, FileBytesSink& sink);
// The same into bytes, which are empty unless the answer is FILE_READ_OK.
file_read_result ReadRegularFile(const char* path, int64_t limit, std::string& bytes);

// Why a layer script file is not run, to follow "as it " in a line that names
// the file: "is not a regular file"; empty for FILE_READ_OK.
QE_String LayerScriptProblem(file_read_result result);
