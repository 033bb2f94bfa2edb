#include "scripting/qe_simpledialog.h"

#include <new>
#include <vector>

extern "C" {
#include <lua.h>
}

#include "core/qe_message.h"
#include "core/qe_ptrarray.h"
#include "core/qe_scripthandles.h"
#include "gui/qe_alert.h"
#include "gui/qe_layoutview.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_textcontrol.h"
#include "scripting/bindings/binding_support.h"
#include "scripting/luahost.h"

// The message that carries a chosen file path to the receiver.
static const int kFilePathMessage = -1000;
// The range of message numbers that scripts give their dialogs' widgets.
static const int kScriptMessageFirst = -10000;
static const int kScriptMessageLast = -9000;
static const int kFollowLeftTop = 3;
static const int kButtonWidth = 64;
static const int kAlignRight = 2;

FilePathReceiver gFilePathReceiver;

void
FilePathReceiver::MessageReceived(const QE_Message& message)
{
	if (message.fWhat != kFilePathMessage)
		return;
	const char* path = nullptr;
	fPath.Set(message.GetString("path", path) ? path : "");
}

// The numbers living dialogs hold, one entry each.
static std::vector<int>&
LiveNumbers()
{
	static std::vector<int> numbers;
	return numbers;
}

static int
TakeLowestFreeNumber()
{
	std::vector<int>& numbers = LiveNumbers();
	int number = 1;
	for (bool taken = true; taken; ) {
		taken = false;
		for (int held : numbers) {
			if (held == number) {
				number++;
				taken = true;
				break;
			}
		}
	}
	numbers.push_back(number);
	return number;
}

static void
GiveBackNumber(int number)
{
	std::vector<int>& numbers = LiveNumbers();
	for (size_t i = 0; i < numbers.size(); i++) {
		if (numbers[i] == number) {
			numbers.erase(numbers.begin() + long(i));
			return;
		}
	}
}

int
QE_SimpleDialog::CountLive()
{
	return int(LiveNumbers().size());
}

QE_SimpleDialog::QE_SimpleDialog(const char* title)
	:
	QE_Dialog(title != nullptr ? title : "", ScriptWindow(), kFollowLeftTop),
	fNumber(TakeLowestFreeNumber())
{
	fName.Set("QE_SimpleDialog");
	fName.AppendInt(fNumber);
	fLayout = new QE_LayoutView(1, 8, 8, 8, kFollowLeftTop);
	AddView(fLayout);
}

QE_SimpleDialog::~QE_SimpleDialog()
{
	if (LuaHost* host = LiveHost()) {
		LuaStateLock lock;
		lua_pushnil(host->State());
		lua_setglobal(host->State(), fName.CStr());
	}
	GiveBackNumber(fNumber);
	// The layout and its widgets go with the layer's views; the handles of
	// this dialog go now, before a callback could reach it half destroyed.
	ScriptObjectDestroyed(this);
}

LuaHost*
QE_SimpleDialog::LiveHost() const
{
	if (fHost == nullptr)
		return nullptr;
	LuaStateLock lock;
	QE_PtrArray& hosts = LuaHostList();
	for (int i = 0; i < hosts.Count(); i++) {
		if (hosts.GetItem(i) == fHost)
			return fHost;
	}
	return nullptr;
}

void
QE_SimpleDialog::RegisterWithLua(lua_State* state, int valueIndex)
{
	fHost = LuaHost::HostForState(state);
	if (fHost == nullptr)
		return;
	lua_pushvalue(state, valueIndex);
	lua_setglobal(state, fName.CStr());
}

int
QE_SimpleDialog::BeginCallback(const char* name)
{
	LuaHost* host = LiveHost();
	if (host == nullptr)
		return SCRIPT_NOT_FOUND;
	return host->BeginMethodCall(fName.CStr(), name);
}

void
QE_SimpleDialog::MessageReceived(const QE_Message& message)
{
	int what = message.fWhat;
	if (what == 0)
		return;
	if (LuaHost* host = LiveHost()) {
		if (BeginCallback("HandleMessage") == 0) {
			host->PushNumber(what);
			host->Call();
		}
	}
	if (what >= kScriptMessageFirst && what <= kScriptMessageLast)
		return;
	QE_Dialog::MessageReceived(message);
}

void
QE_SimpleDialog::TransferValues(bool store)
{
	LuaHost* host = LiveHost();
	if (host != nullptr && BeginCallback(store ? "OnOK" : "UpdateWidgets") == 0)
		host->Call();
	// The field took the focus before "UpdateWidgets" gave it its text, which
	// typing then replaces.
	QE_TextControl* field = dynamic_cast<QE_TextControl*>(InitialFocus());
	if (!store && field != nullptr && field->IsFocused())
		field->SelectAll();
}

// The first enabled text field in the order of the layout, which takes the
// keyboard when the dialog opens; null when there is none.
static QE_TextControl*
FirstTextField(QE_View* view)
{
	QE_TextControl* field = dynamic_cast<QE_TextControl*>(view);
	if (field != nullptr && field->IsEnabled())
		return field;
	for (int i = 0; i < view->CountChildren(); i++) {
		if (QE_TextControl* found = FirstTextField(view->ChildAt(i)))
			return found;
	}
	return nullptr;
}

bool
QE_SimpleDialog::OnValidate()
{
	LuaHost* host = LiveHost();
	if (host == nullptr || BeginCallback("OnValidate") != 0)
		return true;
	bool accepted = true;
	if (host->CallBool(accepted) != 0)
		return true;
	return accepted;
}

void
QE_SimpleDialog::EndScriptOwnership()
{
	LuaStateLock lock;
	QE_PtrArray& hosts = LuaHostList();
	for (int i = 0; i < hosts.Count(); i++)
		ReleaseCollectorOwnership(static_cast<LuaHost*>(hosts.GetItem(i))->State(), this);
}

// A dialog that a window shows or a popup button holds is theirs: a run of
// its own would give it a second owner.
bool
QE_SimpleDialog::HeldElsewhere() const
{
	return Window() != nullptr || PopupButton() != nullptr;
}

int
QE_SimpleDialog::DoModal()
{
	if (HeldElsewhere())
		return MSG_CANCEL;
	if (!CanAskUser()) {
		// Nobody could close it: it is not shown and counts as cancelled.
		NoteUnaskedQuestion(Title(), "Cancel");
		return MSG_CANCEL;
	}
	fLayout->PushH(kAlignRight, 8, 0, 0, kFollowLeftTop);
	QE_Button* ok = new QE_Button("OK", MSG_OK, kButtonWidth, true, kFollowLeftTop);
	QE_Button* cancel = new QE_Button("Cancel", MSG_CANCEL, kButtonWidth, false,
		kFollowLeftTop);
	fLayout->AddChild(ok, 0, 0);
	fLayout->AddChild(cancel, 0, 0);
	fLayout->Pop();
	SetDefaultButtons(ok, cancel);
	SetInitialFocus(FirstTextField(fLayout));
	Layout();
	// The window deletes the dialog when the run ends.
	EndScriptOwnership();
	return QE_Dialog::DoModal();
}

void
QE_SimpleDialog::DoModeless()
{
	if (HeldElsewhere())
		return;
	if (!CanAskUser()) {
		NoteUnaskedQuestion(Title(), "not shown");
		return;
	}
	SetInitialFocus(FirstTextField(fLayout));
	Layout();
	EndScriptOwnership();
	QE_Dialog::DoModeless();
}

void
QE_SimpleDialog::DeleteFromScript()
{
	if (Window() != nullptr && !IsPopup()) {
		// Its window deletes it when it closes.
		EndScriptOwnership();
		return;
	}
	if (PopupButton() != nullptr) {
		// The popup button owns it and deletes it with itself.
		EndScriptOwnership();
		return;
	}
	delete this;
}
