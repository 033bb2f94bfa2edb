-- Curvature: dragging right rounds, left sharpens, within the limits, on
-- every curve through the selected points, keyed at the frame.

use("QE_Curvature")
local m

local function fresh()
	mesh():Clear()
	square(0, 0, 0.3)	-- every position peaked
	m = mesh()
end

-- Each row starts every position at a curvature, drags point 0 by dx and
-- names its curvature after.
cases({
	{"right rounds", VANU.PEAKED, 0.3, VANU.PEAKED + 0.3},
	{"far right stops at the top", VANU.PEAKED, 2.0, 1.0},
	{"left sharpens", VANU.SMOOTH, -0.2, VANU.SMOOTH - 0.2},
	{"far left stops at a peak", VANU.SMOOTH, -0.6, VANU.PEAKED},
}, function(row)
	fresh()
	m:Point(0):SetCurvature(row[2], 0)
	m:SelectNone()
	undone_by_one_step(function()
		forget()
		press(-0.3, -0.3)
		release(-0.3 + row[3], -0.3)
	end, row[1])
	eq(was_sent(10022), true, row[1] .. ": the curvature channel is announced")
	press(-0.3, -0.3)
	release(-0.3 + row[3], -0.3)
	near(m:Curve(0):GetCurvature(0, 0), row[4], PIXEL, row[1])
end)

-- A drag that cannot sharpen a peak further changes and records nothing.
fresh()
records_nothing(function()
	press(-0.3, -0.3)
	release(-0.6, -0.3)
end, "already peaked")

-- The pressed point is selected and changed; the others keep theirs.
fresh()
set_frame(10)
press(-0.3, -0.3)
release(0.0, -0.3)
local curve = m:Curve(0)
near(curve:GetCurvature(0, 10), VANU.PEAKED + 0.3, PIXEL, "pressed point rounded")
near(curve:GetCurvature(1, 10), VANU.PEAKED, 1e-4, "other point kept")
near(curve:GetCurvature(0, 0), VANU.PEAKED, 1e-4, "frame 0 kept")
eq(selected_ids(), "0", "pressed point selected")
set_frame(0)

-- A press on no point and no selection changes nothing.
fresh()
m:SelectNone()
records_nothing(function()
	press(0, 0)
	release(0.3, 0)
end, "no point")
