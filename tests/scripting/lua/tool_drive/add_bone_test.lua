-- The Add Bone tool on the two-bone fixture of drive.lua.

local PI = math.pi

local function fresh()
	local doc, v = fixture("Skeleton", "QE_AddBone")
	return doc, v, skeleton_of(doc)
end

-- A drag from the selected bone's tip adds its child there.
do
	local doc, v, skel = fresh()
	local bones = doc:Layer(0)
	skel:SelectNone()
	skel:Bone(1).fSelected = true
	clear_sent()
	drag(v, bones, 0, 0.2, 0.3, 0.2)
	eq(skel:CountBones(), 3, "one bone added")
	local bone = skel:Bone(2)
	eq(bone.fParent, 1, "the new bone hangs from the selected bone")
	eq(skel:SelectedBoneID(), 2, "the new bone is the only one selected")
	eq(skel:Bone(1).fSelected, false, "the parent is no longer selected")
	local pos = bone.fAnimPos:GetValue(0)
	near(pos.x, 0.5, 0.01, "placed at the parent's tip, in the parent's coordinates")
	near(pos.y, 0, 0.01, "on the parent's axis")
	near(bone.fAnimAngle:GetValue(0), -PI / 2, 0.03, "turned right of the upright parent")
	near(bone.fLength, 0.3, 0.01, "as long as the drag")
	local base, tip, angle = bone_ends(bone)
	near(base.y, 0.2, 0.01, "shown starting at the press")
	near(tip.x, 0.3, 0.01, "shown ending at the release")
	eq(bone.fAnimAngle:CountKeys(), 1, "one angle key")
	eq(bone.fAnimAngle:HasKey(0), true, "at frame 0, the rest pose")
	eq(is_dirty(doc), true, "the document is marked changed")
	local messages = sent()
	eq(has(messages, 10030), true, "the bone angle row is told of its key")
	eq(has(messages, 10032), true, "the bone translation row is told of its key")
	eq(undo(doc), true, "the addition left an undo step")
	skel = interface(doc):Skeleton()
	eq(skel:CountBones(), 2, "one Ctrl+Z takes the bone away")
end

-- Alt starts a new root; Shift turns in 45 degree steps; a click without a
-- drag leaves a bone of the default length standing up.
cases({
	{ modifiers = "alt", to = { 0.5, 0.1 }, parent = -1, angle = math.atan2(0.1, 0.5) },
	{ modifiers = "alt+shift", to = { 0.5, 0.1 }, parent = -1, angle = 0 },
	{ modifiers = "alt+shift", to = { 0.3, 0.25 }, parent = -1, angle = PI / 4 },
	{ modifiers = "alt", to = { 0, 0 }, parent = -1, angle = PI / 2, length = 0.25 },
}, function(row, i)
	local doc, v, skel = fresh()
	skel:Bone(0).fSelected = true
	drag(v, doc:Layer(0), 0, 0, row.to[1], row.to[2], row.modifiers)
	local bone = skel:Bone(2)
	eq(bone and bone.fParent, row.parent, "case " .. i .. ": parent")
	local base, tip, angle = bone_ends(bone)
	near(angle, row.angle, 0.03, "case " .. i .. ": direction on the page")
	near(base.x, 0, 0.01, "case " .. i .. ": starts at the press")
	if row.length then near(bone.fLength, row.length, 1e-6, "case " .. i .. ": length") end
end)

-- Added past frame 0, the bone still has its keys at frame 0, placed where
-- the parent is shown at that frame.
do
	local doc, v, skel = fresh()
	local bones = doc:Layer(0)
	skel:Bone(0).fAnimAngle:SetValue(12, 0)
	set_frame(doc, 12)
	skel:SelectNone()
	skel:Bone(0).fSelected = true
	-- Bone 0 now lies flat, its tip at (0.5, -0.8).
	drag(v, bones, 0.5, -0.8, 0.5, -0.5)
	local bone = skel:Bone(2)
	eq(bone.fAnimPos:HasKey(0), true, "the position is keyed at frame 0")
	eq(bone.fAnimPos:HasKey(12), false, "and not at the current frame")
	local base, tip, angle = bone_ends(bone)
	near(base.x, 0.5, 0.01, "shown at the press under the turned parent")
	near(angle, PI / 2, 0.03, "pointing where it was dragged")
end

-- The tool works in bone layers only.
do
	local doc = fixture("Skeleton")
	eq(enabled("QE_AddBone", doc), true, "enabled in the bone layer")
	set_layer(doc, doc:LayerByName("Ground"))
	eq(enabled("QE_AddBone", doc), false, "disabled in a vector layer")
end
