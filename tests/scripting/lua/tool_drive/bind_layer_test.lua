-- The Bind Layer tool on the layer "Hat": a click on a bone binds the whole
-- layer to it, a click away frees it, Alt binds it flexibly.

do
	local doc, v, layers = fixture("Hat", "QE_BindLayer")
	eq(layers.Hat:LayerParentBone(), -1, "the layer starts free")
	drag(v, layers.Skeleton, 0, 0, 0, 0)
	eq(layers.Hat:LayerParentBone(), 1, "bound to the bone clicked")
	eq(is_dirty(doc), true, "the document changed")
	drag(v, layers.Skeleton, 0, 0, 0, 0)
	drag(v, layers.Skeleton, 0.5, 0.5, 0.5, 0.5)
	eq(layers.Hat:LayerParentBone(), -1, "a click away from the bones frees it")
	drag(v, layers.Skeleton, 0.5, 0.5, 0.5, 0.5, "alt")
	eq(layers.Hat:LayerParentBone(), -2, "Alt binds it flexibly")
	undo(doc)
	eq(layers.Hat:LayerParentBone(), -1, "one Ctrl+Z: free again")
	undo(doc)
	eq(layers.Hat:LayerParentBone(), 1, "another: on the bone again")
	undo(doc)
	eq(layers.Hat:LayerParentBone(), -1, "the second click on the same bone was no step")
	eq(can_undo(doc), false, "three steps in all")
end

-- Bound to a bone, the layer follows it past frame 0.
do
	local doc, v, layers = fixture("Hat", "QE_BindLayer")
	drag(v, layers.Skeleton, 0, -0.6, 0, -0.6)
	local skel = skeleton_of(doc)
	skel:Bone(0).fAnimAngle:SetValue(12, 0)
	set_frame(doc, 12)
	local x, y = pixel_of(v, layers.Hat, 0, -0.3)
	local bx, by = pixel_of(v, layers.Skeleton, 0.5, -0.8)
	eq(x == bx and y == by, true, "the hat turns with the bone")
end

do
	local doc = fixture("Hat")
	eq(enabled("QE_BindLayer", doc), true, "enabled in a layer in a bone layer")
	set_layer(doc, doc:LayerByName("Ground"))
	eq(enabled("QE_BindLayer", doc), false, "disabled outside a bone layer")
end
