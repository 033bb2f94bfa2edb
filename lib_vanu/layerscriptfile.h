// lib_vanu/layerscriptfile.h: the limit and the words for a layer script file
// a document names. Layer scripts are read once through ReadRegularFile and
// run from the bytes read, which are the bytes the user's permission was
// checked against.
#pragma once

#include "core/qe_string.h"
#include "core/regularfile.h"

// The largest layer script file that is read, in bytes.
enum { LAYER_SCRIPT_SIZE_LIMIT = 16 * 1024 * 1024 };

// Why a layer script file is not run, to follow "as it " in a line that names
// the file: "is not a regular file"; empty for FILE_READ_OK.
QE_String LayerScriptProblem(file_read_result result);
