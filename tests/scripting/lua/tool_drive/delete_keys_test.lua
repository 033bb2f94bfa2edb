-- Delete and Backspace in the bone tools delete the selected bone with the
-- bones below it, and in Bind Points the selected points; one Ctrl+Z brings
-- them back. Bone 1 hangs from bone 0; "Arm" has points 3 and 4 on bone 1.

local DELETE = QE.GUI.KEY_DELETE
local BACKSPACE = QE.GUI.KEY_BACKSPACE

local BONE_TOOLS = {"QE_AddBone", "QE_ManipulateBones", "QE_OffsetBone", "QE_BoneStrength"}

for _, tool in ipairs(BONE_TOOLS) do
	for _, code in ipairs({DELETE, BACKSPACE}) do
		local label = tool .. " key " .. code .. ": "
		local doc, v, layers = fixture("Skeleton", tool)
		layers.Hat:SetLayerParentBone(1)
		local skel = skeleton_of(doc)
		skel:SelectNone()
		skel:Bone(1).fSelected = true
		key(v, code)
		eq(skel:CountBones(), 1, label .. "the selected bone goes")
		eq(layers.Hat:LayerParentBone(), 0, label .. "a layer on it follows its parent")
		eq(is_dirty(doc), true, label .. "the document changed")
		eq(undo(doc), true, label .. "an undo step")
		eq(can_undo(doc), false, label .. "one step")
		eq(skeleton_of(doc):CountBones(), 2, label .. "one Ctrl+Z brings the bone back")
	end
end

-- Bone 0 takes bone 1 with it; the points bound to either are then free.
do
	local doc, v = fixture("Skeleton", "QE_ManipulateBones")
	local skel = skeleton_of(doc)
	skel:SelectNone()
	skel:Bone(0).fSelected = true
	key(v, DELETE)
	eq(skel:CountBones(), 0, "the bone below goes with its parent")
	set_layer(doc, interface(doc):LayerAsGroup(doc:Layer(0)):LayerByName("Arm"))
	local mesh = interface(doc):Mesh()
	eq(mesh:Point(3).fParent, -1, "a point of the bone below is free")
	eq(mesh:Point(0).fParent, -1, "a point of the deleted bone is free")
end

-- Nothing selected: nothing goes and no step is recorded.
do
	local doc, v = fixture("Skeleton", "QE_AddBone")
	skeleton_of(doc):SelectNone()
	key(v, DELETE)
	eq(skeleton_of(doc):CountBones(), 2, "no bone selected: none goes")
	eq(can_undo(doc), false, "and no step")
end

-- Bind Points deletes the selected points of its vector layer.
for _, code in ipairs({DELETE, BACKSPACE}) do
	local label = "QE_BindPoints key " .. code .. ": "
	local doc, v = fixture("Arm", "QE_BindPoints")
	local mesh = interface(doc):Mesh()
	local before = mesh:CountPoints()
	mesh:SelectNone()
	mesh:Point(4).fSelected = true
	key(v, code)
	eq(mesh:CountPoints(), before - 1, label .. "the selected point goes")
	eq(undo(doc), true, label .. "an undo step")
	eq(interface(doc):Mesh():CountPoints(), before, label .. "one Ctrl+Z brings it back")
end

-- Bind Points leaves what deleting the selected points one by one leaves: the
-- points that stay keep their bones, the closed outline its edges.
local function arm_text(mesh)
	local parts = {}
	for i = 0, mesh:CountPoints() - 1 do
		local p = mesh:Point(i)
		table.insert(parts, string.format("p %.4f %.4f bone %d", p.fPos.x, p.fPos.y, p.fParent))
	end
	for c = 0, mesh:CountCurves() - 1 do
		local curve = mesh:Curve(c)
		table.insert(parts, "curve " .. curve:CountPoints() .. " " .. tostring(curve.fClosed))
	end
	for s = 0, mesh:CountShapes() - 1 do
		local shape = mesh:Shape(s)
		for e = 0, shape:CountEdges() - 1 do
			local curve, segment = shape:GetEdge(e, 0, 0)
			table.insert(parts, "edge " .. curve .. ":" .. segment)
		end
	end
	return table.concat(parts, ", ")
end

local ARM_SELECTIONS = {{"the points of bone 1", {3, 4}}, {"every other point", {0, 2, 4}},
	{"all but one", {0, 1, 2, 3, 5}}, {"four in a row", {1, 2, 3, 4}}}
for _, selection in ipairs(ARM_SELECTIONS) do
	local function select_them(mesh)
		mesh:SelectNone()
		for _, id in ipairs(selection[2]) do mesh:Point(id).fSelected = true end
	end
	local reference = interface(fixture("Arm", "QE_BindPoints")):Mesh()
	select_them(reference)
	for i = reference:CountPoints() - 1, 0, -1 do
		if i < reference:CountPoints() and reference:Point(i).fSelected then
			reference:DeletePoint(i)
		end
	end
	for _, code in ipairs({DELETE, BACKSPACE}) do
		local label = "QE_BindPoints key " .. code .. ", " .. selection[1] .. ": "
		local doc, v = fixture("Arm", "QE_BindPoints")
		local mesh = interface(doc):Mesh()
		local before = arm_text(mesh)
		select_them(mesh)
		key(v, code)
		eq(arm_text(mesh), arm_text(reference), label .. "as one by one")
		eq(undo(doc), true, label .. "an undo step")
		eq(can_undo(doc), false, label .. "one step")
		eq(arm_text(interface(doc):Mesh()), before, label .. "one Ctrl+Z brings them back")
	end
end
