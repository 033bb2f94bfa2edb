/*
 * Reduces a failed write to one problem and words it for the user. A problem already reported wins
 * over the status, which can only tell of a full disk.
 */
#include "core/writeproblem.h"

#include "core/qe_status.h"

host_path_problem
WriteProblemOf(int status, host_path_problem problem)
{
	if (problem != HOST_PATH_OK)
		return problem;
	return status == QE_DISK_FULL ? HOST_PATH_NO_SPACE : HOST_PATH_OK;
}

const char*
WriteProblemText(host_path_problem problem)
{
	switch (problem) {
		case HOST_PATH_NO_SPACE: return "The disk is full.";
		case HOST_PATH_NO_PERMISSION: return "Permission denied.";
		case HOST_PATH_NOT_REGULAR: return "Not a regular file.";
		case HOST_PATH_NAME_TOO_LONG: return "The file name is too long.";
		case HOST_PATH_NOT_FOUND: return "No such folder.";
		case HOST_PATH_NOT_A_FOLDER: return "A part of the path is not a folder.";
		case HOST_PATH_FOLDER_CHANGED: return "The folder changed during the write.";
		// HOST_PATH_OK lands here too, so a failure that WriteProblemOf cannot explain still gets
		// a sentence.
		default: return "The file could not be written.";
	}
}
