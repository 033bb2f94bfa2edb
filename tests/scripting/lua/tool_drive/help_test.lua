-- The help page beside the program: every tool of the toolbox list with its
-- key, every menu script, and the layer-script example of examples/, which
-- runs as the page says.

local function read(path)
	local file = io.open(path, "r")
	if file == nil then
		fail("reading", "cannot open " .. path)
		return ""
	end
	local text = file:read("*a")
	file:close()
	return text
end

local function escaped(text)
	text = string.gsub(text, "&", "&amp;")
	text = string.gsub(text, "<", "&lt;")
	return (string.gsub(text, ">", "&gt;"))
end

local function contains(text, part)
	return string.find(text, part, 1, true) ~= nil
end

local help = read(SOURCE_ROOT .. "/app/help.html")

-- Every tool of the list: its row names it (by its label) and its key.
local list = read(SOURCE_ROOT .. "/scripts/tool/_tool_list.txt")
local count = 0
for name, key in string.gfind and string.gfind(list, "tool%s+(%S+)%s+(%S+)")
		or string.gmatch(list, "tool%s+(%S+)%s+(%S+)") do
	count = count + 1
	local label = getglobal and getglobal(name) or _G[name]
	local row = "<tr><td>" .. label:UILabel() .. "</td><td><kbd>" .. string.upper(key) .. "</kbd></td>"
	eq(contains(help, row), true, name .. " has its row with its key")
end
eq(count, 20, "the list names twenty tools")

-- Every menu script, under its label.
for _, label in ipairs({ "Select All", "Select None", "Select Inverse", "Select Connected",
		"Rectangle...", "Oval...", "Key Selected Points", "Name Point Group...",
		"Duplicate Layer" }) do
	eq(contains(help, label .. "</b>:"), true, "the menu script " .. label .. " is described")
end

-- The example is shown as it is in examples/.
local example = read(SOURCE_ROOT .. "/examples/swing.lua")
eq(contains(help, "<pre><code>" .. escaped(example) .. "</code></pre>"), true,
	"the page shows examples/swing.lua as it is")

-- And it swings its layer: 20 degrees each way, a full swing in 24 frames.
local doc = document(SOURCE_ROOT .. "/examples/swing.vanu")
allow_layer_scripts(doc)
local layer = doc:Layer(0)
cases({
	{ frame = 0, angle = 0 },
	{ frame = 6, angle = math.rad(20) },
	{ frame = 12, angle = 0 },
	{ frame = 18, angle = -math.rad(20) },
}, function(row)
	set_frame(doc, row.frame)
	near(layer.fRotationZ.value, row.angle, 1e-5, "the swing at frame " .. row.frame)
end)
