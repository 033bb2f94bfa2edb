-- The Translate Layer and Rotate Layer tools: the layer's translation and Z
-- rotation keyed at the current frame, the spot under the pointer following.

local PI = math.pi

-- Translate Layer on "Ground": free and straight moves.
cases({
	{ modifiers = nil, to = { 0.3, 0.2 }, moved = { 0.3, 0.2 } },
	{ modifiers = "shift", to = { 0.3, 0.1 }, moved = { 0.3, 0 } },
	{ modifiers = "shift", to = { 0.05, -0.4 }, moved = { 0, -0.4 } },
}, function(row, i)
	local doc, v, layers = fixture("Ground", "QE_TranslateLayer")
	local label = "move " .. i .. ": "
	set_frame(doc, 12)
	clear_sent()
	drag(v, layers.Ground, 0.1, 0.1, 0.1 + row.to[1], 0.1 + row.to[2], row.modifiers)
	local t = layers.Ground.fTranslation
	eq(t:HasKey(12), true, label .. "keyed at the frame")
	near(t:GetValue(12).x, row.moved[1], 0.01, label .. "across")
	near(t:GetValue(12).y, row.moved[2], 0.01, label .. "up")
	eq(t:GetValue(0).x, 0, label .. "frame 0 keeps its place")
	eq(has(sent(), 10000), true, label .. "the translation row is told of the key")
	eq(is_dirty(doc), true, label .. "the document changed")
	eq(undo(doc), true, label .. "an undo step")
	eq(layers.Ground.fTranslation:HasKey(12), false, label .. "undone by one Ctrl+Z")
	eq(can_undo(doc), false, label .. "one step")
end)

-- A layer that follows a turned bone moves under the pointer all the same.
do
	local doc, v, layers = fixture("Hat", "QE_TranslateLayer")
	layers.Hat:SetLayerParentBone(0)
	skeleton_of(doc):Bone(0).fAnimAngle:SetValue(12, 0)
	set_frame(doc, 12)
	local x0, y0 = pixel_of(v, layers.Hat, 0, 0)
	drag(v, layers.Skeleton, 0.4, -0.8, 0.4, -0.5)
	local t = layers.Hat.fTranslation:GetValue(12)
	-- The bone turned a quarter to the right: up on the page is -x for it.
	near(t.x, -0.3, 0.01, "the bone's turn is taken out of the move")
	near(t.y, 0, 0.01, "nothing across the bone")
	local x1, y1 = pixel_of(v, layers.Hat, 0, 0)
	eq(math.abs(x1 - x0) <= 1 and math.abs(y0 - y1 - 300 * 0.9 * 0.3 / 2) <= 2, true,
		"the layer is shown moved up by the drag")
end

-- Rotate Layer on "Ground" about its origin (0, 0).
cases({
	{ path = { { 0.5, 0 }, { 0.35, 0.35 }, { 0, 0.5 } }, turn = PI / 2 },
	{ path = { { 0.5, 0 }, { 0, -0.5 } }, turn = -PI / 2 },
	-- Past half a circle the turn goes on instead of flipping round.
	{ path = { { 0.5, 0 }, { 0, 0.5 }, { -0.5, 0 }, { 0, -0.5 } }, turn = 3 * PI / 2 },
	-- Shift: in the options bar's steps of 15 degrees.
	{ path = { { 0.5, 0 }, { 0.3214, 0.3830 } }, turn = PI / 4, modifiers = "shift" },
}, function(row, i)
	local doc, v, layers = fixture("Ground", "QE_RotateLayer")
	local label = "turn " .. i .. ": "
	set_frame(doc, 12)
	clear_sent()
	drag_through(v, layers.Ground, row.path, row.modifiers)
	local r = layers.Ground.fRotationZ
	eq(r:HasKey(12), true, label .. "keyed at the frame")
	near(r:GetValue(12), row.turn, 0.02, label .. "turned with the pointer")
	eq(r:GetValue(0), 0, label .. "frame 0 keeps its angle")
	eq(has(sent(), 10002), true, label .. "the rotation row is told of the key")
	eq(undo(doc), true, label .. "an undo step")
	eq(layers.Ground.fRotationZ:HasKey(12), false, label .. "undone by one Ctrl+Z")
end)

-- The step of Shift comes from the options bar and is kept.
do
	local doc, v, layers = fixture("Ground", "QE_RotateLayer")
	options(v)
	near(QE_RotateLayer.stepField:FloatValue(), 15, 1e-6, "the field shows 15 degrees")
	QE_RotateLayer.stepField:SetValue(30)
	message(v, VANU.MSG_BASE + 1)
	eq(QE_RotateLayer.step, 30, "the field sets the step")
	QE_RotateLayer.stepField:SetValue(0)
	message(v, VANU.MSG_BASE + 1)
	eq(QE_RotateLayer.step, 30, "a step of 0 is refused")
	save_prefs("QE_RotateLayer")
	eq(pref("QE_RotateLayer_step"), "30.000000", "kept in the preferences")
	drag_through(v, layers.Ground, { { 0.5, 0 }, { 0.3214, 0.3830 } }, "shift")
	near(layers.Ground.fRotationZ.value, PI / 3, 0.02, "50 degrees go to 60")
	QE_RotateLayer.step = 15
end

cases({ "QE_TranslateLayer", "QE_RotateLayer" }, function(name)
	local doc = fixture("Hat")
	eq(enabled(name, doc), true, name .. " is enabled with any layer")
end)
