-- Module QE.GUI: its constants, the file dialogs through the path receiver,
-- the alert box, the widget factories and the argument checks.
local G = QE.GUI

local function expected(position, provided, wanted)
	return "\n     argument #" .. position .. " is '" .. provided .. "'; '" .. wanted
		.. "' expected.\n"
end

cases({
	{"KEY_RETURN", -1}, {"KEY_ESCAPE", -2}, {"KEY_TAB", -3}, {"KEY_BACKSPACE", -4},
	{"KEY_DELETE", -5}, {"KEY_HOME", -6}, {"KEY_END", -7}, {"KEY_PAGEUP", -8},
	{"KEY_PAGEDOWN", -9}, {"KEY_LEFT", -10}, {"KEY_UP", -11}, {"KEY_RIGHT", -12},
	{"KEY_DOWN", -13}, {"KEY_F1", -20}, {"KEY_F2", -21}, {"KEY_F6", -25}, {"KEY_F11", -30},
	{"KEY_F12", -31},
	{"FOLLOW_LEFT", 1}, {"FOLLOW_TOP", 2}, {"FOLLOW_RIGHT", 4}, {"FOLLOW_BOTTOM", 8},
	{"DEFAULT_PADDING", 8}, {"DEFAULT_INDENT", 16},
	{"ALIGN_LEFT", 0}, {"ALIGN_TOP", 0}, {"ALIGN_CENTER", 1}, {"ALIGN_RIGHT", 2},
	{"ALIGN_BOTTOM", 2}, {"ALIGN_FILL", 3},
	{"FIELD_TEXT", 0}, {"FIELD_INT", 1}, {"FIELD_FLOAT", 2}, {"FIELD_UINT", 3},
	{"FIELD_UFLOAT", 4}, {"FIELD_NODIGITS", 5},
	{"MSG_OK", -1006}, {"MSG_CANCEL", -1007},
	{"ALERT_INFO", 0}, {"ALERT_WARNING", 1}, {"ALERT_QUESTION", 2},
}, function(c) eq(G[c[1]], c[2], c[1]) end)

local constants = 0
for name, value in pairs(G) do
	if type(value) == "number" then constants = constants + 1 end
end
eq(constants, 48, "number of constants")
eq(G.KEY_F13, nil, "no name past F12")

-- The classes of the module, each under its type name.
for _, name in ipairs({"QE_Message", "QE_Graphics", "QE_View", "QE_BaseWidget",
		"QE_StaticText", "QE_DynamicText", "QE_Divider", "QE_Button", "QE_CheckBox",
		"QE_RadioButton", "QE_TextControl", "QE_Menu", "QE_PopupMenu", "QE_PopupDialog",
		"QE_TextList", "QE_ColorSwatch", "QE_AngleWidget", "QE_LayoutView",
		"QE_SimpleDialog"}) do
	eq(type(G[name]), "table", name .. " is a class table")
end
eq(G.QE_Layer, nil, "QE_Layer has no class table")
eq(G.QE_Dialog, nil, "QE_Dialog has no class table")
eq(type(G.SimpleDialog), "function", "SimpleDialog")
eq(type(G.SimpleDialogRegister), "function", "SimpleDialogRegister")

-- The file dialogs: the chosen path, "" for a cancel even after a path.
answer_file("/tmp/scene.vanu")
eq(G.OpenFile("Pick one"), "/tmp/scene.vanu", "OpenFile answered")
local count, title, save = file_asked()
eq(title, "Pick one", "OpenFile title")
eq(save, false, "OpenFile opens")
answer_file(nil)
eq(G.OpenFile("Again"), "", "OpenFile cancelled after a path")
answer_file("/tmp/out.png")
eq(G.SaveFile("Store"), "/tmp/out.png", "SaveFile answered")
count, title, save = file_asked()
eq(save, true, "SaveFile saves")
eq(count, 3, "one dialog per call")
answer_file(nil)
eq(G.SaveFile("Store"), "", "SaveFile cancelled")
raises(function() G.OpenFile({}) end,
	"error in function 'OpenFile'." .. expected(1, "table", "string"), "OpenFile with a table")

-- Alerts: a left-out first button is "OK", an explicit nil leaves it out.
cases({
	{{n = 2, G.ALERT_INFO, "one line"}, {"one line", "<nil>", "<nil>", "OK", "<nil>", "<nil>"}},
	{{n = 5, G.ALERT_INFO, "a", nil, nil, nil}, {"a", "<nil>", "<nil>", "<nil>", "<nil>", "<nil>"}},
	{{n = 7, G.ALERT_QUESTION, "a", "b", "c", "Yes", "No", "Later"}, {"a", "b", "c", "Yes", "No", "Later"}},
	{{n = 4, G.ALERT_WARNING, 12, nil, 3.5}, {"12", "<nil>", "3.5", "OK", "<nil>", "<nil>"}},
}, function(c, i)
	answer_alert(i - 1)
	eq(G.Alert(unpack(c[1], 1, c[1].n)), i - 1, "Alert " .. i .. " answers")
	local _, kind, texts = alert_asked()
	eq(kind, c[1][1], "Alert " .. i .. " kind")
	eq(table.concat(texts, "|"), table.concat(c[2], "|"), "Alert " .. i .. " texts")
end)
raises(function() G.Alert() end,
	"error in function 'Alert'." .. expected(1, "[no object]", "number"), "Alert without kind")

-- Widget factories.
local button = G.Button("Go")
eq(tolua.type(button), "QE_Button", "Button's class")
local label = G.StaticText(42)
local holder = G.SimpleDialog("holder", {})
holder:GetLayout():AddChild(label)
eq(tolua.type(label), "QE_StaticText", "a number is a label")
local list = G.TextList(200, 100)
holder:GetLayout():AddChild(list)
local l, t, r, b = frame(list)
eq(r - l + 1, 200, "TextList width")
eq(b - t + 1, 100, "TextList height")
local w, h = preferred(list)
eq(w, 200, "TextList preferred width")
eq(h, 100, "TextList preferred height")
raises(function() G.Button() end,
	"error in function 'Button'." .. expected(1, "[no object]", "string"), "Button without label")
raises(function() G.TextControl(80, "x", 0, 0, 1) end,
	"error in function 'TextControl'." .. expected(5, "number", "[no object]"),
	"TextControl with one argument too many")

-- A button made with its label only sends 0, which a dialog ignores.
local heard = {}
local dialog = G.SimpleDialog("Messages", {
	HandleMessage = function(self, msg) table.insert(heard, msg) end })
dialog:GetLayout():AddChild(button)
click(button)
eq(#heard, 0, "a button with message 0 reaches no callback")
dialog:delete()
holder:delete()

-- QE_Message's one member.
eq(type(G.QE_Message.new), "nil", "QE_Message cannot be made by scripts")
