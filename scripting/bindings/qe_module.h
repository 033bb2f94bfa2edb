// scripting/bindings/qe_module.h: the script module QE, the program's value
// types and small utilities, registered into a Lua state. Its bindings are
// generated from qe.pkg; the byte members of rgb_color are written by hand.
#pragma once

struct lua_State;

// Opens the binding runtime (once per state), declares the types and
// registers the table QE. Answers 1.
int OpenQEModule(lua_State* state);
