-- What the tool files share: the two-bone fixture with a view, drags from
-- layer positions to layer positions, and looks at bones and lists. Bone 0
-- stands at (0, -0.8) pointing up, 0.5 long; bone 1 hangs from its tip,
-- pointing up too. "Arm" (points 0 1 2 5 on bone 0, 3 4 on bone 1) and
-- "Hat" lie inside the bone layer "Skeleton", "Ground" outside.

function fixture(layerName, toolName)
	local doc = document("bones.vanu")
	local si = interface(doc)
	local bones = si:LayerAsGroup(doc:Layer(0))
	local layers = { Skeleton = doc:Layer(0), Arm = bones:LayerByName("Arm"),
		Hat = bones:LayerByName("Hat"), Ground = doc:LayerByName("Ground") }
	set_layer(doc, layers[layerName])
	local v = view(doc)
	if toolName then choose(v, toolName) end
	return doc, v, layers
end

-- The skeleton of the current layer, or of its parent.
function skeleton_of(doc)
	local si = interface(doc)
	return si:Skeleton() or si:ParentSkeleton()
end

-- A press at one layer position, a move half way and the release at the
-- other, the positions in the layer's coordinates at the current frame.
function drag(v, layer, x0, y0, x1, y1, modifiers)
	local px, py = pixel_of(v, layer, x0, y0)
	local qx, qy = pixel_of(v, layer, x1, y1)
	press(v, px, py, modifiers)
	move(v, math.floor((px + qx) / 2), math.floor((py + qy) / 2), modifiers)
	release(v, qx, qy, modifiers)
end

-- The same through a list of positions {x, y}, one move for each; the
-- pixels are those before the press, while the layer may move under them.
function drag_through(v, layer, path, modifiers)
	local pixels = {}
	for i = 1, table.getn(path) do
		local x, y = pixel_of(v, layer, path[i][1], path[i][2])
		pixels[i] = { x, y }
	end
	press(v, pixels[1][1], pixels[1][2], modifiers)
	for i = 2, table.getn(pixels) do
		move(v, pixels[i][1], pixels[i][2], modifiers)
	end
	local last = pixels[table.getn(pixels)]
	release(v, last[1], last[2], modifiers)
end

-- Where a bone's base and tip are shown, and its direction there.
function bone_ends(bone)
	local base = QE.Vector2:new_local()
	base:Set(0, 0)
	bone.fMovedMatrix:Transform(base)
	local tip = QE.Vector2:new_local()
	tip:Set(bone.fLength, 0)
	bone.fMovedMatrix:Transform(tip)
	return base, tip, math.atan2(tip.y - base.y, tip.x - base.x)
end

function has(list, value)
	for i = 1, table.getn(list) do
		if list[i] == value then return true end
	end
	return false
end

function selected_bones(skel)
	local list = {}
	for i = 0, skel:CountBones() - 1 do
		if skel:Bone(i).fSelected then table.insert(list, tostring(i)) end
	end
	return table.concat(list, " ")
end
