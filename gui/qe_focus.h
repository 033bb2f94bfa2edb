// gui/qe_focus.h: the text field that holds the keyboard focus. While it is
// set, Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z belong to that field
// (IsFieldShortcut): layers hold them back from their main view and windows
// from their owner.
#pragma once

class QE_View;

// Set by the text field that takes the focus and cleared when it loses it;
// null when no text field is focused. Not owned.
extern QE_View* gFocusedTextControl;
