#include "app/outputfailure.h"

#include "core/qe_status.h"
#include "gui/qe_alert.h"
#include "lib_vanu/vanu_seams.h"

QE_String
OutputFailureCause(int status)
{
	if (status == QE_OPEN_FAILED)
		return AppString(6527, "Its folder may be missing or read-only, or a folder or device "
			"has its name.");
	if (status == QE_DISK_FULL)
		return AppString(6528, "The disk is full. Make room on it, or export to another disk.");
	return AppString(1512, "The file may be marked read-only, or you may be trying to save "
		"to a read-only disk.");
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
		default: return "The file could not be written.";
	}
}

void
AlertOutputFailure(QE_Wnd* owner, const char* path, int status)
{
	QE_String first = status == QE_OPEN_FAILED
		? AppString(6526, "The file could not be created:")
		: AppString(6529, "The file could not be written:");
	ShowAlert(owner, ALERT_WARNING, first.CStr(), path, OutputFailureCause(status).CStr(),
		AppString(100, "OK").CStr(), nullptr, nullptr);
}
