// tests/scripting/lua_files_test.cpp: runs every Lua test file of lua/ in a
// fresh host; a file passes when it runs to its end without a failed check.
// The files reach documents through the functions of DocumentFunctions.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tolua++.h>

#include "core/qe_filestream.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "scripting/scriptinterface.h"
#include "tests/scripting/lua_fixture.h"

namespace lua_files_test {

namespace {

std::vector<std::string>
LuaTestFiles()
{
	std::vector<std::string> names;
	for (const auto& entry : std::filesystem::directory_iterator(VANU_LUA_TEST_DIR)) {
		std::string name = entry.path().filename().string();
		if (name.size() > 9 && name.compare(name.size() - 9, 9, "_test.lua") == 0)
			names.push_back(name);
	}
	std::sort(names.begin(), names.end());
	return names;
}

// The documents and script records the running file made; they outlive
// every handle of the file, as the program's objects do.
struct FileObjects {
	std::vector<std::unique_ptr<VanuDoc>> docs;
	std::vector<std::unique_ptr<ScriptInterface>> interfaces;
};
FileObjects* sObjects = nullptr;

// document(name): a document read from lua/data/<name>; without a name a new
// document. Its current frame is 0 and its first layer is current.
int
LuaDocument(lua_State* state)
{
	std::unique_ptr<VanuDoc> doc;
	if (lua_isstring(state, 1)) {
		std::string path = std::string(VANU_LUA_TEST_DIR) + "/data/" + lua_tostring(state, 1);
		QE_FileStream stream;
		if (stream.Open(path.c_str(), true) != 0)
			return luaL_error(state, "document: cannot open %s", path.c_str());
		doc.reset(new VanuDoc(&stream));
		if (doc->LoadFailed())
			return luaL_error(state, "document: cannot read %s", path.c_str());
	} else {
		doc.reset(new VanuDoc());
	}
	doc->SetCurFrame(0);
	if (doc->CountLayers() > 0)
		doc->SetCurrentLayer(doc->Layer(0));
	tolua_pushusertype(state, doc.get(), "VanuDoc");
	sObjects->docs.push_back(std::move(doc));
	return 1;
}

// data_path(name): the path of lua/data/<name>.
int
LuaDataPath(lua_State* state)
{
	std::string path = std::string(VANU_LUA_TEST_DIR) + "/data/" + luaL_checkstring(state, 1);
	lua_pushstring(state, path.c_str());
	return 1;
}

VanuDoc*
DocumentAt(lua_State* state, int index)
{
	VanuDoc* doc = static_cast<VanuDoc*>(tolua_tousertype(state, index, nullptr));
	if (doc == nullptr)
		luaL_error(state, "a document is expected");
	return doc;
}

// script_interface(doc): the record an entry point would get for the document.
int
LuaScriptInterface(lua_State* state)
{
	sObjects->interfaces.push_back(std::make_unique<ScriptInterface>(DocumentAt(state, 1), nullptr));
	tolua_pushusertype(state, sObjects->interfaces.back().get(), "ScriptInterface");
	return 1;
}

// undo(doc), redo(doc): the Edit menu's commands; true when there was a step.
int
LuaUndo(lua_State* state)
{
	VanuDoc* doc = DocumentAt(state, 1);
	bool could = doc->CanUndo();
	doc->Undo();
	lua_pushboolean(state, could);
	return 1;
}

int
LuaRedo(lua_State* state)
{
	VanuDoc* doc = DocumentAt(state, 1);
	bool could = doc->CanRedo();
	doc->Redo();
	lua_pushboolean(state, could);
	return 1;
}

// panel_delete(doc, layer): what the Layers window's delete does: the history
// emptied, the layer taken out of its group or the document and deleted.
int
LuaPanelDelete(lua_State* state)
{
	VanuDoc* doc = DocumentAt(state, 1);
	VanuLayer* layer = static_cast<VanuLayer*>(tolua_tousertype(state, 2, nullptr));
	if (layer == nullptr)
		return luaL_error(state, "panel_delete: a layer is expected");
	doc->PrepUndo(nullptr);
	if (layer->Parent() != nullptr)
		static_cast<GroupLayer*>(layer->Parent())->RemoveLayer(layer);
	else
		doc->RemoveLayer(layer);
	delete layer;
	return 0;
}

class LuaFile : public LuaFixture, public ::testing::WithParamInterface<std::string> {
protected:
	void SetUp() override
	{
		LuaFixture::SetUp();
		sObjects = &fObjects;
		lua_State* state = fHost->State();
		lua_register(state, "document", LuaDocument);
		lua_register(state, "data_path", LuaDataPath);
		lua_register(state, "script_interface", LuaScriptInterface);
		lua_register(state, "undo", LuaUndo);
		lua_register(state, "redo", LuaRedo);
		lua_register(state, "panel_delete", LuaPanelDelete);
	}

	void TearDown() override
	{
		LuaFixture::TearDown();	// the state goes first: its collector may still run
		fObjects = FileObjects();
		sObjects = nullptr;
	}

	FileObjects fObjects;
};

TEST_P(LuaFile, RunsWithoutFailures)
{
	std::string path = std::string(VANU_LUA_TEST_DIR) + "/" + GetParam();
	ASSERT_EQ(0, fHost->RunFile(path.c_str())) << "the file did not run to its end: "
		<< (ConsoleLines().empty() ? std::string() : ConsoleLines().back().text);
	lua_State* state = fHost->State();
	lua_getglobal(state, "test_failures");
	int count = int(lua_objlen(state, -1));
	for (int i = 1; i <= count; i++) {
		lua_rawgeti(state, -1, i);
		ADD_FAILURE() << GetParam() << ": " << lua_tostring(state, -1);
		lua_pop(state, 1);
	}
	lua_pop(state, 1);
}

INSTANTIATE_TEST_SUITE_P(Files, LuaFile, ::testing::ValuesIn(LuaTestFiles()),
	[](const ::testing::TestParamInfo<std::string>& info) {
		std::string name = info.param.substr(0, info.param.size() - 9);
		std::replace(name.begin(), name.end(), '-', '_');
		return name;
	});

}	// namespace

}  // namespace lua_files_test
