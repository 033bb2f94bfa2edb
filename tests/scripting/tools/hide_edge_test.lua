-- Hide Edge: a click on a segment switches its outline off and on; a click
-- on no segment does nothing.

use("QE_HideEdge")
square(0, 0, 0.3)
local m = mesh()

undone_by_one_step(function()
	press(0, -0.3)
	release(0, -0.3)
end, "hide")
press(0, -0.3)
release(0, -0.3)
local curve = m:Curve(0)	-- the undo made the curves anew
eq(curve:IsSegmentOn(0), false, "the bottom segment is hidden")
eq(curve:IsSegmentOn(1), true, "the right segment stays")
press(0, -0.3)
release(0, -0.3)
eq(curve:IsSegmentOn(0), true, "a second click shows it again")

records_nothing(function()
	press(0, 0)
	release(0, 0)
end, "a click on no segment")
