// app/outputfailure.h: the alert of the export and render windows for an
// output file that could not be created, written or closed, naming the file
// and what went wrong.
#pragma once

#include "core/qe_string.h"
#include "platform/host_file.h"

class QE_Wnd;

// What went wrong, from the status the writer gave: QE_OPEN_FAILED (the file
// could not be created), QE_DISK_FULL, or any other write failure.
QE_String OutputFailureCause(int status);

// One sentence on why a file could not be written, for the command line:
// the problem the system reported (a full disk, no permission, no regular
// file, a name too long, a folder moved or replaced while the file was
// written, ...).
const char* WriteProblemText(host_path_problem problem);

// The warning over owner; its one button closes it.
void AlertOutputFailure(QE_Wnd* owner, const char* path, int status);
