// app/vanu_app_seams.h: the calls the application shell makes upwards, to
// the scripting layer, declared as a small abstract class with an installer.
// Scripting installs the real host before the application is constructed;
// tests install fakes.
#pragma once

class ScriptManager;

class VanuScriptHost {
public:
	virtual ~VanuScriptHost() = default;
	// Opens the Lua state and registers the script modules; null on failure.
	// The caller deletes it with DeleteScriptManager.
	virtual ScriptManager* CreateScriptManager() = 0;
	// Saves every script's preferences and closes the Lua state.
	virtual void DeleteScriptManager(ScriptManager* manager) = 0;
};

// Installs the host (not owned; kept alive while installed) and returns the
// previous one. Null removes it: the application then runs without scripts.
VanuScriptHost* SetScriptHost(VanuScriptHost* host);
VanuScriptHost* ScriptHost();
