// tests/scripting/lua_files_test.cpp: runs every Lua test file of lua/ in a
// fresh host; a file passes when it runs to its end without a failed check.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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

class LuaFile : public LuaFixture, public ::testing::WithParamInterface<std::string> {};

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
