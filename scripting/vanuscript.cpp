/*
 * Forwards C++ calls to the functions of a script's global Lua table. Each call goes through the
 * host in a fixed order: BeginMethodCall with table and function name, the arguments from first to
 * last, then the Call variant for the expected result. A non-zero answer from BeginMethodCall ends
 * the attempt before anything is pushed. LoadInfo stores the table name that the other methods
 * depend on, so it has to come first; until then they do nothing or answer their default.
 */
#include "scripting/vanuscript.h"

#include "gui/qe_colorscheme.h"
#include "gui/qe_cursor.h"
#include "scripting/scriptmanager.h"

static const char* const kUnknownText = "???";
static const char* const kNoLabel = "<No Label>";

VanuScript::VanuScript(ScriptManager* host)
	:
	fName(kUnknownText),
	fVersion(kUnknownText),
	fDescription(kUnknownText),
	fCreator(kUnknownText),
	fHost(host)
{
}

VanuScript::~VanuScript() = default;

int
VanuScript::LoadInfo(const char* scriptName)
{
	// Must precede the reads, since ReadText returns at once while the name is empty.
	fScriptName.Set(scriptName);
	ReadText("Name", fName);
	ReadText("Version", fVersion);
	ReadText("Description", fDescription);
	ReadText("Creator", fCreator);
	return 0;
}

void
VanuScript::ReadText(const char* function, QE_String& field)
{
	if (fHost == nullptr || fScriptName.IsEmpty())
		return;
	if (fHost->BeginMethodCall(fScriptName.CStr(), function) != 0)
		return;
	QE_String text;
	if (fHost->CallString(text) == 0)
		field = text;
}

void
VanuScript::CallWith(const char* function, ScriptInterface& si, void* object,
	const char* className)
{
	if (fHost == nullptr || fScriptName.IsEmpty())
		return;
	if (fHost->BeginMethodCall(fScriptName.CStr(), function) != 0)
		return;
	fHost->PushObject(&si, "ScriptInterface");
	// The class name, not the object, decides whether there is a second argument, so a null view
	// still goes through PushObject.
	if (className != nullptr)
		fHost->PushObject(object, className);
	fHost->Call();
	fHost->ForgetObject(&si);	// the interface is this call's only
	fHost->CollectGarbage();
}

void
VanuScript::LoadPrefs(ScriptPrefs& prefs)
{
	if (fHost == nullptr || fScriptName.IsEmpty())
		return;
	if (fHost->BeginMethodCall(fScriptName.CStr(), "LoadPrefs") != 0)
		return;
	// Unlike a ScriptInterface, prefs is not forgotten after the call; its own destructor ends the
	// scripts' handles.
	fHost->PushObject(&prefs, "ScriptPrefs");
	fHost->Call();
}

void
VanuScript::SavePrefs(ScriptPrefs& prefs)
{
	if (fHost == nullptr || fScriptName.IsEmpty())
		return;
	if (fHost->BeginMethodCall(fScriptName.CStr(), "SavePrefs") != 0)
		return;
	fHost->PushObject(&prefs, "ScriptPrefs");
	fHost->Call();
}

bool
VanuScript::IsEnabled(ScriptInterface& si)
{
	if (fHost == nullptr || fScriptName.IsEmpty())
		return true;
	if (fHost->BeginMethodCall(fScriptName.CStr(), "IsEnabled") != 0)
		return true;
	fHost->PushObject(&si, "ScriptInterface");
	bool enabled = true;
	fHost->CallBool(enabled);	// anything but a boolean leaves it enabled
	fHost->ForgetObject(&si);
	fHost->CollectGarbage();
	return enabled;
}

void
VanuScript::Run(ScriptInterface& si)
{
	CallWith("Run", si);
}


MenuScript::MenuScript(ScriptManager* host)
	:
	VanuScript(host),
	fUILabel(kNoLabel)
{
}

MenuScript::~MenuScript() = default;

int
MenuScript::LoadInfo(const char* scriptName)
{
	// The base class sets fScriptName, without which ReadText would leave the label at "<No
	// Label>".
	int status = VanuScript::LoadInfo(scriptName);
	if (status != 0)
		return status;
	ReadText("UILabel", fUILabel);
	return 0;
}


ToolScript::ToolScript(ScriptManager* host)
	:
	VanuScript(host),
	fUILabel(kNoLabel),
	fColor(WidgetFill)
{
}

ToolScript::~ToolScript()
{
	// The cursor goes before the picture it was made from.
	if (fCursor != nullptr) {
		fCursor->Destroy();
		delete fCursor;
	}
	fIcon.Free();
	fCursorImage.Free();
}

int
ToolScript::LoadInfo(const char* scriptName)
{
	int status = VanuScript::LoadInfo(scriptName);
	if (status != 0)
		return status;
	ReadText("UILabel", fUILabel);
	return 0;
}

void
ToolScript::OnMouseDown(ScriptInterface& si, MouseEvent& event)
{
	CallWith("OnMouseDown", si, &event, "MouseEvent");
}

void
ToolScript::OnMouseMoved(ScriptInterface& si, MouseEvent& event)
{
	CallWith("OnMouseMoved", si, &event, "MouseEvent");
}

void
ToolScript::OnMouseUp(ScriptInterface& si, MouseEvent& event)
{
	CallWith("OnMouseUp", si, &event, "MouseEvent");
}

void
ToolScript::OnKeyDown(ScriptInterface& si, KeyEvent& event)
{
	CallWith("OnKeyDown", si, &event, "KeyEvent");
}

void
ToolScript::DrawMe(ScriptInterface& si, VanuView* view)
{
	CallWith("DrawMe", si, view, "VanuView");
}

void
ToolScript::DoLayout(ScriptInterface& si, QE_LayoutView* layout)
{
	CallWith("DoLayout", si, layout, "QE_LayoutView");
}

void
ToolScript::UpdateWidgets(ScriptInterface& si)
{
	// CallWith has forgotten si by the time it returns, so RunUpdateTable pushes it again for its
	// own call.
	CallWith("UpdateWidgets", si);
	// The utility scripts' step runs whether or not the tool has its own.
	RunUpdateTable(fHost, si);
}

// Spells out the call sequence because CallWith passes at most one object after si, while this
// function takes a view and a number.
void
ToolScript::HandleMessage(ScriptInterface& si, VanuView* view, int message)
{
	if (fHost == nullptr || fScriptName.IsEmpty())
		return;
	if (fHost->BeginMethodCall(fScriptName.CStr(), "HandleMessage") != 0)
		return;
	fHost->PushObject(&si, "ScriptInterface");
	fHost->PushObject(view, "VanuView");
	fHost->PushNumber(message);
	fHost->Call();
	fHost->ForgetObject(&si);
	fHost->CollectGarbage();
}


void
RunUpdateTable(ScriptManager* host, ScriptInterface& si)
{
	// The table name is fixed, so this works for a tool whose own script name is empty.
	if (host == nullptr || host->BeginMethodCall("VANU", "RunUpdateTable") != 0)
		return;
	host->PushObject(&si, "ScriptInterface");
	host->Call();
	host->ForgetObject(&si);
	host->CollectGarbage();
}
