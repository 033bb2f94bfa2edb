-- The widget classes: how numbers are shown, how fields read and refuse
-- characters, what setting a value sends, and the value widgets' copies.
local G = QE.GUI
-- Widgets belong to the layout they are added to; this dialog holds the
-- ones the checks make alone, so that deleting it frees them.
local holder = G.SimpleDialog("holder", {})
local function keep(view) holder:GetLayout():AddChild(view); return view end

-- Number display.
local dynamic = keep(G.DynamicText("", 80))
cases({{3, "3.00"}, {"12", "12.00"}, {"abc", "abc"}, {-0.126, "-0.13"}, {"", ""}},
	function(c)
		dynamic:SetValue(c[1])
		eq(shown_text(dynamic), c[2], "DynamicText:SetValue(" .. tostring(c[1]) .. ")")
	end)
eq(shown_text(keep(G.StaticText(7))), "7", "a number label shows its text")

local function field(kind) return keep(G.TextControl(80, "", 0, kind)) end
cases({
	{G.FIELD_FLOAT, 2, "2"}, {G.FIELD_FLOAT, 1.5, "1.50"}, {G.FIELD_FLOAT, 1.2345, "1.2345"},
	{G.FIELD_FLOAT, 2.0000001, "2"}, {G.FIELD_TEXT, 0.25, "0.25"}, {G.FIELD_UFLOAT, 3.1, "3.10"},
	{G.FIELD_INT, 2.5, "3"}, {G.FIELD_INT, -2.5, "-3"}, {G.FIELD_UINT, 7.4, "7"},
	{G.FIELD_FLOAT, "12", "12"}, {G.FIELD_TEXT, "abc", "abc"},
}, function(c)
	local f = field(c[1])
	f:SetValue(c[2])
	eq(f:Value(), c[3], "kind " .. c[1] .. " SetValue(" .. tostring(c[2]) .. ")")
end)

-- Reading fields: 0 for empty or unreadable text, limited to +-1,000,000.
cases({
	{"2000000", 1000000, 1000000}, {"", 0, 0}, {"abc", 0, 0}, {"-2000000", -1000000, -1000000},
	{"12.75", 12, 12.75},
}, function(c)
	local f = field(G.FIELD_TEXT)
	f:SetValue(c[1])
	eq(f:IntValue(), c[2], "IntValue of " .. c[1])
	eq(f:FloatValue(), c[3], "FloatValue of " .. c[1])
end)

-- Field kinds refuse characters with a beep.
cases({
	{G.FIELD_UINT, "-", false}, {G.FIELD_UINT, ".", false}, {G.FIELD_UINT, "7", true},
	{G.FIELD_INT, "-", true}, {G.FIELD_INT, ".", false}, {G.FIELD_UFLOAT, ".", true},
	{G.FIELD_UFLOAT, "-", false}, {G.FIELD_NODIGITS, "5", false}, {G.FIELD_NODIGITS, "x", true},
	{G.FIELD_TEXT, "5", true},
}, function(c)
	local f = field(c[1])
	local before = beeps()
	type_key(f, c[2])
	local label = "kind " .. c[1] .. " typing " .. c[2]
	eq(f:Value(), c[3] and c[2] or "", label)
	eq(beeps() - before, c[3] and 0 or 1, label .. " beeps")
end)

-- The wheel steps number fields by their step, doubled with Shift, halved
-- with Ctrl, and sends the field's message; unsigned kinds stop at 0.
local stepped = {}
local wheelDialog = G.SimpleDialog("Wheel", {
	HandleMessage = function(self, msg) table.insert(stepped, msg) end })
cases({
	{G.FIELD_FLOAT, nil, 1, 0, "1.25"}, {G.FIELD_FLOAT, 2, 1, 0, "3"},
	{G.FIELD_FLOAT, 2, 1, 1, "5"}, {G.FIELD_FLOAT, 2, 1, 2, "2"},
	{G.FIELD_INT, nil, -0.25, 0, "0"}, {G.FIELD_UINT, nil, -3, 0, "0"},
	{G.FIELD_UFLOAT, nil, -9, 0, "0"},
}, function(c, i)
	local f = G.TextControl(60, "1", -9600 - i, c[1])
	wheelDialog:GetLayout():AddChild(f)
	if c[2] then f:SetWheelInc(c[2]) end
	wheel(f, c[3], c[4])
	eq(f:Value(), c[5], "wheel case " .. i)
	eq(stepped[#stepped], -9600 - i, "wheel case " .. i .. " sends the field's message")
end)
wheelDialog:delete()

-- Setting a check box sends nothing; a click sends its message.
local heard = {}
local dialog = G.SimpleDialog("Widgets", {
	HandleMessage = function(self, msg) table.insert(heard, msg) end })
local layout = dialog:GetLayout()
local box = G.CheckBox("Box", -9100)
layout:AddChild(box)
box:SetValue(true)
eq(box:Value(), true, "SetValue(true)")
eq(#heard, 0, "SetValue sends nothing")
click(box)
eq(box:Value(), false, "a click toggles")
eq(table.concat(heard, ","), "-9100", "a click sends the box's message")

-- Setting a radio button tells its siblings: radio buttons clear, the
-- others pass -1012 up; a click then sends the button's own message too.
heard = {}
layout:PushV()
local first = G.RadioButton("One", -9201)
local second = G.RadioButton("Two", -9202)
layout:AddChild(first)
layout:AddChild(second)
layout:AddChild(G.StaticText("beside"))
layout:AddChild(G.Button("also beside", -9300))
layout:Pop()
first:SetValue(true)
eq(table.concat(heard, ","), "-1012,-1012", "SetValue(true): -1012 from each other sibling")
heard = {}
click(second)
eq(first:Value(), false, "the sibling radio button cleared")
eq(second:Value(), true, "the clicked one is set")
eq(table.concat(heard, ","), "-1012,-1012,-9202", "a click: the siblings, then its message")

-- The colour swatch hands out copies; without alpha it stays opaque.
local swatch = keep(G.ColorSwatch(false))
local colour = swatch:Value()
eq(colour.r + colour.g + colour.b + colour.a, 1020, "a new swatch is opaque white")
colour.r = 10
colour.a = 20
eq(swatch:Value().r, 255, "changing the copy leaves the swatch")
swatch:SetValue(colour)
eq(swatch:Value().r, 10, "SetValue takes the colour")
eq(swatch:Value().a, 255, "without alpha the alpha byte is 255")
local alphaSwatch = keep(G.ColorSwatch(true))
alphaSwatch:SetValue(colour)
eq(alphaSwatch:Value().a, 20, "with alpha it keeps alpha")

-- The angle widget wraps by whole turns; values that are no number or too
-- large to wrap return at once.
local angle = keep(G.AngleWidget())
cases({
	{-math.pi / 2, 3 * math.pi / 2}, {5 * math.pi, math.pi}, {0.5, 0.5},
	{0 / 0, 0}, {1 / 0, 0}, {-1e38, nil},
}, function(c)
	angle:SetValue(c[1])
	local value = angle:Value()
	local label = "AngleWidget:SetValue(" .. tostring(c[1]) .. ")"
	if c[2] then near(value, c[2], 1e-5, label) end
	if not (value >= 0 and value < 2 * math.pi) then fail(label, "out of 0..2pi: " .. value) end
end)

-- Popup menu and popup dialog before anything was set.
local popup = keep(G.PopupMenu(100))
eq(popup:Menu(), nil, "PopupMenu:Menu before SetMenu")
local pd = keep(G.PopupDialog("More"))
eq(pd:Dialog(), nil, "PopupDialog:Dialog before SetDialog")

-- Enable on a layout reaches every view inside.
local outer = G.SimpleDialog("Enable", {})
local inner = G.Button("inner")
outer:GetLayout():AddChild(inner)
outer:GetLayout():Enable(false)
eq(inner:IsEnabled(), false, "Enable(false) reaches the children")
outer:GetLayout():Enable(true)
eq(inner:IsEnabled(), true, "Enable(true) too")
inner:Redraw()

dialog:delete()
outer:delete()
holder:delete()
eq(live_dialogs(), 0, "the dialogs are gone")
