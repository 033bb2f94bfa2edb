// app/outputfailure.h: the alert of the export and render windows for an
// output file that could not be created, written or closed, naming the file
// and what went wrong.
#pragma once

#include "core/qe_string.h"
#include "platform/host_file.h"

class QE_Wnd;

// The cause line of the export, batch and render windows for an output file
// that failed with status (QE_OPEN_FAILED, QE_DISK_FULL, any other write
// failure) and the problem the system reported: the words of
// WriteProblemText, as the save alert and "vanu -r" give them, and for a full
// disk what to do about it.
QE_String OutputFailureCause(int status, host_path_problem problem);

// The warning over owner; its one button closes it.
void AlertOutputFailure(QE_Wnd* owner, const char* path, int status, host_path_problem problem);
