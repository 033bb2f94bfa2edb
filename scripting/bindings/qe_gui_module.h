// scripting/bindings/qe_gui_module.h: the script module QE.GUI: the toolkit's
// constants, the drawing context, views, widgets, menus, lists, layouts,
// scripted dialogs, file dialogs and alerts. Its bindings are generated from
// qe_gui.pkg; what the generator cannot say (who owns a dialog, a menu given
// to a popup, the registration of a dialog) is written by hand.
#pragma once

struct lua_State;

// Declares the module's 27 type names (a name declared again stays one type).
void RegisterQEGUITypes(lua_State* state);
// Opens the binding runtime (once per state), declares the types, registers
// the table QE.GUI and defines its script function SimpleDialog. Answers 1.
int OpenQEGUIModule(lua_State* state);
// Adds SimpleDialogRegister to QE.GUI. Answers 1.
int OpenSimpleDialogModule(lua_State* state);
