-- Module QE: the utilities, the value types, their operators and overloads,
-- and the argument checks of their bindings.

local function expected(position, provided, wanted)
	return "\n     argument #" .. position .. " is '" .. provided .. "'; '" .. wanted
		.. "' expected.\n"
end

local function v2(x, y) local v = QE.Vector2:new_local(); v:Set(x, y); return v end
local function v3(x, y, z) local v = QE.Vector3:new_local(); v:Set(x, y, z); return v end
local function cv(r, g, b, a) local c = QE.ColorVector:new_local(); c:Set(r, g, b, a); return c end

cases({
	{"Round", {2.5}, 3}, {"Round", {-2.5}, -3}, {"Round", {-0.2}, 0}, {"Round", {0}, 0},
	{"Round", {16777217}, 16777216}, {"Round", {0/0}, 0},
	{"Round", {1e30}, 2147483647}, {"Round", {-1e30}, -2147483648},
	{"Clamp", {0/0, 0, 1}, 0}, {"Clamp", {5, 10, 0}, 10}, {"Clamp", {20, 10, 0}, 0},
	{"Clamp", {0.5, 0, 1}, 0.5},
	{"Lerp", {2, 0, 10}, 20}, {"Lerp", {0.25, 4, 8}, 5},
	{"Slerp", {0.5, 0, 10}, 5}, {"Slerp", {0.25, 0, 16}, 2.5}, {"Slerp", {2, 0, 10}, -40},
}, function(c)
	eq(QE[c[1]](unpack(c[2])), c[3], c[1] .. "(" .. table.concat(c[2], ", ") .. ")")
end)

eq(QE.X_AXIS, 0, "X_AXIS")
eq(QE.NEGZ_AXIS, 5, "NEGZ_AXIS")
eq(QE.FREE_AXIS, 6, "FREE_AXIS")

-- Snooze: negative counts return at once; the longest pause is 10 s.
QE.Snooze(-5)
QE.Snooze(0)
raises(function() QE.Snooze("x") end,
	"error in function 'Snooze'." .. expected(1, "string", "number"), "Snooze with text")

-- Byte members take the number truncated toward zero; one outside 0..255 is
-- refused with a line, as the generated setters refuse, and the byte is kept.
local color = QE.rgb_color:new_local()
local function console_count() return #console_lines() end
local function last_line()
	local lines = console_lines()
	return lines[#lines] and lines[#lines].text
end
cases({{1.9, 1}, {255, 255}, {0, 0}, {300}, {-1}, {256}, {2 ^ 32 + 2}, {-256.5}, {255.5},
	{math.huge}, {0 / 0}}, function(c)
	for _, member in ipairs({"r", "a"}) do
		color[member] = 7
		local before = console_count()
		color[member] = c[1]
		local label = "rgb_color." .. member .. " = " .. c[1]
		if c[2] ~= nil then
			eq(color[member], c[2], label)
			eq(console_count(), before, label .. " prints nothing")
		else
			eq(color[member], 7, label .. " is refused")
			eq(console_count(), before + 1, label .. " prints one line")
			eq(last_line(), "rgb_color." .. member .. " - number beyond the integer range", label)
		end
	end
end)
raises(function() color.g = "red" end,
	"invalid type in variable assignment.\n     value is 'string'; 'number' expected.\n",
	"rgb_color.g = text")

-- Colour vectors.
local white = QE.ColorVector:new_local()
eq(white.r + white.g + white.b + white.a, 4, "new ColorVector is (1, 1, 1, 1)")
local half = QE.ColorVector:new_local()
half:Set(0.5, 0.5, 0.5)
eq(half.a, 1, "Set with three numbers leaves alpha 1")
near(cv(1, 1, 1, 0):Mag(), math.sqrt(3), 1e-6, "Mag of (1, 1, 1, 0)")
local product = cv(0.5, 0.25, 1, 1) * cv(0.5, 0.5, 0.5, 0.5)
eq(product.r, 0.25, "colour times colour, r")
eq(product.g, 0.125, "colour times colour, g")
eq(product.a, 1, "colour times colour keeps the left alpha")
eq((cv(0.5, 0.25, 1, 1) * 2).r, 1, "colour times number")
local byte = QE.rgb_color:new_local()
byte.r = 255 byte.g = 0 byte.b = 51 byte.a = 255
local fromBytes = QE.ColorVector:new_local()
fromBytes:Set(byte)
near(fromBytes.b, 0.2, 1e-6, "Set from rgb_color divides by 255")
local bytes = cv(1, 0, 0.2, 1):AsColorStruct()
eq(tolua.type(bytes), "rgb_color", "AsColorStruct gives an rgb_color")
eq(bytes.b, 51, "AsColorStruct rounds to bytes")

-- Axes other than 0, 1 and 2 leave vectors and matrices as they are.
local v = v3(1, 2, 3)
v:Rotate(3, 1.0)
eq(v.x .. " " .. v.y .. " " .. v.z, "1 2 3", "Vector3 Rotate about axis 3")
local m = QE.Matrix:new_local()
m:Rotate(5, 1.0)
local probe = v3(1, 2, 3)
m:Transform(probe)
eq(probe.x .. " " .. probe.y .. " " .. probe.z, "1 2 3", "Matrix Rotate about axis 5")
local turn = QE.Vector3:new_local()
turn:Set(1, 0, 0)
turn:Rotate(2, math.pi / 2)
near(turn.y, 1, 1e-6, "Vector3 Rotate about Z")

-- Set overloads of Vector2.
local a = v2(3, 4)
local copy = QE.Vector2:new_local()
copy:Set(a)
eq(copy.x .. " " .. copy.y, "3 4", "Set with a Vector2 copies")
raises(function() copy:Set(1) end,
	"error in function 'Set'." .. expected(3, "[no object]", "number"), "Set with one number")

-- Operators give new values and leave both operands alone.
local b = v2(1, 2)
local sum = a + b
eq(sum.x .. " " .. sum.y, "4 6", "Vector2 sum")
eq(a.x .. " " .. a.y .. " " .. b.x .. " " .. b.y, "3 4 1 2", "operands unchanged")
eq(rawequal(sum, a) or rawequal(sum, b), false, "the sum is a new handle")
local doubled = a * 2
eq(doubled.x .. " " .. doubled.y .. " " .. a.x, "6 8 3", "vector times 2 doubles a copy")
eq((a - b).y, 2, "Vector2 difference")
eq((a / 2).x, 1.5, "Vector2 quotient")
eq((v3(1, 2, 3) + v3(1, 1, 1)).z, 4, "Vector3 sum")
raises(function() return 2 * a end, "Attempt to perform operation on an invalid operand",
	"number times vector")
raises(function() return a + 1 end,
	"error in function '.add'." .. expected(2, "number", "QE_Vector2"), "vector plus number")
raises(function() return QE.Vector2[".add"](nil, a) end,
	"invalid 'self' in function 'operator+'", "operator with a nil self")

-- Matrix Transform picks the homogeneous transform for a Vector3.
local scale = QE.Matrix:new_local()
scale:Translate(1, 2, 3)
local p3 = v3(1, 1, 1)
scale:Transform(p3)
eq(p3.x .. " " .. p3.y .. " " .. p3.z, "2 3 4", "Transform of a Vector3")
local p2 = v2(1, 1)
scale:Transform(p2)
eq(p2.x .. " " .. p2.y, "2 3", "Transform of a Vector2")
raises(function() scale:Transform(3) end,
	"error in function 'Transform'." .. expected(2, "number", "QE_Vector2"),
	"Transform of a number")
raises(function() QE.Matrix.Transform(nil, p3) end,
	"invalid 'self' in function 'TransformHomo'", "Transform with a nil self")

-- Construction, argument checks and results.
local point = QE.Point:new()
eq(point.x .. " " .. point.y, "0 0", "new Point")
point:delete()
raises(function() QE.Point.new() end,
	"error in function 'new'." .. expected(1, "[no object]", "QE_Point"), "new with a dot")
raises(function() QE.Vector2.Mag() end,
	"error in function 'Mag'." .. expected(1, "[no object]", "QE_Vector2"), "Mag with a dot")
raises(function() QE.Vector2.Mag(nil) end, "invalid 'self' in function 'Mag'", "Mag of nil")
raises(function() a:Mag(1) end,
	"error in function 'Mag'." .. expected(2, "number", "[no object]"), "one argument too many")
raises(function() a:Rotate(QE.Point) end,
	"error in function 'Rotate'." .. expected(2, "class QE_Point", "number"), "a class table")
raises(function() a:Rotate({}) end,
	"error in function 'Rotate'." .. expected(2, "table", "number"), "a plain table")
raises(function() a:Dot(point) end,
	"error in function 'Dot'." .. expected(2, "QE_Point", "QE_Vector2"), "a handle of another class")
a:Rotate("0")	-- a numeric string passes a number check
eq(a.x, 3, "Rotate by the text 0")
raises(function() a.x = nil end,
	"invalid type in variable assignment.\n     value is 'nil'; 'number' expected.\n",
	"member set to nil")

local r = QE.Rect:new_local()
r.left = 10 r.top = 10 r.right = 0 r.bottom = 0
r:Normalize()
eq(r.left .. " " .. r.right, "0 10", "Rect Normalize")
local inside = QE.Point:new_local()
inside:Set(10, 10)
eq(r:Contains(inside), true, "Rect Contains an edge")

-- A value result is a copy: changing the source later leaves it alone.
local source = v2(0, 2)
local unit = source:Norm()
source:Set(5, 5)
eq(unit.x .. " " .. unit.y, "0 1", "Norm result stays")
local zero = v3(0, 0, 0)
local u, w = QE.Vector3:new_local(), QE.Vector3:new_local()
zero:GetOrthogonals(u, w)
eq(u.x .. " " .. w.y, "1 1", "GetOrthogonals of a zero vector")

-- Private fields live on a handle.
a.label = "mine"
eq(a.label, "mine", "private field read back")
eq(b.label, nil, "private fields are per handle")
