/*
 * Edits a caller's string through a single text field. The constructor takes its own copy of the
 * opening name, so the later checks don't depend on the caller's string. OnValidate tests the same
 * quote-free text that TransferValues stores, so the name that was checked is the name that is
 * written.
 */
#include "panels/dialogs/actionnamedialog.h"

#include "gui/qe_keys.h"
#include "gui/qe_layoutview.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_statictext.h"
#include "gui/widgets/qe_textcontrol.h"
#include "lib_vanu/vanulayer.h"
#include "panels/layerpanel.h"

static const int kFollow = FOLLOW_LEFT | FOLLOW_TOP;
static const int kSpacing = 8;
static const int kButtonWidth = 64;
// The field is made as wide as this text, so that long names fit.
static const char* const kWidthText = "This is a big long name for a action.";

ActionNameDialog::ActionNameDialog(QE_String* name, QE_Wnd* owner, const VanuLayer* layer)
	:
	QE_Dialog(PanelString(ACTION_NAME_TITLE, "Action Name").CStr(), owner, kFollow),
	fName(name),
	fOriginal(name != nullptr ? name->CStr() : ""),
	fLayer(layer)
{
	QE_LayoutView* layout = new QE_LayoutView(1, kSpacing, kSpacing, kSpacing, kFollow);
	layout->AddChild(new QE_StaticText(PanelString(ACTION_NAME_LABEL, "Action name").CStr(),
		TEXT_ALIGN_LEFT, kFollow), ALIGN_LEFT, 0);
	fField = new QE_TextControl(0, kWidthText, 0, FIELD_TEXT, kFollow);
	layout->AddChild(fField, ALIGN_FILL, 0);
	layout->PushH2(ALIGN_RIGHT, kSpacing);
	QE_Button* ok = new QE_Button(PanelString(100, "OK").CStr(), MSG_OK, kButtonWidth, true,
		kFollow);
	QE_Button* cancel = new QE_Button(PanelString(101, "Cancel").CStr(), MSG_CANCEL,
		kButtonWidth, false, kFollow);
	layout->AddChild(ok, ALIGN_CENTER, 0);
	layout->AddChild(cancel, ALIGN_CENTER, 0);
	layout->Pop();
	SetDefaultButtons(ok, cancel);
	AddView(layout);
}

QE_String
ActionNameDialog::WithoutQuotes(const char* text)
{
	QE_String result;
	// A null text gives an empty result, since the loop ends at once. For example, Walk "fast"
	// becomes Walk fast.
	for (const char* c = text; c != nullptr && *c != '\0'; c++) {
		if (*c != '"')
			result.AppendChar(*c);
	}
	return result;
}

bool
ActionNameDialog::IsTaken(const QE_String& name) const
{
	// The opening name passes before the scan, which would otherwise find the renamed action
	// itself and refuse an unchanged name. Without a layer no name counts as taken.
	if (fLayer == nullptr || name == fOriginal.CStr())
		return false;
	for (int i = 0; i < fLayer->fActions.Count(); i++) {
		const QE_String* action = static_cast<const QE_String*>(fLayer->fActions.GetItem(i));
		if (*action == name.CStr())
			return true;
	}
	return false;
}

void
ActionNameDialog::TransferValues(bool store)
{
	if (store) {
		if (fName != nullptr)
			fName->Set(WithoutQuotes(fField->Value()).CStr());
		return;
	}
	fField->SetValue(fName != nullptr ? fName->CStr() : "");
	fField->SelectAll();
	fField->SetFocus(true);
}

bool
ActionNameDialog::OnValidate()
{
	QE_String name = WithoutQuotes(fField->Value());
	// Tested after the quotes are gone, so a field holding nothing but quotes is empty too. That
	// case puts the opening name back, while a taken name stays in the field to be edited.
	if (name.IsEmpty()) {
		fField->SetValue(fOriginal.CStr());
		return false;
	}
	return !IsTaken(name);
}

bool
RunActionNameDialog(QE_String* name, QE_Wnd* owner, const VanuLayer* layer)
{
	return (new ActionNameDialog(name, owner, layer))->DoModal() == MSG_OK;
}
