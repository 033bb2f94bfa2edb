#include "scripting/luahost.h"

#include <cstdio>
#include <cstring>
#include <string>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}
#include <tolua++.h>

#include "core/qe_color.h"
#include "core/qe_mutex.h"
#include "core/qe_scripthandles.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_gui_seams.h"
#include "lib_vanu/layerscriptfile.h"
#include "lib_vanu/vanu_seams.h"
#include "scripting/bindings/binding_support.h"
#include "scripting/bindings/qe_gui_module.h"
#include "scripting/bindings/qe_module.h"
#include "scripting/bindings/vanu_module.h"
#include "scripting/luaconsole.h"
#include "scripting/scriptinterface.h"

// The lock of every Lua state: made on first use, never deleted, so that
// hosts and workers ending at process exit still find it.
static qe_mutex_handle
StateMutex()
{
	static qe_mutex_handle sMutex = NewMutex("Lua State Lock");
	return sMutex;
}

LuaStateLock::LuaStateLock()
{
	LockMutex(StateMutex(), -1);
}

LuaStateLock::~LuaStateLock()
{
	UnlockMutex(StateMutex());
}

void
LockLuaState()
{
	LockMutex(StateMutex(), -1);
}

void
UnlockLuaState()
{
	UnlockMutex(StateMutex());
}

static QE_PtrArray* sHostList = nullptr;	// owned: see ~HostListOwner

namespace {
// Makes the host list before main runs and destroys it once at exit.
struct HostListOwner {
	HostListOwner() { InitLuaHostList(); }
	~HostListOwner()
	{
		delete sHostList;
		sHostList = nullptr;
	}
};
HostListOwner sHostListOwner;

// Hands the document model's index errors to the console in red.
class ConsoleSink : public VanuScriptSink {
public:
	void ReportError(const char* message) override
	{
		PrintToConsole(message, ScriptErrorColor());
	}
};
ConsoleSink sConsoleSink;

class ConsoleCloser : public QE_ScriptConsole {
public:
	void CloseLuaConsole() override { CloseScriptConsole(); }
	void RaiseLuaConsole() override { RaiseScriptConsole(); }
	void Note(const char* text) override { PrintToConsole(text, Text); }
};
ConsoleCloser sConsoleCloser;

// Empties the handles of a destroyed object in every live state, and the
// pointers of the script interfaces that name it.
class HandleInvalidator : public QE_ScriptHandles {
public:
	void ObjectDestroyed(const void* object) override
	{
		LuaStateLock lock;
		QE_PtrArray& hosts = LuaHostList();
		for (int i = 0; i < hosts.Count(); i++)
			InvalidateHandles(static_cast<LuaHost*>(hosts.GetItem(i))->State(), object);
		ScriptInterface::ForgetDestroyed(object);
	}

	void ObjectsDestroyed(const void* const* objects, size_t count) override
	{
		LuaStateLock lock;
		QE_PtrArray& hosts = LuaHostList();
		for (int i = 0; i < hosts.Count(); i++)
			InvalidateHandlesOf(static_cast<LuaHost*>(hosts.GetItem(i))->State(), objects, count);
		for (size_t i = 0; i < count; i++)
			ScriptInterface::ForgetDestroyed(objects[i]);
	}
};
HandleInvalidator sHandleInvalidator;
}	// namespace

void
InitLuaHostList()
{
	if (sHostList == nullptr)
		sHostList = new QE_PtrArray();
}

QE_PtrArray&
LuaHostList()
{
	InitLuaHostList();
	return *sHostList;
}

static QE_Wnd* sScriptWindow = nullptr;	// not owned

void
SetScriptWindow(QE_Wnd* window)
{
	sScriptWindow = window;
}

QE_Wnd*
ScriptWindow()
{
	return sScriptWindow;
}

rgb_color
LuaErrorColor()
{
	return MakeColor(128, 0, 0, 255);
}

rgb_color
ScriptErrorColor()
{
	return MakeColor(255, 0, 0, 255);
}

int
LuaPrint(lua_State* state)
{
	QE_String line;
	int count = lua_gettop(state);
	for (int i = 1; i <= count; i++) {
		int type = lua_type(state, i);
		if (type != LUA_TSTRING && type != LUA_TNUMBER)
			continue;	// left out together with its TAB
		if (i > 1)
			line.AppendChar('\t');
		lua_pushvalue(state, i);	// lua_tostring converts a number in place
		line.Append(lua_tostring(state, -1));
		lua_pop(state, 1);
	}
	PrintToConsole(line.CStr(), Text);
	return 0;
}

int
LuaAlert(lua_State* state)
{
	int count = lua_gettop(state);
	for (int i = 1; i <= count; i++) {
		int type = lua_type(state, i);
		if (type != LUA_TSTRING && type != LUA_TNUMBER)
			continue;
		lua_pushvalue(state, i);
		PrintToConsole(lua_tostring(state, -1), LuaErrorColor());
		lua_pop(state, 1);
	}
	return 0;
}

// Hands the message on top of the stack to "_ALERT" and pops it: called
// protected, so a failing "_ALERT" sends both texts to standard error; without
// a function there the message goes to standard error.
static void
AlertMessage(lua_State* state)
{
	lua_getglobal(state, "_ALERT");
	if (!lua_isfunction(state, -1)) {
		lua_pop(state, 1);
		const char* message = lua_tostring(state, -1);
		fprintf(stderr, "%s\n", message != nullptr ? message : "(error object is not a string)");
		lua_pop(state, 1);
		return;
	}
	lua_insert(state, -2);	// _ALERT message
	lua_pushvalue(state, -1);	// kept for standard error
	lua_insert(state, -3);	// message _ALERT message
	if (lua_pcall(state, 1, 0, 0) != 0) {
		const char* failure = lua_tostring(state, -1);
		const char* message = lua_tostring(state, -2);
		fprintf(stderr, "%s\n%s\n", message != nullptr ? message : "",
			failure != nullptr ? failure : "");
		lua_pop(state, 1);
	}
	lua_pop(state, 1);
}

// The error handler of the protocol's protected calls: "_ALERT" (its first
// upvalue) called protected. Answers nothing, so the result slot holds nil.
static int
ProtectedAlertHandler(lua_State* state)
{
	lua_pushvalue(state, lua_upvalueindex(1));
	lua_pushvalue(state, 1);
	if (lua_pcall(state, 1, 0, 0) != 0) {
		const char* failure = lua_tostring(state, -1);
		const char* message = lua_tostring(state, 1);
		fprintf(stderr, "%s\n%s\n", message != nullptr ? message : "",
			failure != nullptr ? failure : "");
	}
	return 0;
}

static void
OpenLibrary(lua_State* state, lua_CFunction opener, const char* name)
{
	lua_pushcfunction(state, opener);
	lua_pushstring(state, name);
	lua_call(state, 1, 0);
}

// The standard libraries in the order scripts have always seen them, with the
// global "loadlib" of the older library layout. That is no sandbox: io reads
// and writes every file the user can reach, loadlib, require and package load
// native code (so luaopen_os, and with it os.execute, is one call away), and
// loadstring and debug are open. Leaving out the operating-system library and
// io.popen only keeps those out of plain sight; what protects the user is that
// the layer scripts of a document read from a file wait until the user lets
// them run.
static void
OpenStandardLibraries(lua_State* state)
{
	OpenLibrary(state, luaopen_base, "");
	OpenLibrary(state, luaopen_table, LUA_TABLIBNAME);
	OpenLibrary(state, luaopen_io, LUA_IOLIBNAME);
	OpenLibrary(state, luaopen_string, LUA_STRLIBNAME);
	OpenLibrary(state, luaopen_math, LUA_MATHLIBNAME);
	OpenLibrary(state, luaopen_debug, LUA_DBLIBNAME);
	OpenLibrary(state, luaopen_package, LUA_LOADLIBNAME);

	lua_getglobal(state, LUA_IOLIBNAME);
	if (lua_istable(state, -1)) {
		lua_pushnil(state);
		lua_setfield(state, -2, "popen");
	}
	lua_pop(state, 1);

	lua_getglobal(state, LUA_LOADLIBNAME);
	if (lua_istable(state, -1)) {
		lua_getfield(state, -1, "loadlib");
		lua_setglobal(state, "loadlib");
	}
	lua_pop(state, 1);
}

static VanuScriptSink* sPreviousSink = nullptr;
static QE_ScriptConsole* sPreviousConsole = nullptr;
static QE_ScriptHandles* sPreviousHandles = nullptr;

LuaHost::LuaHost()
{
	LuaStateLock lock;
	LuaHostList().Add(this);
	if (LuaHostList().Count() == 1) {
		NoteWindowThread();
		sPreviousSink = SetScriptSink(&sConsoleSink);
		sPreviousConsole = SetScriptConsole(&sConsoleCloser);
		sPreviousHandles = SetScriptHandles(&sHandleInvalidator);
	}
	fState = luaL_newstate();
	if (fState == nullptr)
		return;
	OpenStandardLibraries(fState);
	lua_pushcfunction(fState, LuaAlert);
	lua_setglobal(fState, "_ALERT");
	lua_pushcfunction(fState, LuaPrint);
	lua_setglobal(fState, "print");
	fGCThreshold = 2 * lua_gc(fState, LUA_GCCOUNT, 0);
}

LuaHost::~LuaHost()
{
	LuaStateLock lock;
	// Out of the list first: objects the collector deletes while the state
	// closes must not look for their handles in it.
	LuaHostList().Remove(this);
	if (fState != nullptr)
		lua_close(fState);
	fState = nullptr;
	if (LuaHostList().Count() == 0) {
		SetScriptSink(sPreviousSink);
		SetScriptConsole(sPreviousConsole);
		SetScriptHandles(sPreviousHandles);
	}
}

void
LuaHost::OpenToolkitModules()
{
	if (fState == nullptr)
		return;
	LuaStateLock lock;
	OpenQEModule(fState);
	OpenQEGUIModule(fState);
	OpenSimpleDialogModule(fState);
	FinishBindingRuntime(fState);
}

LuaHost*
LuaHost::HostForState(lua_State* state)
{
	LuaStateLock lock;
	QE_PtrArray& hosts = LuaHostList();
	for (int i = 0; i < hosts.Count(); i++) {
		LuaHost* host = static_cast<LuaHost*>(hosts.GetItem(i));
		if (host->fState == state)
			return host;
	}
	return nullptr;
}

int
LuaHost::RunLoaded(int loadStatus)
{
	if (loadStatus == 0)
		loadStatus = lua_pcall(fState, 0, 0, 0);
	if (loadStatus != 0) {
		AlertMessage(fState);
		return SCRIPT_FAILED;
	}
	return 0;
}

int
LuaHost::RunFile(const char* path)
{
	if (fState == nullptr || path == nullptr)
		return SCRIPT_FAILED;
	LuaStateLock lock;
	int top = lua_gettop(fState);
	int status = RunLoaded(luaL_loadfile(fState, path));
	lua_settop(fState, top);
	FlushConsoleQueue();
	return status;
}

int
LuaHost::RunFileBytes(const char* bytes, size_t count, const char* path)
{
	// As Lua's file loader does, a first line that starts with '#' (a "#!"
	// line) is left out but its line feed kept, so that line numbers in
	// messages are those of the file.
	size_t start = 0;
	if (count > 0 && bytes[0] == '#') {
		const void* lineEnd = std::memchr(bytes, '\n', count);
		start = lineEnd != nullptr ? size_t(static_cast<const char*>(lineEnd) - bytes) : count;
	}
	std::string chunkName = std::string("@") + path;
	LuaStateLock lock;
	int top = lua_gettop(fState);
	int status = RunLoaded(luaL_loadbuffer(fState, bytes + start, count - start,
		chunkName.c_str()));
	lua_settop(fState, top);
	FlushConsoleQueue();
	return status;
}

int
LuaHost::RunLayerScript(const char* path, bool fromFile)
{
	if (fState == nullptr || path == nullptr)
		return SCRIPT_FAILED;
	std::string bytes;
	file_read_result read = ReadRegularFile(path, LAYER_SCRIPT_SIZE_LIMIT, bytes);
	if (read != FILE_READ_OK) {
		std::string line = std::string("Layer script not run, as it ")
			+ LayerScriptProblem(read).CStr() + ": " + path;
		ReportScriptError(line.c_str());
		return SCRIPT_FAILED;
	}
	LayerScriptGate* gate = GetLayerScriptGate();
	if (gate != nullptr && !gate->MayRun(path, fromFile, bytes.data(), bytes.size()))
		return SCRIPT_FAILED;
	return RunFileBytes(bytes.data(), bytes.size(), path);
}

int
LuaHost::RunString(const char* text, const char* chunkName)
{
	if (fState == nullptr || text == nullptr)
		return SCRIPT_FAILED;
	LuaStateLock lock;
	int top = lua_gettop(fState);
	int status = RunLoaded(luaL_loadbuffer(fState, text, strlen(text),
		chunkName != nullptr ? chunkName : text));
	lua_settop(fState, top);
	FlushConsoleQueue();
	return status;
}

int
LuaHost::GetGlobalString(const char* name, QE_String& out)
{
	out.Set("");
	if (fState == nullptr || name == nullptr)
		return SCRIPT_NO_GLOBAL;
	LuaStateLock lock;
	int status = SCRIPT_NO_GLOBAL;
	lua_getglobal(fState, name);
	int type = lua_type(fState, -1);
	if (type == LUA_TSTRING || type == LUA_TNUMBER) {
		out.Set(lua_tostring(fState, -1));
		status = 0;
	}
	lua_pop(fState, 1);
	return status;
}

int
LuaHost::CopyGlobal(const char* name, const char* newName)
{
	if (fState == nullptr || name == nullptr || newName == nullptr)
		return SCRIPT_NO_GLOBAL;
	LuaStateLock lock;
	lua_getglobal(fState, name);
	bool missing = lua_isnil(fState, -1);
	lua_pop(fState, 1);
	if (missing)
		return SCRIPT_NO_GLOBAL;
	QE_String text(newName);
	text.Append(" = ").Append(name);
	// The text is its own chunk name, as the older library's string runner had it.
	return RunString(text.CStr(), text.CStr());
}

void
LuaHost::SaveTop()
{
	if (fSavedCount >= LUA_MAX_SAVED_TOPS)
		return;
	fSavedTops[fSavedCount++] = lua_gettop(fState);
}

void
LuaHost::RestoreTop()
{
	if (fSavedCount == 0)
		return;
	lua_settop(fState, fSavedTops[--fSavedCount]);
}

int
LuaHost::BeginCall()
{
	if (fState == nullptr)
		return SCRIPT_NOT_FOUND;
	LockMutex(StateMutex(), -1);	// held until EndCall
	if (fSavedCount >= LUA_MAX_SAVED_TOPS) {
		// Its restore would unwind an outer call's stack: refused, and said
		// once until the calls have unwound.
		if (!fDepthReported) {
			fDepthReported = true;
			PrintToConsole("script calls nested too deeply", ScriptErrorColor());
		}
		UnlockMutex(StateMutex());
		return SCRIPT_NOT_FOUND;
	}
	fArgCount = 0;
	fErrFunc = 0;
	SaveTop();
	lua_getglobal(fState, "_ALERT");
	if (lua_isfunction(fState, -1)) {
		// Called protected through a handler in its place; the stack keeps
		// one slot as the protocol has it.
		lua_pushcclosure(fState, ProtectedAlertHandler, 1);
		fErrFunc = lua_gettop(fState);
	}
	return 0;
}

void
LuaHost::EndCall()
{
	RestoreTop();
	if (fSavedCount == 0) {
		fDepthReported = false;
		FlushConsoleQueue();
	}
	UnlockMutex(StateMutex());
}

int
LuaHost::BeginMethodCall(const char* tableName, const char* functionName)
{
	if (tableName == nullptr || functionName == nullptr)
		return SCRIPT_NOT_FOUND;
	int status = BeginCall();
	if (status != 0)
		return status;
	lua_getglobal(fState, tableName);
	int type = lua_type(fState, -1);
	if (type == LUA_TTABLE || type == LUA_TUSERDATA || type == LUA_TLIGHTUSERDATA) {
		lua_getfield(fState, -1, functionName);
		if (lua_isfunction(fState, -1)) {
			lua_pushvalue(fState, -2);
			fArgCount = 1;
			return 0;
		}
	}
	EndCall();
	return SCRIPT_NOT_FOUND;
}

int
LuaHost::BeginFunctionCall(const char* name)
{
	if (name == nullptr)
		return SCRIPT_NOT_FOUND;
	int status = BeginCall();
	if (status != 0)
		return status;
	lua_getglobal(fState, name);
	if (lua_isfunction(fState, -1))
		return 0;
	EndCall();
	return SCRIPT_NOT_FOUND;
}

void
LuaHost::PushNumber(int value)
{
	lua_pushnumber(fState, value);
	fArgCount++;
}

void
LuaHost::PushObject(void* object, const char* className)
{
	tolua_pushusertype(fState, object, className);
	fArgCount++;
}

void
LuaHost::ForgetObject(const void* object)
{
	if (fState == nullptr)
		return;
	LuaStateLock lock;
	InvalidateHandles(fState, object);
}

void
LuaHost::RunPreparedCall()
{
	if (lua_pcall(fState, fArgCount, 1, fErrFunc) != 0) {
		// The handler printed the message; what it left is no result.
		lua_pop(fState, 1);
		lua_pushnil(fState);
	}
}

void
LuaHost::Call()
{
	RunPreparedCall();
	EndCall();
}

int
LuaHost::CallBool(bool& out)
{
	RunPreparedCall();
	int status = SCRIPT_BAD_RESULT;
	if (lua_isboolean(fState, -1)) {
		out = lua_toboolean(fState, -1) != 0;
		status = 0;
	}
	EndCall();
	return status;
}

int
LuaHost::CallString(QE_String& out)
{
	RunPreparedCall();
	int status = SCRIPT_BAD_RESULT;
	int type = lua_type(fState, -1);
	if (type == LUA_TSTRING || type == LUA_TNUMBER) {
		out.Set(lua_tostring(fState, -1));
		status = 0;
	}
	EndCall();
	return status;
}

int
LuaHost::CollectGarbage()
{
	if (fState == nullptr)
		return 0;
	LuaStateLock lock;
	int inUse = lua_gc(fState, LUA_GCCOUNT, 0);
	if (inUse >= fGCThreshold) {
		lua_gc(fState, LUA_GCCOLLECT, 0);
		fGCThreshold = 2 * lua_gc(fState, LUA_GCCOUNT, 0);
	}
	return 0;
}
