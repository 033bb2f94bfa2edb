// scripting/bindings/qe_gui_functions.h: the module functions of QE.GUI that
// have no toolkit operation of their own name: the file dialogs through the
// file-path receiver, the alert box, and the widget factories, which make
// every widget with the follow flags left and top.
#pragma once

class QE_AngleWidget;
class QE_Button;
class QE_CheckBox;
class QE_ColorSwatch;
class QE_Divider;
class QE_DynamicText;
class QE_Menu;
class QE_PopupDialog;
class QE_PopupMenu;
class QE_RadioButton;
class QE_StaticText;
class QE_TextControl;
class QE_TextList;

// The chosen full path, or "" when the dialog was cancelled.
const char* ScriptOpenFile(const char* title);
const char* ScriptSaveFile(const char* title);
// 0, 1 or 2: the button pressed. Null texts and buttons are left out.
int ScriptAlert(int kind, const char* text1, const char* text2, const char* text3,
	const char* button1, const char* button2, const char* button3);

// Null when memory runs out; a null text counts as empty.
QE_StaticText* ScriptStaticText(const char* text);
QE_DynamicText* ScriptDynamicText(const char* text, int width);
QE_Divider* ScriptDivider(bool vertical);
QE_Button* ScriptButton(const char* label, int msg);
QE_CheckBox* ScriptCheckBox(const char* label, int msg);
QE_RadioButton* ScriptRadioButton(const char* label, int msg);
QE_TextControl* ScriptTextControl(int width, const char* text, int msg, int kind);
QE_Menu* ScriptMenu(const char* title);
QE_PopupMenu* ScriptPopupMenu(int width, bool radio);
QE_PopupDialog* ScriptPopupDialog(const char* label, bool keepOpen, int msg);
QE_TextList* ScriptTextList(int width, int height, int msg);
QE_ColorSwatch* ScriptColorSwatch(bool alpha, int msg);
QE_AngleWidget* ScriptAngleWidget(int msg);
