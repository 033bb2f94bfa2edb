// scripting/bindings/vanu_module.h: the script module VANU, the scripts' door
// to the program: class tables with their bases and collectors, the event and
// preference records, and the module's constants. Generated from vanu.pkg;
// what the generator cannot say is added by hand in vanu_module.cpp (who owns
// a layer, what tolua.takeownership may take) and vanu_operations.cpp.
#pragma once

struct lua_State;

enum { MSG_BASE = -10000 };	// message numbers of the widgets scripts make

// Declares every type name the module's bindings use to the binding runtime
// (each with its "const" twin). The runtime must be open.
void RegisterVanuTypes(lua_State* state);
// Opens the binding runtime (once per state), declares the types and
// registers the table VANU. Answers 1.
int OpenVanuModule(lua_State* state);
