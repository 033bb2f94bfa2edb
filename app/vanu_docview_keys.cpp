// app/vanu_docview_keys.cpp: the document view's keyboard and dropped files.
// Keys become tool choices, transport commands, view resets, timeline edits,
// the preview movie and the script reload; the rest go to the current tool
// and on to the menu bar. A dropped file becomes a tracing image, an image
// layer, an imported model or an opened document, by its kind.
#include <cstring>

#include "app/vanu_app_seams.h"
#include "app/vanu_brushes.h"
#include "app/vanu_docview.h"
#include "app/vanu_messages.h"
#include "app/vanu_view.h"
#include "app/vanuapp.h"
#include "core/qe_message.h"
#include "core/qe_path.h"
#include "gui/qe_alert.h"
#include "gui/qe_gui_seams.h"
#include "gui/qe_keys.h"
#include "gui/qe_menu.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"

namespace {

enum {
	MSG_PLAY = 1103,
	MSG_REWIND = 1100,
	MSG_STEP_BACK = 1101,
	MSG_STEP_FORWARD = 1104,
	MSG_JUMP_TO_END = 1105,
	MSG_PREVIEW_MOVIE = 3128,
	MSG_COPY_KEYS = 3133,
	MSG_PASTE_KEYS = 3134,
	MSG_DELETE_KEYS = 3135,
	MSG_SELECT_NONE = 3137,
	MSG_SELECT_CONNECTED = 3139,
	BRUSHES_FLAG = 0x200
};

// These tools take Space for themselves, so it does not start playback.
const char* const kSpaceTools[] = {"QE_AddPoint", "QE_TranslatePoints", "QE_CreateShape",
	"QE_BindPoints"};

int
LowerCase(int key)
{
	return key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key;
}

bool
TakesSpace(const QE_String& name)
{
	for (const char* tool : kSpaceTools) {
		if (name == tool)
			return true;
	}
	return false;
}

}	// namespace

void
VanuDocView::ChooseToolAt(int index, ToolScript* tool)
{
	VanuToolHost* host = ToolHost();
	QE_Handler* toolsWindow = fToolWindows != nullptr ? fToolWindows->ToolsWindow() : nullptr;
	if (host->IsButtonTool(tool))
		Dispatch(MSG_FIRST_TOOL + index);
	else if (toolsWindow != nullptr)
		toolsWindow->Dispatch(MSG_FIRST_TOOL + index);
	else
		SetTool(tool);
}

// The first tool of that shortcut that is enabled; true when one was chosen.
bool
VanuDocView::SelectToolByShortcut(int key)
{
	VanuToolHost* host = ToolHost();
	if (host == nullptr || key <= 0)
		return false;
	int wanted = LowerCase(key);
	int count = host->CountTools();
	for (int i = 0; i < count; i++) {
		ToolScript* tool = host->ToolAt(i);
		if (tool == nullptr || host->Shortcut(tool) != wanted
			|| !host->IsEnabled(tool, fDocument, fCurrentView))
			continue;
		ChooseToolAt(i, tool);
		return true;
	}
	return false;
}

void
VanuDocView::KeyDown(int key, int modifiers)
{
	bool shift = (modifiers & MOD_SHIFT) != 0;
	bool ctrl = (modifiers & MOD_CTRL) != 0;
	bool alt = (modifiers & MOD_ALT) != 0;

	// Any key stops playback; Space does nothing else then.
	if (fPlaying) {
		Dispatch(MSG_STOP_PLAYBACK);
		if (key == ' ')
			return;
	}

	// A widget of a toolbar holds the focus: it gets the key, but Return hands
	// the focus back to the current editing view. Escape stays with the field,
	// as in the panels' fields, so that the key after it is typed there too.
	QE_View* focus = FocusView();
	if (focus != nullptr && focus != fCurrentView) {
		if (key == KEY_RETURN) {
			if (fCurrentView != nullptr)
				fCurrentView->SetFocus(true);
			return;
		}
		QE_Layer::KeyDown(key, modifiers);
		return;
	}

	if (!ctrl && !alt && fDocument != nullptr)
		SelectToolByShortcut(key);

	QE_Handler* timeline = fToolWindows != nullptr ? fToolWindows->TimelineWindow() : nullptr;
	if (alt && fDocument != nullptr && timeline != nullptr) {
		int lower = LowerCase(key);
		int command = 0;
		if (lower == 'c')
			command = MSG_COPY_KEYS;
		else if (lower == 'v')
			command = MSG_PASTE_KEYS;
		else if (key == KEY_DELETE || key == KEY_BACKSPACE)
			command = MSG_DELETE_KEYS;
		if (command != 0) {
			timeline->Dispatch(command);
			return;
		}
	}

	if (key == ' ' && !fPlaying) {
		VanuToolHost* host = ToolHost();
		bool held = fCurrentTool != nullptr
			&& ((host != nullptr && TakesSpace(host->TableName(fCurrentTool)))
				|| (fDocument != nullptr && fDocument->CurFrame() == 0));
		if (!held)
			Dispatch(MSG_PLAY);
	}

	switch (key) {
		case KEY_ESCAPE:
			if (fCurrentView != nullptr)
				fCurrentView->ResetView(shift ? 1 : 0);
			return;
		case KEY_HOME:
			if (fCurrentView != nullptr)
				fCurrentView->ResetView(2);
			return;
		case KEY_F5:
			if (ctrl)
				ReloadScripts();
			else if (modifiers == 0)
				Dispatch(MSG_PREVIEW_MOVIE);
			return;
		case KEY_RETURN:
			Dispatch(MSG_SELECT_NONE);
			return;
		case KEY_TAB:
			if (modifiers == 0)
				Dispatch(MSG_SELECT_CONNECTED);
			return;
		case KEY_END:
		case KEY_PAGEUP:
		case KEY_PAGEDOWN:
			if (fToolWindows != nullptr && timeline != nullptr)
				fToolWindows->TimelineKeyDown(key, modifiers);
			return;
		case KEY_LEFT:
			if (fDocument != nullptr && !ctrl) {
				Dispatch(shift ? MSG_REWIND : MSG_STEP_BACK);
				return;
			}
			break;
		case KEY_RIGHT:
			if (fDocument != nullptr && !ctrl) {
				Dispatch(shift ? MSG_JUMP_TO_END : MSG_STEP_FORWARD);
				return;
			}
			break;
		default:
			break;
	}

	VanuToolHost* host = ToolHost();
	if (fDocument != nullptr && fCurrentView != nullptr && fCurrentTool != nullptr
		&& host != nullptr) {
		VanuKeyInput input;
		input.view = fCurrentView;
		input.keyCode = key;
		input.shiftKey = shift;
		input.ctrlKey = ctrl;
		input.altKey = alt;
		host->OnKeyDown(fCurrentTool, fDocument, fCurrentView, input);
		Dispatch(MSG_REFRESH_PANELS);
	}
	QE_Layer::KeyDown(key, modifiers);
}

// Brushes stay off in every view afterwards: their images are loaded again.
void
VanuDocView::ReloadScripts()
{
	VanuPreferences().fQualityFlags &= ~BRUSHES_FLAG;
	for (VanuView* view : fViews) {
		if (view != nullptr)
			view->SetQualityFlags(view->QualityFlags() & ~BRUSHES_FLAG);
	}
	SetTool(nullptr);
	if (fToolWindows != nullptr)
		fToolWindows->ToolScriptsReloaded();
	CloseLuaConsole();
	if (VanuScriptHost* host = ScriptHost())
		host->ReloadScripts(GetScriptManager());
	if (QE_Menu* scripts = MenuAt(5)) {
		scripts->RemoveAllItems();
		BuildScriptsMenu(scripts);
	}
	FreeBrushes();
	LoadBrushes();
	// Toggled twice: an open Tools window is built again with the new tools,
	// a closed one stays closed.
	Dispatch(MSG_TOGGLE_TOOLS);
	Dispatch(MSG_TOGGLE_TOOLS);
}

void
VanuDocView::FilesDropped(const char* path, int /*x*/, int /*y*/, int /*modifiers*/)
{
	if (path == nullptr)
		return;
	if (fToolWindows == nullptr || fToolWindows->LayersWindow() == nullptr)
		Dispatch(MSG_TOGGLE_LAYERS);
	QE_Path file(path);
	QE_String family = file.MimeFamily();
	if (family == "image" && fCurrentView != nullptr) {
		QE_String question = AppString(3214, "How would you like to use this image?");
		QE_String tracing = AppString(3215, "Tracing Image");
		QE_String layer = AppString(3216, "New Image Layer");
		QE_String cancel = AppString(101, "Cancel");
		int answer = ShowAlert(Window(), ALERT_QUESTION, question.CStr(), nullptr, nullptr,
			tracing.CStr(), layer.CStr(), cancel.CStr());
		// The main window checks the file either way before it is used.
		if (answer == 0 || answer == 1) {
			QE_Message message(answer == 0 ? MSG_TRACING_IMAGE : MSG_IMPORT_IMAGE);
			message.SetString("path", path);
			HandleMessage(message);
		}
		return;
	}
	QE_Message message(MSG_OPEN);
	if (family == "video" && fDocument != nullptr)
		message.fWhat = MSG_IMPORT_MOVIE;
	else if (file.Extension() == "obj" && fDocument != nullptr)
		message.fWhat = MSG_IMPORT_OBJ;
	message.SetString("path", path);
	HandleMessage(message);
}
