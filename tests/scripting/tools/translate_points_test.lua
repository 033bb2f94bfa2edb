-- Translate Points: moving the selection or the point pressed, straight
-- moves with Shift, keys at the frame, welding by dropping and by Space.

use("QE_TranslatePoints")
local m

local function fresh()
	mesh():Clear()
	square(0, 0, 0.3)	-- 0 (-0.3, -0.3), 1 (0.3, -0.3), 2 (0.3, 0.3), 3 (-0.3, 0.3)
	m = mesh()
end

-- A press on a point that is not selected moves that point alone.
fresh()
select_only({3})
undone_by_one_step(function()
	forget()
	press(0.3, -0.3)
	drag(0.4, -0.25)
	release(0.5, -0.2)
end, "drag a point")
eq(was_sent(10020), true, "drag a point: the point motion channel is announced")
press(0.3, -0.3)
release(0.5, -0.2)
near_vec(m:Point(1).fPos, 0.5, -0.2, "drag a point: it follows")
near_vec(m:Point(3).fPos, -0.3, 0.3, "drag a point: the old selection stays put")
eq(selected_ids(), "1", "drag a point: it becomes the selection")

-- A press on a selected point moves every selected point; Shift keeps the
-- move horizontal or vertical, whichever is longer.
cases({
	{"selection moves together", nil, 0.1, 0.2},
	{"shift keeps it horizontal", "shift", 0.2, 0},
	{"shift keeps it vertical", "shift", 0, 0.2},
}, function(row)
	fresh()
	select_only({0, 1})
	local dx, dy = row[3], row[4]
	if row[2] == "shift" then
		-- A slanted drag, longer along the axis that is kept.
		if dx ~= 0 then dy = 0.05 else dx = 0.05 end
	end
	press(-0.3, -0.3, row[2])
	release(-0.3 + dx, -0.3 + dy, row[2])
	near_vec(m:Point(0).fPos, -0.3 + row[3], -0.3 + row[4], row[1] .. ": first point")
	near_vec(m:Point(1).fPos, 0.3 + row[3], -0.3 + row[4], row[1] .. ": second point")
	near_vec(m:Point(2).fPos, 0.3, 0.3, row[1] .. ": unselected point")
end)

-- A press and release without moving records nothing.
fresh()
select_only({0})
records_nothing(function()
	press(-0.3, -0.3)
	release(-0.3, -0.3)
end, "a click")

-- At frame 24 the move is keyed there; frame 0 keeps the old place.
fresh()
set_frame(24)
press(0.3, 0.3)
release(0.5, 0.4)
eq(m:Point(2).fAnimPos:HasKey(24), true, "frame 24: keyed")
near_vec(m:Point(2).fAnimPos:GetValue(24), 0.5, 0.4, "frame 24: the new place")
near_vec(m:Point(2).fAnimPos:GetValue(0), 0.3, 0.3, "frame 24: frame 0 as it was")
set_frame(0)

-- The end of an open curve dropped on its other end closes it.
mesh():Clear()
polyline({{-0.4, 0}, {0, 0.3}, {0.4, 0}, {0, -0.3}}, false)
m = mesh()
press(0, -0.3)
release(-0.4, 0)
eq(m:CountPoints(), 3, "drop weld: three points stay")
eq(m:Curve(0).fClosed, true, "drop weld: the curve closes")

-- With auto-weld off, Space welds the one selected point to the nearest.
mesh():Clear()
polyline({{-0.4, 0}, {0, 0.3}, {0.4, 0}, {0.1, -0.3}}, false)
m = mesh()
QE_TranslatePoints.autoWeld = false
press(0.1, -0.3)
release(-0.39, 0.01)
eq(m:CountPoints(), 4, "no auto-weld: nothing welded")
undone_by_one_step(function() key(32) end, "Space weld")
key(32)
eq(m:CountPoints(), 3, "Space weld: welded")
eq(m:Curve(0).fClosed, true, "Space weld: the curve closes")
QE_TranslatePoints.autoWeld = true
