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
