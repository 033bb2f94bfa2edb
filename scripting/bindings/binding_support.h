// scripting/bindings/binding_support.h: what the hand-written parts of the
// bindings share with the generated ones: the runtime's error texts, number
// conversions that refuse what the type cannot hold, and the invalidation of the handles of
// objects the program destroys.
#pragma once

#include <cstddef>
#include <cstdint>

#include <tolua++.h>

// "invalid 'self' in accessing variable '<name>'"; does not return.
[[noreturn]] void RaiseMemberSelfError(lua_State* state, const char* name);
// "#vinvalid type in variable assignment." with the failed check; does not return.
[[noreturn]] void RaiseAssignmentError(lua_State* state, tolua_Error* error);

// The integer a binding takes from the Lua number at index (fallback when the
// argument is absent), truncated toward zero. A number beyond the type's
// range, infinite or not a number is refused: the report "<where> - number
// beyond the integer range" and false, and the binding returns without doing
// anything. A frame is refused beyond DOC_MAX_FRAME either way from 0, with
// "<where> - frame beyond the limit". where names the call, "Class:Method".
bool IntArgument(lua_State* state, int index, double fallback, const char* where, int* value);
bool CharArgument(lua_State* state, int index, double fallback, const char* where, char* value);
bool ByteArgument(lua_State* state, int index, double fallback, const char* where, uint8_t* value);
bool FrameArgument(lua_State* state, int index, double fallback, const char* where, int* value);

// The registry table of the objects that scripts made with a class's new or
// new_local (light userdata keys); the rest belong to the program.
inline constexpr char kScriptMadeTable[] = "vanu_script_made";

// Every handle of the object in the state points to nothing from now on, so
// a script that still holds one gets "invalid 'self'" instead of freed
// memory; the collector no longer owns it, and it no longer counts as made by
// a script.
void InvalidateHandles(lua_State* state, const void* object);
// The same for count objects in ascending address order: one walk over the
// handles the state holds when there are many.
void InvalidateHandlesOf(lua_State* state, const void* const* objects, size_t count);
// The handles stay, but the collector no longer deletes the object: the
// program has taken it over.
void ReleaseCollectorOwnership(lua_State* state, const void* object);

// Run after every module is registered: member reads, assignments and
// operators on handles report
// their errors with the script position ("chunk:line:"), as every binding
// called straight from a script does. The runtime's own assignment goes
// through a C function that Lua's error position would otherwise name.
// It also lists the state's handle tables for InvalidateHandles; a module
// registered without a later call would leave its handles off that list.
void FinishBindingRuntime(lua_State* state);
