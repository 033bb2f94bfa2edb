/*
** Lua binding: VANU
** Generated automatically by tolua++-1.0.93 from vanu.pkg; run tools/gen-bindings.
*/

/* Exported function */
TOLUA_API int  tolua_VANU_open (lua_State* tolua_S);

