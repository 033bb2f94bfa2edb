// scripting/scriptmanager.h: ScriptManager, the program's one Lua host with
// its two lists of loaded scripts: the menu scripts (Scripts menu, commands
// 3300 + i) and the tool scripts (tool palette and editing tools, commands
// 3500 + i). It loads the folder "scripts" beside the program (utility, menu
// and tool scripts, the toolbox list _tool_list.txt, icons and cursors),
// hands the scripts their preferences, and runs the document model's layer
// scripts in the same state.
#pragma once

#include "core/qe_path.h"
#include "core/qe_ptrarray.h"
#include "scripting/luahost.h"

class LayerScriptRunner;
class MenuScript;
class QE_Message;
class ToolScript;

class ScriptManager : public LuaHost {
public:
	// A new Lua state with QE, QE.GUI and VANU open, both lists empty, and
	// the layer scripts of the document model running through this manager.
	// Loads no script.
	ScriptManager();
	// Saves every script's preferences (deleting the scripts); then the
	// layer scripts stop running here and the state closes.
	~ScriptManager();

	// Saves and deletes the scripts there are, loads the utility, menu and
	// tool scripts anew and calls every menu script's, then every tool
	// script's LoadPrefs. At start-up and on Ctrl+F5.
	void ReloadScripts();
	// From the last entry to the first of the menu list, then of the tool
	// list: removes it, calls its SavePrefs and deletes it.
	void SaveScriptPrefs();

	// The loaders of ReloadScripts; every folder is listed sorted by name.
	void LoadUtilityScripts();
	void LoadMenuScripts();
	void LoadMenuFolder(const char* path);	// one submenu level; a file lists nothing
	void LoadToolScripts();
	// The new script object, or null when the file failed or declared no
	// ScriptName (said in red on the console). The caller appends it.
	MenuScript* LoadMenuScript(const char* path);
	ToolScript* LoadToolScript(const char* path);

	int CountMenuScripts() const { return fMenuScripts.Count(); }
	int CountToolScripts() const { return fToolScripts.Count(); }
	MenuScript* MenuScriptAt(int index) const;	// null out of range
	ToolScript* ToolScriptAt(int index) const;	// null out of range

	// The folder holding utility, menu and tool: "scripts" in the program's
	// folder unless another was set.
	const QE_Path& ScriptsFolder() const { return fScriptsFolder; }
	void SetScriptsFolder(const char* folder);
	// The store the preference passes read and write: the application's user
	// settings, or one of the manager's own while there is no application.
	QE_Message& PrefsStore();

	QE_PtrArray fMenuScripts;	// MenuScript*, owned, in load order
	QE_PtrArray fToolScripts;	// ToolScript*, owned, in palette order (spacers too)

private:
	class LayerRunner;

	QE_Path fScriptsFolder;
	QE_Message* fOwnStore = nullptr;		// owned; made on first need without an application
	LayerRunner* fLayerRunner = nullptr;	// owned; installed for the document model
	LayerScriptRunner* fPreviousRunner = nullptr;	// installed before, put back at the end
};

// Installs the script host and the tool host of the application shell, which
// make the one ScriptManager and hand the editing views' tool calls to the
// tool scripts. Called by the program's main before the application exists.
void InstallScriptingHosts();
// Puts back the hosts that were installed before InstallScriptingHosts.
void RemoveScriptingHosts();
