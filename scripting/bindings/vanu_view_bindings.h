/*
** Lua binding: VANU_VIEW
** Generated automatically by tolua++-1.0.93 from vanu_view.pkg; run tools/gen-bindings.
*/

/* Exported function */
TOLUA_API int  tolua_VANU_VIEW_open (lua_State* tolua_S);

