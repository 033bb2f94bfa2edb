/*
** Lua binding: QE
** Generated automatically by tolua++-1.0.93 from qe.pkg; run tools/gen-bindings.
*/

/* Exported function */
TOLUA_API int  tolua_QE_open (lua_State* tolua_S);

