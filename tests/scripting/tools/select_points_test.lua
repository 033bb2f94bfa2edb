-- Select Points: clicks and boxes with their modifiers; selecting records
-- no undo step.

use("QE_SelectPoints")
square(0, 0, 0.3)	-- points 0 to 3 from the lower left, counter-clockwise

-- Each case starts from its selection, then clicks (from == to) or drags.
cases({
	{"click selects only the point", {1, 2}, {-0.3, -0.3}, {-0.3, -0.3}, nil, "0"},
	{"click on a selected point keeps the selection", {0, 2}, {-0.3, -0.3}, {-0.3, -0.3}, nil, "0 2"},
	{"shift-click adds", {1}, {-0.3, -0.3}, {-0.3, -0.3}, "shift", "0 1"},
	{"shift-click takes out", {0, 1}, {-0.3, -0.3}, {-0.3, -0.3}, "shift", "1"},
	{"click on empty canvas selects none", {0, 1}, {0, 0}, {0, 0}, nil, ""},
	{"box selects what it holds", {3}, {-0.5, -0.5}, {0.5, 0}, nil, "0 1"},
	{"shift-box adds", {3}, {-0.5, -0.5}, {0.5, 0}, "shift", "0 1 3"},
	{"ctrl-box takes out", {0, 1, 2}, {-0.5, -0.5}, {0, 0.5}, "ctrl", "1 2"},
}, function(row)
	local label, start, from, to, mods, expected = row[1], row[2], row[3], row[4], row[5], row[6]
	select_only(start)
	press(from[1], from[2], mods)
	drag((from[1] + to[1]) / 2, (from[2] + to[2]) / 2, mods)
	release(to[1], to[2], mods)
	eq(selected_ids(), expected, label)
end)
eq(can_undo(), false, "selecting records no undo step")
