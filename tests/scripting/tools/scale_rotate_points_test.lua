-- Scale Points and Rotate Points: about the centre of the selection, with
-- their Shift variants, keyed at the frame, one undo step each, and nothing
-- without a selection.

local m
local function fresh()
	mesh():Clear()
	square(0, 0, 0.2)	-- 0 (-0.2, -0.2), 1 (0.2, -0.2), 2 (0.2, 0.2), 3 (-0.2, 0.2)
	m = mesh()
	select_only({0, 1, 2, 3})
end

-- Each row drags from one place to another with the tool and modifiers
-- given, and names where point 2 ends.
cases({
	{"scale doubles", "QE_ScalePoints", nil, {0.4, 0}, {0.8, 0}, 0.4, 0.4},
	{"scale halves", "QE_ScalePoints", nil, {0, 0.4}, {0, 0.2}, 0.1, 0.1},
	{"shift scales the axes apart", "QE_ScalePoints", "shift", {0.4, 0.1}, {0.8, 0.1}, 0.4, 0.2},
	{"rotate a quarter turn", "QE_RotatePoints", nil, {0.5, 0}, {0, 0.5}, -0.2, 0.2},
	{"shift turns in steps", "QE_RotatePoints", "shift",
		{0.5, 0}, {0.5 * math.cos(0.87), 0.5 * math.sin(0.87)},
		0.2 * math.sqrt(2) * math.cos(math.pi / 4 + math.pi / 4),
		0.2 * math.sqrt(2) * math.sin(math.pi / 4 + math.pi / 4)},
}, function(row)
	local label, tool, mods, from, to, x, y = row[1], row[2], row[3], row[4], row[5], row[6], row[7]
	use(tool)
	fresh()
	undone_by_one_step(function()
		press(from[1], from[2], mods)
		release(to[1], to[2], mods)
	end, label)
	forget()
	press(from[1], from[2], mods)
	drag((from[1] + to[1]) / 2, (from[2] + to[2]) / 2, mods)
	release(to[1], to[2], mods)
	near_vec(m:Point(2).fPos, x, y, label)
	eq(m:Point(2).fAnimPos:HasKey(0), true, label .. ": keyed")
	eq(was_sent(10020), true, label .. ": the point motion channel is announced")
end)

-- Only the selected points move, keyed at the current frame.
for _, tool in ipairs({"QE_ScalePoints", "QE_RotatePoints"}) do
	use(tool)
	fresh()
	set_frame(12)
	select_only({1, 2})
	press(0.5, 0.1)
	release(0.1, 0.5)
	eq(m:Point(2).fAnimPos:HasKey(12), true, tool .. ": keyed at frame 12")
	near_vec(m:Point(0).fPos, -0.2, -0.2, tool .. ": unselected point stays")
	eq(m:Point(0).fAnimPos:HasKey(12), false, tool .. ": unselected point not keyed")
	set_frame(0)

	-- Without a selection a drag changes nothing.
	fresh()
	m:SelectNone()
	records_nothing(function()
		press(0.5, 0)
		release(0, 0.5)
	end, tool .. ": nothing selected")
end
