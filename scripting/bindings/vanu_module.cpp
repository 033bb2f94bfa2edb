#include "scripting/bindings/vanu_module.h"

#include <initializer_list>

#include <tolua++.h>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "scripting/bindings/binding_support.h"
#include "scripting/bindings/vanu_bindings.h"
#include "scripting/keyevent.h"

// The key member: read as its one-character text; a write copies the first
// character of the text into the record's own buffer, so the record never
// points into text the script engine owns.
static int
GetKey(lua_State* state)
{
	KeyEvent* self = static_cast<KeyEvent*>(tolua_tousertype(state, 1, nullptr));
	if (self == nullptr)
		RaiseMemberSelfError(state, "key");
	tolua_pushstring(state, self->key);
	return 1;
}

static int
SetKey(lua_State* state)
{
	KeyEvent* self = static_cast<KeyEvent*>(tolua_tousertype(state, 1, nullptr));
	if (self == nullptr)
		RaiseMemberSelfError(state, "key");
	tolua_Error error;
	if (!tolua_isstring(state, 2, 0, &error))
		RaiseAssignmentError(state, &error);
	self->SetKey(tolua_tostring(state, 2, nullptr));
	return 0;
}

// The layer subclasses' tables get VanuLayer's own new and new_local: the
// runtime's lookup on a class table does not climb to the base for them, and
// with the copies the call reaches the check that wants VanuLayer's table.
static void
CopyLayerConstructors(lua_State* state)
{
	static const char* const kSubclasses[] = {
		"ImageLayer", "GroupLayer", "SwitchLayer", "ParticleLayer", "Mesh3DLayer"
	};
	int top = lua_gettop(state);
	lua_getglobal(state, "VANU");
	if (!lua_istable(state, -1)) {
		lua_settop(state, top);
		return;
	}
	lua_getfield(state, -1, "VanuLayer");
	int base = lua_gettop(state);
	for (const char* name : kSubclasses) {
		lua_getfield(state, base - 1, name);
		if (lua_istable(state, -1)) {
			for (const char* field : {"new", "new_local"}) {
				lua_pushstring(state, field);
				lua_pushstring(state, field);
				lua_rawget(state, base);
				lua_rawset(state, -3);
			}
		}
		lua_pop(state, 1);
	}
	lua_settop(state, top);
}

void
RegisterVanuTypes(lua_State* state)
{
	// The generator declares only the types the package uses; the module
	// declares every type its bindings take or give, its own and those of
	// QE and QE.GUI. A second declaration of a name leaves the type as it is.
	static const char* const kTypes[] = {
		"QE_ColorVector", "MouseEvent", "AnimColor", "VanuLayer", "QE_Graphics", "M_Shape",
		"QE_Vector2", "VanuDoc", "XGraphics", "ParticleLayer", "AnimVec3", "KeyEvent",
		"M_Mesh3D", "ImageLayer", "M_Bone", "M_Curve", "AnimString", "M_Skeleton", "VanuView",
		"ScriptPrefs", "AnimVal", "QE_String", "QE_Matrix", "QE_TextList", "AnimChannel",
		"ScriptInterface", "SwitchLayer", "M_Material3D", "QE_Point", "M_Face3D", "QE_Vector3",
		"M_Mesh", "QE_View", "AnimBool", "M_PointGroup", "QE_FontPreview", "M_Style", "M_Point",
		"Mesh3DLayer", "QE_MeshPreview", "AnimVec2", "rgb_color", "GroupLayer"
	};
	for (const char* name : kTypes)
		tolua_usertype(state, name);
}

int
OpenVanuModule(lua_State* state)
{
	tolua_open(state);	// nothing when the runtime is open already
	RegisterVanuTypes(state);
	tolua_VANU_open(state);
	tolua_module(state, nullptr, 0);
	tolua_beginmodule(state, nullptr);
	tolua_beginmodule(state, "VANU");
	tolua_beginmodule(state, "KeyEvent");
	tolua_variable(state, "key", GetKey, SetKey);
	tolua_endmodule(state);
	tolua_endmodule(state);
	tolua_endmodule(state);
	CopyLayerConstructors(state);
	FinishBindingRuntime(state);
	return 1;
}
