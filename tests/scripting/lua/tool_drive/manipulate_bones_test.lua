-- The Manipulate Bones tool: turning and moving bones keys them at the
-- current frame and leaves the rest pose at frame 0; at frame 0 it only tries
-- a pose out.

local PI = math.pi

-- Shift turns bone 1 alone (inverse kinematics is on by default).
do
	local doc, v, layers = fixture("Skeleton", "QE_ManipulateBones")
	local skel = skeleton_of(doc)
	set_frame(doc, 12)
	clear_sent()
	drag(v, layers.Skeleton, 0, 0.1, 0.3, -0.3, "shift")
	local bone = skel:Bone(1)
	eq(selected_bones(skel), "1", "the dragged bone is selected")
	eq(bone.fAnimAngle:HasKey(12), true, "the turn is keyed at the frame")
	near(bone.fAnimAngle:GetValue(12), -PI / 2, 0.03, "turned to the pointer")
	eq(bone.fAnimAngle:GetValue(0), 0, "the rest pose at frame 0 stays")
	eq(skel:Bone(0).fAnimAngle:HasKey(12), false, "the parent is not keyed")
	local base, tip = bone_ends(bone)
	near(tip.x, 0.5, 0.02, "shown pointing right")
	eq(has(sent(), 10030), true, "the bone angle row is told of the key")
	eq(has(sent(), 10032), false, "nothing moved")
	eq(is_dirty(doc), true, "the document changed")
	eq(undo(doc), true, "the turn left an undo step")
	eq(skeleton_of(doc):Bone(1).fAnimAngle:HasKey(12), false, "one Ctrl+Z takes the key away")
	eq(can_undo(doc), false, "and it was one step")
end

-- A plain drag: the tip of bone 1 follows the pointer, its parent turning
-- too; both are keyed, and one Ctrl+Z takes both keys.
do
	local doc, v, layers = fixture("Skeleton", "QE_ManipulateBones")
	local skel = skeleton_of(doc)
	set_frame(doc, 12)
	drag(v, layers.Skeleton, 0, 0.15, 0.4, -0.1)
	local base, tip = bone_ends(skel:Bone(1))
	near(tip.x, 0.4, 0.02, "the tip reaches the pointer across")
	near(tip.y, -0.1, 0.02, "and up and down")
	eq(skel:Bone(0).fAnimAngle:HasKey(12), true, "the parent turned and is keyed")
	eq(skel:Bone(1).fAnimAngle:HasKey(12), true, "the bone is keyed")
	near(skel:Bone(0).fAnimAngle:GetValue(0), PI / 2, 1e-6, "the parent's rest pose stays")
	undo(doc)
	skel = skeleton_of(doc)
	eq(skel:Bone(0).fAnimAngle:HasKey(12) or skel:Bone(1).fAnimAngle:HasKey(12), false,
		"one Ctrl+Z takes both keys")
end

-- Ctrl moves the root bone; its position is keyed.
do
	local doc, v, layers = fixture("Skeleton", "QE_ManipulateBones")
	local skel = skeleton_of(doc)
	set_frame(doc, 12)
	clear_sent()
	drag(v, layers.Skeleton, 0, -0.6, 0.2, -0.6, "ctrl")
	local pos = skel:Bone(0).fAnimPos:GetValue(12)
	near(pos.x, 0.2, 0.01, "moved across")
	near(pos.y, -0.8, 0.01, "not up or down")
	eq(skel:Bone(0).fAnimPos:GetValue(0).x, 0, "the rest position stays")
	eq(has(sent(), 10032), true, "the bone translation row is told of the key")
end

-- At frame 0 the pose is tried out: the bone turns, nothing is keyed or
-- recorded, and the pose stays while the tool draws; another tool shows the
-- rest pose again.
do
	local doc, v, layers = fixture("Skeleton", "QE_ManipulateBones")
	local skel = skeleton_of(doc)
	drag(v, layers.Skeleton, 0, 0.1, 0.3, -0.3, "shift")
	local bone = skel:Bone(1)
	near(bone.fAngle, -PI / 2, 0.03, "the bone is turned")
	eq(bone.fAnimAngle:CountKeys(), 1, "no key is added")
	eq(bone.fAnimAngle:GetValue(0), 0, "the rest pose stays")
	eq(can_undo(doc), false, "no undo step")
	eq(is_dirty(doc), false, "the document is unchanged")
	draw_tool(v)
	near(bone.fAngle, -PI / 2, 0.03, "drawing with the tool keeps the pose")
	choose(v, "QE_AddBone")
	draw_tool(v)
	eq(bone.fAngle, 0, "drawing with another tool shows the rest pose")
end

-- The options bar: inverse kinematics switched off makes a plain drag turn
-- the bone alone; the setting is kept under the tool's name.
do
	local doc, v, layers = fixture("Skeleton", "QE_ManipulateBones")
	local skel = skeleton_of(doc)
	options(v)
	eq(QE_ManipulateBones.ikBox:Value(), true, "the box shows inverse kinematics on")
	QE_ManipulateBones.ikBox:SetValue(false)
	message(v, VANU.MSG_BASE + 1)
	eq(QE_ManipulateBones.ik, false, "the box switches it off")
	save_prefs("QE_ManipulateBones")
	eq(pref("QE_ManipulateBones_ik"), "FALSE", "kept in the preferences")
	set_frame(doc, 12)
	drag(v, layers.Skeleton, 0, 0.15, 0.4, -0.1)
	eq(skel:Bone(0).fAnimAngle:HasKey(12), false, "the parent stays")
	eq(skel:Bone(1).fAnimAngle:HasKey(12), true, "the bone alone turns")
	QE_ManipulateBones.ik = true
	load_prefs("QE_ManipulateBones")
	eq(QE_ManipulateBones.ik, false, "read back from the preferences")
	QE_ManipulateBones.ik = true
end

-- Enabled in bone layers only; a press away from every bone still takes
-- the nearest one.
do
	local doc = fixture("Skeleton")
	eq(enabled("QE_ManipulateBones", doc), true, "enabled in a bone layer")
	set_layer(doc, doc:LayerByName("Ground"))
	eq(enabled("QE_ManipulateBones", doc), false, "disabled in a vector layer")
end
