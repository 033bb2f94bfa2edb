/*
** Lua binding: QE_GUI
** Generated automatically by tolua++-1.0.93 from qe_gui.pkg; run tools/gen-bindings.
*/

/* Exported function */
TOLUA_API int  tolua_QE_GUI_open (lua_State* tolua_S);

