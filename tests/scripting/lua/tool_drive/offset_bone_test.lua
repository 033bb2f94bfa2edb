-- The Offset Bone tool: the bone and what is bound to it shift by an offset
-- that holds at every frame; the bone's keys stay.

cases({
	{ modifiers = nil, to = { 0.2, 0.1 }, offset = { 0.1, -0.2 }, shift = { 0.2, 0.1 } },
	{ modifiers = "shift", to = { 0.2, 0.05 }, offset = { 0, -0.2 }, shift = { 0.2, 0 } },
}, function(row, i)
	local doc, v, layers = fixture("Skeleton", "QE_OffsetBone")
	local skel = skeleton_of(doc)
	local label = "case " .. i .. ": "
	drag(v, layers.Skeleton, 0, 0, row.to[1], row.to[2], row.modifiers)
	local bone = skel:Bone(1)
	eq(selected_bones(skel), "1", label .. "the dragged bone is selected")
	-- The parent points up, so its x axis is the page's y axis.
	near(bone.fOffset.x, row.offset[1], 0.01, label .. "offset along the parent")
	near(bone.fOffset.y, row.offset[2], 0.01, label .. "offset across the parent")
	local base = bone_ends(bone)
	near(base.x, row.shift[1], 0.01, label .. "the bone is shown shifted across")
	near(base.y, -0.3 + row.shift[2], 0.01, label .. "and up")
	local p = QE.Vector2:new_local()
	p:Set(0.07, 0.15)
	bone.fPtMatrix:Transform(p)
	near(p.x, 0.07 + row.shift[1], 0.01, label .. "its points follow across")
	near(p.y, 0.15 + row.shift[2], 0.01, label .. "and up")
	eq(bone.fAnimPos:CountKeys(), 1, label .. "no key is added")
	near(bone.fAnimPos:GetValue(0).x, 0.5, 1e-6, label .. "the position keys stay")
	eq(is_dirty(doc), true, label .. "the document changed")
	eq(undo(doc), true, label .. "an undo step")
	bone = skeleton_of(doc):Bone(1)
	eq(bone.fOffset.x == 0 and bone.fOffset.y == 0, true, label .. "undone by one Ctrl+Z")
end)

-- The offset holds at a later frame too.
do
	local doc, v, layers = fixture("Skeleton", "QE_OffsetBone")
	drag(v, layers.Skeleton, 0, -0.6, 0.1, -0.6)
	set_frame(doc, 12)
	local base = bone_ends(skeleton_of(doc):Bone(0))
	near(base.x, 0.1, 0.01, "the root is shifted at frame 12")
end
