#include "scripting/bindings/vanu_module.h"

#include <initializer_list>
#include <string>

#include <tolua++.h>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanulayer.h"
#include "scripting/bindings/binding_support.h"
#include "scripting/bindings/vanu_bindings.h"
#include "scripting/bindings/vanu_operations.h"
#include "scripting/bindings/vanu_view_bindings.h"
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

// Ownership across the script boundary. The program owns every object it
// hands to scripts; a script owns only what it made with a class's new (until
// it deletes it) and what it made with new_local (then Lua's collector owns
// it). The registry table kScriptMadeTable holds the addresses of the objects
// scripts made, so that tolua.takeownership can refuse every other object:
// the collector would free memory the program still uses.
static const char* const kScriptMade = kScriptMadeTable;

static void
MarkScriptMade(lua_State* state, void* object, bool made)
{
	if (object == nullptr)
		return;
	lua_getfield(state, LUA_REGISTRYINDEX, kScriptMade);
	if (!lua_istable(state, -1)) {
		lua_pop(state, 1);
		return;
	}
	lua_pushlightuserdata(state, object);
	if (made)
		lua_pushboolean(state, 1);
	else
		lua_pushnil(state);
	lua_rawset(state, -3);
	lua_pop(state, 1);
}

static bool
IsScriptMade(lua_State* state, void* object)
{
	lua_getfield(state, LUA_REGISTRYINDEX, kScriptMade);
	bool made = false;
	if (lua_istable(state, -1) && object != nullptr) {
		lua_pushlightuserdata(state, object);
		lua_rawget(state, -2);
		made = lua_toboolean(state, -1) != 0;
		lua_pop(state, 1);
	}
	lua_pop(state, 1);
	return made;
}

// The object a handle at index points to; null for anything else.
static void*
HandleObject(lua_State* state, int index)
{
	if (!lua_isuserdata(state, index) || lua_islightuserdata(state, index))
		return nullptr;
	return *static_cast<void**>(lua_touserdata(state, index));
}

// Lua's collector no longer frees the object.
static void
EndLuaOwnership(lua_State* state, void* object)
{
	lua_getfield(state, LUA_REGISTRYINDEX, "tolua_gc");
	if (lua_istable(state, -1)) {
		lua_pushlightuserdata(state, object);
		lua_pushnil(state);
		lua_rawset(state, -3);
	}
	lua_pop(state, 1);
}

// The wrapped binding is called in this C function's own frame, not through
// lua_call, so that its errors keep the script's position.
static lua_CFunction
Wrapped(lua_State* state)
{
	return lua_tocfunction(state, lua_upvalueindex(1));
}

// new and new_local: the object made is remembered as the script's.
static int
NewMadeByScript(lua_State* state)
{
	int base = lua_gettop(state);
	int results = Wrapped(state)(state);
	if (results > 0 && lua_gettop(state) > base)
		MarkScriptMade(state, HandleObject(state, -1), true);
	return results;
}

// Whether Lua's collector would delete the object when its handle goes.
static bool
IsCollectorOwned(lua_State* state, void* object)
{
	lua_getfield(state, LUA_REGISTRYINDEX, "tolua_gc");
	bool owned = false;
	if (lua_istable(state, -1) && object != nullptr) {
		lua_pushlightuserdata(state, object);
		lua_rawget(state, -2);
		owned = !lua_isnil(state, -1);
		lua_pop(state, 1);
	}
	lua_pop(state, 1);
	return owned;
}

// "<class>:<operation> - <reason>" in red on the console.
static void
ReportRefusal(lua_State* state, const char* operation, const char* reason)
{
	std::string line = tolua_typename(state, 1);
	lua_pop(state, 1);	// tolua_typename leaves the name on the stack
	line += ":";
	line += operation;
	line += " - ";
	line += reason;
	ReportScriptError(line.c_str());
}

// delete of a class of another module: only what a script made or what
// Lua's collector owns (a value returned by value) is freed, and it leaves
// the collector and every handle first, so nothing frees it a second time.
static int
DeleteMadeByScript(lua_State* state)
{
	void* object = HandleObject(state, 1);
	if (object != nullptr && !IsScriptMade(state, object) && !IsCollectorOwned(state, object)) {
		ReportRefusal(state, "delete", "the program owns this object");
		return 0;
	}
	int results = Wrapped(state)(state);	// raises before freeing on bad arguments
	if (object != nullptr)
		InvalidateHandles(state, object);
	return results;
}

// A class collector, called by the runtime with the handle alone, or by a
// script that reached it through the metatable: it frees only an object the
// collector still owns.
static int
CollectMadeByScript(lua_State* state)
{
	void* object = HandleObject(state, 1);
	if (!IsCollectorOwned(state, object)) {
		ReportRefusal(state, "collect", "Lua's collector does not own this object");
		return 0;
	}
	int results = Wrapped(state)(state);
	InvalidateHandles(state, object);
	return results;
}

// The layer as the script gave it in position 1 of delete or of the collector.
static VanuLayer*
LayerAt(lua_State* state, int index)
{
	return static_cast<VanuLayer*>(tolua_tousertype(state, index, nullptr));
}

// VanuLayer:delete(): refused, with a red line on the console, for a layer
// that a document or a group owns.
static int
DeleteLayer(lua_State* state)
{
	tolua_Error error;
	if (!tolua_isusertype(state, 1, "VanuLayer", 0, &error) || !tolua_isnoobj(state, 2, &error)) {
		tolua_error(state, "#ferror in function 'delete'.", &error);
		return 0;
	}
	VanuLayer* self = LayerAt(state, 1);
	if (self == nullptr) {
		tolua_error(state, "invalid 'self' in function 'delete'", nullptr);
		return 0;
	}
	if (IsLayerPlaced(self)) {
		ReportScriptError("VanuLayer:delete - the layer belongs to a document or group");
		return 0;
	}
	delete self;	// its destructor empties every handle of it
	return 0;
}

// The collector of a layer made with new_local: a layer placed into a
// document or group since stays there. The script operations that place
// layers end Lua's ownership first, so this is the program placing one.
static int
CollectLayer(lua_State* state)
{
	VanuLayer* self = LayerAt(state, 1);
	if (self == nullptr)
		return 0;
	if (IsLayerPlaced(self))
		ReportScriptError("VanuLayer:collect - the layer belongs to a document or group");
	else
		delete self;
	return 0;
}

// ScriptInterface's PlaceLayerInGroup and PlaceLayerBehindAnother: a layer
// that now sits in the document is the program's, so Lua's collector lets go
// of a layer made with new_local.
static int
PlaceLayer(lua_State* state)
{
	VanuLayer* layer = nullptr;
	tolua_Error error;
	if (tolua_isusertype(state, 2, "VanuLayer", 0, &error))
		layer = LayerAt(state, 2);
	int results = Wrapped(state)(state);
	if (layer != nullptr && IsLayerPlaced(layer))
		EndLuaOwnership(state, layer);
	return results;
}

// tolua.takeownership: only for an object that a script made and that no
// document or group has taken over since.
static int
TakeOwnership(lua_State* state)
{
	void* object = HandleObject(state, 1);
	if (object != nullptr) {
		tolua_Error error;
		bool layer = tolua_isusertype(state, 1, "VanuLayer", 0, &error) != 0;
		if (!IsScriptMade(state, object) || (layer && IsLayerPlaced(LayerAt(state, 1)))) {
			ReportScriptError("tolua.takeownership - the program owns this object");
			lua_pushboolean(state, 0);
			return 1;
		}
	}
	return Wrapped(state)(state);
}

// Replaces table[name] (at index) by a closure of wrapper over it, when it is
// a C function.
static void
WrapField(lua_State* state, int table, const char* name, lua_CFunction wrapper)
{
	lua_pushstring(state, name);
	lua_rawget(state, table);
	if (lua_iscfunction(state, -1)) {
		lua_pushcclosure(state, wrapper, 1);
		lua_pushstring(state, name);
		lua_insert(state, -2);
		lua_rawset(state, table);
	} else {
		lua_pop(state, 1);
	}
}

static void
SetField(lua_State* state, int table, const char* name, lua_CFunction function)
{
	lua_pushstring(state, name);
	lua_pushcfunction(state, function);
	lua_rawset(state, table);
}

static const char* const kLayerClasses[] = {
	"VanuLayer", "ImageLayer", "GroupLayer", "SwitchLayer", "ParticleLayer", "Mesh3DLayer"
};

// Sets up the ownership rules above for every module registered so far.
static void
GuardOwnership(lua_State* state)
{
	int top = lua_gettop(state);
	lua_newtable(state);
	lua_setfield(state, LUA_REGISTRYINDEX, kScriptMade);

	// The layer classes' own delete and collector; every layer class needs
	// the collector, as a handle relabelled to a subclass is collected by
	// its current class.
	for (const char* name : kLayerClasses) {
		for (int twin = 0; twin < 2; twin++) {
			lua_pushfstring(state, twin == 0 ? "%s" : "const %s", name);
			lua_rawget(state, LUA_REGISTRYINDEX);
			if (lua_istable(state, -1))
				SetField(state, lua_gettop(state), ".collector", CollectLayer);
			lua_pop(state, 1);
		}
	}
	luaL_getmetatable(state, "VanuLayer");
	if (lua_istable(state, -1))
		SetField(state, lua_gettop(state), "delete", DeleteLayer);
	lua_pop(state, 1);

	// Every class table that makes objects, of every module.
	lua_pushnil(state);
	while (lua_next(state, LUA_REGISTRYINDEX) != 0) {
		if (lua_type(state, -2) == LUA_TSTRING && lua_istable(state, -1)) {
			int table = lua_gettop(state);
			lua_pushstring(state, "new");
			lua_rawget(state, table);
			bool makes = lua_iscfunction(state, -1);
			lua_pop(state, 1);
			if (makes) {
				WrapField(state, table, "new", NewMadeByScript);
				WrapField(state, table, "new_local", NewMadeByScript);
				lua_pushstring(state, "delete");
				lua_rawget(state, table);
				bool layerDelete = lua_tocfunction(state, -1) == DeleteLayer;
				lua_pop(state, 1);
				if (!layerDelete)
					WrapField(state, table, "delete", DeleteMadeByScript);
				lua_pushstring(state, ".collector");
				lua_rawget(state, table);
				bool layerCollector = lua_tocfunction(state, -1) == CollectLayer;
				lua_pop(state, 1);
				if (!layerCollector)
					WrapField(state, table, ".collector", CollectMadeByScript);
			}
		}
		lua_pop(state, 1);
	}

	luaL_getmetatable(state, "ScriptInterface");
	if (lua_istable(state, -1)) {
		int table = lua_gettop(state);
		WrapField(state, table, "PlaceLayerInGroup", PlaceLayer);
		WrapField(state, table, "PlaceLayerBehindAnother", PlaceLayer);
	}
	lua_pop(state, 1);

	lua_getglobal(state, "tolua");
	if (lua_istable(state, -1))
		WrapField(state, lua_gettop(state), "takeownership", TakeOwnership);
	lua_settop(state, top);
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
	tolua_VANU_VIEW_open(state);	// the view, the events and the previews, into VANU
	tolua_module(state, nullptr, 0);
	tolua_beginmodule(state, nullptr);
	tolua_beginmodule(state, "VANU");
	tolua_beginmodule(state, "KeyEvent");
	tolua_variable(state, "key", GetKey, SetKey);
	tolua_endmodule(state);
	tolua_endmodule(state);
	tolua_endmodule(state);
	GuardOwnership(state);
	CopyLayerConstructors(state);
	FinishBindingRuntime(state);
	return 1;
}
