-- Bindings of M_Mesh: counts, point building in both AddPoint forms, welding,
-- edges, shape order, selection, moves and point groups.

local doc = document()
local si = script_interface(doc)
si:SetSelLayer(si:CreateNewLayer(VANU.LT_VECTOR))
local mesh = si:Mesh()

local function vec2(x, y) local v = QE.Vector2:new_local() v:Set(x, y) return v end
local function red_count()
	local n = 0
	for _, line in ipairs(console_lines()) do
		if line.r == 255 and line.g == 0 and line.b == 0 then n = n + 1 end
	end
	return n
end
local function last_line()
	local lines = console_lines()
	return lines[#lines] and lines[#lines].text
end
local function reports(fn, text, label)
	local before = red_count()
	local a = fn()
	eq(red_count(), before + 1, label .. " prints one red line")
	eq(last_line(), text, label)
	return a
end
local function quiet(fn, label)
	local before = red_count()
	local a = fn()
	eq(red_count(), before, label .. " prints nothing")
	return a
end
local function counts()
	return {mesh:CountPoints(), mesh:CountCurves(), mesh:CountShapes(), mesh:CountGroups()}
end
local function same_counts(a, b, label)
	for i = 1, 4 do eq(a[i], b[i], label .. " count " .. i) end
end
-- A closed curve through the corners given as {x, y} pairs.
local function polygon(corners)
	mesh:AddLonePoint(vec2(corners[1][1], corners[1][2]), 0)
	for i = 2, #corners do mesh:AppendPoint(vec2(corners[i][1], corners[i][2]), 0) end
	mesh:Curve(mesh:CountCurves() - 1).fClosed = true
end

-- An empty mesh.
same_counts(counts(), {0, 0, 0, 0}, "empty mesh")
cases({
	{function() return mesh:Point(0) end, "M_Mesh:Point - out of range"},
	{function() return mesh:Curve(0) end, "M_Mesh:Curve - out of range"},
	{function() return mesh:Shape(-1) end, "M_Mesh:Shape - out of range"},
	{function() return mesh:Group(0) end, "M_Mesh:Group - out of range"},
}, function(c) eq(reports(c[1], c[2], c[2]), nil, c[2] .. " gives nil") end)
eq(mesh:ClosestPoint(vec2(0, 0)), -1, "ClosestPoint on an empty mesh")
local centre = mesh:SelectedCenter()
eq(centre.x == 0 and centre.y == 0, true, "SelectedCenter without points is (0, 0)")
mesh:AppendPoint(vec2(1, 1), 0)
eq(mesh:CountPoints(), 0, "AppendPoint without curves does nothing")
local lo, hi = vec2(0, 0), vec2(0, 0)
mesh:SelectedBounds(lo, hi)
eq(lo.x, 1000000, "SelectedBounds min without selection")
eq(hi.y, -1000000, "SelectedBounds max without selection")

-- First AddPoint form with -1: a two-point curve, the second point selected.
mesh:AddPoint(vec2(0.3, 0.4), -1, 0)
same_counts(counts(), {2, 1, 0, 0}, "AddPoint with -1")
eq(mesh:Point(0).fSelected, false, "the first point is not selected")
eq(mesh:Point(1).fSelected, true, "the second is")

-- Attaching at an end extends the curve; the second form inserts into it.
mesh:Point(1):SetPos(vec2(0.5, 0.4), 0)
mesh:AddPoint(vec2(0.7, 0.4), 1, 0)
eq(mesh:Curve(0):CountPoints(), 3, "AddPoint at an end point extends the curve")
mesh:AddPoint(vec2(0.4, 0.5), 0, 0, 0)
eq(mesh:Curve(0):CountPoints(), 4, "AddPoint with a vector and three numbers inserts")
eq(mesh:Curve(0):Point(1) == mesh:Point(3), true, "the new point follows position 0")
near(mesh:Point(3).fPos.x, 0.4, 1e-6, "at the position given")

-- Bad attach points and curves change nothing.
local before = counts()
cases({
	{function() mesh:AddPoint(vec2(0, 0), 4, 0) end},
	{function() mesh:AddPoint(vec2(0, 0), -2, 0) end},
	{function() mesh:AddPoint(vec2(0, 0), 1, 0, 0) end},
	{function() mesh:AddPoint(vec2(0, 0), -1, 0, 0) end},
	{function() mesh:AddPoint(vec2(0, 0), 0, 7, 0) end},
}, function(c, i)
	reports(c[1], "M_Mesh:AddPoint - out of range", "bad AddPoint " .. i)
	same_counts(counts(), before, "bad AddPoint " .. i)
end)
mesh:AddPoint(nil, -1, 0)
same_counts(counts(), before, "AddPoint with nil adds nothing")
raises(function() mesh:AddPoint(vec2(0, 0), 1) end,
	"error in function 'AddPoint'.\n     argument #4 is '[no object]'; 'number' expected.\n",
	"AddPoint with a vector and one number")

-- A lone point at the start of a curve.
mesh:Clear()
mesh:AddLonePoint(vec2(0, 0), 0)
mesh:AppendPoint(vec2(0.1, 0), 0)
mesh:AppendPoint(vec2(0.2, 0), 0)
same_counts(counts(), {3, 1, 0, 0}, "AddLonePoint then two AppendPoint calls")
eq(mesh:Point(0).fSelected, false, "the remembered point is not selected")
eq(mesh:Point(1).fSelected and mesh:Point(2).fSelected, true, "the appended ones are")
eq(mesh:Curve(0).fClosed, false, "the curve is open")

-- ClosestPoint: skip and last.
cases({
	{vec2(0.01, 0), -1, -1, 0}, {vec2(0.01, 0), 0, -1, 1}, {vec2(0.19, 0), -1, 0, 0},
	{vec2(0.19, 0), 0, 0, -1}, {vec2(5000, 0), -1, -1, -1},
}, function(c, i) eq(mesh:ClosestPoint(c[1], c[2], c[3]), c[4], "ClosestPoint case " .. i) end)

-- Welding: ends of an open three-point curve close it.
eq(mesh:ArePointsAdjacent(0, 1), true, "neighbours")
eq(mesh:ArePointsAdjacent(0, 2), false, "not neighbours on an open curve")
eq(reports(function() return mesh:ArePointsAdjacent(0, 9) end,
	"M_Mesh:ArePointsAdjacent - out of range", "ArePointsAdjacent"), false, "false")
eq(mesh:WeldPoints(2, 0, 0), true, "welding the ends of a three-point curve")
eq(mesh:CountPoints(), 2, "leaves two points")
eq(mesh:Curve(0).fClosed, true, "and closes the curve")
mesh:Clear()
mesh:AddPoint(vec2(0, 0), -1, 0)
eq(mesh:WeldPoints(1, 0, 0), false, "the two ends of a two-point curve")
same_counts(counts(), {2, 1, 0, 0}, "nothing changed")
eq(reports(function() return mesh:WeldPoints(0, 2, 0) end, "M_Mesh:WeldPoints - out of range",
	"WeldPoints"), false, "false for a bad index")
reports(function() mesh:DeletePoint(2) end, "M_Mesh:DeletePoint - out of range", "DeletePoint")

-- Shapes, their order and DeleteEdge on a closing segment.
mesh:Clear()
local shapes = {}
for i = 1, 3 do
	polygon({{i, 0}, {i + 0.2, 0}, {i + 0.2, 0.2}})
	mesh:SelectNone()
	for k = 3 * i - 3, 3 * i - 1 do mesh:Point(k).fSelected = true end
	eq(si:CreateShape(true, 0), i - 1, "shape " .. i)
	shapes[i] = mesh:Shape(i - 1)
end
eq(mesh:CountShapes(), 3, "three shapes")
quiet(function() mesh:LowerShape(0, false) end, "LowerShape(0)")
quiet(function() mesh:RaiseShape(2, false) end, "RaiseShape(last)")
eq(mesh:Shape(0) == shapes[1] and mesh:Shape(2) == shapes[3], true, "the order stays")
mesh:RaiseShape(0, true)
eq(mesh:Shape(2) == shapes[1], true, "RaiseShape to the top")
eq(mesh:Shape(0) == shapes[2] and mesh:Shape(1) == shapes[3], true, "the rest moved down")
mesh:LowerShape(2, false)
eq(mesh:Shape(1) == shapes[1], true, "LowerShape one place")
mesh:LowerShape(1, true)
eq(mesh:Shape(0) == shapes[1], true, "LowerShape to the bottom")
cases({
	{function() mesh:DeleteShape(3) end, "M_Mesh:DeleteShape - out of range"},
	{function() mesh:LowerShape(-1, false) end, "M_Mesh:LowerShape - out of range"},
	{function() mesh:RaiseShape(3, true) end, "M_Mesh:RaiseShape - out of range"},
	{function() mesh:DeleteEdge(3, 0, 0) end, "M_Mesh:DeleteEdge - out of range"},
}, function(c) reports(c[1], c[2], c[2]) end)

-- A shape using only other segments of the curve survives opening it.
mesh:Clear()
polygon({{0, 0}, {0.2, 0}, {0.2, 0.2}, {0, 0.2}})
mesh:SelectNone()
for i = 0, 2 do mesh:Point(i).fSelected = true end
eq(si:CreateShape(false, 0), 0, "an outline of two segments")
mesh:DeleteEdge(0, 3, 0)
eq(mesh:Curve(0).fClosed, false, "DeleteEdge on the closing segment opens the curve")
eq(mesh:CountPoints(), 4, "keeps every point")
eq(mesh:CountShapes(), 1, "and keeps the shape on other segments")

-- Selection.
mesh:Clear()
polygon({{0, 0}, {0.2, 0}, {0.2, 0.2}})
mesh:AddPoint(vec2(0.5, 0.5), -1, 0)
mesh:SelectAll()
eq(si:CreateShape(true, 0), 0, "a shape")
mesh:Shape(0).fSelected = true
mesh:SelectNone()
eq(mesh:Shape(0).fSelected, false, "SelectNone deselects shapes")
mesh:SelectAll()
eq(mesh:Shape(0).fSelected, false, "SelectAll does not select shapes")
mesh:SelectInverse()
eq(mesh:Point(0).fSelected or mesh:Point(4).fSelected, false, "SelectInverse")
mesh:Point(1).fSelected = true
mesh:SelectConnected()
eq(mesh:Point(0).fSelected and mesh:Point(2).fSelected, true, "SelectConnected")
eq(mesh:Point(3).fSelected, false, "not on another curve")

-- Moves from fTempPos never add up.
mesh:SelectNone()
mesh:Point(1).fSelected = true
mesh:PrepMovePoints()
mesh:TranslatePoints(vec2(0.1, 0))
mesh:TranslatePoints(vec2(0.1, 0))
near(mesh:Point(1).fPos.x, 0.3, 1e-6, "two translations from one PrepMovePoints")
mesh:ScalePoints(2, 3, vec2(0, 0))
near(mesh:Point(1).fPos.x, 0.4, 1e-6, "ScalePoints from fTempPos")
mesh:RotatePoints(math.pi / 2, vec2(0, 0))
near(mesh:Point(1).fPos.y, 0.2, 1e-6, "RotatePoints counter-clockwise")
near(mesh:Point(1).fTempPos.x, 0.2, 1e-6, "fTempPos stays")
mesh:TranslatePoints(nil)
mesh:SelectedBounds(lo, hi)
near(lo.y, 0.2, 1e-6, "SelectedBounds writes into the script's vectors")
eq(mesh:Point(1).fAnimPos:GetValue(0).x, mesh:Point(1).fTempPos.x, "moves key nothing")

-- Point groups: by name, double quotes, replacement.
mesh:SelectNone()
mesh:Point(0).fSelected = true
mesh:AddGroup('a"b')
eq(mesh:Group(0):Name(), "ab", "AddGroup removes double quotes")
mesh:Point(1).fSelected = true
mesh:AddGroup("ab")
eq(mesh:CountGroups(), 1, "a name in use replaces that group")
eq(mesh:Group(0):CountPoints(), 2, "with the current selection")
mesh:SelectNone()
mesh:AddGroup("empty")
eq(mesh:CountGroups(), 1, "AddGroup without selection does nothing")
mesh:SelectGroup('a"b')
eq(mesh:Point(0).fSelected, false, "SelectGroup keeps double quotes")
mesh:SelectGroup("ab")
eq(mesh:Point(0).fSelected and mesh:Point(1).fSelected, true, "SelectGroup selects its points")
mesh:SelectGroup(nil)
mesh:DeleteGroup("none")
eq(mesh:CountGroups(), 1, "DeleteGroup of an unknown name")
mesh:DeleteGroup('a"b')
eq(mesh:CountGroups(), 0, "DeleteGroup removes double quotes")

raises(function() mesh.Clear(nil) end, "invalid 'self' in function 'Empty'",
	"Clear names the model operation")
