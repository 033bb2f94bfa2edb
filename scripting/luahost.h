// scripting/luahost.h: LuaHost, the owner of the program's single Lua state:
// it opens the standard libraries, routes print and Lua's error reports to the
// Lua console, runs script files and Lua text, and offers the protocol through
// which the program calls a script function (begin, push, call, collect).
// One process-wide recursive lock serialises every use of a Lua state.
#pragma once

#include <cstddef>

#include "core/qe_ptrarray.h"
#include "core/qe_string.h"

struct lua_State;
class QE_Wnd;

// Scripting status codes, besides the library codes of core/qe_status.h.
enum {
	SCRIPT_NOT_FOUND = -3,		// the script function or table is absent
	SCRIPT_NO_GLOBAL = -4,		// a global is missing or of the wrong type
	SCRIPT_FAILED = -5,			// a script file or Lua chunk failed (already printed)
	SCRIPT_BAD_RESULT = -10		// the function returned a value of the wrong type
};

enum { LUA_MAX_SAVED_TOPS = 64 };

class LuaHost {
public:
	LuaHost();	// adds itself to the host list; opens the libraries
	~LuaHost();	// closes the state, leaves the host list
	LuaHost(const LuaHost&) = delete;
	LuaHost& operator=(const LuaHost&) = delete;

	// Opens the script modules QE and QE.GUI, with the latter's dialog
	// registration, in this host's state.
	void OpenToolkitModules();
	static LuaHost* HostForState(lua_State* state);	// null when none
	lua_State* State() const { return fState; }

	// 0, or SCRIPT_FAILED when the file cannot be loaded or fails while
	// running; the message goes to "_ALERT". The stack is left as it was.
	int RunFile(const char* path);
	// 0 with out set when the global is a string or a number; else
	// SCRIPT_NO_GLOBAL with out empty.
	int GetGlobalString(const char* name, QE_String& out);
	// SCRIPT_NO_GLOBAL when the global name is nil; else runs the chunk
	// "newName = name": 0, or SCRIPT_FAILED when it failed.
	int CopyGlobal(const char* name, const char* newName);
	// Runs Lua text under the chunk name; errors go to "_ALERT". 0 or SCRIPT_FAILED.
	int RunString(const char* text, const char* chunkName);
	// Loads a layer's script file (LayerScriptRunner::RunFile): reads it once,
	// a regular file of at most LAYER_SCRIPT_SIZE_LIMIT bytes opened without
	// blocking (otherwise a console line names it and nothing runs); lets the
	// installed LayerScriptGate check those bytes; runs the same bytes under
	// the chunk name RunFile gives ("@" and the path). 0 or SCRIPT_FAILED.
	int RunLayerScript(const char* path, bool fromFile);

	void SaveTop();		// nothing when 64 tops are saved
	void RestoreTop();	// nothing when none is saved

	// The call protocol. A begin that answers 0 holds the state's lock until
	// its Call, CallBool or CallString; one that answers SCRIPT_NOT_FOUND has
	// restored the stack and holds nothing. A 65th nested begin is refused
	// with SCRIPT_NOT_FOUND before it touches the stack.
	int BeginMethodCall(const char* tableName, const char* functionName);
	int BeginFunctionCall(const char* name);
	void PushNumber(int value);
	// A handle of the registered class for an object the program keeps.
	void PushObject(void* object, const char* className);
	// Every handle of the object in this state points to nothing from now on:
	// a record whose call has ended, which a script must not keep.
	void ForgetObject(const void* object);
	void Call();
	int CallBool(bool& out);		// SCRIPT_BAD_RESULT unless a boolean came back
	int CallString(QE_String& out);	// SCRIPT_BAD_RESULT unless a string or number
	// A full collection once the memory in use has reached the threshold,
	// which is then set to twice what is left. Always 0.
	int CollectGarbage();

	int SavedCount() const { return fSavedCount; }
	int ArgCount() const { return fArgCount; }

private:
	int BeginCall();	// steps 1 and 2 of the protocol; refuses the 65th
	// Runs the prepared call with one result left on the stack (nil after
	// an error).
	void RunPreparedCall();
	void EndCall();		// restores the top and releases the lock of the begin
	int RunLoaded(int loadStatus);	// runs a loaded chunk, alerting on failure
	// Runs the bytes of the file at path as RunFile runs the file.
	int RunFileBytes(const char* bytes, size_t count, const char* path);

	lua_State* fState = nullptr;	// owned
	int fSavedCount = 0;
	int fSavedTops[LUA_MAX_SAVED_TOPS] = {};
	int fArgCount = 0;
	int fErrFunc = 0;	// stack index of the error handler of the call being prepared
	int fGCThreshold = 0;		// kilobytes in use that start a full collection
	bool fDepthReported = false;	// the refusal of deeper calls was printed
};

// Scoped hold of the process-wide recursive lock of the Lua state. Code of
// the toolkit that calls into Lua holds one for the whole call; it is never
// held while waiting for a render worker.
class LuaStateLock {
public:
	LuaStateLock();
	~LuaStateLock();
	LuaStateLock(const LuaStateLock&) = delete;
	LuaStateLock& operator=(const LuaStateLock&) = delete;
};

// The same lock taken and released by hand, for callers whose hold does not
// fit one scope (the document model's layers, through their runner seam).
void LockLuaState();
void UnlockLuaState();

// The host list: every live LuaHost (not owned). Made before main runs.
void InitLuaHostList();
QE_PtrArray& LuaHostList();

// The window that owns the console, script dialogs and alerts and receives
// the messages scripts send; not owned, null until set.
void SetScriptWindow(QE_Wnd* window);
QE_Wnd* ScriptWindow();

// The functions installed as the globals "print" and "_ALERT".
int LuaPrint(lua_State* state);
int LuaAlert(lua_State* state);

// Console colours.
struct rgb_color;
rgb_color LuaErrorColor();		// 128, 0, 0, 255
rgb_color ScriptErrorColor();	// 255, 0, 0, 255
