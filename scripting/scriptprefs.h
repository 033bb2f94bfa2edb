// scripting/scriptprefs.h: ScriptPrefs, the typed access of a tool's LoadPrefs
// and SavePrefs to the per-user settings store. The keys are the scripts'
// own, in the same key space as the program's settings.
#pragma once

class QE_Message;

class ScriptPrefs {
public:
	explicit ScriptPrefs(QE_Message* store);	// not owned
	~ScriptPrefs();	// scripts' handles to it become invalid
	ScriptPrefs(const ScriptPrefs&) = delete;
	ScriptPrefs& operator=(const ScriptPrefs&) = delete;

	void SetBool(const char* name, bool value);
	// The stored value when the name exists ("true" or "1", any case, is
	// true), else the default.
	bool GetBool(const char* name, bool defaultValue);
	void SetInt(const char* name, int value);
	// A stored text that does not begin with a number reads as 0.
	int GetInt(const char* name, int defaultValue);
	void SetFloat(const char* name, float value);
	float GetFloat(const char* name, float defaultValue);
	// Double-quote characters are removed from the value first: the settings
	// file quotes its texts without escapes.
	void SetString(const char* name, const char* value);
	// The stored text when the name exists, else the default; valid until
	// the store changes.
	const char* GetString(const char* name, const char* defaultValue);

	QE_Message* fStore;	// not owned
};
