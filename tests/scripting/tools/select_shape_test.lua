-- Select Shape: the topmost shape under the pointer, deeper on each click on
-- a selected one, Shift to add and take out, none outside every shape.

use("QE_SelectShape")
local m = mesh()
square(0, 0, 0.5)		-- points 0 to 3, shape 0 below
square(0, 0, 0.2)		-- points 4 to 7, shape 1 on top
local s = si()
select_only({0, 1, 2, 3})
s:CreateShape(true, 0, false)
select_only({4, 5, 6, 7})
si():CreateShape(true, 0, false)
m:SelectNone()
eq(m:CountShapes(), 2, "fixture: two shapes")

local function selected_shapes()
	local ids = {}
	for i = 0, m:CountShapes() - 1 do
		if m:Shape(i).fSelected then table.insert(ids, i) end
	end
	return table.concat(ids, " ")
end

-- Each row clicks at a place with modifiers and names the selection after.
cases({
	{"topmost first", 0, 0, nil, "1"},
	{"again: the one beneath", 0, 0, nil, "0"},
	{"again: back to the top", 0, 0, nil, "1"},
	{"only the big one out here", 0.4, 0, nil, "0"},
	{"shift adds", 0, 0, "shift", "0 1"},
	{"shift takes out", 0.4, 0, "shift", "1"},
	{"outside selects none", 0.8, 0.8, nil, ""},
}, function(row)
	press(row[2], row[3], row[4])
	release(row[2], row[3], row[4])
	eq(selected_shapes(), row[5], row[1])
end)
eq(can_undo(), false, "selecting records no undo step")
