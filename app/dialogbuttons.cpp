/*
 * Builds the closing button row of a dialog and asks its yes-or-no questions, working on the
 * caller's dialog and keeping no state between calls.
 */
#include "app/dialogbuttons.h"

#include "core/qe_message.h"
#include "gui/qe_alert.h"
#include "gui/qe_alerticons.h"
#include "gui/qe_dialog.h"
#include "gui/qe_layoutview.h"
#include "gui/widgets/qe_button.h"
#include "lib_vanu/vanu_seams.h"

namespace {

const int kFollow = FOLLOW_LEFT | FOLLOW_TOP;
const int kButtonWidth = 64;
const int kSpacing = 8;

}	// namespace

void
AddOKCancelRow(QE_Dialog* dialog, QE_LayoutView* layout)
{
	layout->PushH(ALIGN_RIGHT, kSpacing, 0, 0, kFollow);
	QE_Button* ok = new QE_Button(AppString(100, "OK").CStr(), MSG_OK, kButtonWidth, true,
		kFollow);
	QE_Button* cancel = new QE_Button(AppString(101, "Cancel").CStr(), MSG_CANCEL, kButtonWidth,
		false, kFollow);
	layout->AddChild(ok, ALIGN_CENTER, 0);
	layout->AddChild(cancel, ALIGN_CENTER, 0);
	layout->Pop();
	dialog->SetDefaultButtons(ok, cancel);
}

bool
DialogAgrees(QE_Dialog* dialog, const char* line1, const char* line2)
{
	int answer = ShowAlert(dialog->Window(), ALERT_WARNING, line1, line2, nullptr,
		AppString(102, "Yes").CStr(), AppString(103, "No").CStr(), nullptr);
	// Yes is the first button text and answers 0; any other answer, whatever its number, counts as
	// No.
	return answer == 0;
}
