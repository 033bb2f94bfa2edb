#include "scripting/bindings/qe_module.h"

#include <cmath>

#include <tolua++.h>

#include "core/qe_color.h"
#include "scripting/bindings/binding_support.h"
#include "scripting/bindings/qe_bindings.h"

// A byte member reads as 0..255; a write takes the number truncated toward
// zero. A number outside 0..255 (300, -1, an infinity, not a number) is
// refused with the line "rgb_color.r - number beyond the integer range" and
// the byte kept, as the generated setters refuse a number their type cannot
// hold; a cast to the byte type would wrap it or be undefined.
static int
GetByte(lua_State* state, uint8_t rgb_color::*member, const char* name)
{
	rgb_color* self = static_cast<rgb_color*>(tolua_tousertype(state, 1, nullptr));
	if (self == nullptr)
		RaiseMemberSelfError(state, name);
	tolua_pushnumber(state, self->*member);
	return 1;
}

static int
SetByte(lua_State* state, uint8_t rgb_color::*member, const char* name, const char* where)
{
	rgb_color* self = static_cast<rgb_color*>(tolua_tousertype(state, 1, nullptr));
	if (self == nullptr)
		RaiseMemberSelfError(state, name);
	tolua_Error error;
	if (!tolua_isnumber(state, 2, 0, &error))
		RaiseAssignmentError(state, &error);
	uint8_t value = 0;
	if (ByteArgument(state, 2, 0, where, &value))
		self->*member = value;
	return 0;
}

static int GetR(lua_State* state) { return GetByte(state, &rgb_color::r, "r"); }
static int GetG(lua_State* state) { return GetByte(state, &rgb_color::g, "g"); }
static int GetB(lua_State* state) { return GetByte(state, &rgb_color::b, "b"); }
static int GetA(lua_State* state) { return GetByte(state, &rgb_color::a, "a"); }
static int SetR(lua_State* state) { return SetByte(state, &rgb_color::r, "r", "rgb_color.r"); }
static int SetG(lua_State* state) { return SetByte(state, &rgb_color::g, "g", "rgb_color.g"); }
static int SetB(lua_State* state) { return SetByte(state, &rgb_color::b, "b", "rgb_color.b"); }
static int SetA(lua_State* state) { return SetByte(state, &rgb_color::a, "a", "rgb_color.a"); }

int
OpenQEModule(lua_State* state)
{
	tolua_QE_open(state);
	tolua_module(state, nullptr, 0);
	tolua_beginmodule(state, nullptr);
	tolua_beginmodule(state, "QE");
	tolua_beginmodule(state, "rgb_color");
	tolua_variable(state, "r", GetR, SetR);
	tolua_variable(state, "g", GetG, SetG);
	tolua_variable(state, "b", GetB, SetB);
	tolua_variable(state, "a", GetA, SetA);
	tolua_endmodule(state);
	tolua_endmodule(state);
	tolua_endmodule(state);
	return 1;
}
