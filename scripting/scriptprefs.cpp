/*
 * Passes typed preference reads and writes on to a message store it does not own. Without a store,
 * writes do nothing and reads answer the caller's default.
 */
#include "scripting/scriptprefs.h"

#include "core/qe_message.h"
#include "core/qe_scripthandles.h"
#include "core/qe_string.h"

ScriptPrefs::ScriptPrefs(QE_Message* store)
	: fStore(store)
{
}

ScriptPrefs::~ScriptPrefs()
{
	// VanuScript hands this object to Lua without forgetting it after the call, so a handle the
	// script kept is ended here.
	ScriptObjectDestroyed(this);
}

void
ScriptPrefs::SetBool(const char* name, bool value)
{
	if (fStore != nullptr)
		fStore->SetBool(name, value);
}

bool
ScriptPrefs::GetBool(const char* name, bool defaultValue)
{
	bool value = defaultValue;
	if (fStore != nullptr)
		fStore->GetBool(name, value);
	return value;
}

void
ScriptPrefs::SetInt(const char* name, int value)
{
	if (fStore != nullptr)
		fStore->SetInt(name, value);
}

int
ScriptPrefs::GetInt(const char* name, int defaultValue)
{
	const char* text = nullptr;
	// Asking for the text first tells a missing name from an unreadable number: with a default of
	// 5, no entry answers 5, but a stored "abc" answers 0.
	if (fStore == nullptr || !fStore->GetString(name, text))
		return defaultValue;
	int32_t value = 0;	// the answer for a text that is not a number
	fStore->GetInt(name, value);
	return value;
}

void
ScriptPrefs::SetFloat(const char* name, float value)
{
	if (fStore != nullptr)
		fStore->SetFloat(name, value);
}

float
ScriptPrefs::GetFloat(const char* name, float defaultValue)
{
	const char* text = nullptr;
	if (fStore == nullptr || !fStore->GetString(name, text))
		return defaultValue;
	float value = 0.0f;
	fStore->GetFloat(name, value);
	return value;
}

void
ScriptPrefs::SetString(const char* name, const char* value)
{
	if (fStore == nullptr)
		return;
	// The quotes go from a copy, so the value 5" wide is stored as 5 wide.
	QE_String text(value);
	text.RemoveChar('"');
	fStore->SetString(name, text.CStr());
}

const char*
ScriptPrefs::GetString(const char* name, const char* defaultValue)
{
	const char* text = defaultValue;
	if (fStore != nullptr)
		fStore->GetString(name, text);
	return text;
}
