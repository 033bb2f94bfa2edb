-- The turning tools key the turn the pointer made about the bone's base or
-- the layer's origin, summed move by move: crossing the line straight left
-- of the centre, where the pointer's direction goes from a half turn to
-- minus a half turn, adds no whole turn, and a turn and a half goes on past
-- half a circle. Bone 0 and "Ground" stand at 135 degrees before the drag.

local PI = math.pi
local START = 3 * PI / 4
local RADIUS = 0.4
local STEP = 10	-- degrees between the pointer's moves
local BASE = { 0, -0.8 }	-- bone 0's base; "Ground" turns about (0, 0)

-- The pointer's positions about the centre, STEP degrees apart, from the
-- direction from (degrees) turning by turn degrees.
local function arc(centre, from, turn)
	local path = {}
	local steps = math.floor(math.abs(turn) / STEP + 0.5)
	local sign = 1
	if turn < 0 then sign = -1 end
	for i = 0, steps do
		local a = (from + sign * STEP * i) * PI / 180
		table.insert(path, { centre[1] + RADIUS * math.cos(a), centre[2] + RADIUS * math.sin(a) })
	end
	return path
end

local POINTER = {
	{ name = "150 to 170", from = 150, turn = 20 },
	{ name = "170 to -170", from = 170, turn = 20 },
	{ name = "-170 to 170", from = -170, turn = -20 },
	{ name = "10 to -10", from = 10, turn = -20 },
	{ name = "a turn and a half", from = 0, turn = 540 },
}

-- How each tool is driven, and the angle it keys at frame 12.
local TOOLS = {
	{ name = "Manipulate Bones, Shift with inverse kinematics", tool = "QE_ManipulateBones",
		ik = true, modifiers = "shift" },
	{ name = "Manipulate Bones without inverse kinematics", tool = "QE_ManipulateBones",
		ik = false },
	{ name = "Rotate Layer", tool = "QE_RotateLayer", layer = "Ground" },
}

for _, t in ipairs(TOOLS) do
	for _, p in ipairs(POINTER) do
		local label = t.name .. ", pointer " .. p.name .. ": "
		local doc, v, layers = fixture(t.layer or "Skeleton", t.tool)
		local skel = skeleton_of(doc)
		local channel, centre
		if t.layer then
			channel, centre = layers.Ground.fRotationZ, { 0, 0 }
		else
			channel, centre = skel:Bone(0).fAnimAngle, BASE
		end
		channel:SetValue(0, START)
		if t.ik ~= nil then QE_ManipulateBones.ik = t.ik end
		set_frame(doc, 12)
		-- The pointer's pixels from the untransformed bone layer: the
		-- directions are those the tool measures.
		drag_through(v, layers.Skeleton, arc(centre, p.from, p.turn), t.modifiers)
		QE_ManipulateBones.ik = true
		if not t.layer then
			eq(selected_bones(skel), "0", label .. "bone 0 is dragged")
		end
		eq(channel:HasKey(12), true, label .. "keyed at the frame")
		near(channel:GetValue(12), START + p.turn * PI / 180, 0.03,
			label .. "turned as the pointer")
	end
end

-- Inverse kinematics turns a one-bone chain from the pose at the press the
-- shorter way to the pointer, and the key goes on past a half turn.
do
	local doc, v, layers = fixture("Skeleton", "QE_ManipulateBones")
	local skel = skeleton_of(doc)
	skel:Bone(0).fAnimAngle:SetValue(0, START)
	set_frame(doc, 12)
	local to = -170 * PI / 180
	drag(v, layers.Skeleton, -0.2, -0.6, RADIUS * math.cos(to), -0.8 + RADIUS * math.sin(to))
	eq(selected_bones(skel), "0", "inverse kinematics: bone 0 is dragged")
	near(skel:Bone(0).fAnimAngle:GetValue(12), 3.32, 0.03,
		"inverse kinematics: keyed past a half turn, not at -2.97")
end
