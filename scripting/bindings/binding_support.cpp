#include "scripting/bindings/binding_support.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <string>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"

void
RaiseMemberSelfError(lua_State* state, const char* name)
{
	luaL_where(state, 1);
	lua_pushfstring(state, "invalid 'self' in accessing variable '%s'", name);
	lua_concat(state, 2);
	lua_error(state);
	for (;;) {}	// lua_error does not return
}

void
RaiseAssignmentError(lua_State* state, tolua_Error* error)
{
	tolua_error(state, "#vinvalid type in variable assignment.", error);
	for (;;) {}
}

// Whether the number at index lies in low .. high; reports "<where> - <what>"
// when not (not a number fails every comparison).
static bool
NumberWithin(lua_State* state, int index, double fallback, double low, double high,
	const char* where, const char* what, double* number)
{
	*number = tolua_tonumber(state, index, fallback);
	if (*number >= low && *number <= high)
		return true;
	ReportScriptError((std::string(where) + " - " + what).c_str());
	return false;
}

template <typename Integer>
static bool
IntegerArgument(lua_State* state, int index, double fallback, const char* where,
	Integer* value)
{
	double number = 0;
	if (!NumberWithin(state, index, fallback, std::numeric_limits<Integer>::min(),
			std::numeric_limits<Integer>::max(), where, "number beyond the integer range", &number))
		return false;
	*value = Integer(number);
	return true;
}

bool
IntArgument(lua_State* state, int index, double fallback, const char* where, int* value)
{
	return IntegerArgument(state, index, fallback, where, value);
}

bool
CharArgument(lua_State* state, int index, double fallback, const char* where, char* value)
{
	return IntegerArgument(state, index, fallback, where, value);
}

bool
ByteArgument(lua_State* state, int index, double fallback, const char* where, uint8_t* value)
{
	return IntegerArgument(state, index, fallback, where, value);
}

bool
FrameArgument(lua_State* state, int index, double fallback, const char* where, int* value)
{
	double number = 0;
	if (!NumberWithin(state, index, fallback, -DOC_MAX_FRAME, DOC_MAX_FRAME, where,
			"frame beyond the limit", &number))
		return false;
	*value = int(number);
	return true;
}

// Clears ubox[object] of one handle table, emptying the handle found there.
static void
ClearFromUbox(lua_State* state, int ubox, const void* object)
{
	lua_pushlightuserdata(state, const_cast<void*>(object));
	lua_rawget(state, ubox);
	bool held = !lua_isnil(state, -1);
	if (lua_isuserdata(state, -1) && !lua_islightuserdata(state, -1))
		*static_cast<void**>(lua_touserdata(state, -1)) = nullptr;
	lua_pop(state, 1);
	if (!held)
		return;	// the common case: no script holds the object
	lua_pushlightuserdata(state, const_cast<void*>(object));
	lua_pushnil(state);
	lua_rawset(state, ubox);
}

// The registry key of the list of every distinct handle table, made when the
// modules are registered, so that an object's destruction need not walk the
// whole registry.
static const char kHandleTables[] = "vanu_handle_tables";

// Calls visit(index) for each handle table of the state: the runtime keeps
// one per root class (in the class metatable) and a shared one in the registry.
template <typename Visit>
static void
ForEachHandleTable(lua_State* state, Visit visit)
{
	lua_getfield(state, LUA_REGISTRYINDEX, "tolua_ubox");
	if (lua_istable(state, -1))
		visit(lua_gettop(state));
	lua_pop(state, 1);
	lua_pushnil(state);
	while (lua_next(state, LUA_REGISTRYINDEX) != 0) {
		if (lua_type(state, -2) == LUA_TSTRING && lua_istable(state, -1)) {
			lua_pushstring(state, "tolua_ubox");
			lua_rawget(state, -2);
			if (lua_istable(state, -1))
				visit(lua_gettop(state));
			lua_pop(state, 1);
		}
		lua_pop(state, 1);
	}
}

// Lists the distinct handle tables under kHandleTables.
static void
ListHandleTables(lua_State* state)
{
	int top = lua_gettop(state);
	lua_newtable(state);	// the list
	lua_newtable(state);	// the tables seen
	int list = top + 1;
	int seen = top + 2;
	int count = 0;
	ForEachHandleTable(state, [&](int table) {
		lua_pushvalue(state, table);
		lua_rawget(state, seen);
		bool known = !lua_isnil(state, -1);
		lua_pop(state, 1);
		if (known)
			return;
		lua_pushvalue(state, table);
		lua_pushboolean(state, 1);
		lua_rawset(state, seen);
		lua_pushvalue(state, table);
		lua_rawseti(state, list, ++count);
	});
	lua_pushvalue(state, list);
	lua_setfield(state, LUA_REGISTRYINDEX, kHandleTables);
	lua_settop(state, top);
}

void
InvalidateHandles(lua_State* state, const void* object)
{
	if (state == nullptr || object == nullptr)
		return;
	int top = lua_gettop(state);
	lua_getfield(state, LUA_REGISTRYINDEX, kHandleTables);
	if (lua_istable(state, -1)) {
		int list = lua_gettop(state);
		int count = int(lua_objlen(state, list));
		for (int i = 1; i <= count; i++) {
			lua_rawgeti(state, list, i);
			ClearFromUbox(state, lua_gettop(state), object);
			lua_pop(state, 1);
		}
	} else {
		ForEachHandleTable(state, [&](int table) { ClearFromUbox(state, table, object); });
	}
	lua_settop(state, top);
	// The collector must never delete an object the program destroyed, nor a
	// later object at the same address.
	ReleaseCollectorOwnership(state, object);
	lua_getfield(state, LUA_REGISTRYINDEX, kScriptMadeTable);
	if (lua_istable(state, -1)) {
		lua_pushlightuserdata(state, const_cast<void*>(object));
		lua_pushnil(state);
		lua_rawset(state, -3);
	}
	lua_settop(state, top);
}

// Whether key is among the count objects, which ascend.
static bool
Listed(const void* const* objects, size_t count, const void* key)
{
	return std::binary_search(objects, objects + count, key);
}

// Removes every entry of the table (at an absolute index) whose light userdata
// key is listed; with handles, the handle found there points to nothing.
static void
SweepTable(lua_State* state, int table, const void* const* objects, size_t count, bool handles)
{
	lua_pushnil(state);
	while (lua_next(state, table) != 0) {
		if (!lua_islightuserdata(state, -2)
				|| !Listed(objects, count, lua_touserdata(state, -2))) {
			lua_pop(state, 1);
			continue;
		}
		if (handles && lua_isuserdata(state, -1) && !lua_islightuserdata(state, -1))
			*static_cast<void**>(lua_touserdata(state, -1)) = nullptr;
		lua_pop(state, 1);
		// Clearing a field that is there is allowed while the table is walked.
		lua_pushvalue(state, -1);
		lua_pushnil(state);
		lua_rawset(state, table);
	}
}

// Below this many objects, looking each one up costs less than a walk over
// every handle the scripts hold.
static const size_t kSweepFrom = 64;

void
InvalidateHandlesOf(lua_State* state, const void* const* objects, size_t count)
{
	if (state == nullptr || count == 0)
		return;
	if (count < kSweepFrom) {
		for (size_t i = 0; i < count; i++)
			InvalidateHandles(state, objects[i]);
		return;
	}
	int top = lua_gettop(state);
	lua_getfield(state, LUA_REGISTRYINDEX, kHandleTables);
	if (lua_istable(state, -1)) {
		int list = lua_gettop(state);
		int tables = int(lua_objlen(state, list));
		for (int i = 1; i <= tables; i++) {
			lua_rawgeti(state, list, i);
			if (lua_istable(state, -1))
				SweepTable(state, lua_gettop(state), objects, count, true);
			lua_pop(state, 1);
		}
	} else {
		ForEachHandleTable(state, [&](int table) {
			SweepTable(state, table, objects, count, true);
		});
	}
	lua_settop(state, top);
	for (const char* name : {"tolua_gc", kScriptMadeTable}) {
		lua_getfield(state, LUA_REGISTRYINDEX, name);
		if (lua_istable(state, -1))
			SweepTable(state, lua_gettop(state), objects, count, false);
		lua_settop(state, top);
	}
}

void
ReleaseCollectorOwnership(lua_State* state, const void* object)
{
	if (state == nullptr || object == nullptr)
		return;
	int top = lua_gettop(state);
	lua_getfield(state, LUA_REGISTRYINDEX, "tolua_gc");
	if (lua_istable(state, -1)) {
		lua_pushlightuserdata(state, const_cast<void*>(object));
		lua_pushnil(state);
		lua_rawset(state, -3);
	}
	lua_settop(state, top);
}

// One of the runtime's class events (its first upvalue) called protected; an
// error it raises without a position gets the position of the script line
// that assigned or computed.
static int
PositionedEvent(lua_State* state)
{
	lua_pushvalue(state, lua_upvalueindex(1));
	lua_insert(state, 1);
	if (lua_pcall(state, lua_gettop(state) - 1, LUA_MULTRET, 0) == 0)
		return lua_gettop(state);
	if (lua_type(state, -1) == LUA_TSTRING) {
		luaL_where(state, 1);
		size_t whereLength = 0;
		const char* where = lua_tolstring(state, -1, &whereLength);
		const char* message = lua_tostring(state, -2);
		if (whereLength > 0 && strncmp(message, where, whereLength) != 0) {
			lua_insert(state, -2);
			lua_concat(state, 2);
		} else {
			lua_pop(state, 1);
		}
	}
	return lua_error(state);
}

// The events whose bindings the runtime calls from C: member reads and
// assignments, and the operators.
static const char* const kPositionedEvents[] = {
	"__index", "__newindex", "__add", "__sub", "__mul", "__div", "__lt", "__le", "__eq"
};

void
FinishBindingRuntime(lua_State* state)
{
	ListHandleTables(state);
	int top = lua_gettop(state);
	// Every class metatable shares the runtime's assignment event; the
	// metatable of QE_Point, registered first of all, shows which it is.
	luaL_getmetatable(state, "QE_Point");
	lua_pushstring(state, "__newindex");
	lua_rawget(state, -2);
	lua_CFunction runtimeNewIndex = lua_tocfunction(state, -1);
	if (runtimeNewIndex == PositionedEvent && lua_getupvalue(state, -1, 1) != nullptr)
		runtimeNewIndex = lua_tocfunction(state, -1);	// wrapped by an earlier module
	lua_settop(state, top);
	if (runtimeNewIndex == nullptr)
		return;
	lua_pushnil(state);
	while (lua_next(state, LUA_REGISTRYINDEX) != 0) {
		if (lua_type(state, -2) == LUA_TSTRING && lua_istable(state, -1)) {
			lua_pushstring(state, "__newindex");
			lua_rawget(state, -2);
			bool isClass = lua_tocfunction(state, -1) == runtimeNewIndex;
			lua_pop(state, 1);
			for (const char* name : kPositionedEvents) {
				if (!isClass)
					break;
				lua_pushstring(state, name);
				lua_rawget(state, -2);
				lua_CFunction event = lua_tocfunction(state, -1);
				lua_pop(state, 1);
				if (event == nullptr)
					continue;
				lua_pushstring(state, name);
				lua_pushcfunction(state, event);
				lua_pushcclosure(state, PositionedEvent, 1);
				lua_rawset(state, -3);
			}
		}
		lua_pop(state, 1);
	}
	lua_settop(state, top);
}
