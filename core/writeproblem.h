// core/writeproblem.h: why a file could not be written, in the one set of
// words that the save alert, the export, batch and render windows, "vanu -r",
// the settings and the scripting reference all give.
#pragma once

#include "platform/host_file.h"

// The problem behind a write that failed with status (a QE_ code): the one
// the system reported, else a full disk when the status says the file took
// less than was written; HOST_PATH_OK when neither tells.
host_path_problem WriteProblemOf(int status, host_path_problem problem);

// One sentence on the problem: a full disk, no permission, no regular file,
// a name too long, a folder moved or replaced while the file was written, ...
// and "The file could not be written." for one the system did not name.
const char* WriteProblemText(host_path_problem problem);
