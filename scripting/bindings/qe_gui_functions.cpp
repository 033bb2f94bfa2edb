#include "scripting/bindings/qe_gui_functions.h"

#include <new>

#include "core/qe_color.h"
#include "gui/qe_alert.h"
#include "gui/qe_app.h"
#include "gui/qe_menu.h"
#include "gui/widgets/qe_anglewidget.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_colorswatch.h"
#include "gui/widgets/qe_divider.h"
#include "gui/widgets/qe_dynamictext.h"
#include "gui/widgets/qe_popupdialog.h"
#include "gui/widgets/qe_popupmenu.h"
#include "gui/widgets/qe_radiobutton.h"
#include "gui/widgets/qe_statictext.h"
#include "gui/widgets/qe_textcontrol.h"
#include "gui/widgets/qe_textlist.h"
#include "scripting/luahost.h"
#include "scripting/qe_simpledialog.h"

static const int kFollowLeftTop = 3;	// FOLLOW_LEFT + FOLLOW_TOP
static const int kFilePathMessage = -1000;

static const char*
TextOrEmpty(const char* text)
{
	return text != nullptr ? text : "";
}

// A file dialog nobody can answer chooses nothing, as Cancel does.
static bool
FileDialogAnswerable(const char* title)
{
	if (CanAskUser())
		return true;
	NoteUnaskedQuestion(TextOrEmpty(title), "Cancel");
	return false;
}

const char*
ScriptOpenFile(const char* title)
{
	gFilePathReceiver.Clear();
	if (!FileDialogAnswerable(title))
		return gFilePathReceiver.Path();
	QE_App::OpenFileDialog(ScriptWindow(), TextOrEmpty(title), &gFilePathReceiver,
		kFilePathMessage, nullptr, nullptr, nullptr);
	return gFilePathReceiver.Path();
}

const char*
ScriptSaveFile(const char* title)
{
	gFilePathReceiver.Clear();
	if (!FileDialogAnswerable(title))
		return gFilePathReceiver.Path();
	QE_App::SaveFileDialog(ScriptWindow(), TextOrEmpty(title), &gFilePathReceiver,
		kFilePathMessage, nullptr, nullptr);
	return gFilePathReceiver.Path();
}

int
ScriptAlert(int kind, const char* text1, const char* text2, const char* text3,
	const char* button1, const char* button2, const char* button3)
{
	return ShowAlert(ScriptWindow(), kind, text1, text2, text3, button1, button2, button3);
}

QE_StaticText*
ScriptStaticText(const char* text)
{
	return new (std::nothrow) QE_StaticText(TextOrEmpty(text), 0, kFollowLeftTop);
}

QE_DynamicText*
ScriptDynamicText(const char* text, int width)
{
	return new (std::nothrow) QE_DynamicText(TextOrEmpty(text), width, 0, kFollowLeftTop);
}

QE_Divider*
ScriptDivider(bool vertical)
{
	return new (std::nothrow) QE_Divider(vertical, kFollowLeftTop);
}

QE_Button*
ScriptButton(const char* label, int msg)
{
	return new (std::nothrow) QE_Button(TextOrEmpty(label), msg, 0, false, kFollowLeftTop);
}

QE_CheckBox*
ScriptCheckBox(const char* label, int msg)
{
	return new (std::nothrow) QE_CheckBox(TextOrEmpty(label), msg, kFollowLeftTop);
}

QE_RadioButton*
ScriptRadioButton(const char* label, int msg)
{
	return new (std::nothrow) QE_RadioButton(TextOrEmpty(label), msg, kFollowLeftTop);
}

QE_TextControl*
ScriptTextControl(int width, const char* text, int msg, int kind)
{
	return new (std::nothrow) QE_TextControl(width, TextOrEmpty(text), msg, kind,
		kFollowLeftTop);
}

QE_Menu*
ScriptMenu(const char* title)
{
	return new (std::nothrow) QE_Menu(TextOrEmpty(title));
}

QE_PopupMenu*
ScriptPopupMenu(int width, bool radio)
{
	return new (std::nothrow) QE_PopupMenu(width, radio, kFollowLeftTop);
}

QE_PopupDialog*
ScriptPopupDialog(const char* label, bool keepOpen, int msg)
{
	return new (std::nothrow) QE_PopupDialog(TextOrEmpty(label), keepOpen, msg, 0,
		kFollowLeftTop);
}

QE_TextList*
ScriptTextList(int width, int height, int msg)
{
	QE_TextList* list = new (std::nothrow) QE_TextList(msg, kFollowLeftTop);
	if (list != nullptr)
		list->ResizeTo(width, height);
	return list;
}

QE_ColorSwatch*
ScriptColorSwatch(bool alpha, int msg)
{
	rgb_color white;
	white.r = white.g = white.b = white.a = 255;
	return new (std::nothrow) QE_ColorSwatch(white, msg, alpha, kFollowLeftTop);
}

QE_AngleWidget*
ScriptAngleWidget(int msg)
{
	return new (std::nothrow) QE_AngleWidget(msg, true, kFollowLeftTop);
}
