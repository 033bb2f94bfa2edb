// tests/scripting/handles_test.cpp: the type names the modules declare, and
// handles of model objects that the program destroys while a script holds
// them: a later use raises "invalid 'self'" and never reaches freed memory.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tolua++.h>

#include "core/qe_scripthandles.h"
#include "lib_vanu/animbool.h"
#include "lib_vanu/animcolor.h"
#include "lib_vanu/animstring.h"
#include "lib_vanu/animval.h"
#include "lib_vanu/animvec2.h"
#include "lib_vanu/animvec3.h"
#include "lib_vanu/m_bone.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_mesh3d.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_pointgroup.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/m_skeleton.h"
#include "lib_vanu/m_style.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "tests/scripting/lua_fixture.h"

namespace handles_test {

namespace {

const char* const kQETypes[] = {
	"QE_Rect", "QE_Point", "QE_ColorVector", "QE_Vector3", "QE_Matrix", "QE_Vector2", "rgb_color"
};

const char* const kVanuTypes[] = {
	"QE_ColorVector", "MouseEvent", "AnimColor", "VanuLayer", "QE_Graphics", "M_Shape",
	"QE_Vector2", "VanuDoc", "XGraphics", "ParticleLayer", "AnimVec3", "KeyEvent", "M_Mesh3D",
	"ImageLayer", "M_Bone", "M_Curve", "AnimString", "M_Skeleton", "VanuView", "ScriptPrefs",
	"AnimVal", "QE_String", "QE_Matrix", "QE_TextList", "AnimChannel", "ScriptInterface",
	"SwitchLayer", "M_Material3D", "QE_Point", "M_Face3D", "QE_Vector3", "M_Mesh", "QE_View",
	"AnimBool", "M_PointGroup", "QE_FontPreview", "M_Style", "M_Point", "Mesh3DLayer",
	"QE_MeshPreview", "AnimVec2", "rgb_color", "GroupLayer"
};

// A type is known to the runtime when it has its metatable under its name,
// and a handle of it passes the check of its "const" twin.
void
ExpectKnownType(lua_State* state, const char* name, const char* module)
{
	SCOPED_TRACE(std::string(module) + " type " + name);
	int top = lua_gettop(state);
	luaL_getmetatable(state, name);
	EXPECT_TRUE(lua_istable(state, -1));
	luaL_getmetatable(state, (std::string("const ") + name).c_str());
	EXPECT_TRUE(lua_istable(state, -1));
	lua_settop(state, top);
	int object = 0;	// never reached through the handle
	tolua_pushusertype(state, &object, name);
	tolua_Error error;
	int handle = lua_gettop(state);
	EXPECT_TRUE(tolua_isusertype(state, handle, name, 0, &error));
	EXPECT_TRUE(tolua_isusertype(state, handle, (std::string("const ") + name).c_str(), 0, &error));
	lua_settop(state, top);
	ScriptObjectDestroyed(&object);
}

class HandlesTest : public LuaFixture {
protected:
	void SetUp() override
	{
		LuaFixture::SetUp();
		lua_register(fHost->State(), "touch", Touch);
	}

	// touch(handle, type): what every generated method does before it calls
	// the program: the check of self, then its pointer, which must not be null.
	static int Touch(lua_State* state)
	{
		const char* type = luaL_checkstring(state, 2);
		tolua_Error error;
		if (!tolua_isusertype(state, 1, type, 0, &error))
			tolua_error(state, "#ferror in function 'Touch'.", &error);
		if (tolua_tousertype(state, 1, nullptr) == nullptr)
			tolua_error(state, "invalid 'self' in function 'Touch'", nullptr);
		lua_pushboolean(state, 1);
		return 1;
	}

	void Expose(void* object, const char* className, const char* global)
	{
		tolua_pushusertype(fHost->State(), object, className);
		lua_setglobal(fHost->State(), global);
	}

	void Check(const std::string& text)
	{
		ASSERT_EQ(0, Run(text.c_str())) << (ConsoleLines().empty() ? "" : ConsoleLines().back().text);
		lua_State* state = fHost->State();
		lua_getglobal(state, "test_failures");
		for (int i = 1; i <= int(lua_objlen(state, -1)); i++) {
			lua_rawgeti(state, -1, i);
			ADD_FAILURE() << lua_tostring(state, -1);
			lua_pop(state, 1);
		}
		lua_pop(state, 1);
		Run("test_failures = {}");
	}
};

TEST_F(HandlesTest, EveryDeclaredTypeIsKnown)
{
	LuaHost qeOnly;	// module QE alone declares its own seven
	qeOnly.OpenToolkitModules();
	for (const char* name : kQETypes)
		ExpectKnownType(qeOnly.State(), name, "QE");
	for (const char* name : kVanuTypes)
		ExpectKnownType(fHost->State(), name, "VANU");
	// Declared twice (by QE and by VANU), a name is still one type: a QE
	// vector made by a script passes VANU's check of the name.
	Check("v = QE.Vector2:new_local() eq(touch(v, 'QE_Vector2'), true, 'QE vector as VANU type')"
		" eq(tolua.type(v), 'QE_Vector2', 'type name')");
}

// One object that scripts can hold, made alone or inside an owner: make
// answers the object and leaves in owner what keeps it alive; releasing
// owner destroys it.
struct HeldCase {
	const char* label;
	const char* type;
	std::function<void*(std::shared_ptr<void>& owner)> make;
};

template <typename T, typename... Args>
std::function<void*(std::shared_ptr<void>&)>
Alone(Args... args)
{
	return [=](std::shared_ptr<void>& owner) {
		auto object = std::make_shared<T>(args...);
		owner = object;
		return static_cast<void*>(object.get());
	};
}

const std::vector<HeldCase>&
HeldCases()
{
	static const std::vector<HeldCase> cases = {
		{"value channel", "AnimVal", Alone<AnimVal>()},
		{"vector channel", "AnimVec2", Alone<AnimVec2>()},
		{"colour channel", "AnimColor", Alone<AnimColor>()},
		{"truth channel", "AnimBool", Alone<AnimBool>()},
		{"text channel", "AnimString", Alone<AnimString>()},
		{"3-D vector channel", "AnimVec3", Alone<AnimVec3>()},
		{"channel held as its base", "AnimChannel", Alone<AnimVal>()},
		{"point", "M_Point", Alone<M_Point>(0)},
		{"curve", "M_Curve", Alone<M_Curve>()},
		{"style", "M_Style", Alone<M_Style>(0)},
		{"shape", "M_Shape", Alone<M_Shape>(0)},
		{"point group", "M_PointGroup", Alone<M_PointGroup>()},
		{"mesh", "M_Mesh", Alone<M_Mesh>()},
		{"bone", "M_Bone", Alone<M_Bone>(0)},
		{"skeleton", "M_Skeleton", Alone<M_Skeleton>()},
		{"face", "M_Face3D", Alone<M_Face3D>()},
		{"material", "M_Material3D", Alone<M_Material3D>()},
		{"3-D mesh", "M_Mesh3D", Alone<M_Mesh3D>()},
		{"document", "VanuDoc", Alone<VanuDoc>()},
		{"point of a deleted mesh", "M_Point", [](std::shared_ptr<void>& owner) {
			auto mesh = std::make_shared<M_Mesh>();
			owner = mesh;
			QE_Vector2 pos(1.0f, 2.0f);
			mesh->AddPoint(pos, -1, 0);
			return static_cast<void*>(mesh->PointAt(mesh->GetNumPoints() - 1));
		}},
		// Enough objects go with these meshes for their handles to be swept at once.
		{"point of a deleted mesh of many points", "M_Point", [](std::shared_ptr<void>& owner) {
			auto mesh = std::make_shared<M_Mesh>();
			owner = mesh;
			for (int i = 0; i < 100; i++) {
				QE_Vector2 pos(float(i), 0.0f);
				mesh->AddPoint(pos, -1, 0);
			}
			return static_cast<void*>(mesh->PointAt(57));
		}},
		{"channel of a point of a deleted mesh of many points", "AnimVec2",
			[](std::shared_ptr<void>& owner) {
			auto mesh = std::make_shared<M_Mesh>();
			owner = mesh;
			for (int i = 0; i < 100; i++) {
				QE_Vector2 pos(float(i), 0.0f);
				mesh->AddPoint(pos, -1, 0);
			}
			return static_cast<void*>(&mesh->PointAt(99)->fAnimPos);
		}},
		{"channel of a deleted point", "AnimVec2", [](std::shared_ptr<void>& owner) {
			auto point = std::make_shared<M_Point>(0);
			owner = point;
			return static_cast<void*>(&point->fAnimPos);
		}},
		{"bone of a deleted skeleton", "M_Bone", [](std::shared_ptr<void>& owner) {
			auto skeleton = std::make_shared<M_Skeleton>();
			owner = skeleton;
			return static_cast<void*>(skeleton->AddBone(0));
		}},
		{"style of a deleted document", "M_Style", [](std::shared_ptr<void>& owner) {
			auto doc = std::make_shared<VanuDoc>();
			owner = doc;
			M_Style* style = new M_Style(0);
			doc->AddStyle(style);
			return static_cast<void*>(style);
		}},
		{"face of a deleted 3-D mesh", "M_Face3D", [](std::shared_ptr<void>& owner) {
			auto mesh = std::make_shared<M_Mesh3D>();
			owner = mesh;
			M_Face3D* face = new M_Face3D;
			face->numP = 3;
			mesh->AppendFace(face);
			return static_cast<void*>(face);
		}},
		{"material of a deleted 3-D mesh", "M_Material3D", [](std::shared_ptr<void>& owner) {
			auto mesh = std::make_shared<M_Mesh3D>();
			owner = mesh;
			M_Material3D* material = new M_Material3D;
			mesh->AddMaterial(material);
			return static_cast<void*>(material);
		}},
	};
	return cases;
}

TEST_F(HandlesTest, UseAfterDestructionRaisesInvalidSelf)
{
	for (const HeldCase& held : HeldCases()) {
		SCOPED_TRACE(held.label);
		std::shared_ptr<void> owner, other;
		void* object = held.make(owner);
		void* survivor = held.make(other);	// of the same kind, left alive
		ASSERT_NE(nullptr, object);
		Expose(object, held.type, "h");
		Expose(survivor, held.type, "alive");
		std::string type = std::string("'") + held.type + "'";
		Check("eq(touch(h, " + type + "), true, 'a live object is reachable')");
		owner.reset();
		Check("raises(function() touch(h, " + type + ") end, \"invalid 'self' in function 'Touch'\", "
			"'after destruction') eq(touch(alive, " + type + "), true, 'another object stays reachable')");
	}
}

TEST_F(HandlesTest, ALayerChannelDiesWithTheLayer)
{
	VanuLayer* layer = VanuLayer::CreateLayer(LT_GROUP);
	ASSERT_NE(nullptr, layer);
	Expose(layer, "VanuLayer", "layer");
	Expose(&layer->fAlpha, "AnimVal", "alpha");
	Check("layer.note = 'kept on the handle'");
	delete layer;
	Check(R"(
		raises(function() touch(alpha, 'AnimVal') end, "invalid 'self' in function 'Touch'", "channel")
		raises(function() layer:delete() end, "invalid 'self' in function 'delete'", "layer")
	)");
}

}	// namespace

}  // namespace handles_test
