// panels/dialogs/actionnamedialog.h: ActionNameDialog, the small modal dialog
// that asks the Actions window for the name of a new or renamed action. Double
// quotes are left out of the name; an empty name, and a name that another
// action of the layer already has, are refused (the dialog beeps and stays).
#pragma once

#include "core/qe_string.h"
#include "gui/qe_dialog.h"

class QE_TextControl;
class VanuLayer;

enum {
	ACTION_NAME_TITLE = 5220,
	ACTION_NAME_LABEL = 5221
};

class ActionNameDialog : public QE_Dialog {
public:
	// name (not owned) is read when the dialog opens and written on OK. The
	// layer (not owned; may be null) holds the names already taken; the name
	// the dialog opened with stays allowed, so a rename may keep it.
	ActionNameDialog(QE_String* name, QE_Wnd* owner, const VanuLayer* layer);

	void TransferValues(bool store) override;
	bool OnValidate() override;

	QE_TextControl* Field() const { return fField; }

	// The text without its double quotes.
	static QE_String WithoutQuotes(const char* text);

private:
	bool IsTaken(const QE_String& name) const;

	QE_String* fName;				// not owned
	QE_String fOriginal;			// the name the dialog opened with
	const VanuLayer* fLayer;		// not owned; may be null
	QE_TextControl* fField;			// not owned: a child view
};

// Runs the dialog modally; true when it ended with OK (name then holds the
// new name). The dialog deletes itself with its window.
bool RunActionNameDialog(QE_String* name, QE_Wnd* owner, const VanuLayer* layer);
