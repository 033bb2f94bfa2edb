// scripting/qe_simpledialog.h: QE_SimpleDialog, the dialog that scripts
// describe as a table of callbacks. It is tied to its script object through
// a global variable named after the dialog ("QE_SimpleDialog" and a number)
// and forwards the toolkit dialog's decisions to the callbacks
// "UpdateWidgets", "OnValidate", "OnOK" and "HandleMessage" of that object.
#pragma once

#include "core/qe_string.h"
#include "gui/qe_dialog.h"
#include "gui/qe_handler.h"

class LuaHost;
class QE_LayoutView;
struct lua_State;

class QE_SimpleDialog : public QE_Dialog {
public:
	// Owned by the script window; named with the lowest number that no
	// living dialog holds.
	explicit QE_SimpleDialog(const char* title);
	// Clears the global named after the dialog in its host's state.
	~QE_SimpleDialog() override;

	// "HandleMessage" for every message but 0; the dialog's own range
	// -10000..-9000 stops here, everything else goes on to the toolkit
	// dialog (also for a dialog no script registered, so that OK, Cancel,
	// Return and Escape always end its run).
	void MessageReceived(const QE_Message& message) override;
	// Appends the OK and Cancel row to the innermost open layout, lays the
	// dialog out and runs it; the window deletes the dialog at the end.
	int DoModal() override;
	void DoModeless() override;
	// false: "UpdateWidgets"; true: "OnOK".
	void TransferValues(bool store) override;
	// "OnValidate"; anything but a boolean false accepts.
	bool OnValidate() override;

	// The host of the state (none: the dialog stays unregistered) and the
	// global named after the dialog set to the value at that stack index.
	void RegisterWithLua(lua_State* state, int valueIndex);
	QE_LayoutView* GetLayout() const { return fLayout; }
	const char* Name() const { return fName.CStr(); }
	int Number() const { return fNumber; }
	bool IsRegistered() const { return fHost != nullptr; }

	// What a script's delete does: a dialog that a window or a popup button
	// still shows or holds goes when they let it go; any other is deleted.
	void DeleteFromScript();

	static int CountLive();	// dialogs made and not yet deleted

private:
	// The live host of the dialog's state; null when the state is gone.
	LuaHost* LiveHost() const;
	bool HeldElsewhere() const;
	// 0 after a call, SCRIPT_NOT_FOUND when nothing was called.
	int BeginCallback(const char* name);
	// The collector of a handle made with new_local no longer deletes it:
	// something else owns it from now on.
	void EndScriptOwnership();

	LuaHost* fHost = nullptr;		// not owned; null until registered
	QE_String fName;
	QE_LayoutView* fLayout;			// a root view of the dialog
	int fNumber;
};

// The handler that the module functions OpenFile and SaveFile give the file
// dialogs: it keeps the path of the last answer (message -1000 with the
// field "path") and ignores every other message. One for the program.
class FilePathReceiver : public QE_Handler {
public:
	void MessageReceived(const QE_Message& message) override;
	const char* Path() const { return fPath.CStr(); }
	void Clear() { fPath.Set(""); }

private:
	QE_String fPath;
};

extern FilePathReceiver gFilePathReceiver;
