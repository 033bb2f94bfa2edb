-- Delete and Backspace: each point tool deletes the selected points, Select
-- Shape the selected shapes, each press as one undo step.

local DELETE = QE.GUI.KEY_DELETE
local BACKSPACE = QE.GUI.KEY_BACKSPACE

square(0, 0, 0.3)						-- points 0 to 3, closed
polyline({{0.5, 0}, {0.8, 0}, {0.8, 0.3}})	-- points 4 to 6, open
local m = mesh()

local POINT_TOOLS = {"QE_AddPoint", "QE_SelectPoints", "QE_TranslatePoints", "QE_ScalePoints",
	"QE_RotatePoints", "QE_Curvature", "QE_CreateShape"}

-- Point 1 of the square, and the last two of the open curve, whose first
-- point is then left on no curve and goes with them.
for _, tool in ipairs(POINT_TOOLS) do
	for _, code in ipairs({DELETE, BACKSPACE}) do
		local label = tool .. " key " .. code
		use(tool)
		select_only({1, 5, 6})
		undone_by_one_step(function()
			key(code)
			eq(m:CountPoints(), 3, label .. ": the selected points and the lone one go")
			eq(m:CountCurves(), 1, label .. ": the open curve goes")
			eq(m:Curve(0):CountPoints(), 3, label .. ": the square keeps three points")
			eq(m:Curve(0).fClosed, true, label .. ": and stays closed")
		end, label)
	end
end

-- Nothing selected, or Ctrl held: nothing is deleted and no step recorded.
use("QE_SelectPoints")
m:SelectNone()
records_nothing(function() key(DELETE) end, "no selection")
select_only({1})
records_nothing(function() key(DELETE, "ctrl") end, "ctrl+delete")
records_nothing(function() key(string.byte("x")) end, "another key")

-- Select Shape: the selected shape goes, its points and curve stay.
use("QE_SelectShape")
select_only({0, 1, 2, 3})
si():CreateShape(true, 0, false)
m:SelectNone()
for _, code in ipairs({DELETE, BACKSPACE}) do
	local label = "QE_SelectShape key " .. code
	m:Shape(0).fSelected = true
	undone_by_one_step(function()
		key(code)
		eq(m:CountShapes(), 0, label .. ": the shape goes")
		eq(m:CountPoints(), 7, label .. ": the points stay")
	end, label)
end
m:Shape(0).fSelected = false
records_nothing(function() key(DELETE) end, "no shape selected")

-- A drawing of closed, open and shared curves under fills and outlines, with a
-- group and points bound to bones: for each selection, each point tool's
-- Delete and Backspace leave the mesh that deleting the selected points one by
-- one from the last down leaves, as one undo step.
m:Clear()
square(0, 0, 0.3)										-- 0 to 3, filled
polyline({{0.5, 0}, {0.8, 0}, {0.65, 0.3}}, true)		-- 4 to 6, filled
polyline({{0, 0.5}, {0.2, 0.5}, {0.4, 0.5}, {0.6, 0.5}, {0.8, 0.5}})	-- 7 to 11, outlined
polyline({{0, 1}, {0.2, 1}, {0.4, 1}, {0.6, 1}})		-- 12 to 15
polyline({{0.2, 1}, {0.2, 1.2}, {0.3, 1.3}})			-- its first point welded onto 13
m:WeldPoints(16, 13, 0)
local function shape_of(ids, fill)
	select_only(ids)
	si():CreateShape(fill, 0, false)
end
shape_of({0, 1, 2, 3}, true)
shape_of({4, 5, 6}, true)
shape_of({7, 8, 9, 10, 11}, false)
shape_of({12, 13, 14, 16, 17}, false)
select_only({2, 5, 9, 13, 17})
m:AddGroup("mixed")
for _, id in ipairs({0, 3, 6, 9, 12, 15}) do m:Point(id).fParent = id % 2 end
m:SelectNone()
eq(m:CountPoints(), 18, "the drawing's points")
eq(m:Point(13):CountCurves(), 2, "the T's shared point")
eq(m:CountShapes(), 4, "the drawing's shapes")
eq(m:Group(0):CountPoints(), 5, "the group")

local SELECTIONS = {
	{"half the curves", {0, 1, 2, 3, 7, 8, 9, 10, 11}},
	{"every other point", {0, 2, 4, 6, 8, 10, 12, 14, 16}},
	{"all but one", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17}},
	{"the ends of open curves", {7, 11, 12, 15, 17}},
	{"the points of a fill", {4, 5}},
	{"the group", {2, 5, 9, 13, 17}},
	{"the bound points", {0, 3, 6, 9, 12, 15}},
}

-- What deleting the points one by one leaves, then undone.
local function deleted_one_by_one(ids)
	clear_undo()
	select_only(ids)
	doc:PrepUndo(doc:Layer(0))
	local i = m:CountPoints() - 1
	while i >= 0 do
		if m:Point(i).fSelected then m:DeletePoint(i) end
		i = math.min(i, m:CountPoints()) - 1
	end
	local text = mesh_text()
	undo()
	return text
end

for _, selection in ipairs(SELECTIONS) do
	local expected = deleted_one_by_one(selection[2])
	for _, tool in ipairs(POINT_TOOLS) do
		for _, code in ipairs({DELETE, BACKSPACE}) do
			local label = tool .. " key " .. code .. ", " .. selection[1]
			use(tool)
			select_only(selection[2])
			undone_by_one_step(function()
				key(code)
				eq(mesh_text(), expected, label .. ": as one by one")
			end, label)
		end
	end
end
