-- A click without motion changes no channel and records no undo step, with
-- every tool that drags: the chain is bent (bone 1 stands 0.6 off bone 0),
-- the frame is 12 and nothing is keyed there. A press may select what it
-- grabs, as a click selects. Bone 0 stands at (0, -0.8) pointing up; "Arm"
-- has points 2 and 5 on bone 0 (at y = -0.3), with curvature 0.

local BEND = 0.6
local BESIDE = 40	-- pixels right of bone 0's middle, away from bone 1

-- What a click must leave as it was: the bones' poses and keys, the layers'
-- keys and the points with their curvature, as one text.
local function state(doc, skel, layers, current)
	local parts = {}
	local function add(values)
		for i = 1, table.getn(values) do
			table.insert(parts, string.format("%.6f", values[i]))
		end
	end
	for i = 0, skel:CountBones() - 1 do
		local b = skel:Bone(i)
		add({ b.fAngle, b.fPos.x, b.fPos.y, b.fOffset.x, b.fOffset.y, b.fStrength,
			b.fAnimAngle:CountKeys(), b.fAnimPos:CountKeys() })
	end
	for _, name in ipairs({ "Skeleton", "Arm", "Ground" }) do
		local layer = layers[name]
		add({ layer.fTranslation:CountKeys(), layer.fRotationZ:CountKeys(),
			layer.fRotationZ.value })
	end
	-- Only the current layer's mesh is reached.
	set_layer(doc, layers.Arm)
	local mesh = interface(doc):Mesh()
	local curve = mesh:Curve(0)
	for i = 0, mesh:CountPoints() - 1 do
		local p = mesh:Point(i)
		add({ p.fPos.x, p.fPos.y, p.fAnimPos:CountKeys(), curve:GetCurvature(i, 12) })
	end
	set_layer(doc, current)
	return table.concat(parts, " ")
end

-- Where a row presses: a layer position, or the middle of a bone as the
-- bent chain shows it, moved by dx pixels.
local ON_BONE = { bone = 1 }
local BESIDE_CHAIN = { bone = 0, dx = BESIDE }
local ON_POINT = { layer = "Arm", at = { 0.07, -0.3 } }

local function press_pixel(skel, v, layers, where)
	if where.bone == nil then
		return pixel_of(v, layers[where.layer], where.at[1], where.at[2])
	end
	local base, tip = bone_ends(skel:Bone(where.bone))
	local x, y = pixel_of(v, layers.Skeleton, (base.x + tip.x) / 2, (base.y + tip.y) / 2)
	return x + (where.dx or 0), y
end

local ROWS = {}
for _, ik in ipairs({ true, false }) do
	for _, place in ipairs({ "on", "beside" }) do
		for _, modifiers in ipairs({ "", "shift", "ctrl" }) do
			local where = ON_BONE
			if place == "beside" then where = BESIDE_CHAIN end
			table.insert(ROWS, { tool = "QE_ManipulateBones", where = where, ik = ik,
				modifiers = modifiers, name = "Manipulate Bones " .. place
					.. " the chain, inverse kinematics " .. tostring(ik) .. " " .. modifiers })
		end
	end
end
for _, row in ipairs({
	{ tool = "QE_TranslateLayer", where = { layer = "Ground", at = { 0.1, 0.1 } } },
	{ tool = "QE_RotateLayer", where = { layer = "Ground", at = { 0.3, 0.2 } } },
	{ tool = "QE_Curvature", where = ON_POINT },
	{ tool = "QE_TranslatePoints", where = ON_POINT, selected = true },
	{ tool = "QE_ScalePoints", where = ON_POINT, selected = true },
	{ tool = "QE_RotatePoints", where = ON_POINT, selected = true },
	{ tool = "QE_OffsetBone", where = ON_BONE },
	{ tool = "QE_BoneStrength", where = ON_BONE },
}) do
	row.name = row.tool
	table.insert(ROWS, row)
end

cases(ROWS, function(row)
	local label = row.name .. ": "
	local doc, v, layers = fixture("Skeleton", row.tool)
	local skel = skeleton_of(doc)
	skel:Bone(1).fAnimAngle:SetValue(0, BEND)
	if row.selected then
		set_layer(doc, layers.Arm)
		local mesh = interface(doc):Mesh()
		mesh:Point(2).fSelected = true
		mesh:Point(5).fSelected = true
	end
	local current = layers[row.where.layer or "Skeleton"]
	set_layer(doc, current)
	if row.ik ~= nil then QE_ManipulateBones.ik = row.ik end
	set_frame(doc, 12)
	local before = state(doc, skel, layers, current)
	local x, y = press_pixel(skel, v, layers, row.where)
	press(v, x, y, row.modifiers)
	move(v, x, y, row.modifiers)
	release(v, x, y, row.modifiers)
	QE_ManipulateBones.ik = true
	eq(state(doc, skel, layers, current), before, label .. "nothing changed")
	eq(can_undo(doc), false, label .. "no undo step")
	eq(is_dirty(doc), false, label .. "the document is unchanged")
end)

-- Once the pointer has left the press pixel the drag works as before, also
-- when it comes back there: the tip of the bent bone 1 is pulled to the
-- pointer, and the layer is keyed where it started.
cases({
	{ tool = "QE_ManipulateBones", where = ON_BONE,
		keyed = function(skel, layers) return skel:Bone(1).fAnimAngle:HasKey(12) end },
	{ tool = "QE_TranslateLayer", where = { layer = "Ground", at = { 0.1, 0.1 } },
		keyed = function(skel, layers) return layers.Ground.fTranslation:HasKey(12) end },
}, function(row)
	local label = row.tool .. " back at the press: "
	local doc, v, layers = fixture("Skeleton", row.tool)
	local skel = skeleton_of(doc)
	skel:Bone(1).fAnimAngle:SetValue(0, BEND)
	set_layer(doc, layers[row.where.layer or "Skeleton"])
	set_frame(doc, 12)
	local x, y = press_pixel(skel, v, layers, row.where)
	press(v, x, y)
	move(v, x + 20, y)
	release(v, x, y)
	eq(row.keyed(skel, layers), true, label .. "keyed")
	eq(can_undo(doc), true, label .. "an undo step")
end)

-- The undo step of a pose holds the bone selection from before the press.
do
	local doc, v, layers = fixture("Skeleton", "QE_ManipulateBones")
	local skel = skeleton_of(doc)
	skel:SelectNone()
	skel:Bone(0).fSelected = true
	set_frame(doc, 12)
	drag(v, layers.Skeleton, 0, 0.1, 0.3, -0.3, "shift")
	eq(selected_bones(skel), "1", "the dragged bone is selected")
	eq(undo(doc), true, "the pose left an undo step")
	skel = skeleton_of(doc)
	eq(skel:Bone(1).fAnimAngle:HasKey(12), false, "Ctrl+Z takes the pose back")
	eq(selected_bones(skel), "0", "and gives the selection from before the press back")
	eq(can_undo(doc), false, "in one step")
end

-- A state held from one layer is never recorded as the step of another: the
-- edit of a layer that became current meanwhile records that layer.
do
	local doc, v, layers = fixture("Skeleton")
	local edit = {}
	ToolUtil.HoldEdit(edit, interface(doc))
	set_layer(doc, layers.Ground)
	ToolUtil.PrepareEdit(edit, interface(doc))
	layers.Ground:SetName("Moved")
	eq(undo(doc), true, "held elsewhere: an undo step")
	eq(layers.Ground:Name(), "Ground", "held elsewhere: the layer edited comes back")
	eq(doc:Layer(0):Name(), "Skeleton", "held elsewhere: the held layer stays")
end
