-- The Bind Points tool in the vector layer "Arm": a click on a bone selects
-- it and its points, a box selects points, Space binds them.

do
	local doc, v, layers = fixture("Arm", "QE_BindPoints")
	local skel = skeleton_of(doc)
	local mesh = interface(doc):Mesh()
	drag(v, layers.Skeleton, 0, -0.6, 0, -0.6)
	eq(selected_bones(skel), "0", "a click on a bone selects it")
	eq(selected_points(mesh), "0 1 2 5", "and the points bound to it")
	drag(v, layers.Arm, -0.2, 0.1, 0.2, 0.2, "shift")
	eq(selected_points(mesh), "0 1 2 3 4 5", "Shift adds the points in the box")
	drag(v, layers.Arm, -0.2, 0.1, 0.2, 0.2)
	eq(selected_points(mesh), "3 4", "a box alone selects what lies in it")
	eq(selected_bones(skel), "0", "the bone stays selected")
	eq(can_undo(doc), false, "selecting records nothing")
	key(v, 32)
	eq(mesh:Point(3).fParent, 0, "Space binds the selected points to the bone")
	eq(mesh:Point(4).fParent, 0, "every one of them")
	eq(mesh:Point(0).fParent, 0, "the others keep their bones")
	eq(is_dirty(doc), true, "the document changed")
	eq(undo(doc), true, "an undo step")
	mesh = interface(doc):Mesh()
	eq(mesh:Point(3).fParent, 1, "undone by one Ctrl+Z")
end

-- With no bone selected, Space hands the points to the whole skeleton; a
-- Space that changes nothing records nothing; other keys do nothing.
do
	local doc, v, layers = fixture("Arm", "QE_BindPoints")
	local skel = skeleton_of(doc)
	local mesh = interface(doc):Mesh()
	skel:SelectNone()
	mesh:SelectNone()
	mesh:Point(2).fSelected = true
	key(v, string.byte("b"))
	eq(mesh:Point(2).fParent, 0, "another key binds nothing")
	key(v, 32)
	eq(mesh:Point(2).fParent, -2, "bound flexibly")
	undo(doc)
	eq(can_undo(doc), false, "one step")
	mesh = interface(doc):Mesh()
	skel:Bone(0).fSelected = true
	mesh:Point(2).fSelected = true
	key(v, 32)
	eq(can_undo(doc), false, "binding to the bone it had records nothing")
end

do
	local doc = fixture("Arm")
	eq(enabled("QE_BindPoints", doc), true, "enabled in a vector layer in a bone layer")
	set_layer(doc, doc:LayerByName("Ground"))
	eq(enabled("QE_BindPoints", doc), false, "disabled outside a bone layer")
	set_layer(doc, doc:Layer(0))
	eq(enabled("QE_BindPoints", doc), false, "disabled in the bone layer itself")
end
