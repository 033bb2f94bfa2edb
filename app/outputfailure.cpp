/*
 * Words a failed file write as a cause line and shows it in a warning with the file's path.
 */
#include "app/outputfailure.h"

#include "core/qe_status.h"
#include "core/writeproblem.h"
#include "gui/qe_alert.h"
#include "lib_vanu/vanu_seams.h"

QE_String
OutputFailureCause(int status, host_path_problem problem)
{
	host_path_problem cause = WriteProblemOf(status, problem);
	if (cause == HOST_PATH_NO_SPACE)
		return AppString(6528, "The disk is full. Make room on it, or export to another disk.");
	return QE_String(WriteProblemText(cause));
}

void
AlertOutputFailure(QE_Wnd* owner, const char* path, int status, host_path_problem problem)
{
	// A full disk or a failed close reads as "written", not "created".
	QE_String first = status == QE_OPEN_FAILED
		? AppString(6526, "The file could not be created:")
		: AppString(6529, "The file could not be written:");
	// The temporary strings live until ShowAlert returns.
	ShowAlert(owner, ALERT_WARNING, first.CStr(), path, OutputFailureCause(status, problem).CStr(),
		AppString(100, "OK").CStr(), nullptr, nullptr);
}
