#include "scripting/bindings/qe_gui_module.h"

#include <tolua++.h>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "gui/qe_menu.h"
#include "gui/widgets/qe_popupdialog.h"
#include "gui/widgets/qe_popupmenu.h"
#include "scripting/bindings/binding_support.h"
#include "scripting/bindings/qe_gui_bindings.h"
#include "scripting/luahost.h"
#include "scripting/qe_simpledialog.h"

// The script function SimpleDialog: a dialog that no Lua handle owns, the
// table's fields copied onto its handle, registered under its name.
static const char kSimpleDialogText[] =
	"function QE.GUI.SimpleDialog(title, subClass)\n"
	"local d = QE.GUI.QE_SimpleDialog:new(title)\n"
	"for k, v in pairs(subClass) do d[k] = v end\n"
	"QE.GUI.SimpleDialogRegister(d)\n"
	"return d\n"
	"end\n";
static const char kSimpleDialogChunk[] = "tolua: embedded Lua code 1";

// Raises the argument error of a hand-written binding, as the generated ones do.
[[noreturn]] static void
RaiseArgumentError(lua_State* state, const char* function, tolua_Error* error)
{
	lua_pushfstring(state, "#ferror in function '%s'.", function);
	const char* text = lua_tostring(state, -1);
	tolua_error(state, const_cast<char*>(text), error);
	for (;;) {}
}

[[noreturn]] static void
RaiseSelfError(lua_State* state, const char* operation)
{
	lua_pushfstring(state, "invalid 'self' in function '%s'", operation);
	const char* text = lua_tostring(state, -1);
	tolua_error(state, const_cast<char*>(text), nullptr);
	for (;;) {}
}

// The popup takes the menu over: a menu another popup held leaves that one,
// and the menu this popup held before is deleted, unless it is the same.
static int
PopupMenuSetMenu(lua_State* state)
{
	tolua_Error error;
	if (!tolua_isusertype(state, 1, "QE_PopupMenu", 0, &error)
		|| !tolua_isusertype(state, 2, "QE_Menu", 0, &error)
		|| !tolua_isnoobj(state, 3, &error))
		RaiseArgumentError(state, "SetMenu", &error);
	QE_PopupMenu* self = static_cast<QE_PopupMenu*>(tolua_tousertype(state, 1, nullptr));
	QE_Menu* menu = static_cast<QE_Menu*>(tolua_tousertype(state, 2, nullptr));
	if (self == nullptr)
		RaiseSelfError(state, "SetMenu");
	QE_Menu* previous = self->Menu();
	if (menu == previous)
		return 0;
	if (menu != nullptr && menu->Window() != nullptr)
		menu->Close();
	if (menu != nullptr && menu->PopupMenuButton() != nullptr
		&& menu->PopupMenuButton() != self)
		menu->PopupMenuButton()->ClearMenu();
	self->SetMenu(menu);
	if (previous != nullptr) {
		if (previous->Window() != nullptr)
			previous->Close();
		delete previous;
	}
	return 0;
}

// The button takes the dialog over: one another button held leaves it; a
// dialog shown in a window of its own stays that window's.
static int
PopupDialogSetDialog(lua_State* state)
{
	tolua_Error error;
	if (!tolua_isusertype(state, 1, "QE_PopupDialog", 0, &error)
		|| !tolua_isusertype(state, 2, "QE_Dialog", 0, &error)
		|| !tolua_isnoobj(state, 3, &error))
		RaiseArgumentError(state, "SetDialog", &error);
	QE_PopupDialog* self = static_cast<QE_PopupDialog*>(tolua_tousertype(state, 1, nullptr));
	QE_Dialog* dialog = static_cast<QE_Dialog*>(tolua_tousertype(state, 2, nullptr));
	if (self == nullptr)
		RaiseSelfError(state, "SetDialog");
	if (dialog != nullptr && dialog == self->Dialog())
		return 0;
	if (dialog != nullptr) {
		if (dialog->Window() != nullptr && !dialog->IsPopup())
			return 0;
		if (QE_PopupListener* holder = dialog->PopupButton()) {
			QE_PopupDialog* other = dynamic_cast<QE_PopupDialog*>(holder);
			if (other == nullptr)
				return 0;
			other->TakeDialog();
		}
	}
	self->SetDialog(dialog);
	if (dialog != nullptr) {
		LuaStateLock lock;
		QE_PtrArray& hosts = LuaHostList();
		for (int i = 0; i < hosts.Count(); i++)
			ReleaseCollectorOwnership(static_cast<LuaHost*>(hosts.GetItem(i))->State(), dialog);
	}
	return 0;
}

static int
SimpleDialogDelete(lua_State* state)
{
	tolua_Error error;
	if (!tolua_isusertype(state, 1, "QE_SimpleDialog", 0, &error)
		|| !tolua_isnoobj(state, 2, &error))
		RaiseArgumentError(state, "delete", &error);
	QE_SimpleDialog* self = static_cast<QE_SimpleDialog*>(tolua_tousertype(state, 1, nullptr));
	if (self == nullptr)
		RaiseSelfError(state, "delete");
	self->DeleteFromScript();
	return 0;
}

// The collector of a handle made with new_local.
static int
SimpleDialogCollect(lua_State* state)
{
	QE_SimpleDialog* self = static_cast<QE_SimpleDialog*>(tolua_tousertype(state, 1, nullptr));
	if (self != nullptr)
		self->DeleteFromScript();
	return 0;
}

static int
SimpleDialogRegister(lua_State* state)
{
	tolua_Error error;
	if (lua_isnil(state, 1)) {
		error.index = 1;
		error.array = 0;
		error.type = "QE_SimpleDialog";
		RaiseArgumentError(state, "SimpleDialogRegister", &error);
	}
	if (!tolua_isusertype(state, 1, "QE_SimpleDialog", 0, &error)
		|| !tolua_isnoobj(state, 2, &error))
		RaiseArgumentError(state, "SimpleDialogRegister", &error);
	QE_SimpleDialog* dialog = static_cast<QE_SimpleDialog*>(tolua_tousertype(state, 1, nullptr));
	if (dialog != nullptr)
		dialog->RegisterWithLua(state, 1);
	return 0;
}

// The runtime's own way of running embedded text keeps its errors to
// itself; this one reports them on the console.
static void
RunEmbeddedText(lua_State* state)
{
	int top = lua_gettop(state);
	int status = luaL_loadbuffer(state, kSimpleDialogText, sizeof(kSimpleDialogText) - 1,
		kSimpleDialogChunk);
	if (status == 0)
		status = lua_pcall(state, 0, 0, 0);
	if (status != 0) {
		lua_getglobal(state, "_ALERT");
		if (lua_isfunction(state, -1)) {
			lua_pushvalue(state, -2);
			lua_pcall(state, 1, 0, 0);
		}
	}
	lua_settop(state, top);
}

void
RegisterQEGUITypes(lua_State* state)
{
	static const char* const kTypes[] = {
		"QE_StaticText", "QE_PopupDialog", "QE_Divider", "QE_DynamicText", "QE_PopupMenu",
		"QE_RadioButton", "QE_TextControl", "QE_Matrix", "QE_SimpleDialog", "QE_Vector2",
		"rgb_color", "QE_BaseWidget", "QE_Point", "QE_AngleWidget", "QE_Vector3",
		"QE_Message", "QE_View", "QE_LayoutView", "QE_ColorSwatch", "QE_CheckBox",
		"QE_TextList", "QE_Dialog", "QE_Layer", "QE_Button", "QE_Rect", "QE_Menu",
		"QE_Graphics"
	};
	for (const char* name : kTypes)
		tolua_usertype(state, name);
}

int
OpenQEGUIModule(lua_State* state)
{
	tolua_open(state);	// nothing when the runtime is open already
	RegisterQEGUITypes(state);
	tolua_QE_GUI_open(state);
	tolua_module(state, nullptr, 0);
	tolua_beginmodule(state, nullptr);
	tolua_beginmodule(state, "QE");
	tolua_beginmodule(state, "GUI");
	tolua_beginmodule(state, "QE_PopupMenu");
	tolua_function(state, "SetMenu", PopupMenuSetMenu);
	tolua_endmodule(state);
	tolua_beginmodule(state, "QE_PopupDialog");
	tolua_function(state, "SetDialog", PopupDialogSetDialog);
	tolua_endmodule(state);
	tolua_beginmodule(state, "QE_SimpleDialog");
	tolua_function(state, "delete", SimpleDialogDelete);
	tolua_endmodule(state);
	tolua_endmodule(state);
	tolua_endmodule(state);
	tolua_endmodule(state);
	// The collector of new_local handles, in the class's metatable.
	luaL_getmetatable(state, "QE_SimpleDialog");
	if (lua_istable(state, -1)) {
		lua_pushstring(state, ".collector");
		lua_pushcfunction(state, SimpleDialogCollect);
		lua_rawset(state, -3);
	}
	lua_pop(state, 1);
	RunEmbeddedText(state);
	return 1;
}

int
OpenSimpleDialogModule(lua_State* state)
{
	tolua_module(state, nullptr, 0);
	tolua_beginmodule(state, nullptr);
	tolua_module(state, "QE", 0);
	tolua_beginmodule(state, "QE");
	tolua_module(state, "GUI", 0);
	tolua_beginmodule(state, "GUI");
	tolua_function(state, "SimpleDialogRegister", SimpleDialogRegister);
	tolua_endmodule(state);
	tolua_endmodule(state);
	tolua_endmodule(state);
	return 1;
}
