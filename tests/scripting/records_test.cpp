// tests/scripting/records_test.cpp: MouseEvent, KeyEvent and ScriptPrefs as
// scripts see them: member handles, the key text, the preference keys, and
// handles that outlive their record.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <tolua++.h>

#include "core/qe_message.h"
#include "scripting/keyevent.h"
#include "scripting/mouseevent.h"
#include "scripting/scriptprefs.h"
#include "tests/scripting/lua_fixture.h"

namespace records_test {

namespace {

class RecordsTest : public LuaFixture {
protected:
	// Publishes a C++ object as a Lua global without handing over ownership: the test keeps the
	// record alive, or destroys it on purpose. The class name must be the one the object's type is
	// registered under, as nothing here compares the two.
	void Expose(void* object, const char* className, const char* global)
	{
		tolua_pushusertype(fHost->State(), object, className);
		lua_setglobal(fHost->State(), global);
	}

	// Runs the Lua checks of support.lua and fails the test for each failure.
	void Check(const char* text)
	{
		// When the chunk itself raises an error, the check stops here and the collected failures
		// are not read.
		ASSERT_EQ(0, Run(text)) << (ConsoleLines().empty() ? "" : ConsoleLines().back().text);
		lua_State* state = fHost->State();
		lua_getglobal(state, "test_failures");
		for (int i = 1; i <= int(lua_objlen(state, -1)); i++) {
			lua_rawgeti(state, -1, i);
			ADD_FAILURE() << lua_tostring(state, -1);
			lua_pop(state, 1);
		}
		lua_pop(state, 1);
		// Starts the next Check of the same test with an empty table, so that no failure is
		// reported twice.
		Run("test_failures = {}");
	}
};

TEST_F(RecordsTest, MouseEventMembersAreHandlesToTheRecord)
{
	MouseEvent event;
	event.pt.Set(10, 20);
	event.startPt.Set(10, 20);
	event.shiftKey = true;
	event.penPressure = 0.5f;
	Expose(&event, "MouseEvent", "ev");
	// The handle pt stays in a global, so the next chunk can show that it still reads the live
	// record.
	Check("pt = ev.pt eq(pt.x, 10, 'pt.x') eq(ev.shiftKey, true, 'shiftKey')"
		" eq(ev.penPressure, 0.5, 'penPressure') eq(ev.view, nil, 'view')"
		" eq(rawequal(ev.pt, pt), true, 'the same member handle')");
	event.pt.Set(30, 40);	// the drag goes on; the press stays
	Check("eq(pt.x, 30, 'a member handle follows the record') eq(ev.startPt.x, 10, 'startPt')");
	// p is changed to 99 after the assignment; startPt.x staying at 7 shows that the values were
	// copied.
	Check("ev.vec.x = 2.5 ev.ctrlKey = true local p = QE.Point:new_local() p:Set(7, 8) ev.startPt = p"
		" p.x = 99");
	EXPECT_EQ(2.5f, event.vec.x);
	EXPECT_TRUE(event.ctrlKey);
	EXPECT_EQ(7, event.startPt.x);	// assigned from the handle's object, not tied to it
	// The doubled backslashes leave \n and \' for Lua to interpret, so the expected message has
	// real line breaks and quotes.
	Check("raises(function() ev.shiftKey = 'yes' end, 'invalid type in variable assignment.\\n"
		"     value is \\'string\\'; \\'boolean\\' expected.\\n', 'boolean member')");
}

TEST_F(RecordsTest, KeyEventKeyText)
{
	KeyEvent event;
	event.SetKeyCode('a');
	Expose(&event, "KeyEvent", "key");
	Check("eq(key.keyCode, 97, 'keyCode') eq(key.key, 'a', 'key')");
	// The low byte of -1 is 0xFF, which Lua writes as the decimal escape \255.
	event.SetKeyCode(-1);	// KEY_RETURN: the text holds the code's low byte
	Check("eq(key.keyCode, -1, 'special keyCode') eq(key.key, '\\255', 'special key')");
	Check("key.key = 'xyz'");
	EXPECT_STREQ("x", event.key);	// one character, copied into the record
	// Assigning nil is allowed and empties the text instead of raising an error.
	Check("key.key = nil");
	EXPECT_STREQ("", event.key);
}

TEST_F(RecordsTest, ScriptPrefsKeys)
{
	// The store is declared before the ScriptPrefs that points to it, so it is destroyed after it.
	QE_Message store;
	// These texts go straight into the store, past the setters. They show that a default stands in
	// only for a missing key: "yes" reads as false although the default is true, and "abc" reads
	// as 0, not 5.
	store.SetString("handOne", "1");
	store.SetString("handYes", "yes");
	store.SetString("notNumber", "abc");
	ScriptPrefs prefs(&store);
	Expose(&prefs, "ScriptPrefs", "prefs");
	Check(R"(
		prefs:SetBool("b", true)
		eq(prefs:GetBool("b", false), true, "bool round trip")
		eq(prefs:GetBool("handOne", false), true, "1 reads as true")
		eq(prefs:GetBool("handYes", true), false, "yes reads as false")
		eq(prefs:GetBool("missingBool", true), true, "missing bool")
		eq(prefs:GetInt("missing", 7), 7, "missing int")
		prefs:SetInt("i", -42)
		eq(prefs:GetInt("i", 0), -42, "int round trip")
		eq(prefs:GetInt("notNumber", 5), 0, "a stored text that is no number")
		prefs:SetFloat("f", 0.25)
		eq(prefs:GetFloat("f", 0), 0.25, "float round trip")
		eq(prefs:GetFloat("missingFloat", 1.5), 1.5, "missing float")
		prefs:SetString("s", 'say "hi"')
		eq(prefs:GetString("s", ""), "say hi", "quotes removed")
		eq(prefs:GetString("missingText", "dflt"), "dflt", "missing text")
		prefs:SetString("number", 12)
		eq(prefs:GetString("number", ""), "12", "a number passes a string check")
		eq(prefs:GetString("missingText", nil), nil, "a nil default")
		prefs:SetInt("n", "12")
		eq(prefs:GetInt("n", 0), 12, "a numeric string passes")
		raises(function() prefs:GetInt("x") end, "error in function 'GetInt'.\n     argument #3 is '[no object]'; 'number' expected.\n", "default missing")
	)");
	// Reads the raw texts behind the round trips: the quotes are already gone when a text is
	// stored, true is kept as TRUE, and 0.25 is written with six decimals.
	const char* text = nullptr;
	ASSERT_TRUE(store.GetString("s", text));
	EXPECT_STREQ("say hi", text);
	ASSERT_TRUE(store.GetString("b", text));
	EXPECT_STREQ("TRUE", text);
	ASSERT_TRUE(store.GetString("f", text));
	EXPECT_STREQ("0.250000", text);
}

TEST_F(RecordsTest, HandlesOfDestroyedRecordsAreInvalid)
{
	// Held by pointer so that the records can be destroyed in the middle of the test while the Lua
	// globals still refer to them.
	auto event = std::make_unique<MouseEvent>();
	auto key = std::make_unique<KeyEvent>();
	QE_Message store;
	auto prefs = std::make_unique<ScriptPrefs>(&store);
	Expose(event.get(), "MouseEvent", "ev");
	Expose(key.get(), "KeyEvent", "key");
	Expose(prefs.get(), "ScriptPrefs", "prefs");
	Check("pt = ev.pt");
	event.reset();
	key.reset();
	prefs.reset();
	// Reading a member, writing one and calling a method are tried separately, and each must
	// report the invalid self.
	Check(R"(
		raises(function() return ev.shiftKey end, "invalid 'self' in accessing variable 'shiftKey'", "mouse event")
		raises(function() ev.altKey = true end, "invalid 'self' in accessing variable 'altKey'", "mouse event set")
		raises(function() return key.key end, "invalid 'self' in accessing variable 'key'", "key event")
		raises(function() prefs:GetInt("a", 1) end, "invalid 'self' in function 'GetInt'", "prefs")
	)");
	// A new record at the same address gets a fresh handle, not the old one.
	auto again = std::make_unique<MouseEvent>();
	Expose(again.get(), "MouseEvent", "ev2");
	// Had the old handle been reused for the new record, rawequal would give true and ev would
	// seem alive again.
	Check("eq(ev2.shiftKey, false, 'a new record is reachable') eq(rawequal(ev, ev2), false, 'new handle')");
}

}	// namespace

}  // namespace records_test
