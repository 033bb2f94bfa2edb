-- Create Shape: points chosen by box or click, then Space fills them and
-- Shift+Space outlines them; after frame 0 the shape appears at the frame.

use("QE_CreateShape")
local m

local function fresh()
	mesh():Clear()
	square(0, 0, 0.3)
	m = mesh()
end

-- A box round the square, then Space: one filled shape of its four edges.
fresh()
press(-0.5, -0.5)
drag(0, 0)
release(0.5, 0.5)
eq(selected_ids(), "0 1 2 3", "the box selects the square")
undone_by_one_step(function() key(32) end, "Space fills")
key(32)
eq(m:CountShapes(), 1, "Space fills: one shape")
eq(m:Shape(0):CountEdges(), 4, "Space fills: its four edges")
eq(m:Shape(0).fHasFill, true, "Space fills: filled")

-- Shift+Space: an outline only.
fresh()
select_only({0, 1, 2, 3})
key(32, "shift")
eq(m:CountShapes(), 1, "Shift+Space: one shape")
eq(m:Shape(0).fHasFill, false, "Shift+Space: not filled")
eq(m:Shape(0).fHasOutline, true, "Shift+Space: outlined")

-- Points picked one by one with Shift: three corners make two segments,
-- too few to fill; the fourth closes the square.
fresh()
press(-0.3, -0.3) release(-0.3, -0.3)
press(0.3, -0.3, "shift") release(0.3, -0.3, "shift")
press(0.3, 0.3, "shift") release(0.3, 0.3, "shift")
eq(selected_ids(), "0 1 2", "clicks select")
key(32)
eq(m:CountShapes(), 0, "two segments fill nothing")
press(-0.3, 0.3, "shift") release(-0.3, 0.3, "shift")
key(32)
eq(m:CountShapes(), 1, "four segments fill")

-- Too little selected: Space makes nothing and records nothing.
fresh()
records_nothing(function() key(32) end, "no selection")
select_only({0, 1, 2})
records_nothing(function() key(32) end, "two segments")

-- At frame 24 the shape shows from frame 24 on.
fresh()
set_frame(24)
select_only({0, 1, 2, 3})
forget()
key(32)
eq(m:CountShapes(), 1, "frame 24: one shape")
local fill = m:Shape(0).fMyStyle.fFillCol
near(fill:GetValue(0).a, 0, 1e-6, "frame 24: hidden at frame 0")
near(fill:GetValue(24).a, 1, 1e-6, "frame 24: shown at frame 24")
eq(was_sent(10024), true, "frame 24: the fill colour channel is announced")
set_frame(0)
