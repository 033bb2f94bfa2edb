-- Add Point: new curves, extending, inserting, branching, welding by
-- dropping and by Space, the keys at the current frame and one undo step
-- per edit.

use("QE_AddPoint")

-- A press and a release on empty canvas: a new two-point curve.
undone_by_one_step(function()
	forget()
	press(0, 0)
	drag(0.15, 0.05)
	release(0.3, 0.1)
end, "new curve")
-- Done again, to look at the result.
press(0, 0)
drag(0.15, 0.05)
release(0.3, 0.1)
local m = mesh()
eq(m:CountPoints(), 2, "new curve: points")
eq(m:CountCurves(), 1, "new curve: curves")
near_vec(m:Point(0).fPos, 0, 0, "new curve: first point stays at the press")
near_vec(m:Point(1).fPos, 0.3, 0.1, "new curve: second point follows the drag")
eq(selected_ids(), "1", "new curve: the new point is selected")
eq(m:Point(1).fAnimPos:HasKey(0), true, "new curve: keyed at the frame")
eq(was_sent(10020), true, "new curve: the point motion channel is announced")

-- Extending from the open end, then inserting into the first segment.
press(0.3, 0.1)
release(0.6, 0.1)
eq(m:CountPoints(), 3, "extend: points")
eq(m:CountCurves(), 1, "extend: still one curve")
eq(m:Curve(0):CountPoints(), 3, "extend: the curve grew")
near_vec(m:Point(2).fPos, 0.6, 0.1, "extend: the new point")
eq(m:ArePointsAdjacent(1, 2), true, "extend: joined to the end it started from")

undone_by_one_step(function()
	press(0.15, 0.05)
	release(0.15, 0.05)
end, "insert")
press(0.15, 0.05)
release(0.15, 0.05)
eq(m:CountPoints(), 4, "insert: points")
eq(m:Curve(0):CountPoints(), 4, "insert: into the curve")
eq(m:ArePointsAdjacent(0, 3), true, "insert: between the segment's ends")
eq(m:ArePointsAdjacent(1, 3), true, "insert: between the segment's ends (2)")
eq(m:ArePointsAdjacent(0, 1), false, "insert: the segment is split")

-- A press on an inner point inserts beside it, towards the side pressed;
-- a branch is a new curve whose end is dropped on the point.
local function three_in_a_row()
	m:Clear()
	press(-0.4, 0)
	release(0, 0)
	press(0, 0)
	release(0.4, 0)
end
three_in_a_row()
press(0.01, 0)
release(0.2, 0.2)
eq(m:CountCurves(), 1, "inner point: no new curve")
eq(m:Curve(0):CountPoints(), 4, "inner point: into its curve")
eq(m:ArePointsAdjacent(1, 3) and m:ArePointsAdjacent(3, 2), true,
	"inner point: between it and the neighbour on the side pressed")
eq(m:ArePointsAdjacent(1, 2), false, "inner point: that segment is split")
three_in_a_row()
press(0, 0.4)
release(0, 0)
eq(m:CountPoints(), 4, "branch: the dropped end became the inner point")
eq(m:CountCurves(), 2, "branch: a curve of its own")
eq(m:ArePointsAdjacent(1, 3), true, "branch: it starts at the inner point")
eq(m:ArePointsAdjacent(0, 1) and m:ArePointsAdjacent(1, 2), true,
	"branch: the first curve keeps the point")

-- Drawing a closed four-point curve: the last point dropped on the first
-- one is welded to it.
m:Clear()
local corners = {{-0.4, -0.4}, {0.4, -0.4}, {0.4, 0.4}, {-0.4, 0.4}, {-0.4, -0.4}}
press(corners[1][1], corners[1][2])
release(corners[2][1], corners[2][2])
for i = 2, 4 do
	press(corners[i][1], corners[i][2])
	release(corners[i + 1][1], corners[i + 1][2])
end
eq(m:CountPoints(), 4, "closed curve: four points")
eq(m:CountCurves(), 1, "closed curve: one curve")
eq(m:Curve(0).fClosed, true, "closed curve: closed by the weld")

-- Without auto-weld the dropped point stays; Space then welds it.
m:Clear()
QE_AddPoint.autoWeld = false
press(-0.4, -0.4)
release(0.4, -0.4)
press(0.4, -0.4)
release(0.4, 0.4)
press(0.4, 0.4)
release(-0.39, -0.39)
eq(m:CountPoints(), 4, "no auto-weld: the dropped point stays")
eq(m:Curve(0).fClosed, false, "no auto-weld: the curve stays open")
undone_by_one_step(function() key(32) end, "Space weld")
key(32)
eq(m:CountPoints(), 3, "Space weld: welded to the nearest point")
eq(m:Curve(0).fClosed, true, "Space weld: the curve closes")
records_nothing(function() key(32) end, "Space by a curve neighbour")
QE_AddPoint.autoWeld = true

-- At a later frame the new points are keyed there.
m:Clear()
set_frame(24)
press(0, 0)
release(0.2, 0)
eq(m:CountPoints(), 2, "frame 24: points")
eq(m:Point(1).fAnimPos:HasKey(24), true, "frame 24: keyed at the frame")
near_vec(m:Point(1).fAnimPos:GetValue(24), 0.2, 0, "frame 24: the key's value")
set_frame(0)
