// app/dialogbuttons.h: the OK and Cancel row that ends the program's dialogs.
#pragma once

class QE_Dialog;
class QE_LayoutView;

// A right-aligned row of two 64-pixel buttons ("OK", the default, and
// "Cancel", which Escape presses) added to layout and made the dialog's
// default buttons. The texts come from the string table (100 and 101).
void AddOKCancelRow(QE_Dialog* dialog, QE_LayoutView* layout);

// A warning with "Yes" (102) and "No" (103) asked in the dialog's window,
// which keeps it above the owner and gets the focus back when it is answered.
// True for Yes; No leaves the dialog open for its caller to keep.
bool DialogAgrees(QE_Dialog* dialog, const char* line1, const char* line2);
