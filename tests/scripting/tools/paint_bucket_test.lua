-- Paint Bucket: recolours the shape under the pointer (its outline with
-- Shift), fills an area closed by curves with a new shape, and does
-- nothing outside every curve.

use("QE_PaintBucket")
QE_PaintBucket.colour = {r = 1, g = 0.5, b = 0, a = 1}
local m

local function fresh(withShape)
	mesh():Clear()
	square(0, 0, 0.3)
	m = mesh()
	if withShape then
		select_only({0, 1, 2, 3})
		si():CreateShape(true, 0, false)
		m:SelectNone()
	end
end

local function near_colour(c, r, g, b, label)
	near(c.r, r, 1e-3, label .. " red")
	near(c.g, g, 1e-3, label .. " green")
	near(c.b, b, 1e-3, label .. " blue")
end

-- A click on a shape: its fill, keyed at the frame.
fresh(true)
set_frame(6)
undone_by_one_step(function()
	forget()
	press(0, 0)
	release(0, 0)
end, "recolour")
press(0, 0)
release(0, 0)
local style = m:Shape(0).fMyStyle
near_colour(style.fFillCol:GetValue(6), 1, 0.5, 0, "recolour: fill at the frame")
eq(style.fFillCol:HasKey(6), true, "recolour: keyed at the frame")
eq(was_sent(10024), true, "recolour: the fill colour channel is announced")
set_frame(0)

-- Shift: the outline's colour.
fresh(true)
forget()
press(0, 0, "shift")
release(0, 0, "shift")
near_colour(m:Shape(0).fMyStyle.fLineCol:GetValue(0), 1, 0.5, 0, "Shift: line colour")
eq(was_sent(10026), true, "Shift: the line colour channel is announced")

-- A click inside the square without a shape: a new filled shape.
fresh(false)
undone_by_one_step(function()
	press(0.1, 0.05)
	release(0.1, 0.05)
end, "fill an area")
press(0.1, 0.05)
release(0.1, 0.05)
eq(m:CountShapes(), 1, "fill an area: one shape")
eq(m:Shape(0):CountEdges(), 4, "fill an area: round the square")
eq(m:Shape(0).fHasFill, true, "fill an area: filled")
near_colour(m:Shape(0).fMyStyle.fFillCol:GetValue(0), 1, 0.5, 0, "fill an area: the colour")
eq(selected_ids(), "", "fill an area: no points left selected")

-- Outside every curve nothing is made.
fresh(false)
records_nothing(function()
	press(0.7, 0.6)
	release(0.7, 0.6)
end, "outside")
